#pragma once

#include "MeterLayout.h"
#include "NeedleFilter.h"
#include "ReadingHistory.h"
#include "StrobePhase.h"
#include "StrumSink.h"
#include "StrumText.h"
#include "TuningMeterControl.h"
#include "TuningReading.h"

#include <QElapsedTimer>
#include <QHash>
#include <QPixmap>
#include <QStaticText>
#include <QTimer>
#include <QWidget>

#include <optional>

class QPainter;

namespace corvale {

// The tuning meter: the nearest note with its octave, the deviation in cents on a -50..+50 scale
// with a needle and an in-tune zone, a strobe band below the scale, the frequency, the reference
// pitch, and a trace of the last ten seconds of readings (+-10 cents) along the bottom. Note,
// cents, hertz, trace and the accessible description all show the needle's filtered value. The needle
// moves through a NeedleFilter and eases to its place; the strobe drifts with the needle's
// deviation while a reading is fresh. Some time after the last reading the display dims but
// keeps the note. Idle, it runs no timer and paints nothing.
// In strum mode it shows six rows instead, one for each string of the tuning, the lowest at the
// bottom as the string buttons are: the string's note, its cents to a tenth and a small scale
// with a marker, green within the in-tune zone, or "-" where the string is not heard.
class TuningMeter : public QWidget, public TuningMeterControl, public StrumSink {
    Q_OBJECT
public:
    // The size the meter is designed for; it paints in this logical space at any size.
    static constexpr int kLogicalWidth = meter::kFaceWidth;
    static constexpr int kLogicalHeight = meter::kFaceHeight;
    // Deviation within which a string counts as in tune.
    static constexpr double kInTuneCents = 5.0;
    // A strum's row for string `string` (0 the lowest, String #1), in the face's logical
    // coordinates: in the string buttons' order, String #1 at the top.
    static QRectF strumRow(std::size_t string);
    // The history strip's scale either side of in tune: the drifts of a held string are a few
    // cents.
    static constexpr double kHistoryCents = 10.0;

    explicit TuningMeter(QWidget* parent = nullptr);

    void TuningFreq(const std::int16_t& referenceHz) override;
    // Sharps or flats for the notes between the naturals, as the strings' tuning names them.
    void setSpelling(NoteSpelling spelling);
    NoteSpelling spelling() const { return m_spelling; }
    void ShowFrequency(float frequencyHz) override;

    double referenceHz() const { return m_referenceHz; }
    const std::optional<TuningReading>& lastReading() const { return m_reading; }
    // The last frequency the meter was handed, before its filter.
    float handedHz() const { return m_handedHz; }
    double needleCents() const { return m_needleCents; }
    double targetCents() const { return m_targetCents; }
    bool isDimmed() const { return m_dimmed; }
    bool isAnimating() const { return m_animation.isActive(); }
    double strobePhase() const { return m_strobe.phase(); }
    const ReadingHistory& history() const { return m_history; }
    // The reading's cents and hertz as the face writes them, in the user's language and with its
    // decimal separator (empty without a reading). The accessible description keeps one form.
    QString faceCents() const;
    QString faceHertz() const;
    void setHoldTime(int milliseconds) { m_hold.setInterval(milliseconds); }

    bool strumMode() const { return m_strumMode; }
    void setStrumMode(bool on);
    // The tuning's six notes, lowest first, named with the meter's spelling.
    void setStrumNotes(const std::array<std::int16_t, StrumReading::kStrings>& notes);
    const StrumNames& strumNames() const { return m_strumNames; }
    void ShowStrum(const StrumReading& reading) override;
    const StrumReading& strumReading() const { return m_strumReading; }
    // A row's cents as the face writes them, in the user's language ("-" for a string not heard).
    QString faceStrumCents(std::size_t string) const;

    QSize sizeHint() const override { return {kLogicalWidth, kLogicalHeight}; }

signals:
    // A double click on the reference pitch ("A4 = 440 Hz") in the face's top left corner.
    void referenceDoubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void stepNeedle();
    void dim();
    void paintFace(QPainter& painter, bool active) const;
    void paintStrobe(QPainter& painter, bool active) const;
    void paintHistory(QPainter& painter, bool active) const;
    void paintFocus(QPainter& painter) const;
    void paintStrum(QPainter& painter) const;
    // What the rows show, as text: the face repaints only when it changes.
    QString strumShown() const;
    void describeStrum();
    // Where the trace runs inside the history band, below the row of note names.
    static QRectF historyTrace();

    const QStaticText& noteLabel(const QString& label) const;
    bool strobeMoving() const;
    int frameIntervalMs(bool needleMoves) const;
    void setFrameInterval(int milliseconds);
    // A band of the face, in the widget's pixels, with a pixel to spare around it.
    QRect bandRect(const QRectF& band) const;

    double m_referenceHz = 440.0;
    NoteSpelling m_spelling = NoteSpelling::Sharps;
    float m_handedHz = 0.0f;
    // The note with the needle's filtered deviation and the frequency that goes with it.
    std::optional<TuningReading> m_reading;
    NeedleFilter m_filter;
    double m_targetCents = 0.0;
    double m_needleCents = 0.0;
    bool m_dimmed = false;
    QTimer m_animation;
    QTimer m_hold;
    StrobePhase m_strobe;
    ReadingHistory m_history;
    QElapsedTimer m_clock;
    qint64 m_lastFrameMs = 0;
    bool m_historyDue = false; // the next frame paints the history's band too
    mutable QPixmap m_face;
    QString m_faceKey;
    mutable QHash<QString, QStaticText> m_noteLabels;
    bool m_strumMode = false;
    std::array<std::int16_t, StrumReading::kStrings> m_strumNotes{40, 45, 50, 55, 59, 64};
    StrumNames m_strumNames;
    StrumReading m_strumReading;
    QString m_strumShown;
};

} // namespace corvale
