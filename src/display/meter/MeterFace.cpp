/*
 * Turns readings and numbers into the face's text and paints the parts its views share. The paint
 * functions expect a painter already scaled to logical coordinates. They leave their pen, brush or
 * font set, so a caller sets its own before drawing on.
 */
#include "MeterFace.h"

#include "Messages.h"
#include "MeterLayout.h"
#include "MeterPalette.h"
#include "TranslatedMessage.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPalette>
#include <cmath>

namespace corvale::meter {

QString FromStd(const std::string& text)
{
    return QString::fromStdString(text);
}

QString LocalDecimals(const std::string& number)
{
    // Every dot is replaced, so the number must come without dots as group separators.
    QString shown = FromStd(number);
    return shown.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

QString Describe(const TuningReading& reading)
{
    return FromStd(DescribeReading(reading, translated(messages::kReadingDescription).toStdString()));
}

QString ReferenceText(double referenceHz)
{
    // A tenth of a hertz shows where the pitch has one ("A4 = 442.5 Hz").
    const bool whole = std::abs(referenceHz - std::round(referenceHz)) < 0.05;
    // 442.04 gives "442" and 442.5 gives "442.5"; a plain %1 keeps the dot in every locale.
    return QStringLiteral("A4 = %1 Hz").arg(referenceHz, 0, 'f', whole ? 0 : 1);
}

void PaintOutline(QPainter& p)
{
    p.setPen(QPen(kFaceBorder, 1.0));
    p.setBrush(kFaceFill);
    p.drawRoundedRect(kFaceOutline, 6, 6);
}

void PaintFocusRing(QPainter& p, const QPalette& palette)
{
    // Without this, a brush left from earlier painting would fill the ring over the face.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette.color(QPalette::Highlight), 1.5, Qt::DashLine));
    p.drawRoundedRect(kFocusRing, 4, 4);
}

void PaintClipMark(QPainter& p, const QFont& font, const QRectF& where, Qt::Alignment alignment)
{
    QFont mark = font;
    mark.setBold(true);
    // A longer word in another language gets a smaller font, down to the scale's, never the
    // neighbouring labels.
    const QString text = translated(messages::kInputClips);
    // Tries 10, 9, 8, then 7 pixels; if none fits, the font stays at 7.
    for (int pixels = kSmallPixels; pixels >= kScalePixels; --pixels) {
        mark.setPixelSize(pixels);
        if (QFontMetricsF(mark).horizontalAdvance(text) <= where.width())
            break;
    }
    p.setFont(mark);
    p.setPen(kOff);
    p.drawText(where, alignment | Qt::AlignVCenter, text);
}

} // namespace corvale::meter
