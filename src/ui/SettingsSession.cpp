/*
 * Turns the text held in a settings store into typed values, window geometry and tunings, and back
 * again. Reads pass through the store with a default text, and a number that cannot be read gives
 * way to that same default, so callers get a usable value either way. The player's tunings carry
 * state between calls: customTunings notes which numbered entries exist and which could not be
 * read, and writeCustomTunings relies on both, so the reading has to come first. Problems with
 * loading, saving or unreadable tunings go to the message callback, and flush asks the store to
 * save what was written.
 */
#include "SettingsSession.h"

#include "Messages.h"
#include "SettingConversions.h"
#include "SettingKeys.h"
#include "SettingsStore.h"
#include "StoredTuning.h"
#include "TranslatedMessage.h"
#include "Tuning.h"
#include "Twips.h"
#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace corvale {

using namespace keys;

SettingsSession::SettingsSession(SettingsStore& store, ShowMessage showMessage)
    : m_store(store)
    , m_showMessage(std::move(showMessage))
{
}

void SettingsSession::reportLoadProblem()
{
    const QString problem = m_store.LoadProblem();
    if (!problem.isEmpty())
        m_showMessage(problem, QMessageBox::Warning);
}

// Each step changes one coordinate or one dimension and passes the window's current value for the
// other. Stored values are in twips and are converted before they are used.
void SettingsSession::restoreGeometry(QWidget& window)
{
    window.move(TwipsToPixels(readSingle(kSectionSettings, kMainLeft, kDefaultMainLeft)), window.y());
    window.move(window.x(), TwipsToPixels(readSingle(kSectionSettings, kMainTop, kDefaultMainTop)));
    // The designed size comes from the same default texts that a missing key reads as, so with
    // nothing stored SaneSize is handed the designed size for both of its arguments.
    const int designedWidth = TwipsToPixels(QString::fromLatin1(kDefaultMainWidth).toDouble());
    const int designedHeight = TwipsToPixels(QString::fromLatin1(kDefaultMainHeight).toDouble());
    window.setFixedSize(WindowPlacement::SaneSize(
                            TwipsToPixels(readSingle(kSectionSettings, kMainWidth, kDefaultMainWidth)), designedWidth),
                        window.height());
    window.setFixedSize(
        window.width(),
        WindowPlacement::SaneSize(TwipsToPixels(readSingle(kSectionSettings, kMainHeight, kDefaultMainHeight)),
                                  designedHeight));
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    // This has to come last: the rectangle checked against the screens uses the restored position
    // and the frame's size after the resizing above.
    window.move(WindowPlacement::ReachablePlace(QRect(window.pos(), window.frameGeometry().size()), areas));
}

double SettingsSession::referencePitch()
{
    // Rounded to a tenth of a hertz, so a stored 441.26 becomes 4412.6, then 4413, then 441.3.
    return std::round(readSingle(kSectionStartup, kTuningFreq, kDefaultTuningFreq) * 10.0) / 10.0;
}

std::int16_t SettingsSession::noiseFilter()
{
    return readInt16(kSectionStartup, kNoiseFilter, kDefaultNoiseFilter);
}

QString SettingsSession::repeatSeconds()
{
    return readText(kSectionStartup, kRepeatSec, kDefaultRepeatSec);
}

bool SettingsSession::preciseReading()
{
    // On unless the text is exactly 0, so empty or unknown text also reads as on. Guitar and strum
    // mode work the other way round and are on only for 1.
    return readText(kSectionSettings, kPreciseReading, kDefaultPreciseReading).trimmed() != QStringLiteral("0");
}

std::string SettingsSession::tuningKey()
{
    return readText(kSectionSettings, kTuning, kDefaultTuning).trimmed().toStdString();
}

namespace {

// A key of the player's tuning number `number`: "custom_2_notes".
QString tuningKeyPart(int number, const char* part)
{
    return QString::fromStdString(CustomTuningKey(number)) + QLatin1String(part);
}

} // namespace

