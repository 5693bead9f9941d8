#pragma once

#include "MeterSetup.h"

#include <QObject>

#include "Tuning.h"

#include <cstdint>
#include <string>
#include <vector>

class QAction;
class QActionGroup;
class QWidget;
class Ui_frmMain;

namespace corvale {

class CapturePanel;
class MidiTones;
class SettingsSession;
class StringsPanel;

// Tuner > Precise Reading, Strum Mode, Reference Pitch... and Tuning: each choice of the user
// takes effect at once and is kept; the load sets the same from the settings without writing them
// back. The meter is told how to read from here alone, and the reference pitch is the one the
// settings hold. The Tuning submenu lists the built-in tunings, then the player's own, then
// Edit Tunings..., where the player makes, renames, copies and deletes theirs.
class TunerMenu : public QObject {
public:
    TunerMenu(Ui_frmMain& form, QWidget& owner, SettingsSession& settings, CapturePanel& capture, StringsPanel& strings,
              MidiTones& tones);

    void setPreciseReading(bool on);
    // The meter's reference pitch, and the tones' with it.
    void setReferencePitch(double hertz);
    void setTuning(const Tuning& tuning);
    // The tuning kept under `key`: a built-in one or one of the player's; Standard for anything else.
    void setTuning(const std::string& key);
    // The player's own tunings, after the built-in ones in the menu.
    void setCustomTunings(std::vector<Tuning> tunings);
    const std::vector<Tuning>& customTunings() const { return m_custom; }
    const Tuning& tuning() const { return m_tuning; }
    // A capo at `fret` (0: none): the strings, their tones and the strum's targets sound that
    // many semitones up.
    void setCapo(int fret);
    void setStrumMode(bool on);
    // Guitar mode: the meter reads the nearest string of the tuning, however far off.
    void setGuitarMode(bool on);

private:
    void askReferencePitch();
    void editTunings();
    // The menu's items of the player's tunings, made again after any change to them.
    void listCustomTunings();
    QAction* addTuningItem(const Tuning& tuning, QAction* before);
    void checkTuningItem();
    // The buttons, the meter's spelling and strings follow the tuning and the capo; the strum's
    // targets follow them and the reference pitch.
    void followTuning();
    void followReference();
    void configureMeter();

    Ui_frmMain& m_form;
    QWidget& m_owner;
    SettingsSession& m_settings;
    CapturePanel& m_capture;
    StringsPanel& m_strings;
    MidiTones& m_tones;
    Tuning m_tuning;
    std::vector<Tuning> m_custom;
    QActionGroup* m_tuningItems = nullptr;
    QAction* m_customEnd = nullptr; // the separator before Edit Tunings...
    std::vector<QAction*> m_customItems;
    int m_capo = 0;
    // The tuning as it sounds with the capo; the string buttons keep a reference to it.
    Tuning m_sounding;
    MeterSetup m_meter;
};

} // namespace corvale
