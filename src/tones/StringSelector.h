#pragma once

#include <array>
#include <cstdint>

#include "Tuning.h"

namespace corvale {

class MidiTones;

enum class Arrow { Up, Down };

// Where the marker arrows are drawn: the window moves and shows them.
class ArrowView {
public:
    virtual ~ArrowView() = default;
    virtual void moveArrow(Arrow arrow, int leftTwips, int topTwips) = 0;
    virtual void setArrowVisible(Arrow arrow, bool visible) = 0;
};

// Where the arrow goes that points at a string's peg; the notes and the captions are the tuning's.
struct GuitarString {
    Arrow arrow; // the arrow that points at this string's peg
    int leftTwips; // where that arrow goes, in the window's client area
    int topTwips;
};

// The strings' pegs, string 1 (the low E) first. The upper pegs of the headstock belong to
// strings 1 to 3 and are marked from above; the lower ones to 4 to 6, marked from below.
inline constexpr std::array<GuitarString, 6> kGuitarStrings = {{
    {Arrow::Down, 9580, 4600},
    {Arrow::Down, 10000, 4610},
    {Arrow::Down, 10420, 4620},
    {Arrow::Up, 10380, 6600},
    {Arrow::Up, 9960, 6480},
    {Arrow::Up, 9540, 6420},
}};

// The six string buttons: a mouse press plays the string's note for as long as it is held, makes
// it the current string (MidiNote, which the repeat timer plays) and points an arrow at its peg.
// A string chosen without a press is the current string too.
class StringSelector {
public:
    StringSelector(ArrowView& arrows, MidiTones& tones);

    // The initial state, in two steps the window's load runs apart: both arrows hidden (the up
    // arrow first), then MidiNote 40. Neither plays anything.
    void HideArrows();
    void ResetNote();
    // A press (any mouse button, or Space held on the button) on the button of string index 0..5.
    void Press(std::size_t stringIndex);
    // The button of string index 0..5 was chosen some other way (the arrow keys, an assistive
    // tool's press): it becomes the current string, which the repeat plays. It plays nothing.
    void Select(std::size_t stringIndex);
    // The release of that press, wherever the pointer is then: it stops the note the press
    // started, even where the tuning changed the string's note meanwhile.
    void Release();

    std::int16_t MidiNote() const { return m_midiNote; }

    // The notes the strings play; the current string (the last pressed, string 1 before any
    // press) takes its note in the new tuning at once, so a running repeat plays it from the next
    // tick. The arrows stay where they are: the pegs do not move.
    // A sweetened string's note sounds at its offset, from its press or choice on (and the repeat
    // plays it so).
    void setTuning(const Tuning& tuning);
    const Tuning& tuning() const { return m_tuning; }

private:
    // The current string's note is tuned to its offset before it sounds.
    void offsetCurrent();

    ArrowView& m_arrows;
    MidiTones& m_tones;
    Tuning m_tuning = Tuning::standard();
    std::size_t m_current = 0;
    std::int16_t m_midiNote = 0;
    std::int16_t m_sounding = -1; // the note a press started and no release has stopped yet
};

} // namespace corvale
