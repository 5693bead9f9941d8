#pragma once

// Which of two readings of one block names the note that is played, where they are an octave, a
// twelfth or more apart (the estimator's note and the refinement's, or partial 1's).
//
// The lower one's partial 1 being there is not enough: an open string ringing in sympathy with
// the one played, or a decaying string's sub-harmonic, shows a partial 1 and nothing more. The
// lower note stands only where its own partials are there too, those the higher note does not
// share: an octave below, its partials 3, 5 and 7; a twelfth below, its partials 2, 4, 5 and 7.
// A string an octave low in the estimator's reading with a weak fundamental has them; a lower
// string ringing along, or a sub-harmonic, has not.

#include <cstdint>
#include <span>

namespace corvale {

// The level of a partial at `hz` against the whole block, dB, from a Hann-windowed transform at
// that frequency: 0 dB for a pure sine at `hz`, far under it for a frequency where nothing sounds.
double PartialLevelDb(std::span<const std::int16_t> block, double hz, std::int32_t sampleRate);

// The lower of the two when its partial 1 (`lowerPartialOneDb`, as measured by the caller) and
// at least one partial of its own are there, otherwise the higher.
double ChooseNote(std::span<const std::int16_t> block, double lowerHz, double higherHz, double lowerPartialOneDb,
                  std::int32_t sampleRate);

} // namespace corvale
