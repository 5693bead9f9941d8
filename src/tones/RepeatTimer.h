#pragma once

#include <cstdint>
#include <string>

namespace corvale {

class MidiTones;
class StringSelector;

// The timer behind the repeat; periods in milliseconds.
class RepeatClock {
public:
    virtual ~RepeatClock() = default;
    virtual void setIntervalMs(int milliseconds) = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
};

// The repeat row of the window: the check box, the seconds box, the status panel.
class RepeatView {
public:
    virtual ~RepeatView() = default;
    virtual std::string repeatText() = 0;
    // Changes the check box's state only: this runs no click handling.
    virtual void setRepeatChecked(bool checked) = 0;
    // A modal message; returns when the user has closed it.
    virtual void showMessage(const std::string& text) = 0;
    virtual void setStatusText(const std::string& text) = 0;
};

// "Repeat sound every N seconds": while checked, the current string's note sounds at once and
// again on every tick. The box is checked exactly when the clock runs.
class RepeatTimer {
public:
    RepeatTimer(RepeatClock& clock, RepeatView& view, MidiTones& tones, const StringSelector& strings,
                char decimalSeparator = '.');

    // The user's click on the check box (the box has already flipped). Text that is no number at
    // all is rejected here like an out-of-range one.
    void Check1Click();
    // After every edit of the seconds box, and when startup fills it. Text that is no number at
    // all (the empty box while retyping) is left alone until it becomes one.
    void Text1Change();
    // One tick: the panel shows the number of ticks since the repeat was switched on, then the
    // note sounds again.
    void Timer1Tick();

    int ticks() const { return m_ticks; }

private:
    void reject();

    RepeatClock& m_clock;
    RepeatView& m_view;
    MidiTones& m_tones;
    const StringSelector& m_strings;
    char m_decimalSeparator;
    int m_ticks = 0;
};

} // namespace corvale
