#pragma once

#include "MeterLayout.h"
#include "MeterSetup.h"
#include "StrumSink.h"
#include "TuningMeterControl.h"

#include <QWidget>

class QStackedLayout;

namespace corvale {

class ReadingView;
class StrumRows;

// The tuning meter: one control, one tab stop and one accessible object, showing one of two views
// of what is heard. The single reading (ReadingView) shows the nearest note on a scale with a
// needle, a strobe and a history strip; in strum mode a strum's rows (StrumRows) show each string
// of the tuning. The meter hands every frequency and every strum to the view that shows it, and
// keeps the accessible description of that view. It is told how to read in one piece
// (MeterSetup); TuningFreq, the control's older way in, sets the reference pitch alone.
//
// All of it lives on the user-interface thread.
class TuningMeter : public QWidget, public TuningMeterControl, public StrumSink {
    Q_OBJECT
public:
    // The size the meter is designed for; its views paint in this logical space at any size.
    static constexpr int kLogicalWidth = meter::kFaceWidth;
    static constexpr int kLogicalHeight = meter::kFaceHeight;

    explicit TuningMeter(QWidget* parent = nullptr);

    void configure(const MeterSetup& setup);
    const MeterSetup& setup() const { return m_setup; }
    double referenceHz() const { return m_setup.referenceHz; }
    bool strumMode() const { return m_setup.strumMode; }

    void TuningFreq(const std::int16_t& referenceHz) override;
    void ShowFrequency(float frequencyHz) override;
    void ShowStrum(const StrumReading& reading) override;
    void ShowInputClipping(bool clipping) override;
    bool inputClipping() const { return m_clipping; }

    ReadingView& readingView() { return *m_reading; }
    const ReadingView& readingView() const { return *m_reading; }
    StrumRows& strumRows() { return *m_strum; }
    const StrumRows& strumRows() const { return *m_strum; }

    QSize sizeHint() const override { return {kLogicalWidth, kLogicalHeight}; }

signals:
    // A double click on the reference pitch ("A4 = 440 Hz") in the face's top left corner.
    void referenceDoubleClicked();
    // Each frequency the single reading was handed, as it was handed.
    void frequencyShown(float frequencyHz);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void describe();
    void showFocus(bool shown);

    MeterSetup m_setup;
    bool m_clipping = false;
    QStackedLayout* m_stack;
    ReadingView* m_reading;
    StrumRows* m_strum;
};

} // namespace corvale
