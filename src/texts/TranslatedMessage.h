#pragma once

#include <QCoreApplication>
#include <QString>

#include <string>

namespace corvale {

// A message of Messages.h in the user's language, or as it is where none is loaded; the
// messages the libraries pass on arrive here as the English text they were marked with.
inline QString translated(const char* message)
{
    return QCoreApplication::translate("Messages", message);
}

inline QString translated(const std::string& message)
{
    return translated(message.c_str());
}

} // namespace corvale
