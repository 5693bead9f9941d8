/*
 * Opens the help viewer on the first request and reuses it while it stays open: each command
 * checks that a help file is set, gets the window from viewer() and tells it which tab to show.
 */
#include "HelpCommands.h"

#include "HelpWindow.h"
#include "Messages.h"
#include "TranslatedMessage.h"
#include "frmMain.h"

namespace corvale {

HelpCommands::HelpCommands(QString helpFile, frmMain& owner, ShowMessage showMessage)
    : m_helpFile(std::move(helpFile))
    , m_owner(owner)
    , m_showMessage(std::move(showMessage))
{
}

HelpWindow* HelpCommands::viewer()
{
    // The window deletes itself when closed, which clears this QPointer, so the next request
    // builds a new one.
    if (m_window)
        return m_window;
    QString error;
    m_window = HelpWindow::create(m_helpFile, &error);
    if (!m_window) {
        m_showMessage(error, QMessageBox::NoIcon);
        return nullptr;
    }
    m_owner.addLoadedWindow(m_window);
    return m_window;
}

void HelpCommands::showContents()
{
    if (m_helpFile.isEmpty()) {
        m_showMessage(translated(messages::kNoHelp), QMessageBox::Information);
        return;
    }
    if (HelpWindow* window = viewer())
        window->showContents();
}

void HelpCommands::showSearch()
{
    if (m_helpFile.isEmpty()) {
        m_showMessage(translated(messages::kNoHelp), QMessageBox::Information);
        return;
    }
    if (HelpWindow* window = viewer())
        window->showIndex(QString());
}

} // namespace corvale
