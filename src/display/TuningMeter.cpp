#include "TuningMeter.h"

#include "Messages.h"
#include "MeterLayout.h"
#include "MeterPalette.h"
#include "TranslatedMessage.h"

#include <QLocale>

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace corvale {

using namespace meter;

namespace {

constexpr double kScaleCents = 50.0;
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

QString describe(const TuningReading& reading)
{
    return text(DescribeReading(reading, translated(messages::kReadingDescription).toStdString()));
}

// A number the face shows, with the user's decimal separator.
QString localDecimals(const std::string& number)
{
    QString shown = text(number);
    return shown.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

} // namespace

TuningMeter::TuningMeter(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(translated(messages::kMeterName));
    setAccessibleDescription(translated(messages::kNoReading));
    m_animation.setInterval(kFrameMs);
    m_clock.start();
    m_hold.setInterval(kDefaultHoldMs);
    m_hold.setSingleShot(true);
    connect(&m_animation, &QTimer::timeout, this, &TuningMeter::stepNeedle);
    connect(&m_hold, &QTimer::timeout, this, &TuningMeter::dim);
    m_strumNames = StrumStringNames(m_strumNotes, m_spelling);
}

void TuningMeter::setStrumMode(bool on)
{
    if (on == m_strumMode)
        return;
    m_strumMode = on;
    m_animation.stop();
    m_hold.stop();
    if (on) {
        // A strum starts with nothing heard: no row keeps a reading from before.
        m_strumReading = {};
        m_strumShown = strumShown();
        describeStrum();
    } else {
        m_needleCents = m_targetCents;
        if (m_reading)
            m_dimmed = true;
        setAccessibleDescription(m_reading ? describe(*m_reading) : translated(messages::kNoReading));
    }
    m_faceKey.clear();
    update();
}

void TuningMeter::setStrumNotes(const std::array<std::int16_t, StrumReading::kStrings>& notes)
{
    m_strumNotes = notes;
    m_strumNames = StrumStringNames(m_strumNotes, m_spelling);
    m_strumReading = {};
    if (m_strumMode) {
        m_strumShown = strumShown();
        describeStrum();
        update();
    }
}

void TuningMeter::ShowStrum(const StrumReading& reading)
{
    m_strumReading = reading;
    if (!m_strumMode)
        return;
    const QString shown = strumShown();
    if (shown == m_strumShown)
        return;
    m_strumShown = shown;
    describeStrum();
    update();
}

QString TuningMeter::faceStrumCents(std::size_t string) const
{
    return localDecimals(StrumCents(m_strumReading.strings.at(string)));
}

void TuningMeter::describeStrum()
{
    const QString description = text(DescribeStrum(m_strumNames, m_strumReading));
    // Assistive technology hears of a new description only when there is one.
    if (description != accessibleDescription())
        setAccessibleDescription(description);
}

void TuningMeter::TuningFreq(const std::int16_t& referenceHz)
{
    const double effective = EffectiveReference(referenceHz);
    if (effective == m_referenceHz)
        return;
    m_referenceHz = effective;
    update();
}

void TuningMeter::setSpelling(NoteSpelling spelling)
{
    if (spelling == m_spelling)
        return;
    m_spelling = spelling;
    m_strumNames = StrumStringNames(m_strumNotes, m_spelling);
    if (m_strumMode) {
        m_strumShown = strumShown();
        describeStrum();
    }
    if (m_reading) {
        m_reading = ReadingOfNote(m_reading->midiNote, m_reading->cents, m_reading->referenceHz, m_spelling);
        if (!m_strumMode)
            setAccessibleDescription(describe(*m_reading));
    }
    update();
}

QString TuningMeter::faceCents() const
{
    if (!m_reading)
        return {};
    return localDecimals(FormatCents(m_reading->cents)) + QLatin1Char(' ') + translated(messages::kCents);
}

QString TuningMeter::faceHertz() const
{
    if (!m_reading)
        return {};
    return QStringLiteral("%1 Hz").arg(QLocale().toString(m_reading->frequencyHz, 'f', 2));
}

void TuningMeter::ShowFrequency(float frequencyHz)
{
    // The rows of a strum show what the strum analysis hands them, and nothing else.
    if (!(frequencyHz > 0.0f) || m_strumMode)
        return;
    m_handedHz = frequencyHz;
    const TuningReading raw = ReadingFor(frequencyHz, m_referenceHz, m_spelling);
    const bool newNote = !m_reading || m_reading->midiNote != raw.midiNote;
    const QString before = accessibleDescription();
    const double needleBefore = m_needleCents;
    const bool wasDimmed = m_dimmed;

    m_targetCents = m_filter.add(raw.midiNote, raw.cents);
    m_history.add(m_clock.elapsed() / 1000.0, raw.midiNote, m_targetCents);
    if (newNote)
        m_needleCents = m_targetCents; // a new string: no sweep over from the old one
    const TuningReading reading = ReadingOfNote(raw.midiNote, m_targetCents, m_referenceHz, m_spelling);
    m_reading = reading;
    m_dimmed = false;
    m_hold.start();
    const QString description = describe(reading);
    // Assistive technology hears of a new description only when there is one.
    if (description != before)
        setAccessibleDescription(description);
    const bool animate = std::abs(m_needleCents - m_targetCents) >= kSnapCents || strobeMoving();
    if (!animate)
        m_needleCents = m_targetCents;
    const bool faceChanged = description != before || m_needleCents != needleBefore || wasDimmed;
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
        update(bandRect(kHistoryBand));
}

int TuningMeter::frameIntervalMs(bool needleMoves) const
{
    // The needle eases at full rate; the strobe alone gets a frame each time its pattern has
    // moved half a pixel (at the designed size), no sooner than the full rate and at least four
    // times a second: as smooth as the eye can tell, without redrawing what did not move.
    if (needleMoves)
        return kFrameMs;
    const double pixelsPerSecond = std::abs(m_targetCents) * StrobePhase::kPeriodsPerSecondPerCent * kStrobePeriod;
    if (!(pixelsPerSecond > 0.0))
        return kFrameMs;
    return static_cast<int>(std::clamp(500.0 / pixelsPerSecond, double(kFrameMs), 250.0));
}

void TuningMeter::setFrameInterval(int milliseconds)
{
    // Setting it restarts a running timer: a reading every 100 ms would then keep a longer
    // interval from ever running out.
    if (m_animation.interval() != milliseconds)
        m_animation.setInterval(milliseconds);
}

bool TuningMeter::strobeMoving() const
{
    // Still in tune to a twentieth of a cent: the pattern would move less than a pixel a minute.
    return m_reading && !m_dimmed && std::abs(m_targetCents) >= 0.05;
}

void TuningMeter::stepNeedle()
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
    if (strobeMoving())
        m_strobe.advance(m_targetCents, seconds);
    if (!needleMoves && !strobeMoving())
        m_animation.stop();
    else
        setFrameInterval(frameIntervalMs(needleMoves));
    if (needleMoves || !strobeMoving()) {
        update();
    } else {
        // The strobe alone moves, and the history when a block brought a point: only their bands
        // change.
        QRegion bands(bandRect(kStrobeBand));
        if (m_historyDue)
            bands += bandRect(kHistoryBand);
        update(bands);
    }
    m_historyDue = false;
}

void TuningMeter::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The reference text's place, in the face's logical coordinates.
    const QPointF at(event->position().x() * kLogicalWidth / width(),
                     event->position().y() * kLogicalHeight / height());
    if (QRectF(0, 0, 150, 22).contains(at))
        emit referenceDoubleClicked();
    QWidget::mouseDoubleClickEvent(event);
}

