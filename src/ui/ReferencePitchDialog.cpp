#include "ReferencePitchDialog.h"

#include "Messages.h"
#include "ReferenceFromNote.h"
#include "TranslatedMessage.h"

#include <QFontMetrics>
#include <QLocale>

#include <algorithm>

namespace corvale {

ReferencePitchDialog::ReferencePitchDialog(double currentHz, QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    spinReference->setRange(kLowestHz, kHighestHz);
    spinReference->setValue(std::clamp(currentHz, kLowestHz, kHighestHz));
    connect(cmdReset, &QPushButton::clicked, this, [this] { spinReference->setValue(kConcertHz); });
    connect(cmdListen, &QPushButton::clicked, this, &ReferencePitchDialog::listen);
    m_listening.setSingleShot(true);
    m_listening.setInterval(kListenMs);
    connect(&m_listening, &QTimer::timeout, this, &ReferencePitchDialog::finishListening);
    // Room for two lines of what listening found, so that the fixed size never cuts them.
    lblListen->setMinimumHeight(2 * fontMetrics().lineSpacing());
    // Wide enough for its whole title where the program draws its own title bar (Qt's decoration
    // on Wayland: the title beside the close button, cut to fit the dialog's width).
    QFont title = font();
    title.setBold(true);
    const int titleWidth = QFontMetrics(title).horizontalAdvance(windowTitle()) + kTitleBarButtonsPixels;
    setFixedSize(std::max(sizeHint().width(), titleWidth), sizeHint().height());
}

double ReferencePitchDialog::referenceHz() const
{
    return spinReference->value();
}

void ReferencePitchDialog::heard(float frequencyHz)
{
    if (m_listening.isActive())
        m_heard.push_back(frequencyHz);
}

void ReferencePitchDialog::listen()
{
    m_heard.clear();
    cmdListen->setEnabled(false);
    lblListen->setText(translated(messages::kListening));
    m_listening.start();
}

void ReferencePitchDialog::finishListening()
{
    cmdListen->setEnabled(true);
    const std::optional<double> found = ReferenceFromNote(m_heard, referenceHz());
    if (!found) {
        lblListen->setText(translated(messages::kNoSteadyNote));
        return;
    }
    spinReference->setValue(*found);
    lblListen->setText(translated(messages::kReferenceHeard).arg(QLocale().toString(*found, 'f', 1)));
}

} // namespace corvale
