#pragma once

#include "SoundfontSubset.h"
#include "TonePlan.h"

#include <fluidsynth.h>

#include <array>
#include <memory>
#include <string>

namespace corvale {

// A synthesiser as the tones play it: mono at 44.1 kHz, no effects, few voices, and the soundfont
// (the one preset alone, where the file allows it to be cut). The live output and each
// measurement of the notes have one of their own.
class SynthCore {
public:
    static constexpr double kSampleRate = 44100.0;
    // Until the soundfont's notes are measured (and where they cannot be), a gain that brings the
    // default soundfont's held strings near -6 dBFS.
    static constexpr double kGain = 2.0;
    static constexpr int kPolyphony = 16;
    static constexpr int kChannels = 16;

    SynthCore() = default;
    SynthCore(const SynthCore&) = delete;
    SynthCore& operator=(const SynthCore&) = delete;
    ~SynthCore();

    // False with `error` set (a message constant, or one composed with the file's name).
    bool open(const std::string& soundfont, int onlyProgram, std::string& error);
    // Every channel plays the keys at these pitches (cents from C-1); the ringing notes too, or
    // only those struck from now on.
    void selectKeyTuning(const std::array<double, TonePlan::kKeys>& pitch, bool soundingToo);

    fluid_synth_t* synth() const { return m_synth; }

private:
    fluid_settings_t* m_settings = nullptr;
    fluid_synth_t* m_synth = nullptr;
    std::unique_ptr<SoundfontSubset> m_subset;
};

} // namespace corvale
