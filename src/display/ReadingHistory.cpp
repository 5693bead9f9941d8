/*
 * Appends points in arrival order and trims from the front, so times must not decrease.
 */
#include "ReadingHistory.h"

namespace corvale {

void ReadingHistory::add(double seconds, int midiNote, double cents)
{
    m_points.push_back({seconds, midiNote, cents});
    while (!m_points.empty() && m_points.front().seconds < seconds - kSpanSeconds)
        m_points.pop_front();
}

} // namespace corvale
