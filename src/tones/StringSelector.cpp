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
    m_current = 0;
    m_midiNote = m_tuning.notes[0];
}

void StringSelector::setTuning(const Tuning& tuning)
{
    // The offsets of the strings before go with them: a key another tuning sweetened sounds at
    // its note again.
    for (std::size_t string = 0; string < m_tuning.notes.size(); ++string) {
        if (m_tuning.cents[string] != 0.0)
            m_tones.SetNoteOffset(m_tuning.notes[string], 0.0);
    }
    m_tuning = tuning;
    m_midiNote = tuning.notes[m_current];
    offsetCurrent();
}

void StringSelector::offsetCurrent()
{
    // Two strings on one note with different offsets: the one chosen last sets the key's.
    if (m_tuning.sweetened())
        m_tones.SetNoteOffset(m_tuning.notes[m_current], m_tuning.cents[m_current]);
}

void StringSelector::Press(std::size_t stringIndex)
{
    if (stringIndex >= kGuitarStrings.size())
        return;
    const GuitarString& s = kGuitarStrings[stringIndex];
    m_arrows.moveArrow(s.arrow, s.leftTwips, s.topTwips);
    m_arrows.setArrowVisible(Arrow::Up, s.arrow == Arrow::Up);
    m_arrows.setArrowVisible(Arrow::Down, s.arrow == Arrow::Down);
    m_current = stringIndex;
    m_midiNote = m_tuning.notes[stringIndex];
    m_sounding = m_midiNote;
    offsetCurrent();
    m_tones.SendMidiOut(MidiTones::kNoteOn, m_midiNote, MidiTones::kVelocity);
}

void StringSelector::Select(std::size_t stringIndex)
{
    if (stringIndex >= kGuitarStrings.size())
        return;
    m_current = stringIndex;
    m_midiNote = m_tuning.notes[stringIndex];
    offsetCurrent();
}

void StringSelector::Release()
{
    // The note the press started: the tuning may have changed the string's note while it was held.
    const std::int16_t note = m_sounding >= 0 ? m_sounding : m_midiNote;
    m_sounding = -1;
    m_tones.SendMidiOut(MidiTones::kNoteOn, note, 0);
}

} // namespace corvale
