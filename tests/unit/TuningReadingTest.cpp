#include "CaseNames.h"
#include "NeedleFilter.h"
#include "ReadingHistory.h"
#include "StrobePhase.h"
#include "TuningReading.h"

#include "CLibraryLocale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace corvale {
namespace {

using corvale::testing::PrintTo;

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
    [](const auto& row) { return std::string(row.param.name); });

struct ReferenceCase {
    std::int16_t stored;
    double used;
};

void PrintTo(const ReferenceCase& c, std::ostream* out)
{
    *out << "stored " << c.stored;
}

class References : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(References, FallBackTo440WhenAbsurd)
{
    EXPECT_EQ(EffectiveReference(GetParam().stored), GetParam().used);
}

INSTANTIATE_TEST_SUITE_P(Stored, References,
                         ::testing::Values(ReferenceCase{440, 440}, ReferenceCase{432, 432}, ReferenceCase{415, 415},
                                           ReferenceCase{0, 440}, ReferenceCase{-440, 440}, ReferenceCase{219, 440},
                                           ReferenceCase{881, 440}, ReferenceCase{32767, 440}),
                         [](const auto& row) {
                             return "Hz" + std::to_string(row.param.stored < 0 ? 0 : row.param.stored) + "_"
                                 + std::to_string(row.index);
                         });

struct SpellingCase {
    const char* name;
    float frequency;
    NoteSpelling spelling;
    const char* label;
};

class Spellings : public ::testing::TestWithParam<SpellingCase> {};

// A tuning whose buttons say "Bb" has the meter say "Bb3"; naturals are the same either way.
TEST_P(Spellings, NameNotesAsTheTuningDoes)
{
    const SpellingCase c = GetParam();
    EXPECT_EQ(NoteLabel(ReadingFor(c.frequency, 440.0, c.spelling)), c.label);
}

