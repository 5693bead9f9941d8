/*
 * Holds settings in a map under the joined section and key, and traces each read, write and
 * removal before touching the map. The first argument of these calls is ignored, so callers that
 * differ only there share one value.
 */
#pragma once

#include "SettingsStore.h"
#include "TraceLog.h"

#include <QMap>

namespace corvale::testing {

// An in-memory settings store that records every read and write.
class FakeSettingsStore : public SettingsStore {
public:
    explicit FakeSettingsStore(TraceLog& trace)
        : m_trace(trace)
    {
    }

    QMap<QString, QString> values; // "Section/key" -> text
    QString flushProblem;
    QString loadProblem;

    QString ReadSetting(const QString&, const QString& section, const QString& key, const QString& fallback) override
    {
        m_trace.add("read " + (section + "/" + key).toStdString());
        // A missing key gives the fallback without storing it; a key stored with empty text gives
        // the empty text.
        return values.value(section + "/" + key, fallback);
    }
    void WriteSetting(const QString&, const QString& section, const QString& key, const QString& text) override
    {
        m_trace.add("write " + (section + "/" + key).toStdString() + "=" + text.toStdString());
        values[section + "/" + key] = text;
    }
    void RemoveSetting(const QString&, const QString& section, const QString& key) override
    {
        m_trace.add("remove " + (section + "/" + key).toStdString());
        values.remove(section + "/" + key);
    }
    // Writes are in the map already, so this only returns the text the test has set.
    QString Flush() override { return flushProblem; }
    QString Location() const override { return QStringLiteral("/fake/Corvale.conf"); }
    QString LoadProblem() const override { return loadProblem; }

private:
    TraceLog& m_trace;
};

} // namespace corvale::testing
