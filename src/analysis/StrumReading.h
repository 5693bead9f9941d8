#pragma once

#include <array>
#include <cstddef>

namespace corvale {

// One string of a strum: partial 1 of the string and its cents against the string's note, or
// nothing where the string is not heard (muted, too weak, or hidden under another string's
// partials) or cannot be told from another string.
struct StringReading {
    bool present = false;
    double hz = 0.0;
    double cents = 0.0;
    // Heard, but partial 1 lies on another string's partial and the string's partials above do
    // not place it: the string cannot be told from that one, and is not read.
    bool cannotTell = false;

    bool operator==(const StringReading&) const = default;
};

// The six strings of a strum, the lowest string first, as one block left them.
struct StrumReading {
    static constexpr std::size_t kStrings = 6;
    std::array<StringReading, kStrings> strings{};
    // The input clipped within the analysis's window: the strings' partials are not to be
    // trusted, and no string is read.
    bool clipping = false;

    bool operator==(const StrumReading&) const = default;
};

} // namespace corvale
