/*
 * Connects the window's listening controls to the recorder and to the objects that act on it. The
 * constructor only wires signals; attach then takes ownership of the recorder and builds the
 * analyzer, the switch and the device lists around it, and initialize, setNoiseLevel, fillLists
 * and configureRecorder must come after that. Recorder events go in through the event overrides to
 * the analyzer, the switch or the lists, and the switch reaches the widgets through the indicator
 * overrides. A timer and an elapsed clock, shared by the start, stop and block handling, detect
 * blocks that stop coming.
 */
#include "CapturePanel.h"

#include "BlockAnalyzer.h"
#include "CaptureSwitch.h"
#include "ComboChoiceList.h"
#include "DeviceLists.h"
#include "Messages.h"
#include "TranslatedMessage.h"
#include "ui_frmMain.h"

#include <algorithm>

namespace corvale {

CapturePanel::CapturePanel(Ui_frmMain& form, QLabel& statusPanel, ShowMessage showMessage, QObject* parent)
    : QObject(parent)
    , m_form(form)
    , m_statusPanel(statusPanel)
    , m_showMessage(std::move(showMessage))
{
    // While listening, blocks that stop coming (a stalled sound server) are noticed.
    m_stallWatch.setInterval(1000);
    connect(&m_stallWatch, &QTimer::timeout, this, &CapturePanel::checkForStall);
    connect(form.Command1, &QPushButton::clicked, this, &CapturePanel::toggle);
    for (QAction* item : {form.mnuOn, form.mnuOff}) {
        // Qt flips a checkable item before it reports the click; the switch sets both marks itself.
        connect(item, &QAction::triggered, this, [this, item](bool checked) {
            // Undoes Qt's flip so that the marks are as they were when toggle runs. setChecked
            // does not emit triggered, so this cannot call itself again.
            item->setChecked(!checked);
            toggle();
        });
    }
    connect(form.Slider1, &QSlider::valueChanged, this, [this](int position) {
        if (m_analyzer)
            m_analyzer->Slider1Change(position);
    });
    // QComboBox emits activated only for a choice made by the user, so a selection set by code
    // does not come back here as a new choice.
    connect(form.DeviceCombo, &QComboBox::activated, this, [this](int position) {
        if (m_lists)
            m_lists->SelectDeviceEntry(position);
    });
    connect(form.Combo1, &QComboBox::activated, this, [this](int position) {
        if (m_lists)
            m_lists->SelectInputEntry(position);
    });
}

// Defined here because the owned classes are only forward declared in the header, and unique_ptr
// needs the full types to delete them. Members go in reverse order of declaration, so the lists,
// the switch and the analyzer are gone before the recorder they were built on.
CapturePanel::~CapturePanel() = default;

void CapturePanel::attach(std::unique_ptr<AudioRecorder> recorder)
{
    m_recorder = std::move(recorder);
    // From here on events may refer to helpers that are not built yet, which is why the event
    // methods test their pointers.
    m_recorder->setEventHandler(this);
    m_analyzer = std::make_unique<BlockAnalyzer>(*m_recorder, *m_form.TuningMeter1, [this](const std::string& count) {
        // The block count: a number, no message.
        m_statusPanel.setText(QString::fromStdString(count));
    });
    m_analyzer->setStrumSink(m_form.TuningMeter1);
    // The indicators are a private base, so the conversion has to be made here; make_unique has no
    // access to it.
    m_switch = std::make_unique<CaptureSwitch>(*m_recorder, static_cast<CaptureIndicators&>(*this));
    m_deviceList = std::make_unique<ComboChoiceList>(*m_form.DeviceCombo);
    m_inputList = std::make_unique<ComboChoiceList>(*m_form.Combo1);
    m_lists = std::make_unique<DeviceLists>(*m_recorder, *m_deviceList, *m_inputList);
}

void CapturePanel::initialize()
{
    m_switch->Initialize();
}

void CapturePanel::showState(const QString& text)
{
    m_form.stat_label->setText(text);
    // The label is named for assistive technology; what it says goes in its description.
    m_form.stat_label->setAccessibleDescription(text);
}

void CapturePanel::setNoiseLevel(std::int16_t level)
{
    // Moving the slider runs its change handling, which sets the level from the slider.
    QSlider& slider = *m_form.Slider1;
    // The analyzer is set directly because QSlider signals only a change: if the slider already
    // stands at this level, its handler never runs.
    m_analyzer->setNoiseLevel(static_cast<std::int16_t>(std::clamp<int>(level, slider.minimum(), slider.maximum())));
    slider.setValue(m_analyzer->NoiseLevel());
}

void CapturePanel::setPreciseReading(bool on)
{
    if (m_analyzer)
        m_analyzer->setPreciseReading(on);
}

void CapturePanel::setStrumMode(bool on)
{
    if (m_analyzer)
        m_analyzer->setStrumMode(on);
}

void CapturePanel::setStrumTargets(const std::array<double, 6>& hz)
{
    if (m_analyzer)
        m_analyzer->setStrumTargets(hz);
}

bool CapturePanel::fillLists()
{
    // When this fails, the load stops before configureRecorder, and DevicesChanged makes that call
    // once the lists fill. The label may be left empty here if the server has not answered yet.
    if (m_lists->FillDeviceList())
        return true;
    showState(noDevicesText());
    return false;
}

void CapturePanel::configureRecorder()
{
    m_switch->ConfigureRecorder();
    m_recorderConfigured = true;
}

void CapturePanel::toggle()
{
    if (!m_switch)
        return;
    // The switch may end up on or off, so the stall watch is set from the resulting state and not
    // from the click.
    m_switch->ToggleCapture();
    followCaptureState();
}

void CapturePanel::stopAtShutdown()
{
    if (m_switch)
        m_switch->StopAtShutdown();
}

bool CapturePanel::recordOn() const
{
    return m_switch && m_switch->RecordOn();
}

std::int16_t CapturePanel::noiseLevel() const
{
    return m_analyzer ? m_analyzer->NoiseLevel() : 0;
}

QString CapturePanel::noDevicesText() const
{
    // While the server has not answered yet there is nothing to tell: its answer fills the lists
    // or brings the reason.
    if (m_recorder->ServerPending())
        return QString();
    return translated(m_recorder->ServerAnswers() ? messages::kNoDevice : messages::kNoServer);
}

// Brings the stall watch in line with recordOn. Starting restarts the clock, so time spent not
// listening never counts as a stall. Stopping removes the stall notice only if one was raised,
// which leaves other status bar messages alone.
void CapturePanel::followCaptureState()
{
    if (recordOn()) {
        m_sinceLastBlock.start();
        m_stallWatch.start();
    } else {
        m_stallWatch.stop();
        if (m_stalled) {
            m_stalled = false;
            m_form.sbStatusBar->clearMessage();
        }
    }
}

void CapturePanel::checkForStall()
{
    // Capture can end without followCaptureState being called, as in stopAtShutdown; the next tick
    // then stops the watch here.
    if (!recordOn()) {
        followCaptureState();
        return;
    }
    // The flag keeps the notice from being shown again at every tick. With a tick each second and
    // a limit of 3000 ms, it appears roughly three to four seconds after the last block.
    if (!m_stalled && m_sinceLastBlock.elapsed() >= kStallMs) {
        m_stalled = true;
        m_form.sbStatusBar->showMessage(translated(messages::kNoSoundArrives).arg(kStallMs / 1000));
    }
}

void CapturePanel::EndArrayRecord(std::int32_t nBlock)
{
    // Any block proves that sound arrives, so the clock restarts and a stall notice is withdrawn
    // before the analysis begins.
    m_sinceLastBlock.start();
    if (m_stalled) {
        m_stalled = false;
        m_form.sbStatusBar->clearMessage();
    }
    if (m_analyzer)
        m_analyzer->REC_EndArrayRecord(nBlock);
}

void CapturePanel::Timer(std::int32_t currentSamples, std::int32_t levelLeft, std::int32_t levelRight)
{
    if (m_switch)
        m_switch->REC_Timer(currentSamples, levelLeft, levelRight);
}

void CapturePanel::CaptureLost(const std::string& reason)
{
    if (m_switch)
        m_switch->CaptureLost(reason);
    // Has to follow the switch's own handling, since it reads the state the switch is left in.
    followCaptureState();
}

void CapturePanel::DevicesChanged()
{
    if (!m_lists)
        return;
    // Read before the refresh, which may change the selection; the notice for a vanished device
    // needs the old name.
    const QString chosenBefore = QString::fromStdString(m_lists->selectedDeviceName());
    switch (m_lists->RefreshDeviceList()) {
    case DeviceLists::Refresh::NoDevices:
        // During listening the same label carries the recording caption, so it is left alone.
        if (!recordOn())
            showState(noDevicesText());
        break;
    case DeviceLists::Refresh::Filled:
        // The server came after the start: the load's last step now.
        if (!m_recorderConfigured)
            configureRecorder();
        if (!recordOn())
            showState(QString());
        break;
    case DeviceLists::Refresh::DeviceGone:
        m_form.sbStatusBar->showMessage(translated(messages::kDeviceGone).arg(chosenBefore), kNoticeMs);
        break;
    case DeviceLists::Refresh::Kept: {
        // Only a text that explains empty lists is out of date now; anything else on the label
        // stays.
        const QString state = m_form.stat_label->text();
        if (!recordOn() && (state == translated(messages::kNoServer) || state == translated(messages::kNoDevice)))
            showState(QString());
        break;
    }
    }
}

void CapturePanel::setCommandCaption(const std::string& caption)
{
    m_form.Command1->setText(translated(caption));
}

void CapturePanel::setStatusText(const std::string& text)
{
    m_statusPanel.setText(translated(text));
}

void CapturePanel::setOnChecked(bool checked)
{
    m_form.mnuOn->setChecked(checked);
}

void CapturePanel::setOffChecked(bool checked)
{
    m_form.mnuOff->setChecked(checked);
}

void CapturePanel::setRecordingLabel(const std::string& caption)
{
    showState(translated(caption));
}

void CapturePanel::setRecordingLabelColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    // The label's palette is copied and put back with one role changed, so its other colours
    // survive.
    QPalette palette = m_form.stat_label->palette();
    palette.setColor(QPalette::WindowText, QColor(red, green, blue));
    m_form.stat_label->setPalette(palette);
}

void CapturePanel::setLevel(int percent)
{
    m_form.progress->setValue(percent);
}

void CapturePanel::showMessage(const char* message, const std::string& reason)
{
    // The two parts are translated separately and joined without a separator, so any space between
    // them must come from the texts.
    m_showMessage(translated(message) + translated(reason), QMessageBox::Warning);
}

} // namespace corvale
