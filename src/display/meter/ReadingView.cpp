#include "ReadingView.h"

#include "HistoryStrip.h"
#include "Messages.h"
#include "MeterFace.h"
#include "MeterLayout.h"
#include "MeterPalette.h"
#include "StrobeBand.h"
#include "TranslatedMessage.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace corvale {

using namespace meter;

namespace {

// 30 frames a second is smooth for a needle and half the cost of 60.
constexpr int kFrameMs = 33;
// The strobe alone at 25: at the scale's end (50 cents) its bars move a fifth of a period a frame,
// as smooth to the eye, and a sixth of its frames are spared.
constexpr int kStrobeFrameMs = 40;
// Closer than this the needle is where it belongs: under half a pixel at the designed size.
constexpr double kSnapCents = 0.2;
constexpr int kDefaultHoldMs = 2000;

} // namespace

ReadingView::ReadingView(QWidget* parent)
    : QWidget(parent)
    , m_description(translated(messages::kNoReading))
    , m_strobe(new StrobeBand(*this))
    , m_history(new HistoryStrip(*this))
{
    m_animation.setInterval(kFrameMs);
    m_clock.start();
    m_hold.setInterval(kDefaultHoldMs);
    m_hold.setSingleShot(true);
    connect(&m_animation, &QTimer::timeout, this, &ReadingView::stepNeedle);
    connect(&m_hold, &QTimer::timeout, this, &ReadingView::dim);
}

double ReadingView::strobePhase() const
{
    return m_strobe->phase();
}

const ReadingHistory& ReadingView::history() const
{
    return m_history->history();
}

void ReadingView::setReference(double referenceHz)
{
    if (referenceHz == m_referenceHz)
        return;
    m_referenceHz = referenceHz;
    update();
}

void ReadingView::setSpelling(NoteSpelling spelling)
{
    if (spelling == m_spelling)
        return;
    m_spelling = spelling;
    m_history->setSpelling(spelling);
    if (m_reading) {
        m_reading = ReadingOfNote(m_reading->midiNote, m_reading->cents, m_reading->referenceHz, m_spelling,
                                  m_reading->offsetCents);
        m_description = describeShown();
        update();
    }
}

void ReadingView::setStrings(bool guitarMode, const std::array<std::int16_t, 6>& notes,
                             const std::array<double, 6>& cents)
{
    m_guitarMode = guitarMode;
    m_strings = notes;
    m_stringCents = cents;
}

QString ReadingView::describeShown() const
{
    const QString reading = Describe(*m_reading);
    return m_turnHint.isEmpty() ? reading : reading + QStringLiteral(": ") + m_turnHint;
}

TuningReading ReadingView::readingFor(float frequencyHz, bool& onString) const
{
    onString = false;
    if (m_guitarMode) {
        // The string nearest in pitch, up to an octave away: a slack string brought up from far
        // below still reads against its own note.
        std::optional<std::size_t> nearest;
        double nearestCents = 0.0;
        for (std::size_t k = 0; k < m_strings.size(); ++k) {
            const double stringHz = m_referenceHz * std::exp2((m_strings[k] - 69) / 12.0 + m_stringCents[k] / 1200.0);
            const double cents = 1200.0 * std::log2(frequencyHz / stringHz);
            if (std::abs(cents) <= 1200.0 && (!nearest || std::abs(cents) < std::abs(nearestCents))) {
                nearest = k;
                nearestCents = cents;
            }
        }
        if (nearest) {
            TuningReading reading = ReadingOfNote(m_strings[*nearest], nearestCents, m_referenceHz, m_spelling,
                                                  m_stringCents[*nearest]);
            reading.frequencyHz = frequencyHz;
            onString = true;
            return reading;
        }
    }
    TuningReading reading = ReadingFor(frequencyHz, m_referenceHz, m_spelling);
    // The note of a sweetened string reads against that string's target.
    for (std::size_t k = 0; k < m_strings.size(); ++k) {
        if (m_strings[k] == reading.midiNote && m_stringCents[k] != 0.0) {
            reading.offsetCents = m_stringCents[k];
            reading.cents -= m_stringCents[k];
            break;
        }
    }
    return reading;
}

