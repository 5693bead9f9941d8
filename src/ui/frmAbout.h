#pragma once

#include "ui_frmAbout.h"

#include <QDialog>

namespace corvale {

// Help > About: the icon, title, version and a line about the program, with one OK button
// that Enter and Escape both press. Built afresh each time it is shown.
class frmAbout : public QDialog, public Ui_frmAbout {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* owner);

    // "Version 1.0.0" for major 1, minor 0, revision 0.
    static QString VersionLine(int major, int minor, int revision);

private:
    void Form_Load();
};

} // namespace corvale
