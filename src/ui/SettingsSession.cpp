#include "SettingsSession.h"

#include "Messages.h"
#include "SettingConversions.h"
#include "SettingKeys.h"
#include "SettingsStore.h"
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

void SettingsSession::restoreGeometry(QWidget& window)
{
    window.move(TwipsToPixels(readSingle(kSectionSettings, kMainLeft, kDefaultMainLeft)), window.y());
    window.move(window.x(), TwipsToPixels(readSingle(kSectionSettings, kMainTop, kDefaultMainTop)));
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
    window.move(WindowPlacement::ReachablePlace(QRect(window.pos(), window.frameGeometry().size()), areas));
}

double SettingsSession::referencePitch()
{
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
    return readText(kSectionSettings, kPreciseReading, kDefaultPreciseReading).trimmed() != QStringLiteral("0");
}

const Tuning& SettingsSession::tuning()
{
    return Tuning::fromKey(readText(kSectionSettings, kTuning, kDefaultTuning).trimmed().toStdString());
}

int SettingsSession::capo()
{
    const int fret = readInt16(kSectionSettings, kCapo, kDefaultCapo);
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
    write(kSectionSettings, kTuning, QString::fromLatin1(tuning.key));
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
    write(kSectionStartup, kTuningFreq, SingleToText(static_cast<float>(std::round(hertz * 10.0) / 10.0)));
}

void SettingsSession::saveStartup(std::int16_t noiseLevel, const QString& repeatSeconds)
{
    write(kSectionStartup, kNoiseFilter, Int16ToText(noiseLevel));
    write(kSectionStartup, kRepeatSec, repeatSeconds);
}

bool SettingsSession::PlatformPlacesWindows()
{
    return !QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

void SettingsSession::saveGeometry(const QWidget& window, bool placeKnown)
{
    saveGeometry(window, window.size(), placeKnown);
}

void SettingsSession::saveGeometry(const QWidget& window, QSize size, bool placeKnown)
{
    if (window.isMinimized())
        return;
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
    if (!problem.isEmpty())
        m_showMessage(translated(messages::kSettingsNotSaved).arg(m_store.Location(), problem), QMessageBox::Warning);
}

QString SettingsSession::readText(const char* section, const char* key, const char* fallback)
{
    return m_store.ReadSetting(kApplication, section, key, fallback);
}

float SettingsSession::readSingle(const char* section, const char* key, const char* fallback)
{
    if (const auto value = TextToSingle(readText(section, key, fallback)))
        return *value;
    return *TextToSingle(QString::fromLatin1(fallback), QLocale::c());
}

std::int16_t SettingsSession::readInt16(const char* section, const char* key, const char* fallback)
{
    if (const auto value = TextToInt16(readText(section, key, fallback)))
        return *value;
    return *TextToInt16(QString::fromLatin1(fallback), QLocale::c());
}

void SettingsSession::write(const char* section, const char* key, const QString& value)
{
    m_store.WriteSetting(kApplication, section, key, value);
}

} // namespace corvale
