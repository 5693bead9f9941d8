/*
 * Checks the gate that decides whether a block of samples rises above a noise level. One
 * parameterised suite pins LastGatedIndex, which gives the end of the gated first quarter. The
 * other plants a single sample in a silent block and expects the gate open or closed, with rows
 * just inside and just outside both that index and the level.
 */
#include "CaseNames.h"
#include "SignalAboveNoise.h"

#include <gtest/gtest.h>

#include <vector>

namespace corvale {
namespace {

struct LastIndexCase {
    std::size_t size;
    // The highest index is size - 1: 4410 samples give 4409 / 4 = 1102.25, so 1102, and 2997 give
    // 2996 / 4 = 749 exactly.
    std::int64_t lastIndex;
};

void PrintTo(const LastIndexCase& c, std::ostream* out)
{
    *out << c.size << " samples";
}

class GatedRange : public ::testing::TestWithParam<LastIndexCase> {};

TEST_P(GatedRange, RoundsAQuarterOfTheHighestIndexHalfToEven)
{
    EXPECT_EQ(LastGatedIndex(GetParam().size), GetParam().lastIndex);
}

// U = 2 -> 0.5 -> 0; U = 6 -> 1.5 -> 2; U = 10 -> 2.5 -> 2; U = 14 -> 3.5 -> 4.
INSTANTIATE_TEST_SUITE_P(Sizes, GatedRange,
                         ::testing::Values(LastIndexCase{1, 0}, LastIndexCase{3, 0}, LastIndexCase{7, 2},
                                           LastIndexCase{11, 2}, LastIndexCase{15, 4}, LastIndexCase{4410, 1102},
                                           LastIndexCase{2997, 749}),
                         [](const auto& row) { return "Size" + std::to_string(row.param.size); });

using corvale::testing::PrintTo;

struct GateCase {
    const char* name;
    std::int16_t noiseLevel;
    std::size_t loudIndex; // where the one non-zero sample goes
    std::int16_t loudValue;
    bool open;
};

class Gate : public ::testing::TestWithParam<GateCase> {};

TEST_P(Gate, OpensOnlyOnASampleStrictlyAboveTheLevelInTheFirstQuarter)
{
    const GateCase& c = GetParam();
    // The rows at 1102 and 1103 depend on this length, and loudIndex must stay below it because
    // the indexing is unchecked.
    std::vector<std::int16_t> block(4410, 0);
    block[c.loudIndex] = c.loudValue;
    EXPECT_EQ(SignalAboveNoise(block, c.noiseLevel), c.open);
}

INSTANTIATE_TEST_SUITE_P(Blocks, Gate,
                         ::testing::Values(GateCase{"EqualToLevelStaysClosed", 500, 100, 500, false},
                                           GateCase{"OneAboveLevelOpens", 500, 100, 501, true},
                                           GateCase{"AtLastGatedIndexOpens", 500, 1102, 501, true},
                                           GateCase{"JustAfterLastGatedIndexStaysClosed", 500, 1103, 30000, false},
                                           GateCase{"LoudNegativeStaysClosed", 0, 10, -32768, false},
                                           GateCase{"LevelZeroOpensOnAnyPositive", 0, 0, 1, true},
                                           GateCase{"LevelZeroSilenceStaysClosed", 0, 0, 0, false},
                                           GateCase{"NegativeLevelOpensOnSilence", -1, 0, 0, true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Gate, EmptyBlockStaysClosed)
{
    // At the lowest 16-bit level even one zero sample would be above it, so only the absence of
    // samples keeps the gate closed.
    EXPECT_FALSE(SignalAboveNoise({}, -32768));
}

} // namespace
} // namespace corvale
