#include "ReferencePitchDialog.h"

#include <QFontMetrics>

#include <algorithm>

namespace corvale {

ReferencePitchDialog::ReferencePitchDialog(int currentHz, QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    spinReference->setRange(kLowestHz, kHighestHz);
    spinReference->setValue(std::clamp(currentHz, kLowestHz, kHighestHz));
    connect(cmdReset, &QPushButton::clicked, this, [this] { spinReference->setValue(kConcertHz); });
    // Wide enough for its whole title where the program draws its own title bar (Qt's decoration
    // on Wayland: the title beside the close button, cut to fit the dialog's width).
    QFont title = font();
    title.setBold(true);
    const int titleWidth = QFontMetrics(title).horizontalAdvance(windowTitle()) + kTitleBarButtonsPixels;
    setFixedSize(std::max(sizeHint().width(), titleWidth), sizeHint().height());
}

int ReferencePitchDialog::referenceHz() const
{
    return spinReference->value();
}

} // namespace corvale
