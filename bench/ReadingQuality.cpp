// How well the meter reads: for each open string, generated tones of every kind (sine, plucked,
// Karplus-Strong, weak fundamental, weak odd partials) at detunings across -20..+20 cents, with a
// faint noise floor, run block by block (100 ms) through the estimator, the precise reading and
// the needle filter, and measured against each tone's true fundamental.
//
//   bias    mean error, cents
//   jitter  block-to-block standard deviation within a tone, averaged over the tones, cents
//   settle  from the pluck until the needle stays within 1 cent of its final value (median, max),
//           over the same tones and over plucked tones that start 8 cents sharp and settle
//           (a string hit hard), which are left out of the other columns
//   octave  readings an octave or more off, per cent

#include "DetectPitch.h"
#include "GuitarTones.h"
#include "NeedleFilter.h"
#include "PitchReading.h"
#include "TuningReading.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace {

using namespace corvale;
using namespace corvale::testing;

constexpr std::size_t kBlock = 4410;
constexpr double kSeconds = 2.0;

struct Series {
    double errorSum = 0.0;
    int count = 0;
    double jitterSum = 0.0;
    int tones = 0;
    int octaveOff = 0;

    void addTone(const std::vector<double>& errors, int octaves)
    {
        octaveOff += octaves;
        if (errors.empty())
            return;
        double mean = 0.0;
        for (const double e : errors)
            mean += e;
        mean /= static_cast<double>(errors.size());
        double variance = 0.0;
        for (const double e : errors)
            variance += (e - mean) * (e - mean);
        errorSum += mean * static_cast<double>(errors.size());
        count += static_cast<int>(errors.size());
        jitterSum += std::sqrt(variance / static_cast<double>(errors.size()));
        ++tones;
    }
    double bias() const { return count ? errorSum / count : 0.0; }
    double jitter() const { return tones ? jitterSum / tones : 0.0; }
    double octavePercent() const { return count + octaveOff ? 100.0 * octaveOff / (count + octaveOff) : 0.0; }
};

// From the pluck until the needle stays within 1 cent of its final value; the block that brings
// it in is read at the end of that block.
double settleSeconds(const std::vector<double>& needle)
{
    const double final = needle.back();
    std::size_t settled = 0;
    for (std::size_t i = 0; i < needle.size(); ++i) {
        if (std::abs(needle[i] - final) > 1.0)
            settled = i + 1;
    }
    return 0.1 * static_cast<double>(settled + 1);
}

} // namespace

