#include "CaseNames.h"
#include "FundamentalTracker.h"
#include "NoteChoice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

namespace corvale {
namespace {

using testing::PrintTo;

constexpr std::int32_t kRate = 44100;
constexpr std::size_t kBlock = 4410;

// A string as recordings show it: partials whose levels are given in dB against the strongest,
// each some cents off k times partial 1 (at random, 3 to 8 cents either way), with random phases.
struct Partials {
    double hz = 0.0;
    std::vector<double> levelsDb; // partial 1 first; -300 leaves one out
};

void addString(std::vector<double>& signal, const Partials& string, double gainDb, std::uint32_t seed)
{
    std::mt19937 generator(seed);
    std::uniform_real_distribution<double> phase(0.0, 2.0 * std::numbers::pi);
    std::uniform_real_distribution<double> cents(3.0, 8.0);
    std::bernoulli_distribution sharp(0.5);
    for (std::size_t k = 0; k < string.levelsDb.size(); ++k) {
        const double off = k == 0 ? 0.0 : (sharp(generator) ? 1.0 : -1.0) * cents(generator);
        const double hz = string.hz * static_cast<double>(k + 1) * std::pow(2.0, off / 1200.0);
        const double amplitude = std::pow(10.0, (string.levelsDb[k] + gainDb) / 20.0);
        const double start = phase(generator);
        for (std::size_t i = 0; i < signal.size(); ++i)
            signal[i] += amplitude * std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / kRate + start);
    }
}

std::vector<std::int16_t> block(const std::vector<double>& signal)
{
    double peak = 0.0;
    for (const double v : signal)
        peak = std::max(peak, std::abs(v));
    std::vector<std::int16_t> samples(signal.size());
    for (std::size_t i = 0; i < signal.size(); ++i)
        samples[i] = static_cast<std::int16_t>(std::lround(12000.0 * signal[i] / peak));
    return samples;
}

struct ChoiceCase {
    const char* name;
    Partials played;
    Partials along; // a second string ringing, or nothing (hz 0)
    double alongDb; // its level against the played string's strongest partial
    double lowerHz;
    double higherHz;
    bool lowerStands;
};

class NoteChoiceCases : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(NoteChoiceCases, TheLowerNoteStandsOnlyWithPartialsOfItsOwn)
{
    const ChoiceCase& c = GetParam();
    std::vector<double> signal(kBlock, 0.0);
    addString(signal, c.played, 0.0, 7);
    if (c.along.hz > 0.0)
        addString(signal, c.along, c.alongDb, 11);
    const std::vector<std::int16_t> samples = block(signal);
    FundamentalTracker tracker;
    const double partialOneDb = tracker.levelDb(samples, c.lowerHz, kRate);
    const double chosen = ChooseNote(samples, c.lowerHz, c.higherHz, partialOneDb, kRate);
    EXPECT_EQ(chosen, c.lowerStands ? c.lowerHz : c.higherHz) << "partial 1 of the lower at " << partialOneDb << " dB";
}

const Partials kWeakA2{110.0, {-15, 0, -3, -6, -8, -10, -12, -14}};
const Partials kB3{246.94, {0, -6, -10, -14, -18, -22}};
const Partials kE2SympatheticSine{82.41, {0}};
const Partials kNylonA2Decayed{110.0, {-13, 0, -8, -14, -20}};
const Partials kSubharmonic{55.0, {0}};
const Partials kWeakE2{82.41, {-20, 0, -2, -5, -7, -9, -12}};
const Partials kNylonG3{196.0, {-24, 0, -6, -10, -16}};

INSTANTIATE_TEST_SUITE_P(
    Strings, NoteChoiceCases,
    ::testing::Values(
        // The estimator an octave high on a string whose partial 1 is weak: its partials 1, 3, 5
        // are there.
        ChoiceCase{"A2ReadAnOctaveHigh", kWeakA2, {}, 0.0, 110.0, 220.0, true},
        // Three of B3's periods make one of the low E that rings along, 14 dB down, partial 1 alone.
        ChoiceCase{"B3WithTheLowERingingAlong", kB3, kE2SympatheticSine, -14.0, 82.41, 246.94, false},
        // A decayed A2 and a sub-harmonic 30 dB under its partial 2: nothing of 55 Hz's own above it.
        ChoiceCase{"A2OverASubharmonic", kNylonA2Decayed, kSubharmonic, -30.0, 55.0, 110.0, false},
        // Nothing at all an octave below.
        ChoiceCase{"A2AndSilenceBelow", kNylonA2Decayed, {}, 0.0, 55.0, 110.0, false},
        // The low E a twelfth under its partial 3, its partial 1 20 dB under partial 2: its
        // partials 2, 4 and 5 are there.
        ChoiceCase{"E2ReadATwelfthHigh", kWeakE2, {}, 0.0, 82.41, 247.2, true},
        // A nylon G3 24 dB weak at partial 1, an octave below the estimator's G4.
        ChoiceCase{"NylonG3ReadAnOctaveHigh", kNylonG3, {}, 0.0, 196.0, 392.0, true}),
    [](const ::testing::TestParamInfo<ChoiceCase>& row) { return std::string(row.param.name); });

struct LevelCase {
    const char* name;
    double sineHz;
    double askedHz;
    double lowDb;
    double highDb;
};

class PartialLevels : public ::testing::TestWithParam<LevelCase> {};

TEST_P(PartialLevels, MeasureThePartialAgainstTheWholeBlock)
{
    const LevelCase& c = GetParam();
    std::vector<double> signal(kBlock, 0.0);
    addString(signal, {c.sineHz, {0}}, 0.0, 3);
    const double level = PartialLevelDb(block(signal), c.askedHz, kRate);
    EXPECT_GE(level, c.lowDb);
    EXPECT_LE(level, c.highDb);
}

INSTANTIATE_TEST_SUITE_P(Sines, PartialLevels,
                         ::testing::Values(LevelCase{"OnTheSine", 220.0, 220.0, -0.3, 0.3},
                                           LevelCase{"TenCentsOff", 220.0, 221.28, -1.0, 0.3},
                                           LevelCase{"AFifthAway", 220.0, 330.0, -300.0, -60.0},
                                           LevelCase{"AnOctaveBelow", 220.0, 110.0, -300.0, -60.0}),
                         [](const ::testing::TestParamInfo<LevelCase>& row) { return std::string(row.param.name); });

TEST(PartialLevel, NothingToMeasureIsFarUnderEverything)
{
    const std::vector<std::int16_t> silence(kBlock, 0);
    EXPECT_LE(PartialLevelDb(silence, 110.0, kRate), -200.0);
    EXPECT_LE(PartialLevelDb({}, 110.0, kRate), -200.0);
}

} // namespace
} // namespace corvale
