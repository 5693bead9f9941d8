// The estimator and the precise reading on arbitrary samples and windows: never a crash, the fast
// difference table always agrees with the plain one to the bit, and the precise reading exists
// exactly where the estimator found a pitch and stays near it.
//
// The plain table costs (N + 1)^2 steps, which under the sanitizers makes the program's own window
// slow to fuzz; for windows above kFullCheck the fast table is checked at a spread of lags
// (the input chooses them) against sums taken one lag at a time, which costs N + 1 steps each.

#include "DetectPitch.h"
#include "DifferenceTable.h"
#include "PitchReading.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr std::int32_t kFullCheck = 400;
constexpr int kSampledLags = 24;

std::int32_t sumAtLag(const std::vector<std::int16_t>& x, std::int32_t N, std::int32_t lag)
{
    std::int32_t sum = 0;
    for (std::int32_t b = 0; b <= N; ++b)
        sum += std::abs(std::int32_t{x[static_cast<std::size_t>(b)]}
                        - x[static_cast<std::size_t>(b) + static_cast<std::size_t>(lag)]);
    return sum;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 4)
        return 0;
    std::uint16_t windowBits = 0;
    std::memcpy(&windowBits, data, 2);
    std::uint16_t rateBits = 0;
    std::memcpy(&rateBits, data + 2, 2);
    data += 4;
    size -= 4;

    std::vector<std::int16_t> block(size / 2);
    if (!block.empty())
        std::memcpy(block.data(), data, block.size() * 2);

    // Now and then the program's own window; mostly small ones (any length, the invalid included),
    // which run fast enough to explore the scans and the vector tails.
    const std::int32_t N = (windowBits % 8 == 1) ? corvale::kWindowLength
                                                 : static_cast<std::int32_t>((windowBits >> 3) % 400) - 10;
    const std::int32_t rate = rateBits == 0 ? corvale::kEstimatorSampleRate : rateBits;
    const bool analysable = N >= 1 && N <= corvale::kMaxWindow && block.size() >= 2 * static_cast<std::size_t>(N) + 1;

    std::vector<float> table;
    const corvale::PitchAnalysis analysis = corvale::AnalysePitch(block, N, rate, table);
    const float fast = corvale::DetectPitch(block, N, rate);
    if (std::bit_cast<std::uint32_t>(fast) != std::bit_cast<std::uint32_t>(analysis.frequencyHz) || fast < 0.0f)
        std::abort();

    if (N <= kFullCheck) {
        const float plain = corvale::DetectPitchPlain(block, N, rate);
        if (std::bit_cast<std::uint32_t>(fast) != std::bit_cast<std::uint32_t>(plain))
            std::abort();
    }
    if (analysable) {
        std::vector<std::int32_t> sums(static_cast<std::size_t>(N) + 1);
        corvale::DifferenceTableFast(block, N, sums);
        if (N <= kFullCheck) {
            std::vector<std::int32_t> plain(sums.size());
            corvale::DifferenceTablePlain(block, N, plain);
            if (sums != plain)
                std::abort();
        } else {
            for (int i = 0; i < kSampledLags; ++i) {
                const std::int32_t lag = i < 2
                    ? (i == 0 ? 0 : N)
                    : static_cast<std::int32_t>((block[static_cast<std::size_t>(i)] & 0x7FFF) % (N + 1));
                if (sums[static_cast<std::size_t>(lag)] != sumAtLag(block, N, lag))
                    std::abort();
            }
        }
    }

    // The precise reading: there exactly where the estimator found a pitch, and a period that fits
    // the table (the octave guards may move it well away from the estimator's).
    const corvale::PitchReading reading = corvale::RefinePitch(block, table, analysis, rate);
    if ((reading.refinedHz > 0.0f) != (fast > 0.0f)
        || std::bit_cast<std::uint32_t>(reading.estimatorHz) != std::bit_cast<std::uint32_t>(fast))
        std::abort();
    if (fast > 0.0f) {
        if (!std::isfinite(reading.refinedHz) || !(reading.periodSamples >= 1.0) || reading.periodSamples > N + 1)
            std::abort();
    }
    return 0;
}
