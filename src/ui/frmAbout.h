#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace corvale {

// Help > About: the icon, title, version and a line about the program, with one OK button
// that Enter and Escape both press. Built afresh each time it is shown.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* owner);

    // "Version 1.0.0" for major 1, minor 0, revision 0.
    static QString VersionLine(int major, int minor, int revision);

    QLabel* picIcon = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    QPushButton* cmdOK = nullptr;

private:
    void Form_Load();
};

} // namespace corvale