void TuningMeter::dim()
{
    m_dimmed = true;
    m_animation.stop();
    m_needleCents = m_targetCents;
    update();
}

void TuningMeter::paintStrobe(QPainter& p, bool active) const
{
    // Bars a period apart, shifted by the phase: drifting right when sharp, left when flat.
    p.save();
    p.setClipRect(kStrobeBand.adjusted(1, 1, -1, -1));
    p.setPen(Qt::NoPen);
    p.setBrush(meter::kStrobeBar(active));
    const double shift = m_strobe.phase() * kStrobePeriod;
    for (double x = kStrobeBand.left() - kStrobePeriod + shift; x < kStrobeBand.right(); x += kStrobePeriod)
        p.drawRect(QRectF(x, kStrobeBand.top() + 1, kStrobePeriod / 2, kStrobeBand.height() - 2));
    p.restore();
}

void TuningMeter::paintHistory(QPainter& p, bool active) const
{
    const auto& points = m_history.points();
    if (points.empty())
        return;
    const double newest = points.back().seconds;
    const QRectF band = kHistoryBand.adjusted(1, 1, -1, -1);
    // The note names stand in a row of their own above the trace, so the trace never strikes
    // through them.
    const QRectF trace = historyTrace();
    auto place = [&](const ReadingHistory::Point& point) {
        const double x = band.right() - (newest - point.seconds) / ReadingHistory::kSpanSeconds * band.width();
        const double y = trace.center().y()
            - std::clamp(point.cents, -kHistoryCents, kHistoryCents) / kHistoryCents * trace.height() / 2;
        return QPointF(x, y);
    };
    p.save();
    p.setClipRect(band);
    QFont tiny = font();
    tiny.setPixelSize(meter::kTinyPixels);
    p.setFont(tiny);
    const QColor sharp = meter::kTraceOff(active);
    const QColor inTune = meter::kTraceInTune(active);
    auto inkFor = [&](double cents) { return std::abs(cents) <= kInTuneCents ? inTune : sharp; };
    // The trace is drawn a run of one ink at a time: a hundred points cost a few strokes, not a
    // hundred, at ten repaints a second.
    QPolygonF run;
    QColor runInk;
    auto endRun = [&] {
        if (run.size() == 1) {
            p.setPen(Qt::NoPen);
            p.setBrush(runInk);
            p.drawEllipse(run.front(), 1.2, 1.2);
        } else if (run.size() > 1) {
            p.setPen(QPen(runInk, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPolyline(run);
        }
        run.clear();
    };
    double lastLabelRight = -1e9;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const QPointF at = place(points[i]);
        const bool newNote = i == 0 || points[i].midiNote != points[i - 1].midiNote;
        if (newNote) {
            endRun();
            const TuningReading named = ReadingOfNote(points[i].midiNote, 0.0, 440.0, m_spelling);
            const QStaticText& label = noteLabel(text(NoteLabel(named)));
            // A label that would overlap the one before it is left out.
            if (at.x() + 1 > lastLabelRight) {
                p.setPen(meter::kHistoryLabel(active));
                p.drawStaticText(QPointF(at.x() + 1, band.top()), label);
                lastLabelRight = at.x() + 1 + label.size().width() + 2;
            }
            runInk = inkFor(points[i].cents);
            run.append(at);
            continue;
        }
        const QColor ink = inkFor(0.5 * (points[i].cents + points[i - 1].cents));
        if (ink != runInk) {
            const QPointF from = run.isEmpty() ? place(points[i - 1]) : run.back();
            endRun();
            run.append(from);
            runInk = ink;
        }
        run.append(at);
    }
    endRun();
    p.restore();
}

const QStaticText& TuningMeter::noteLabel(const QString& label) const
{
    // Laid out once per note: shaping the same few names ten times a second is most of what the
    // strip would cost.
    auto found = m_noteLabels.find(label);
    if (found == m_noteLabels.end()) {
        QStaticText laidOut(label);
        laidOut.setTextFormat(Qt::PlainText);
        QFont tiny = font();
        tiny.setPixelSize(meter::kTinyPixels);
        laidOut.prepare(QTransform(), tiny);
        found = m_noteLabels.insert(label, laidOut);
    }
    return *found;
}

QRectF TuningMeter::historyTrace()
{
    const QRectF band = kHistoryBand.adjusted(1, 1, -1, -1);
    return QRectF(band.left(), band.top() + 8, band.width(), band.height() - 9);
}

void TuningMeter::paintFace(QPainter& p, bool active) const
{
    const QColor ink = meter::kText(active);
    const QColor zone = meter::kZone(active);

    p.setPen(QPen(meter::kFaceBorder, 1.0));
    p.setBrush(meter::kFaceFill);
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
    small.setPixelSize(meter::kSmallPixels);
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

    // The strobe band and the history strip, with the history's in-tune line.
    p.setPen(QPen(meter::kBandBorder, 1.0));
    p.setBrush(meter::kBandFill);
    p.drawRect(kStrobeBand);
    p.drawRect(kHistoryBand);
    // The history's in-tune zone and its line, and the strip's scale.
    const QRectF trace = historyTrace();
    const double zoneHalf = kInTuneCents / kHistoryCents * trace.height() / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(meter::kHistoryZone(active));
    p.drawRect(QRectF(trace.left(), trace.center().y() - zoneHalf, trace.width(), 2 * zoneHalf));
    p.setPen(QPen(zone, 1.0));
    p.drawLine(QPointF(trace.left(), trace.center().y()), QPointF(trace.right(), trace.center().y()));
    QFont scale = font();
    scale.setPixelSize(meter::kScalePixels);
    p.setFont(scale);
    p.setPen(meter::kBandScale);
    p.drawText(QRectF(kHistoryBand.right() - 40, kHistoryBand.top() + 1, 38, 8), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("\u00b1%1 c").arg(kHistoryCents, 0, 'f', 0));

    p.setPen(ink);
    p.drawText(QRectF(8, 4, 140, 14), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("A4 = %1 Hz").arg(m_referenceHz, 0, 'f', 0));
    p.drawText(QRectF(kLogicalWidth - 68, 4, 60, 14), Qt::AlignRight | Qt::AlignVCenter, translated(messages::kCents));
}

namespace {

double strumMarkerX(double cents)
{
    const double middle = 0.5 * (kStrumScaleLeft + kStrumScaleRight);
    return middle
        + std::clamp(cents, -kScaleCents, kScaleCents) / kScaleCents * 0.5 * (kStrumScaleRight - kStrumScaleLeft);
}

} // namespace

QRectF TuningMeter::strumRow(std::size_t string)
{
    return {8.0, kStrumTop + static_cast<double>(string) * kStrumRow, kLogicalWidth - 16.0, kStrumRow};
}

QString TuningMeter::strumShown() const
{
    QString shown;
    for (std::size_t k = 0; k < StrumReading::kStrings; ++k) {
        const StringReading& string = m_strumReading.strings[k];
        shown += text(m_strumNames[k]) + QLatin1Char(' ') + faceStrumCents(k);
        // The marker moves in half pixels at the designed size.
        if (string.present)
            shown += QStringLiteral("@%1").arg(std::lround(2.0 * strumMarkerX(string.cents)));
        shown += QLatin1Char(';');
    }
    return shown;
}

void TuningMeter::paintStrum(QPainter& p) const
{
    const QColor ink(20, 20, 20);
    const QColor faint(150, 150, 150);
    const QColor zone(60, 170, 70);
    p.setPen(QPen(meter::kFaceBorder, 1.0));
    p.setBrush(meter::kFaceFill);
    p.drawRoundedRect(QRectF(0.5, 0.5, kLogicalWidth - 1.0, kLogicalHeight - 1.0), 6, 6);

    QFont medium = font();
    medium.setPixelSize(meter::kMediumPixels);
    p.setFont(medium);
    p.setPen(ink);
    p.drawText(QRectF(8, 4, 140, 14), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("A4 = %1 Hz").arg(m_referenceHz, 0, 'f', 0));
    p.drawText(QRectF(kLogicalWidth - 68, 4, 60, 14), Qt::AlignRight | Qt::AlignVCenter, translated(messages::kCents));

    QFont name = font();
    name.setPixelSize(meter::kStringNamePixels);
    name.setBold(true);
    const double zoneHalf = kInTuneCents / kScaleCents * 0.5 * (kStrumScaleRight - kStrumScaleLeft);
    const double middle = 0.5 * (kStrumScaleLeft + kStrumScaleRight);
    for (std::size_t k = 0; k < StrumReading::kStrings; ++k) {
        const StringReading& string = m_strumReading.strings[k];
        const QRectF row = strumRow(k);
        const double top = row.top();
        const bool inTune = string.present && std::abs(string.cents) <= kInTuneCents;

        p.setFont(name);
        p.setPen(string.present ? (inTune ? zone.darker(130) : ink) : faint);
        p.drawText(QRectF(row.left(), top, 46, kStrumRow), Qt::AlignLeft | Qt::AlignVCenter, text(m_strumNames[k]));
        p.setFont(medium);
        p.setPen(string.present ? ink : faint);
        p.drawText(QRectF(54, top, 52, kStrumRow), Qt::AlignRight | Qt::AlignVCenter, faceStrumCents(k));

        // The row's scale: -50 to +50 cents, the in-tune zone, the middle, and the marker.
        const double centre = top + 0.5 * kStrumRow;
        const QRectF scale(kStrumScaleLeft, centre - 5.0, kStrumScaleRight - kStrumScaleLeft, 10.0);
        p.setPen(QPen(faint, 1.0));
        p.setBrush(meter::kBandFill);
        p.drawRect(scale);
        p.setPen(Qt::NoPen);
        p.setBrush(meter::kStrumInTuneFill);
        p.drawRect(QRectF(middle - zoneHalf, scale.top(), 2.0 * zoneHalf, scale.height()));
        p.setPen(QPen(zone, 1.0));
        p.drawLine(QPointF(middle, scale.top()), QPointF(middle, scale.bottom()));
        if (string.present) {
            const double x = strumMarkerX(string.cents);
            p.setPen(QPen(inTune ? meter::kInTune : meter::kOff, 2.5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(x, scale.top() - 2.0), QPointF(x, scale.bottom() + 2.0));
        }
    }
}

void TuningMeter::paintFocus(QPainter& p) const
{
    // The meter is a tab stop: show when it has the keyboard.
    if (!hasFocus())
        return;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette().color(QPalette::Highlight), 1.5, Qt::DashLine));
    p.drawRoundedRect(QRectF(3, 3, kLogicalWidth - 6.0, kLogicalHeight - 6.0), 4, 4);
}

