#pragma once

#include <array>
#include <cstddef>

namespace corvale {

// One string of a strum: partial 1 of the string and its cents against the string's note, or
// nothing where the string is not heard (muted or too weak) or cannot be told from another string.
struct StringReading {
    bool present = false;
    double hz = 0.0;
    double cents = 0.0;
    // Not read, for another string's partials: partial 1 lies on one of them and the string's
    // partials above do not place it, or the string was not found and, at its note or where a
    // lower string's partial 2, 3 or 4 lies, its first partials would all lie on them (whether it
    // sounds cannot be told), or it takes peaks in turn with another string.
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
