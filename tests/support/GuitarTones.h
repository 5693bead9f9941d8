#pragma once

// Guitar-like test tones made in code with fixed seeds, each with its true fundamental known
// exactly: a pure sine, a plucked string as a decaying sum of harmonics, a Karplus-Strong string,
// a tone whose fundamental lies 30 dB under its second partial (as on many recorded low strings)
// and one whose odd partials are all weak. A tone is rendered as one long signal so that consecutive blocks follow each
// other as they would from a sound card.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace corvale::testing {

enum class ToneKind { Sine, Plucked, KarplusStrong, WeakFundamental, WeakOddPartials };

inline const char* toneKindName(ToneKind kind)
{
    switch (kind) {
    case ToneKind::Sine:
        return "Sine";
    case ToneKind::Plucked:
        return "Plucked";
    case ToneKind::KarplusStrong:
        return "KarplusStrong";
    case ToneKind::WeakFundamental:
        return "WeakFundamental";
    case ToneKind::WeakOddPartials:
        return "WeakOddPartials";
    }
    return "";
}

// The open strings of standard tuning, low E first.
struct OpenString {
    const char* name;
    int midiNote;
};
inline constexpr std::array<OpenString, 6> kOpenStrings = {
    {{"E2", 40}, {"A2", 45}, {"D3", 50}, {"G3", 55}, {"B3", 59}, {"E4", 64}}};

inline double equalTemperedHz(int midiNote, double cents = 0.0)
{
    return 440.0 * std::pow(2.0, (midiNote - 69 + cents / 100.0) / 12.0);
}

struct Tone {
    std::vector<std::int16_t> samples;
    double fundamentalHz = 0.0; // the truth the readings are measured against
};

inline std::int16_t toneSample(double value)
{
    return static_cast<std::int16_t>(std::clamp(std::nearbyint(value), -32768.0, 32767.0));
}

// A decaying sum of harmonics with random phases; `fundamentalGainDb` sets the first partial
// against the second (0: the usual 1/h spectrum), `oddGainDb` every other odd one.
// `glideCents` starts the pitch that much sharp, falling back with a time constant of 0.15 s, as
// a string hit hard does while its tension settles; the truth is the pitch it settles to.
inline Tone additiveTone(double hz, double seconds, std::uint32_t seed, double fundamentalGainDb,
                         double oddGainDb = 0.0, double glideCents = 0.0, double peak = 12000.0, double rate = 44100.0)
{
    std::mt19937 generator(seed);
    std::uniform_real_distribution<double> phase(0.0, 2.0 * std::numbers::pi);
    constexpr int kPartials = 12;
    std::array<double, kPartials + 1> amplitude{};
    std::array<double, kPartials + 1> phases{};
    std::array<double, kPartials + 1> decayPerSecond{};
    for (int h = 1; h <= kPartials; ++h) {
        amplitude[h] = 1.0 / h;
        phases[h] = phase(generator);
        decayPerSecond[h] = 0.6 + 0.35 * h; // higher partials die first, as on a string
    }
    for (int h = 3; h <= kPartials; h += 2)
        amplitude[h] *= std::pow(10.0, oddGainDb / 20.0);
    if (fundamentalGainDb != 0.0)
        amplitude[1] = amplitude[2] * std::pow(10.0, fundamentalGainDb / 20.0);
    double sum = 0.0;
    for (int h = 1; h <= kPartials; ++h)
        sum += amplitude[h];

    Tone tone;
    tone.fundamentalHz = hz;
    const auto count = static_cast<std::size_t>(seconds * rate);
    tone.samples.resize(count);
    constexpr double kGlideSeconds = 0.15;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        // The phase of the fundamental: the integral of hz * 2^(glide e^(-t/T) / 1200) over time,
        // to first order in the glide.
        const double glide = glideCents / 1200.0 * std::numbers::ln2 * kGlideSeconds
            * (1.0 - std::exp(-t / kGlideSeconds));
        const double cycles = hz * (t + glide);
        double v = 0.0;
        for (int h = 1; h <= kPartials && h * hz < rate / 2.0; ++h)
            v += amplitude[h] * std::exp(-decayPerSecond[h] * t)
                * std::sin(2.0 * std::numbers::pi * h * cycles + phases[h]);
        tone.samples[i] = toneSample(peak * v / sum);
    }
    return tone;
}

