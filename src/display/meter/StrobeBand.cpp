#include "StrobeBand.h"

#include "MeterLayout.h"
#include "MeterPalette.h"
#include "ReadingView.h"

#include <QPainter>

#include <cmath>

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
    p.setPen(Qt::NoPen);
    p.setBrush(kStrobeBar(active));
    // Phase 0: a period to the left of the band as well, which a shift of up to a period brings in.
    for (double x = kStrobeBand.left() - kStrobePeriod; x < kStrobeBand.right(); x += kStrobePeriod)
        p.drawRect(QRectF(x, kStrobeBand.top() + 1, kStrobePeriod / 2, kStrobeBand.height() - 2));
}

double StrobeBand::periodPixels() const
{
    return kStrobePeriod * view().width() / double(kFaceWidth);
}

const QPixmap& StrobeBand::bars(int quarter, bool active) const
{
    const qreal ratio = devicePixelRatioF();
    // Compared every frame: a few numbers, not a text built from them.
    const BarsKey key{size(), ratio, active, view().width()};
    if (key != m_barsKey) {
        // A period to the left of the band, and one more pixel for the quarters' shift.
        const int left = static_cast<int>(std::ceil(periodPixels())) + 1;
        for (int q = 0; q < static_cast<int>(m_bars.size()); ++q) {
            QPixmap& pixmap = m_bars[static_cast<std::size_t>(q)];
            pixmap = QPixmap(QSize(width() + left, height()) * ratio);
            pixmap.setDevicePixelRatio(ratio);
            pixmap.fill(Qt::transparent);
            QPainter p(&pixmap);
            p.setRenderHint(QPainter::Antialiasing);
            p.translate(left + q / (4.0 * ratio), 0);
            toFaceCoordinates(p, false);
            paintContent(p, active);
        }
        m_barsKey = key;
    }
    return m_bars[static_cast<std::size_t>(quarter)];
}

void StrobeBand::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintFaceBeneath(p);
    if (!m_shown)
        return;
    const qreal ratio = devicePixelRatioF();
    // The shift in quarters of a device pixel: whole pixels move the copy, the quarter picks it.
    const auto quarters = static_cast<long>(std::lround(m_phase.phase() * periodPixels() * ratio * 4.0));
    const int left = static_cast<int>(std::ceil(periodPixels())) + 1;
    p.setClipRect(insideHere());
    const long wholePixels = quarters / 4;
    p.drawPixmap(QPointF(static_cast<double>(wholePixels) / ratio - left, 0),
                 bars(static_cast<int>(quarters % 4), view().isActive()));
}

} // namespace corvale
