#include "TuningMeter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace corvale {

namespace {

constexpr double kScaleCents = 50.0;
constexpr QPointF kPivot(144.5, 178.0);
constexpr double kScaleRadius = 128.0;
// 30 frames a second is smooth for a needle and half the cost of 60.
constexpr int kFrameMs = 33;
// Closer than this the needle is where it belongs: under half a pixel at the designed size.
constexpr double kSnapCents = 0.2;
constexpr int kDefaultHoldMs = 2000;

// The point at `radius` from the pivot for a deviation in cents; +-50 cents lie 50 degrees
// either side of upright.
QPointF onScale(double cents, double radius)
{
    const double angle = std::clamp(cents, -kScaleCents, kScaleCents) * std::numbers::pi / 180.0;
    return {kPivot.x() + radius * std::sin(angle), kPivot.y() - radius * std::cos(angle)};
}

QString text(const std::string& s)
{
    return QString::fromStdString(s);
}

} // namespace

TuningMeter::TuningMeter(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Tuning meter"));
    setAccessibleDescription(QStringLiteral("No reading"));
    m_animation.setInterval(kFrameMs);
    m_hold.setInterval(kDefaultHoldMs);
    m_hold.setSingleShot(true);
    connect(&m_animation, &QTimer::timeout, this, &TuningMeter::stepNeedle);
    connect(&m_hold, &QTimer::timeout, this, &TuningMeter::dim);
}

void TuningMeter::TuningFreq(const std::int16_t& referenceHz)
{
    const double effective = EffectiveReference(referenceHz);
    if (effective == m_referenceHz)
        return;
    m_referenceHz = effective;
    update();
}

void TuningMeter::ShowFrequency(float frequencyHz)
{
    if (!(frequencyHz > 0.0f))
        return;
    const TuningReading reading = ReadingFor(frequencyHz, m_referenceHz);
    const bool newNote = !m_reading || m_reading->midiNote != reading.midiNote;
    const QString before = accessibleDescription();
    const double needleBefore = m_needleCents;
    const bool wasDimmed = m_dimmed;

    m_targetCents = m_filter.add(reading.midiNote, reading.cents);
    if (newNote)
        m_needleCents = m_targetCents; // a new string: no sweep over from the old one
    m_reading = reading;
    m_dimmed = false;
    m_hold.start();
    const QString description = text(DescribeReading(reading));
    if (std::abs(m_needleCents - m_targetCents) >= kSnapCents) {
        if (!m_animation.isActive())
            m_animation.start();
    } else if (!m_animation.isActive()) {
        m_needleCents = m_targetCents;
    }
    // A steady string reads the same block after block: then there is nothing to repaint.
    if (description != before || m_needleCents != needleBefore || wasDimmed) {
        setAccessibleDescription(description);
        update();
    }
}

void TuningMeter::stepNeedle()
{
    const double gap = m_targetCents - m_needleCents;
    if (std::abs(gap) < kSnapCents) {
        m_needleCents = m_targetCents;
        m_animation.stop();
    } else {
        m_needleCents += 0.3 * gap;
    }
    update();
}

void TuningMeter::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The reference text's place, in the face's logical coordinates.
    const QPointF at(event->position().x() * kLogicalWidth / width(), event->position().y() * kLogicalHeight / height());
    if (QRectF(0, 0, 150, 22).contains(at))
        emit referenceDoubleClicked();
    QWidget::mouseDoubleClickEvent(event);
}

void TuningMeter::dim()
{
    m_dimmed = true;
    update();
}

