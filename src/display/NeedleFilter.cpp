#include "NeedleFilter.h"

#include <algorithm>

namespace corvale {

void NeedleFilter::reset()
{
    m_note = -1;
    m_count = 0;
    m_next = 0;
}

double NeedleFilter::add(int midiNote, double cents)
{
    if (midiNote != m_note) {
        reset();
        m_note = midiNote;
    }
    m_recent[m_next] = cents;
    m_next = (m_next + 1) % kWindow;
    m_count = std::min(m_count + 1, kWindow);

    std::array<double, kWindow> sorted{};
    std::copy_n(m_recent.begin(), m_count, sorted.begin());
    std::sort(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(m_count));
    // While the window fills, the readings still hold the attack's sharp ones: take the median;
    // once it holds six or more, the middle third, averaged.
    const std::size_t dropped = m_count <= 5 ? (m_count - 1) / 2 : m_count / 3;
    double sum = 0.0;
    for (std::size_t i = dropped; i < m_count - dropped; ++i)
        sum += sorted[i];
    return sum / static_cast<double>(m_count - 2 * dropped);
}

} // namespace corvale