// A Karplus-Strong string: a noise burst circulating in a delay line through a two-point average
// (half a sample of delay at every frequency) and a first-order all-pass for the fraction of a
// sample left over. The true fundamental is where the loop's phase delay makes one whole turn.
inline Tone karplusStrong(double hz, double seconds, std::uint32_t seed, double peak = 12000.0, double rate = 44100.0)
{
    const double loopDelay = rate / hz - 0.5; // what the delay line and all-pass must add
    auto whole = static_cast<std::int32_t>(std::floor(loopDelay - 0.1));
    const double fraction = loopDelay - whole; // 0.1 .. 1.1: a well-behaved all-pass
    const double eta = (1.0 - fraction) / (1.0 + fraction);

    // The all-pass delays exactly `fraction` only at DC; solve for the frequency whose loop phase
    // is one turn: w (whole + 0.5) + phase(w) = 2 pi.
    auto allpassPhase = [eta](double w) {
        // H(z) = (eta + z^-1) / (1 + eta z^-1); its phase lag.
        const double re = eta + std::cos(w), im = -std::sin(w);
        const double dre = 1.0 + eta * std::cos(w), dim = -eta * std::sin(w);
        return -(std::atan2(im, re) - std::atan2(dim, dre));
    };
    double w = 2.0 * std::numbers::pi * hz / rate;
    for (int iteration = 0; iteration < 60; ++iteration) {
        const double f = w * (whole + 0.5) + allpassPhase(w) - 2.0 * std::numbers::pi;
        const double h = 1e-7;
        const double df = ((w + h) * (whole + 0.5) + allpassPhase(w + h) - 2.0 * std::numbers::pi - f) / h;
        w -= f / df;
    }

    std::mt19937 generator(seed);
    std::uniform_real_distribution<double> burst(-1.0, 1.0);
    std::vector<double> line(static_cast<std::size_t>(whole));
    for (auto& v : line)
        v = burst(generator);

    Tone tone;
    tone.fundamentalHz = w * rate / (2.0 * std::numbers::pi);
    const auto count = static_cast<std::size_t>(seconds * rate);
    std::vector<double> out(count);
    double previous = line.back();
    double allpassIn = 0.0, allpassOut = 0.0;
    std::size_t at = 0;
    double loudest = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double delayed = line[at];
        const double averaged = 0.996 * 0.5 * (delayed + previous);
        previous = delayed;
        const double shifted = eta * averaged + allpassIn - eta * allpassOut;
        allpassIn = averaged;
        allpassOut = shifted;
        line[at] = shifted;
        at = (at + 1) % line.size();
        out[i] = delayed;
        loudest = std::max(loudest, std::abs(delayed));
    }
    tone.samples.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        tone.samples[i] = toneSample(peak * out[i] / loudest);
    return tone;
}

inline Tone makeTone(ToneKind kind, double hz, double seconds, std::uint32_t seed)
{
    switch (kind) {
    case ToneKind::Sine: {
        Tone tone;
        tone.fundamentalHz = hz;
        const auto count = static_cast<std::size_t>(seconds * 44100.0);
        tone.samples.resize(count);
        for (std::size_t i = 0; i < count; ++i)
            tone.samples[i] = toneSample(8000.0
                                         * std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / 44100.0));
        return tone;
    }
    case ToneKind::Plucked:
        return additiveTone(hz, seconds, seed, 0.0);
    case ToneKind::KarplusStrong:
        return karplusStrong(hz, seconds, seed);
    case ToneKind::WeakFundamental:
        return additiveTone(hz, seconds, seed, -30.0);
    // Little but even partials: the waveform nearly repeats at half its period.
    case ToneKind::WeakOddPartials:
        return additiveTone(hz, seconds, seed, -20.0, -15.0);
    }
    return {};
}

// A plucked string as a real one is: stiff, so that partial h sounds at h f1 sqrt((1 + B h^2) /
// (1 + B)) times partial 1's frequency f1, and played by a hand that may add vibrato (cents of
// depth at a rate) or turn the peg (a glide in cents per second from `startCents`). Partial 1's
// instantaneous frequency is kept sample by sample: the truth of a block is its mean over the
// block's samples.
struct StringTone {
    std::vector<std::int16_t> samples;
    std::vector<double> partialOneHz; // instantaneous, per sample
    std::vector<double> partialOneLevel; // its amplitude, per sample

