/*
 * Feeds lists of pitch readings to ReferenceFromNote and compares the A4 it returns with the one
 * expected, or with no result at all. Small builders make the readings, a table pairs them with
 * the reference in force, and one parameterised body runs each row.
 */
#include "CaseNames.h"
#include "ReferenceFromNote.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace corvale {
namespace {

using testing::PrintTo;

// Two seconds of blocks: twenty readings.
std::vector<float> held(double hz, std::size_t count = 20)
{
    return std::vector<float>(count, static_cast<float>(hz));
}

double centsAbove(double hz, double cents)
{
    return hz * std::exp2(cents / 1200.0);
}

// An empty found means that the readings must not yield a reference.
struct ListenCase {
    const char* name;
    std::vector<float> heard;
    double referenceHz;
    std::optional<double> found;
};

class Listening : public ::testing::TestWithParam<ListenCase> {};

TEST_P(Listening, SetsA4SoThatTheNoteHeardReadsZero)
{
    const ListenCase& c = GetParam();
    // The comparison is exact, so the result has to come out rounded: 82.6 Hz against an E2 of
    // 82.407 Hz gives 440 * 82.6 / 82.407 = 441.03, expected as 441.0.
    EXPECT_EQ(ReferenceFromNote(c.heard, c.referenceHz), c.found);
}

std::vector<float> withAttack()
{
    // A pluck that starts 15 cents sharp and settles at A4 = 443.
    std::vector<float> heard = held(443.0);
    // These readings are 15, 12, 9 and 6 cents sharp; averaging them in would pull the result
    // above 443.
    for (std::size_t i = 0; i < 4; ++i)
        heard[i] = static_cast<float>(centsAbove(443.0, 15.0 - 3.0 * static_cast<double>(i)));
    return heard;
}

std::vector<float> wandering()
{
    std::vector<float> heard;
    heard.reserve(20);
    // Climbs steadily from -5 to +4.5 cents around 440 Hz, so it never settles on one pitch.
    for (int i = 0; i < 20; ++i)
        heard.push_back(static_cast<float>(centsAbove(440.0, -5.0 + 0.5 * i)));
    return heard;
}

std::vector<float> twoNotes()
{
    std::vector<float> heard = held(440.0);
    // Ten readings of each pitch, so neither note has a majority.
    for (std::size_t i = 10; i < 20; ++i)
        heard[i] = 493.88f;
    return heard;
}

INSTANTIATE_TEST_SUITE_P(Notes, Listening,
                         ::testing::Values(ListenCase{"ATenthOfAHertz", held(442.5), 440.0, 442.5},
                                           ListenCase{"TheLowEAFewCentsSharp", held(82.6), 440.0, 441.0},
                                           ListenCase{"FromAnotherReference", held(440.0), 432.0, 440.0},
                                           ListenCase{"TheAttackIsLeftOut", withAttack(), 440.0, 443.0},
                                           ListenCase{"ANoteThatWanders", wandering(), 440.0, std::nullopt},
                                           ListenCase{"TwoNotes", twoNotes(), 440.0, std::nullopt},
                                           ListenCase{"TooFewReadings", held(442.0, 6), 440.0, std::nullopt},
                                           ListenCase{"NothingHeard", {}, 440.0, std::nullopt},
                                           // A4 would leave the range the meter takes.
                                           ListenCase{"PastTheHighestReference", held(centsAbove(870.0, 30.0)), 870.0,
                                                      std::nullopt}),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace corvale
