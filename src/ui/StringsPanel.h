#pragma once

#include "RepeatTimer.h"
#include "ShowMessage.h"
#include "StringSelector.h"

#include <QMessageBox>
#include <QObject>

#include <array>
#include <functional>
#include <memory>

class QLabel;
class QRadioButton;
class QTimer;
class Ui_frmMain;

namespace corvale {

class TimerClock;
struct Tuning;

// The string buttons and the repeat row: a press plays the string for as long as it is held and
// points an arrow at its peg; the repeat sounds the current string on every tick of its timer.
class StringsPanel : public QObject, private ArrowView, private RepeatView {
public:
    StringsPanel(Ui_frmMain& form, QLabel& statusPanel, QTimer& repeatTimer, MidiTones& tones, ShowMessage showMessage,
                 QObject* parent = nullptr);
    ~StringsPanel() override;

    const std::array<QRadioButton*, 6>& options() const { return m_options; }

    // The load's steps.
    void stopRepeat();
    void hideArrows();
    // Selecting the first string from code plays nothing.
    void selectFirstString();
    // A changed text runs the box's change handling, which may show its message now.
    void setRepeatSeconds(const QString& text);
    void setTuning(const Tuning& tuning);

    QString repeatSeconds() const;
    std::int16_t midiNote() const { return m_selector->MidiNote(); }
    // The form's scale, for the arrows' designed places.
    void setScale(double factor) { m_scale = factor; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // ArrowView
    void moveArrow(Arrow arrow, int leftTwips, int topTwips) override;
    void setArrowVisible(Arrow arrow, bool visible) override;
    // RepeatView
    std::string repeatText() override;
    void setRepeatChecked(bool checked) override;
    void showMessage(const std::string& text) override;
    void setStatusText(const std::string& text) override;

    Ui_frmMain& m_form;
    QLabel& m_statusPanel;
    ShowMessage m_showMessage;
    std::array<QRadioButton*, 6> m_options{};
    std::unique_ptr<StringSelector> m_selector;
    std::unique_ptr<TimerClock> m_clock;
    std::unique_ptr<RepeatTimer> m_repeat;
    bool m_ownRepeatChange = false;
    double m_scale = 1.0;
};

} // namespace corvale
