#pragma once

// The pitch estimator: a difference-table (AMDF-style, plain sums) estimator of the fundamental
// frequency of one block of 16-bit mono samples.
//
//  1. Level balance: the mean positive level of samples 0..N and of N+1..2N (both divided by N)
//     must agree within a factor of 1.5 either way, or the block is rejected.
//  2. Difference table D[j] = sum over b = 0..N of |x[b] - x[b+j]|, j = 0..N, stored as float;
//     M is its maximum.
//  3. Detection: the first dip of D below 10 %, else 20 %, else 30 % of M that ends before lag N
//     (the second and third passes start at lag 3).
//  4. Measurement: the first such dip one step (10 % of M) higher; the period is the middle of
//     the lag where D falls below the threshold and the lag where it first rises above it again.
//
// Every single-precision value is rounded to float where it is stored and the other steps run in
// double, exactly in the order below: the results are reproducible bit for bit, which the tests
// and the offline analyser rely on. Build this code without fast-math or FMA contraction.

#include <cstdint>
#include <span>
#include <vector>

namespace corvale {

inline constexpr std::int32_t kWindowLength = 1498;
inline constexpr std::int32_t kEstimatorSampleRate = 44100;

// Everything one run of the estimator found, for tests and diagnostics. Lags are -1 where that
// stage did not run or found nothing.
struct PitchAnalysis {
    float frequencyHz = 0.0f;
    bool levelBalanced = false;
    std::int32_t tableMax = 0; // M
    std::int32_t detectionStep = 0; // k of the detection, 1..3; 0 when none qualified
    std::int32_t detectionEdge = -1;
    std::int32_t detectionEnd = -1;
    std::int32_t measurementEdge = -1;
    std::int32_t measurementEnd = -1;
    float periodSamples = 0.0f;
};

enum class TableKernel { Fast, Plain };

// Step 1 alone: whether the two halves of the block are level enough to analyse.
bool LevelBalanced(std::span<const std::int16_t> block, std::int32_t N);

// Steps 2 to 7 on a finished difference table D[0..N] (N + 1 values): its maximum, the detection
// and measurement scans and the frequency. levelBalanced is left false for the caller to set.
PitchAnalysis AnalyseDifferenceTable(std::span<const float> D, std::int32_t sampleRate);

// The estimator with its intermediate values. A window below 1, one too large for 32-bit sums,
// or a block shorter than 2N + 1 samples gives 0 (not analysed).
PitchAnalysis AnalysePitch(std::span<const std::int16_t> block, std::int32_t N, std::int32_t sampleRate,
                           TableKernel kernel = TableKernel::Fast);

// The same, keeping the difference table D[0..N] in `table` for a later look at its dips. The
// table is left empty when the block was not analysed (bad arguments or a failed level balance).
PitchAnalysis AnalysePitch(std::span<const std::int16_t> block, std::int32_t N, std::int32_t sampleRate,
                           std::vector<float>& table, TableKernel kernel = TableKernel::Fast);

// The fundamental frequency in hertz, or 0 when no pitch was found.
float DetectPitch(std::span<const std::int16_t> block, std::int32_t N, std::int32_t sampleRate);

// The same estimator over the plain scalar difference table: the reference the fast path is
// checked against.
float DetectPitchPlain(std::span<const std::int16_t> block, std::int32_t N, std::int32_t sampleRate);

} // namespace corvale
