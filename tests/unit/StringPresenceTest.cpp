// Whether a string of a strum sounds, from the evidence its partials give, by table.

#include "CaseNames.h"
#include "StringPresence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace corvale {
namespace {

using corvale::testing::PrintTo;

constexpr double kTarget = 110.0;
constexpr double kResolution = 0.67; // a 1.5 s window

struct Heard {
    int number;
    double amplitude;
    double centsOffTheFit = 0.0;
    bool alone = true; // in a peak that no other string's partial shares
    double besideShare = 0.0; // where one does: its amplitude there, against this one's
};

struct PresenceCase {
    const char* name;
    std::vector<Heard> heard;
    bool partialOneShared = false;
    bool longWindow = true;
    double stringCents = 3.0; // where the string really is against its target
    bool present;
    bool readFromPartialOne = true; // else where the fit places it
    bool cannotTell = false; // not read: heard, but not to be told from the string over partial 1
    double partialOneBesideHz = 0.0; // another string's partial this close to partial 1
    bool doubtful = false; // partial 1 may be the other string's: not read
    double readOffTheFitCents = 0.0; // where it is read from the partials above, against the fit
    double hiddenByResolutions = 1.0; // where another string's partial hides partial 1: how far off
    std::vector<int> untoldMultiples{}; // the partials a higher string that cannot be told may share
    bool startedOver = false; // a short window that started over while the strings rang
    // Partial 1 as the joint fit measured it too near another string's partial to be read, against
    // the fit; none where it was not measured so.
    std::optional<double> leaningCents{};
    // Not read and not sounding for the others, but not to be told either: heard by partials that
    // share a factor, over a hidden partial 1.
    bool untoldByFactor = false;
};

StringEvidence evidenceOf(const PresenceCase& c)
{
    StringEvidence evidence;
    evidence.targetHz = kTarget;
    evidence.fit = {kTarget * std::exp2(c.stringCents / 1200.0), 1e-4};
    evidence.resolutionHz = kResolution;
    evidence.longWindow = c.longWindow;
    evidence.partialOneShared = c.partialOneShared;
    evidence.partialOneBesideHz = c.partialOneBesideHz;
    evidence.partialOneHiddenByHz = c.partialOneShared ? c.hiddenByResolutions * kResolution : 0.0;
    evidence.untoldMultiples = c.untoldMultiples;
    evidence.startedOver = c.startedOver;
    if (c.leaningCents)
        evidence.partialOneLeaningHz = evidence.fit.partialOneHz * std::exp2(*c.leaningCents / 1200.0);
    for (const Heard& h : c.heard) {
        const double hz = evidence.fit.partialHz(h.number) * std::exp2(h.centsOffTheFit / 1200.0);
        evidence.partials.push_back({h.number, hz, h.amplitude, h.alone, h.besideShare * h.amplitude});
        if (h.number == 1) {
            // Partial 1 as measured lies a little off the fit of all of them.
            evidence.partialOneHz = hz * std::exp2(0.2 / 1200.0);
            evidence.partialOneAmplitude = h.amplitude;
        }
    }
    return evidence;
}

class Presences : public ::testing::TestWithParam<PresenceCase> {};

TEST_P(Presences, AreJudgedFromTheStringsOwnPartials)
{
    const PresenceCase& c = GetParam();
    const StringEvidence evidence = evidenceOf(c);
    const StringVerdict verdict = JudgeString(evidence);
    EXPECT_EQ(verdict.present, c.present);
    EXPECT_EQ(verdict.cannotTell, c.cannotTell);
    EXPECT_EQ(verdict.doubtful, c.doubtful);
    EXPECT_EQ(verdict.untoldByFactor, c.untoldByFactor);
    if (!c.present)
        return;
    EXPECT_EQ(verdict.fromPartialOne, c.readFromPartialOne);
    const double expected = c.readFromPartialOne ? evidence.partialOneHz
                                                 : evidence.fit.partialOneHz * std::exp2(c.readOffTheFitCents / 1200.0);
    EXPECT_NEAR(verdict.partialOneHz, expected, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Evidence, Presences,
    ::testing::Values(
        PresenceCase{"PartialOneAlone", {{1, 100.0}}, false, true, 3.0, true},
        PresenceCase{"PartialOneWithItsHarmonics", {{1, 100.0}, {2, 60.0}, {3, 30.0}}, false, true, 3.0, true},
        // 35 dB under partial 2, as a recorded low string's: read as it is.
        PresenceCase{"FaintPartialOneWithOthers", {{1, 1.0}, {2, 56.0}, {3, 30.0}}, false, true, 3.0, true},
        // 45 dB under partial 2: too weak to read, but the string is there, read from the fit.
        PresenceCase{"WeakPartialOneWithOthers", {{1, 1.0}, {2, 178.0}, {3, 30.0}}, false, true, 3.0, true, false},
        // Hidden under another string's partial: three partials of its own, each where the fit says.
        PresenceCase{"HiddenPartialOneThreeOfItsOwn", {{2, 60.0}, {3, 30.0}, {5, 10.0}}, true, true, 3.0, true, false},
        // Partial 2 a cent over the fit, as a recorded string's: partial 1 is where partials 2 and 3
        // place it, half a cent over the fit.
        PresenceCase{"HiddenPartialOneLowestOffTheFit",
                     {{2, 60.0, 1.0}, {3, 30.0}, {5, 10.0}},
                     true,
                     true,
                     3.0,
                     true,
                     false,
                     false,
                     0.0,
                     false,
                     0.5},
        PresenceCase{"HiddenPartialOneTwoInALongWindow", {{2, 60.0}, {3, 30.0}}, true, true, 3.0, true, false},
        // Both in peaks that other strings' partials share: they may be those strings' harmonics.
        PresenceCase{"HiddenPartialOneTwoBothShared",
                     {{2, 60.0, 0.0, false}, {3, 30.0, 0.0, false}},
                     true,
                     true,
                     3.0,
                     false,
                     false,
                     true},
        // Three that all share other strings' peaks, in a long window, where the others' partials
        // all but vanish beside them: a lower string's harmonics, strayed from the law, that pass
        // the joint fit as this string's (a nylon E4 from A2's partials 6, 9 and 18). In a short
        // window, where a string's own partials may not yet stand clear, they still make it.
        PresenceCase{"HiddenPartialOneThreeAllShared",
                     {{2, 60.0, 0.0, false}, {3, 30.0, 0.0, false}, {5, 10.0, 0.0, false}},
                     true,
                     true,
                     3.0,
                     false,
                     false,
                     true},
        // The same, where the other strings' partials are there beside this string's: two peaks
        // in each lobe, and these are the string's own.
        PresenceCase{"HiddenPartialOneThreeAllSharedBesideOthers",
                     {{2, 60.0, 0.0, false, 0.5}, {3, 30.0, 0.0, false, 0.1}, {5, 10.0, 0.0, false}},
                     true,
                     true,
                     3.0,
                     true,
                     false},
        PresenceCase{"HiddenPartialOneThreeAllSharedInAShortWindow",
                     {{2, 60.0, 0.0, false}, {3, 30.0, 0.0, false}, {5, 10.0, 0.0, false}},
                     true,
                     false,
                     3.0,
                     true,
                     false},
        // The other string's partial under half a resolution from partial 1, as a B3 nearly on a
        // low E's partial 3: in a long window, the partials above do not place partial 1 to a
        // cent on a recorded string, and it cannot be told; in a short one it is read from them.
        PresenceCase{.name = "HiddenPartialOneUnresolved",
                     .heard = {{2, 60.0}, {3, 30.0}, {5, 10.0}},
                     .partialOneShared = true,
                     .present = false,
                     .cannotTell = true,
                     .hiddenByResolutions = 0.3},
        // Clear of it by more than half a resolution, but not by a recorded string's stray more:
        // the partials above, strayed from the law, may place partial 1 on either side of the
        // other string's partial.
        PresenceCase{.name = "HiddenPartialOneWithinAStrayOfTheOther",
                     .heard = {{2, 60.0}, {3, 30.0}, {5, 10.0}},
                     .partialOneShared = true,
                     .present = false,
                     .cannotTell = true,
                     .hiddenByResolutions = 0.8},
        PresenceCase{.name = "HiddenPartialOneUnresolvedInAShortWindow",
                     .heard = {{2, 60.0}, {3, 30.0}, {5, 10.0}},
                     .partialOneShared = true,
                     .longWindow = false,
                     .present = true,
                     .readFromPartialOne = false,
                     .hiddenByResolutions = 0.3},
        // Short, but started over while the strings rang (a settling note's pitch followed): past
        // the strum's first second, it cannot be told as in a long window.
        PresenceCase{.name = "HiddenPartialOneUnresolvedWhereTheWindowStartedOver",
                     .heard = {{2, 60.0}, {3, 30.0}, {5, 10.0}},
                     .partialOneShared = true,
                     .longWindow = false,
                     .present = false,
                     .cannotTell = true,
                     .hiddenByResolutions = 0.3,
                     .startedOver = true},
        // Partial 1 hidden, but clear of the other string's partial: where the window started
        // over, the few partials above, a recorded string's strayed from the law, place it only to
        // within cents, and the string cannot be told; in a window from the strum, it is read
        // from them.
        PresenceCase{.name = "HiddenPartialOnePlacedByThePartialsAboveWhereTheWindowStartedOver",
                     .heard = {{2, 60.0}, {3, 30.0}, {5, 10.0}},
                     .partialOneShared = true,
                     .longWindow = false,
                     .present = true,
                     .readFromPartialOne = false,
                     .doubtful = true,
                     .hiddenByResolutions = 1.5,
                     .startedOver = true},
        PresenceCase{.name = "HiddenPartialOnePlacedByThePartialsAboveInAShortWindow",
                     .heard = {{2, 60.0}, {3, 30.0}, {5, 10.0}},
                     .partialOneShared = true,
                     .longWindow = false,
                     .present = true,
                     .readFromPartialOne = false,
                     .hiddenByResolutions = 1.5},
        // Partial 1 measured beside another string's partial, too near it to be read, and placed
        // from the partials above: cents from where the joint fit measured it, one of the two has
        // strayed, and the string cannot be told; within a cent or two, it is read.
        PresenceCase{.name = "PartialOneMeasuredCentsFromWhereThePartialsAbovePlaceIt",
                     .heard = {{2, 60.0}, {3, 30.0}, {5, 10.0}},
                     .partialOneShared = true,
                     .present = true,
                     .readFromPartialOne = false,
                     .doubtful = true,
                     .hiddenByResolutions = 1.5,
                     .leaningCents = 4.0},
        PresenceCase{.name = "PartialOneMeasuredNearWhereThePartialsAbovePlaceIt",
                     .heard = {{2, 60.0}, {3, 30.0}, {5, 10.0}},
                     .partialOneShared = true,
                     .present = true,
                     .readFromPartialOne = false,
                     .hiddenByResolutions = 1.5,
                     .leaningCents = -1.5},
        // Under an octave string that cannot be told, whose partials may be every second one of
        // these: a faint partial 1 alone beside them, as an unplayed string ringing along has,
        // cannot tell this string (a muted D2 under a D3); with a partial 3 of its own, or a
        // partial 1 nearer the others, it is read.
        PresenceCase{.name = "UnderAnUntoldOctaveOnlyPartialOne",
                     .heard = {{1, 1.0}, {2, 60.0}, {4, 30.0}},
                     .present = true,
                     .doubtful = true,
                     .untoldMultiples = {2}},
        PresenceCase{.name = "UnderAnUntoldOctaveWithAPartialThree",
                     .heard = {{1, 1.0}, {2, 60.0}, {3, 2.0}, {4, 30.0}},
                     .present = true,
                     .untoldMultiples = {2}},
        PresenceCase{.name = "UnderAnUntoldOctaveStrongerPartialOne",
                     .heard = {{1, 10.0}, {2, 60.0}, {4, 30.0}},
                     .present = true,
                     .untoldMultiples = {2}},
        // Every partial of its own 40 dB under those an untold D3 may share with this A2 (its
        // partials 4 and 8).
        PresenceCase{.name = "UnderAnUntoldFourthAllFar",
                     .heard = {{1, 1.0}, {3, 1.0}, {4, 100.0}, {8, 40.0}},
                     .present = true,
                     .doubtful = true,
                     .untoldMultiples = {4}},
        PresenceCase{"HiddenPartialOneTwoOneShared", {{2, 60.0, 0.0, false}, {3, 30.0}}, true, true, 3.0, true, false},
        PresenceCase{"HiddenPartialOneTwoInAShortWindow", {{2, 60.0}, {3, 30.0}}, true, false, 3.0, false, false, true},
        PresenceCase{"HiddenPartialOneOneOfItsOwn", {{3, 30.0}}, true, true, 3.0, false},
        // Nothing hides partial 1, yet it is missing: the partials above are another string's.
        PresenceCase{"MissingPartialOneNothingOverIt", {{2, 60.0}, {3, 30.0}, {5, 10.0}}, false, true, 3.0, false},
        // Nothing hides partial 1 and it is not heard, as a nylon string's: four partials of its
        // own make the string, low ones among them and most in peaks of their own.
        PresenceCase{"UnheardPartialOneFourOfItsOwn",
                     {{2, 60.0}, {3, 30.0}, {4, 20.0}, {5, 10.0}},
                     false,
                     true,
                     3.0,
                     true,
                     false},
        PresenceCase{
            "UnheardPartialOneInAShortWindow", {{2, 60.0}, {3, 30.0}, {4, 20.0}, {5, 10.0}}, false, false, 3.0, false},
        PresenceCase{"UnheardPartialOneMostShared",
                     {{2, 60.0, 0.0, false}, {3, 30.0}, {4, 20.0, 0.0, false}, {5, 10.0}},
                     false,
                     true,
                     3.0,
                     false},
        PresenceCase{
            "UnheardPartialOneOnlyHighOnes", {{4, 60.0}, {5, 30.0}, {6, 20.0}, {7, 10.0}}, false, true, 3.0, false},
        PresenceCase{"UnheardPartialOneOneOffTheFit",
                     {{2, 60.0}, {3, 30.0, 6.0}, {4, 20.0}, {5, 10.0}},
                     false,
                     true,
                     3.0,
                     false},
        // Every second partial only, each in a peak that another string's partial shares: a string
        // an octave above.
        PresenceCase{"EverySecondPartial",
                     {{2, 60.0, 0.0, false}, {4, 30.0, 0.0, false}, {6, 10.0, 0.0, false}},
                     true,
                     true,
                     3.0,
                     false},
        // One of them in a peak of its own, which the octave above does not explain: an octave
        // string whose partial 1 its lower octave's partial 2 hides, its partials 2 and 4 found
        // (the lower one's 4 and 8 strayed from them). They neither make it nor place it, and it
        // cannot be told.
        PresenceCase{.name = "EverySecondPartialOneInAPeakOfItsOwn",
                     .heard = {{2, 60.0, 0.0, false}, {4, 30.0}},
                     .partialOneShared = true,
                     .present = false,
                     .untoldByFactor = true},
        // Every third, shared likewise: a string a twelfth above.
        PresenceCase{"EveryThirdPartial",
                     {{3, 60.0, 0.0, false}, {6, 30.0, 0.0, false}, {9, 10.0, 0.0, false}},
                     true,
                     true,
                     3.0,
                     false},
        // One of the three a resolution off where the fit puts it, as a recorded string's strays:
        // they do not place partial 1, and the string cannot be told from the one over it.
        PresenceCase{"APartialOffTheFit", {{2, 60.0}, {3, 30.0, 6.0}, {5, 10.0}}, true, true, 3.0, false, false, true},
        PresenceCase{"HiddenAndFarOutOfRange", {{2, 60.0}, {3, 30.0, 6.0}}, true, true, 70.0, false},
        PresenceCase{"FarOutOfRange", {{1, 100.0}, {2, 60.0}}, false, true, 58.0, false},
        PresenceCase{"AtTheEdgeOfTheRange", {{1, 100.0}, {2, 60.0}}, false, true, -54.5, true},
        // Partial 1 a resolution from another string's partial: trusted where the partials above
        // place it there, not where they place it 4 cents away (the peak may be the other's).
        PresenceCase{"PartialOneBesideAnotherWhereItsOwnSay",
                     {{1, 100.0}, {2, 60.0}, {3, 30.0}},
                     false,
                     true,
                     3.0,
                     true,
                     true,
                     false,
                     kResolution},
        PresenceCase{"PartialOneBesideAnotherAwayFromItsOwn",
                     {{1, 100.0, 4.0}, {2, 60.0}, {3, 30.0}},
                     false,
                     true,
                     3.0,
                     true,
                     true,
                     false,
                     kResolution,
                     true},
        PresenceCase{
            "PartialOneAwayFromItsOwnNothingBeside", {{1, 100.0, 4.0}, {2, 60.0}, {3, 30.0}}, false, true, 3.0, true}),
    [](const auto& row) { return std::string(row.param.name); });

struct AlongCase {
    const char* name;
    std::vector<Heard> heard;
    double nearbyDb; // the strongest other peak where the string's first four partials lie, over its loudest
    bool longWindow;
    bool partialOneShared;
    bool ringsAlong;
    bool partialTwoShared = false; // another string's partial lies where partial 2 would
    bool pastEntries = false; // a short window past the strings' entries
};

class RingingAlong : public ::testing::TestWithParam<AlongCase> {};

// A string that is there, but only rings along with the others: far under the strongest other peak
// around it, judged where its own level shows and the window is long. It is kept for the other
// strings' collisions (present), but not to be shown.
TEST_P(RingingAlong, IsToldByItsLevelBesideTheOthers)
{
    const AlongCase& c = GetParam();
    PresenceCase presence{c.name, c.heard, c.partialOneShared, c.longWindow, 3.0, true};
    StringEvidence evidence = evidenceOf(presence);
    evidence.partialTwoShared = c.partialTwoShared;
    evidence.pastEntries = c.pastEntries;
    double loudest = 0.0;
    for (const Heard& h : c.heard)
        loudest = std::max(loudest, h.amplitude);
    evidence.strongestNearby = loudest * std::pow(10.0, c.nearbyDb / 20.0);
    const StringVerdict verdict = JudgeString(evidence);
    EXPECT_TRUE(verdict.present);
    EXPECT_EQ(verdict.ringingAlong, c.ringsAlong);
    EXPECT_FALSE(verdict.cannotTell);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, RingingAlong,
    ::testing::Values(AlongCase{"PlayedBesideLouderStrings", {{1, 100.0}, {2, 60.0}}, 20.0, true, false, false},
                      AlongCase{"ThirtyDecibelsDown", {{1, 100.0}, {2, 60.0}}, 30.0, true, false, true},
                      AlongCase{"JustOverTheLine", {{1, 100.0}, {2, 60.0}}, 25.0, true, false, false},
                      AlongCase{"ThirtyDecibelsDownInAShortWindow", {{1, 100.0}, {2, 60.0}}, 30.0, false, false, false},
                      // So far down that no played string lies there, even before the levels settle (a
                      // muted B3's faint partial 1 read just after the window started over).
                      AlongCase{
                          "FortyFiveDecibelsDownInAShortWindow", {{1, 100.0}, {2, 60.0}}, 45.0, false, false, true},
                      // Short, but past the strings' entries or started over while they rang: a muted
                      // string ringing along 30 to 40 dB down read after a recorded note's pitch settled.
                      AlongCase{"TwentyNineDecibelsDownInAShortWindowPastTheEntries",
                                {{1, 100.0}, {2, 60.0}},
                                29.0,
                                false,
                                false,
                                true,
                                false,
                                true},
                      AlongCase{"TwentySevenDecibelsDownInAShortWindowPastTheEntries",
                                {{1, 100.0}, {2, 60.0}},
                                27.0,
                                false,
                                false,
                                false,
                                false,
                                true},
                      // Partial 1 weak, partial 2 carries the string's level.
                      AlongCase{"WeakPartialOne", {{1, 3.0}, {2, 100.0}, {3, 40.0}}, 20.0, true, false, false},
                      // A strong partial 4 that is another string's does not lift a string ringing along.
                      AlongCase{"AnotherStringsPartialAbove", {{1, 3.0}, {2, 2.0}, {4, 100.0}}, 0.0, true, false, true},
                      // Partial 2 hidden by another string's: the partials above carry the level.
                      AlongCase{"PartialTwoHidden", {{1, 3.0}, {3, 100.0}}, 20.0, true, false, false, true},
                      // Partial 2 not found where nothing hides it: the partial above is another
                      // string's, and partial 1 alone carries the level (a muted B3 beside a
                      // neighbour's strayed harmonic).
                      AlongCase{"PartialTwoMissingNothingOverIt", {{1, 3.0}, {3, 100.0}}, 20.0, true, false, true},
                      // An octave string whose low partials all lie in its lower octave's lobes: only
                      // its weak upper partials are found, which say nothing of its level.
                      AlongCase{"OnlyUpperPartialsFound", {{7, 5.0}, {8, 4.0}, {9, 3.0}}, 30.0, true, true, false},
                      // Partial 1 the only partial in a peak of its own, the others on other strings'
                      // (a muted D2 in drop D on D3's, A2's and E4's): partial 1 alone tells, 40 dB
                      // under the peaks around it; 30 dB under, a played string's weak one; with a
                      // partial above of its own, that one tells as before.
                      AlongCase{"OnlyPartialOneOfItsOwnFortyDecibelsDown",
                                {{1, 1.0}, {4, 100.0, 0.0, false}, {6, 30.0, 0.0, false}},
                                0.0,
                                true,
                                false,
                                true,
                                true},
                      AlongCase{"OnlyPartialOneOfItsOwnThirtyDecibelsDown",
                                {{1, 3.2}, {4, 100.0, 0.0, false}, {6, 30.0, 0.0, false}},
                                0.0,
                                true,
                                false,
                                false,
                                true},
                      AlongCase{"APartialAboveOfItsOwnBesidePartialOneFortyDecibelsDown",
                                {{1, 1.0}, {4, 100.0, 0.0, false}, {5, 30.0}},
                                0.0,
                                true,
                                false,
                                false,
                                true}),
    [](const auto& row) { return std::string(row.param.name); });

struct StandCase {
    const char* name;
    std::vector<Heard> heard;
    double nearbyDb; // the strongest other peak where the string's first four partials lie, over partial 1
    bool longWindow;
    bool stands;
    bool partialTwoShared = false; // another string's partial lies where partial 2 would
};

class StandingOnPartialOne : public ::testing::TestWithParam<StandCase> {};

// What keeps a string where the last pass found it, when a search from elsewhere finds nothing of
// it: its own partial 1, measured in a peak of its own, loud enough to be no string ringing along.
TEST_P(StandingOnPartialOne, KeepsAStringWhereItWasFound)
{
    const StandCase& c = GetParam();
    StringEvidence evidence = evidenceOf({c.name, c.heard, false, c.longWindow, 3.0, true});
    evidence.strongestNearby = evidence.partialOneAmplitude * std::pow(10.0, c.nearbyDb / 20.0);
    evidence.partialTwoShared = c.partialTwoShared;
    EXPECT_EQ(StandsOnPartialOne(evidence, JudgeString(evidence)), c.stands);
}

INSTANTIATE_TEST_SUITE_P(
    Presence, StandingOnPartialOne,
    ::testing::Values(StandCase{"PartialOneInAPeakOfItsOwn", {{1, 100.0}, {3, 60.0, 0.0, false}}, 20.0, true, true},
                      StandCase{"PartialOneInAPeakItShares", {{1, 100.0, 0.0, false}, {2, 60.0}}, 20.0, true, false},
                      // Placed by the partials above: they may be another string's harmonics.
                      StandCase{"PartialOneNotHeard", {{2, 100.0}, {3, 60.0}, {4, 40.0}, {5, 30.0}}, 0.0, true, false},
                      StandCase{"RingingAlong", {{1, 100.0}, {2, 60.0}}, 30.0, true, false},
                      // Partial 2 on another string's, the level carried by a partial above that may be
                      // a third string's: partial 1 alone must lie within 36 dB (a muted D2 in drop D,
                      // its partial 1 41 dB under, read from D3's and A2's partials).
                      StandCase{"ThirtyDecibelsDownByItselfInALongWindow",
                                {{1, 1.5}, {8, 100.0, 0.0, false}, {16, 3.0}},
                                30.0,
                                true,
                                true,
                                true},
                      StandCase{"FortyOneDecibelsDownByItselfInALongWindow",
                                {{1, 1.5}, {8, 100.0, 0.0, false}, {16, 3.0}},
                                41.0,
                                true,
                                false,
                                true},
                      // A short window lets a string lie 40 dB down before the levels settle; it is
                      // kept only as loud as a long window asks (a muted B3 28 dB under the peaks
                      // around it, after a settling note's restart).
                      StandCase{"TwentyDecibelsDownInAShortWindow", {{1, 100.0}, {2, 60.0}}, 20.0, false, true},
                      StandCase{"TwentyEightDecibelsDownInAShortWindow", {{1, 100.0}, {2, 60.0}}, 28.0, false, false}),
    [](const auto& row) { return std::string(row.param.name); });

struct BesideCase {
    const char* name;
    double underDb; // the judged string's level under the other's
    int semitonesApart;
    bool otherSounds;
    bool farUnder;
};

class UnderTheStringsBeside : public ::testing::TestWithParam<BesideCase> {};

// An unplayed string ringing along lies 30 to 40 dB under the strings beside it, a played one
// within 25 dB; a string far from it in pitch may be that much louder anyway (a nylon guitar's
// bass against its top strings), and a string that only rings along itself tells nothing.
TEST_P(UnderTheStringsBeside, TellsAStringRingingAlong)
{
    const BesideCase& c = GetParam();
    const double judgedHz = 329.63;
    const std::vector<StringLoudness> strings{
        {judgedHz / std::exp2(c.semitonesApart / 12.0), 100.0, c.otherSounds},
        {judgedHz, 100.0 * std::pow(10.0, -c.underDb / 20.0), true},
        {judgedHz * 2.0, 0.0, false}, // an octave over, not heard
    };
    EXPECT_EQ(FarUnderTheStringsBeside(strings, 1), c.farUnder);
    EXPECT_FALSE(FarUnderTheStringsBeside(strings, 0)) << "the louder string";
}

INSTANTIATE_TEST_SUITE_P(Presence, UnderTheStringsBeside,
                         ::testing::Values(BesideCase{"ThirtyDecibelsUnderAFourthDown", 30.0, 5, true, true},
                                           BesideCase{"TwentyFiveDecibelsUnderAFourthDown", 25.0, 5, true, false},
                                           BesideCase{"ThirtyDecibelsUnderAFifthDown", 30.0, 7, true, true},
                                           BesideCase{"FortyDecibelsUnderASixthDown", 40.0, 9, true, false},
                                           BesideCase{"FortyDecibelsUnderTwoOctavesDown", 40.0, 24, true, false},
                                           BesideCase{"UnderAStringThatRingsAlong", 40.0, 5, false, false}),
                         [](const auto& row) { return std::string(row.param.name); });

// A string's level shows by partials 1 and 2; where neither was found, a partial above may be
// another string's, and the string is not judged by its level.
TEST(Presence, AStringHeardOnlyByItsUpperPartialsHasNoLevel)
{
    StringEvidence evidence;
    evidence.partials = {{3, 330.0, 5.0}, {4, 440.0, 4.0}};
    EXPECT_EQ(StringLevel(evidence), 0.0);
    const std::vector<StringLoudness> strings{{110.0, 0.0, true}, {146.8, 1000.0, true}};
    EXPECT_FALSE(FarUnderTheStringsBeside(strings, 0));
}

TEST(Presence, NothingHeardIsNoString)
{
    StringEvidence evidence;
    evidence.targetHz = kTarget;
    evidence.fit = {kTarget, 0.0};
    evidence.resolutionHz = kResolution;
    EXPECT_FALSE(JudgeString(evidence).present);
}

} // namespace
} // namespace corvale