void ReadingView::setFocusShown(bool shown)
{
    if (shown == m_focusShown)
        return;
    m_focusShown = shown;
    update();
}

void ReadingView::setClipping(bool clipping)
{
    if (clipping == m_clipping)
        return;
    m_clipping = clipping;
    update(); // the mark is drawn over the face, not into it
}

void ReadingView::hold()
{
    m_animation.stop();
    m_hold.stop();
    m_needleCents = m_targetCents;
    if (m_reading)
        m_dimmed = true;
    update();
}

QString ReadingView::description() const
{
    return m_description;
}

QString ReadingView::faceCents() const
{
    if (!m_reading)
        return {};
    return LocalDecimals(FormatCents(m_reading->cents)) + QLatin1Char(' ') + translated(messages::kCents);
}

QString ReadingView::faceHertz() const
{
    if (!m_reading)
        return {};
    return QStringLiteral("%1 Hz").arg(QLocale().toString(m_reading->frequencyHz, 'f', 2));
}

void ReadingView::showFrequency(float frequencyHz)
{
    m_handedHz = frequencyHz;
    bool onString = false;
    const TuningReading raw = readingFor(frequencyHz, onString);
    const bool newNote = !m_reading || m_reading->midiNote != raw.midiNote;
    const QString before = m_description;
    const double needleBefore = m_needleCents;
    const bool wasDimmed = m_dimmed;

    m_targetCents = m_filter.add(raw.midiNote, raw.cents);
    m_history->add(m_clock.elapsed() / 1000.0, raw.midiNote, m_targetCents);
    if (newNote)
        m_needleCents = m_targetCents; // a new string: no sweep over from the old one
    m_reading = ReadingOfNote(raw.midiNote, m_targetCents, m_referenceHz, m_spelling, raw.offsetCents);
    m_dimmed = false;
    m_strobe->setShown(true);
    m_hold.start();
    m_turnHint.clear();
    if (onString && std::abs(m_targetCents) > kInTuneCents)
        m_turnHint = translated(m_targetCents < 0.0 ? messages::kTuneUp : messages::kTuneDown);
    m_description = describeShown();
    const bool animate = std::abs(m_needleCents - m_targetCents) >= kSnapCents || strobeMoving();
    if (!animate)
        m_needleCents = m_targetCents;
    const bool faceChanged = m_description != before || m_needleCents != needleBefore || wasDimmed;
    const bool needleMoves = std::abs(m_needleCents - m_targetCents) >= kSnapCents;
    if (animate && m_animation.isActive()) {
        if (needleMoves) {
            // Full frames follow at the full rate, and the next one shows the block's point.
            setFrameInterval(kFrameMs);
            return;
        }
        // The strobe alone moves: the block's point and the next strobe frame go to the screen
        // in one paint, and the frame clock starts over from here. A slow strobe then moves
        // with the blocks and never costs a paint of its own.
        m_historyDue = true;
        if (faceChanged)
            update();
        stepNeedle();
        if (m_animation.isActive())
            m_animation.start();
        return;
    }
    if (animate) {
        setFrameInterval(frameIntervalMs(needleMoves));
        m_lastFrameMs = m_clock.elapsed();
        m_animation.start();
    }
    // The history has a new point; the rest repaints only if it changed.
    if (faceChanged)
        update();
    else
        m_history->update();
}

int ReadingView::frameIntervalMs(bool needleMoves) const
{
    // The needle eases at full rate; the strobe alone gets a frame each time its pattern has
    // moved half a pixel (at the designed size), at most 25 and at least four times a second: as
    // smooth as the eye can tell, without redrawing what did not move.
    if (needleMoves)
        return kFrameMs;
    const double pixelsPerSecond = std::abs(m_targetCents) * StrobePhase::kPeriodsPerSecondPerCent * kStrobePeriod;
    if (!(pixelsPerSecond > 0.0))
        return kFrameMs;
    return static_cast<int>(std::clamp(500.0 / pixelsPerSecond, double(kStrobeFrameMs), 250.0));
}

