#pragma once

// A precise reading of one block, built on the estimator's own work.
//
// The estimator's period is the middle of a dip's falling edge and the first lag back above the
// threshold, on a grid of half samples: about half a sample long (E4 reads some 6 cents flat), and
// with a weak fundamental its measurement dip can be a shallower one at a half or a third of the
// period. The reading starts from the same table and dips and
//  1. takes the lag of the table's minimum inside the measurement dip, unless that dip lies before
//     the detection dip and is much shallower (its floor over 2.5 times the detection dip's):
//     then the detection dip holds the period and the earlier dip was a partial's; likewise a
//     dip at twice the lag that is much deeper marks a tone whose odd partials are all weak;
//  2. follows the dips at 2, 4, 8 ... periods and finally at the largest multiple that fits in
//     the table, each found within a few lags of where the last estimate puts it, so the error of
//     one lag is shared by ever more periods (a step that finds no dip ends the climb);
//  3. places that last dip to a fraction of a sample with a parabola through three sums of squared
//     differences (smooth at its minimum, where the table's absolute differences form a V whose
//     parabola fit would be biased by where the period falls between samples);
//  4. divides by the multiple, keeping the first estimate if the result strayed more than a lag
//     from it (a signal that hardly repeats).
// It costs three sums over the rest of the block and a few dozen table lookups on top of the
// table itself.

#include "DetectPitch.h"

#include <cstdint>
#include <span>

namespace corvale {

struct PitchReading {
    float estimatorHz = 0.0f; // DetectPitch's result, bit for bit; 0 when no pitch was found
    float refinedHz = 0.0f; // the precise reading; 0 exactly when estimatorHz is 0
    double periodSamples = 0.0;
    std::int32_t multiple = 0; // periods spanned by the dip the reading was taken from
};

// The estimator and its refinement in one pass over the block: the table is computed once.
PitchReading ReadPitch(std::span<const std::int16_t> block, std::int32_t N, std::int32_t sampleRate);

// The refined period in samples from a finished analysis and its table D[0..N]; 0 when the
// analysis found no pitch. The block must hold 2N + 1 samples.
PitchReading RefinePitch(std::span<const std::int16_t> block, std::span<const float> D, const PitchAnalysis& analysis,
                         std::int32_t sampleRate);

} // namespace corvale
