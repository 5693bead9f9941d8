// corvale-analyze over arbitrary files: either a clean analysis or a message on standard error
// with exit status 2, never a crash. Beyond that the oracle knows two things the analysis must
// not hide: a WAVE file whose data chunk promises more bytes than follow it is incomplete, and a
// clean analysis whose output cannot be written is a failure too.

#include "AnalyzeCommand.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <streambuf>
#include <string>
#include <unistd.h>

namespace {

class FailingBuffer : public std::streambuf {
protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

std::uint32_t le32(const std::uint8_t* p)
{
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}

// Whether the input is a RIFF WAVE whose data chunk claims more bytes than the input holds.
bool promisesMoreThanItHolds(const std::uint8_t* data, std::size_t size)
{
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return false;
    std::size_t at = 12;
    while (at + 8 <= size) {
        const std::uint32_t chunk = le32(data + at + 4);
        if (std::memcmp(data + at, "data", 4) == 0)
            return chunk != 0 && chunk != 0xFFFFFFFFu && at + 8 + std::size_t{chunk} > size;
        at += 8 + std::size_t{chunk} + (chunk & 1u);
    }
    return false;
}

} // namespace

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
    int unwritten = 2;
    if (status == 0) {
        FailingBuffer failing;
        std::ostream broken(&failing);
        std::ostringstream brokenErr;
        unwritten = corvale::RunAnalyzeCommand({path}, broken, brokenErr);
    }
    unlink(path);
    if (status == 0 ? !err.str().empty() : (status != 2 || err.str().empty()))
        std::abort();
    if (status == 0 && (unwritten != 2 || promisesMoreThanItHolds(data, size)))
        std::abort();
    return 0;
}