void ReadingView::setFrameInterval(int milliseconds)
{
    // Setting it restarts a running timer: a reading every 100 ms would then keep a longer
    // interval from ever running out.
    if (m_animation.interval() != milliseconds)
        m_animation.setInterval(milliseconds);
}

bool ReadingView::strobeMoving() const
{
    // Still in tune to a twentieth of a cent: the pattern would move less than a pixel a minute.
    return isActive() && std::abs(m_targetCents) >= 0.05;
}

void ReadingView::stepNeedle()
{
    const qint64 now = m_clock.elapsed();
    const double seconds = (now - m_lastFrameMs) / 1000.0;
    m_lastFrameMs = now;
    const double gap = m_targetCents - m_needleCents;
    const bool needleMoves = std::abs(gap) >= kSnapCents;
    if (needleMoves)
        m_needleCents += 0.3 * gap;
    else
        m_needleCents = m_targetCents;
    // The strobe's band repaints itself; the rest of the face only while the needle moves.
    if (strobeMoving())
        m_strobe->advance(m_targetCents, seconds);
    if (!needleMoves && !strobeMoving())
        m_animation.stop();
    else
        setFrameInterval(frameIntervalMs(needleMoves));
    if (needleMoves || !strobeMoving())
        update();
    else if (m_historyDue)
        m_history->update();
    m_historyDue = false;
}

void ReadingView::dim()
{
    m_dimmed = true;
    m_animation.stop();
    m_needleCents = m_targetCents;
    update();
}

void ReadingView::resizeEvent(QResizeEvent* event)
{
    m_strobe->place();
    m_history->place();
    QWidget::resizeEvent(event);
}

const QPixmap& ReadingView::face() const
{
    const bool active = isActive();
    const qreal ratio = devicePixelRatioF();
    const QString key = QStringLiteral("%1x%2@%3/%4/%5/%6")
                            .arg(width())
                            .arg(height())
                            .arg(ratio)
                            .arg(active)
                            .arg(m_referenceHz)
                            .arg(m_focusShown);
    if (key != m_faceKey) {
        m_face = QPixmap(size() * ratio);
        m_face.setDevicePixelRatio(ratio);
        m_face.fill(Qt::transparent);
        QPainter face(&m_face);
        face.setRenderHint(QPainter::Antialiasing);
        face.scale(width() / double(kFaceWidth), height() / double(kFaceHeight));
        paintFace(face, active);
        m_faceKey = key;
    }
    return m_face;
}

void ReadingView::paintFace(QPainter& p, bool active) const
{
    const QColor ink = kText(active);
    const QColor zone = kZone(active);

    PaintOutline(p);

    // In-tune zone.
    QPainterPath band;
    band.moveTo(OnScale(-kInTuneCents, kScaleRadius + 6));
    for (double c = -kInTuneCents; c <= kInTuneCents; c += 1.0)
        band.lineTo(OnScale(c, kScaleRadius + 6));
    for (double c = kInTuneCents; c >= -kInTuneCents; c -= 1.0)
        band.lineTo(OnScale(c, kScaleRadius - 10));
    band.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(zone);
    p.drawPath(band);

    // Scale: a tick every 5 cents, long ones every 10, labels at -50, -25, 0, +25, +50.
    QFont small = font();
    small.setPixelSize(kSmallPixels);
    p.setFont(small);
    for (int c = -50; c <= 50; c += 5) {
        const double inner = c % 10 == 0 ? kScaleRadius - 10 : kScaleRadius - 5;
        p.setPen(QPen(ink, c == 0 ? 2.0 : 1.0));
        p.drawLine(OnScale(c, inner), OnScale(c, kScaleRadius));
        if (c % 25 == 0) {
            const QPointF at = OnScale(c, kScaleRadius + 14);
            const QString label = c > 0 ? QStringLiteral("+%1").arg(c) : QString::number(c);
            p.drawText(QRectF(at.x() - 16, at.y() - 7, 32, 14), Qt::AlignCenter, label);
        }
    }

    // The strobe's band and the history's strip, with the history's in-tune zone, its line and
    // its scale.
    p.setPen(QPen(kBandBorder, 1.0));
    p.setBrush(kBandFill);
    p.drawRect(kStrobeBand);
    p.drawRect(kHistoryBand);
    const QRectF trace = kHistoryTrace;
    const double zoneHalf = kInTuneCents / kHistoryCents * trace.height() / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(kHistoryZone(active));
    p.drawRect(QRectF(trace.left(), trace.center().y() - zoneHalf, trace.width(), 2 * zoneHalf));
    p.setPen(QPen(zone, 1.0));
    p.drawLine(QPointF(trace.left(), trace.center().y()), QPointF(trace.right(), trace.center().y()));
    QFont scale = font();
    scale.setPixelSize(kScalePixels);
    p.setFont(scale);
    p.setPen(kBandScale);
    p.drawText(kHistoryScaleLabel, Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("\u00b1%1 c").arg(kHistoryCents, 0, 'f', 0));

    p.setPen(ink);
    p.drawText(kReferenceLabel, Qt::AlignLeft | Qt::AlignVCenter, ReferenceText(m_referenceHz));
    p.drawText(kUnitLabel, Qt::AlignRight | Qt::AlignVCenter, translated(messages::kCents));

    if (m_focusShown)
        PaintFocusRing(p, palette());
}

