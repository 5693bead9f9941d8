#include "frmAbout.h"

#include "Pictures.h"
#include "Twips.h"
#include "Version.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace corvale {

namespace {

QFrame* line(QWidget* parent, const char* name, int left, int right, int y, int width, const QColor& colour)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setGeometry(TwipsToPixels(left), TwipsToPixels(y), TwipsToPixels(right - left), width);
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, colour);
    frame->setPalette(palette);
    return frame;
}

} // namespace

frmAbout::frmAbout(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Corvale"));
    setModal(true);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    setFont(font);
    setFixedSize(TwipsToPixels(5865), TwipsToPixels(2520));

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setGeometry(TwipsRect(240, 240, 540, 540));
    picIcon->setAutoFillBackground(true);
    QPalette grey = picIcon->palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    picIcon->setPalette(grey);
    picIcon->setPixmap(Pictures::icon(32, devicePixelRatioF()));
    picIcon->setAlignment(Qt::AlignCenter);
    picIcon->setAccessibleName(QStringLiteral("Corvale icon"));

    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setGeometry(TwipsRect(1050, 240, 4092, 480));
    QFont title = font;
    title.setPointSizeF(24);
    title.setBold(true);
    lblTitle->setFont(title);

    lblVersion = new QLabel(this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setGeometry(TwipsRect(1050, 780, 4092, 225));

    lblDescription = new QLabel(this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setGeometry(TwipsRect(1050, 1125, 4095, 510));
    lblDescription->setWordWrap(true);
    lblDescription->setText(QStringLiteral("A tuner for the six-string guitar: it listens, shows how far each string is "
                                           "off pitch, and plays reference notes."));
    QPalette black = lblTitle->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    lblTitle->setPalette(black);
    lblDescription->setPalette(black);

    // An etched separator: a grey line with a white one just below it.
    line(this, "Line1_1", 300, 5732, 1860, 1, QColor(128, 128, 128));
    line(this, "Line1_0", 300, 5717, 1860 + 15, 2, Qt::white);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(TwipsRect(4245, 2040, 1467, 345));
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    // Escape rejects the dialog, which closes it just as OK does.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    Form_Load();
}

QString frmAbout::VersionLine(int major, int minor, int revision)
{
    return QStringLiteral("Version %1.%2.%3").arg(major).arg(minor).arg(revision);
}

void frmAbout::Form_Load()
{
    lblVersion->setText(VersionLine(kVersionMajor, kVersionMinor, kVersionRevision));
    lblTitle->setText(QStringLiteral("Corvale"));
}

} // namespace corvale
