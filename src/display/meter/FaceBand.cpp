/*
 * Keeps a child widget over one rectangle of the face. The view calls place() on each resize to
 * map that logical rectangle to its own pixels. A paint copies the matching part of the view's
 * cached face, then moves the painter to logical coordinates for the subclass's content.
 */
#include "FaceBand.h"

#include "MeterLayout.h"
#include "ReadingView.h"

#include <QPainter>

namespace corvale {

FaceBand::FaceBand(ReadingView& view, const QRectF& inside)
    : QWidget(&view)
    , m_view(view)
    , m_inside(inside)
{
    // It paints every pixel it covers: nothing beneath it is painted again for a frame of it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void FaceBand::place()
{
    const double sx = m_view.width() / double(meter::kFaceWidth);
    const double sy = m_view.height() / double(meter::kFaceHeight);
    // Rounded outward, so the widget can reach a fraction of a pixel past the scaled inside; the
    // clip in toFaceCoordinates() keeps the content within it.
    setGeometry(QRectF(m_inside.left() * sx, m_inside.top() * sy, m_inside.width() * sx, m_inside.height() * sy)
                    .toAlignedRect());
}

void FaceBand::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintFaceBeneath(p);
    p.setRenderHint(QPainter::Antialiasing);
    toFaceCoordinates(p);
    paintContent(p, m_view.isActive());
}

void FaceBand::paintFaceBeneath(QPainter& p) const
{
    const QPixmap& face = m_view.face();
    const qreal ratio = face.devicePixelRatio();
    // The source rectangle counts the pixmap's device pixels: at ratio 2, a band at (9, 165) reads
    // from (18, 330).
    p.drawPixmap(QPointF(0, 0), face, QRectF(QPointF(pos()) * ratio, QSizeF(size()) * ratio));
}

void FaceBand::toFaceCoordinates(QPainter& p, bool clip) const
{
    // The position is in widget pixels, so it is taken off before the scale applies.
    p.translate(-pos());
    p.scale(m_view.width() / double(meter::kFaceWidth), m_view.height() / double(meter::kFaceHeight));
    if (clip)
        p.setClipRect(m_inside);
}

QRectF FaceBand::insideHere() const
{
    const double sx = m_view.width() / double(meter::kFaceWidth);
    const double sy = m_view.height() / double(meter::kFaceHeight);
    return QRectF(m_inside.left() * sx, m_inside.top() * sy, m_inside.width() * sx, m_inside.height() * sy)
        .translated(-QPointF(pos()));
}

} // namespace corvale
