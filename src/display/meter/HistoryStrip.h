#pragma once

#include "FaceBand.h"
#include "ReadingHistory.h"
#include "TuningReading.h"

#include <QHash>
#include <QStaticText>

namespace corvale {

// The trace of the last ten seconds of readings along the bottom of the face, +-10 cents, green
// within the in-tune zone, with the note's name where a new one begins.
class HistoryStrip : public FaceBand {
    Q_OBJECT
public:
    explicit HistoryStrip(ReadingView& view);

    // A new point. The view repaints the strip: at once, or with the strobe's next frame where
    // one is due.
    void add(double seconds, int midiNote, double cents);
    void setSpelling(NoteSpelling spelling);
    const ReadingHistory& history() const { return m_history; }

protected:
    void paintContent(QPainter& painter, bool active) const override;

private:
    const QStaticText& noteLabel(const QString& label) const;

    ReadingHistory m_history;
    NoteSpelling m_spelling = NoteSpelling::Sharps;
    mutable QHash<QString, QStaticText> m_noteLabels;
};

} // namespace corvale
