#pragma once

// A partial's frequency from the phase it turns through between two windows a hop apart: a
// partial at f turns by 2 pi f hop, so the turn's difference from the estimate's, taken to
// +-pi, moves the estimate to a small fraction of a cent, far finer than the windows' bins.

#include <complex>

namespace corvale {

// `radians` taken to -pi..pi.
double WrapPhase(double radians);

// The frequency whose phase turns from `before` to `now` in `hopSeconds`, the nearest to
// `estimateHz` (within half a turn a hop); `estimateHz` where either transform is zero.
double PhaseAdvanceHz(std::complex<double> now, std::complex<double> before, double estimateHz, double hopSeconds);

} // namespace corvale
