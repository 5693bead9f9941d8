#pragma once

// What a soundfont's note really sounds, and what it takes to make it sound a given pitch.
//
// A soundfont's samples are recorded notes, and they are rarely exactly at the pitch their
// headers claim: Debian's default guitar plays some 2.5 cents sharp, another packaged soundfont
// up to 10 cents flat, and its samples change pitch by several cents where their loops begin.
// A reference tone is only worth tuning to when it sounds where the meter's zero is, so each
// note is rendered once, offline, and its partial 1 measured by the tuner's own tracker in short
// steps over the held note. The correction is then split in two:
//  - whole cents, which the synthesiser's key tuning applies exactly (it rounds a key's pitch to
//    whole cents, so it cannot do the rest);
//  - the remainder, step by step over the note (a fraction of a cent, plus wherever the sample
//    itself drifts), which a fine resampling stage after the synthesiser applies.
// The same renders give each note's peak, from which the output gain is set, so that the loudest
// note the tunings play peaks at -6 dBFS whatever soundfont is installed, and no note clips.
//
// A sample up to a semitone off its key is corrected like any other: partial 1 is found near the
// key, then measured again from where it lies. Further off it plays another note than its own,
// and the measurement says by how much instead.

#include <cstdint>
#include <span>
#include <vector>

namespace corvale {

// One rendered note, measured.
struct KeyMeasurement {
    int key = 0;
    int tunedCents = 0; // the whole-cent shift the synthesiser played the key with
    std::vector<float> errorCents; // per step from the note's start: partial 1 against the key
                                   // shifted by tunedCents, and a last one for the rest of the
                                   // note; empty when partial 1 was never found
    double peak = 0.0; // largest magnitude of the render (full scale 1.0)
    bool silent = false; // nothing to hear while the note is held (a missing or empty sample)
    // Where partial 1 lay further off the key than a correction reaches: its cents, as the
    // estimator heard them; 0 otherwise.
    double uncorrectableCents = 0.0;
};

// How to play one key at the wanted pitch.
struct KeyCorrection {
    int key = 0;
    int wholeCents = 0; // for the synthesiser's key tuning, against equal temperament at A4 = 440
    std::vector<float> restCents; // for the fine stage, per step from the note's start; the last holds on
};

class ToneCalibration {
public:
    static constexpr int kSampleRate = 44100;
    // 50 ms steps: fine enough to follow a sample's drift, long enough to measure a low D at a
    // low reference.
    static constexpr std::size_t kStepFrames = 2205;
    // The held note measured: past the point where the samples' loops begin (up to 3 s in the
    // packaged soundfonts).
    static constexpr std::size_t kRenderFrames = 4 * kSampleRate;
    static constexpr double kTargetPeakDb = -6.0;

    // Cents of `hz` against A4 = 440 Hz.
    static double CentsFrom440(double hz);

    // Measures partial 1 of `render` (key `key` played with the synthesiser's tuning shifted by
    // tunedCents) step by step.
    static KeyMeasurement Measure(int key, int tunedCents, std::span<const float> render);

    // The correction that makes the measured key sound `wantedCents` against equal temperament
    // at 440 (the reference pitch's shift). Without a measurement, the whole cents and the
    // fraction of the shift alone. The whole cents stay in the zone measured.
    static KeyCorrection Correct(const KeyMeasurement& measured, double wantedCents);

    // The whole cents the key would be tuned by without a measurement.
    static int WholeCentsFor(double wantedCents);
    // The whole cents the measurement asks for; where they select another zone than the one
    // measured, the key is measured again there.
    static int WholeCentsWanted(const KeyMeasurement& measured, double wantedCents);

    // Whether playing a key shifted by `a` or by `b` whole cents selects the same sample: the
    // synthesiser picks the soundfont's zone by the tuned pitch, to the nearest key.
    static bool SameZone(int a, int b);

    // A correction reaches this far: beyond, the sample sounds another note.
    static constexpr double kMaxCorrectableCents = 100.0;
    // A held note quieter than this (full scale 1.0, at the render's gain) is silent.
    static constexpr double kSilentPeak = 1e-4;

    // The output gain that brings the loudest measured note's peak to kTargetPeakDb, given the
    // gain they were rendered with: the others stay below it.
    static double GainFor(std::span<const KeyMeasurement> measured, double renderedGain);
};

} // namespace corvale
