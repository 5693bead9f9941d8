#pragma once

#include <deque>

namespace corvale {

// The readings of the last ten seconds, for the trace along the bottom of the meter: one point a
// block, each with its note, so the trace can name the note where it changes.
class ReadingHistory {
public:
    static constexpr double kSpanSeconds = 10.0;

    struct Point {
        double seconds; // on the meter's own clock
        int midiNote;
        double cents;
    };

    // Adds a reading and forgets those more than kSpanSeconds older than it.
    void add(double seconds, int midiNote, double cents);
    const std::deque<Point>& points() const { return m_points; }
    void clear() { m_points.clear(); }

private:
    std::deque<Point> m_points;
};

} // namespace corvale
