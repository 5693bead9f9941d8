#pragma once

#include "StrumReading.h"
#include "TuningReading.h"

#include <array>
#include <cstdint>

namespace corvale {

// Everything the meter is told about how to read, handed to it in one piece: the reference
// pitch, how notes are spelled, the tuning's strings for a strum's rows, and which view shows.
struct MeterSetup {
    double referenceHz = 440.0;
    NoteSpelling spelling = NoteSpelling::Sharps;
    // The tuning's six notes as MIDI numbers, lowest first.
    std::array<std::int16_t, StrumReading::kStrings> strumNotes{40, 45, 50, 55, 59, 64};
    // Each string's offset from its note, in cents: a sweetened tuning's targets.
    std::array<double, StrumReading::kStrings> strumCents{};
    bool strumMode = false;
    // Guitar mode: the single reading names the nearest of the tuning's strings however far off
    // it is (up to an octave), not the nearest note.
    bool guitarMode = false;

    bool operator==(const MeterSetup&) const = default;
};

} // namespace corvale
