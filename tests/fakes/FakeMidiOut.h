#pragma once

#include "MidiOutDevice.h"
#include "TraceLog.h"

#include <cstdio>
#include <map>
#include <vector>

namespace corvale::testing {

// A MIDI output that opens (or fails to) as told and records every message sent to an open handle.
class FakeMidiOut : public MidiOutDevice {
public:
    explicit FakeMidiOut(TraceLog& trace, bool opens = true)
        : m_trace(trace)
        , m_opens(opens)
    {
    }

    std::uint32_t midiOutOpen(MidiHandle* handle) override
    {
        m_trace.add("MIDI.open");
        if (!m_opens)
            return 2;
        *handle = kHandle;
        m_open = true;
        return 0;
    }
    std::uint32_t midiOutShortMsg(MidiHandle handle, std::uint32_t message) override
    {
        char text[48];
        std::snprintf(text, sizeof text, "MIDI.send(%u,0x%08X)", handle, message);
        m_trace.add(text);
        if (!m_open || handle != kHandle)
            return 5;
        if (silent)
            return 6;
        sent.push_back(message);
        return 0;
    }
    void setReferencePitch(double hz) override
    {
        m_trace.add("MIDI.reference(" + std::to_string(static_cast<int>(hz)) + ")");
        referenceHz = hz;
    }
    void setKeyOffset(std::int16_t key, double cents) override { keyOffsets[key] = cents; }
    std::string lastError() const override { return silent ? "the sound server cannot be reached" : ""; }
    std::uint32_t midiOutClose(MidiHandle handle) override
    {
        m_trace.add("MIDI.close(" + std::to_string(handle) + ")");
        if (!m_open || handle != kHandle)
            return 5;
        m_open = false;
        return 0;
    }

    static constexpr MidiHandle kHandle = 7;
    std::vector<std::uint32_t> sent;
    // Open, but nothing reaches a sound server: every send fails.
    bool silent = false;
    double referenceHz = 440.0;
    std::map<int, double> keyOffsets; // the last offset given each key

private:
    TraceLog& m_trace;
    bool m_opens;
    bool m_open = false;
};

} // namespace corvale::testing
