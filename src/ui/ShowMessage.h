#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

namespace corvale {

// How a panel shows the user a message it must read: the window's message box, with its title
// and the icon given. The window hands the same one to every panel.
using ShowMessage = std::function<void(const QString& text, QMessageBox::Icon icon)>;

} // namespace corvale
