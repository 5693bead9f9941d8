/*
 * Compares two equal Blackman windows of the newest samples, one hop apart. A call to take windows
 * both, keeps the magnitudes of the newer one's padded transform and judges the band's floor and
 * strongest bin from them. The const queries read that state, so they need a successful take
 * first. magnitudeAt is a cheap lookup in the bins, while transformAt goes back to the windowed
 * samples for both complex values at a frequency that may lie between bins.
 */
#include "SlidingSpectrum.h"

#include "SpectralWindows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace corvale {

namespace {

constexpr double kLowestHz = 60.0;

std::size_t transformSize(std::int64_t longest)
{
    // Padded to twice the window or more, for bins close enough to find each peak's top.
    std::size_t size = 2;
    // A longest window of 3000 samples asks for 6000 and gets 8192.
    while (size < static_cast<std::size_t>(2 * longest))
        size *= 2;
    return size;
}

} // namespace

SlidingSpectrum::SlidingSpectrum(double rate, std::int64_t hop, std::int64_t longest, double topHz)
    : m_rate(rate)
    , m_hop(hop)
    , m_topHz(topHz)
    , m_fft(transformSize(longest))
{
}

bool SlidingSpectrum::take(std::span<const float> samples, std::int64_t length)
{
    if (static_cast<std::int64_t>(samples.size()) < m_hop + length)
        return false;
    // The weights and their sum depend on the length alone, so they are kept until it changes.
    if (length != m_length) {
        m_length = length;
        m_window.resize(static_cast<std::size_t>(length));
        m_windowSum = 0.0;
        for (std::int64_t t = 0; t < length; ++t) {
            m_window[static_cast<std::size_t>(t)] = BlackmanWeight(WindowPhase(t, length));
            m_windowSum += m_window[static_cast<std::size_t>(t)];
        }
    }
    // Four equal quarters, for the transforms at one frequency.
    m_quarter = (static_cast<std::size_t>(length) + 3) / 4;
    const auto count = static_cast<std::size_t>(length);
    const std::size_t currentStart = samples.size() - count;
    const std::size_t previousStart = currentStart - static_cast<std::size_t>(m_hop);
    m_current.resize(count);
    for (std::size_t t = 0; t < count; ++t)
        m_current[t] = m_window[t] * samples[currentStart + t];
    // The eight chains' samples side by side, step by step: the recursion runs on them as on one
    // vector.
    m_lanes.assign(8 * m_quarter, 0.0);
    for (std::size_t t = 0; t < m_quarter; ++t) {
        for (std::size_t q = 0; q < 4; ++q) {
            const std::size_t at = q * m_quarter + t;
            // The quarter is rounded up: 10 samples make quarters of 3, and the last two of the 12
            // slots, past the window's end, keep the zeros from assign.
            if (at < count) {
                m_lanes[8 * t + q] = m_current[at];
                m_lanes[8 * t + 4 + q] = m_window[at] * samples[previousStart + at];
            }
        }
    }

    m_fft.transformReal(m_current, m_spectrum);
    m_magnitude.resize(m_spectrum.size());
    for (std::size_t k = 0; k < m_magnitude.size(); ++k)
        m_magnitude[k] = std::sqrt(std::norm(m_spectrum[k]));

    // At 8000 Hz with a transform of 8192 the bins are 0.977 Hz apart and the band starts at bin
    // 61; bin `high` itself is left out of it.
    const auto low = static_cast<std::size_t>(kLowestHz / binHz());
    const auto high = std::min(m_magnitude.size() - 1, static_cast<std::size_t>(m_topHz / binHz()));
    // The magnitudes and lanes are already the new ones here, but on this return the floor and
    // strongest peak stay as they were.
    if (high <= low)
        return false;
    std::vector<double> band(m_magnitude.begin() + static_cast<std::ptrdiff_t>(low),
                             m_magnitude.begin() + static_cast<std::ptrdiff_t>(high));
    m_strongest = *std::max_element(band.begin(), band.end());
    // Only the middle element has to reach its sorted place; for an even count it is the upper of
    // the two middle ones.
    std::nth_element(band.begin(), band.begin() + static_cast<std::ptrdiff_t>(band.size() / 2), band.end());
    m_noiseFloor = band[band.size() / 2];
    return true;
}

double SlidingSpectrum::magnitudeAt(double hz) const
{
    const double position = hz * static_cast<double>(m_fft.size()) / m_rate;
    const auto below = static_cast<std::size_t>(position);
    // Interpolation needs the bin above, so the last bin reads as 0 too.
    if (position < 0.0 || below + 1 >= m_magnitude.size())
        return 0.0;
    const double fraction = position - static_cast<double>(below);
    return m_magnitude[below] * (1.0 - fraction) + m_magnitude[below + 1] * fraction;
}

void SlidingSpectrum::transformAt(double hz, std::complex<double>& now, std::complex<double>& before) const
{
    // Goertzel's recursion, one multiplication a sample, over four quarters of each window at
    // once (eight chains that do not wait on each other); each quarter's sum is turned back to
    // the window's start.
    const double omega = 2.0 * std::numbers::pi * hz / m_rate;
    const double coefficient = 2.0 * std::cos(omega);
    const std::size_t quarter = m_quarter;
    std::array<double, 8> last{};
    std::array<double, 8> previous{};
    const double* lanes = m_lanes.data();
    for (std::size_t t = 0; t < quarter; ++t) {
        for (std::size_t l = 0; l < 8; ++l) {
            const double next = lanes[8 * t + l] + coefficient * last[l] - previous[l];
            previous[l] = last[l];
            last[l] = next;
        }
    }
    const std::complex<double> back = std::polar(1.0, -omega);
    now = {};
    before = {};
    for (std::size_t q = 0; q < 4; ++q) {
        // After the last step, last - back * previous holds sample t of the quarter turned by
        // omega (quarter - 1 - t). The turn takes off those quarter - 1 steps and adds the
        // quarter's own offset. Each window is thus measured from its own first sample, and a
        // steady component's phase differs between the two by what it turns in one hop.
        const std::complex<double> turn = std::polar(1.0, -omega * static_cast<double>(q * quarter + quarter - 1));
        now += turn * (last[q] - back * previous[q]);
        before += turn * (last[4 + q] - back * previous[4 + q]);
    }
}

std::complex<double> SlidingSpectrum::windowResponse(double hz) const
{
    return BlackmanResponse(2.0 * std::numbers::pi * hz / m_rate, m_length);
}

} // namespace corvale
