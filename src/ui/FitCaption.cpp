/*
 * Sets a control's font to its designed size times the scale, then shrinks it until the size hint
 * fits the width; the designed size is kept in a property on the control.
 */
#include "FitCaption.h"

#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace corvale {

namespace {
constexpr const char* kDesignSize = "corvaleDesignPointSize";
}

void FitCaption::Apply(QWidget& control, double scale)
{
    QVariant design = control.property(kDesignSize);
    // The first call takes the control's current font as its design, so it has to come before
    // anything else scales that font.
    if (!design.isValid()) {
        design = control.font().pointSizeF();
        control.setProperty(kDesignSize, design);
    }
    QFont font = control.font();
    font.setPointSizeF(design.toDouble() * scale);
    control.setFont(font);
    const double smallest = kSmallestPointSize * scale;
    // At scale 1 a caption of 8.25 points can step down to 7.0, and it stays there even if it is
    // still too wide.
    while (control.sizeHint().width() > control.width() && font.pointSizeF() - 0.25 >= smallest) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        control.setFont(font);
    }
}

void FitCaption::ApplyToGroup(std::span<QWidget* const> controls, double scale)
{
    double size = 0.0;
    for (QWidget* control : controls) {
        Apply(*control, scale);
        size = size == 0.0 ? control->font().pointSizeF() : std::min(size, control->font().pointSizeF());
    }
    for (QWidget* control : controls) {
        QFont font = control->font();
        font.setPointSizeF(size);
        control->setFont(font);
    }
}

} // namespace corvale
