/*
 * Plays a sound card from public fields that a test fills. The program selects a device and then
 * an input by index, and the device and input queries answer for that selection. Events travel the
 * other way: the raise methods call the handler from events() directly, so it runs before they
 * return, and they do nothing while there is none. The trace is held by reference and must outlive
 * the recorder.
 */
#pragma once

#include "AudioRecorder.h"
#include "TraceLog.h"

#include <deque>
#include <string>
#include <vector>

namespace corvale::testing {

// A scriptable recorder: devices and inputs are set up by the test, every call goes to the trace,
// and events are raised by the test through the handler the program registered.
class FakeRecorder : public AudioRecorder {
public:
    struct Device {
        std::string name;
        bool usable = true;
        std::vector<std::string> inputs;
    };

    explicit FakeRecorder(TraceLog& trace)
        : m_trace(trace)
    {
    }

    std::vector<Device> devices;
    std::int16_t defaultDevice = 0;
    bool startSucceeds = true;
    bool serverAnswers = true;
    bool serverPending = false;
    std::string error = "the server refused";
    std::deque<std::vector<std::int16_t>> blocks;

    bool ServerAnswers() override { return serverAnswers; }
    bool ServerPending() override { return serverPending; }
    std::int16_t DeviceCount() override
    {
        m_trace.add("REC.DeviceCount");
        // The highest index, not the number of devices: two devices give 1, none gives -1.
        return static_cast<std::int16_t>(devices.size()) - 1;
    }
    std::int16_t DefaultDevice() override
    {
        m_trace.add("REC.DefaultDevice");
        return defaultDevice;
    }
    void SelectDevice(std::int16_t index) override
    {
        m_trace.add("REC.SelectDevice(" + std::to_string(index) + ")");
        // Any index is kept, even one out of range; device() then gives null and the queries fall
        // back to unusable, an empty name and -1. The selected input is not reset.
        m_device = index;
    }
    bool DeviceUsable() override { return device() && device()->usable; }
    std::string DeviceName() override { return device() ? device()->name : std::string(); }
    std::int16_t InputCount() override
    {
        m_trace.add("REC.InputCount");
        return device() ? static_cast<std::int16_t>(device()->inputs.size()) - 1 : -1;
    }
    void SelectInput(std::int16_t index) override
    {
        m_trace.add("REC.SelectInput(" + std::to_string(index) + ")");
        m_input = index;
    }
    void InputActive(bool active) override
    {
        m_trace.add(std::string("REC.InputActive(") + (active ? "true" : "false") + ")");
        // Switching off clears activeInput only if the selected input is the one that was on. The
        // cleared value is -2, because m_input is already -1 before any selection.
        if (active)
            activeInput = m_input;
        else if (activeInput == m_input)
            activeInput = -2;
    }
    std::string InputName() override
    {
        if (!device() || m_input < 0 || m_input >= static_cast<int>(device()->inputs.size()))
            return {};
        return device()->inputs[static_cast<std::size_t>(m_input)];
    }
    void SetFormat(std::int32_t rate, std::int32_t channels) override
    {
        m_trace.add("REC.SetFormat(" + std::to_string(rate) + "," + std::to_string(channels) + ")");
    }
    std::int32_t BlockSizeForTime(std::int32_t ms) override
    {
        m_trace.add("REC.BlockSizeForTime(" + std::to_string(ms) + ")");
        // Reckoned at 44100 samples a second whatever SetFormat was given, with the fraction
        // dropped: 100 ms gives 4410, 5 ms gives 220.
        return 44100 * ms / 1000;
    }
    void SetBlockSize(std::int32_t size) override { m_trace.add("REC.SetBlockSize(" + std::to_string(size) + ")"); }
    void SetTimerInterval(std::int32_t ms) override { m_trace.add("REC.SetTimerInterval(" + std::to_string(ms) + ")"); }
    bool StartRecord() override
    {
        m_trace.add("REC.StartRecord");
        return startSucceeds;
    }
    bool StopRecord() override
    {
        m_trace.add("REC.StopRecord");
        return true;
    }
    std::string LastError() override { return error; }
    std::vector<std::int16_t> GetSamples() override
    {
        if (blocks.empty())
            return {};
        auto block = std::move(blocks.front());
        blocks.pop_front();
        return block;
    }

    // Raise the recorder's events as the real one would.
    void raiseBlock(std::vector<std::int16_t> block)
    {
        // Queued before the event, so that a handler calling GetSamples from EndArrayRecord finds
        // a block. Blocks left from earlier come out first.
        blocks.push_back(std::move(block));
        if (events())
            events()->EndArrayRecord(0);
    }
    int currentDevice() const { return m_device; }

    void raiseDevicesChanged()
    {
        if (events())
            events()->DevicesChanged();
    }
    void raiseLevel(std::int32_t right)
    {
        if (events())
            events()->Timer(0, right, right);
    }

    int activeInput = -2;

private:
    // Looked up anew on each call, so a test may change the list between calls; a kept pointer
    // would dangle once the vector reallocates.
    const Device* device() const
    {
        return m_device >= 0 && m_device < static_cast<int>(devices.size())
            ? &devices[static_cast<std::size_t>(m_device)]
            : nullptr;
    }

    TraceLog& m_trace;
    int m_device = -1;
    int m_input = -1;
};

} // namespace corvale::testing