QRect TuningMeter::bandRect(const QRectF& band) const
{
    const double sx = width() / double(kLogicalWidth), sy = height() / double(kLogicalHeight);
    return QRectF(band.left() * sx, band.top() * sy, band.width() * sx, band.height() * sy)
        .toAlignedRect()
        .adjusted(-1, -1, 1, 1);
}

void TuningMeter::paintEvent(QPaintEvent* event)
{
    if (m_strumMode) {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(width() / double(kLogicalWidth), height() / double(kLogicalHeight));
        paintStrum(p);
        paintFocus(p);
        return;
    }
    const bool active = m_reading && !m_dimmed;
    const qreal ratio = devicePixelRatioF();

    // The face changes only with the size, the dimming and the reference: draw it once for each.
    const QString key =
        QStringLiteral("%1x%2@%3/%4/%5").arg(width()).arg(height()).arg(ratio).arg(active).arg(m_referenceHz);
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
    // A frame of the bands alone (the needle at rest): the strobe and the history are drawn
    // again, and nothing whose text would have to be laid out.
    if ((event->region() - bandRect(kStrobeBand) - bandRect(kHistoryBand)).isEmpty()) {
        if (m_reading)
            paintStrobe(p, active);
        paintHistory(p, active);
        paintFocus(p); // its lower edge runs through the history's band
        return;
    }

    const bool inTune = m_reading && std::abs(m_targetCents) <= kInTuneCents;
    const QColor ink = meter::kText(active);
    const QColor zone = meter::kZone(active);
    const QColor needle = active ? (inTune ? meter::kInTune : meter::kOff) : meter::kNeedleDimmed;

    if (m_reading) {
        p.setPen(QPen(needle, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(onScale(m_needleCents, 30), onScale(m_needleCents, kScaleRadius - 2));
        paintStrobe(p, active);
    }
    paintHistory(p, active);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(onScale(0, 24), 3, 3);

    paintFocus(p);

    // Note, deviation and frequency.
    QFont large = font();
    large.setPixelSize(meter::kNotePixels);
    large.setBold(true);
    QFont medium = font();
    medium.setPixelSize(meter::kMediumPixels);
    if (m_reading) {
        p.setPen(inTune && active ? zone.darker(130) : ink);
        p.setFont(large);
        p.drawText(QRectF(8, 137, 90, 26), Qt::AlignLeft | Qt::AlignVCenter, text(NoteLabel(*m_reading)));
        p.setFont(medium);
        p.setPen(ink);
        p.drawText(QRectF(96, 137, 90, 26), Qt::AlignCenter, faceCents());
        p.drawText(QRectF(kLogicalWidth - 108, 137, 100, 26), Qt::AlignRight | Qt::AlignVCenter, faceHertz());
    } else {
        p.setFont(medium);
        p.setPen(ink);
        p.drawText(QRectF(8, 137, 140, 26), Qt::AlignLeft | Qt::AlignVCenter, translated(messages::kNoReading));
    }
}

} // namespace corvale
