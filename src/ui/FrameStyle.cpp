/*
 * Draws the group box frame as two offset rectangles and passes every other primitive on to the
 * base style.
 */
#include "FrameStyle.h"

#include <QPainter>
#include <QStyleOption>

namespace corvale {

FrameStyle::FrameStyle() = default;

void FrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    if (element != PE_FrameGroupBox) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // For a width of 100, the one-pixel pen covers columns 0 to 98 in grey and 1 to 99 in white,
    // so both lines stay inside the box.
    const QRect r = option->rect.adjusted(0, 0, -2, -2);
    painter->save();
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QColor(255, 255, 255));
    painter->drawRect(r.translated(1, 1));
    painter->setPen(QColor(128, 128, 128));
    painter->drawRect(r);
    painter->restore();
}

} // namespace corvale
