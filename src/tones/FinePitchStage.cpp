/*
 * Resamples a pulled stream in chunks, each at one rate taken from the schedule at its start.
 * Every chunk first tops up the input buffer, then interpolates, then drops what it has read past,
 * so the buffer and the fractional read position carry over between render calls.
 */
#include "FinePitchStage.h"

#include <algorithm>
#include <cmath>

namespace corvale {

// At least 1, as centsNow divides by it; the single zero stands in for the sample before the
// first.
FinePitchStage::FinePitchStage(std::size_t stepFrames)
    : m_stepFrames(std::max<std::size_t>(stepFrames, 1))
    , m_input(1, 0.0f)
{
}

void FinePitchStage::strike(std::vector<float> centsPerStep)
{
    // Buffer and read position stay, so the sound runs on without a gap.
    m_schedule = std::move(centsPerStep);
    m_sinceStrike = 0.0;
}

float FinePitchStage::centsNow() const
{
    // Without this, size() - 1 below would wrap round.
    if (m_schedule.empty())
        return 0.0f;
    const auto step = static_cast<std::size_t>(m_sinceStrike) / m_stepFrames;
    return m_schedule[std::min(step, m_schedule.size() - 1)];
}

void FinePitchStage::pull(std::size_t needed, const Source& source)
{
    if (m_input.size() >= needed)
        return;
    const std::size_t have = m_input.size();
    m_input.resize(needed);
    source(std::span<float>(m_input.data() + have, needed - have));
}

void FinePitchStage::render(std::span<float> out, const Source& source)
{
    std::size_t done = 0;
    while (done < out.size()) {
        const std::size_t n = std::min(kChunk, out.size() - done);
        const float cents = centsNow();
        const double ratio = cents == 0.0f ? 1.0 : std::exp2(cents / 1200.0);
        // Four points around each position: one before its floor, two after.
        const double last = m_position + static_cast<double>(n - 1) * ratio;
        // The last point read is floor + 2, hence a size of floor + 3: from position 1 at no
        // shift, 64 outputs end at 64 and need 67 samples.
        pull(static_cast<std::size_t>(std::floor(last)) + 3, source);
        for (std::size_t j = 0; j < n; ++j) {
            const double position = m_position + static_cast<double>(j) * ratio;
            const auto i = static_cast<std::size_t>(position);
            const float t = static_cast<float>(position - static_cast<double>(i));
            const float xm = m_input[i - 1], x0 = m_input[i], x1 = m_input[i + 1], x2 = m_input[i + 2];
            out[done + j] = t == 0.0f ? x0
                                      : x0
                    + 0.5f * t
                        * (x1 - xm + t * (2.0f * xm - 5.0f * x0 + 4.0f * x1 - x2 + t * (3.0f * (x0 - x1) + x2 - xm)));
        }
        m_position += static_cast<double>(n) * ratio;
        m_sinceStrike += static_cast<double>(n) * ratio;
        // Keep the sample before the next position's floor, drop the rest.
        const auto consumed = static_cast<std::size_t>(m_position) - 1;
        // Brings the position back to between 1 and 2, so i - 1 stays valid: 65 drops 64 samples
        // and becomes 1.
        if (consumed > 0) {
            m_input.erase(m_input.begin(), m_input.begin() + static_cast<std::ptrdiff_t>(consumed));
            m_position -= static_cast<double>(consumed);
        }
        done += n;
    }
}

} // namespace corvale
