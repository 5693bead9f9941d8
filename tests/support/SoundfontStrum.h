#pragma once

// Strums rendered from a General MIDI soundfont with FluidSynth, offline: each string on a
// channel of its own, detuned by that channel's pitch bend, entering a few milliseconds after
// the one before. The truth of each string is its own partial 1, measured by a long Fourier
// transform of the same note rendered alone.

#include "PartialOneTruth.h"

#include <fluidsynth.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace corvale::testing {

struct SoundfontStrum {
    std::vector<std::int16_t> samples;
    std::array<double, 6> truthHz{};
    // Each string's partial 1 sample by sample (`partialOneTrack`): the truth over any
    // stretch, as a recorded note's pitch settles and its loop jumps.
    std::array<PartialOneTrack, 6> tracks;
    double onsetSeconds = 0.0;
};

class SoundfontStrummer {
public:
    static constexpr double kRate = 44100.0;

    SoundfontStrummer(const std::string& soundfont, int program)
        : m_settings(new_fluid_settings(), &delete_fluid_settings)
        , m_program(program)
    {
        fluid_settings_setnum(m_settings.get(), "synth.sample-rate", kRate);
        fluid_settings_setint(m_settings.get(), "synth.reverb.active", 0);
        fluid_settings_setint(m_settings.get(), "synth.chorus.active", 0);
        fluid_settings_setint(m_settings.get(), "synth.polyphony", 256);
        fluid_settings_setnum(m_settings.get(), "synth.gain", 0.5);
        // The samples a preset needs, loaded when it is chosen, as the tuner's own synthesiser
        // does: no loader threads.
        fluid_settings_setint(m_settings.get(), "synth.dynamic-sample-loading", 1);
        m_synth.reset(new_fluid_synth(m_settings.get()));
        if (m_synth)
            m_font = fluid_synth_sfload(m_synth.get(), soundfont.c_str(), 1);
    }

    bool opened() const { return m_synth && m_font != FLUID_FAILED; }

    // notes: MIDI keys, lowest string first; cents: each string's detune (within +-100); a
    // negative entry in `muted` leaves it out.
    SoundfontStrum strum(const std::array<int, 6>& notes, const std::array<double, 6>& cents,
                         const std::array<bool, 6>& muted, std::uint32_t seed, double seconds = 3.0)
    {
        std::mt19937 generator(seed);
        std::uniform_real_distribution<double> gap(0.005, 0.025);
        SoundfontStrum result;
        const double lead = 0.3;
        result.onsetSeconds = lead;
        std::array<double, 6> entries{};
        double at = lead;
        for (std::size_t k = 0; k < 6; ++k) {
            entries[k] = at;
            at += gap(generator);
        }
        result.samples = render(notes, cents, muted, entries, lead + seconds);
        for (std::size_t k = 0; k < 6; ++k) {
            if (muted[k])
                continue;
            std::array<bool, 6> alone{};
            alone.fill(true);
            alone[k] = false;
            const std::vector<std::int16_t> note = render(notes, cents, alone, entries, lead + seconds);
            // The stretch the strum is read over, from a second after the onset.
            const auto first = static_cast<std::size_t>((lead + 0.5) * kRate);
            const std::span<const std::int16_t> stretch(note.data() + first, note.size() - first);
            const double nominal = 440.0 * std::exp2((notes[k] - 69) / 12.0 + cents[k] / 1200.0);
            result.truthHz[k] = spectralPeakHz(stretch, nominal);
            result.tracks[k] = partialOneTrack(note, result.truthHz[k]);
        }
        return result;
    }

private:
    std::vector<std::int16_t> render(const std::array<int, 6>& notes, const std::array<double, 6>& cents,
                                     const std::array<bool, 6>& muted, const std::array<double, 6>& entries,
                                     double seconds)
    {
        fluid_synth_system_reset(m_synth.get());
        for (int channel = 0; channel < 6; ++channel) {
            fluid_synth_program_change(m_synth.get(), channel, m_program);
            // The bend's range is two semitones either side of 8192.
            const double bend = 8192.0 + cents[static_cast<std::size_t>(channel)] * 8192.0 / 200.0;
            fluid_synth_pitch_bend(m_synth.get(), channel,
                                   static_cast<int>(std::lround(std::clamp(bend, 0.0, 16383.0))));
        }
        const auto total = static_cast<std::size_t>(seconds * kRate);
        std::vector<std::int16_t> out(total, 0);
        std::vector<float> left(total, 0.0f), right(total, 0.0f);
        std::size_t done = 0;
        for (std::size_t k = 0; k <= 6; ++k) {
            const std::size_t until = k < 6 ? static_cast<std::size_t>(entries[k] * kRate) : total;
            if (until > done) {
                fluid_synth_write_float(m_synth.get(), static_cast<int>(until - done), left.data() + done, 0, 1,
                                        right.data() + done, 0, 1);
                done = until;
            }
            if (k < 6 && !muted[k])
                fluid_synth_noteon(m_synth.get(), static_cast<int>(k), notes[k], 100);
        }
        for (std::size_t i = 0; i < total; ++i)
            out[i] = static_cast<std::int16_t>(
                std::clamp(std::lround(0.5 * (left[i] + right[i]) * 32767.0), -32768L, 32767L));
        return out;
    }

    struct SynthDeleter {
        void operator()(fluid_synth_t* synth) const { delete_fluid_synth(synth); }
    };
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> m_settings;
    std::unique_ptr<fluid_synth_t, SynthDeleter> m_synth;
    int m_font = FLUID_FAILED;
    int m_program;
};

} // namespace corvale::testing
