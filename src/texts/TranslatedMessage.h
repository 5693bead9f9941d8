#pragma once

#include <QCoreApplication>
#include <QString>

#include "Placeholders.h"

#include <string>
#include <vector>

namespace corvale {

// A message of Messages.h in the user's language, or as it is where none is loaded; the
// messages the libraries pass on arrive here as the English text they were marked with.
inline QString translated(const char* message)
{
    return QCoreApplication::translate("Messages", message);
}

// A reason, composed with its values or not (Placeholders.h): the pattern translated, each value
// too where it is a message itself (a value with no translation, a path or a number, stays as it is).
inline QString translated(const std::string& message)
{
    const std::vector<std::string> parts = messages::parts(message);
    const QString pattern = translated(parts[0].c_str());
    QString filled;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar next = i + 1 < pattern.size() ? pattern[i + 1] : QChar();
        const int index = next.digitValue();
        if (pattern[i] == QLatin1Char('%') && index >= 1 && static_cast<std::size_t>(index) < parts.size()) {
            filled += translated(parts[static_cast<std::size_t>(index)].c_str());
            ++i;
        } else {
            filled += pattern[i];
        }
    }
    return filled;
}

} // namespace corvale