std::vector<Tuning> SettingsSession::customTunings()
{
    // Nothing a user can type: a key that is there reads as itself, even when empty.
    const QString missing = QStringLiteral("\x01missing");
    std::vector<Tuning> tunings;
    QStringList unreadable;
    m_unreadableTunings.clear();
    for (int number = 1;; ++number) {
        const auto part = [&](const char* which) {
            return m_store.ReadSetting(kApplication, kSectionTunings, tuningKeyPart(number, which), missing);
        };
        const QString name = part(kTuningName);
        const QString notes = part(kTuningNotes);
        const QString cents = part(kTuningCents);
        // Numbers must run without a gap: with entries 1 and 3 stored, reading stops at 2 and
        // never reaches 3. One key of the three is enough for an entry to count.
        if (name == missing && notes == missing && cents == missing)
            break;
        // Counts unreadable entries as well, so that writeCustomTunings knows how far the old keys
        // reach.
        m_storedTunings = number;
        const auto text = [&](const QString& value) { return value == missing ? std::string() : value.toStdString(); };
        if (std::optional<Tuning> tuning = ReadStoredTuning(number, {text(name), text(notes), text(cents)})) {
            tunings.push_back(std::move(*tuning));
            continue;
        }
        // A null string marks a part that was not stored; put in writeCustomTunings removes the
        // key for it instead of writing an empty one.
        const auto kept = [&](const QString& value) { return value == missing ? QString() : value; };
        m_unreadableTunings.push_back({number, kept(name), kept(notes), kept(cents)});
        const QString key = QString::fromStdString(CustomTuningKey(number));
        unreadable << (name == missing || name.trimmed().isEmpty() ? key : QStringLiteral("%1 (%2)").arg(key, name));
    }
    if (!unreadable.isEmpty())
        m_showMessage(translated(messages::kTuningsUnreadable).arg(unreadable.join(QStringLiteral(", "))),
                      QMessageBox::Warning);
    return tunings;
}

// Returns the tunings with their keys set to the numbers they were stored under. Keys held from
// before the call may name a different entry afterwards.
std::vector<Tuning> SettingsSession::writeCustomTunings(std::vector<Tuning> tunings)
{
    std::vector<int> kept;
    for (const KeptTuning& tuning : m_unreadableTunings)
        kept.push_back(tuning.number);
    // The position in places, plus one, is the stored number; each slot's index points into the
    // unreadable entries or into tunings, depending on its kept flag.
    const std::vector<TuningSlot> places = PlaceCustomTunings(tunings.size(), kept);
    const auto put = [this](int number, const char* part, const QString& value) {
        if (value.isNull())
            m_store.RemoveSetting(kApplication, kSectionTunings, tuningKeyPart(number, part));
        else
            m_store.WriteSetting(kApplication, kSectionTunings, tuningKeyPart(number, part), value);
    };
    for (std::size_t at = 0; at < places.size(); ++at) {
        const int number = static_cast<int>(at) + 1;
        if (places[at].kept) {
            KeptTuning& unreadable = m_unreadableTunings[places[at].index];
            if (unreadable.number == number)
                continue; // untouched
            // The texts come from memory and not from the store, so an entry can move even if its
            // old keys were already overwritten in this loop. The new number is remembered for the
            // next call.
            unreadable.number = number;
            put(number, kTuningName, unreadable.name);
            put(number, kTuningNotes, unreadable.notes);
            put(number, kTuningCents, unreadable.cents);
            continue;
        }
        Tuning& tuning = tunings[places[at].index];
        tuning.key = CustomTuningKey(number);
        const StoredTuningText text = WriteStoredTuning(tuning);
        put(number, kTuningName, QString::fromStdString(text.name));
        put(number, kTuningNotes, QString::fromStdString(text.notes));
        put(number, kTuningCents, QString::fromStdString(text.cents));
    }
    const int highest = static_cast<int>(places.size());
    // With five entries stored before and three now, the keys of 4 and 5 are removed; left in
    // place, 4 would follow 3 without a gap and both would be read back next time.
    for (int number = highest + 1; number <= m_storedTunings; ++number) {
        for (const char* part : {kTuningName, kTuningNotes, kTuningCents})
            m_store.RemoveSetting(kApplication, kSectionTunings, tuningKeyPart(number, part));
    }
    m_storedTunings = highest;
    return tunings;
}

int SettingsSession::capo()
{
    const int fret = readInt16(kSectionSettings, kCapo, kDefaultCapo);
    // A fret out of range means no capo; it is not moved to the nearest allowed fret.
    return fret >= 0 && fret <= Tuning::kHighestCapo ? fret : 0;
}

bool SettingsSession::guitarMode()
{
    return readText(kSectionSettings, kGuitarMode, kDefaultGuitarMode).trimmed() == QStringLiteral("1");
}

