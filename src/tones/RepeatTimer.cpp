/*
 * Clicks start or stop the repeat, edits change its period and ticks replay the note. The clock's
 * own running state serves as the on/off flag, and a bad period from either input ends in
 * reject().
 */
#include "RepeatTimer.h"

#include "Messages.h"
#include "MidiTones.h"
#include "RepeatPeriod.h"
#include "StringSelector.h"

namespace corvale {

RepeatTimer::RepeatTimer(RepeatClock& clock, RepeatView& view, MidiTones& tones, const StringSelector& strings,
                         char decimalSeparator)
    : m_clock(clock)
    , m_view(view)
    , m_tones(tones)
    , m_strings(strings)
    , m_decimalSeparator(decimalSeparator)
{
}

void RepeatTimer::reject()
{
    m_view.showMessage(messages::kRepeatPeriod);
    m_view.setRepeatChecked(false);
    m_clock.stop();
}

void RepeatTimer::Check1Click()
{
    const auto seconds = ParseRepeatSeconds(m_view.repeatText(), m_decimalSeparator);
    if (!seconds || !IsValidRepeatSeconds(*seconds)) {
        reject();
        return;
    }
    // Parsing has already rounded to a whole number, here 1 to 31, so the cast loses nothing:
    // "2.5" gives 2, then 2000 ms.
    const int periodMs = static_cast<int>(*seconds) * 1000;
    if (!m_clock.isRunning()) {
        m_clock.setIntervalMs(periodMs);
        m_clock.start();
        m_view.setRepeatChecked(true);
        // The immediate note below is not counted: the panel shows 1 at the second note.
        m_ticks = 0;
        m_tones.SendMidiOut(MidiTones::kNoteOn, m_strings.MidiNote(), MidiTones::kVelocity);
    } else {
        m_clock.stop();
        m_view.setRepeatChecked(false);
    }
}

void RepeatTimer::Text1Change()
{
    const auto seconds = ParseRepeatSeconds(m_view.repeatText(), m_decimalSeparator);
    if (!seconds)
        return;
    if (!IsValidRepeatSeconds(*seconds)) {
        reject();
        return;
    }
    m_clock.setIntervalMs(static_cast<int>(*seconds) * 1000);
}

void RepeatTimer::Timer1Tick()
{
    ++m_ticks;
    m_view.setStatusText(std::to_string(m_ticks));
    // The note is asked for at each tick, not kept from the click, so it follows the selected
    // string.
    m_tones.SendMidiOut(MidiTones::kNoteOn, m_strings.MidiNote(), MidiTones::kVelocity);
}

} // namespace corvale