    double meanHz(std::size_t first, std::size_t count) const
    {
        double sum = 0.0;
        for (std::size_t i = first; i < first + count; ++i)
            sum += partialOneHz[i];
        return sum / static_cast<double>(count);
    }
};

struct StringPlay {
    double inharmonicity = 0.0; // B
    double vibratoCents = 0.0; // depth, either side
    double vibratoHz = 6.0;
    double glideCentsPerSecond = 0.0;
    double glideSeconds = 1e9; // the glide stops there and the pitch is held
    double glideFromSeconds = 0.0; // and starts here: a peg turned while the string rings
    double startCents = 0.0;
    // A recorded note's loop: the pitch steps by `jumpCents` at `jumpAtSeconds`.
    double jumpCents = 0.0;
    double jumpAtSeconds = 1e9;
    double fundamentalGainDb = 0.0; // partial 1 against the usual 1/h
    double peak = 12000.0;
    // As recorded strings are: partials 2 to 8 off the stiff-string law at random by 3 to 8 cents
    // either way, the ones above by 10 to 30 cents sharp.
    bool lawless = false;
};

inline StringTone stringTone(double partialOneHz, double seconds, std::uint32_t seed, const StringPlay& play,
                             double rate = 44100.0)
{
    std::mt19937 generator(seed);
    std::uniform_real_distribution<double> phase(0.0, 2.0 * std::numbers::pi);
    constexpr int kPartials = 16;
    std::array<double, kPartials + 1> amplitude{}, phases{}, decayPerSecond{}, stretch{};
    double sum = 0.0;
    for (int h = 1; h <= kPartials; ++h) {
        amplitude[h] = (h == 1 ? std::pow(10.0, play.fundamentalGainDb / 20.0) : 1.0) / h;
        phases[h] = phase(generator);
        decayPerSecond[h] = 0.6 + 0.35 * h;
        stretch[h] = h * std::sqrt((1.0 + play.inharmonicity * h * h) / (1.0 + play.inharmonicity));
        sum += amplitude[h];
    }
    if (play.lawless) {
        // A generator of their own: the tones without them stay sample for sample as they were.
        std::mt19937 deviations(seed ^ 0x5bd1e995u);
        std::uniform_real_distribution<double> low(3.0, 8.0), high(10.0, 30.0);
        std::bernoulli_distribution sharp(0.5);
        for (int h = 2; h <= kPartials; ++h) {
            const double cents = h <= 8 ? (sharp(deviations) ? 1.0 : -1.0) * low(deviations) : high(deviations);
            stretch[h] *= std::pow(2.0, cents / 1200.0);
        }
    }
    StringTone tone;
    const auto count = static_cast<std::size_t>(seconds * rate);
    tone.samples.resize(count);
    tone.partialOneHz.resize(count);
    tone.partialOneLevel.resize(count);
    double cycles = 0.0; // of partial 1
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double cents = play.startCents
            + play.glideCentsPerSecond * std::max(0.0, std::min(t, play.glideSeconds) - play.glideFromSeconds)
            + play.vibratoCents * std::sin(2.0 * std::numbers::pi * play.vibratoHz * t)
            + (t >= play.jumpAtSeconds ? play.jumpCents : 0.0);
        const double hz = partialOneHz * std::pow(2.0, cents / 1200.0);
        tone.partialOneHz[i] = hz;
        double v = 0.0;
        for (int h = 1; h <= kPartials && stretch[h] * hz < rate / 2.0; ++h)
            v += amplitude[h] * std::exp(-decayPerSecond[h] * t)
                * std::sin(2.0 * std::numbers::pi * stretch[h] * cycles + phases[h]);
        tone.samples[i] = toneSample(play.peak * v / sum);
        tone.partialOneLevel[i] = play.peak * amplitude[1] * std::exp(-decayPerSecond[1] * t) / sum;
        cycles += hz / rate;
    }
    return tone;
}

// Cents from `truthHz` to `hz`.
inline double centsBetween(double hz, double truthHz)
{
    return 1200.0 * std::log2(hz / truthHz);
}

} // namespace corvale::testing