void ReadingView::paintEvent(QPaintEvent*)
{
    const bool active = isActive();
    QPainter p(this);
    p.drawPixmap(0, 0, face());
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(width() / double(kFaceWidth), height() / double(kFaceHeight));

    const bool inTune = m_reading && std::abs(m_targetCents) <= kInTuneCents;
    const QColor ink = kText(active);
    if (m_reading) {
        const QColor needle = active ? (inTune ? kInTune : kOff) : kNeedleDimmed;
        p.setPen(QPen(needle, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(OnScale(m_needleCents, 30), OnScale(m_needleCents, kScaleRadius - 2));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(OnScale(0, 24), 3, 3);
    if (m_clipping)
        PaintClipMark(p, font(), kReadingClipMark, Qt::AlignLeft);

    // Note, deviation and frequency.
    QFont large = font();
    large.setPixelSize(kNotePixels);
    large.setBold(true);
    QFont medium = font();
    medium.setPixelSize(kMediumPixels);
    if (m_reading) {
        p.setPen(inTune && active ? kInTuneText : ink);
        p.setFont(large);
        const QString note = FromStd(NoteLabel(*m_reading));
        p.drawText(kNoteLabel, Qt::AlignLeft | Qt::AlignVCenter, note);
        if (m_reading->offsetCents != 0.0) {
            // A sweetened string's offset in small type after the note, in its upper half, as
            // a strobe tuner marks a sweetened target.
            QFont small = font();
            small.setPixelSize(kSmallPixels);
            small.setBold(true);
            p.setFont(small);
            const qreal noteWidth = QFontMetricsF(large).horizontalAdvance(note) + 2.0;
            const QRectF offset(kNoteLabel.left() + noteWidth, kNoteLabel.top(), kNoteLabel.width() - noteWidth,
                                kNoteLabel.height() / 2.0 + 2.0);
            p.drawText(offset, Qt::AlignLeft | Qt::AlignVCenter,
                       QStringLiteral("(%1)").arg(LocalDecimals(FormatCents(m_reading->offsetCents))));
        }
        p.setFont(medium);
        p.setPen(ink);
        p.drawText(kCentsLabel, Qt::AlignCenter, faceCents());
        p.drawText(kHertzLabel, Qt::AlignRight | Qt::AlignVCenter, faceHertz());
        if (!m_turnHint.isEmpty()) {
            QFont hint = font();
            hint.setPixelSize(kSmallPixels);
            hint.setBold(true);
            p.setFont(hint);
            p.setPen(active ? kOff : ink);
            p.drawText(kTurnHint, Qt::AlignRight | Qt::AlignVCenter, m_turnHint);
        }
    } else {
        p.setFont(medium);
        p.setPen(ink);
        p.drawText(kNoReadingLabel, Qt::AlignLeft | Qt::AlignVCenter, translated(messages::kNoReading));
    }
}

} // namespace corvale
