#pragma once

#include "MidiOutDevice.h"

namespace corvale {

// A MIDI output that is never there: every open fails, so the program runs without tones.
class NoMidiOut : public MidiOutDevice {
public:
    std::uint32_t midiOutOpen(MidiHandle*) override { return kNoDevice; }
    std::uint32_t midiOutShortMsg(MidiHandle, std::uint32_t) override { return kInvalidHandle; }
    std::uint32_t midiOutClose(MidiHandle) override { return kInvalidHandle; }

    static constexpr std::uint32_t kInvalidHandle = 5;
    static constexpr std::uint32_t kNoDevice = 6;
};

} // namespace corvale
