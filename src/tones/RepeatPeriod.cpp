#include "RepeatPeriod.h"

#include "Rounding.h"

#include <cctype>
#include <charconv>
#include <string>

namespace corvale {

std::optional<double> ParseRepeatSeconds(std::string_view text, char decimalSeparator)
{
    auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);

    // Checked by hand, so that nothing but a plain decimal gets through (no hex, no exponent, no
    // "inf"), and rewritten with '.' for from_chars, which, unlike strtod, never follows the C
    // library's locale (the window sets the user's: strtod would stop at the point in German).
    std::string number;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        number += text[i++];
    bool digits = false;
    bool separator = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digits = true;
            number += c;
        } else if ((c == '.' || c == decimalSeparator) && !separator) {
            separator = true;
            number += '.';
        } else {
            return std::nullopt;
        }
    }
    if (!digits)
        return std::nullopt;
    if (number.front() == '+')
        number.erase(0, 1); // from_chars takes no plus sign
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size())
        return std::nullopt;
    return roundHalfToEven(value);
}

bool IsValidRepeatSeconds(double seconds)
{
    return seconds > 0.0 && seconds < 32.0;
}

} // namespace corvale
