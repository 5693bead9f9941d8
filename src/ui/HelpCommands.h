#pragma once

#include "HelpWindow.h"
#include "ShowMessage.h"

#include <QMessageBox>
#include <QPointer>
#include <QString>

#include <functional>

namespace corvale {

class frmMain;

// Help > Contents and Help > Search For Help On...: the same steps, with a different request to
// the help viewer.
class HelpCommands {
public:
    HelpCommands(QString helpFile, frmMain& owner, ShowMessage showMessage);

    void showContents();
    // The keyword index, with an empty keyword.
    void showSearch();

    HelpWindow* window() const { return m_window; }

private:
    HelpWindow* viewer();

    QString m_helpFile;
    frmMain& m_owner;
    ShowMessage m_showMessage;
    QPointer<HelpWindow> m_window;
};

} // namespace corvale
