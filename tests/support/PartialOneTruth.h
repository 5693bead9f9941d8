#pragma once

// The truth a reading is judged against on a sampled or recorded note: partial 1's frequency
// over a long steady stretch, measured independently of the tuner's own analysis, as the peak
// of the stretch's Hann-windowed spectrum (a zero-padded Fourier transform evaluated directly on
// ever finer grids) within 40 cents of `nearHz`.

#include <cmath>
#include <complex>
#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

namespace corvale::testing {

inline double spectralPeakHz(std::span<const std::int16_t> x, double nearHz, double rate = 44100.0,
                             double spanCents = 40.0, int refinePoints = 81)
{
    const std::size_t n = x.size();
    std::vector<double> windowed(n);
    for (std::size_t i = 0; i < n; ++i)
        windowed[i] = x[i]
            * (0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n - 1)));
    auto magnitude = [&](double hz) {
        const std::complex<double> step = std::polar(1.0, -2.0 * std::numbers::pi * hz / rate);
        std::complex<double> turn = 1.0, sum = 0.0;
        for (std::size_t i = 0; i < n; ++i) {
            sum += windowed[i] * turn;
            turn *= step;
            if (i % 1024 == 0)
                turn /= std::abs(turn);
        }
        return std::abs(sum);
    };
    double best = nearHz;
    double span = nearHz * (std::exp2(spanCents / 1200.0) - 1.0);
    const int first = static_cast<int>(4.0 * spanCents) + 1;
    for (const int points : {first, refinePoints, refinePoints}) {
        double bestMagnitude = -1.0;
        const double from = best - span;
        const double step = 2.0 * span / (points - 1);
        for (int k = 0; k < points; ++k) {
            const double hz = from + k * step;
            const double m = magnitude(hz);
            if (m > bestMagnitude) {
                bestMagnitude = m;
                best = hz;
            }
        }
        span = 2.0 * step;
    }
    return best;
}

} // namespace corvale::testing
