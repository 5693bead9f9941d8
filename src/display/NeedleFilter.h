#pragma once

#include <array>
#include <cstddef>

namespace corvale {

// Steadies the needle without making it lag the hand. A block's reading of partial 1 scatters
// little around the truth, but a pluck's first blocks catch the attack, a string hit hard starts
// a few cents sharp and settles, and a peg being turned moves the pitch steadily. The needle
// looks at the note's last eight readings (0.8 s of 100 ms blocks), or only the later half of
// them just after a pluck (at least three), and
//  - starts afresh from the two newest readings where both lie well on one side of the line
//    through the older ones (a recorded sample's pitch steps where its loop begins; a string
//    retuned with one quick turn);
//  - drops the readings far from their median (a wild block does not move it);
//  - fits a straight line through the rest: where the line's slope stands clear of the scatter
//    (the pitch is moving, a peg turning or a pluck settling), the needle shows the line at the
//    newest reading, so it follows a glide without lag; otherwise the mean, which takes out most
//    of the scatter of a held note.
// A new note starts afresh, so the needle does not drift over from the previous string.
class NeedleFilter {
public:
    static constexpr std::size_t kWindow = 8;

    // Adds a reading of the given note and returns the smoothed deviation in cents.
    double add(int midiNote, double cents);
    void reset();

private:
    bool stepped() const;

    int m_note = -1;
    std::array<double, kWindow> m_recent{};
    std::size_t m_count = 0; // readings held, up to kWindow
    std::size_t m_next = 0;
    std::size_t m_readings = 0; // since the note began
};

} // namespace corvale
