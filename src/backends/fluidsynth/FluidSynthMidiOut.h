#pragma once

#include "MidiOutDevice.h"
#include "MidiTones.h"
#include "TonePlan.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace corvale {

class PulseConnection;

// The default synthesiser: FluidSynth, embedded, with a General MIDI soundfont, so reference tones
// sound without any MIDI server. Only the samples of the instrument in use are loaded. Its sound
// goes to the user's PulseAudio server over the program's shared connection, through a playback
// stream that exists only while a note sounds: a tuner that only listens holds no stream at all.
// The open fails (and everything after it is silent) only without the soundfont; a note that
// cannot reach the server (none there, or it went away) returns kNoDevice with lastError() saying
// why, and the next note after the server came back sounds again.
//
// Threads: the sound server's thread renders (fluid_synth_write_float, under the fine stage's lock)
// while the user-interface thread starts and stops notes, changes the program and selects the
// key tuning and the gain (fluid_synth_noteon, _noteoff, _program_change, _activate_key_tuning,
// _activate_tuning, _set_gain): those rely on FluidSynth's thread-safe API (synth.threadsafe-api,
// on by default), which serialises them with the rendering. The measurement of the notes runs on
// a synthesiser of its own, on a thread of its own, and hands its plan over through a future that
// only the user-interface thread reads, never waiting on it while the output plays live.
//
// Short messages are decoded as a MIDI output would: 0x9n with a velocity starts a note, with
// velocity 0 releases it; 0xCn changes the program; anything else is ignored.
class FluidSynthMidiOut : public MidiOutDevice {
public:
    enum class Output {
        PulseAudio, // to the user's sound server
        Offline, // to nothing: render() pulls the audio (tests, analysis)
    };

    enum class Pitch {
        Reference, // every note at its equal-tempered pitch for the reference, measured at open
        AsRecorded, // the soundfont's samples as they are, at A4 = 440 (analysis of recordings)
    };

    // Without a connection, the PulseAudio output makes one of its own. With `onlyProgram` (of
    // bank 0) only that preset is loaded (SoundfontSubset), a fraction of the memory and time of
    // the whole soundfont; other programs then stay silent. -1 loads everything. `planCache` is
    // the folder measured plans are kept in between runs (TonePlanCache); empty keeps none.
    explicit FluidSynthMidiOut(std::string soundfont, Output output = Output::PulseAudio,
                               std::shared_ptr<PulseConnection> connection = nullptr,
                               int onlyProgram = MidiTones::kGuitarProgram, Pitch pitch = Pitch::Reference,
                               std::string planCache = {});
    ~FluidSynthMidiOut() override;
    FluidSynthMidiOut(const FluidSynthMidiOut&) = delete;
    FluidSynthMidiOut& operator=(const FluidSynthMidiOut&) = delete;

    std::uint32_t midiOutOpen(MidiHandle* handle) override;
    std::uint32_t midiOutShortMsg(MidiHandle handle, std::uint32_t message) override;
    std::uint32_t midiOutClose(MidiHandle handle) override;
    // The open measures what each note of the tunings really sounds (on a thread of its own at
    // the lowest priority, some 50-100 ms; or reads what an earlier run measured from the cache)
    // and from then on plays it at this reference's pitch; a change measures again and applies
    // to the notes struck after it. A note struck before the measurement is ready plays at once
    // with the best plan there is: the last one measured, moved to the new reference, or the
    // reference's whole cents alone. An offline render's notes wait for the measurement.
    void setReferencePitch(double hz) override;
    // Through the fine stage: a sweetened note's whole schedule moves by its offset.
    void setKeyOffset(std::int16_t key, double cents) override;

    // Waits for the measurement of the current reference and plays it from the next strike;
    // what the notes play by now.
    TonePlan::Source awaitTonePlan();
    // What the next strike plays by, unless the measurement is ready by then.
    TonePlan::Source tonePlanSource() const;

    // Offline output only: the next `frames` samples of the synthesiser, mono, 44100 Hz.
    std::vector<std::int16_t> render(std::size_t frames);

    // Why the last open, or the last note, failed.
    std::string lastError() const override { return m_error; }
    // Whether a playback stream exists now (it goes some time after the last note fell silent).
    bool holdsStream() const;
    // From the last note-on to the first piece of audio handed to the server after it (the
    // stream is made by the note when none was there), for figures.
    std::chrono::microseconds lastNoteToAudio() const;

    static constexpr std::uint32_t kNoError = 0;
    static constexpr std::uint32_t kInvalidHandle = 5;
    static constexpr std::uint32_t kNoDevice = 6;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    std::string m_soundfont;
    Output m_output;
    std::shared_ptr<PulseConnection> m_connection;
    int m_onlyProgram;
    Pitch m_pitch;
    std::string m_planCache;
    double m_referenceHz = 440.0;
    std::array<float, TonePlan::kKeys> m_offsets{}; // cents per key, a sweetened string's
    std::string m_error;
};

} // namespace corvale
