#include "HelpCommands.h"

#include "HelpWindow.h"
#include "Messages.h"
#include "TranslatedMessage.h"
#include "frmMain.h"

namespace corvale {

HelpCommands::HelpCommands(QString helpFile, frmMain& owner, MessageBox messageBox)
    : m_helpFile(std::move(helpFile))
    , m_owner(owner)
    , m_messageBox(std::move(messageBox))
{
}

HelpWindow* HelpCommands::viewer()
{
    if (m_window)
        return m_window;
    QString error;
    m_window = HelpWindow::create(m_helpFile, &error);
    if (!m_window) {
        m_messageBox(error, QMessageBox::NoIcon);
        return nullptr;
    }
    m_owner.addLoadedWindow(m_window);
    return m_window;
}

void HelpCommands::showContents()
{
    if (m_helpFile.isEmpty()) {
        m_messageBox(translated(messages::kNoHelp), QMessageBox::Information);
        return;
    }
    if (HelpWindow* window = viewer())
        window->showContents();
}

void HelpCommands::showSearch()
{
    if (m_helpFile.isEmpty()) {
        m_messageBox(translated(messages::kNoHelp), QMessageBox::Information);
        return;
    }
    if (HelpWindow* window = viewer())
        window->showIndex(QString());
}

} // namespace corvale
