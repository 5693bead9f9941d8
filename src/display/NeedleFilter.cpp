#include "NeedleFilter.h"

#include <algorithm>

namespace corvale {

void NeedleFilter::reset()
{
    m_note = -1;
    m_count = 0;
    m_next = 0;
    m_readings = 0;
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
    ++m_readings;

    const std::size_t used = std::min(m_count, std::max<std::size_t>(3, (m_readings + 1) / 2));
    std::array<double, kWindow> sorted{};
    for (std::size_t i = 0; i < used; ++i)
        sorted[i] = m_recent[(m_next + kWindow - 1 - i) % kWindow];
    std::sort(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(used));
    // A small window shows its median; from six readings on, the middle third, averaged.
    const std::size_t dropped = used <= 5 ? (used - 1) / 2 : used / 3;
    double sum = 0.0;
    for (std::size_t i = dropped; i < used - dropped; ++i)
        sum += sorted[i];
    return sum / static_cast<double>(used - 2 * dropped);
}

} // namespace corvale
