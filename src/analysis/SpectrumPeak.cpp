/*
 * Locates a peak among the magnitude bins and measures a component by its phase. StrongestPeakBin
 * yields a bin with a neighbour on both sides, which PeakVertexHz needs to place the top;
 * MeasureLonePeak works from a frequency estimate and never reads the bins.
 */
#include "SpectrumPeak.h"

#include "PeakVertex.h"
#include "PhaseAdvance.h"

#include <algorithm>
#include <cmath>

namespace corvale {

std::optional<std::size_t> StrongestPeakBin(const SlidingSpectrum& spectrum, double hz, double reachHz)
{
    const std::vector<double>& magnitude = spectrum.magnitudes();
    const double binHz = spectrum.binHz();
    const auto first = static_cast<std::int64_t>(std::floor((hz - reachHz) / binHz));
    const auto last = static_cast<std::int64_t>(std::ceil((hz + reachHz) / binHz));
    std::optional<std::size_t> best;
    for (std::int64_t k = std::max<std::int64_t>(1, first);
         k <= last && k + 1 < static_cast<std::int64_t>(magnitude.size()); ++k) {
        const auto at = static_cast<std::size_t>(k);
        // Of two equal adjacent bins the right one counts as the top, and of two equally strong
        // peaks the lower one stays.
        if (magnitude[at] >= magnitude[at - 1] && magnitude[at] > magnitude[at + 1]
            && (!best || magnitude[at] > magnitude[*best]))
            best = at;
    }
    return best;
}

double PeakVertexHz(const SlidingSpectrum& spectrum, std::size_t bin)
{
    const std::vector<double>& magnitude = spectrum.magnitudes();
    const double offset = PeakVertexOffset(std::log(magnitude[bin - 1] + 1e-12), std::log(magnitude[bin] + 1e-12),
                                           std::log(magnitude[bin + 1] + 1e-12), 0.5);
    return (static_cast<double>(bin) + offset) * spectrum.binHz();
}

bool MeasureLonePeak(const SlidingSpectrum& spectrum, double estimateHz, StringPartial& partial)
{
    std::complex<double> now;
    std::complex<double> before;
    spectrum.transformAt(estimateHz, now, before);
    // This also resets the number to 0 and `alone` to true, so a caller has to set them after the
    // call.
    partial = {};
    if (!(std::abs(now) > 0.0) || !(std::abs(before) > 0.0))
        return false;
    partial.hz = PhaseAdvanceHz(now, before, estimateHz, spectrum.hopSeconds());
    // A real sine of amplitude A gives A / 2 times the window's sum at its own frequency, hence
    // the doubling.
    partial.amplitude = 2.0 * std::abs(now) / spectrum.windowSum();
    return std::abs(partial.hz - estimateHz) <= 0.5 * spectrum.resolutionHz();
}

} // namespace corvale