INSTANTIATE_TEST_SUITE_P(Notes, Spellings,
                         ::testing::Values(SpellingCase{"SharpBb3", 233.08f, NoteSpelling::Sharps, "A#3"},
                                           SpellingCase{"FlatBb3", 233.08f, NoteSpelling::Flats, "Bb3"},
                                           SpellingCase{"FlatEb2", 77.78f, NoteSpelling::Flats, "Eb2"},
                                           SpellingCase{"FlatGb3", 185.0f, NoteSpelling::Flats, "Gb3"},
                                           SpellingCase{"FlatNaturalE4", 329.63f, NoteSpelling::Flats, "E4"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(ReadingOfNote, GivesTheFrequencyOfTheNoteAndItsDeviation)
{
    const TuningReading r = ReadingOfNote(64, -9.2, 440.0);
    EXPECT_EQ(NoteLabel(r), "E4");
    EXPECT_NEAR(r.frequencyHz, 327.88f, 0.01f);
    EXPECT_EQ(DescribeReading(r), "E4, -9.2 cents, 327.88 Hz");
}

TEST(DescribeReading, SaysNoteCentsAndFrequency)
{
    EXPECT_EQ(DescribeReading(ReadingFor(327.88104f, 440)), "E4, -9.2 cents, 327.88 Hz");
    EXPECT_EQ(DescribeReading(ReadingFor(110.0f, 440)), "A2, 0.0 cents, 110.00 Hz");
    EXPECT_EQ(FormatCents(3.04), "+3.0");
    EXPECT_EQ(FormatCents(-0.04), "0.0");
}

// The description keeps its point for the tools that read it, also with the C library in a comma
// locale, as the window sets it under German (printf would write "+2,0" and "330,00").
TEST(DescribeReading, KeepsThePointWithTheCLibraryInACommaLocale)
{
    const testing::CLibraryLocale german("de_DE");
    if (!german.active())
        GTEST_SKIP() << "no de_DE locale could be made (Debian's locales package)";
    EXPECT_EQ(DescribeReading(ReadingFor(330.0f, 440)), "E4, +2.0 cents, 330.00 Hz");
    EXPECT_EQ(FormatCents(-12.25), "-12.2");
    EXPECT_EQ(FormatCents(0.04), "0.0");
}

// A pluck as the precise reading sees one, block by block (100 ms each): the attack reads sharp
// and settles, the held note scatters by about half a cent, one block catches a harmonic; then
// the next string. Values in cents from the note's equal-tempered pitch; the string is 1.5 cents
// flat.
struct RecordedReading {
    int note;
    double cents;
};
const std::vector<RecordedReading> kPluckThenNextString = {
    {40, 4.8},  {40, 1.1},  {40, -0.9}, {40, -1.3}, {40, -2.1}, {40, -1.2}, {40, -1.9}, {40, -0.7}, {40, -1.6},
    {40, -2.2}, {40, -1.1}, {40, 23.0}, {40, -1.8}, {40, -1.4}, {40, -0.6}, {40, -1.7}, {40, -2.3}, {40, -1.5},
    {40, -1.0}, {40, -1.9}, {40, -1.3}, {40, -2.0}, {40, -1.6}, {40, -0.8}, {40, -1.4}, {40, -1.8}, {40, -1.2},
    {40, -1.7}, {40, -1.5}, {40, -2.2}, {45, 6.5},  {45, 3.9},  {45, 3.1},  {45, 2.4},  {45, 3.3},  {45, 2.7},
    {45, 3.6},  {45, 2.9},  {45, 3.2},  {45, 2.5},  {45, 3.4},  {45, 2.8},  {45, 3.0},  {45, 3.1},  {45, 2.6}};

struct NeedleTrace {
    std::vector<double> values;
};

NeedleTrace runFilter(const std::vector<RecordedReading>& readings)
{
    NeedleFilter filter;
    NeedleTrace trace;
    for (const RecordedReading& r : readings)
        trace.values.push_back(filter.add(r.note, r.cents));
    return trace;
}

// The first block from which the needle stays within `tolerance` of `finalCents` up to `end`.
std::size_t settledFrom(const NeedleTrace& trace, std::size_t begin, std::size_t end, double finalCents,
                        double tolerance)
{
    std::size_t settled = begin;
    for (std::size_t i = begin; i < end; ++i) {
        if (std::abs(trace.values[i] - finalCents) > tolerance)
            settled = i + 1;
    }
    return settled;
}

double spread(const NeedleTrace& trace, std::size_t begin, std::size_t end)
{
    double mean = 0.0;
    for (std::size_t i = begin; i < end; ++i)
        mean += trace.values[i];
    mean /= static_cast<double>(end - begin);
    double variance = 0.0;
    for (std::size_t i = begin; i < end; ++i)
        variance += (trace.values[i] - mean) * (trace.values[i] - mean);
    return std::sqrt(variance / static_cast<double>(end - begin));
}

TEST(NeedleFilter, SettlesWithinHalfASecondOfEachPluck)
{
    const NeedleTrace trace = runFilter(kPluckThenNextString);
    // Block k is read (k + 1) * 100 ms after the pluck; five blocks are half a second.
    EXPECT_LE(settledFrom(trace, 0, 30, -1.5, 1.0), 4u);
    EXPECT_LE(settledFrom(trace, 30, 45, 3.0, 1.0), 30u + 4u);
}

TEST(NeedleFilter, HoldsANoteSteadyAndIgnoresAWildBlock)
{
    const NeedleTrace trace = runFilter(kPluckThenNextString);
    EXPECT_LT(spread(trace, 5, 30), 0.3);
    EXPECT_LT(spread(trace, 36, 45), 0.3);
    // The block that caught a harmonic (+23 cents) leaves the needle in place.
    EXPECT_NEAR(trace.values[11], trace.values[10], 0.3);
}

TEST(NeedleFilter, StartsAfreshOnANewNote)
{
    const NeedleTrace trace = runFilter(kPluckThenNextString);
    EXPECT_DOUBLE_EQ(trace.values[30], 6.5);
}

TEST(NeedleFilter, FollowsAStringBeingTuned)
{
    NeedleFilter filter;
    double value = 0.0;
    for (int i = 0; i < 10; ++i)
        value = filter.add(40, -12.0);
    EXPECT_DOUBLE_EQ(value, -12.0);
    // The peg is turned up to pitch: the needle gets there within the window.
    for (std::size_t i = 0; i < NeedleFilter::kWindow; ++i)
        value = filter.add(40, 0.2);
    EXPECT_NEAR(value, 0.2, 1e-9);
}

// A recorded sample's pitch steps by 3.4 cents where its loop begins (the readings scatter 0.3 c
// either side): the needle is on the new pitch two blocks later, not eight, and a single wild
// block on the way does not make it jump.
TEST(NeedleFilter, FollowsAStepOfThePitchWithinTwoBlocks)
{
    const double scatter[] = {0.2, -0.3, 0.1, 0.3, -0.2, 0.0, -0.1, 0.25, -0.25, 0.15};
    NeedleFilter filter;
    std::vector<double> needle;
    for (int block = 0; block < 30; ++block) {
        double cents = (block < 15 ? -2.6 : 0.8) + scatter[block % 10];
        if (block == 8)
            cents += 4.0; // one wild block before the step
        needle.push_back(filter.add(57, cents));
    }
    EXPECT_NEAR(needle[8], needle[7], 0.5) << "the wild block";
    EXPECT_NEAR(needle[14], -2.6, 0.3);
    EXPECT_NEAR(needle[16], 0.8, 0.4) << "two blocks after the step";
    for (int block = 17; block < 30; ++block)
        EXPECT_NEAR(needle[static_cast<std::size_t>(block)], 0.8, 0.3) << "block " << block;
}

// A peg turned at 15 cents a second, read exactly block by block: the needle keeps up within 2
// cents from the third block on, and settles on the pitch where the turning stops.
TEST(NeedleFilter, KeepsUpWithATurningPeg)
{
    NeedleFilter filter;
    double worst = 0.0;
    for (int block = 0; block < 20; ++block) {
        const double truth = -30.0 + 1.5 * block;
        const double value = filter.add(40, truth);
        if (block >= 2)
            worst = std::max(worst, std::abs(value - truth));
    }
    EXPECT_LT(worst, 2.0);
    double value = 0.0;
    for (int block = 0; block < 5; ++block)
        value = filter.add(40, 0.0);
    EXPECT_NEAR(value, 0.0, 0.3);
}

struct StrobeCase {
    const char* name;
    double cents;
    double seconds;
    double phase; // after starting at 0
};

class Strobe : public ::testing::TestWithParam<StrobeCase> {};

// A tenth of a period a second for each cent: right (up) when sharp, left (down) when flat.
TEST_P(Strobe, MovesInProportionToTheError)
{
    StrobePhase strobe;
    strobe.advance(GetParam().cents, GetParam().seconds);
    EXPECT_NEAR(strobe.phase(), GetParam().phase, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Deviations, Strobe,
                         ::testing::Values(StrobeCase{"SharpTenCentsHalfASecond", 10.0, 0.5, 0.5},
                                           StrobeCase{"FlatTwoCentsOneSecond", -2.0, 1.0, 0.8},
                                           StrobeCase{"ATenthOfACentTenSeconds", 0.1, 10.0, 0.1},
                                           StrobeCase{"InTuneStandsStill", 0.0, 5.0, 0.0},
                                           StrobeCase{"WrapsAroundAPeriod", 25.0, 1.0, 0.5},
                                           StrobeCase{"NoTimeNoMove", 30.0, 0.0, 0.0}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(ReadingHistory, KeepsTheLastTenSeconds)
{
    ReadingHistory history;
    for (int block = 0; block <= 150; ++block)
        history.add(block * 0.1, block < 100 ? 40 : 45, 1.0);
    ASSERT_FALSE(history.points().empty());
    EXPECT_NEAR(history.points().front().seconds, 5.0, 1e-9);
    EXPECT_NEAR(history.points().back().seconds, 15.0, 1e-9);
    EXPECT_EQ(history.points().size(), 101u);
    EXPECT_EQ(history.points().back().midiNote, 45);
}

} // namespace
} // namespace corvale
