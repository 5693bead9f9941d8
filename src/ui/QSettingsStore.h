#pragma once

#include "SettingsStore.h"

#include <QSettings>

#include <memory>

namespace corvale {

// The settings store over QSettings (an INI file on Linux).
//
// A file that cannot be read as a whole is never overwritten silently: before anything is used,
// the file as it was is copied beside it (Corvale.conf.bad, or .bad.2, .bad.3 when that name is
// taken; a copy of the same bytes is not made twice, and of three different ones the oldest gives
// way) and LoadProblem() says so. Where the file cannot be replaced, it is left alone. Every key that could still be
// read is kept and used: a file with one malformed line loses only that line. A file far larger than any file Corvale
// writes (over kMaxFileBytes) is not parsed at all. When even the copy cannot be made, the store
// reads as empty and never writes, so the file stays as it is. QSettings writes through a
// temporary file that replaces the old one, so a failed write never leaves half a file.
class QSettingsStore : public SettingsStore {
public:
    static constexpr qint64 kMaxFileBytes = 1 << 20;
    // Copies of damaged files kept beside the store: .bad, .bad.2, .bad.3.
    static constexpr int kMaxCopies = 3;

    // The user's own store for the application.
    QSettingsStore();
    // A store in the given INI file (tests).
    explicit QSettingsStore(const QString& iniFile);

    QString ReadSetting(const QString& application, const QString& section, const QString& key,
                        const QString& fallback) override;
    void WriteSetting(const QString& application, const QString& section, const QString& key,
                      const QString& text) override;
    void RemoveSetting(const QString& application, const QString& section, const QString& key) override;
    QString Flush() override;
    QString Location() const override;
    QString LoadProblem() const override { return m_loadProblem; }

private:
    void open(const QString& path);

    std::unique_ptr<QSettings> m_settings;
    QString m_path;
    QString m_loadProblem;
    bool m_writable = true;
};

} // namespace corvale
