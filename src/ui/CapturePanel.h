#pragma once

#include "AudioRecorder.h"
#include "CaptureIndicators.h"
#include "ShowMessage.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QObject>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>

class QLabel;
class Ui_frmMain;

namespace corvale {

class BlockAnalyzer;
class CaptureSwitch;
class ComboChoiceList;
class DeviceLists;

// Listening, as the window shows it: the switch and its indicators, the device lists, the
// noise filter, the recorder's events (raised on this thread), a watch for blocks that stop
// coming, and what the window says when the server's devices change.
class CapturePanel : public QObject, private AudioRecorderEvents, private CaptureIndicators {
public:
    CapturePanel(Ui_frmMain& form, QLabel& statusPanel, ShowMessage showMessage, QObject* parent = nullptr);
    ~CapturePanel() override;

    // The load's steps, in the order the load takes them.
    void attach(std::unique_ptr<AudioRecorder> recorder);
    void initialize();
    void showState(const QString& text);
    // A level the slider cannot show is brought into its range first, so that the slider and the
    // gate agree (and what is saved back is a level the slider can show).
    void setNoiseLevel(std::int16_t level);
    void setPreciseReading(bool on);
    // Strum mode: the analysis reads every string of a strum at once.
    void setStrumMode(bool on);
    // The six strings' notes in hertz, lowest first.
    void setStrumTargets(const std::array<double, 6>& hz);
    // Without any sound device the load ends here; the lists then follow the server when it
    // comes, and the label beside the switch says why they are empty. False then.
    bool fillLists();
    void configureRecorder();

    void toggle();
    void stopAtShutdown();

    bool recordOn() const;
    std::int16_t noiseLevel() const;
    BlockAnalyzer* analyzer() const { return m_analyzer.get(); }
    AudioRecorder* recorder() const { return m_recorder.get(); }

private:
    // Why the lists are empty: no server, or a server without a sound device.
    QString noDevicesText() const;
    void followCaptureState();
    void checkForStall();

    // AudioRecorderEvents
    void EndArrayRecord(std::int32_t nBlock) override;
    void Timer(std::int32_t currentSamples, std::int32_t levelLeft, std::int32_t levelRight) override;
    void CaptureLost(const std::string& reason) override;
    void DevicesChanged() override;
    // CaptureIndicators
    void setCommandCaption(const std::string& caption) override;
    void setStatusText(const std::string& text) override;
    void setOnChecked(bool checked) override;
    void setOffChecked(bool checked) override;
    void setRecordingLabel(const std::string& caption) override;
    void setRecordingLabelColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) override;
    void setLevel(int percent) override;
    void showMessage(const char* message, const std::string& reason) override;

    // How long a notice stays in the status bar, and how long listening may go without a block
    // before the user is told.
    static constexpr int kNoticeMs = 10000;
    static constexpr int kStallMs = 3000;

    Ui_frmMain& m_form;
    QLabel& m_statusPanel;
    ShowMessage m_showMessage;
    std::unique_ptr<AudioRecorder> m_recorder;
    std::unique_ptr<BlockAnalyzer> m_analyzer;
    std::unique_ptr<CaptureSwitch> m_switch;
    std::unique_ptr<ComboChoiceList> m_deviceList;
    std::unique_ptr<ComboChoiceList> m_inputList;
    std::unique_ptr<DeviceLists> m_lists;
    QTimer m_stallWatch;
    QElapsedTimer m_sinceLastBlock;
    bool m_stalled = false;
    bool m_recorderConfigured = false;
};

} // namespace corvale
