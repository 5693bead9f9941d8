#pragma once

#include "SampleSource.h"

#include <cstdint>
#include <string>

namespace corvale {

// The recorder's two events (and the one failure it reports on its own), delivered on the
// user-interface thread.
class AudioRecorderEvents {
public:
    virtual ~AudioRecorderEvents() = default;
    // A block is complete; fetch it with GetSamples.
    virtual void EndArrayRecord(std::int32_t nBlock) = 0;
    // Periodic level report; levels are in per cent of full scale.
    virtual void Timer(std::int32_t currentSamples, std::int32_t levelLeft, std::int32_t levelRight) = 0;
    // Capture ended without being asked to (the sound server went away, the source vanished).
    virtual void CaptureLost(const std::string& reason) = 0;
    // The devices may have changed: one came or went, the system's default moved, or the sound
    // server went away or came (back). DeviceCount reads the new list.
    virtual void DevicesChanged() {}
};

// The audio-capture component: devices and their inputs, the capture format, and a running
// capture that delivers consecutive blocks. The current device or input is the one last chosen
// with SelectDevice or SelectInput. Indices and counts are signed 16-bit.
class AudioRecorder : public SampleSource {
public:
    void setEventHandler(AudioRecorderEvents* handler) { m_events = handler; }

    virtual std::int16_t DeviceCount() = 0;
    // Whether the sound server answered the last look at the devices: without devices, this tells
    // "no server" from "a server with no sound device".
    virtual bool ServerAnswers() { return true; }
    // Whether the first look at the server is still under way (it has not answered yet): then
    // there is nothing to say about the devices, and DevicesChanged() follows the answer.
    virtual bool ServerPending() { return false; }
    virtual std::int16_t DefaultDevice() = 0;
    virtual void SelectDevice(std::int16_t index) = 0;
    virtual bool DeviceUsable() = 0;
    virtual std::string DeviceName() = 0;

    virtual std::int16_t InputCount() = 0;
    virtual void SelectInput(std::int16_t index) = 0;
    virtual void InputActive(bool active) = 0;
    virtual std::string InputName() = 0;

    virtual void SetFormat(std::int32_t sampleRate, std::int32_t channels) = 0;
    // Block size, in samples, for a block of `milliseconds` of audio.
    virtual std::int32_t BlockSizeForTime(std::int32_t milliseconds) = 0;
    virtual void SetBlockSize(std::int32_t samples) = 0;
    // Period of the Timer event, in milliseconds.
    virtual void SetTimerInterval(std::int32_t milliseconds) = 0;

    // Start and stop report failure by returning false; LastError() then says why.
    virtual bool StartRecord() = 0;
    virtual bool StopRecord() = 0;
    virtual std::string LastError() = 0;

protected:
    AudioRecorderEvents* events() const { return m_events; }

private:
    AudioRecorderEvents* m_events = nullptr;
};

} // namespace corvale
