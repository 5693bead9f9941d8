#pragma once

#include "AudioRecorder.h"
#include "CaptureIndicators.h"
#include "RepeatTimer.h"
#include "StringSelector.h"

#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QElapsedTimer>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSlider;
class QStatusBar;

namespace corvale {

class BlockAnalyzer;
class CaptureSwitch;
class ComboChoiceList;
class DeviceLists;
class HelpCommands;
class MidiOutDevice;
class MidiTones;
class SettingsStore;
class TimerClock;
class TuningMeter;
struct Tuning;

// What the main window is built on: the real components in the program, fakes in the tests.
struct frmMainServices {
    std::function<std::unique_ptr<AudioRecorder>()> makeRecorder;
    std::unique_ptr<MidiOutDevice> midiOut;
    SettingsStore* settings = nullptr;
    QString helpFile;
    // Shows a modal message box titled "Corvale" with an OK button and returns when it is closed.
    std::function<void(QWidget* parent, const QString& text, QMessageBox::Icon icon)> messageBox;
};

// The one main window: every control in its place, the load and unload sequences, and the thin
// wiring between the controls and the controllers that hold the behaviour.
class frmMain : public QMainWindow,
                private AudioRecorderEvents,
                private CaptureIndicators,
                private ArrowView,
                private RepeatView {
    Q_OBJECT
public:
    explicit frmMain(frmMainServices services, QWidget* parent = nullptr);
    ~frmMain() override;

    // The load handler: builds the whole initial state from the settings store.
    void Form_Load();

    // The start routine's load and show. A termination requested while loading (a message box of
    // the load has a loop of its own) unloads the window instead of showing it: then false.
    bool LoadAndShow();
    // A termination request (SIGTERM and the like): ends any modal box's loop, then closes the
    // window through its unload, at once or, while loading, when the load is done.
    void RequestTermination();
    bool terminationRequested() const { return m_terminationRequested; }

    // Windows opened from this one (help); the unload handler closes them.
    void addLoadedWindow(QWidget* window);

    // For tests and the accessibility layer.
    std::int16_t NoiseLevel() const;
    std::int16_t MidiNote() const { return m_strings ? m_strings->MidiNote() : 0; }
    bool RecordOn() const;
    BlockAnalyzer* blockAnalyzer() const { return m_analyzer.get(); }
    AudioRecorder* recorder() const { return REC.get(); }
    QTimer& repeatTimer() { return Timer1; }
    void ToggleCapture();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

public:
    // Draws the guitar and the arrows for a device pixel ratio (the screen's scale).
    void renderPictures(qreal devicePixelRatio);
    qreal picturesRatio() const { return m_picturesRatio; }

protected:

private:
    void buildControls();
    void buildMenus();
    void buildStatusBar();
    void Form_Unload();
    void updateClock();
    void showMessage(const QString& text, QMessageBox::Icon icon = QMessageBox::NoIcon);
    float readSingle(const char* section, const char* key, const char* fallback);
    std::int16_t readInt16(const char* section, const char* key, const char* fallback);
    void setPreciseReading(bool on);
    void askReferencePitch();
    void applyTuning(const Tuning& tuning);
    void followCaptureState();
    void showCaptureState(const QString& text);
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
    void showCaptureMessage(const std::string& text) override;
    // ArrowView
    void moveArrow(Arrow arrow, int leftTwips, int topTwips) override;
    void setArrowVisible(Arrow arrow, bool visible) override;
    // RepeatView
    std::string repeatText() override;
    void setRepeatChecked(bool checked) override;
    void showRepeatMessage(const std::string& text) override;

    frmMainServices m_services;
    std::unique_ptr<AudioRecorder> REC;

public:
    // The controls, by the names the rest of the program knows them by.
    QPushButton* Command1 = nullptr;
    QLabel* stat_label = nullptr;
    QGroupBox* Frame1 = nullptr;
    TuningMeter* TuningMeter1 = nullptr;
    QProgressBar* progress = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLabel* guitar = nullptr;
    QLabel* down_arrow = nullptr;
    QLabel* up_arrow = nullptr;
    QStatusBar* sbStatusBar = nullptr;
    std::array<QLabel*, 3> panels{};
    QTimer Timer1;
    QLabel* Label4 = nullptr;
    QSlider* Slider1 = nullptr;
    QFrame* Line1 = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* DeviceCombo = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* Combo1 = nullptr;
    std::array<QRadioButton*, 6> Options{};
    QCheckBox* Check1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* Label3 = nullptr;
    QMenu* mnuFile = nullptr;
    QAction* mnuFileExit = nullptr;
    QMenu* mnuTuner = nullptr;
    QAction* mnuOn = nullptr;
    QAction* mnuOff = nullptr;
    QAction* mnuTunerBar0 = nullptr;
    QAction* mnuPreciseReading = nullptr;
    QAction* mnuReferencePitch = nullptr;
    QMenu* mnuTuning = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuHelpContents = nullptr;
    QAction* mnuHelpSearchForHelpOn = nullptr;
    QAction* mnuHelpBar0 = nullptr;
    QAction* mnuHelpAbout = nullptr;

private:
    std::unique_ptr<MidiTones> m_midi;
    std::unique_ptr<StringSelector> m_strings;
    std::unique_ptr<TimerClock> m_clock;
    std::unique_ptr<RepeatTimer> m_repeat;
    std::unique_ptr<BlockAnalyzer> m_analyzer;
    std::unique_ptr<CaptureSwitch> m_capture;
    std::unique_ptr<ComboChoiceList> m_deviceList;
    std::unique_ptr<ComboChoiceList> m_inputList;
    std::unique_ptr<DeviceLists> m_lists;
    std::unique_ptr<HelpCommands> m_help;
    QList<QPointer<QWidget>> m_loadedWindows;
    QTimer m_clockTimer;
    // How long a notice stays in the status bar, and how long listening may go without a block
    // before the user is told.
    static constexpr int kNoticeMs = 10000;
    static constexpr int kStallMs = 3000;
    static constexpr const char* kNoServer = "No sound server";
    static constexpr const char* kNoDevice = "No sound device";
    // Why the lists are empty: no server, or a server without a sound device.
    QString noDevicesText() const;
    QTimer m_stallWatch;
    QElapsedTimer m_sinceLastBlock;
    bool m_stalled = false;
    bool m_recorderConfigured = false;
    bool m_ownRepeatChange = false;
    qreal m_picturesRatio = 1.0;
    bool m_unloaded = false;
    bool m_loading = false;
    bool m_terminationRequested = false;
};

} // namespace corvale
