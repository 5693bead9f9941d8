#include "QSettingsStore.h"

#include "SettingKeys.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

namespace corvale {

namespace {

// The native format's file: $XDG_CONFIG_HOME/Corvale/Corvale.conf (the registry on Windows).
// Worked out without a QSettings of its own: Qt would keep that one's parse of the file, and the
// store's own QSettings would then see no error in it.
QString userSettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
        + QLatin1String(keys::kApplication) + QLatin1Char('/') + QLatin1String(keys::kApplication)
        + QStringLiteral(".conf");
}

#ifdef Q_OS_UNIX
// Without HOME (and XDG_CONFIG_HOME) Qt would put the settings in /.config: the home folder the
// system names for the user instead, empty when it names none.
QString homeWithoutHomeVariable()
{
    if (!qEnvironmentVariableIsEmpty("HOME") || QDir::isAbsolutePath(qEnvironmentVariable("XDG_CONFIG_HOME")))
        return {};
    // The reentrant form: getpwuid's record is one for the whole process, libraries' threads too.
    passwd record{};
    passwd* entry = nullptr;
    std::vector<char> buffer(16384);
    const bool found = ::getpwuid_r(::getuid(), &record, buffer.data(), buffer.size(), &entry) == 0 && entry;
    const QString home = found && entry->pw_dir ? QFile::decodeName(entry->pw_dir) : QString();
    return QDir::isAbsolutePath(home) && QDir::cleanPath(home) != QStringLiteral("/") ? QDir::cleanPath(home)
                                                                                      : QStringLiteral("/");
}
#endif

QString copyName(const QString& path, int n)
{
    return n == 1 ? path + QStringLiteral(".bad") : path + QStringLiteral(".bad.") + QString::number(n);
}

// Where the damaged file at `path` is kept: a copy that already holds the same bytes (a file bad
// at every start is kept once), else a free name among kMaxCopies, the oldest copy giving way
// when all are taken. `same` tells whether the copy is there already.
bool sameBytes(const QString& a, const QString& b)
{
    QFile first(a), second(b);
    if (first.size() != second.size() || !first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly))
        return false;
    while (!first.atEnd()) {
        if (first.read(1 << 16) != second.read(1 << 16))
            return false;
    }
    return true;
}

QString copyNameFor(const QString& path, bool& same)
{
    same = false;
    QString oldest;
    QDateTime oldestTime;
    for (int n = 1; n <= QSettingsStore::kMaxCopies; ++n) {
        QString name = copyName(path, n);
        const QFileInfo info(name);
        if (!info.exists())
            return name;
        if (sameBytes(path, name)) {
            same = true;
            return name;
        }
        if (oldest.isEmpty() || info.lastModified() < oldestTime) {
            oldest = name;
            oldestTime = info.lastModified();
        }
    }
    QFile::remove(oldest);
    return oldest;
}

// Why the folders up to `folder` cannot be made, in the system's own words; empty when they
// exist or could be made.
QString whyFolderCannotBeMade(const QString& folder)
{
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(folder).toStdString()), error);
    return error ? QString::fromStdString(error.message()) : QString();
}

// An unquoted comma in a hand-edited file makes QSettings read a list ("432,5" as 432 and 5), which
// it would write back as "432, 5": the text is what was there.
QVariant asText(const QVariant& value)
{
    return value.typeId() == QMetaType::QStringList ? QVariant(value.toStringList().join(QLatin1Char(','))) : value;
}

void keepCommasAsWritten(QSettings& settings)
{
    for (const QString& key : settings.allKeys()) {
        const QVariant value = settings.value(key);
        if (value.typeId() == QMetaType::QStringList)
            settings.setValue(key, asText(value));
    }
}

