#pragma once

// Where a peak or a dip sampled at three equally spaced places really lies: the vertex of the
// parabola through the three values, in steps from the middle one. The strum's spectrum finds a
// partial between two bins by it (on log magnitudes), the pitch reading a period between two
// lags (on squared differences).

namespace corvale {

// The top of a peak, within +-`limit` steps; 0 where the three values do not bend downwards.
double PeakVertexOffset(double before, double at, double after, double limit);
// The bottom of a dip, within +-`limit` steps; 0 where the three values do not bend upwards.
double DipVertexOffset(double before, double at, double after, double limit);

} // namespace corvale
