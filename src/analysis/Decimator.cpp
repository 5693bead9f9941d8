/*
 * Designs a windowed-sinc low-pass once, then slides it along a stream of 16-bit blocks and
 * computes only the outputs that are kept. The input tail and the offset of the next output carry
 * over between calls, so the result does not depend on where the stream is cut. reset() forgets
 * both but keeps the taps.
 */
#include "Decimator.h"

#include "SpectralWindows.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace corvale {

Decimator::Decimator(std::int32_t factor, double sampleRate, double keptHz)
    : m_factor(std::max<std::int32_t>(1, factor))
{
    if (m_factor == 1) {
        m_taps = {1.0f};
        return;
    }
    const double outputRate = sampleRate / m_factor;
    // Passes keptHz; stops from outputRate - keptHz, whose alias would land at keptHz.
    const double stopHz = outputRate - keptHz;
    // The 1 Hz floor keeps the filter length finite and positive when keptHz reaches half the
    // output rate.
    const double transition = std::max(1.0, stopHz - keptHz) / sampleRate;
    // The odd count puts the centre tap on a whole index, so x is exactly 0 there. Factor 6 at
    // 44100 Hz keeping 2500 Hz gives 2350 / 44100, then 104, then 105 taps.
    auto count = static_cast<std::int32_t>(std::ceil(5.5 / transition)) | 1; // Blackman: ~74 dB
    const double cutoff = 0.5 * (keptHz + stopHz) / sampleRate;
    m_taps.resize(static_cast<std::size_t>(count));
    double sum = 0.0;
    const double middle = 0.5 * (count - 1);
    for (std::int32_t i = 0; i < count; ++i) {
        const double x = i - middle;
        const double sinc = x == 0.0 ? 2.0 * cutoff
                                     : std::sin(2.0 * std::numbers::pi * cutoff * x) / (std::numbers::pi * x);
        const double window = BlackmanWeight(WindowPhase(i, count - 1));
        m_taps[static_cast<std::size_t>(i)] = static_cast<float>(sinc * window);
        sum += sinc * window;
    }
    // Dividing by the sum gives a constant input a gain of one.
    for (float& tap : m_taps)
        tap = static_cast<float>(tap / sum);
    reset();
}

void Decimator::reset()
{
    m_history.assign(m_taps.size() - 1, 0.0f);
    m_phase = 0;
}

void Decimator::process(std::span<const std::int16_t> block, std::vector<float>& out)
{
    const std::size_t kept = m_history.size();
    m_history.reserve(kept + block.size());
    for (const std::int16_t s : block)
        m_history.push_back(static_cast<float>(s));
    const std::size_t taps = m_taps.size();
    std::size_t position = static_cast<std::size_t>(m_phase);
    // Output k uses the taps over history[position .. position + taps).
    for (; position + taps <= m_history.size(); position += static_cast<std::size_t>(m_factor)) {
        float sum = 0.0f;
        for (std::size_t t = 0; t < taps; ++t)
            sum += m_taps[t] * m_history[position + t];
        out.push_back(sum);
    }
    // The last taps - 1 samples stay for the next block.
    const std::size_t drop = block.size();
    // The loop ends with position at or past drop, so the phase is never negative. With 105 taps,
    // factor 6 and a first block of 1024, it stops at 1026 and leaves 2.
    m_phase = static_cast<std::int64_t>(position) - static_cast<std::int64_t>(drop);
    m_history.erase(m_history.begin(), m_history.begin() + static_cast<std::ptrdiff_t>(drop));
}

} // namespace corvale