// The lines of a damaged file that still read as an INI file says: blank lines and comments,
// whole section headers, and keys with a value. A malformed line is left out, and with it nothing
// else: QSettings itself may drop the sections after it.
QByteArray readableLines(const QByteArray& bytes)
{
    QByteArray kept;
    for (const QByteArray& raw : bytes.split('\n')) {
        const QByteArray line = raw.endsWith('\r') ? raw.chopped(1) : raw;
        const bool control = std::any_of(line.begin(), line.end(),
                                         [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t'; });
        if (control)
            continue;
        const QByteArray trimmed = line.trimmed();
        const bool blankOrComment = trimmed.isEmpty() || trimmed.startsWith(';') || trimmed.startsWith('#');
        const bool section = trimmed.startsWith('[') && trimmed.endsWith(']') && trimmed.count('[') == 1
            && trimmed.count(']') == 1 && trimmed.size() > 2;
        const qsizetype equals = trimmed.indexOf('=');
        const bool key = !trimmed.startsWith('[') && equals > 0;
        if (blankOrComment || section || key)
            kept += line + '\n';
    }
    return kept;
}

// Every key of the damaged file at `path` that one of its readable lines holds, as QSettings
// reads the value (quotes and escapes undone).
std::vector<std::pair<QString, QVariant>> salvage(const QString& path)
{
    std::vector<std::pair<QString, QVariant>> values;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return values;
    QTemporaryFile clean;
    if (!clean.open())
        return values;
    clean.write(readableLines(file.readAll()));
    clean.close();
    const QSettings readable(clean.fileName(), QSettings::IniFormat);
    for (const QString& key : readable.allKeys())
        values.emplace_back(key, asText(readable.value(key)));
    return values;
}

constexpr qint64 kProbeBytes = 1 << 14;

// Why `bytes` cannot be written to a new file in `folder`, in the system's own words; empty when
// they can. The file is removed again. Written through the C library, whose errno names the
// reason where Qt's file says only "Unknown error" for a short write.
QString whyWritingFails(const QString& folder, qint64 bytes)
{
    QTemporaryFile name(folder + QStringLiteral("/.corvale-save-probe-XXXXXX"));
    if (!name.open())
        return name.errorString();
    std::FILE* probe = std::fopen(QFile::encodeName(name.fileName()).constData(), "wb");
    if (!probe)
        return QString::fromStdString(std::error_code(errno, std::generic_category()).message());
    const std::vector<char> block(static_cast<std::size_t>(std::min<qint64>(bytes, kProbeBytes)), ' ');
    int error = 0;
    for (qint64 written = 0; written < bytes && error == 0; written += static_cast<qint64>(block.size())) {
        if (std::fwrite(block.data(), 1, block.size(), probe) != block.size() || std::fflush(probe) != 0)
            error = errno;
    }
    std::fclose(probe);
    return error == 0 ? QString() : QString::fromStdString(std::error_code(error, std::generic_category()).message());
}

// Whether the file at `path` reads back as every key and value of `settings`. Read through a copy
// of a name of its own: Qt would take a file of a size and time it read before for that one.
bool holdsEveryValue(const QString& path, QSettings& settings)
{
    QFile file(path);
    QTemporaryFile copy;
    if (!file.open(QIODevice::ReadOnly) || !copy.open())
        return false;
    copy.write(file.readAll());
    copy.close();
    const QSettings written(copy.fileName(), QSettings::IniFormat);
    const QStringList keys = settings.allKeys();
    if (written.status() != QSettings::NoError || written.allKeys().size() != keys.size())
        return false;
    return std::all_of(keys.begin(), keys.end(), [&](const QString& key) {
        return asText(written.value(key)).toString() == asText(settings.value(key)).toString();
    });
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
    const QString home = homeWithoutHomeVariable();
    if (home.isEmpty()) {
        open(userSettingsPath());
    } else if (home == QStringLiteral("/")) {
        m_writable = false;
        m_settings = std::make_unique<QSettings>(QString(), QSettings::IniFormat);
        m_loadProblem = QCoreApplication::translate(
            "QSettingsStore",
            "HOME is not set, and the system names no home folder for you: Corvale starts with its "
            "defaults and cannot keep its settings this time.");
    } else {
        open(home + QStringLiteral("/.config/") + QLatin1String(keys::kApplication) + QLatin1Char('/')
             + QLatin1String(keys::kApplication) + QStringLiteral(".conf"));
        const QString notice = QCoreApplication::translate(
                                   "QSettingsStore",
                                   "HOME is not set: Corvale keeps its settings in \"%1\", in the home "
                                   "folder the system names for you.")
                                   .arg(m_path);
        m_loadProblem = m_loadProblem.isEmpty() ? notice : notice + QLatin1Char('\n') + m_loadProblem;
    }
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

    if (info.exists() && !info.isFile() && !info.isDir()) {
        // A pipe, a device or a socket: reading it could wait for ever, and nothing of it can be
        // kept. It is left alone and never read.
        m_writable = false;
        m_settings = std::make_unique<QSettings>(QString(), QSettings::IniFormat);
        m_loadProblem = QCoreApplication::translate(
                            "QSettingsStore",
                            "Corvale could not read its settings file \"%1\": it is not a regular file. "
                            "Corvale starts with its defaults and leaves it alone; its settings are not "
                            "saved this time.")
                            .arg(path);
        return;
    }
    if (info.isFile() && info.size() > kMaxFileBytes) {
        reason = QCoreApplication::translate("QSettingsStore",
                                             "it is far larger than any settings file Corvale writes");
    } else {
        m_settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
        if (info.isDir())
            return; // nothing to read or keep; the save says what is in the way
        // The whole file is read now, so that a bad line anywhere is known before the first save
        // (QSettings finds one inside a section only when a key there is read).
        m_settings->allKeys();
        // QSettings takes a binary file for text without complaint; Corvale never writes one.
        const bool binary = info.isFile() && [&path] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) && file.readAll().contains('\0');
        }();
        if (m_settings->status() == QSettings::NoError && !binary) {
            keepCommasAsWritten(*m_settings);
            return;
        }
        if (m_settings->status() == QSettings::FormatError || binary) {
            reason = QCoreApplication::translate("QSettingsStore", "it is not in a readable format");
            salvaged = salvage(path);
        } else {
            QFile probe(path);
            reason = probe.open(QIODevice::ReadOnly)
                ? QCoreApplication::translate("QSettingsStore", "it could not be read")
                : probe.errorString();
        }
        m_settings.reset();
    }

    // Keep the file as it was, then go on with a clean store holding what could be read.
    bool kept = false;
    const QString copy = copyNameFor(path, kept);
    std::error_code copyError;
    if (!kept) {
        std::filesystem::copy_file(std::filesystem::path(QFile::encodeName(path).toStdString()),
                                   std::filesystem::path(QFile::encodeName(copy).toStdString()), copyError);
        if (copyError)
            QFile::remove(copy); // no half copy left behind
    }
    if (copyError) {
        m_writable = false;
        m_settings = std::make_unique<QSettings>(QString(), QSettings::IniFormat);
        m_loadProblem = QCoreApplication::translate(
                            "QSettingsStore",
                            "Corvale could not read its settings file \"%1\": %2. A copy could not be "
                            "made either (%3), so Corvale starts with its defaults and will not "
                            "save its settings over the file this time.")
                            .arg(path, reason, QString::fromStdString(copyError.message()));
        return;
    }
    std::error_code removeError;
    std::filesystem::remove(std::filesystem::path(QFile::encodeName(path).toStdString()), removeError);
    if (removeError) {
        // It cannot be replaced (a folder that lets nobody but its owner remove it): leave it
        // alone, and do not save over it.
        m_writable = false;
        m_settings = std::make_unique<QSettings>(QString(), QSettings::IniFormat);
        for (const auto& [key, value] : salvaged)
            m_settings->setValue(key, value);
        m_loadProblem = QCoreApplication::translate(
                            "QSettingsStore",
                            "Corvale could not read its settings file \"%1\": %2. It cannot replace it "
                            "either (%3), so it leaves the file alone and will not save its settings "
                            "this time; the file as it was is kept in \"%4\".")
                            .arg(path, reason, QString::fromStdString(removeError.message()), copy);
        return;
    }
    m_settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    for (const auto& [key, value] : salvaged)
        m_settings->setValue(key, value);
    m_loadProblem = salvaged.empty()
        ? QCoreApplication::translate(
              "QSettingsStore",
              "Corvale could not read its settings file \"%1\": %2. It starts with its defaults; "
              "the file as it was is kept in \"%3\".")
              .arg(path, reason, copy)
        : QCoreApplication::translate(
              "QSettingsStore",
              "Corvale could not read all of its settings file \"%1\": %2. The settings it could "
              "read are used; the file as it was is kept in \"%3\".")
              .arg(path, reason, copy);
}

