/*
 * Corrects a frequency estimate by the phase turn it fails to explain.
 */
#include "PhaseAdvance.h"

#include <cmath>
#include <numbers>

namespace corvale {

double WrapPhase(double radians)
{
    // Removes the nearest whole turns: 1.5 pi becomes -0.5 pi.
    return radians - 2.0 * std::numbers::pi * std::round(radians / (2.0 * std::numbers::pi));
}

double PhaseAdvanceHz(std::complex<double> now, std::complex<double> before, double estimateHz, double hopSeconds)
{
    if (!(std::abs(now) > 0.0) || !(std::abs(before) > 0.0))
        return estimateHz;
    const double deviation = WrapPhase(std::arg(now * std::conj(before))
                                       - 2.0 * std::numbers::pi * estimateHz * hopSeconds);
    // At a 0.01 s hop, a deviation of 0.2 pi adds 10 Hz.
    return estimateHz + deviation / (2.0 * std::numbers::pi * hopSeconds);
}

} // namespace corvale
