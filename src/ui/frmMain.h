#pragma once

#include "AudioRecorder.h"
#include "ui_frmMain.h"

#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>

namespace corvale {

class BlockAnalyzer;
class CapturePanel;
class FormScale;
class HelpCommands;
class MidiOutDevice;
class MidiTones;
class SettingsSession;
class SettingsStore;
class StatusPanels;
class StringsPanel;
class TunerMenu;

// What the main window is built on: the real components in the program, fakes in the tests.
struct frmMainServices {
    std::function<std::unique_ptr<AudioRecorder>()> makeRecorder;
    std::unique_ptr<MidiOutDevice> midiOut;
    SettingsStore* settings = nullptr;
    QString helpFile;
    // Shows a modal message box titled "Corvale" with an OK button and returns when it is closed.
    std::function<void(QWidget* parent, const QString& text, QMessageBox::Icon icon)> messageBox;
};

// The one main window: the form (frmMain.ui), what Designer cannot hold, the load and unload
// sequences, and the panels that hold the window's behaviour. The form's controls are members,
// by the names the rest of the program knows them by.
class frmMain : public QMainWindow, public Ui_frmMain {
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
    std::int16_t MidiNote() const;
    bool RecordOn() const;
    BlockAnalyzer* blockAnalyzer() const;
    AudioRecorder* recorder() const;
    QTimer& repeatTimer() { return Timer1; }
    void ToggleCapture();

    // Draws the guitar and the arrows for a device pixel ratio (the screen's scale).
    void renderPictures(qreal devicePixelRatio);
    qreal picturesRatio() const { return m_picturesRatio; }

    // The string buttons, string 1 first, and the status bar's panels.
    std::array<QRadioButton*, 6> Options{};
    std::array<QLabel*, 3> panels{};
    QTimer Timer1;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    // How long a notice stays in the status bar.
    static constexpr int kNoticeMs = 10000;

    void setUpForm();
    void fitCaptions();
    // Makes the form smaller where the screen it is on has no room for the designed window.
    void fitToScreen();
    void connectMenus();
    void Form_Unload();
    void showMessage(const QString& text, QMessageBox::Icon icon = QMessageBox::NoIcon);

    frmMainServices m_services;
    std::unique_ptr<MidiTones> m_midi;
    std::unique_ptr<SettingsSession> m_settings;
    CapturePanel* m_capture = nullptr;
    StringsPanel* m_strings = nullptr;
    TunerMenu* m_tuner = nullptr;
    std::unique_ptr<HelpCommands> m_help;
    QList<QPointer<QWidget>> m_loadedWindows;
    qreal m_picturesRatio = 1.0;
    std::unique_ptr<FormScale> m_scale;
    StatusPanels* m_panels = nullptr;
    QSize m_designedSize; // the form's, as Designer holds it
    QSize m_unscaledSize; // the window's restored size, kept while the form is made smaller
    bool m_unloaded = false;
    bool m_loading = false;
    bool m_terminationRequested = false;
};

} // namespace corvale
