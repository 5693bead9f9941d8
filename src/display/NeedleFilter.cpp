#include "NeedleFilter.h"

#include <algorithm>

namespace corvale {

void NeedleFilter::reset()
{
    m_note = -1;
    m_count = 0;
    m_next = 0;
    m_smoothed = 0.0;
}

double NeedleFilter::add(int midiNote, double cents)
{
    if (midiNote != m_note) {
        reset();
        m_note = midiNote;
    }
    m_recent[static_cast<std::size_t>(m_next)] = cents;
    m_next = (m_next + 1) % 3;
    m_count = std::min(m_count + 1, 3);

    double median = cents;
    if (m_count == 2) {
        median = (m_recent[0] + m_recent[1]) / 2.0;
    } else if (m_count == 3) {
        std::array<double, 3> sorted = m_recent;
        std::sort(sorted.begin(), sorted.end());
        median = sorted[1];
    }

    m_smoothed = m_count == 1 ? median : m_smoothed + 0.5 * (median - m_smoothed);
    return m_smoothed;
}

} // namespace corvale
