#include "frmAbout.h"

#include "Config.h"
#include "DesignedPalette.h"
#include "Fonts.h"

#include "Pictures.h"
#include <QApplication>

namespace corvale {

frmAbout::frmAbout(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setupUi(this);
    // Its designed dark texts on the designed grey, whatever the theme's dialogs are.
    setPalette(DesignedPalette::Form(QApplication::palette()));
    setFont(Fonts::design());
    picIcon->setPixmap(Pictures::icon(32, devicePixelRatioF()));
    // Escape rejects the dialog, which closes it just as OK does.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    Form_Load();
}

QString frmAbout::VersionLine(int major, int minor, int revision)
{
    return tr("Version %1.%2.%3").arg(major).arg(minor).arg(revision);
}

void frmAbout::Form_Load()
{
    lblVersion->setText(VersionLine(kVersionMajor, kVersionMinor, kVersionRevision));
    lblTitle->setText(QStringLiteral("Corvale"));
}

} // namespace corvale