int main()
{
    const ToneKind kinds[] = {ToneKind::Sine, ToneKind::Plucked, ToneKind::KarplusStrong, ToneKind::WeakFundamental,
                              ToneKind::WeakOddPartials};
    const double detunings[] = {-19.7, -11.3, -4.1, 0.0, 1.94, 7.6, 13.2, 19.5};

    std::printf("%-6s | %-21s | %-21s | %-21s | %-15s | %s\n", "string", "exact: bias jitter", "refined: bias jitter",
                "needle: bias jitter", "settle med/max", "octave exact/refined");
    std::printf("-------+-----------------------+-----------------------+-----------------------+-----------------+--------------------\n");
    Series allExact, allRefined, allNeedle;
    std::vector<double> allSettles;
    for (const OpenString& string : kOpenStrings) {
        Series exact, refined, needle;
        std::vector<double> settles;
        std::uint32_t seed = 100u + static_cast<std::uint32_t>(string.midiNote);
        for (const ToneKind kind : kinds) {
            for (const double cents : detunings) {
                Tone tone = makeTone(kind, equalTemperedHz(string.midiNote, cents), kSeconds, ++seed);
                std::mt19937 noise(seed);
                std::normal_distribution<double> floor(0.0, 12.0); // about -60 dB under the peak
                for (auto& s : tone.samples)
                    s = toneSample(s + floor(noise));

                std::vector<double> exactErrors, refinedErrors, needleValues, needleErrors;
                int exactOctaves = 0, refinedOctaves = 0;
                NeedleFilter filter;
                const double truthCents = ReadingFor(static_cast<float>(tone.fundamentalHz), 440.0).cents;
                for (std::size_t at = 0; at + kBlock <= tone.samples.size(); at += kBlock) {
                    const std::span<const std::int16_t> block(tone.samples.data() + at, kBlock);
                    const PitchReading r = ReadPitch(block, kWindowLength, kEstimatorSampleRate);
                    if (r.estimatorHz <= 0.0f)
                        continue;
                    const double e = centsBetween(r.estimatorHz, tone.fundamentalHz);
                    const double f = centsBetween(r.refinedHz, tone.fundamentalHz);
                    std::abs(e) >= 600.0 ? ++exactOctaves : (exactErrors.push_back(e), 0);
                    std::abs(f) >= 600.0 ? ++refinedOctaves : (refinedErrors.push_back(f), 0);
                    const TuningReading reading = ReadingFor(r.refinedHz, 440.0);
                    if (reading.midiNote != string.midiNote)
                        continue;
                    needleValues.push_back(filter.add(reading.midiNote, reading.cents));
                }
                exact.addTone(exactErrors, exactOctaves);
                refined.addTone(refinedErrors, refinedOctaves);
                // The needle on the held note, after half a second.
                for (std::size_t i = 5; i < needleValues.size(); ++i)
                    needleErrors.push_back(needleValues[i] - truthCents);
                needle.addTone(needleErrors, 0);
                if (!needleValues.empty())
                    settles.push_back(settleSeconds(needleValues));
            }
        }
        for (const double cents : detunings) {
            const Tone tone = additiveTone(equalTemperedHz(string.midiNote, cents), kSeconds, ++seed, 0.0, 0.0, 8.0);
            NeedleFilter filter;
            std::vector<double> needleValues;
            for (std::size_t at = 0; at + kBlock <= tone.samples.size(); at += kBlock) {
                const std::span<const std::int16_t> block(tone.samples.data() + at, kBlock);
                const PitchReading r = ReadPitch(block, kWindowLength, kEstimatorSampleRate);
                if (r.refinedHz <= 0.0f)
                    continue;
                const TuningReading reading = ReadingFor(r.refinedHz, 440.0);
                needleValues.push_back(filter.add(reading.midiNote, reading.cents));
            }
            settles.push_back(settleSeconds(needleValues));
        }
        std::sort(settles.begin(), settles.end());
        const double median = settles.empty() ? 0.0 : settles[settles.size() / 2];
        const double worst = settles.empty() ? 0.0 : settles.back();
        std::printf("%-6s | %+9.3f %9.3f   | %+9.3f %9.3f   | %+9.3f %9.3f   | %5.1f s / %4.1f s | %5.1f %% / %4.1f %%\n",
                    string.name, exact.bias(), exact.jitter(), refined.bias(), refined.jitter(), needle.bias(),
                    needle.jitter(), median, worst, exact.octavePercent(), refined.octavePercent());
        for (Series* s : {&allExact, &allRefined, &allNeedle}) {
            const Series& from = s == &allExact ? exact : s == &allRefined ? refined : needle;
            s->errorSum += from.errorSum;
            s->count += from.count;
            s->jitterSum += from.jitterSum;
            s->tones += from.tones;
            s->octaveOff += from.octaveOff;
        }
        allSettles.insert(allSettles.end(), settles.begin(), settles.end());
    }
    std::sort(allSettles.begin(), allSettles.end());
    std::printf("all    | %+9.3f %9.3f   | %+9.3f %9.3f   | %+9.3f %9.3f   | %5.1f s / %4.1f s | %5.1f %% / %4.1f %%\n",
                allExact.bias(), allExact.jitter(), allRefined.bias(), allRefined.jitter(), allNeedle.bias(),
                allNeedle.jitter(), allSettles[allSettles.size() / 2], allSettles.back(), allExact.octavePercent(),
                allRefined.octavePercent());
    std::printf("goal   |                       | |bias| <= 0.1, jitter <= 0.3 (refined and needle) | settle <= 0.5 s | no octave errors\n");
    return 0;
}
