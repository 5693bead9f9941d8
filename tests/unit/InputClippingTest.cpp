/*
 * Feeds BlockClips sines at and above full scale and quiet tones with stretches written onto a
 * rail, and compares its verdict with the expected one. Together the cases fix two conditions: a
 * run must be long enough, and there must be more than one. Two runs of 8 samples count as
 * clipping, while six runs of 4 or a single run of 40 do not.
 */
#include "CaseNames.h"
#include "InputClipping.h"
#include "TestSignals.h"

#include <gtest/gtest.h>

#include <vector>

namespace corvale {
namespace {

using testing::PrintTo;

struct ClipCase {
    const char* name;
    std::vector<std::int16_t> block;
    bool clips;
};

class Clipping : public ::testing::TestWithParam<ClipCase> {};

TEST_P(Clipping, IsARailHeldForRunsOfSamples)
{
    EXPECT_EQ(BlockClips(GetParam().block), GetParam().clips);
}

// A quiet A2 with `runs` stretches of `length` samples on a rail, 600 samples apart (at most six).
std::vector<std::int16_t> withRuns(std::size_t runs, std::size_t length, std::int16_t rail)
{
    // At this amplitude the sine never reaches a rail itself, so the only rail samples are those
    // written below.
    std::vector<std::int16_t> block = testing::sine(110.0, 8000.0);
    // Runs start at samples 300, 900, 1500 and so on; the sixth starts at 3300.
    for (std::size_t r = 0; r < runs; ++r)
        std::fill_n(block.begin() + static_cast<std::ptrdiff_t>(300 + 600 * r), length, rail);
    return block;
}

// One decibel is a factor of 1.122. At 82.41 Hz a period is about 535 samples, and the sine then
// stays beyond full scale for about 80 of them at each peak.
INSTANTIATE_TEST_SUITE_P(Blocks, Clipping,
                         ::testing::Values(ClipCase{"Silence", std::vector<std::int16_t>(4410, 0), false},
                                           ClipCase{"Empty", {}, false},
                                           ClipCase{"AnA2WellUnderFullScale", testing::sine(110.0, 16000.0), false},
                                           // Its peaks touch the rails, a few samples at a time on the lowest note.
                                           ClipCase{"E1AtFullScale", testing::sine(41.2, 32767.0), false},
                                           ClipCase{"E2AtFullScale", testing::sine(82.41, 32767.0), false},
                                           ClipCase{"E2OneDecibelOver", testing::sine(82.41, 32767.0 * 1.122), true},
                                           ClipCase{"E4TwelveDecibelsOver", testing::sine(329.63, 32767.0 * 4.0), true},
                                           ClipCase{"TheLowRailAlone", withRuns(2, 8, -32768), true},
                                           ClipCase{"OneCutPeakAlone", withRuns(1, 40, 32767), false},
                                           ClipCase{"RunsTooShortToBeCut", withRuns(6, 4, 32767), false}),
                         [](const ::testing::TestParamInfo<ClipCase>& row) { return std::string(row.param.name); });

} // namespace
} // namespace corvale
