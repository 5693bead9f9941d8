#include "QSettingsStore.h"

#include "SettingKeys.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace corvale {

namespace {

// The native format is the registry on Windows and an INI file named .conf elsewhere:
// $XDG_CONFIG_HOME/Corvale/Corvale.conf.
QSettings* userSettings()
{
    return new QSettings(QSettings::NativeFormat, QSettings::UserScope, keys::kApplication, keys::kApplication);
}

} // namespace

QSettingsStore::QSettingsStore()
    : m_settings(userSettings())
{
    m_readable = m_settings->status() == QSettings::NoError;
}

QSettingsStore::QSettingsStore(const QString& iniFile)
    : m_settings(std::make_unique<QSettings>(iniFile, QSettings::IniFormat))
{
    m_readable = m_settings->status() == QSettings::NoError;
}

QString QSettingsStore::ReadSetting(const QString&, const QString& section, const QString& key,
                                    const QString& fallback)
{
    // One QSettings object is one application's store, so the application level is implied.
    if (!m_readable)
        return fallback;
    const QVariant value = m_settings->value(section + QLatin1Char('/') + key);
    if (!value.isValid())
        return fallback;
    // An unquoted comma in a hand-edited file makes QSettings read a list; the text is what was there.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

void QSettingsStore::WriteSetting(const QString&, const QString& section, const QString& key, const QString& text)
{
    m_settings->setValue(section + QLatin1Char('/') + key, text);
}

QString QSettingsStore::Flush()
{
    m_settings->sync();
    if (m_settings->status() == QSettings::NoError)
        return {};

    // QSettings does not say why; ask the file system.
    const QFileInfo info(Location());
    if (info.isDir())
        return QStringLiteral("a folder of that name is in the way");
    QFile probe(Location());
    if (!probe.open(QIODevice::Append))
        return probe.errorString();
    probe.close();
    return m_settings->status() == QSettings::FormatError ? QStringLiteral("the file is not in a readable format")
                                                          : QStringLiteral("the file could not be written");
}

QString QSettingsStore::Location() const
{
    return m_settings->fileName();
}

} // namespace corvale
