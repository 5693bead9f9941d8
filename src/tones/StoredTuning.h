#pragma once

#include "Tuning.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvale {

// A tuning of the player's own as the settings file keeps it: three texts under custom_N_name,
// custom_N_notes ("D2 A2 D3 G3 A3 D4", # for sharps and b for flats) and custom_N_cents
// ("0 0 0 0 -1.5 2", with a point whatever the locale).
struct StoredTuningText {
    std::string name;
    std::string notes;
    std::string cents; // empty: no string is sweetened
};

// What may be wrong with a tuning's name.
enum class TuningNameProblem { None, Empty, TooLong, Taken };

// The longest name a tuning may have, in characters.
inline constexpr std::size_t kLongestTuningName = 40;

// "custom_3", the key of the player's tuning number 3; and back, 0 for a key of no such tuning.
std::string CustomTuningKey(int number);
int CustomTuningNumber(std::string_view key);

// The name as it is kept: without blanks around it.
std::string TrimmedTuningName(std::string_view name);
// `name` (trimmed) against the rule: 1 to 40 characters, and none of `others` (the names the
// Tuning menu shows already).
TuningNameProblem CheckTuningName(std::string_view name, const std::vector<std::string>& others);

// The tuning stored as number `number`; nothing where any of it cannot be read: a missing or bad
// name, notes that are not six names from A1 to E5, offsets that are not six numbers within
// +-50 cents. Offsets are taken to the tenth.
std::optional<Tuning> ReadStoredTuning(int number, const StoredTuningText& text);
StoredTuningText WriteStoredTuning(const Tuning& tuning);

// What goes under one number: one of the player's tunings, or a stored one that could not be read.
struct TuningSlot {
    bool kept = false; // a stored tuning that could not be read
    std::size_t index = 0; // into the tunings, or into the kept ones
};

// The numbers from 1, without gaps, for `tunings` tunings in their order and the stored ones that
// could not be read, at their numbers `kept` (ascending). A kept one keeps its number wherever
// enough tunings come before it; where they do not, it moves down to close the gap.
std::vector<TuningSlot> PlaceCustomTunings(std::size_t tunings, const std::vector<int>& kept);

} // namespace corvale
