#include "BlockAnalyzer.h"
#include "CaseNames.h"
#include "DetectPitch.h"
#include "FakeMeter.h"
#include "FakeSampleSource.h"
#include "Strums.h"
#include "TestSignals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

struct ClippedCase {
    const char* name;
    double overDb; // the strum's peak over full scale
};

class ClippedStrums : public BlockAnalyzerTest, public ::testing::WithParamInterface<ClippedCase> {};

// A strum that clips until it has decayed: while the window holds a clipped sample the mark stands
// and no row is read from the clipped partials; once it has let the last one go, the rows read
// the strings that still ring, within a cent.
TEST_P(ClippedStrums, ReadNoStringFromClippedPartials)
{
    testing::StrumPlay play;
    play.notesHz = testing::standardNotesHz();
    play.seconds = 6.0;
    play.overFullScaleDb = GetParam().overDb;
    const testing::Strum strum = testing::seededStrum(4, play);
    analyzer.setStrumMode(true);
    constexpr std::size_t kBlock = 4410;
    constexpr int kWindowBlocks = 16; // the longest window and the hop before it
    int lastClipped = -1000;
    int readBlocks = 0;
    int withinBlocks = 0;
    int block = 0;
    for (std::size_t at = 0; at + kBlock <= strum.samples.size(); at += kBlock, ++block) {
        const std::vector<std::int16_t> samples(strum.samples.begin() + static_cast<std::ptrdiff_t>(at),
                                                strum.samples.begin() + static_cast<std::ptrdiff_t>(at + kBlock));
        // Cut flat: two stretches or more of five samples or more on a rail (a peak that only
        // touches it is not).
        int flats = 0;
        int run = 0;
        for (const std::int16_t s : samples) {
            run = s >= 32767 || s <= -32768 ? run + 1 : 0;
            flats += run == 5;
        }
        if (flats >= 2)
            lastClipped = block;
        source.push(samples);
        const BlockOutcome outcome = analyzer.REC_EndArrayRecord();
        if (block - lastClipped < kWindowBlocks) {
            EXPECT_TRUE(outcome.strum.clipping) << "block " << block;
            for (const StringReading& string : outcome.strum.strings)
                EXPECT_FALSE(string.present) << "block " << block;
        } else if (lastClipped >= 0) {
            EXPECT_FALSE(outcome.strum.clipping) << "block " << block;
            for (std::size_t k = 0; k < 6; ++k) {
                const StringReading& string = outcome.strum.strings[k];
                readBlocks += string.present;
                withinBlocks += string.present && std::abs(testing::centsBetween(string.hz, strum.truthHz[k])) < 1.0;
            }
        }
    }
    ASSERT_GE(lastClipped, 0) << "the strum never clipped";
    ASSERT_GT(readBlocks, 4 * 10) << "the strum clipped almost to its end";
    EXPECT_GE(static_cast<double>(withinBlocks) / readBlocks, 0.95) << withinBlocks << " of " << readBlocks;
}

INSTANTIATE_TEST_SUITE_P(Strums, ClippedStrums,
                         ::testing::Values(ClippedCase{"TwelveDecibelsOver", 12.0},
                                           ClippedCase{"FifteenDecibelsOver", 15.0},
                                           ClippedCase{"EighteenDecibelsOver", 18.0}),
                         [](const auto& row) { return std::string(row.param.name); });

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
