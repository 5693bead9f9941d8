#pragma once

// The window shapes the analysis multiplies its samples by, each defined once: the decimator's
// filter and the strum's spectrum take Blackman's, the note check Hann's, the fundamental
// tracker three boxcars convolved.

#include <complex>
#include <cstdint>
#include <vector>

namespace corvale {

// The phase of sample `index` of a window that makes one turn over `period` samples.
double WindowPhase(std::int64_t index, std::int64_t period);

// Blackman's three cosines: side lobes 58 dB down, so a strong partial hides no weak one more
// than three bins away.
double BlackmanWeight(double phase);
// Hann's one cosine.
double HannWeight(double phase);

// The transform of a Blackman window of `length` samples (one turn over the window) at `theta`
// radians a sample away from a component: the sum of e^(-i theta t) over the window, with the
// window's cosines as shifted copies of that sum.
std::complex<double> BlackmanResponse(double theta, std::int64_t length);

// Three boxcars of `period` samples convolved: 3 period - 2 weights, rising and falling in two
// parabolas, whose transform is zero at every whole multiple of 1 / period.
std::vector<double> TripleBoxcarWeights(std::int32_t period);

} // namespace corvale
