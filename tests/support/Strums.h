#pragma once

// Strums of six stiff strings made in code with fixed seeds: each string detuned on its own,
// entering a few milliseconds after the one before (down or up), at its own level, some muted,
// and the truth of each (its partial 1) known exactly.

#include "GuitarTones.h"

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace corvale::testing {

struct StrumPlay {
    std::array<double, 6> notesHz{}; // the tuning's, lowest string first
    std::array<std::optional<double>, 6> cents{}; // a detune of its own; random within +-maxCents
    std::array<bool, 6> muted{};
    double maxCents = 30.0;
    bool up = false; // highest string first
    double seconds = 3.0;
    double leadSeconds = 0.3; // silence before the strum
    // Strings as recorded ones are: partials off the stiff-string law, and partial 1 this far
    // under the usual 1/h (0: as usual) on every second string.
    bool lawless = false;
    double weakFundamentalDb = 0.0;
    // One string's peg turned while it rings: by `retuneCents`, over `retuneSeconds` from
    // `retuneAtSeconds` after its entry.
    int retuned = -1;
    double retuneCents = 0.0;
    double retuneAtSeconds = 1.5;
    double retuneSeconds = 0.3;
};

struct Strum {
    std::vector<std::int16_t> samples;
    std::array<double, 6> truthHz{}; // partial 1 (at the end, for a retuned string); 0 for a muted string
    double onsetSeconds = 0.0;
};

inline Strum seededStrum(std::uint32_t seed, const StrumPlay& play)
{
    std::mt19937 generator(seed);
    std::uniform_real_distribution<double> detune(-play.maxCents, play.maxCents);
    std::uniform_real_distribution<double> stiffness(5e-5, 3e-4);
    std::uniform_real_distribution<double> levelDb(-10.0, 0.0);
    std::uniform_real_distribution<double> gapSeconds(0.005, 0.025);
    constexpr double kRate = 44100.0;
    Strum strum;
    strum.onsetSeconds = play.leadSeconds;
    std::vector<double> mix(static_cast<std::size_t>((play.seconds + play.leadSeconds) * kRate), 0.0);
    double entry = play.leadSeconds;
    for (std::size_t k = 0; k < 6; ++k) {
        const std::size_t string = play.up ? 5 - k : k;
        const double cents = play.cents[string].value_or(detune(generator));
        const double b = stiffness(generator);
        const double gain = std::pow(10.0, levelDb(generator) / 20.0);
        const double gap = gapSeconds(generator);
        const std::uint32_t toneSeed = generator();
        if (!play.muted[string]) {
            const double hz = play.notesHz[string] * std::exp2(cents / 1200.0);
            StringPlay how;
            how.inharmonicity = b;
            how.peak = 5000.0 * gain;
            how.lawless = play.lawless;
            if (string % 2 == 1)
                how.fundamentalGainDb = play.weakFundamentalDb;
            if (static_cast<int>(string) == play.retuned) {
                how.glideFromSeconds = play.retuneAtSeconds;
                how.glideSeconds = play.retuneAtSeconds + play.retuneSeconds;
                how.glideCentsPerSecond = play.retuneCents / play.retuneSeconds;
            }
            const StringTone tone = stringTone(hz, play.seconds, toneSeed, how);
            const auto first = static_cast<std::size_t>(entry * kRate);
            for (std::size_t i = 0; i < tone.samples.size() && first + i < mix.size(); ++i)
                mix[first + i] += tone.samples[i];
            strum.truthHz[string] = tone.partialOneHz.back();
        }
        entry += gap;
    }
    strum.samples.resize(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i)
        strum.samples[i] = toneSample(mix[i]);
    return strum;
}

// The six notes of standard tuning at A4 = 440 Hz.
inline std::array<double, 6> standardNotesHz()
{
    std::array<double, 6> hz{};
    const std::array<int, 6> notes{40, 45, 50, 55, 59, 64};
    for (std::size_t i = 0; i < 6; ++i)
        hz[i] = equalTemperedHz(notes[i]);
    return hz;
}

} // namespace corvale::testing
