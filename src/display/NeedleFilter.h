#pragma once

#include <array>
#include <cstddef>

namespace corvale {

// Steadies the needle. A block's reading scatters a little around the truth, a pluck's first
// block can catch the attack, and now and then a block catches a harmonic. The needle shows a
// trimmed mean of the note's last nine readings (0.9 s of 100 ms blocks): a third at either end
// is dropped, so two or three wild blocks do not move it, and the middle third is averaged, which
// takes out more than half of the scatter of a held note. Just after a pluck the pitch is still
// settling (a string hit hard starts a few cents sharp), so the window holds only the later half
// of the note's readings, at least three, and a small window shows its median: the attack's sharp
// blocks are outvoted from the third block on, and the needle follows the string as it settles.
// A real change of pitch (the peg turned) is followed as it fills the window. A new note starts afresh, so the needle does not drift over from the
// previous string.
class NeedleFilter {
public:
    static constexpr std::size_t kWindow = 9;

    // Adds a reading of the given note and returns the smoothed deviation in cents.
    double add(int midiNote, double cents);
    void reset();

private:
    int m_note = -1;
    std::array<double, kWindow> m_recent{};
    std::size_t m_count = 0;  // readings held, up to kWindow
    std::size_t m_next = 0;
    std::size_t m_readings = 0; // since the note began
};

} // namespace corvale
