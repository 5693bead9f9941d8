/*
 * Renders the SVG resources into transparent pixmaps for a given device pixel ratio; all the
 * pictures go through render().
 */
#include "Pictures.h"

#include <QPainter>
#include <QSvgRenderer>

namespace corvale::Pictures {

namespace {

QPixmap render(const QString& resource, QSize size, qreal devicePixelRatio)
{
    QSvgRenderer renderer(resource);
    // The pixmap is sized in device pixels: 32 by 32 at a ratio of 2 becomes 64 by 64.
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    // Set after painting, so the drawing fills the device pixels while the pixmap is still shown
    // at the size asked for.
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

} // namespace

QPixmap icon(int pixels, qreal devicePixelRatio)
{
    return render(QStringLiteral(":/pictures/icon.svg"), QSize(pixels, pixels), devicePixelRatio);
}

QPixmap guitar(QSize size, qreal devicePixelRatio)
{
    return render(QStringLiteral(":/pictures/guitar.svg"), size, devicePixelRatio);
}

QPixmap arrow(bool pointingUp, QSize size, qreal devicePixelRatio)
{
    return render(pointingUp ? QStringLiteral(":/pictures/up_arrow.svg") : QStringLiteral(":/pictures/down_arrow.svg"),
                  size, devicePixelRatio);
}

} // namespace corvale::Pictures
