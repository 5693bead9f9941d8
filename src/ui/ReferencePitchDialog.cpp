#include "ReferencePitchDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace corvale {

ReferencePitchDialog::ReferencePitchDialog(int currentHz, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmReferencePitch"));
    setWindowTitle(QStringLiteral("Reference Pitch"));
    spinReference = new QSpinBox(this);
    spinReference->setObjectName(QStringLiteral("spinReference"));
    spinReference->setRange(kLowestHz, kHighestHz);
    spinReference->setSuffix(QStringLiteral(" Hz"));
    spinReference->setValue(std::clamp(currentHz, kLowestHz, kHighestHz));
    spinReference->setAccessibleName(QStringLiteral("A4 in hertz"));

    auto* reset = new QPushButton(QStringLiteral("&Reset to 440"), this);
    reset->setObjectName(QStringLiteral("cmdReset"));
    connect(reset, &QPushButton::clicked, this, [this] { spinReference->setValue(kConcertHz); });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&A4 ="), spinReference);
    form->addRow(QString(), reset);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    setFixedSize(sizeHint());
}

int ReferencePitchDialog::referenceHz() const
{
    return spinReference->value();
}

} // namespace corvale
