/*
 * Accumulates the drift as a wrapped fraction of a period, skipping non-finite cents and
 * non-positive times.
 */
#include "StrobePhase.h"

#include <cmath>

namespace corvale {

void StrobePhase::advance(double cents, double seconds)
{
    if (!std::isfinite(cents) || !(seconds > 0.0))
        return;
    m_phase = std::fmod(m_phase + cents * kPeriodsPerSecondPerCent * seconds, 1.0);
    // fmod keeps the sign: 0.05 moved by -0.1 gives -0.05, stored as 0.95.
    if (m_phase < 0.0)
        m_phase += 1.0;
}

} // namespace corvale
