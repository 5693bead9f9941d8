#include "StringSelector.h"

#include "MidiTones.h"

namespace corvale {

StringSelector::StringSelector(ArrowView& arrows, MidiTones& tones)
    : m_arrows(arrows)
    , m_tones(tones)
{
}

void StringSelector::HideArrows()
{
    m_arrows.setArrowVisible(Arrow::Up, false);
    m_arrows.setArrowVisible(Arrow::Down, false);
}

void StringSelector::ResetNote()
{
    m_midiNote = kGuitarStrings[0].midiNote;
}

void StringSelector::Press(std::size_t stringIndex)
{
    if (stringIndex >= kGuitarStrings.size())
        return;
    const GuitarString& s = kGuitarStrings[stringIndex];
    m_arrows.moveArrow(s.arrow, s.leftTwips, s.topTwips);
    m_arrows.setArrowVisible(Arrow::Up, s.arrow == Arrow::Up);
    m_arrows.setArrowVisible(Arrow::Down, s.arrow == Arrow::Down);
    m_midiNote = s.midiNote;
    m_tones.SendMidiOut(MidiTones::kNoteOn, m_midiNote, MidiTones::kVelocity);
}

void StringSelector::Release()
{
    m_tones.SendMidiOut(MidiTones::kNoteOn, m_midiNote, 0);
}

} // namespace corvale
