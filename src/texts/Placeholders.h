#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace corvale::messages {

// A message's pattern with %1, %2 ... replaced by the values, in one pass (a value that itself
// holds "%2" stays as it is), as QString::arg does for the window; for the libraries without Qt.
inline std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    std::string filled;
    filled.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const auto index = static_cast<std::size_t>(next - '1');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && index < values.size()) {
            filled += *(values.begin() + index);
            ++i;
        } else {
            filled += pattern[i];
        }
    }
    return filled;
}

} // namespace corvale::messages
