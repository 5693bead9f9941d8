// Every string of a strum at once, against the truth of each: seeded strums of stiff strings
// (detuned at random, harmonics of one string on another's fundamental, muted strings, an
// up-strum, other tunings) and strums rendered from the default soundfont.

#include "CaseNames.h"
#include "GuitarTones.h"
#include "PartialOneTruth.h"
#include "SoundfontStrum.h"
#include "StrumAnalyzer.h"
#include "Strums.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace corvale {
namespace {

using testing::centsBetween;
using testing::equalTemperedHz;
using testing::PrintTo;

constexpr std::size_t kBlock = 4410;

std::array<double, 6> notesHz(const std::array<int, 6>& notes)
{
    std::array<double, 6> hz{};
    for (std::size_t k = 0; k < 6; ++k)
        hz[k] = equalTemperedHz(notes[k]);
    return hz;
}

// How a set of strums read, from the blocks a second or more after each strum.
struct Judgement {
    int presentBlocks = 0;
    int withinOneCent = 0;
    int mutedBlocks = 0;
    int mutedRead = 0;
    int overFiveCents = 0; // played strings read more than 5 cents off
    int cannotTell = 0; // played strings' blocks that said so, and are not counted above
    std::vector<double> settleSeconds; // strum to every string within a cent and staying so
    double worstCents = 0.0;

    double withinShare() const { return presentBlocks ? double(withinOneCent) / presentBlocks : 1.0; }
    double mutedShare() const { return mutedBlocks ? double(mutedRead) / mutedBlocks : 0.0; }
    double overFiveShare() const { return presentBlocks ? double(overFiveCents) / presentBlocks : 0.0; }
    double medianSettle()
    {
        std::sort(settleSeconds.begin(), settleSeconds.end());
        return settleSeconds.empty() ? 0.0 : settleSeconds[settleSeconds.size() / 2];
    }
};

// What a strum is judged against: each played string's partial 1, over the stretch the analysis
// read (its pitch may settle, jump or turn), and 0 for a string not played.
struct StrumTruth {
    const std::vector<std::int16_t>& samples;
    const std::array<double, 6>& truthHz;
    const std::array<testing::PartialOneTrack, 6>& tracks;
    double onsetSeconds;

