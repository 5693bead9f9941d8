#pragma once

#include "MidiOutDevice.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace corvale {

// The default synthesiser: FluidSynth, embedded, with a General MIDI soundfont, so reference tones
// sound without any MIDI server. Only the samples of the instrument in use are loaded. Its sound
// goes to the user's PulseAudio server through a stream that rests while nothing sounds. The open
// fails (and everything after it is silent) without the soundfont or without an audio output.
//
// Short messages are decoded as a MIDI output would: 0x9n with a velocity starts a note, with
// velocity 0 releases it; 0xCn changes the program; anything else is ignored.
class FluidSynthMidiOut : public MidiOutDevice {
public:
    enum class Output {
        PulseAudio, // to the user's sound server
        Offline,    // to nothing: render() pulls the audio (tests, analysis)
    };

    explicit FluidSynthMidiOut(std::string soundfont, Output output = Output::PulseAudio);
    ~FluidSynthMidiOut() override;
    FluidSynthMidiOut(const FluidSynthMidiOut&) = delete;
    FluidSynthMidiOut& operator=(const FluidSynthMidiOut&) = delete;

    std::uint32_t midiOutOpen(MidiHandle* handle) override;
    std::uint32_t midiOutShortMsg(MidiHandle handle, std::uint32_t message) override;
    std::uint32_t midiOutClose(MidiHandle handle) override;

    // Offline output only: the next `frames` samples of the synthesiser, mono, 44100 Hz.
    std::vector<std::int16_t> render(std::size_t frames);

    // Why the last open failed.
    const std::string& lastError() const { return m_error; }

    static constexpr std::uint32_t kNoError = 0;
    static constexpr std::uint32_t kInvalidHandle = 5;
    static constexpr std::uint32_t kNoDevice = 6;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    std::string m_soundfont;
    Output m_output;
    std::string m_error;
};

} // namespace corvale
