#pragma once

// The truth a reading is judged against on a sampled or recorded note: partial 1's frequency
// over a long steady stretch, measured independently of the tuner's own analysis, as the peak
// of the stretch's Hann-windowed spectrum (a zero-padded Fourier transform evaluated directly on
// ever finer grids) within 40 cents of `nearHz`.

#include <algorithm>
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

// Partial 1's whole turns since the first sample, sample by sample, on a note that glides or
// jumps: the note is shifted down by `nearHz` (its partial 1 over the whole note), so that
// partial 1 lies near 0 Hz, and smoothed three times over four of its periods, which leaves
// nothing of the other partials (each a multiple of `nearHz` away) nor of strings ringing along;
// what is left turns at partial 1's offset from `nearHz`.
inline std::vector<double> partialOneTurns(std::span<const std::int16_t> x, double nearHz, double rate = 44100.0)
{
    const std::size_t n = x.size();
    const auto length = static_cast<std::size_t>(std::lround(4.0 * rate / nearHz));
    std::vector<std::complex<double>> z(n);
    const std::complex<double> step = std::polar(1.0, -2.0 * std::numbers::pi * nearHz / rate);
    std::complex<double> turn = 1.0;
    for (std::size_t i = 0; i < n; ++i) {
        z[i] = static_cast<double>(x[i]) * turn;
        turn *= step;
        if (i % 1024 == 0)
            turn /= std::abs(turn);
    }
    for (int pass = 0; pass < 3; ++pass) {
        // A running mean over the samples centred on each.
        std::vector<std::complex<double>> sums(n + 1);
        for (std::size_t i = 0; i < n; ++i)
            sums[i + 1] = sums[i] + z[i];
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t from = i >= length / 2 ? i - length / 2 : 0;
            const std::size_t to = std::min(n, from + length);
            z[i] = (sums[to] - sums[from]) / static_cast<double>(to - from);
        }
    }
    std::vector<double> turns(n);
    double unwrapped = 0.0;
    double last = std::arg(z[0]);
    for (std::size_t i = 0; i < n; ++i) {
        const double phase = std::arg(z[i]);
        unwrapped += std::remainder(phase - last, 2.0 * std::numbers::pi);
        last = phase;
        turns[i] = nearHz * static_cast<double>(i) / rate + unwrapped / (2.0 * std::numbers::pi);
    }
    return turns;
}

// Partial 1's frequency over the `count` samples that end at `end`, from its turns: the mean
// under a Blackman window, as a window of the analysis weighs its samples.
inline double meanHzOver(const std::vector<double>& turns, std::size_t end, std::size_t count, double rate = 44100.0)
{
    const std::size_t last = std::min(end, turns.size()) - 1;
    const std::size_t first = last - std::min(count, last);
    double weighted = 0.0;
    double weights = 0.0;
    for (std::size_t i = first; i < last; ++i) {
        const double phase = 2.0 * std::numbers::pi * static_cast<double>(i - first)
            / static_cast<double>(last - first);
        const double w = 0.42 - 0.5 * std::cos(phase) + 0.08 * std::cos(2.0 * phase);
        weighted += w * (turns[i + 1] - turns[i]);
        weights += w;
    }
    return weighted / weights * rate;
}

} // namespace corvale::testing
