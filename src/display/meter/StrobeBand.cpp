#include "StrobeBand.h"

#include "MeterLayout.h"
#include "MeterPalette.h"

#include <QPainter>

namespace corvale {

using namespace meter;

StrobeBand::StrobeBand(ReadingView& view)
    : FaceBand(view, kStrobeBand.adjusted(1, 1, -1, -1))
{
}

void StrobeBand::advance(double cents, double seconds)
{
    m_phase.advance(cents, seconds);
    update();
}

void StrobeBand::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    update();
}

void StrobeBand::paintContent(QPainter& p, bool active) const
{
    if (!m_shown)
        return;
    p.setPen(Qt::NoPen);
    p.setBrush(kStrobeBar(active));
    const double shift = m_phase.phase() * kStrobePeriod;
    for (double x = kStrobeBand.left() - kStrobePeriod + shift; x < kStrobeBand.right(); x += kStrobePeriod)
        p.drawRect(QRectF(x, kStrobeBand.top() + 1, kStrobePeriod / 2, kStrobeBand.height() - 2));
}

} // namespace corvale
