#pragma once

#include <QPixmap>
#include <QSize>

namespace corvale {

// The program's pictures, drawn as SVG (resources/) and rendered at the size they are shown.
namespace Pictures {

QPixmap icon(int pixels = 32, qreal devicePixelRatio = 1.0);
QPixmap guitar(QSize size, qreal devicePixelRatio = 1.0);
QPixmap arrow(bool pointingUp, QSize size, qreal devicePixelRatio = 1.0);

} // namespace Pictures
} // namespace corvale
