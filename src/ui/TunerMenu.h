#pragma once

#include "MeterSetup.h"

#include <QObject>

#include <cstdint>

class QWidget;
class Ui_frmMain;

namespace corvale {

class CapturePanel;
class MidiTones;
class SettingsSession;
class StringsPanel;
struct Tuning;

// Tuner > Precise Reading, Strum Mode, Reference Pitch... and Tuning: each choice of the user
// takes effect at once and is kept; the load sets the same from the settings without writing them
// back. The meter is told how to read from here alone, and the reference pitch is the one the
// settings hold.
class TunerMenu : public QObject {
public:
    TunerMenu(Ui_frmMain& form, QWidget& owner, SettingsSession& settings, CapturePanel& capture, StringsPanel& strings,
              MidiTones& tones);

    void setPreciseReading(bool on);
    // The meter's reference pitch, and the tones' with it.
    void setReferencePitch(std::int16_t hertz);
    void setTuning(const Tuning& tuning);
    void setStrumMode(bool on);

private:
    void askReferencePitch();
    // The strum's six notes follow the tuning and the reference pitch.
    void followStrumTargets();
    void configureMeter();

    Ui_frmMain& m_form;
    QWidget& m_owner;
    SettingsSession& m_settings;
    CapturePanel& m_capture;
    StringsPanel& m_strings;
    MidiTones& m_tones;
    const Tuning* m_tuning;
    MeterSetup m_meter;
};

} // namespace corvale
