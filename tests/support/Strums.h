#pragma once

// Strums of six stiff strings made in code with fixed seeds: each string detuned on its own,
// entering a few milliseconds after the one before (down or up), at its own level, some muted,
// and the truth of each (its partial 1) known exactly.

#include "GuitarTones.h"
#include "PartialOneTruth.h"

#include <algorithm>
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
    std::array<std::optional<double>, 6> inharmonicity{}; // a stiffness of its own; random within 5e-5..3e-4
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
    // As recorded notes do: each string starts 5 to 14 cents sharp and settles to its pitch over
    // 2 s, or its loop steps by up to 7 cents either way between 1 and 2 s after its entry.
    bool settling = false;
    bool loopJumps = false;
    // The muted strings ring along this far (-30 to -40 dB) under the level they would have.
    bool ringingAlong = false;
    // The strum's peak this far over full scale (0: as it is), so that it clips until it has
    // decayed.
    double overFullScaleDb = 0.0;
};

struct Strum {
    std::vector<std::int16_t> samples;
    std::array<double, 6> truthHz{}; // partial 1 (at the end, for a retuned string); 0 for a muted string
    // Each played string's partial 1, sample by sample: the truth over any stretch of a string
    // whose pitch moves (`measuredHzOver`).
    std::array<PartialOneTrack, 6> tracks;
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
    // A generator of its own for what recorded notes add, so that the strums without it stay
    // sample for sample as they were.
    std::mt19937 recorded(seed ^ 0x9e3779b9u);
    std::uniform_real_distribution<double> settleCents(5.0, 14.0), jumpCents(-7.0, 7.0), jumpAt(1.0, 2.0),
        alongDb(-40.0, -30.0);
    double entry = play.leadSeconds;
    for (std::size_t k = 0; k < 6; ++k) {
        const std::size_t string = play.up ? 5 - k : k;
        const double cents = play.cents[string].value_or(detune(generator));
        const double b = play.inharmonicity[string].value_or(stiffness(generator));
        const double gain = std::pow(10.0, levelDb(generator) / 20.0);
        const double gap = gapSeconds(generator);
        const std::uint32_t toneSeed = generator();
        const double along = alongDb(recorded);
        const bool sounds = !play.muted[string] || play.ringingAlong;
        if (sounds) {
            const double hz = play.notesHz[string] * std::exp2(cents / 1200.0);
            StringPlay how;
            how.inharmonicity = b;
            how.peak = 5000.0 * gain * (play.muted[string] ? std::pow(10.0, along / 20.0) : 1.0);
            how.lawless = play.lawless;
            if (play.settling) {
                how.startCents = settleCents(recorded);
                how.glideCentsPerSecond = -how.startCents / 2.0;
                how.glideSeconds = 2.0;
            }
            if (play.loopJumps) {
                how.jumpCents = jumpCents(recorded);
                how.jumpAtSeconds = jumpAt(recorded);
            }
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
            if (!play.muted[string]) {
                strum.truthHz[string] = tone.partialOneHz.back();
                std::vector<double>& turns = strum.tracks[string].turns;
                std::vector<double>& levels = strum.tracks[string].levels;
                turns.assign(mix.size(), 0.0);
                levels.assign(mix.size(), 0.0);
                for (std::size_t i = 0; i < tone.partialOneHz.size() && first + i + 1 < mix.size(); ++i) {
                    turns[first + i + 1] = turns[first + i] + tone.partialOneHz[i] / kRate;
                    levels[first + i] = tone.partialOneLevel[i];
                }
                for (std::size_t i = first + tone.partialOneHz.size() + 1; i < mix.size(); ++i)
                    turns[i] = turns[i - 1];
            }
        }
        entry += gap;
    }
    strum.samples.resize(mix.size());
    double gain = 1.0;
    if (play.overFullScaleDb != 0.0) {
        double peak = 0.0;
        for (const double v : mix)
            peak = std::max(peak, std::abs(v));
        gain = std::pow(10.0, play.overFullScaleDb / 20.0) * 32767.0 / peak;
    }
    for (std::size_t i = 0; i < mix.size(); ++i)
        strum.samples[i] = toneSample(gain * mix[i]);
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
