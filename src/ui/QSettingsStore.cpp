#include "QSettingsStore.h"

#include "SettingKeys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

namespace corvale {

namespace {

// The native format's file: $XDG_CONFIG_HOME/Corvale/Corvale.conf (the registry on Windows).
QString userSettingsPath()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, keys::kApplication, keys::kApplication).fileName();
}

// A name beside `path` that holds nothing yet.
QString freeCopyName(const QString& path)
{
    QString name = path + QStringLiteral(".bad");
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = path + QStringLiteral(".bad.") + QString::number(n);
    return name;
}

// Why the folders up to `folder` cannot be made, in the system's own words; empty when they
// exist or could be made.
QString whyFolderCannotBeMade(const QString& folder)
{
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(folder).toStdString()), error);
    return error ? QString::fromStdString(error.message()) : QString();
}

} // namespace

QSettingsStore::QSettingsStore()
{
#ifdef Q_OS_WIN
    // The registry has no file to salvage.
    m_settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, keys::kApplication,
                                             keys::kApplication);
    m_path = m_settings->fileName();
#else
    open(userSettingsPath());
#endif
}

QSettingsStore::QSettingsStore(const QString& iniFile)
{
    open(iniFile);
}

void QSettingsStore::open(const QString& path)
{
    m_path = path;
    const QFileInfo info(path);
    QString reason;
    std::vector<std::pair<QString, QVariant>> salvaged;

    if (info.isFile() && info.size() > kMaxFileBytes) {
        reason = QStringLiteral("it is far larger than any settings file Corvale writes");
    } else {
        m_settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
        if (info.isDir())
            return; // nothing to read or keep; the save says what is in the way
        // QSettings takes a binary file for text without complaint; Corvale never writes one.
        const bool binary = info.isFile() && [&path] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) && file.readAll().contains('\0');
        }();
        if (m_settings->status() == QSettings::NoError && !binary)
            return;
        if (m_settings->status() == QSettings::FormatError || binary) {
            reason = QStringLiteral("it is not in a readable format");
            for (const QString& key : m_settings->allKeys())
                salvaged.emplace_back(key, m_settings->value(key));
        } else {
            QFile probe(path);
            reason = probe.open(QIODevice::ReadOnly) ? QStringLiteral("it could not be read") : probe.errorString();
        }
        m_settings.reset();
    }

    // Keep the file as it was, then go on with a clean store holding what could be read.
    const QString copy = freeCopyName(path);
    QFile original(path);
    if (!original.copy(copy)) {
        m_writable = false;
        m_settings = std::make_unique<QSettings>(QString(), QSettings::IniFormat);
        m_loadProblem = QStringLiteral("Corvale could not read its settings file \"%1\": %2. A copy could not be "
                                       "made either (%3), so Corvale starts with its defaults and will not "
                                       "save its settings over the file this time.")
                            .arg(path, reason, original.errorString());
        return;
    }
    QFile::remove(path);
    m_settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    for (const auto& [key, value] : salvaged)
        m_settings->setValue(key, value);
    m_loadProblem = salvaged.empty()
        ? QStringLiteral("Corvale could not read its settings file \"%1\": %2. It starts with its defaults; "
                         "the file as it was is kept in \"%3\".")
              .arg(path, reason, copy)
        : QStringLiteral("Corvale could not read all of its settings file \"%1\": %2. The settings it could "
                         "read are used; the file as it was is kept in \"%3\".")
              .arg(path, reason, copy);
}

QString QSettingsStore::ReadSetting(const QString&, const QString& section, const QString& key,
                                    const QString& fallback)
{
    // One QSettings object is one application's store, so the application level is implied.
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
    if (m_writable)
        m_settings->setValue(section + QLatin1Char('/') + key, text);
}

QString QSettingsStore::Flush()
{
    if (!m_writable)
        return {};
    m_settings->sync();
    if (m_settings->status() == QSettings::NoError)
        return {};

    // QSettings does not say why; ask the file system.
    const QFileInfo info(m_path);
    if (info.isDir())
        return QStringLiteral("a folder of that name is in the way");
    const QString folderProblem = whyFolderCannotBeMade(info.absolutePath());
    if (!folderProblem.isEmpty())
        return folderProblem;
    QFile probe(m_path);
    if (!probe.open(QIODevice::Append))
        return probe.errorString();
    probe.close();
    return QStringLiteral("the file could not be written");
}

QString QSettingsStore::Location() const
{
    return m_path;
}

} // namespace corvale
