#pragma once

#include <QString>

namespace corvale {

// The per-user settings store: application, section and key levels, text values. On Linux the
// file $XDG_CONFIG_HOME/Corvale/Corvale.conf (INI; sections [Settings] and [Startup]); the
// registry on Windows.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // The stored text, or `fallback` when the application, section or key is missing (or the
    // store could not be read at all).
    virtual QString ReadSetting(const QString& application, const QString& section, const QString& key,
                                const QString& fallback) = 0;
    virtual void WriteSetting(const QString& application, const QString& section, const QString& key,
                              const QString& text) = 0;
    // Removes the key; nothing happens where it is not there.
    virtual void RemoveSetting(const QString& application, const QString& section, const QString& key) = 0;
    // Makes what was written durable. Returns an empty string on success, else why it failed.
    virtual QString Flush() = 0;
    // Where the store lives, for messages.
    virtual QString Location() const = 0;
    // What went wrong while the store was opened, for the user; empty when nothing did.
    virtual QString LoadProblem() const { return {}; }
};

} // namespace corvale
