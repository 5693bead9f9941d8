#pragma once

#include "SettingsStore.h"

#include <QSettings>

#include <memory>

namespace corvale {

// The settings store over QSettings. A file that cannot be read (garbage, a folder in its place,
// no permission) reads as empty, so every value takes its default; QSettings writes through a
// temporary file that replaces the old one, so a failed write never leaves half a file.
class QSettingsStore : public SettingsStore {
public:
    // The user's own store for the application.
    QSettingsStore();
    // A store in the given INI file (tests).
    explicit QSettingsStore(const QString& iniFile);

    QString ReadSetting(const QString& application, const QString& section, const QString& key,
                        const QString& fallback) override;
    void WriteSetting(const QString& application, const QString& section, const QString& key,
                      const QString& text) override;
    QString Flush() override;
    QString Location() const override;

private:
    std::unique_ptr<QSettings> m_settings;
    bool m_readable = true;
};

} // namespace corvale