QString QSettingsStore::ReadSetting(const QString&, const QString& section, const QString& key, const QString& fallback)
{
    // One QSettings object is one application's store, so the application level is implied.
    const QVariant value = m_settings->value(section + QLatin1Char('/') + key);
    if (!value.isValid())
        return fallback;
    return asText(value).toString();
}

void QSettingsStore::WriteSetting(const QString&, const QString& section, const QString& key, const QString& text)
{
    if (m_writable)
        m_settings->setValue(section + QLatin1Char('/') + key, text);
}

void QSettingsStore::RemoveSetting(const QString&, const QString& section, const QString& key)
{
    if (m_writable)
        m_settings->remove(section + QLatin1Char('/') + key);
}

QString QSettingsStore::Flush()
{
    if (!m_writable)
        return {};
    m_settings->sync();
    // Only the save is judged here: a format error is the load's, and was handled there. A write
    // cut short (a full disk, a size limit) can leave a shorter file behind while QSettings says
    // all went well, so what is on disk is read back.
    if (m_settings->status() != QSettings::AccessError && holdsEveryValue(m_path, *m_settings))
        return {};

    // QSettings does not say why; ask the file system.
    const QFileInfo info(m_path);
    if (info.isDir())
        return QCoreApplication::translate("QSettingsStore", "a folder of that name is in the way");
    QString folderProblem = whyFolderCannotBeMade(info.absolutePath());
    if (!folderProblem.isEmpty())
        return folderProblem;
    QFile probe(m_path);
    if (!probe.open(QIODevice::Append))
        return probe.errorString();
    probe.close();
    // The file can be opened, so the write itself failed (a full disk, a quota, a size limit):
    // write as much beside it, and let the system say why that fails.
    QString why = whyWritingFails(info.absolutePath(), std::max<qint64>(info.size(), 0) + kProbeBytes);
    return why.isEmpty() ? QCoreApplication::translate("QSettingsStore", "the file could not be written whole") : why;
}

QString QSettingsStore::Location() const
{
    return m_path;
}

} // namespace corvale
