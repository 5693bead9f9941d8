/*
 * Answers the recorder interface when there is nothing to capture from: selections and settings
 * are ignored, and a start fails with a fixed reason. The device count of 0 makes
 * DeviceLists::FillDeviceList() return false before it selects anything.
 */
#pragma once

#include "AudioRecorder.h"

namespace corvale {

// A recorder with no sound device at all: the window comes up without capture.
class NoDeviceRecorder : public AudioRecorder {
public:
    std::int16_t DeviceCount() override { return 0; }
    std::int16_t DefaultDevice() override { return 0; }
    void SelectDevice(std::int16_t) override {}
    bool DeviceUsable() override { return false; }
    std::string DeviceName() override { return {}; }
    // -1 rather than 0, because inputs run from 0 to this number inclusive and 0 would mean one
    // entry.
    std::int16_t InputCount() override { return -1; }
    void SelectInput(std::int16_t) override {}
    void InputActive(bool) override {}
    std::string InputName() override { return {}; }
    void SetFormat(std::int32_t, std::int32_t) override {}
    // 100 ms gives 44100 * 100 / 1000 = 4410 samples.
    std::int32_t BlockSizeForTime(std::int32_t milliseconds) override { return 44100 * milliseconds / 1000; }
    void SetBlockSize(std::int32_t) override {}
    void SetTimerInterval(std::int32_t) override {}
    bool StartRecord() override { return false; }
    bool StopRecord() override { return true; }
    std::string LastError() override { return "there is no sound device."; }
    std::vector<std::int16_t> GetSamples() override { return {}; }
};

} // namespace corvale