void TuningMeter::paintFace(QPainter& p, bool active) const
{
    const QColor ink = active ? QColor(20, 20, 20) : QColor(140, 140, 140);
    const QColor zone = active ? QColor(60, 170, 70) : QColor(170, 200, 170);

    p.setPen(QPen(QColor(90, 90, 90), 1.0));
    p.setBrush(QColor(250, 250, 245));
    p.drawRoundedRect(QRectF(0.5, 0.5, kLogicalWidth - 1.0, kLogicalHeight - 1.0), 6, 6);

    // In-tune zone.
    QPainterPath band;
    band.moveTo(onScale(-kInTuneCents, kScaleRadius + 6));
    for (double c = -kInTuneCents; c <= kInTuneCents; c += 1.0)
        band.lineTo(onScale(c, kScaleRadius + 6));
    for (double c = kInTuneCents; c >= -kInTuneCents; c -= 1.0)
        band.lineTo(onScale(c, kScaleRadius - 10));
    band.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(zone);
    p.drawPath(band);

    // Scale: a tick every 5 cents, long ones every 10, labels at -50, -25, 0, +25, +50.
    QFont small = font();
    small.setPixelSize(10);
    p.setFont(small);
    for (int c = -50; c <= 50; c += 5) {
        const double inner = c % 10 == 0 ? kScaleRadius - 10 : kScaleRadius - 5;
        p.setPen(QPen(ink, c == 0 ? 2.0 : 1.0));
        p.drawLine(onScale(c, inner), onScale(c, kScaleRadius));
        if (c % 25 == 0) {
            const QPointF at = onScale(c, kScaleRadius + 14);
            const QString label = c > 0 ? QStringLiteral("+%1").arg(c) : QString::number(c);
            p.drawText(QRectF(at.x() - 16, at.y() - 7, 32, 14), Qt::AlignCenter, label);
        }
    }

    p.setPen(ink);
    p.drawText(QRectF(8, 4, 140, 14), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("A4 = %1 Hz").arg(m_referenceHz, 0, 'f', 0));
    p.drawText(QRectF(kLogicalWidth - 68, 4, 60, 14), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("cents"));
}

void TuningMeter::paintEvent(QPaintEvent*)
{
    const bool active = m_reading && !m_dimmed;
    const qreal ratio = devicePixelRatioF();

    // The face changes only with the size, the dimming and the reference: draw it once for each.
    const QString key = QStringLiteral("%1x%2@%3/%4/%5").arg(width()).arg(height()).arg(ratio).arg(active).arg(m_referenceHz);
    if (key != m_faceKey) {
        m_face = QPixmap(size() * ratio);
        m_face.setDevicePixelRatio(ratio);
        m_face.fill(Qt::transparent);
        QPainter face(&m_face);
        face.setRenderHint(QPainter::Antialiasing);
        face.scale(width() / double(kLogicalWidth), height() / double(kLogicalHeight));
        paintFace(face, active);
        m_faceKey = key;
    }

    QPainter p(this);
    p.drawPixmap(0, 0, m_face);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(width() / double(kLogicalWidth), height() / double(kLogicalHeight));

    const bool inTune = m_reading && std::abs(m_targetCents) <= kInTuneCents;
    const QColor ink = active ? QColor(20, 20, 20) : QColor(140, 140, 140);
    const QColor zone = active ? QColor(60, 170, 70) : QColor(170, 200, 170);
    const QColor needle = active ? (inTune ? QColor(30, 140, 50) : QColor(200, 30, 30)) : QColor(150, 150, 150);

    if (m_reading) {
        p.setPen(QPen(needle, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(onScale(m_needleCents, 52), onScale(m_needleCents, kScaleRadius - 2));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(onScale(0, 46), 3, 3);

    // The meter is a tab stop: show when it has the keyboard.
    if (hasFocus()) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(palette().color(QPalette::Highlight), 1.5, Qt::DashLine));
        p.drawRoundedRect(QRectF(3, 3, kLogicalWidth - 6.0, kLogicalHeight - 6.0), 4, 4);
    }

    // Note, deviation and frequency.
    QFont large = font();
    large.setPixelSize(30);
    large.setBold(true);
    QFont medium = font();
    medium.setPixelSize(13);
    if (m_reading) {
        p.setPen(inTune && active ? zone.darker(130) : ink);
        p.setFont(large);
        p.drawText(QRectF(8, 140, 90, 44), Qt::AlignLeft | Qt::AlignVCenter, text(NoteLabel(*m_reading)));
        p.setFont(medium);
        p.setPen(ink);
        p.drawText(QRectF(kLogicalWidth - 108, 148, 100, 18), Qt::AlignRight | Qt::AlignVCenter,
                   text(FormatCents(m_targetCents)) + QStringLiteral(" cents"));
        p.drawText(QRectF(kLogicalWidth - 108, 166, 100, 18), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("%1 Hz").arg(m_reading->frequencyHz, 0, 'f', 2));
    } else {
        p.setFont(medium);
        p.setPen(ink);
        p.drawText(QRectF(8, 150, 140, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("No reading"));
    }
}

} // namespace corvale
