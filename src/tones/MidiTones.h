#pragma once

#include "MidiOutDevice.h"

#include <cstdint>
#include <functional>
#include <string>

namespace corvale {

// The main window's one MIDI output: opened once at load with the guitar sound selected, used by
// the string buttons and the repeat timer, closed once at unload. Without an output everything
// works and nothing sounds; a note that cannot sound is reported once to the silent handler (the
// window says so), and again only after a note sounded in between.
class MidiTones {
public:
    static constexpr std::int16_t kNoteOn = 144; // 0x90, channel 1
    static constexpr std::int16_t kProgramChange = 192; // 0xC0, channel 1
    static constexpr std::int16_t kGuitarProgram = 26; // jazz electric guitar, counted from 0
    static constexpr std::int16_t kVelocity = 100;

    explicit MidiTones(MidiOutDevice& device);

    // status + note * 256 + velocity * 65536: status byte lowest, the top byte 0.
    static std::uint32_t PackShortMessage(std::int16_t status, std::int16_t data1, std::int16_t data2);

    void OpenMidiOut();
    void SendMidiOut(std::int16_t MidiEventOut, std::int16_t MidiNoteOut, std::int16_t MidiVelOut);
    void CloseMidiOut();
    // The notes struck from now on sound at their pitch for this A4 (Hz).
    void SetReferencePitch(double hz) { m_device.setReferencePitch(hz); }
    // The notes struck on `note` from now on sound `cents` off their pitch.
    void SetNoteOffset(std::int16_t note, double cents) { m_device.setKeyOffset(note, cents); }

    using SilentHandler = std::function<void(const std::string& reason)>;
    void setSilentHandler(SilentHandler handler) { m_silent = std::move(handler); }

    MidiHandle hMidiOut() const { return m_hMidiOut; }
    MidiHandle hMidiPlay() const { return m_hMidiPlay; }

private:
    MidiOutDevice& m_device;
    MidiHandle m_hMidiOut = 0;
    MidiHandle m_hMidiPlay = 0;
    SilentHandler m_silent;
    bool m_silenceReported = false;
};

} // namespace corvale
