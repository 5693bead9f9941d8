#pragma once

#include <optional>
#include <string_view>

namespace corvale {

// The repeat box's text as a number of seconds: a decimal number with optional sign and blanks
// around it ("5", " 2.5 ", "-3", ".5"), the fraction rounded to the nearest whole number with an
// exact half going to the even one. nullopt for text that is not such a number at all (the empty
// box included). `decimalSeparator` is the locale's; '.' is always accepted too.
std::optional<double> ParseRepeatSeconds(std::string_view text, char decimalSeparator = '.');

// Whole numbers 1 to 31 are valid periods.
bool IsValidRepeatSeconds(double seconds);

} // namespace corvale
