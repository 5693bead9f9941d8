#include "PitchReading.h"

#include "PeakVertex.h"
#include "SquaredDifferenceSums.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace corvale {

namespace {

// A partial's dip before the period's own is much shallower; its minimum above this many times
// the detection dip's minimum marks it as one.
constexpr double kPartialDipRatio = 2.5;
// Lags searched either side of where the next multiple is expected. One step doubles the
// multiple, so an error of half a lag in the last estimate becomes one lag here.
constexpr std::int32_t kSearchLags = 2;
// A dip that deep (as a share of the table's maximum) is no accident of where the samples fall.
constexpr double kPartialFloorShare = 0.03;

// The lag of the smallest table value in [first, last]; the first one among equals.
std::int32_t minimumLag(std::span<const float> D, std::int32_t first, std::int32_t last)
{
    std::int32_t best = first;
    for (std::int32_t lag = first + 1; lag <= last; ++lag) {
        if (D[static_cast<std::size_t>(lag)] < D[static_cast<std::size_t>(best)])
            best = lag;
    }
    return best;
}

// The lowest value of a V-shaped dip whose lowest lag is `lag`: the table of absolute differences
// falls and rises in straight lines either side of a period. Through the three lags around it.
double dipFloor(std::span<const float> D, std::int32_t lag)
{
    const double before = D[static_cast<std::size_t>(lag - 1)];
    const double at = D[static_cast<std::size_t>(lag)];
    const double after = D[static_cast<std::size_t>(lag) + 1];
    const double slope = std::max(before, after) - at;
    if (slope <= 0.0)
        return at;
    const double offset = std::min(0.5, std::abs(before - after) / (2.0 * slope));
    return std::max(0.0, at - slope * offset);
}

// Whether the dip at `shorter` is a partial's beside the one at `longer`. Both are judged by the
// floor of their V, not by their lowest lag, which can sit half a lag up a steep side; and a
// floor near zero is no evidence either way.
bool muchShallower(std::span<const float> D, std::int32_t shorter, std::int32_t longer, std::int32_t tableMax)
{
    const double floorShorter = dipFloor(D, shorter);
    return floorShorter > kPartialFloorShare * tableMax && floorShorter > kPartialDipRatio * dipFloor(D, longer);
}

} // namespace

PitchReading RefinePitch(std::span<const std::int16_t> block, std::span<const float> D, const PitchAnalysis& analysis,
                         std::int32_t sampleRate)
{
    PitchReading reading;
    reading.estimatorHz = analysis.frequencyHz;
    if (analysis.frequencyHz <= 0.0f || D.size() < 4 || block.size() < 2 * (D.size() - 1) + 1)
        return reading;
    const auto N = static_cast<std::int32_t>(D.size() - 1);

    // 1. The lag of the period, from the dips the estimator found. A measurement dip before the
    // detection dip that is much shallower is a partial's; and a tone whose odd partials are all
    // weak dips deeply at half its period in both scans, while its own dip at twice that lag is
    // much deeper still.
    std::int32_t lag = minimumLag(D, analysis.measurementEdge, analysis.measurementEnd - 1);
    if (analysis.measurementEdge < analysis.detectionEdge) {
        const std::int32_t detectionLag = minimumLag(D, analysis.detectionEdge, analysis.detectionEnd - 1);
        if (muchShallower(D, lag, detectionLag, analysis.tableMax))
            lag = detectionLag;
    }
    if (2 * lag + kSearchLags <= N - 1) {
        const std::int32_t doubled = minimumLag(D, 2 * lag - kSearchLags, 2 * lag + kSearchLags);
        if (muchShallower(D, lag, doubled, analysis.tableMax))
            lag = doubled;
    }

    // 2. The largest multiple whose search, and the parabola's lags either side, stay in the table.
    //    A step whose lowest lag lies on the edge of its search found no dip there (the signal
    //    does not repeat that far): the reading stays with the multiple before it.
    const double firstPeriod = lag;
    double period = lag;
    std::int32_t multiple = 1;
    const std::int32_t lastUsable = N - 1;
    const auto largest = static_cast<std::int32_t>(std::floor((lastUsable - kSearchLags) / period));
    while (multiple < largest) {
        const std::int32_t next = std::min(multiple * 2, largest);
        const auto centre = static_cast<std::int32_t>(std::lround(next * period));
        // A dip just outside the search (an error of more than a lag so far) is looked for once
        // in a search twice as wide.
        std::int32_t found = -1;
        for (const std::int32_t reach : {kSearchLags, 2 * kSearchLags}) {
            const std::int32_t first = std::max(2, centre - reach);
            const std::int32_t last = std::min(lastUsable, centre + reach);
            const std::int32_t lowest = minimumLag(D, first, last);
            if (lowest != first && lowest != last) {
                found = lowest;
                break;
            }
        }
        if (found < 0)
            break;
        lag = found;
        multiple = next;
        period = static_cast<double>(lag) / multiple;
    }

    // 3. The dip's place to a fraction of a lag. The sums run over all of the block that the
    // three lags leave (not only the estimator's window): the longer they are, the less the
    // partials' beats with each other move the minimum.
    double offset = 0.0;
    if (lag >= 1 && lag + 1 <= N) {
        const std::size_t count = block.size() - static_cast<std::size_t>(lag) - 1;
        const SquaredDifferenceSums sums = SquaredDifferencesAround(block, count, lag);
        const auto before = static_cast<double>(sums.before);
        const auto at = static_cast<double>(sums.at);
        const auto after = static_cast<double>(sums.after);
        offset = DipVertexOffset(before, at, after, 1.0);
    }

    // 4. One period. It lies within a lag of the first estimate, or the steps went astray on a
    //    signal that hardly repeats; then the first estimate stands.
    reading.multiple = multiple;
    reading.periodSamples = (static_cast<double>(lag) + offset) / multiple;
    if (!(std::abs(reading.periodSamples - firstPeriod) <= 1.0)) {
        reading.multiple = 1;
        reading.periodSamples = firstPeriod;
    }
    reading.refinedHz = static_cast<float>(static_cast<double>(sampleRate) / reading.periodSamples);
    return reading;
}

PitchReading ReadPitch(std::span<const std::int16_t> block, std::int32_t N, std::int32_t sampleRate)
{
    std::vector<float> table;
    const PitchAnalysis analysis = AnalysePitch(block, N, sampleRate, table);
    return RefinePitch(block, table, analysis, sampleRate);
}

} // namespace corvale
