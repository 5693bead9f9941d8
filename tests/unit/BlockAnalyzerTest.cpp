#include "BlockAnalyzer.h"
#include "CaseNames.h"
#include "DetectPitch.h"
#include "FakeMeter.h"
#include "FakeSampleSource.h"
#include "TestSignals.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace corvale {
namespace {

class BlockAnalyzerTest : public ::testing::Test {
protected:
    BlockAnalyzerTest()
        : analyzer(source, meter, [this](const std::string& text) { panel.push_back(text); })
    {
        analyzer.setNoiseLevel(500);
    }

    testing::FakeSampleSource source;
    testing::FakeMeter meter;
    std::vector<std::string> panel;
    BlockAnalyzer analyzer;
};

TEST_F(BlockAnalyzerTest, CountsEveryBlockWhateverItHolds)
{
    source.push(testing::sine(329.63));
    source.push(std::vector<std::int16_t>(4410, 0));
    source.push({});
    source.push({7});
    source.push(testing::sine(30.0));
    for (int i = 0; i < 5; ++i)
        analyzer.REC_EndArrayRecord(i);
    EXPECT_EQ(panel, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(source.fetches, 5);
    EXPECT_EQ(analyzer.BlockCount(), 5);
}

TEST_F(BlockAnalyzerTest, HandsThePreciseReadingToTheMeter)
{
    ASSERT_TRUE(analyzer.preciseReading());
    source.push(testing::sine(329.63));
    const BlockOutcome outcome = analyzer.REC_EndArrayRecord();
    EXPECT_TRUE(outcome.gateOpen);
    EXPECT_EQ(outcome.frequencyHz, 327.88104f); // the estimator's own value, unchanged
    EXPECT_NEAR(outcome.readingHz, 329.63f, 0.01f);
    EXPECT_EQ(meter.frequencies, std::vector<float>{outcome.readingHz});
}

// A clipped block raises the mark at once, and it stays a second (ten blocks) from the last one;
// the reading goes on meanwhile. In strum mode no string is read from a window that holds a
// clipped block.
TEST_F(BlockAnalyzerTest, ClippingIsToldOnceAtEachChange)
{
    const std::vector<std::int16_t> clipped = testing::sine(110.0, 32767.0 * 4.0);
    source.push(testing::sine(110.0));
    source.push(clipped);
    source.push(clipped);
    for (int i = 0; i < 12; ++i)
        source.push(testing::sine(110.0));
    std::vector<bool> marks;
    marks.reserve(15);
    for (int i = 0; i < 15; ++i)
        marks.push_back(analyzer.REC_EndArrayRecord().clipping);
    EXPECT_EQ(meter.clippings, (std::vector<bool>{true, false}));
    const std::vector<bool> expected{false, true, true, true, true,  true,  true, true,
                                     true,  true, true, true, false, false, false};
    EXPECT_EQ(marks, expected);
    EXPECT_EQ(meter.frequencies.size(), 15u);
}

TEST_F(BlockAnalyzerTest, StrumModeReadsNoStringWhileTheWindowHoldsClipping)
{
    analyzer.setStrumMode(true);
    source.push(testing::sine(110.0, 32767.0 * 4.0));
    const BlockOutcome outcome = analyzer.REC_EndArrayRecord();
    EXPECT_TRUE(outcome.clipping);
    EXPECT_TRUE(outcome.strum.clipping);
    for (const StringReading& string : outcome.strum.strings)
        EXPECT_FALSE(string.present);
    for (int i = 0; i < 16; ++i)
        source.push(testing::sine(110.0));
    BlockOutcome last;
    for (int i = 0; i < 16; ++i)
        last = analyzer.REC_EndArrayRecord();
    EXPECT_FALSE(last.clipping);
    EXPECT_FALSE(last.strum.clipping);
    EXPECT_EQ(meter.clippings, (std::vector<bool>{true, false}));
}

// Until the window hands it the tuning, strum mode reads standard tuning: B3 and E4 on top, not
// the fourths all the way up that would make them C4 and F4.
TEST_F(BlockAnalyzerTest, StrumTargetsStartAsStandardTuning)
{
    const std::array<double, 6> standard{82.4069, 110.0, 146.8324, 195.9977, 246.9417, 329.6276};
    for (std::size_t k = 0; k < standard.size(); ++k)
        EXPECT_NEAR(analyzer.strumTargets()[k], standard[k], 1e-3) << "string " << k + 1;
    const std::array<double, 6> dropD{73.4162, 110.0, 146.8324, 195.9977, 246.9417, 329.6276};
    analyzer.setStrumTargets(dropD);
    analyzer.setStrumMode(true);
    EXPECT_EQ(analyzer.strumTargets(), dropD);
}

TEST_F(BlockAnalyzerTest, WithoutThePreciseReadingHandsTheEstimatorsValue)
{
    analyzer.setPreciseReading(false);
    source.push(testing::sine(329.63));
    const BlockOutcome outcome = analyzer.REC_EndArrayRecord();
    EXPECT_EQ(outcome.frequencyHz, 327.88104f);
    EXPECT_EQ(outcome.readingHz, 327.88104f);
    EXPECT_EQ(meter.frequencies, std::vector<float>{327.88104f});
}

using corvale::testing::PrintTo;

struct SkippedCase {
    const char* name;
    std::vector<std::int16_t> block;
    bool gateOpen;
};

class SkippedBlocks : public BlockAnalyzerTest, public ::testing::WithParamInterface<SkippedCase> {};

TEST_P(SkippedBlocks, LeaveTheMeterAlone)
{
    source.push(GetParam().block);
    const BlockOutcome outcome = analyzer.REC_EndArrayRecord();
    EXPECT_EQ(outcome.gateOpen, GetParam().gateOpen);
    EXPECT_EQ(outcome.frequencyHz, 0.0f);
    EXPECT_TRUE(meter.frequencies.empty());
    EXPECT_EQ(panel, std::vector<std::string>{"1"});
}

std::vector<std::int16_t> loudOnlyLate()
{
    auto block = testing::sine(329.63, 20000.0);
    std::fill(block.begin(), block.begin() + 1103, std::int16_t{0});
    return block;
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, SkippedBlocks,
    ::testing::Values(SkippedCase{"FailedFetch", {}, false}, SkippedCase{"OneSample", {30000}, false},
                      SkippedCase{"Quiet", testing::sine(329.63, 400.0), false},
                      SkippedCase{"LoudOnlyAfterTheFirstQuarter", loudOnlyLate(), false},
                      // Gated, but too short for the estimator's two windows.
                      SkippedCase{"ShortLoudBlock", testing::sine(329.63, 8000.0, 2 * kWindowLength), true},
                      SkippedCase{"NoPitchFound", testing::sine(30.0), true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(BlockAnalyzerTest, SliderPositionBecomesTheNoiseLevelFromTheNextBlock)
{
    source.push(testing::sine(329.63, 1500.0));
    source.push(testing::sine(329.63, 1500.0));
    EXPECT_TRUE(analyzer.REC_EndArrayRecord().gateOpen);
    analyzer.Slider1Change(2000);
    EXPECT_EQ(analyzer.NoiseLevel(), 2000);
    EXPECT_FALSE(analyzer.REC_EndArrayRecord().gateOpen);
}

TEST_F(BlockAnalyzerTest, CountStartsAgainAtOneAfterTheLargest32BitValue)
{
    analyzer.setBlockCount(std::numeric_limits<std::int32_t>::max() - 1);
    analyzer.REC_EndArrayRecord();
    analyzer.REC_EndArrayRecord();
    analyzer.REC_EndArrayRecord();
    EXPECT_EQ(panel, (std::vector<std::string>{"2147483647", "1", "2"}));
}

} // namespace
} // namespace corvale
