#pragma once

#include <cstdint>
#include <string>

namespace corvale {

using MidiHandle = std::uint32_t;

// The platform's MIDI output, in the shape of the classic short-message API: open the default
// synthesiser with no callback, send 32-bit short messages, close. Results are 0 for success and a
// non-zero error code otherwise. Sends and closes on a handle that is not open fail harmlessly.
class MidiOutDevice {
public:
    virtual ~MidiOutDevice() = default;
    virtual std::uint32_t midiOutOpen(MidiHandle* handle) = 0;
    virtual std::uint32_t midiOutShortMsg(MidiHandle handle, std::uint32_t message) = 0;
    virtual std::uint32_t midiOutClose(MidiHandle handle) = 0;
    // The pitch of A4 the notes struck from now on are to sound at; an output that cannot retune
    // plays equal temperament at 440 Hz.
    virtual void setReferencePitch(double hz) { (void)hz; }
    // The notes struck on `key` from now on sound `cents` off their pitch (a sweetened string's
    // offset, within +-50 cents); an output that cannot retune ignores it.
    virtual void setKeyOffset(std::int16_t key, double cents)
    {
        (void)key;
        (void)cents;
    }
    // Why the last call failed, in words for the user; empty when nothing says.
    virtual std::string lastError() const { return {}; }
};

} // namespace corvale
