/*
 * Cuts each block into slices, compares a slice's mean square with a running baseline, and carries
 * baseline, last start and sample count over to the next block, so blocks must come in order.
 */
#include "StrumOnset.h"

#include <algorithm>

namespace corvale {

namespace {

constexpr double kRise = 6.0;
constexpr double kQuietestEnergy = 30.0 * 30.0; // a slice's mean square, -61 dB of full scale
constexpr double kApartSeconds = 0.3;

} // namespace

StrumOnset::StrumOnset(std::int32_t sampleRate)
    : m_sampleRate(std::max<std::int32_t>(1, sampleRate))
{
}

void StrumOnset::reset()
{
    m_lastOnset = -1;
    m_samples = 0;
    m_baseline = 0.0;
}

bool StrumOnset::feed(std::span<const std::int16_t> block)
{
    // At 44100 Hz a slice is 441 samples; slices restart with each block, so its last one may be
    // shorter.
    const auto slice = static_cast<std::size_t>(std::max<std::int32_t>(1, m_sampleRate / 100));
    const auto apart = static_cast<std::int64_t>(kApartSeconds * m_sampleRate);
    bool started = false;
    for (std::size_t start = 0; start < block.size(); start += slice) {
        const std::size_t end = std::min(block.size(), start + slice);
        double energy = 0.0;
        for (std::size_t i = start; i < end; ++i)
            energy += static_cast<double>(block[i]) * block[i];
        energy /= static_cast<double>(end - start);
        const std::int64_t at = m_samples + static_cast<std::int64_t>(start);
        if (energy > kQuietestEnergy && energy > kRise * m_baseline && (m_lastOnset < 0 || at - m_lastOnset >= apart)) {
            m_lastOnset = at;
            started = true;
        }
        // Updated after the test, so a slice is never weighed against itself: silence then a
        // steady E leaves 0.2 E, and the next slice would need over 1.2 E.
        m_baseline = 0.8 * m_baseline + 0.2 * energy;
    }
    m_samples += static_cast<std::int64_t>(block.size());
    return started;
}

} // namespace corvale
