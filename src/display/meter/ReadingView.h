#pragma once

#include "NeedleFilter.h"
#include "TuningReading.h"

#include <QElapsedTimer>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>

namespace corvale {

class HistoryStrip;
class StrobeBand;
class ReadingHistory;

// The meter's single reading: the nearest note with its octave, the deviation in cents on a
// -50..+50 scale with a needle and an in-tune zone, the frequency, the reference pitch, and two
// bands of their own below the scale, the strobe and the history strip. Note, cents, hertz, trace
// and description all show the needle's filtered value. The needle moves through a NeedleFilter
// and eases to its place; the strobe drifts with the needle's deviation while a reading is fresh.
// Some time after the last reading the view dims but keeps the note. Idle, it runs no timer and
// paints nothing.
//
// The face (outline, scale, zones, the bands' ground, the reference, the focus ring) is drawn
// once for each size, dimming, reference and focus, and kept; the bands paint over it from the
// same picture.
class ReadingView : public QWidget {
    Q_OBJECT
public:
    explicit ReadingView(QWidget* parent = nullptr);

    void setReference(double referenceHz);
    void setSpelling(NoteSpelling spelling);
    // The tuning's strings, their notes and offsets: in guitar mode the reading names the nearest
    // of them; otherwise a note that is one of them reads against its (sweetened) target.
    void setStrings(bool guitarMode, const std::array<std::int16_t, 6>& notes, const std::array<double, 6>& cents);
    // Guitar mode's hint, "tune up" or "tune down" in the user's language; empty in tune or off.
    QString turnHint() const { return m_turnHint; }
    // The keyboard's focus ring, drawn while the meter has the keyboard.
    void setFocusShown(bool shown);
    // The mark that the input clips.
    void setClipping(bool clipping);
    bool isClipping() const { return m_clipping; }
    void showFrequency(float frequencyHz);
    // The view is put away (a strum's rows show instead): its timers stop, and a reading it
    // held comes back dimmed.
    void hold();

    // What assistive technology hears: the reading, or "No reading".
    QString description() const;
    const std::optional<TuningReading>& lastReading() const { return m_reading; }
    // The last frequency the view was handed, before its filter.
    float handedHz() const { return m_handedHz; }
    double needleCents() const { return m_needleCents; }
    double targetCents() const { return m_targetCents; }
    bool isDimmed() const { return m_dimmed; }
    bool isAnimating() const { return m_animation.isActive(); }
    // A fresh reading: not held, not stale.
    bool isActive() const { return m_reading && !m_dimmed; }
    double strobePhase() const;
    const ReadingHistory& history() const;
    StrobeBand& strobeBand() { return *m_strobe; }
    HistoryStrip& historyStrip() { return *m_history; }
    // The reading's cents and hertz as the face writes them, in the user's language and with its
    // decimal separator (empty without a reading).
    QString faceCents() const;
    QString faceHertz() const;
    void setHoldTime(int milliseconds) { m_hold.setInterval(milliseconds); }

    // The face as it stands, in the widget's pixels: the bands paint their part of it.
    const QPixmap& face() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void stepNeedle();
    void dim();
    void paintFace(QPainter& painter, bool active) const;
    bool strobeMoving() const;
    int frameIntervalMs(bool needleMoves) const;
    void setFrameInterval(int milliseconds);

    // The reading of a frequency: the nearest note, or in guitar mode the nearest string.
    // `onString`: the reading is against one of guitar mode's strings.
    TuningReading readingFor(float frequencyHz, bool& onString) const;
    // The description of the reading shown, with guitar mode's hint.
    QString describeShown() const;

    double m_referenceHz = 440.0;
    bool m_guitarMode = false;
    std::array<std::int16_t, 6> m_strings{};
    std::array<double, 6> m_stringCents{};
    QString m_turnHint;
    NoteSpelling m_spelling = NoteSpelling::Sharps;
    bool m_focusShown = false;
    bool m_clipping = false;
    float m_handedHz = 0.0f;
    // The note with the needle's filtered deviation and the frequency that goes with it.
    std::optional<TuningReading> m_reading;
    QString m_description;
    NeedleFilter m_filter;
    double m_targetCents = 0.0;
    double m_needleCents = 0.0;
    bool m_dimmed = false;
    QTimer m_animation;
    QTimer m_hold;
    QElapsedTimer m_clock;
    qint64 m_lastFrameMs = 0;
    bool m_historyDue = false; // the next frame repaints the history's strip too
    StrobeBand* m_strobe;
    HistoryStrip* m_history;
    mutable QPixmap m_face;
    mutable QString m_faceKey;
};

} // namespace corvale
