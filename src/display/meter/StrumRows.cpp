/*
 * Paints the rows of a strum in the face's logical coordinates and decides when a repaint is due.
 * Names and readings pass through showChanges(), which compares a text of the rows with the one
 * last shown and repaints only if they differ. The reference, the focus ring and the clip mark are
 * not in that text, so their setters compare and repaint for themselves. paintEvent() draws the
 * whole face anew from the stored members.
 */
#include "StrumRows.h"

#include "Messages.h"
#include "MeterFace.h"
#include "MeterLayout.h"
#include "MeterPalette.h"
#include "TranslatedMessage.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace corvale {

using namespace meter;

StrumRows::StrumRows(QWidget* parent)
    : QWidget(parent)
{
}

void StrumRows::setReference(double referenceHz)
{
    if (referenceHz == m_referenceHz)
        return;
    m_referenceHz = referenceHz;
    update();
}

void StrumRows::setNames(const StrumNames& names)
{
    if (names == m_names)
        return;
    m_names = names;
    // A reading is tied to the names by index alone, so one kept here would show its cents beside
    // another string's name.
    m_reading = {};
    showChanges();
}

void StrumRows::setFocusShown(bool shown)
{
    if (shown == m_focusShown)
        return;
    m_focusShown = shown;
    update();
}

void StrumRows::setClipping(bool clipping)
{
    if (clipping == m_clipping)
        return;
    m_clipping = clipping;
    update();
}

void StrumRows::clear()
{
    m_reading = {};
    showChanges();
}

void StrumRows::showReading(const StrumReading& reading)
{
    m_reading = reading;
    showChanges();
}

// The kept text starts empty, while shown() ends each row with a semicolon, so the first call
// repaints whatever the reading.
void StrumRows::showChanges()
{
    const QString now = shown();
    if (now == m_shown)
        return;
    m_shown = now;
    update();
}

QString StrumRows::faceCents(std::size_t string) const
{
    return LocalDecimals(StrumCents(m_reading.strings.at(string)));
}

QString StrumRows::description() const
{
    return FromStd(DescribeStrum(m_names, m_reading));
}

// Zero cents gives the middle of the scale and kScaleCents its right end. With a scale to 50, 25
// cents stands halfway between the two, and 70 cents is clamped to the right end.
double StrumRows::markerX(double cents)
{
    const double middle = 0.5 * (kStrumScaleLeft + kStrumScaleRight);
    return middle
        + std::clamp(cents, -kScaleCents, kScaleCents) / kScaleCents * 0.5 * (kStrumScaleRight - kStrumScaleLeft);
}

// A marker at 100.2 enters the text as 200 and one at 100.3 as 201; moves that round to the same
// number cause no repaint. Whatever else a row comes to show must go in here too, or its change is
// not painted.
QString StrumRows::shown() const
{
    QString shown;
    for (std::size_t k = 0; k < StrumReading::kStrings; ++k) {
        const StringReading& string = m_reading.strings[k];
        shown += FromStd(m_names[k]) + QLatin1Char(' ') + faceCents(k);
        // The marker moves in half pixels at the designed size.
        if (string.present)
            shown += QStringLiteral("@%1").arg(std::lround(2.0 * markerX(string.cents)));
        shown += QLatin1Char(';');
    }
    return shown;
}

void StrumRows::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(width() / double(kFaceWidth), height() / double(kFaceHeight));

    PaintOutline(p);

    const QColor ink = kStrumText.active;
    QFont medium = font();
    medium.setPixelSize(kMediumPixels);
    p.setFont(medium);
    p.setPen(ink);
    p.drawText(kReferenceLabel, Qt::AlignLeft | Qt::AlignVCenter, ReferenceText(m_referenceHz));
    p.drawText(kUnitLabel, Qt::AlignRight | Qt::AlignVCenter, translated(messages::kCents));
    if (m_clipping)
        PaintClipMark(p, font(), kStrumClipMark, Qt::AlignHCenter);

    QFont name = font();
    name.setPixelSize(kStringNamePixels);
    name.setBold(true);
    // The same cents-to-pixels factor as in markerX(), so a string kInTuneCents off has its marker
    // on the zone's edge and, by the inclusive test below, still counts as in tune.
    const double zoneHalf = kInTuneCents / kScaleCents * 0.5 * (kStrumScaleRight - kStrumScaleLeft);
    const double middle = 0.5 * (kStrumScaleLeft + kStrumScaleRight);
    for (std::size_t k = 0; k < StrumReading::kStrings; ++k) {
        const StringReading& string = m_reading.strings[k];
        const QRectF row = StrumRow(k);
        const double top = row.top();
        const bool inTune = string.present && std::abs(string.cents) <= kInTuneCents;

        // A string that cannot be told from another lies where that one sounds: its name in full
        // ink, its "?" too.
        const bool heard = string.present || string.cannotTell;
        p.setFont(name);
        p.setPen(heard ? (inTune ? kInTuneText : ink) : kStrumText.dimmed);
        p.drawText(QRectF(row.left(), top, kStrumNameWidth, kStrumRow), Qt::AlignLeft | Qt::AlignVCenter,
                   FromStd(m_names[k]));
        p.setFont(medium);
        p.setPen(kStrumText(heard));
        p.drawText(QRectF(kStrumCentsLeft, top, kStrumCentsWidth, kStrumRow), Qt::AlignRight | Qt::AlignVCenter,
                   faceCents(k));

        // The row's scale: -50 to +50 cents, the in-tune zone, the middle, and the marker.
        const double centre = top + 0.5 * kStrumRow;
        const QRectF scale(kStrumScaleLeft, centre - 5.0, kStrumScaleRight - kStrumScaleLeft, 10.0);
        p.setPen(QPen(kStrumScaleBorder, 1.0));
        p.setBrush(kBandFill);
        p.drawRect(scale);
        p.setPen(Qt::NoPen);
        p.setBrush(kStrumInTuneFill);
        p.drawRect(QRectF(middle - zoneHalf, scale.top(), 2.0 * zoneHalf, scale.height()));
        p.setPen(QPen(kZone.active, 1.0));
        p.drawLine(QPointF(middle, scale.top()), QPointF(middle, scale.bottom()));
        // Being heard is not enough here: a string with only cannotTell set has its name in full
        // ink but gets no marker.
        if (string.present) {
            const double x = markerX(string.cents);
            p.setPen(QPen(inTune ? kInTune : kOff, 2.5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(x, scale.top() - 2.0), QPointF(x, scale.bottom() + 2.0));
        }
    }

    // Drawn last, so that the ring lies over the rows.
    if (m_focusShown)
        PaintFocusRing(p, palette());
}

} // namespace corvale
