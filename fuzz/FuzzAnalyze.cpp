// corvale-analyze over arbitrary files: either a clean analysis or one line on standard error
// with exit status 2, never a crash.

#include "AnalyzeCommand.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    char path[] = "/tmp/corvale-fuzz-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0)
        return 0;
    if (size > 0 && write(fd, data, size) != static_cast<ssize_t>(size)) {
        close(fd);
        unlink(path);
        return 0;
    }
    close(fd);
    std::ostringstream out, err;
    const int status = corvale::RunAnalyzeCommand({path}, out, err);
    unlink(path);
    if (status == 0 ? !err.str().empty() : (status != 2 || !out.str().empty()))
        std::abort();
    return 0;
}
