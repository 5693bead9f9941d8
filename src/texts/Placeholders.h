#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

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

// A reason that carries values, as one string: the message's pattern, then each value after a
// unit separator. The window translates the pattern and fills in the values (translated()); the
// libraries without Qt show english(). A value holds no separator of its own.
inline constexpr char kValueMark = '\x1f';

inline std::string compose(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    std::string composed(pattern);
    for (const std::string_view value : values) {
        composed += kValueMark;
        for (const char c : value)
            composed += c == kValueMark ? ' ' : c;
    }
    return composed;
}

// The pattern and the values of a reason; a reason without values is its pattern alone.
inline std::vector<std::string> parts(std::string_view reason)
{
    std::vector<std::string> result;
    std::size_t at = 0;
    for (;;) {
        const std::size_t mark = reason.find(kValueMark, at);
        result.emplace_back(reason.substr(at, mark == std::string_view::npos ? std::string_view::npos : mark - at));
        if (mark == std::string_view::npos)
            return result;
        at = mark + 1;
    }
}

// A reason in English, its values filled in.
inline std::string english(std::string_view reason)
{
    const std::vector<std::string> p = parts(reason);
    std::string filled;
    for (std::size_t i = 0; i < p[0].size(); ++i) {
        const char next = i + 1 < p[0].size() ? p[0][i + 1] : '\0';
        const auto index = static_cast<std::size_t>(next - '0');
        if (p[0][i] == '%' && next >= '1' && next <= '9' && index < p.size()) {
            filled += p[index];
            ++i;
        } else {
            filled += p[0][i];
        }
    }
    return filled;
}

} // namespace corvale::messages
