#pragma once

// Every string of a strum at once.
//
// The six notes are known (the tuning at the reference pitch), which turns a strum into six
// searches of a few cents each rather than a general multi-pitch problem. Each block the
// analyser
//  1. low-passes and keeps a sixth of the samples (the partials it reads lie under 2.5 kHz), and
//     finds the strum's onset from the energy of 10 ms slices;
//  2. takes a window over the blocks since the onset (the attack left out; 0.25 s at the least,
//     1.5 s at the most, the newest samples last) and its spectrum;
//  3. for each string, walks up its partials: each is predicted from the partials below it
//     (inharmonicity fitted, as a stiff string's partial h lies at h f1 sqrt((1 + B h^2) / (1 +
//     B))), found as a peak of the spectrum, and measured by the phase it advances between this
//     window and the same window 0.1 s earlier, which resolves a small fraction of a cent;
//  4. fits a peak that another sounding string's partial shares jointly with it, from the
//     window's own response at both places, and leaves it out where the two lie closer than the
//     window can tell apart (a lower string's third partial on B3's fundamental, say), so that
//     a muted string is never read from its neighbours; the strings are iterated, each one's
//     collisions judged from the others' estimates;
//  5. reads partial 1 where it is free and strong, else partial 1 as the fit of three or more
//     upper partials places it where another string hides it; a string whose partial 1 is
//     missing with nothing over it, or whose partials all share a factor, is absent.

#include "Decimator.h"
#include "Fft.h"
#include "StiffString.h"
#include "StrumReading.h"

#include <array>
#include <complex>
#include <cstdint>
#include <span>
#include <vector>

namespace corvale {

class StrumAnalyzer {
public:
    static constexpr std::size_t kStrings = StrumReading::kStrings;

    // `targets`: the six notes, lowest string first, in hertz.
    explicit StrumAnalyzer(const std::array<double, kStrings>& targets, std::int32_t sampleRate = 44100);

    // Another tuning's six notes, lowest string first, in hertz; starts over.
    void setTargets(const std::array<double, kStrings>& hz);
    const std::array<double, kStrings>& targets() const { return m_targets; }

    // Each block in turn, as they follow each other.
    StrumReading analyse(std::span<const std::int16_t> block);
    // The next block does not follow the last one.
    void reset();

private:
    using Partial = StringPartial;
    struct StringFit {
        bool present = false;
        double partialOneHz = 0.0;
        double inharmonicity = 0.0;
        std::vector<Partial> partials;
        double predict(int number) const;
    };

    void findOnset(std::span<const std::int16_t> block);
    bool prepareWindows(std::int64_t length);
    StringFit fitString(std::size_t string, const std::array<StringFit, kStrings>& others) const;
    double coarsePartialOne(std::size_t string, const std::array<StringFit, kStrings>& others) const;
    // The other sounding strings' partials within `apartHz` of `hz`.
    std::vector<double> neighbours(double hz, double apartHz, std::size_t string,
                                   const std::array<StringFit, kStrings>& others) const;
    double apartHz() const; // closer than this, two partials share a peak
    double unresolvedHz() const; // closer than this, not even a joint fit tells them apart
    double resolutionHz() const; // one over the window's length
    double magnitudeAt(double hz) const;
    // The strongest peak of the spectrum within `reachHz` of `hz`, refined by its phase advance
    // and, where other strings' partials at `beside` share it, fitted jointly with them; false
    // when there is none or it does not hold.
    bool measurePeak(double hz, double reachHz, const std::vector<double>& beside, Partial& partial) const;
    // The windowed transforms of this window and the one a hop before at `hz`.
    void transformAt(double hz, std::complex<double>& now, std::complex<double>& before) const;
    // The window's own transform `hz` away from a partial.
    std::complex<double> windowResponse(double hz) const;

    std::int32_t m_sampleRate;
    Decimator m_decimator;
    double m_rate; // of the kept samples
    std::int64_t m_hop; // kept samples between the two windows, 0.1 s
    std::int64_t m_skip; // the attack left out after the onset
    std::int64_t m_minLength;
    std::int64_t m_maxLength;
    Fft m_fft;

    std::array<double, kStrings> m_targets{};
    std::array<StringFit, kStrings> m_fits{};

    std::vector<float> m_kept; // the newest kept samples
    std::int64_t m_keptEnd = 0; // the count of kept samples so far: m_kept ends there
    std::int64_t m_onset = -1; // in kept samples; -1 before any sound
    std::int64_t m_lastOnsetInput = -1; // in input samples
    std::int64_t m_inputSamples = 0;
    double m_sliceBaseline = 0.0; // mean energy of the recent slices

    // The windows of this block.
    std::int64_t m_length = 0;
    std::vector<double> m_window;
    double m_windowSum = 0.0;
    std::size_t m_quarter = 0;
    std::vector<double> m_current; // window x samples, ending with the newest
    std::vector<double> m_previous; // the same, one hop earlier
    std::vector<double> m_magnitude; // of m_current's spectrum, per bin
    double m_noiseFloor = 0.0;
    double m_strongest = 0.0;
    std::vector<std::complex<double>> m_spectrum;
    struct CachedPeak {
        bool done = false;
        bool holds = false;
        Partial partial;
    };
    mutable std::vector<CachedPeak> m_peaks; // the lone peaks measured this block, by bin
};

} // namespace corvale
