#include "ReferencePitchDialog.h"

#include <algorithm>

namespace corvale {

ReferencePitchDialog::ReferencePitchDialog(int currentHz, QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    spinReference->setRange(kLowestHz, kHighestHz);
    spinReference->setValue(std::clamp(currentHz, kLowestHz, kHighestHz));
    connect(cmdReset, &QPushButton::clicked, this, [this] { spinReference->setValue(kConcertHz); });
    setFixedSize(sizeHint());
}

int ReferencePitchDialog::referenceHz() const
{
    return spinReference->value();
}

} // namespace corvale
