// Partial 1 measured on its own, against the truth of generated strings: harmonic and stiff,
// held, with vibrato, with a peg turned, with another string ringing.

#include "BlockAnalyzer.h"
#include "CaseNames.h"
#include "FakeMeter.h"
#include "FakeSampleSource.h"
#include "FundamentalTracker.h"
#include "GuitarTones.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace corvale {
namespace {

using testing::centsBetween;
using testing::equalTemperedHz;
using testing::StringPlay;
using testing::StringTone;

// 100 ms at 44100 Hz, the length of block handed to the tracker and the analyzer.
constexpr std::size_t kBlock = 4410;

// Errors in cents over the scored blocks: `worst` is absolute, `mean` keeps its sign and `spread`
// is the standard deviation about that mean. All three stay 0 when nothing was measured, so they
// mean something only beside the two counts.
struct Errors {
    double worst = 0.0;
    double mean = 0.0;
    double spread = 0.0;
    int measured = 0;
    int blocks = 0;
};

// Every block from `fromSeconds` measured with a seed `seedCents` off partial 1 (the refined
// period of a stiff string runs sharp), against the block's mean pitch.
Errors measureBlocks(const StringTone& tone, double seedCents, double fromSeconds = 0.3)
{
    FundamentalTracker tracker;
    Errors e;
    std::vector<double> errors;
    // Only whole blocks are used; a shorter rest at the end of the tone is left out.
    for (std::size_t at = 0; at + kBlock <= tone.samples.size(); at += kBlock) {
        const std::span<const std::int16_t> block(tone.samples.data() + at, kBlock);
        const double truth = tone.meanHz(at, kBlock);
        // The seed is the true pitch moved by a ratio: 3 cents multiplies it by 2^(3/1200), about
        // 1.00173.
        const FundamentalMeasurement m = tracker.measure(block, truth * std::exp2(seedCents / 1200.0), 44100);
        // The block is kept only after it was measured, so it does not count as its own past. This
        // comes before the skip below, so the tracker also knows the blocks that are not scored.
        tracker.keep(block);
        // With 0.3 s the blocks at samples 0, 4410 and 8820 are skipped, and the one at 13230 is
        // the first to be scored.
        if (static_cast<double>(at) / 44100.0 < fromSeconds)
            continue;
        ++e.blocks;
        // A block without a measurement still counts in `blocks`, which lets a test demand that
        // none was refused.
        if (!m.measured)
            continue;
        ++e.measured;
        errors.push_back(centsBetween(m.frequencyHz, truth));
    }
    for (const double x : errors) {
        e.worst = std::max(e.worst, std::abs(x));
        // Dividing inside the loop means that an empty list never divides by zero.
        e.mean += x / static_cast<double>(errors.size());
    }
    // This needs the finished mean, hence a second loop. A constant offset gives no spread: errors
    // of 1 and 1 give 0, errors of 1 and -1 give 1.
    for (const double x : errors)
        e.spread += (x - e.mean) * (x - e.mean) / static_cast<double>(errors.size());
    e.spread = std::sqrt(e.spread);
    return e;
}

using corvale::testing::PrintTo;

struct StringCase {
    const char* name;
    int midiNote;
    double inharmonicity;
    double seedCents; // how far the seed lies off partial 1
};

class Strings : public ::testing::TestWithParam<StringCase> {};

TEST_P(Strings, ReadPartialOneWithinHalfACent)
{
    const StringCase c = GetParam();
    // The string is tuned 7.6 cents off its note, so a reading that snapped to equal temperament
    // would miss the half cent. The random seed follows the note, for example 49 for D2, which
    // makes each run repeatable.
    const StringTone tone = testing::stringTone(equalTemperedHz(c.midiNote, 7.6), 1.5,
                                                11u + static_cast<std::uint32_t>(c.midiNote),
                                                {.inharmonicity = c.inharmonicity});
    const Errors e = measureBlocks(tone, c.seedCents);
    // Refused blocks add no error, so the bound on the worst one says something only together with
    // this count.
    EXPECT_EQ(e.measured, e.blocks);
    EXPECT_LT(e.worst, 0.5);
}

// The seeds of the harmonic strings lie on either side of partial 1, up to 6.5 cents away. Those
// of the stiff strings are all sharp, up to 11.7 cents.
INSTANTIATE_TEST_SUITE_P(
    HarmonicAndStiff, Strings,
    ::testing::Values(StringCase{"D2", 38, 0.0, 3.0}, StringCase{"E2", 40, 0.0, -6.0}, StringCase{"A2", 45, 0.0, 2.0},
                      StringCase{"D3", 50, 0.0, -3.0}, StringCase{"G3", 55, 0.0, 4.0}, StringCase{"B3", 59, 0.0, -2.0},
                      StringCase{"E4", 64, 0.0, 6.5}, StringCase{"E2Stiff1e4", 40, 1e-4, 1.5},
                      StringCase{"E2Stiff5e4", 40, 5e-4, 6.0}, StringCase{"E2Stiff1e3", 40, 1e-3, 11.7},
                      StringCase{"A2Stiff1e3", 45, 1e-3, 9.4}, StringCase{"D3Stiff1e3", 50, 1e-3, 9.0},
                      StringCase{"G3Stiff5e4", 55, 5e-4, 5.0}, StringCase{"E4Stiff1e3", 64, 1e-3, 8.0}),
    [](const auto& row) { return std::string(row.param.name); });

struct PlayCase {
    const char* name;
    int midiNote;
    StringPlay play;
    double limitCents; // on the spread of reading minus the block's mean pitch
};

class Playing : public ::testing::TestWithParam<PlayCase> {};

// The reading is the mean pitch of the block's own samples, also while the pitch moves.
TEST_P(Playing, ReadsEachBlocksMeanPitch)
{
    const PlayCase c = GetParam();
    const StringTone tone = testing::stringTone(equalTemperedHz(c.midiNote), 2.5, 5u, c.play);
    const Errors e = measureBlocks(tone, 3.0, 0.4);
    EXPECT_EQ(e.measured, e.blocks);
    // Lagging behind a vibrato shows in the spread, but lagging behind a steady glide shows in the
    // mean: at 15 cents per second, a reading one block late is 1.5 cents off every time, with no
    // spread at all.
    EXPECT_LT(e.spread, c.limitCents);
    EXPECT_LT(std::abs(e.mean), 0.3);
}

INSTANTIATE_TEST_SUITE_P(
    Hand, Playing,
    ::testing::Values(
        PlayCase{"VibratoA2", 45, {.inharmonicity = 1e-4, .vibratoCents = 10.0}, 1.0},
        PlayCase{"VibratoG3", 55, {.inharmonicity = 1e-4, .vibratoCents = 10.0}, 1.0},
        PlayCase{"VibratoE4", 64, {.inharmonicity = 1e-4, .vibratoCents = 10.0}, 1.0},
        PlayCase{"PegTurnedE2", 40, {.inharmonicity = 1e-4, .glideCentsPerSecond = 15.0, .startCents = -30.0}, 0.1},
        PlayCase{"PegTurnedDownB3", 59, {.glideCentsPerSecond = -15.0, .startCents = 20.0}, 0.1}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(FundamentalTracker, ReadsItsStringWhileAnotherRings)
{
    // The two notes are chosen to collide. B3 lies 19 semitones above E2, and with the detuning
    // 1910 cents, while partial 3 of an ideal string lies at 1902. The other string's partial 1
    // thus falls close to this string's partial 3.
    StringTone low = testing::stringTone(equalTemperedHz(40, -4.0), 1.5, 3u, {.inharmonicity = 2e-4});
    const StringTone high = testing::stringTone(equalTemperedHz(59, 6.0), 1.5, 4u,
                                                {.inharmonicity = 2e-4, .peak = 6000.0});
    // The sum is formed in double before it becomes a sample again, so two loud samples cannot
    // wrap around. Only the samples of `low` change; its true pitch stays, and the errors are
    // measured against the low string.
    for (std::size_t i = 0; i < low.samples.size(); ++i)
        low.samples[i] = testing::toneSample(static_cast<double>(low.samples[i]) + high.samples[i]);
    const Errors e = measureBlocks(low, 4.0);
    EXPECT_EQ(e.measured, e.blocks);
    EXPECT_LT(e.worst, 0.5);
}

TEST(FundamentalTracker, DoesNotMeasureAPartialFarUnderTheOthers)
{
    const StringTone tone = testing::stringTone(equalTemperedHz(45), 1.0, 6u, {.fundamentalGainDb = -40.0});
    // The seed lies exactly on partial 1, so a refusal can only come from the partial's level and
    // not from a bad starting point.
    const Errors e = measureBlocks(tone, 0.0);
    // Without this check a tone too short for any scored block would also pass with nothing
    // measured.
    EXPECT_GT(e.blocks, 0);
    EXPECT_EQ(e.measured, 0);
}

struct LevelCase {
    const char* name;
    double playedHz;
    double askedHz;
    bool present;
};

class Levels : public ::testing::TestWithParam<LevelCase> {};

// What tells a note that is there from one the refinement's guards made up: a string has no
// partial an octave or a twelfth under its own partial 1.
TEST_P(Levels, TellWhetherANoteIsThere)
{
    const LevelCase c = GetParam();
    StringTone tone = testing::stringTone(c.playedHz, 0.5, 8u, {.inharmonicity = 1e-4});
    FundamentalTracker tracker;
    // The second 100 ms of the tone, past the pluck. The tracker is new and was given no earlier
    // block, so the level must come from this block alone.
    const std::span<const std::int16_t> block(tone.samples.data() + 4410, kBlock);
    const double level = tracker.levelDb(block, c.askedHz, 44100);
    // The two limits leave 40 dB between a note that is there and one that is not, room for a
    // caller's threshold.
    if (c.present)
        EXPECT_GT(level, -20.0);
    else
        EXPECT_LT(level, -60.0);
}

// The absent notes are those whose partials include the played one: B3 is partial 3 of 82.31 Hz,
// and A2 is partial 2 of 55 Hz.
INSTANTIATE_TEST_SUITE_P(Notes, Levels,
                         ::testing::Values(LevelCase{"B3AtB3", 246.94, 246.94, true},
                                           LevelCase{"B3AtE2", 246.94, 246.94 / 3.0, false},
                                           LevelCase{"A2AtA1", 110.0, 55.0, false},
                                           LevelCase{"E2AtE2", 82.41, 82.41, true}),
                         [](const auto& row) { return std::string(row.param.name); });

struct SourceCase {
    const char* name;
    double fundamentalGainDb;
    bool precise;
    ReadingSource source;
};

class Sources : public ::testing::TestWithParam<SourceCase> {};

// Which value the meter is handed: partial 1 where it can be measured, the refined period where
// it is too weak, the estimator's own value with the precise reading off.
TEST_P(Sources, NameWhereTheReadingCameFrom)
{
    const SourceCase c = GetParam();
    const StringTone tone = testing::stringTone(equalTemperedHz(45, 3.0), 0.6, 9u,
                                                {.fundamentalGainDb = c.fundamentalGainDb});
    testing::FakeSampleSource source;
    testing::FakeMeter meter;
    BlockAnalyzer analyzer(source, meter, {});
    analyzer.setNoiseLevel(500);
    analyzer.setPreciseReading(c.precise);
    // All blocks are queued first; the loop below then runs one analysis for each. Both loops need
    // the same bounds, or an analysis would find no block waiting.
    for (std::size_t at = 0; at + kBlock <= tone.samples.size(); at += kBlock)
        source.push(std::vector<std::int16_t>(tone.samples.begin() + static_cast<std::ptrdiff_t>(at),
                                              tone.samples.begin() + static_cast<std::ptrdiff_t>(at + kBlock)));
    BlockOutcome outcome;
    // Only the last outcome is kept, so the checks see a reading with the earlier blocks behind
    // it.
    for (std::size_t at = 0; at + kBlock <= tone.samples.size(); at += kBlock)
        outcome = analyzer.REC_EndArrayRecord();
    ASSERT_GT(outcome.frequencyHz, 0.0f);
    EXPECT_EQ(outcome.source, c.source) << ReadingSourceName(outcome.source);
    // The estimator's own value is coarser than the two refined sources, so it gets 20 cents where
    // they get half a cent.
    EXPECT_LT(std::abs(centsBetween(outcome.readingHz, equalTemperedHz(45, 3.0))), c.precise ? 0.5 : 20.0);
}

INSTANTIATE_TEST_SUITE_P(Blocks, Sources,
                         ::testing::Values(SourceCase{"PartialOne", 0.0, true, ReadingSource::PartialOne},
                                           SourceCase{"WeakFundamental", -40.0, true, ReadingSource::Period},
                                           SourceCase{"PreciseOff", 0.0, false, ReadingSource::Estimator}),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace corvale
