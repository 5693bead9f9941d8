#pragma once

// A table's cases print as their name in a failure ("where GetParam() = SineSource"), not as the
// bytes of their struct. A test file brings this into the namespace of its cases with
// `using corvale::testing::PrintTo;`, where GoogleTest's lookup by argument finds it.

#include <ostream>
#include <string_view>

namespace corvale::testing {

template <typename Case>
requires requires(const Case& c)
{
    std::string_view(c.name);
}
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

} // namespace corvale::testing
