#pragma once

#include "ShowMessage.h"

#include <QMessageBox>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace corvale {

class SettingsStore;
struct Tuning;

// The window's settings between runs: each value read with its default and brought into the
// range it can take, the window's place restored and saved, and the store flushed at the end
// with a word to the user when that fails. The one writer of the setting keys; a value is
// written only when the user changed it or at unload, never because it was read.
class SettingsSession {
public:
    SettingsSession(SettingsStore& store, ShowMessage showMessage);

    // A settings file that could not be read is reported once, before any of it is used.
    void reportLoadProblem();
    // Place and size, each applied as soon as it is read. The window is not resizable: its fixed
    // size is what the store says, unless no window of ours could have that size; and a place
    // from which its title bar cannot be grabbed is moved back onto a screen.
    void restoreGeometry(QWidget& window);

    // A4 in hertz to a tenth, as stored; the meter takes 220 to 880 of it.
    double referencePitch();
    std::int16_t noiseFilter();
    QString repeatSeconds();
    // Anything but a stored 0 keeps the precise reading on.
    bool preciseReading();
    // The key of the tuning in use, as stored: a built-in one's or custom_N; the menu takes
    // anything it does not know for Standard.
    std::string tuningKey();
    // The player's own tunings, numbered from 1. A stored one that cannot be read is left out,
    // stays in the file as it is (its number too) and is named in one message.
    std::vector<Tuning> customTunings();
    // The capo's fret, 0 (none) to 7; anything else is none.
    int capo();
    bool guitarMode();
    // Only a stored 1 turns strum mode on.
    bool strumMode();

    void writePreciseReading(bool on);
    void writeTuning(const Tuning& tuning);
    // Keeps the player's tunings in their order, numbered from 1 around the stored ones that could
    // not be read (whose texts stay as they are), and removes the keys of the numbers no longer
    // used; returns them with their new keys.
    std::vector<Tuning> writeCustomTunings(std::vector<Tuning> tunings);
    void writeCapo(int fret);
    void writeGuitarMode(bool on);
    void writeStrumMode(bool on);
    // Whole hertz as before ("440"), a tenth with a point where there is one ("442.5").
    void writeReferencePitch(double hertz);

    // The unload's writes: the noise filter and the repeat period first, the place and size
    // later (not of a minimized window), then the flush.
    void saveStartup(std::int16_t noiseLevel, const QString& repeatSeconds);
    // Where the platform does not place windows (Wayland), the window's place is not its own to
    // know: its left and top stay as an earlier session stored them, and only its size is written.
    void saveGeometry(const QWidget& window, bool placeKnown = PlatformPlacesWindows());
    // With the size to keep in place of the window's own: a window made smaller to fit a small
    // screen keeps its designed size for a larger one.
    void saveGeometry(const QWidget& window, QSize size, bool placeKnown = PlatformPlacesWindows());
    static bool PlatformPlacesWindows();
    void flush();

private:
    QString readText(const char* section, const char* key, const char* fallback);
    float readSingle(const char* section, const char* key, const char* fallback);
    std::int16_t readInt16(const char* section, const char* key, const char* fallback);
    void write(const char* section, const char* key, const QString& value);

    SettingsStore& m_store;
    ShowMessage m_showMessage;
    // A stored tuning that could not be read: its texts as they are, null where a key is missing.
    struct KeptTuning {
        int number = 0;
        QString name, notes, cents;
    };
    std::vector<KeptTuning> m_unreadableTunings;
    int m_storedTunings = 0; // the highest number in the file
};

} // namespace corvale
