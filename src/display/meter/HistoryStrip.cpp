#include "HistoryStrip.h"

#include "MeterFace.h"
#include "MeterLayout.h"
#include "MeterPalette.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace corvale {

using namespace meter;

HistoryStrip::HistoryStrip(ReadingView& view)
    : FaceBand(view, kHistoryInside)
{
}

void HistoryStrip::add(double seconds, int midiNote, double cents)
{
    m_history.add(seconds, midiNote, cents);
}

void HistoryStrip::setSpelling(NoteSpelling spelling)
{
    if (spelling == m_spelling)
        return;
    m_spelling = spelling;
    update();
}

void HistoryStrip::paintContent(QPainter& p, bool active) const
{
    const auto& points = m_history.points();
    if (points.empty())
        return;
    const double newest = points.back().seconds;
    const QRectF band = kHistoryInside;
    // The note names stand in a row of their own above the trace, so the trace never strikes
    // through them.
    const QRectF trace = kHistoryTrace;
    auto place = [&](const ReadingHistory::Point& point) {
        const double x = band.right() - (newest - point.seconds) / ReadingHistory::kSpanSeconds * band.width();
        const double y = trace.center().y()
            - std::clamp(point.cents, -kHistoryCents, kHistoryCents) / kHistoryCents * trace.height() / 2;
        return QPointF(x, y);
    };
    QFont tiny = font();
    tiny.setPixelSize(kTinyPixels);
    p.setFont(tiny);
    const QColor sharp = kTraceOff(active);
    const QColor inTune = kTraceInTune(active);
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
            const QStaticText& label = noteLabel(FromStd(NoteLabel(named)));
            // A label that would overlap the one before it is left out.
            if (at.x() + 1 > lastLabelRight) {
                p.setPen(kHistoryLabel(active));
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
}

const QStaticText& HistoryStrip::noteLabel(const QString& label) const
{
    // Laid out once per note: shaping the same few names ten times a second is most of what the
    // strip would cost.
    auto found = m_noteLabels.find(label);
    if (found == m_noteLabels.end()) {
        QStaticText laidOut(label);
        laidOut.setTextFormat(Qt::PlainText);
        QFont tiny = font();
        tiny.setPixelSize(kTinyPixels);
        laidOut.prepare(QTransform(), tiny);
        found = m_noteLabels.insert(label, laidOut);
    }
    return *found;
}

} // namespace corvale
