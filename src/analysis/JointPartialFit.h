#pragma once

// A partial whose peak other strings' partials share, at places the other strings' fits give:
// the amplitudes of all of them at once, in both windows, from the transforms at each one's
// frequency and the window's own response between them; then this one's phase advance. Twice,
// the second time from the first's frequency.

#include "SlidingSpectrum.h"
#include "StiffString.h"

#include <span>

namespace corvale {

// `estimateHz`: the peak's top; `hz` and `reachHz`: where the partial was expected and how far
// it may lie from there; `beside`: the other partials' places. False where two of them lie
// closer than the window can tell apart (one and a half resolutions), the system cannot be
// solved, or the partial lands out of reach.
bool FitJointly(const SlidingSpectrum& spectrum, double estimateHz, double hz, double reachHz,
                std::span<const double> beside, StringPartial& partial);

// Closer than this, not even a joint fit tells two partials apart.
double UnresolvedHz(const SlidingSpectrum& spectrum);

} // namespace corvale
