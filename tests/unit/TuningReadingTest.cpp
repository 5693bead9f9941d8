#include "NeedleFilter.h"
#include "TuningReading.h"

#include <gtest/gtest.h>

namespace corvale {
namespace {

struct ReadingCase {
    const char* name;
    float frequency;
    double reference;
    const char* note;
    double cents;
};

class Readings : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(Readings, NameTheNearestNoteAndTheDeviation)
{
    const ReadingCase& c = GetParam();
    const TuningReading r = ReadingFor(c.frequency, c.reference);
    EXPECT_EQ(NoteLabel(r), c.note);
    EXPECT_NEAR(r.cents, c.cents, 0.05);
}

INSTANTIATE_TEST_SUITE_P(
    Frequencies, Readings,
    ::testing::Values(ReadingCase{"LowE", 82.4069f, 440, "E2", 0.0}, ReadingCase{"A2", 110.0f, 440, "A2", 0.0},
                      ReadingCase{"D3", 146.832f, 440, "D3", 0.0}, ReadingCase{"G3", 195.998f, 440, "G3", 0.0},
                      ReadingCase{"B3", 246.942f, 440, "B3", 0.0}, ReadingCase{"HighE", 329.628f, 440, "E4", 0.0},
                      ReadingCase{"EstimatedHighE", 327.88104f, 440, "E4", -9.2},
                      ReadingCase{"EstimatedLowE", 82.276123f, 440, "E2", -2.75},
                      ReadingCase{"NearerTheNextNote", 114.0f, 440, "A#2", -38.15},
                      ReadingCase{"Reference432", 432.0f, 432, "A4", 0.0},
                      ReadingCase{"Against432", 440.0f, 432, "A4", 31.77}),
    [](const auto& info) { return std::string(info.param.name); });

struct ReferenceCase {
    std::int16_t stored;
    double used;
};

class References : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(References, FallBackTo440WhenAbsurd)
{
    EXPECT_EQ(EffectiveReference(GetParam().stored), GetParam().used);
}

INSTANTIATE_TEST_SUITE_P(Stored, References,
                         ::testing::Values(ReferenceCase{440, 440}, ReferenceCase{432, 432}, ReferenceCase{415, 415},
                                           ReferenceCase{0, 440}, ReferenceCase{-440, 440}, ReferenceCase{219, 440},
                                           ReferenceCase{881, 440}, ReferenceCase{32767, 440}),
                         [](const auto& info) { return "Hz" + std::to_string(info.param.stored < 0 ? 0 : info.param.stored) + "_" + std::to_string(info.index); });

TEST(DescribeReading, SaysNoteCentsAndFrequency)
{
    EXPECT_EQ(DescribeReading(ReadingFor(327.88104f, 440)), "E4, -9.2 cents, 327.88 Hz");
    EXPECT_EQ(DescribeReading(ReadingFor(110.0f, 440)), "A2, 0.0 cents, 110.00 Hz");
    EXPECT_EQ(FormatCents(3.04), "+3.0");
    EXPECT_EQ(FormatCents(-0.04), "0.0");
}

TEST(NeedleFilter, DropsASingleOutlierAndFollowsARealChange)
{
    NeedleFilter filter;
    EXPECT_DOUBLE_EQ(filter.add(40, 10.0), 10.0);
    filter.add(40, 10.0);
    // One wild block among steady ones barely moves the needle.
    EXPECT_NEAR(filter.add(40, 45.0), 10.0, 1e-9);
    EXPECT_NEAR(filter.add(40, 10.0), 10.0, 1e-9);
    // A real change (the string was turned) is followed within a few blocks.
    double value = 0;
    for (int i = 0; i < 6; ++i)
        value = filter.add(40, -5.0);
    EXPECT_NEAR(value, -5.0, 0.5);
}

TEST(NeedleFilter, StartsAfreshOnANewNote)
{
    NeedleFilter filter;
    filter.add(40, 30.0);
    filter.add(40, 30.0);
    EXPECT_DOUBLE_EQ(filter.add(45, -12.0), -12.0);
}

} // namespace
} // namespace corvale
