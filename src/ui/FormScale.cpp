#include "FormScale.h"

#include "Twips.h"

#include <QGroupBox>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace corvale {

double FormScale::FitFactor(QSize scalable, QSize fixed, QSize available)
{
    if (scalable.isEmpty() || available.isEmpty())
        return 1.0;
    const double factor = std::min({1.0, double(available.width() - fixed.width()) / scalable.width(),
                                    double(available.height() - fixed.height()) / scalable.height()});
    return std::max(factor, kSmallestFactor);
}

FormScale::FormScale(QWidget& client)
{
    remember(client);
}

void FormScale::remember(QWidget& parent)
{
    for (QObject* child : parent.children()) {
        auto* control = qobject_cast<QWidget*>(child);
        // Only the form's own controls: Qt's parts inside them (named qt_..., or popups that are
        // windows of their own) follow their control.
        if (!control || control->isWindow() || control->objectName().isEmpty()
            || control->objectName().startsWith(QLatin1String("qt_")))
            continue;
        m_controls.push_back({control, control->geometry(), control->font().pointSizeF()});
        if (qobject_cast<QGroupBox*>(control))
            remember(*control);
    }
}

void FormScale::apply(double factor)
{
    m_factor = factor;
    const auto scaled = [factor](int length) { return static_cast<int>(std::lround(length * factor)); };
    for (const Control& designed : m_controls) {
        if (!designed.widget)
            continue;
        const QRect& g = designed.geometry;
        // Edges rather than sizes are scaled, so that controls that meet in the design still meet.
        const int left = scaled(g.left());
        const int top = scaled(g.top());
        designed.widget->setGeometry(left, top, scaled(g.left() + g.width()) - left,
                                     scaled(g.top() + g.height()) - top);
        if (designed.pointSize > 0) {
            QFont font = designed.widget->font();
            font.setPointSizeF(designed.pointSize * factor);
            designed.widget->setFont(font);
        }
    }
}

int FormScale::pixels(double twips) const
{
    return TwipsToPixels(twips * m_factor);
}

} // namespace corvale