    double hz(std::size_t k, std::size_t end, std::int64_t read) const
    {
        if (tracks[k].turns.empty() || read <= 0)
            return truthHz[k];
        return testing::measuredHzOver(tracks[k], end, static_cast<std::size_t>(read));
    }
};

void judge(const StrumTruth& truth, const std::array<double, 6>& targets, Judgement& j,
           const std::array<bool, 6>& judged = {1, 1, 1, 1, 1, 1})
{
    StrumAnalyzer analyzer(targets);
    const std::vector<std::int16_t>& samples = truth.samples;
    double settled = -1.0;
    for (std::size_t at = 0; at + kBlock <= samples.size(); at += kBlock) {
        const StrumReading reading = analyzer.analyse(std::span(samples.data() + at, kBlock));
        const double after = static_cast<double>(at + kBlock) / 44100.0 - truth.onsetSeconds;
        bool all = true;
        for (std::size_t k = 0; k < 6; ++k) {
            const StringReading& string = reading.strings[k];
            if (!judged[k])
                continue;
            const bool played = truth.truthHz[k] > 0.0;
            if (played && string.cannotTell) {
                all = false;
                j.cannotTell += after >= 1.0;
            } else if (played) {
                const double hz = truth.hz(k, at + kBlock, analyzer.readSamples(k));
                const double off = string.present ? std::abs(centsBetween(string.hz, hz)) : 1e9;
                all = all && off < 1.0;
                if (after >= 1.0) {
                    ++j.presentBlocks;
                    j.withinOneCent += off < 1.0;
                    if (string.present)
                        j.worstCents = std::max(j.worstCents, off);
                    j.overFiveCents += string.present && off > 5.0;
                }
            } else if (after >= 1.0) {
                ++j.mutedBlocks;
                j.mutedRead += string.present;
            }
        }
        if (after > 0.0 && after < 1.0)
            settled = all ? (settled < 0.0 ? after : settled) : -1.0;
    }
    j.settleSeconds.push_back(settled < 0.0 ? 1e9 : settled);
}

// Of a strum's blocks from `fromSeconds` after its onset, how many read string `k` as `counted`
// says, and how many there are.
struct BlockCount {
    int matching = 0;
    int blocks = 0;
};

struct TimedReading {
    double seconds; // from the point the readings were asked from to the block's end
    StrumReading reading;
};

// A strum's readings, block by block, from `fromSeconds` after its onset.
std::vector<TimedReading> readingsFrom(std::span<const std::int16_t> samples, double onsetSeconds,
                                       const std::array<double, 6>& targets, double fromSeconds)
{
    StrumAnalyzer analyzer(targets);
    std::vector<TimedReading> readings;
    for (std::size_t at = 0; at + kBlock <= samples.size(); at += kBlock) {
        const StrumReading reading = analyzer.analyse(samples.subspan(at, kBlock));
        const double seconds = static_cast<double>(at + kBlock) / 44100.0 - (onsetSeconds + fromSeconds);
        if (seconds >= 0.0)
            readings.push_back({seconds, reading});
    }
    return readings;
}

BlockCount countBlocks(std::span<const std::int16_t> samples, double onsetSeconds, const std::array<double, 6>& targets,
                       std::size_t k, double fromSeconds, const std::function<bool(const StringReading&)>& counted)
{
    BlockCount count;
    for (const TimedReading& timed : readingsFrom(samples, onsetSeconds, targets, fromSeconds)) {
        ++count.blocks;
        count.matching += counted(timed.reading.strings[k]);
    }
    return count;
}

bool shown(const StringReading& string)
{
    return string.present;
}

bool notHeard(const StringReading& string)
{
    return !string.present && !string.cannotTell;
}

struct StrumCase {
    const char* name;
    std::array<int, 6> notes;
    std::function<void(testing::StrumPlay&, std::uint32_t seed)> play;
    double settleSeconds = 0.8;
    std::array<bool, 6> judged{1, 1, 1, 1, 1, 1};
    double within = 0.95; // of the blocks a played string is read within a cent
    double mutedShown = 0.05; // of the blocks a string not played is shown
    double overFive = 0.005; // of the blocks a played string is read more than 5 cents off
    std::uint32_t strums = 8;
};

// Each string's detune, drawn in turn within +-`most` cents.
std::array<double, 6> randomCents(std::mt19937& generator, double most)
{
    std::uniform_real_distribution<double> detune(-most, most);
    std::array<double, 6> cents{};
    for (double& c : cents)
        c = detune(generator);
    return cents;
}

constexpr std::array<int, 6> kStandard{40, 45, 50, 55, 59, 64};
constexpr std::array<int, 6> kDropD{38, 45, 50, 55, 59, 64};
constexpr std::array<int, 6> kOpenG{38, 43, 50, 55, 59, 62};

// Everything a recording adds: partials off the law, partial 1 `weakDb` under on every second
// string, notes settling, loops jumping, muted strings ringing along.
void recordedAtOnce(testing::StrumPlay& play, std::uint32_t seed, double weakDb)
{
    play.lawless = true;
    play.weakFundamentalDb = weakDb;
    play.settling = true;
    play.loopJumps = true;
    play.ringingAlong = true;
    for (std::size_t k = 0; k < 6; ++k)
        play.muted[k] = (seed * 5 + k * 3) % 4 == 0;
}

class SeededStrums : public ::testing::TestWithParam<StrumCase> {};

// The goals: from a second after the strum, every string that sounds within a cent of its
// partial 1 (over the stretch read) in 95 % of the blocks or more (92 % on strings as recorded),
// and more than 5 cents off in no more than 0.5 %; all of them there by 0.8 s after the strum
// (median); a muted string read in no more than 5 % of its blocks (2 % where it rings along).
TEST_P(SeededStrums, ReadEveryStringThatSounds)
{
    Judgement j;
    for (std::uint32_t seed = 0; seed < GetParam().strums; ++seed) {
        testing::StrumPlay play;
        play.notesHz = notesHz(GetParam().notes);
        GetParam().play(play, seed);
        const testing::Strum strum = testing::seededStrum(seed, play);
        judge({strum.samples, strum.truthHz, strum.tracks, strum.onsetSeconds}, play.notesHz, j, GetParam().judged);
    }
    EXPECT_GE(j.withinShare(), GetParam().within) << j.withinOneCent << " of " << j.presentBlocks << " blocks";
    EXPECT_LE(j.overFiveShare(), GetParam().overFive) << j.overFiveCents << " of " << j.presentBlocks << " blocks";
    EXPECT_LE(j.medianSettle(), GetParam().settleSeconds);
    EXPECT_LE(j.mutedShare(), GetParam().mutedShown) << j.mutedRead << " of " << j.mutedBlocks << " muted blocks read";
}

INSTANTIATE_TEST_SUITE_P(
    Strums, SeededStrums,
    ::testing::Values(StrumCase{"RandomDetunes", kStandard, [](testing::StrumPlay&, std::uint32_t) {}},
                      // B3 on E2's third partial, E4 on its fourth, to a hundredth of a cent: their partials
                      // 1 can never be told from E2's, and they are read once the strings' stiffness has set
                      // their upper partials apart, which takes a longer window.
                      StrumCase{"HarmonicsOnFundamentals", kStandard,
                                [](testing::StrumPlay& play, std::uint32_t) {
                                    play.cents[0] = 0.0;
                                    play.cents[4] = 1200.0 * std::log2(3.0 * play.notesHz[0] / play.notesHz[4]);
                                    play.cents[5] = 1200.0 * std::log2(4.0 * play.notesHz[0] / play.notesHz[5]);
                                },
                                1.3},
                      StrumCase{"MutedStrings", kStandard,
                                [](testing::StrumPlay& play, std::uint32_t seed) {
                                    for (std::size_t k = 0; k < 6; ++k)
                                        play.muted[k] = (seed * 7 + k * 3) % 4 == 0;
                                }},
                      // Nothing of its own, everything of a neighbour's: B3 and E4 muted where E2's and A2's
                      // harmonics sit on their fundamentals.
                      StrumCase{"MutedUnderAHarmonic", kStandard,
                                [](testing::StrumPlay& play, std::uint32_t seed) {
                                    play.muted[seed % 2 ? 4 : 5] = true;
                                    play.cents[0] = 0.0;
                                    play.cents[1] = 1200.0 * std::log2(4.0 * play.notesHz[0] / 3.0 / play.notesHz[1]);
                                }},
                      StrumCase{"UpStrum", kStandard, [](testing::StrumPlay& play, std::uint32_t) { play.up = true; }},
                      StrumCase{"DropD", kDropD, [](testing::StrumPlay&, std::uint32_t) {}},
                      StrumCase{"OpenG", {38, 43, 50, 55, 59, 62}, [](testing::StrumPlay&, std::uint32_t) {}},
                      // As recorded guitars are: partials off the stiff-string law, partial 1 15 dB weak on
                      // every second string, muted strings. The four lower strings are held to the goals;
                      // B3 and E4, whose partials lie on E2's and A2's strayed harmonics, are not yet.
                      StrumCase{"LawlessMuted",
                                kStandard,
                                [](testing::StrumPlay& play, std::uint32_t seed) {
                                    play.lawless = true;
                                    play.weakFundamentalDb = -15.0;
                                    for (std::size_t k = 0; k < 6; ++k)
                                        play.muted[k] = (seed * 5 + k * 3) % 4 == 0;
                                },
                                0.8,
                                {1, 1, 1, 1, 0, 0}},
                      // As recorded notes do: every string starts 5 to 14 cents sharp and settles over 2 s,
                      // or its loop steps by up to 7 cents; each is judged over the stretch read.
                      StrumCase{"Settling",
                                kStandard,
                                [](testing::StrumPlay& play, std::uint32_t) { play.settling = true; },
                                0.8,
                                {1, 1, 1, 1, 1, 1},
                                0.92},
                      StrumCase{"LoopJumps",
                                kStandard,
                                [](testing::StrumPlay& play, std::uint32_t) { play.loopJumps = true; },
                                0.8,
                                {1, 1, 1, 1, 1, 1},
                                0.92},
                      // The muted strings ring along 30 to 40 dB under the level they would have.
                      StrumCase{"RingingAlong",
                                kStandard,
                                [](testing::StrumPlay& play, std::uint32_t seed) {
                                    play.ringingAlong = true;
                                    for (std::size_t k = 0; k < 6; ++k)
                                        play.muted[k] = (seed * 7 + k * 3) % 4 == 0;
                                },
                                0.8,
                                {1, 1, 1, 1, 1, 1},
                                0.95,
                                0.02},
                      // As those, while the notes settle or their loops jump: the window starts over
                      // where a string's pitch moves, and a short one must tell the muted strings too.
                      // Measured: none of their blocks shown; 2.8 % before a string far under the
                      // strings beside it was taken to ring along (a muted E4 only 19 dB under the low
                      // E's partial 4 beside its partial 1, 30 dB under the B3 beside it).
                      StrumCase{"RingingAlongWhileTheNotesSettle",
                                kStandard,
                                [](testing::StrumPlay& play, std::uint32_t seed) {
                                    play.ringingAlong = true;
                                    play.settling = true;
                                    play.loopJumps = true;
                                    for (std::size_t k = 0; k < 6; ++k)
                                        play.muted[k] = (seed * 7 + k * 3) % 4 == 0;
                                },
                                0.8,
                                {1, 1, 1, 1, 1, 1},
                                0.92,
                                0.02},
                      // All that recorded strings and notes bring, at once, 24 strums: partials off the
                      // law, a weak partial 1 on every second string, notes settling, loops jumping, muted
                      // strings ringing along. Both are held to the goals.
                      // Measured, standard and Drop D:
                      // - more than 5 cents off: none and 0.11 %; before a string read on a lower string's partial
                      //   off the law said "?", 0.16 % in the standard strums; before a row the last block did not
                      //   read waited for a second reading, 0.48 and 0.27 %; before a partial 1 measured beside
                      //   another string's partial was held against the partials above, 1.32 and 1.10 %; before a
                      //   string placed by its upper partials in a window that started over said "?", 1.01 and
                      //   0.74 %; before a hidden partial 1 within a recorded string's stray of another string's
                      //   partial was left unplaced, 0.53 % in the standard strums;
                      // - muted blocks shown: 0.8 and 0.4 %; before that string off the law said "?", 1.6 % in the
                      //   standard strums; before a string that rang along before the window started over for
                      //   another was kept ringing along, 2.0 % in Drop D (a muted B3 shown for a second); before
                      //   that second reading, 2.0 and 2.2 %; before a short window past the strings' entries judged
                      //   ringing along by 30 dB, 6.5 and 6.6 %; before it did by 28 dB, 3.8 and 3.3 %; before that
                      //   hidden partial 1 was left unplaced, 2.5 % in both.
                      // No settle time: B3 and E4 may say "?" from the start, and the notes settle over 2 s.
                      StrumCase{"EverythingARecordingAddsPartialOne15DbWeak",
                                kStandard,
                                [](testing::StrumPlay& play, std::uint32_t seed) { recordedAtOnce(play, seed, -15.0); },
                                std::numeric_limits<double>::infinity(),
                                {1, 1, 1, 1, 1, 1},
                                0.95,
                                0.02,
                                0.005,
                                24},
                      StrumCase{"EverythingARecordingAddsDropDPartialOne10DbWeak",
                                kDropD,
                                [](testing::StrumPlay& play, std::uint32_t seed) { recordedAtOnce(play, seed, -10.0); },
                                std::numeric_limits<double>::infinity(),
                                {1, 1, 1, 1, 1, 1},
                                0.96,
                                0.02,
                                0.003,
                                24}),
    [](const auto& row) { return std::string(row.param.name); });

// As recorded guitars are, every string judged: B3 and E4, whose partials lie on E2's and A2's
// strayed harmonics, may say they cannot be told, but a string read is within a cent of its
// partial 1 in 92 % of its blocks or more and more than 5 cents off in no more than 0.5 %, and a
// muted one is read in no more than 5 %.
TEST(Strum, StringsOffTheLawAreNotReadFromTheirNeighbours)
{
    // 24 strums: at 8, one block more than 5 cents off is a sixth of the goal.
    Judgement j;
    for (std::uint32_t seed = 0; seed < 24; ++seed) {
        testing::StrumPlay play;
        play.notesHz = notesHz(kStandard);
        play.lawless = true;
        play.weakFundamentalDb = -15.0;
        for (std::size_t k = 0; k < 6; ++k)
            play.muted[k] = (seed * 5 + k * 3) % 4 == 0;
        const testing::Strum strum = testing::seededStrum(seed, play);
        judge({strum.samples, strum.truthHz, strum.tracks, strum.onsetSeconds}, play.notesHz, j);
    }
    EXPECT_GE(j.withinShare(), 0.92) << j.withinOneCent << " of " << j.presentBlocks << " blocks, " << j.cannotTell
                                     << " more could not tell";
    EXPECT_LE(j.overFiveShare(), 0.005) << j.overFiveCents << " of " << j.presentBlocks << " blocks";
    EXPECT_LE(j.mutedShare(), 0.05) << j.mutedRead << " of " << j.mutedBlocks << " muted blocks read";
}

// Open G off the law, partial 1 20 dB under partial 2 on the second, fourth and sixth strings.
testing::Strum lawlessOpenG(std::uint32_t seed)
{
    testing::StrumPlay play;
    play.notesHz = notesHz(kOpenG);
    play.lawless = true;
    play.weakFundamentalDb = -20.0;
    return testing::seededStrum(seed, play);
}

// Open G off the law, partial 1 20 dB weak: a D4 17 cents sharp over a D3 27 cents flat that
// cannot be told, whose partials 2, 4 and 8 lie where a D4 50 cents flat would have its own. The
// D4 may say it cannot be told, never read them.
TEST(Strum, AnOctaveStringIsNotReadFromALowerOctaveThatCannotBeTold)
{
    const testing::Strum strum = lawlessOpenG(17);
    Judgement j;
    judge({strum.samples, strum.truthHz, strum.tracks, strum.onsetSeconds}, notesHz(kOpenG), j, {0, 0, 0, 0, 0, 1});
    EXPECT_EQ(j.overFiveCents, 0) << "of " << j.presentBlocks << " blocks read, the worst " << j.worstCents
                                  << " cents off";
}

// A muted E4 ringing along, read in the long window 13.6 cents sharp (faint, but not quite under
// the line), and held when the window started over for a settling string 1.8 s after the strum.
// The new window finds nothing of it: once that window is long enough to judge, 0.8 s on, the held
// reading goes, rather than when it is as long as it gets.
TEST(Strum, AHeldReadingGoesOnceTheNewWindowIsLongAndFindsNothing)
{
    testing::StrumPlay play;
    play.notesHz = notesHz(kStandard);
    play.ringingAlong = true;
    play.settling = true;
    play.loopJumps = true;
    for (std::size_t k = 0; k < 6; ++k)
        play.muted[k] = (19 * 7 + k * 3) % 4 == 0;
    ASSERT_TRUE(play.muted[5]);
    const testing::Strum strum = testing::seededStrum(19, play);
    EXPECT_EQ(countBlocks(strum.samples, strum.onsetSeconds, play.notesHz, 5, 2.15, shown).matching, 0);
}

// Everything a recording adds, at once: a B3 that could not be told read for a single block 2.4 s
// after the strum, 7 cents off, between blocks that said "?". Of the 24 such strums, 4 of the 7
// values that came for one block amid "?" were more than a cent off, of all their values 0.8 %:
// a string the last block did not read shows once it reads twice running.
TEST(Strum, NoValueFlashesForOneBlockBetweenBlocksThatCannotTellTheString)
{
    constexpr std::uint32_t kSeed = 17;
    testing::StrumPlay play;
    play.notesHz = notesHz(kStandard);
    recordedAtOnce(play, kSeed, -15.0);
    const testing::Strum strum = testing::seededStrum(kSeed, play);
    const std::vector<TimedReading> readings = readingsFrom(strum.samples, strum.onsetSeconds, play.notesHz, 1.0);
    for (std::size_t i = 1; i + 1 < readings.size(); ++i)
        for (std::size_t k = 0; k < 6; ++k)
            EXPECT_FALSE(readings[i - 1].reading.strings[k].cannotTell && readings[i].reading.strings[k].present
                         && readings[i + 1].reading.strings[k].cannotTell)
                << "string " << k << ", block " << i;
}

struct MutedAtOnceCase {
    const char* name;
    std::array<int, 6> notes;
    double weakDb; // partial 1 on every second string
    std::uint32_t seed;
    std::size_t string; // muted in that strum
    int mostShown; // blocks from a second after the strum
};

class MutedStringsAtOnce : public ::testing::TestWithParam<MutedAtOnceCase> {};

// With everything a recording adds: a muted string ringing along is not shown.
TEST_P(MutedStringsAtOnce, AreNotShown)
{
    const MutedAtOnceCase& c = GetParam();
    testing::StrumPlay play;
    play.notesHz = notesHz(c.notes);
    recordedAtOnce(play, c.seed, c.weakDb);
    ASSERT_TRUE(play.muted[c.string]);
    const testing::Strum strum = testing::seededStrum(c.seed, play);
    EXPECT_LE(countBlocks(strum.samples, strum.onsetSeconds, play.notesHz, c.string, 1.0, shown).matching, c.mostShown);
}

INSTANTIATE_TEST_SUITE_P(
    Strum, MutedStringsAtOnce,
    ::testing::Values(
        // The muted D2 rings along 30 to 40 dB down, its partial 1 the only one of its own, its partials
        // 4, 6 and 9 found on D3's, A2's and E4's. It was shown in 18 blocks; those left are where one of
        // its own faint upper partials stands clear.
        MutedAtOnceCase{"DropDOnTheOthersHarmonics", kDropD, -10.0, 28, 0, 5},
        // A muted B3: the long window finds it only ringing along, 28 dB under the E4 beside it; when the
        // window starts over for a note that settles, the new window alone would find it 22 to 25 dB
        // under, where a played string may lie, and showed it for a second.
        MutedAtOnceCase{"DropDRingingAlongWhenTheWindowStartsOverForAnother", kDropD, -10.0, 20, 4, 0},
        // A muted E4 on E2's partial 4, which lies 9 cents off the law, where E2's fit leaves it 3 Hz
        // away and a window of 1.5 s tells the two places apart: it was shown 45 cents sharp for 0.6 s.
        MutedAtOnceCase{"StandardOnALowerStringsPartialOffTheLaw", kStandard, -15.0, 1, 5, 0}),
    [](const auto& row) { return std::string(row.param.name); });

// A strum that rings on: once read, a string stays read, to a tenth of a cent. B3 and E4 lie 5 to
// 10 cents off the low strings' partials, where they are read.
TEST(Strum, TheReadingsHoldStillWhileTheStringsRing)
{
    testing::StrumPlay play;
    play.notesHz = notesHz(kStandard);
    play.cents = {-5.0, 2.0, 0.0, 9.0, 7.0, -9.0};
    const testing::Strum strum = testing::seededStrum(3, play);
    StrumAnalyzer analyzer(play.notesHz);
    std::array<std::vector<double>, 6> cents;
    for (std::size_t at = 0; at + kBlock <= strum.samples.size(); at += kBlock) {
        const StrumReading reading = analyzer.analyse(std::span(strum.samples.data() + at, kBlock));
        if (static_cast<double>(at) / 44100.0 < strum.onsetSeconds + 1.0)
            continue;
        for (std::size_t k = 0; k < 6; ++k) {
            ASSERT_TRUE(reading.strings[k].present)
                << "string " << k << " at " << at << (reading.strings[k].cannotTell ? " ?" : " -");
            cents[k].push_back(reading.strings[k].cents);
        }
    }
    for (std::size_t k = 0; k < 6; ++k) {
        const auto [low, high] = std::minmax_element(cents[k].begin(), cents[k].end());
        EXPECT_LT(*high - *low, 0.1) << "string " << k;
        EXPECT_NEAR(*low, *play.cents[k], 0.1) << "string " << k;
    }
}

struct TurnCase {
    const char* name;
    double cents; // the string starts this far off, flat on even seeds and sharp on odd ones, and is tuned to its note
    double seconds; // how long the turn takes
};

class PegTurns : public ::testing::TestWithParam<TurnCase> {};

// A strum of `notes` whose string `string` is turned, 1.5 s in, to its note, and its readings from the turn's end.
struct TurnedStrum {
    testing::Strum strum;
    std::vector<TimedReading> readings;
};
TurnedStrum turnedStrum(const std::array<int, 6>& notes, std::size_t string, std::uint32_t seed, const TurnCase& turn)
{
    testing::StrumPlay play;
    play.notesHz = notesHz(notes);
    play.seconds = 4.5;
    play.retuned = static_cast<int>(string);
    play.cents[string] = (seed % 2 ? 1.0 : -1.0) * turn.cents;
    play.retuneCents = -*play.cents[string];
    play.retuneSeconds = turn.seconds;
    TurnedStrum turned{testing::seededStrum(seed, play), {}};
    // The strings enter within 0.15 s of the strum.
    const double turnSeconds = 0.15 + play.retuneAtSeconds + play.retuneSeconds;
    turned.readings = readingsFrom(turned.strum.samples, turned.strum.onsetSeconds, play.notesHz, turnSeconds);
    return turned;
}

bool readsWithinACent(const TurnedStrum& turned, const StrumReading& reading, std::size_t string)
{
    return reading.strings[string].present
        && std::abs(centsBetween(reading.strings[string].hz, turned.strum.truthHz[string])) < 1.0;
}

// A peg turned while the strum rings, 1.5 s in, to bring its string to its note: each of the four lower strings (those
// with partials of their own, off the others' harmonics) within a cent of its new pitch, and staying so, within a
// second of the turn's end (0.6 s at the median); the strings not turned still read.
TEST_P(PegTurns, AreFollowedWithinASecond)
{
    std::vector<double> follow;
    int othersRead = 0;
    int othersBlocks = 0;
    for (std::size_t string = 0; string < 4; ++string) {
        for (std::uint32_t seed = 0; seed < 2; ++seed) {
            const TurnedStrum turned = turnedStrum(kStandard, string, seed, GetParam());
            double since = -1.0;
            for (const auto& [after, reading] : turned.readings) {
                since = readsWithinACent(turned, reading, string) ? (since < 0.0 ? after : since) : -1.0;
                for (std::size_t other = 0; other < 4; ++other) {
                    if (other == string)
                        continue;
                    ++othersBlocks;
                    othersRead += readsWithinACent(turned, reading, other);
                }
            }
            follow.push_back(since < 0.0 ? 1e9 : since);
            EXPECT_LE(follow.back(), 1.0) << "string " << string << ", seed " << seed;
        }
    }
    std::sort(follow.begin(), follow.end());
    EXPECT_LE(follow[follow.size() / 2], 0.6);
    EXPECT_GE(static_cast<double>(othersRead) / othersBlocks, 0.98) << othersRead << " of " << othersBlocks;
}

// The strings with no partial clear of a lower string's in the newest 0.3 s, where a turn is seen (B3 and E4 in
// standard tuning, D3 and E4 in Drop D, D3, G3 and D4 in Open G), are followed in the newest 0.9 s where those tell
// them from the lower string's partials, and elsewhere as the long window lets the old pitch go: within a cent of
// the new pitch 0.65 to 0.75 s after the turn's end at the median of these 14 strums (0.95 to 1.05 s on the long
// window alone), where the window can tell the string at all ("?" in between counts neither way), and from 1.2 s after
// it no value shown more than 2 cents off. Over 12 strums a string, the median is 0.55 s (B3 in standard, D3 in Drop D)
// to 1.05 s (D4 in Open G, whose partial 1 lies within the 0.9 s window's resolution of D3's partial 2).
TEST_P(PegTurns, StringsOnALowerStringsHarmonicsAreFollowedWhereAShorterWindowTellsThem)
{
    struct Hidden {
        std::array<int, 6> notes;
        std::size_t string;
    };
    constexpr std::array<Hidden, 7> kHidden{
        {{kStandard, 4}, {kStandard, 5}, {kDropD, 2}, {kDropD, 5}, {kOpenG, 2}, {kOpenG, 3}, {kOpenG, 5}}};
    std::vector<double> follow;
    for (const Hidden& hidden : kHidden) {
        for (std::uint32_t seed = 0; seed < 2; ++seed) {
            const TurnedStrum turned = turnedStrum(hidden.notes, hidden.string, seed, GetParam());
            double since = -1.0;
            for (const auto& [after, reading] : turned.readings) {
                const StringReading& row = reading.strings[hidden.string];
                if (!row.cannotTell)
                    since = readsWithinACent(turned, reading, hidden.string) ? (since < 0.0 ? after : since) : -1.0;
                if (after >= 1.2 && row.present) {
                    EXPECT_LT(std::abs(centsBetween(row.hz, turned.strum.truthHz[hidden.string])), 2.0)
                        << "string " << hidden.string << " of " << hidden.notes[0] << ", seed " << seed << ", " << after
                        << " s after the turn";
                }
            }
            follow.push_back(since < 0.0 ? 1e9 : since);
        }
    }
    std::sort(follow.begin(), follow.end());
    EXPECT_LE(follow[follow.size() / 2], 0.85);
}

// A string off the law whose partial 1 lies 2 Hz from a partial of a lower string that the law places a few cents
// off beats against it in the shorter window, and swings there by 2 cents either way while it holds still: the
// shorter window's reading is not taken for a turn unless the string's partial 2, 3 or 4 moved with it. Open G's D3
// on D2's partial 2.
TEST(Strum, AStringBeatingAgainstAPartialBesideItIsNotTakenForTurned)
{
    const testing::Strum strum = lawlessOpenG(2);
    int read = 0;
    for (const auto& [after, reading] : readingsFrom(strum.samples, strum.onsetSeconds, notesHz(kOpenG), 1.0)) {
        const StringReading& d3 = reading.strings[2];
        if (!d3.present)
            continue;
        ++read;
        EXPECT_LT(std::abs(centsBetween(d3.hz, strum.truthHz[2])), 0.5) << after << " s after the strum's first second";
    }
    EXPECT_GE(read, 15);
}

INSTANTIATE_TEST_SUITE_P(Strums, PegTurns,
                         ::testing::Values(TurnCase{"QuickQuarterTone", 15.0, 0.3}, TurnCase{"ATouch", 6.0, 0.1},
                                           TurnCase{"SlowThirtyCents", 30.0, 1.0}),
                         [](const auto& row) { return std::string(row.param.name); });

// The truth a strum is judged against, where the pitch glides as a recorded note's settles and its
// level decays: what a long Fourier transform of the note measures over the stretch, not the
// plain mean of its pitch, which would count the quiet end as much as the loud start.
TEST(StrumTruth, IsWhatATransformOfTheNoteMeasures)
{
    constexpr double kRate = 44100.0;
    const double nearHz = 110.0;
    std::vector<std::int16_t> note(static_cast<std::size_t>(2.0 * kRate));
    double turns = 0.0;
    double plain = 0.0;
    for (std::size_t i = 0; i < note.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // 12 cents sharp, settling to the pitch over the first 1.5 s, and fading by 40 dB.
        const double hz = nearHz * std::exp2(12.0 * std::max(0.0, 1.0 - t / 1.5) / 1200.0);
        note[i] = testing::toneSample(20000.0 * std::pow(10.0, -2.0 * t / 2.0)
                                      * std::sin(2.0 * std::numbers::pi * turns));
        turns += hz / kRate;
        plain += hz;
    }
    plain /= static_cast<double>(note.size());
    const testing::PartialOneTrack track = testing::partialOneTrack(note, nearHz);
    for (const double seconds : {0.5, 1.0, 2.0}) {
        const auto count = static_cast<std::size_t>(seconds * kRate);
        const std::size_t end = note.size();
        const double transform = testing::spectralPeakHz(std::span(note.data() + end - count, count), nearHz);
        EXPECT_NEAR(centsBetween(testing::measuredHzOver(track, end, count), transform), 0.0, 0.05) << seconds << " s";
    }
    const double whole = testing::measuredHzOver(track, note.size(), note.size());
    EXPECT_GT(centsBetween(whole, plain), 1.0) << "the loud start weighs more";
}

// Silence and a lone noise burst read nothing; a new strum starts over.
TEST(Strum, NothingIsReadWhereNoStringSounds)
{
    StrumAnalyzer analyzer(notesHz(kStandard));
    const std::vector<std::int16_t> silence(kBlock, 0);
    for (int block = 0; block < 10; ++block)
        EXPECT_EQ(analyzer.analyse(silence), StrumReading{});
    std::vector<std::int16_t> noise(kBlock);
    std::mt19937 generator(5);
    std::normal_distribution<double> hiss(0.0, 800.0);
    for (int block = 0; block < 20; ++block) {
        for (auto& s : noise)
            s = testing::toneSample(hiss(generator));
        const StrumReading reading = analyzer.analyse(noise);
        for (const StringReading& string : reading.strings)
            EXPECT_FALSE(string.present) << "block " << block;
    }
}

struct LoneCase {
    const char* name;
    std::array<int, 6> notes;
    std::size_t played; // the one string that sounds
    double cents; // its detune
    double inharmonicity; // its stiffness
    const char* rows; // what each row must say: v a value, - not heard, ? cannot be told
};

class LoneStrings : public ::testing::TestWithParam<LoneCase> {};

// One string sounds. A string whose first four partials would all lie on its partials, were it
// at its note or where the sounding string's partial 2, 3 or 4 lies within its reach, cannot be
// told from it, played or not; one that would have a partial clear of them is not heard.
TEST_P(LoneStrings, TheOthersAreNotHeardOrCannotBeTold)
{
    const LoneCase& row = GetParam();
    testing::StrumPlay play;
    play.notesHz = notesHz(row.notes);
    play.muted.fill(true);
    play.muted[row.played] = false;
    play.cents[row.played] = row.cents;
    play.inharmonicity[row.played] = row.inharmonicity;
    const testing::Strum strum = testing::seededStrum(4, play);
    StrumAnalyzer analyzer(play.notesHz);
    for (std::size_t at = 0; at + kBlock <= strum.samples.size(); at += kBlock) {
        const StrumReading reading = analyzer.analyse(std::span(strum.samples.data() + at, kBlock));
        if (static_cast<double>(at) / 44100.0 < strum.onsetSeconds + 1.0)
            continue;
        std::string rows;
        for (const StringReading& string : reading.strings)
            rows += string.present ? 'v' : string.cannotTell ? '?' : '-';
        EXPECT_EQ(rows, row.rows) << "at " << static_cast<double>(at) / 44100.0 << " s";
    }
}

INSTANTIATE_TEST_SUITE_P(Strum, LoneStrings,
                         // A supple E2 in tune holds B3's partials 1 to 4 in its 3, 6, 9 and 12 (two cents off) and
                         // E4's in its 4, 8, 12 and 16; a stiff one's upper partials stretch clear of them. 30 cents
                         // flat, it still would, for a B3 and an E4 as flat. D2 holds D3's likewise.
                         ::testing::Values(LoneCase{"SuppleLowE", kStandard, 0, 0.0, 1e-5, "v---??"},
                                           LoneCase{"StiffLowE", kStandard, 0, 0.0, 3e-4, "v-----"},
                                           LoneCase{"SuppleLowEFlat", kStandard, 0, -30.0, 1e-5, "v---??"},
                                           LoneCase{"LowDInDropD", kDropD, 0, 0.0, 1e-4, "v-?---"},
                                           LoneCase{"LowDSharpInDropD", kDropD, 0, 40.0, 1e-4, "v-?---"},
                                           LoneCase{"StiffLowDInDropD", kDropD, 0, 0.0, 3e-4, "v-----"}),
                         [](const auto& row) { return std::string(row.param.name); });

// The targets follow the tuning and the reference: the same strum read against A4 = 432 Hz is
// 31.8 cents higher on every string. B3 and E4 lie 7 to 10 cents off the low E's partials 3 and 4,
// where they are read (on them, they cannot be told).
TEST(Strum, CentsAreAgainstTheTargetsGiven)
{
    testing::StrumPlay play;
    play.notesHz = notesHz(kStandard);
    play.cents = {0.0, 0.0, 0.0, 0.0, 12.0, -6.0};
    const testing::Strum strum = testing::seededStrum(9, play);
    StrumAnalyzer analyzer(play.notesHz);
    std::array<double, 6> low = play.notesHz;
    for (double& hz : low)
        hz *= 432.0 / 440.0;
    analyzer.setTargets(low);
    StrumReading last;
    for (std::size_t at = 0; at + kBlock <= strum.samples.size(); at += kBlock)
        last = analyzer.analyse(std::span(strum.samples.data() + at, kBlock));
    for (std::size_t k = 0; k < 6; ++k) {
        ASSERT_TRUE(last.strings[k].present) << "string " << k;
        EXPECT_NEAR(last.strings[k].cents, *play.cents[k] + 1200.0 * std::log2(440.0 / 432.0), 0.05) << "string " << k;
    }
}

struct SoundfontCase {
    const char* name;
    const char* path;
    int program; // 24: nylon strings, 25: steel
    // What each must read: the goals (92 % within a cent, 0.5 % more than 5 c off, 2 % of muted
    // blocks shown) are not all met on these yet, and each row holds what it reads now.
    double within;
    double overFive;
    double mutedShown;
    std::array<int, 6> notes = kStandard;
    // White noise added, in dB under full scale; the strums run some 35 dB under it.
    std::optional<double> noiseDbfs = std::nullopt;
};

class SoundfontStrums : public ::testing::TestWithParam<SoundfontCase> {};

// A room's or a preamplifier's hiss over the strum, drawn from `seed`.
void addNoise(std::vector<std::int16_t>& samples, double dbfs, std::uint32_t seed)
{
    std::mt19937 generator(1000 + seed);
    std::normal_distribution<double> hiss(0.0, 32767.0 * std::pow(10.0, dbfs / 20.0));
    for (std::int16_t& sample : samples)
        sample = static_cast<std::int16_t>(std::clamp(std::lround(sample + hiss(generator)), -32768L, 32767L));
}

// Strums rendered from a soundfont: each string its own channel and pitch bend, detuned at random
// or nearly in tune, some muted, its truth the partial 1 of the same note rendered alone, over
// the stretch the analysis read (recorded notes settle over their first seconds, and their loops
// jump).
TEST_P(SoundfontStrums, ReadEveryStringThatSounds)
{
    const SoundfontCase& row = GetParam();
    if (!std::filesystem::exists(row.path))
        GTEST_SKIP() << row.path << " is not there";
    std::printf("soundfont: %s\n", std::filesystem::canonical(row.path).c_str());
    testing::SoundfontStrummer strummer(row.path, row.program);
    ASSERT_TRUE(strummer.opened());
    Judgement j;
    for (std::uint32_t seed = 0; seed < 6; ++seed) {
        std::mt19937 generator(77 + seed);
        const std::array<double, 6> cents = randomCents(generator, seed % 2 ? 3.0 : 30.0);
        std::array<bool, 6> muted{};
        if (seed % 3 == 2)
            muted[generator() % 6] = true;
        testing::SoundfontStrum strum = strummer.strum(row.notes, cents, muted, seed);
        if (row.noiseDbfs)
            addNoise(strum.samples, *row.noiseDbfs, seed);
        judge({strum.samples, strum.truthHz, strum.tracks, strum.onsetSeconds}, notesHz(row.notes), j);
    }
    std::printf("%s: within 1 c %.1f %%, more than 5 c off %.2f %%, ? %d blocks, muted read %d of %d\n", row.name,
                100.0 * j.withinShare(), 100.0 * j.overFiveShare(), j.cannotTell, j.mutedRead, j.mutedBlocks);
    EXPECT_GE(j.withinShare(), row.within) << j.withinOneCent << " of " << j.presentBlocks << " blocks";
    EXPECT_LE(j.overFiveShare(), row.overFive) << j.overFiveCents << " of " << j.presentBlocks << " blocks";
    EXPECT_LE(j.mutedShare(), row.mutedShown) << j.mutedRead << " of " << j.mutedBlocks << " muted blocks read";
}

INSTANTIATE_TEST_SUITE_P(
    Strums, SoundfontStrums,
    // Measured, standard tuning: TimGM6mb 100 % within a cent, none more than 5 c off, no muted
    // string read; FluidR3 nylon 97.4 %, 0.2 %, none; steel 96.4 %, none, none; MuseScore nylon
    // 98.6 %, none, none; steel 96.6 %, 0.2 %, none. Drop D, steel: FluidR3 97.0 %, none, none;
    // MuseScore 96.7 %, none, none. Open G: FluidR3 nylon 95.7 %, 0.2 %, none (0.7 % where G3 was
    // read from a G2 not found); MuseScore steel 97.8 %, none, none. The nearly tuned strums' B3 and
    // E4 lie on E2's harmonics and say they cannot be told (before, where a partial 1 under half a
    // resolution from another string's was placed from the partials above it, the steel guitars
    // read 94.5 and 94.6 % within a cent), as do the octave strings of drop D and open G; the nylon
    // B3 and E4 are far under the low strings. Under white noise at -50 dBFS, some 15 dB under
    // the strums, MuseScore's steel in Drop D 93.3 %, none, none (90.8 %, 0.2 %, none where the
    // noise's own wandering of a faint partial in the newest samples started the window over).
    ::testing::Values(SoundfontCase{"TimGM6mbSteel", CORVALE_SOUNDFONT, 25, 0.99, 0.005, 0.05},
                      SoundfontCase{"FluidR3Nylon", CORVALE_FLUIDR3_SOUNDFONT, 24, 0.97, 0.005, 0.01},
                      SoundfontCase{"FluidR3Steel", CORVALE_FLUIDR3_SOUNDFONT, 25, 0.96, 0.005, 0.01},
                      SoundfontCase{"MuseScoreNylon", CORVALE_MUSESCORE_SOUNDFONT, 24, 0.98, 0.005, 0.01},
                      SoundfontCase{"MuseScoreSteel", CORVALE_MUSESCORE_SOUNDFONT, 25, 0.96, 0.005, 0.01},
                      SoundfontCase{"FluidR3SteelDropD", CORVALE_FLUIDR3_SOUNDFONT, 25, 0.96, 0.005, 0.01, kDropD},
                      SoundfontCase{"MuseScoreSteelDropD", CORVALE_MUSESCORE_SOUNDFONT, 25, 0.96, 0.005, 0.01, kDropD},
                      SoundfontCase{"FluidR3NylonOpenG", CORVALE_FLUIDR3_SOUNDFONT, 24, 0.95, 0.005, 0.01, kOpenG},
                      SoundfontCase{"MuseScoreSteelOpenG", CORVALE_MUSESCORE_SOUNDFONT, 25, 0.965, 0.005, 0.01, kOpenG},
                      SoundfontCase{"MuseScoreSteelDropDUnderNoise", CORVALE_MUSESCORE_SOUNDFONT, 25, 0.92, 0.005, 0.01,
                                    kDropD, -50.0}),
    [](const auto& row) { return std::string(row.param.name); });

// A steel D3 in tune on D2's octave: each of its partials lies on one of D2's, as a recorded string's
// stray from the law, a cent or so apart. It may say it cannot be told, never that it is not heard.
TEST(SoundfontStrum, AnOctaveStringOnItsLowerOctaveIsNeverNotHeard)
{
    if (!std::filesystem::exists(CORVALE_FLUIDR3_SOUNDFONT))
        GTEST_SKIP() << CORVALE_FLUIDR3_SOUNDFONT << " is not there";
    testing::SoundfontStrummer strummer(CORVALE_FLUIDR3_SOUNDFONT, 25);
    ASSERT_TRUE(strummer.opened());
    // Nearly in tune, two strings muted; the D3 lies under a cent from D2's partial 2.
    std::mt19937 generator(1005);
    const std::array<double, 6> cents = randomCents(generator, 3.0);
    std::array<bool, 6> muted{};
    muted[generator() % 6] = true;
    muted[generator() % 6] = true;
    ASSERT_FALSE(muted[0] || muted[2]);
    const testing::SoundfontStrum strum = strummer.strum(kDropD, cents, muted, 5);
    const BlockCount d3 = countBlocks(strum.samples, strum.onsetSeconds, notesHz(kDropD), 2, 1.0, notHeard);
    EXPECT_LE(d3.matching, 3) << "of " << d3.blocks << " blocks";
}

// A nylon G3 in open G, 15 cents sharp, over a G2 12 cents flat whose partial 1 is too weak to
// find it: G2's partials 2, 4, 6 and 8 pass for a G3 at G2's pitch, 25 cents off the one played.
// Where G2's odd partials stand beside them, the G3 may say it cannot be told, never read G2's.
TEST(SoundfontStrum, AnOctaveStringIsNeverReadFromItsLowerOctavesHarmonics)
{
    if (!std::filesystem::exists(CORVALE_FLUIDR3_SOUNDFONT))
        GTEST_SKIP() << CORVALE_FLUIDR3_SOUNDFONT << " is not there";
    testing::SoundfontStrummer strummer(CORVALE_FLUIDR3_SOUNDFONT, 24);
    ASSERT_TRUE(strummer.opened());
    std::mt19937 generator(77);
    const std::array<double, 6> cents = randomCents(generator, 30.0);
    ASSERT_GT(cents[3] - cents[1], 20.0);
    const testing::SoundfontStrum strum = strummer.strum(kOpenG, cents, {}, 0);
    StrumAnalyzer analyzer(notesHz(kOpenG));
    double worst = 0.0;
    int blocks = 0;
    for (std::size_t at = 0; at + kBlock <= strum.samples.size(); at += kBlock) {
        const StrumReading reading = analyzer.analyse(std::span(strum.samples.data() + at, kBlock));
        if (static_cast<double>(at + kBlock) / 44100.0 < strum.onsetSeconds + 1.0)
            continue;
        const StringReading& g3 = reading.strings[3];
        ++blocks;
        if (g3.present)
            worst = std::max(
                worst,
                std::abs(centsBetween(g3.hz,
                                      testing::measuredHzOver(strum.tracks[3], at + kBlock,
                                                              static_cast<std::size_t>(analyzer.readSamples(3))))));
    }
    EXPECT_LE(worst, 5.0) << "cents, over " << blocks << " blocks";
}

// FluidR3's nylon E4 in drop D, far under the low strings, lies a twelfth over the A2 and has no
// partial clear of A2's 3, 6, 9 and 12. Where it is not found, it says it cannot be told rather
// than that it is not heard: A2's fitted stiffness, resting on its partials' strays, placed its
// upper partials a few cents clear of where the E4's would lie. Measured: 4 of 126 blocks say "-"
// (10 while the E4's partials had to lie within the window's resolution of A2's).
TEST(SoundfontStrum, AStringOnALowerStringsSeriesIsNotShownAsNotHeard)
{
    if (!std::filesystem::exists(CORVALE_FLUIDR3_SOUNDFONT))
        GTEST_SKIP() << CORVALE_FLUIDR3_SOUNDFONT << " is not there";
    testing::SoundfontStrummer strummer(CORVALE_FLUIDR3_SOUNDFONT, 24);
    ASSERT_TRUE(strummer.opened());
    BlockCount e4;
    for (std::uint32_t seed = 0; seed < 6; ++seed) {
        std::mt19937 generator(77 + seed);
        const std::array<double, 6> cents = randomCents(generator, seed % 2 ? 3.0 : 30.0);
        const testing::SoundfontStrum strum = strummer.strum(kDropD, cents, {}, seed);
        const BlockCount one = countBlocks(strum.samples, strum.onsetSeconds, notesHz(kDropD), 5, 1.0, notHeard);
        e4.matching += one.matching;
        e4.blocks += one.blocks;
    }
    EXPECT_LE(e4.matching, 4) << "of " << e4.blocks << " blocks";
}

// A nylon A2 in drop D, its partial 1 clear of every other string's while its partials 2 and 4
// lie on D2's 3 and 6: the coarse search, which leaves out at each place it tries the partials
// that another string's would share, put it 15 cents flat, where its partial 4 fell clear of D2's
// and on D3's partial 3 instead; the walk from there missed partial 1, and the A2 said "-" in 9
// of its 21 blocks. Measured: 3, in short windows started over on a settling note, where its
// partial 1 lies 29 dB under D2's partial 2 and the A2 is taken to ring along.
TEST(SoundfontStrum, AStringWithAClearPartialOneIsNotLostToAnotherStringsPeak)
{
    if (!std::filesystem::exists(CORVALE_FLUIDR3_SOUNDFONT))
        GTEST_SKIP() << CORVALE_FLUIDR3_SOUNDFONT << " is not there";
    testing::SoundfontStrummer strummer(CORVALE_FLUIDR3_SOUNDFONT, 24);
    ASSERT_TRUE(strummer.opened());
    const testing::SoundfontStrum strum = strummer.strum(kDropD, {-0.7, 0.5, -12.3, 10.2, -29.0, 24.3}, {}, 306);
    const BlockCount a2 = countBlocks(strum.samples, strum.onsetSeconds, notesHz(kDropD), 1, 1.0, notHeard);
    EXPECT_LE(a2.matching, 3) << "of " << a2.blocks << " blocks";
}

struct MutedCase {
    const char* name;
    const char* path;
    int program;
    std::array<int, 6> notes;
    std::size_t muted; // the string not played
    double mutedShown; // what it reads now; the goal is 2 %
};

class SoundfontMutedStrings : public ::testing::TestWithParam<MutedCase> {};

// A string not played whose partials all lie on the others' partials, as recorded strings stray
// from the law: four strums, detuned at random or nearly in tune, the same string muted. The
// strings played are read within the goal too: no more than 0.5 % of their blocks more than 5
// cents off (a steel E4 in drop D was read from the partial 3 of an A2 not found, in 0.6 %).
TEST_P(SoundfontMutedStrings, AreNotShown)
{
    const MutedCase& row = GetParam();
    if (!std::filesystem::exists(row.path))
        GTEST_SKIP() << row.path << " is not there";
    testing::SoundfontStrummer strummer(row.path, row.program);
    ASSERT_TRUE(strummer.opened());
    Judgement j;
    for (std::uint32_t seed = 0; seed < 4; ++seed) {
        std::mt19937 generator(5000 + seed * 7 + static_cast<std::uint32_t>(row.muted));
        const std::array<double, 6> cents = randomCents(generator, seed % 2 ? 3.0 : 30.0);
        std::array<bool, 6> muted{};
        muted[row.muted] = true;
        const testing::SoundfontStrum strum = strummer.strum(row.notes, cents, muted,
                                                             seed + 100 * static_cast<std::uint32_t>(row.muted));
        judge({strum.samples, strum.truthHz, strum.tracks, strum.onsetSeconds}, notesHz(row.notes), j);
    }
    std::printf("%s: shown in %d of %d blocks; the others more than 5 c off in %d of %d\n", row.name, j.mutedRead,
                j.mutedBlocks, j.overFiveCents, j.presentBlocks);
    EXPECT_LE(j.mutedShare(), row.mutedShown) << j.mutedRead << " of " << j.mutedBlocks << " muted blocks read";
    EXPECT_LE(j.overFiveShare(), 0.005) << j.overFiveCents << " of " << j.presentBlocks << " blocks";
}

INSTANTIATE_TEST_SUITE_P(
    Strums, SoundfontMutedStrings,
    // Measured: the nylon D4 in open G shown in none of its blocks (31 % and 36 % before its
    // partials on a hidden D3's were told, 6 % before a stiffness fitted to a few of a string's
    // strayed partials was held down); the steel B3 in drop D in none, where only a faint partial 1
    // stands beside the low strings' strayed harmonics (30 % and 32 %; on MuseScore 8 % while a
    // reading from a short window was held after the window started over, 4 % while a short window
    // judged ringing along by 40 dB even past the strings' entries); the steel D3 in drop D in
    // none (1 % and 2 % while a hidden partial 1 within a recorded string's stray of another
    // string's partial was still placed from the partials above; 14 % and 21 % where the passes
    // took D2's even partials for it in turn with D2; 7 % on MuseScore where a D2 not found left
    // them to it).
    ::testing::Values(MutedCase{"FluidR3NylonOpenGD4", CORVALE_FLUIDR3_SOUNDFONT, 24, kOpenG, 5, 0.01},
                      MutedCase{"MuseScoreNylonOpenGD4", CORVALE_MUSESCORE_SOUNDFONT, 24, kOpenG, 5, 0.01},
                      MutedCase{"FluidR3SteelDropDB3", CORVALE_FLUIDR3_SOUNDFONT, 25, kDropD, 4, 0.01},
                      MutedCase{"MuseScoreSteelDropDB3", CORVALE_MUSESCORE_SOUNDFONT, 25, kDropD, 4, 0.01},
                      MutedCase{"FluidR3SteelDropDD3", CORVALE_FLUIDR3_SOUNDFONT, 25, kDropD, 2, 0.01},
                      MutedCase{"MuseScoreSteelDropDD3", CORVALE_MUSESCORE_SOUNDFONT, 25, kDropD, 2, 0.01}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace corvale
