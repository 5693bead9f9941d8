/*
 * Holds ReadPitch against tones of known frequency. Its estimator value must equal that of
 * DetectPitch bit for bit, and its refined value must exist exactly when the estimator found a
 * pitch and lie close to the truth. A grid of tone kinds, open strings and detunings covers the
 * accuracy; single blocks then cover the number of periods used, input without a pitch and the
 * shortest usable block.
 */
#include "DetectPitch.h"
#include "GuitarTones.h"
#include "PitchReading.h"
#include "TestSignals.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <string>
#include <vector>

namespace corvale {
namespace {

using testing::ToneKind;

struct ToneCase {
    ToneKind kind;
    testing::OpenString string;
    double cents; // off equal temperament; most fall between the estimator's half-sample periods
    double blockBoundCents;
};

// Test names may hold only letters, digits and underscores, so the cents are written in hundredths
// without a point and a minus becomes m: -17.3 gives m1730, 1.94 gives 194.
std::string caseName(const ToneCase& c)
{
    // Rounded and not cut, because a product such as 1.94 * 100 may land just under the whole
    // number.
    std::string cents = std::to_string(static_cast<int>(std::lround(c.cents * 100)));
    for (char& ch : cents)
        ch = ch == '-' ? 'm' : ch;
    return std::string(testing::toneKindName(c.kind)) + "_" + c.string.name + "_" + cents;
}

// GoogleTest finds this by the argument's type and prints the case name instead of the raw bytes
// when a test fails.
void PrintTo(const ToneCase& c, std::ostream* out)
{
    *out << caseName(c);
}

// Every kind is paired with every open string and four detunings, 20 cases per string.
std::vector<ToneCase> toneCases()
{
    std::vector<ToneCase> cases;
    for (const ToneKind kind : {ToneKind::Sine, ToneKind::Plucked, ToneKind::KarplusStrong, ToneKind::WeakFundamental,
                                ToneKind::WeakOddPartials}) {
        // The Karplus-Strong loop's all-pass makes its partials slightly inharmonic, as on a real
        // string, so a block may read a little off its fundamental.
        const double bound = kind == ToneKind::KarplusStrong ? 0.3 : 0.1;
        for (const testing::OpenString& string : testing::kOpenStrings)
            for (const double cents : {-17.3, 0.0, 1.94, 11.1})
                cases.push_back({kind, string, cents, bound});
    }
    return cases;
}

class ToneReadings : public ::testing::TestWithParam<ToneCase> {};

// Every 100 ms block of 1.5 s of the tone, read as the meter is handed it.
TEST_P(ToneReadings, AreWithinATenthOfACentAndNeverAnOctaveOff)
{
    const ToneCase& c = GetParam();
    const double hz = testing::equalTemperedHz(c.string.midiNote, c.cents);
    // The random seed depends on the note alone, so a failing case repeats exactly.
    const testing::Tone tone = testing::makeTone(c.kind, hz, 1.5, 1000u + static_cast<unsigned>(c.string.midiNote));
    double sum = 0.0;
    int readings = 0;
    for (std::size_t at = 0; at + 4410 <= tone.samples.size(); at += 4410) {
        const std::span<const std::int16_t> block(tone.samples.data() + at, 4410);
        const PitchReading reading = ReadPitch(block, kWindowLength, kEstimatorSampleRate);
        const float estimator = DetectPitch(block, kWindowLength, kEstimatorSampleRate);
        // Comparing the bits is stricter than comparing the values: it also tells 0 from -0, so
        // the refinement may not touch the estimator's result in any way.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(reading.estimatorHz), std::bit_cast<std::uint32_t>(estimator));
        ASSERT_EQ(reading.refinedHz > 0.0f, estimator > 0.0f);
        if (estimator <= 0.0f)
            continue;
        const double error = testing::centsBetween(reading.refinedHz, tone.fundamentalHz);
        EXPECT_LE(std::abs(error), c.blockBoundCents)
            << "block at sample " << at << ": " << reading.refinedHz << " Hz against " << tone.fundamentalHz;
        sum += error;
        ++readings;
    }
    // Blocks without a pitch were skipped above, so this keeps a tone that is hardly ever read
    // from passing. 1.5 s holds 15 blocks at 44100 Hz.
    ASSERT_GE(readings, 10);
    // The errors keep their sign, so scatter cancels and a steady bias remains. Karplus-Strong
    // blocks may be 0.3 cents off one by one, but not on average.
    EXPECT_LE(std::abs(sum / readings), 0.1);
}

INSTANTIATE_TEST_SUITE_P(OpenStrings, ToneReadings, ::testing::ValuesIn(toneCases()),
                         [](const auto& row) { return caseName(row.param); });

TEST(PitchReading, WorkedExamplesReadTheirTrueFrequency)
{
    for (const double hz : {82.41, 329.63}) {
        const PitchReading reading = ReadPitch(testing::sine(hz), kWindowLength, kEstimatorSampleRate);
        EXPECT_NEAR(testing::centsBetween(reading.refinedHz, hz), 0.0, 0.01) << hz;
    }
    // 82.41 Hz: 2 periods fit below lag 1497; 329.63 Hz: 11.
    EXPECT_EQ(ReadPitch(testing::sine(82.41), kWindowLength, kEstimatorSampleRate).multiple, 2);
    // At 44100 Hz a period is 133.8 samples: 11 of them make 1472, and a twelfth would reach 1605,
    // past the limit. For 82.41 Hz two periods make 1070 and three again 1605.
    EXPECT_EQ(ReadPitch(testing::sine(329.63), kWindowLength, kEstimatorSampleRate).multiple, 11);
}

TEST(PitchReading, NoPitchGivesNoReading)
{
    // Two tones too low for the estimator, silence, and a clear 330 Hz tone whose block is one
    // sample shorter than the shortest one accepted.
    for (const auto& block : {testing::sine(30.0), testing::sine(40.0), std::vector<std::int16_t>(4410, 0),
                              testing::sine(330.0, 8000.0, 2 * kWindowLength)}) {
        const PitchReading reading = ReadPitch(block, kWindowLength, kEstimatorSampleRate);
        // Exactly 0 is the mark for no pitch, which callers can test for, so no tolerance is
        // allowed.
        EXPECT_EQ(reading.estimatorHz, 0.0f);
        EXPECT_EQ(reading.refinedHz, 0.0f);
    }
}

// The shortest block the estimator takes leaves the parabola's sums one window long.
TEST(PitchReading, WorksOnTheShortestBlock)
{
    const auto block = testing::sine(196.0, 8000.0, 2 * kWindowLength + 1);
    const PitchReading reading = ReadPitch(block, kWindowLength, kEstimatorSampleRate);
    // The bound is wider than the 0.01 cents asked of full blocks, since far fewer samples enter
    // the sums.
    EXPECT_NEAR(testing::centsBetween(reading.refinedHz, 196.0), 0.0, 0.05);
}

} // namespace
} // namespace corvale
