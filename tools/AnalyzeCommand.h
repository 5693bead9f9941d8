#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace corvale {

// corvale-analyze: runs a recording through the block handler, block by block, and prints what
// each block gave. Returns the process exit status: 0, or 2 for bad options or an unusable file
// (one line on `err`, nothing on `out`).
int RunAnalyzeCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace corvale