bool SettingsSession::strumMode()
{
    return readText(kSectionSettings, kStrumMode, kDefaultStrumMode).trimmed() == QStringLiteral("1");
}

void SettingsSession::writeStrumMode(bool on)
{
    write(kSectionSettings, kStrumMode, on ? QStringLiteral("1") : QStringLiteral("0"));
}

void SettingsSession::writePreciseReading(bool on)
{
    write(kSectionSettings, kPreciseReading, on ? QStringLiteral("1") : QStringLiteral("0"));
}

void SettingsSession::writeTuning(const Tuning& tuning)
{
    write(kSectionSettings, kTuning, QString::fromStdString(tuning.key));
}

void SettingsSession::writeGuitarMode(bool on)
{
    write(kSectionSettings, kGuitarMode, on ? QStringLiteral("1") : QStringLiteral("0"));
}

void SettingsSession::writeCapo(int fret)
{
    write(kSectionSettings, kCapo, QString::number(fret));
}

void SettingsSession::writeReferencePitch(double hertz)
{
    // Rounded as in referencePitch; the seven digits of SingleToText then hide the float's inexact
    // tail, so 440.1 is stored as 440.1.
    write(kSectionStartup, kTuningFreq, SingleToText(static_cast<float>(std::round(hertz * 10.0) / 10.0)));
}

void SettingsSession::saveStartup(std::int16_t noiseLevel, const QString& repeatSeconds)
{
    write(kSectionStartup, kNoiseFilter, Int16ToText(noiseLevel));
    write(kSectionStartup, kRepeatSec, repeatSeconds);
}

bool SettingsSession::PlatformPlacesWindows()
{
    // Wayland does not let a client place its top-level windows or learn where they are. The
    // prefix also matches platform names such as wayland-egl.
    return !QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

void SettingsSession::saveGeometry(const QWidget& window, bool placeKnown)
{
    saveGeometry(window, window.size(), placeKnown);
}

void SettingsSession::saveGeometry(const QWidget& window, QSize size, bool placeKnown)
{
    // A minimised window writes nothing, so the geometry stored earlier stays.
    if (window.isMinimized())
        return;
    // Without a known place the stored position is left as it was, and only the size is updated.
    if (placeKnown) {
        write(kSectionSettings, kMainLeft, SingleToText(static_cast<float>(PixelsToTwips(window.x()))));
        write(kSectionSettings, kMainTop, SingleToText(static_cast<float>(PixelsToTwips(window.y()))));
    }
    write(kSectionSettings, kMainWidth, SingleToText(static_cast<float>(PixelsToTwips(size.width()))));
    write(kSectionSettings, kMainHeight, SingleToText(static_cast<float>(PixelsToTwips(size.height()))));
}

void SettingsSession::flush()
{
    // The user's settings must not be lost without a word.
    const QString problem = m_store.Flush();
    // An empty answer is not proof of a save: QSettingsStore also returns one when it has given up
    // writing, which its LoadProblem has already told.
    if (!problem.isEmpty())
        m_showMessage(translated(messages::kSettingsNotSaved).arg(m_store.Location(), problem), QMessageBox::Warning);
}

QString SettingsSession::readText(const char* section, const char* key, const char* fallback)
{
    return m_store.ReadSetting(kApplication, section, key, fallback);
}

float SettingsSession::readSingle(const char* section, const char* key, const char* fallback)
{
    // Uses the user's locale as the earlier one, so an old 432,5 still reads as 432.5 where the
    // comma is the decimal mark.
    if (const auto value = TextToSingle(readText(section, key, fallback)))
        return *value;
    // Reached when the stored text is no number. The result is dereferenced unchecked, so each
    // fallback must be a valid number in the C locale's form.
    return *TextToSingle(QString::fromLatin1(fallback), QLocale::c());
}

std::int16_t SettingsSession::readInt16(const char* section, const char* key, const char* fallback)
{
    if (const auto value = TextToInt16(readText(section, key, fallback)))
        return *value;
    // Also covers numbers beyond 16 bits: a stored noise filter of 40000 reads as the default 500.
    // The fallback itself must parse and fit.
    return *TextToInt16(QString::fromLatin1(fallback), QLocale::c());
}

void SettingsSession::write(const char* section, const char* key, const QString& value)
{
    m_store.WriteSetting(kApplication, section, key, value);
}

} // namespace corvale
