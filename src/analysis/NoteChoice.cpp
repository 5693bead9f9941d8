#include "NoteChoice.h"

#include "SpectralWindows.h"

#include <cmath>
#include <numbers>

namespace corvale {

namespace {

// Partial 1 of a note that is there stands at least this far above nothing at all: an octave or
// a twelfth below a real string, the window sees only the noise floor.
constexpr double kPartialOnePresentDb = -45.0;
// One of the lower note's own partials counts as there this far under the whole signal: a real
// string's lower partials are within some 20 dB of its strongest; a sympathetic string's, or what
// leaks from the played string's partials a note's width away, are 40 dB and more under it.
constexpr double kOwnPartialPresentDb = -32.0;
// The partials of the lower note that are looked for.
constexpr int kHighestOwnPartial = 7;

} // namespace

double PartialLevelDb(std::span<const std::int16_t> block, double hz, std::int32_t sampleRate)
{
    const std::size_t n = block.size();
    if (n < 2 || !(hz > 0.0) || sampleRate <= 0)
        return -300.0;
    // The transform at one frequency by a rotating phasor, and the windowed signal's power for the
    // reference; both under the same Hann window.
    const double step = 2.0 * std::numbers::pi * hz / sampleRate;
    const double windowStep = 2.0 * std::numbers::pi / static_cast<double>(n - 1);
    const double cosStep = std::cos(step), sinStep = std::sin(step);
    double c = 1.0, s = 0.0;
    double re = 0.0, im = 0.0, power = 0.0, windowSum = 0.0, windowSquares = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double w = HannWeight(windowStep * static_cast<double>(i));
        const double x = w * block[i];
        re += x * c;
        im -= x * s;
        power += x * x;
        windowSum += w;
        windowSquares += w * w;
        const double nextC = c * cosStep - s * sinStep;
        s = s * cosStep + c * sinStep;
        c = nextC;
    }
    if (!(power > 0.0))
        return -300.0;
    // A sine of amplitude A gives |X| = A * sum(w) / 2, and the windowed power A^2 / 2 * sum(w^2).
    const double sineLevel = 2.0 * (re * re + im * im) / (windowSum * windowSum);
    const double signalLevel = power / windowSquares;
    return 10.0 * std::log10(std::max(sineLevel / signalLevel, 1e-30));
}

double ChooseNote(std::span<const std::int16_t> block, double lowerHz, double higherHz, double lowerPartialOneDb,
                  std::int32_t sampleRate)
{
    if (!(lowerPartialOneDb >= kPartialOnePresentDb))
        return higherHz;
    const auto shared = static_cast<int>(std::lround(higherHz / lowerHz));
    // Less than an octave apart, every partial of the lower note is its own.
    for (int k = 2; k <= kHighestOwnPartial; ++k) {
        if (shared > 1 && k % shared == 0)
            continue;
        if (PartialLevelDb(block, k * lowerHz, sampleRate) >= kOwnPartialPresentDb)
            return lowerHz;
    }
    return higherHz;
}

} // namespace corvale
