#pragma once

#include "StrumReading.h"
#include "TuningReading.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace corvale {

using StrumNames = std::array<std::string, StrumReading::kStrings>;

// The six strings' notes with their octaves, lowest first: "E2", "A2" ... "E4".
StrumNames StrumStringNames(const std::array<std::int16_t, StrumReading::kStrings>& notes, NoteSpelling spelling);

// A string's cents to a tenth with their sign, "+3.1", "-0.4", or "-" where it is not heard.
std::string StrumCents(const StringReading& string);

// "E2 +3.1, A2 -0.4, D3 -, G3 0.0, B3 -12.5, E4 +1.2": the strum as one line, for assistive
// technology.
std::string DescribeStrum(const StrumNames& names, const StrumReading& reading);

} // namespace corvale
