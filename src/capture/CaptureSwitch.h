#pragma once

#include <cstdint>
#include <string>

namespace corvale {

class AudioRecorder;
class CaptureIndicators;

// Listening on and off: one toggle for the button, both Tuner menu items and the space key; the
// recorder's configuration at startup, the level bar, and the stop at shutdown.
class CaptureSwitch {
public:
    CaptureSwitch(AudioRecorder& recorder, CaptureIndicators& indicators);

    // The state after the window's load: off, 44100 Hz, one channel.
    void Initialize();
    void ToggleCapture();
    // The recorder's level report: the bar follows the right channel's level, clamped to 0..100.
    void REC_Timer(std::int32_t currentSamples, std::int32_t levelLeft, std::int32_t levelRight);
    void ConfigureRecorder();
    // The unload step: a running capture is stopped; the closing window's indicators are left.
    void StopAtShutdown();
    // The recorder lost its capture on its own: back to off, and the user is told once.
    void CaptureLost(const std::string& reason);

    bool RecordOn() const { return m_recordOn; }
    std::int32_t SampleRate() const { return m_sampleRate; }
    std::int32_t Channels() const { return m_channels; }

private:
    void showOff();

    AudioRecorder& m_recorder;
    CaptureIndicators& m_indicators;
    bool m_recordOn = false;
    std::int32_t m_sampleRate = 0;
    std::int32_t m_channels = 0;
};

} // namespace corvale
