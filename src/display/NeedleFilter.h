#pragma once

#include <array>

namespace corvale {

// Steadies the needle. One 100 ms block reads a few cents either way of the truth, and now and
// then a block catches the attack or a harmonic. The median of the last three readings drops such
// outliers, and an exponential average (half old, half new) smooths the rest while following a
// real change of pitch within a few blocks. A new note starts afresh, so the needle does not drift
// over from the previous string.
class NeedleFilter {
public:
    // Adds a reading of the given note and returns the smoothed deviation in cents.
    double add(int midiNote, double cents);
    void reset();

private:
    int m_note = -1;
    std::array<double, 3> m_recent{};
    int m_count = 0;
    int m_next = 0;
    double m_smoothed = 0.0;
};

} // namespace corvale
