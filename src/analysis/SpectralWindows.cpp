/*
 * Computes window weights from a phase, the Blackman window's transform in closed form, and a
 * whole table of triple boxcar weights by a running sum. The phase divides by the period, not by
 * one less, and BlackmanResponse shifts by the same one turn over the length; the two must agree
 * for the response to describe the weights.
 */
#include "SpectralWindows.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace corvale {

double WindowPhase(std::int64_t index, std::int64_t period)
{
    return 2.0 * std::numbers::pi * static_cast<double>(index) / static_cast<double>(period);
}

double BlackmanWeight(double phase)
{
    return 0.42 - 0.5 * std::cos(phase) + 0.08 * std::cos(2.0 * phase);
}

double HannWeight(double phase)
{
    return 0.5 - 0.5 * std::cos(phase);
}

std::complex<double> BlackmanResponse(double theta, std::int64_t length)
{
    const auto samples = static_cast<double>(length);
    const auto sum = [samples](double angle) {
        const std::complex<double> one{1.0, 0.0};
        const std::complex<double> denominator = one - std::polar(1.0, -angle);
        // Near a whole turn the closed form becomes 0 / 0; each term of the sum is then 1, so the
        // sum is the sample count.
        if (std::abs(denominator) < 1e-12)
            return std::complex<double>{samples, 0.0};
        return (one - std::polar(1.0, -angle * samples)) / denominator;
    };
    const double shift = 2.0 * std::numbers::pi / samples;
    // A cosine is half the sum of two opposite rotations, so 0.5 and 0.08 become 0.25 and 0.04 on
    // each side.
    return 0.42 * sum(theta) - 0.25 * (sum(theta - shift) + sum(theta + shift))
        + 0.04 * (sum(theta - 2.0 * shift) + sum(theta + 2.0 * shift));
}

std::vector<double> TripleBoxcarWeights(std::int32_t period)
{
    // The sum of the triangle t over the `period` lags ending at n, where t[k] = min(k + 1,
    // 2 period - 1 - k) for k in 0..2 period - 2 (two boxcars convolved).
    const auto P = static_cast<std::int64_t>(period);
    const std::size_t length = 3 * static_cast<std::size_t>(period) - 2;
    const auto triangle = [P](std::int64_t k) -> double {
        if (k < 0 || k > 2 * P - 2)
            return 0.0;
        return static_cast<double>(std::min<std::int64_t>(k + 1, 2 * P - 1 - k));
    };
    std::vector<double> weights(length, 0.0);
    double running = 0.0;
    for (std::size_t n = 0; n < length; ++n) {
        // For period 3 the triangle 1 2 3 2 1 gives the weights 1 3 6 7 6 3 1.
        running += triangle(static_cast<std::int64_t>(n)) - triangle(static_cast<std::int64_t>(n) - P);
        weights[n] = running;
    }
    return weights;
}

} // namespace corvale
