/*
 * Turns listening on and off by driving a recorder and the window's indicators from one flag,
 * m_recordOn. Initialize() has to come before ConfigureRecorder(), which hands on the sample rate
 * and channel count it sets. After that ToggleCapture() switches the state, REC_Timer() feeds the
 * level bar, and CaptureLost() or StopAtShutdown() ends a capture that is still on.
 */
#include "CaptureSwitch.h"

#include "AudioRecorder.h"
#include "CaptureIndicators.h"
#include "Messages.h"

#include <algorithm>

namespace corvale {

CaptureSwitch::CaptureSwitch(AudioRecorder& recorder, CaptureIndicators& indicators)
    : m_recorder(recorder)
    , m_indicators(indicators)
{
}

void CaptureSwitch::Initialize()
{
    m_recordOn = false;
    m_sampleRate = 44100;
    m_channels = 1;
}

void CaptureSwitch::showOff()
{
    m_indicators.setCommandCaption(messages::kOff);
    m_recordOn = false;
    m_indicators.setStatusText(messages::kOff);
    m_indicators.setOnChecked(false);
    m_indicators.setOffChecked(true);
    m_indicators.setRecordingLabel("");
    m_indicators.setRecordingLabelColor(0, 0, 0);
    m_indicators.setLevel(0);
}

void CaptureSwitch::ToggleCapture()
{
    if (m_recordOn) {
        // Whatever the recorder says, the user asked for silence: show off.
        m_recorder.StopRecord();
        showOff();
        return;
    }

    if (!m_recorder.StartRecord()) {
        // Nothing has changed yet; say why and stay off.
        m_indicators.showMessage(messages::kStartFailed, m_recorder.LastError());
        return;
    }
    m_indicators.setCommandCaption(messages::kOn);
    m_recordOn = true;
    m_indicators.setStatusText(messages::kOn);
    m_indicators.setOnChecked(true);
    m_indicators.setOffChecked(false);
    m_indicators.setRecordingLabel(messages::kRecording);
    m_indicators.setRecordingLabelColor(192, 0, 0);
}

void CaptureSwitch::REC_Timer(std::int32_t, std::int32_t, std::int32_t levelRight)
{
    const float level = static_cast<float>(levelRight);
    m_indicators.setLevel(static_cast<int>(std::clamp(level, 0.0f, 100.0f)));
}

void CaptureSwitch::ConfigureRecorder()
{
    // The format goes first because the block size can depend on it: PulseRecorder turns 100 ms at
    // 44100 Hz and one channel into 4410 samples.
    m_recorder.SetFormat(m_sampleRate, m_channels);
    m_recorder.SetBlockSize(m_recorder.BlockSizeForTime(100));
    m_indicators.setStatusText(messages::kOff);
    m_recorder.SetTimerInterval(50);
}

void CaptureSwitch::StopAtShutdown()
{
    if (m_recordOn) {
        m_recorder.StopRecord();
        m_recordOn = false;
    }
}

void CaptureSwitch::CaptureLost(const std::string& reason)
{
    // A report that arrives after the user has switched off changes nothing and shows no message.
    if (!m_recordOn)
        return;
    m_recorder.StopRecord();
    showOff();
    // Comes last because the box is modal: the window already shows off while it is open.
    m_indicators.showMessage(messages::kCaptureLost, reason);
}

} // namespace corvale
