#pragma once

// The truth a reading is judged against on a sampled or recorded note: partial 1's frequency
// over a long steady stretch, measured independently of the tuner's own analysis, as the peak
// of the stretch's Hann-windowed spectrum (a zero-padded Fourier transform evaluated directly on
// ever finer grids) within 40 cents of `nearHz`.

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <span>
#include <vector>

namespace corvale::testing {

// Where `magnitude` (of a frequency) peaks, on ever finer grids: the first of `sizes` points
// across `spanHz` either side of `hz`, each next across two of the last grid's steps either side
// of its best.
template <typename Magnitude>
double gridPeakHz(const Magnitude& magnitude, double hz, double spanHz, std::initializer_list<int> sizes)
{
    double best = hz;
    double span = spanHz;
    for (const int points : sizes) {
        double bestMagnitude = -1.0;
        const double from = best - span;
        const double step = 2.0 * span / (points - 1);
        for (int k = 0; k < points; ++k) {
            const double at = from + k * step;
            const double m = magnitude(at);
            if (m > bestMagnitude) {
                bestMagnitude = m;
                best = at;
            }
        }
        span = 2.0 * step;
    }
    return best;
}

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
    const int first = static_cast<int>(4.0 * spanCents) + 1;
    return gridPeakHz(magnitude, nearHz, nearHz * (std::exp2(spanCents / 1200.0) - 1.0),
                      {first, refinePoints, refinePoints});
}

// Partial 1 of a note, sample by sample: its whole turns since the first sample, and its level.
struct PartialOneTrack {
    std::vector<double> turns;
    std::vector<double> levels;
};

// Partial 1's track on a note that glides or jumps: the note is shifted down by `nearHz` (its
// partial 1 over the whole note), so that partial 1 lies near 0 Hz, and smoothed three times over
// four of its periods, which leaves nothing of the other partials (each a multiple of `nearHz`
// away) nor of strings ringing along; what is left turns at partial 1's offset from `nearHz`, and
// its size is partial 1's level.
inline PartialOneTrack partialOneTrack(std::span<const std::int16_t> x, double nearHz, double rate = 44100.0)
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
    PartialOneTrack track;
    track.turns.resize(n);
    track.levels.resize(n);
    double unwrapped = 0.0;
    double last = std::arg(z[0]);
    for (std::size_t i = 0; i < n; ++i) {
        const double phase = std::arg(z[i]);
        unwrapped += std::remainder(phase - last, 2.0 * std::numbers::pi);
        last = phase;
        track.turns[i] = nearHz * static_cast<double>(i) / rate + unwrapped / (2.0 * std::numbers::pi);
        track.levels[i] = std::abs(z[i]);
    }
    return track;
}

// Partial 1's frequency over the `count` samples that end at `end`, as a long Fourier transform of
// partial 1 alone measures it there: the peak of the Hann-windowed spectrum of its track. Where
// the pitch glides, its louder samples weigh more, as in any measurement of the note; a plain mean
// of the turns would weigh the phase slips where partial 1 all but fades as much as the rest.
inline double measuredHzOver(const PartialOneTrack& track, std::size_t end, std::size_t count, double rate = 44100.0)
{
    const std::size_t last = std::min(end, track.turns.size()) - 1;
    const std::size_t first = last - std::min(count, last);
    if (last <= first)
        return 0.0;
    // Partial 1's phase and level change slowly beside a few samples.
    constexpr std::size_t kStep = 64;
    std::vector<std::complex<double>> points;
    double weighted = 0.0;
    double weights = 0.0;
    for (std::size_t i = first; i + kStep <= last; i += kStep) {
        const double w = 0.5
            - 0.5
                * std::cos(2.0 * std::numbers::pi * static_cast<double>(i - first) / static_cast<double>(last - first));
        const double level = w * track.levels[i];
        points.push_back(std::polar(level, 2.0 * std::numbers::pi * (track.turns[i] - track.turns[first])));
        weighted += level * (track.turns[i + kStep] - track.turns[i]);
        weights += level;
    }
    if (weights <= 0.0)
        return 0.0;
    auto magnitude = [&](double hz) {
        const std::complex<double> step = std::polar(1.0, -2.0 * std::numbers::pi * hz * kStep / rate);
        std::complex<double> turn = 1.0, sum = 0.0;
        for (const std::complex<double>& p : points) {
            sum += p * turn;
            turn *= step;
        }
        return std::abs(sum);
    };
    // From the level-weighted mean, which lies near the peak, out to a loop's jump either side.
    const double mean = weighted / weights * rate / kStep;
    return gridPeakHz(magnitude, mean, mean * (std::exp2(12.0 / 1200.0) - 1.0), {49, 21, 21});
}

} // namespace corvale::testing
