/*
 * Follows the pitch estimator stage by stage: the level balance lets a block through or stops it,
 * the difference table is scanned for a dip, and the dip's middle lag becomes a period and then a
 * frequency. Generated blocks take the whole path with both table kernels, while hand-made tables
 * enter after the table is built, so the scans can be checked with small numbers. A frequency of 0
 * stands for no pitch. The balance is also compared with a sequential single-precision reference,
 * because its rounding depends on the order of the additions.
 */
#include "CaseNames.h"
#include "DetectPitch.h"
#include "TestSignals.h"

#include <gtest/gtest.h>

#include <bit>
#include <vector>

namespace corvale {
namespace {

using corvale::testing::PrintTo;

struct WorkedExample {
    const char* name;
    double sineHz;
    std::int32_t tableMax; // 0: not checked
    // The measurement dip is wider than the detection dip because it is taken at the next higher
    // threshold. Only the measurement lags enter the period: (501 + 571) / 2 = 536 for the low E.
    std::int32_t detectionEdge, detectionEnd, measurementEdge, measurementEnd;
    float period;
    float frequency;
};

class WorkedExamples : public ::testing::TestWithParam<WorkedExample> {};

TEST_P(WorkedExamples, GiveTheDocumentedLagsAndFrequency)
{
    const WorkedExample& ex = GetParam();
    const std::vector<std::int16_t> block = testing::sine(ex.sineHz);
    // One set of expected values serves both kernels, which must agree in every lag and every bit.
    for (const TableKernel kernel : {TableKernel::Fast, TableKernel::Plain}) {
        const PitchAnalysis a = AnalysePitch(block, kWindowLength, kEstimatorSampleRate, kernel);
        EXPECT_TRUE(a.levelBalanced);
        if (ex.tableMax != 0) {
            EXPECT_EQ(a.tableMax, ex.tableMax);
        }
        EXPECT_EQ(a.detectionStep, 1);
        EXPECT_EQ(a.detectionEdge, ex.detectionEdge);
        EXPECT_EQ(a.detectionEnd, ex.detectionEnd);
        EXPECT_EQ(a.measurementEdge, ex.measurementEdge);
        EXPECT_EQ(a.measurementEnd, ex.measurementEnd);
        // Comparing bit patterns allows no tolerance, so a change in the order or precision of the
        // float arithmetic fails here even if the printed value looks the same.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(a.periodSamples), std::bit_cast<std::uint32_t>(ex.period));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(a.frequencyHz), std::bit_cast<std::uint32_t>(ex.frequency))
            << a.frequencyHz;
    }
    EXPECT_EQ(std::bit_cast<std::uint32_t>(DetectPitch(block, kWindowLength, kEstimatorSampleRate)),
              std::bit_cast<std::uint32_t>(ex.frequency));
}

// At 44100 samples per second, 82.41 Hz has a period of about 535.1 samples but is measured as
// 536, giving 44100 / 536 = 82.276 Hz. The midpoint of two whole lags moves in half steps, as in
// (126 + 143) / 2 = 134.5, so the expected frequency is the estimator's answer and not the sine's
// own.
INSTANTIATE_TEST_SUITE_P(
    Sines, WorkedExamples,
    ::testing::Values(WorkedExample{"LowE_82_41Hz", 82.41, 15461829, 518, 553, 501, 571, 536.0f, 82.276123f},
                      WorkedExample{"HighE_329_63Hz", 329.63, 0, 130, 139, 126, 143, 134.5f, 327.88104f}),
    [](const auto& row) { return std::string(row.param.name); });

struct NoPitchCase {
    const char* name;
    std::vector<std::int16_t> block;
    // Tells the ways to a zero apart: false when the block is too short or fails the balance, true
    // when it passes but no dip qualifies.
    bool levelBalanced;
};

class NoPitch : public ::testing::TestWithParam<NoPitchCase> {};

TEST_P(NoPitch, GivesZero)
{
    const NoPitchCase& c = GetParam();
    const PitchAnalysis a = AnalysePitch(c.block, kWindowLength, kEstimatorSampleRate);
    EXPECT_EQ(a.frequencyHz, 0.0f);
    EXPECT_EQ(a.levelBalanced, c.levelBalanced);
    EXPECT_EQ(DetectPitch(c.block, kWindowLength, kEstimatorSampleRate), 0.0f);
    EXPECT_EQ(DetectPitchPlain(c.block, kWindowLength, kEstimatorSampleRate), 0.0f);
}

std::vector<std::int16_t> secondHalfNonPositive()
{
    std::vector<std::int16_t> block = testing::sine(330.0);
    // The second half begins at N + 1, since the first takes samples 0 to N. With no positive
    // sample left there A2 is 0, so both bounds are 0 and no A1 lies strictly between them.
    for (std::size_t i = kWindowLength + 1; i < block.size(); ++i)
        block[i] = static_cast<std::int16_t>(block[i] > 0 ? -block[i] : block[i]);
    return block;
}

// At 30 Hz a period is 1470 samples, close to the length of each half, so the balance passes, but
// the dip around that lag has not ended when the table does. Silence fails because 0 is not
// strictly above 0. The constant block has one more sample in its first half, which puts A1 just
// above 1234, well inside 617 to 1851.
INSTANTIATE_TEST_SUITE_P(Blocks, NoPitch,
                         ::testing::Values(
                             // 40 Hz: one period (1102.5 samples) does not fit evenly into the two halves.
                             NoPitchCase{"LevelBalanceFailsAt40Hz", testing::sine(40.0), false},
                             NoPitchCase{"NoDipAt30Hz", testing::sine(30.0), true},
                             NoPitchCase{"Silence", std::vector<std::int16_t>(4410, 0), false},
                             // Equal positive samples pass the balance, but every table value is 0.
                             NoPitchCase{"ConstantPositive", std::vector<std::int16_t>(4410, 1234), true},
                             NoPitchCase{"SecondHalfNonPositive", secondHalfNonPositive(), false},
                             NoPitchCase{"ShorterThanTwoWindows", testing::sine(330.0, 8000.0, 2 * kWindowLength),
                                         false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(DetectPitch, ExactlyTwoWindowsPlusOneIsEnough)
{
    // Sample b is compared with sample b + j, and both b and j run up to N, so the last index
    // needed is 2N and the block needs 2N + 1 samples.
    const auto block = testing::sine(329.63, 8000.0, 2 * kWindowLength + 1);
    EXPECT_GT(DetectPitch(block, kWindowLength, kEstimatorSampleRate), 0.0f);
}

TEST(DetectPitch, WindowBelowOneGivesZero)
{
    const auto block = testing::sine(329.63);
    EXPECT_EQ(DetectPitch(block, 0, kEstimatorSampleRate), 0.0f);
    EXPECT_EQ(DetectPitch(block, -5, kEstimatorSampleRate), 0.0f);
}

// The level balance with N = 2: samples 0..2 against 3..4, both sums divided by 2. The second half
// sums to 4, so A2 = 2, Low = 1 and High = 3; A1 must lie strictly between.
struct BalanceCase {
    const char* name;
    std::vector<std::int16_t> block;
    bool balanced;
};

class LevelBalance : public ::testing::TestWithParam<BalanceCase> {};

TEST_P(LevelBalance, UsesStrictBounds)
{
    EXPECT_EQ(LevelBalanced(GetParam().block, 2), GetParam().balanced);
}

// The first case has A1 = (3 + 3 + 0) / 2 = 3, exactly High; the second has (2 + 0) / 2 = 1,
// exactly Low, with -7 left out. The other two give A1 = 2.5. Counting the negatives of the last
// case would turn its first sum into -4.
INSTANTIATE_TEST_SUITE_P(SmallWindow, LevelBalance,
                         ::testing::Values(BalanceCase{"A1EqualToHighFails", {3, 3, 0, 2, 2}, false},
                                           BalanceCase{"A1EqualToLowFails", {2, 0, -7, 2, 2}, false},
                                           BalanceCase{"A1JustInsidePasses", {5, 0, 0, 1, 3}, true},
                                           BalanceCase{"NegativeSamplesAreSkipped", {-9, 4, 1, -3, 4}, true}),
                         [](const auto& row) { return std::string(row.param.name); });

// The scans on hand-made tables (M = 100, so the thresholds are 10, 20, 30 and 40).
struct TableCase {
    const char* name;
    std::vector<float> D;
    // Which threshold first showed a qualifying dip, 1 meaning 10 %; 0 if none did.
    std::int32_t detectionStep;
    std::int32_t measurementEdge;
    std::int32_t measurementEnd;
    float frequency; // with a sample rate of 1000
};

class TableScans : public ::testing::TestWithParam<TableCase> {};

TEST_P(TableScans, FindTheDocumentedDips)
{
    const TableCase& c = GetParam();
    const PitchAnalysis a = AnalyseDifferenceTable(c.D, 1000);
    EXPECT_EQ(a.tableMax, 100);
    EXPECT_EQ(a.detectionStep, c.detectionStep);
    EXPECT_EQ(a.measurementEdge, c.measurementEdge);
    EXPECT_EQ(a.measurementEnd, c.measurementEnd);
    EXPECT_FLOAT_EQ(a.frequencyHz, c.frequency);
}

// In the first case lag 3 is within 10, so detection stops at step 1 and the measurement uses 20:
// the dip opens at lag 3, closes at lag 5, the first value above 20, and 1000 / 4 = 250. The
// measurement scans from the start again, so in the third case it takes the dip at lags 2 to 3
// (1000 / 2.5 = 400), not the later one that detection found.
INSTANTIATE_TEST_SUITE_P(
    HandMade, TableScans,
    ::testing::Values(
        // lag:                    0  1    2    3   4   5    6    7    8
        TableCase{"DipAtTenPercent", {0, 100, 50, 5, 5, 50, 100, 100, 100}, 1, 3, 5, 250.0f},
        // Values equal to the threshold stay inside the dip.
        TableCase{"EqualValuesStayInside", {0, 100, 50, 5, 20, 20, 50, 100, 100}, 1, 3, 6, 1000.0f / 4.5f},
        // An edge at lag 2 is only seen on the first pass: at 20 % the dip at lag 2 is missed,
        // and the second pass finds the later one.
        TableCase{"SecondPassStartsAtLag3", {0, 100, 15, 50, 100, 15, 15, 50, 100, 100}, 2, 2, 3, 400.0f},
        // The dip ends exactly at lag N: it does not qualify at any threshold.
        TableCase{"DipEndingAtNDoesNotQualify", {0, 100, 100, 5, 5, 5, 5, 100}, 0, -1, -1, 0.0f},
        // Detected at 30 %, but no qualifying dip at 40 %: the measurement gives 0.
        TableCase{"MeasurementWithoutDip", {0, 100, 100, 25, 35, 35, 35, 35, 35, 50}, 3, -1, -1, 0.0f}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace corvale

namespace corvale {
namespace {

// The balance as defined: each addition rounded to single, one sample after another.
bool sequentialLevelBalanced(const std::vector<std::int16_t>& x, std::int32_t N)
{
    // The sums must be floats added in sample order: from 2^24 on, 16777216 + 1 rounds back to
    // 16777216, so an exact integer sum could land on the other side of a bound.
    float s1 = 0.0f, s2 = 0.0f;
    for (std::int32_t i = 0; i <= N; ++i)
        s1 = x[i] > 0 ? s1 + static_cast<float>(x[i]) : s1;
    for (std::int32_t i = N + 1; i <= 2 * N; ++i)
        s2 = x[i] > 0 ? s2 + static_cast<float>(x[i]) : s2;
    // Both sums are divided by N although the first has N + 1 terms. Quotients and bounds are
    // worked out in double and then rounded to single once each.
    const float a1 = static_cast<float>(static_cast<double>(s1) / N);
    const float a2 = static_cast<float>(static_cast<double>(s2) / N);
    const float low = static_cast<float>(static_cast<double>(a2) - static_cast<double>(a2) * 0.5);
    const float high = static_cast<float>(static_cast<double>(a2) * 0.5 + static_cast<double>(a2));
    return low < a1 && a1 < high;
}

// Loud blocks push the sums past 2^24, where single-precision accumulation starts to round.
TEST(LevelBalance, MatchesSequentialSinglePrecisionAccumulation)
{
    std::vector<std::vector<std::int16_t>> blocks;
    for (const double amplitude : {500.0, 8000.0, 30000.0, 60000.0})
        for (const double hz : {40.0, 82.41, 110.0, 329.63})
            blocks.push_back(testing::sine(hz, amplitude));
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        auto block = testing::noise(seed, 32767);
        for (auto& s : block)
            s = static_cast<std::int16_t>(s / 2 + 16000 + static_cast<std::int16_t>(seed * 37));
        blocks.push_back(block);
    }
    // Counts the blocks whose exact first sum lies beyond 2^24, so the test cannot pass on quiet
    // blocks alone, where no addition rounds.
    int roundingCases = 0;
    for (const auto& block : blocks) {
        EXPECT_EQ(LevelBalanced(block, kWindowLength), sequentialLevelBalanced(block, kWindowLength));
        std::int64_t firstHalf = 0;
        for (std::int32_t i = 0; i <= kWindowLength; ++i)
            firstHalf += std::max<std::int16_t>(block[i], 0);
        roundingCases += firstHalf > (1 << 24);
    }
    EXPECT_GT(roundingCases, 10);
}

} // namespace
} // namespace corvale
