// The real synthesiser, offline: the guitar program and the six notes, rendered through the same
// FluidSynth set-up the program plays with, read back with the program's own estimator.

#include "BlockAnalyzer.h"
#include "DetectPitch.h"
#include "FakeSampleSource.h"
#include "FluidSynthMidiOut.h"
#include "FrequencySink.h"
#include "MidiTones.h"
#include "PartialOneTruth.h"
#include "PitchReading.h"
#include "Placeholders.h"
#include "SoundfontBuilder.h"
#include "SoundfontSubset.h"
#include "TonePlanCache.h"
#include "Tuning.h"
#include "TuningReading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include <numbers>
#include <set>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace corvale {
namespace {

// The soundfonts the package allows: the machine's default, and FluidR3 where the test script
// could extract it beside the build.
struct Soundfont {
    const char* name;
    const char* path;
};
void PrintTo(const Soundfont& soundfont, std::ostream* out)
{
    *out << soundfont.name;
}
const Soundfont kDefaultSoundfont{"Default", CORVALE_SOUNDFONT};
const Soundfont kFluidR3{"FluidR3", CORVALE_FLUIDR3_SOUNDFONT};

#define SKIP_WITHOUT(soundfont)                                                                                        \
    do {                                                                                                               \
        if (!std::filesystem::exists((soundfont).path))                                                                \
            GTEST_SKIP() << (soundfont).path << " is not there (scripts/fetch-test-soundfonts.sh extracts it)";        \
        RecordProperty("soundfont", std::filesystem::canonical((soundfont).path).string());                            \
    } while (false)

// A synthesiser rendering offline on a soundfont, with the tones open on it: where every test
// of the sound starts. The tones close with it.
struct OfflineTones {
    explicit OfflineTones(const char* soundfont, int onlyProgram = -1)
        : synth(soundfont, FluidSynthMidiOut::Output::Offline, nullptr, onlyProgram)
        , tones(synth)
    {
        tones.OpenMidiOut();
    }
    ~OfflineTones() { tones.CloseMidiOut(); }
    OfflineTones(const OfflineTones&) = delete;
    OfflineTones& operator=(const OfflineTones&) = delete;

    bool opened() const { return tones.hMidiPlay() != 0; }
    void strike(std::int16_t note) { tones.SendMidiOut(MidiTones::kNoteOn, note, MidiTones::kVelocity); }
    void release(std::int16_t note) { tones.SendMidiOut(MidiTones::kNoteOn, note, 0); }
    std::vector<std::int16_t> render(std::size_t frames) { return synth.render(frames); }

    FluidSynthMidiOut synth;
    MidiTones tones;
};

struct NoteCase {
    const char* name;
    std::int16_t note;
    const char* reads;
};
void PrintTo(const NoteCase& note, std::ostream* out)
{
    *out << note.name;
}

class Notes : public ::testing::TestWithParam<std::tuple<Soundfont, NoteCase>> {
protected:
    const char* soundfont() const { return std::get<0>(GetParam()).path; }
    const NoteCase& note() const { return std::get<1>(GetParam()); }
    void SetUp() override { SKIP_WITHOUT(std::get<0>(GetParam())); }
};

TEST_P(Notes, SoundAsTheirString)
{
    OfflineTones t(soundfont());
    ASSERT_TRUE(t.opened()) << t.synth.lastError();
    t.strike(note().note);

    // Past the attack, a few blocks of the sustained note.
    t.render(4410 * 2);
    int readings = 0;
    for (int block = 0; block < 5; ++block) {
        const auto samples = t.render(4410);
        const float hz = DetectPitch(samples, kWindowLength, kEstimatorSampleRate);
        if (hz <= 0.0f)
            continue;
        ++readings;
        const TuningReading reading = ReadingFor(hz, 440.0);
        EXPECT_EQ(NoteLabel(reading), note().reads) << hz << " Hz in block " << block;
        EXPECT_LT(std::abs(reading.cents), 20.0) << hz << " Hz in block " << block;
    }
    EXPECT_GE(readings, 3);
    t.release(note().note);
}

INSTANTIATE_TEST_SUITE_P(Strings, Notes,
                         ::testing::Combine(::testing::Values(kDefaultSoundfont, kFluidR3),
                                            ::testing::Values(NoteCase{"LowE", 40, "E2"}, NoteCase{"A", 45, "A2"},
                                                              NoteCase{"D", 50, "D3"}, NoteCase{"G", 55, "G3"},
                                                              NoteCase{"B", 59, "B3"}, NoteCase{"HighE", 64, "E4"})),
                         [](const auto& row) {
                             return std::string(std::get<0>(row.param).name) + "_" + std::get<1>(row.param).name;
                         });

// The meter's precise reading of every block of a held note agrees with the note's own partial 1
// (measured by its spectrum, not assumed from the reference).
TEST_P(Notes, ReadPreciselyAsTheirSpectrum)
{
    OfflineTones t(soundfont());
    ASSERT_TRUE(t.opened()) << t.synth.lastError();
    t.strike(note().note);
    const auto attack = t.render(4410 * 3);
    const auto steady = t.render(4410 * 15);
    t.release(note().note);

    testing::FakeSampleSource blocks;
    for (const auto* part : {&attack, &steady})
        for (std::size_t at = 0; at + 4410 <= part->size(); at += 4410)
            blocks.push(std::vector<std::int16_t>(part->begin() + static_cast<std::ptrdiff_t>(at),
                                                  part->begin() + static_cast<std::ptrdiff_t>(at + 4410)));
    struct : FrequencySink {
        void ShowFrequency(float) override {}
    } meter;
    BlockAnalyzer analyzer(blocks, meter, {});
    analyzer.setNoiseLevel(500);
    for (int block = 0; block < 3; ++block)
        analyzer.REC_EndArrayRecord();

    // Each block within a cent (a recorded sample's pitch wavers a little from block to block),
    // their mean within 0.3 cent.
    const double truth = testing::spectralPeakHz(steady, 440.0 * std::pow(2.0, (note().note - 69) / 12.0));
    int readings = 0;
    double sum = 0.0;
    for (std::size_t at = 0; at + 4410 <= steady.size(); at += 4410) {
        const BlockOutcome outcome = analyzer.REC_EndArrayRecord();
        if (outcome.readingHz <= 0.0f)
            continue;
        ++readings;
        const double cents = 1200.0 * std::log2(outcome.readingHz / truth);
        sum += cents;
        EXPECT_NEAR(cents, 0.0, 1.0) << outcome.readingHz << " Hz against " << truth << " Hz in the block at " << at
                                     << " (" << ReadingSourceName(outcome.source) << ")";
    }
    ASSERT_GE(readings, 12);
    EXPECT_NEAR(sum / readings, 0.0, 0.3);
}

// Never clipped, also when the repeat strikes the string again while it still rings.
TEST_P(Notes, StruckAgainWhileRingingNeverClip)
{
    OfflineTones t(soundfont());
    ASSERT_TRUE(t.opened()) << t.synth.lastError();
    int peak = 0;
    int clipped = 0;
    for (int strike = 0; strike < 3; ++strike) {
        t.strike(note().note);
        for (const std::int16_t s : t.render(44100)) {
            peak = std::max(peak, std::abs(int{s}));
            clipped += s == 32767 || s == -32768;
        }
    }
    const double dBFS = 20.0 * std::log10(peak / 32768.0);
    EXPECT_GT(dBFS, -8.0);
    EXPECT_LT(dBFS, -3.0);
    EXPECT_EQ(clipped, 0);
}

// The guitar alone, cut from the soundfont, sounds exactly as it does from the whole soundfont.
TEST_P(Notes, SoundTheSameFromTheGuitarAloneAsFromTheWholeSoundfont)
{
    auto render = [&](int onlyProgram) {
        OfflineTones t(soundfont(), onlyProgram);
        t.strike(note().note);
        auto samples = t.render(44100);
        t.release(note().note);
        const auto tail = t.render(22050);
        samples.insert(samples.end(), tail.begin(), tail.end());
        return samples;
    };
    const auto alone = render(MidiTones::kGuitarProgram);
    const auto whole = render(-1);
    EXPECT_EQ(alone, whole);
    EXPECT_GT(*std::max_element(alone.begin(), alone.end()), 1000);
}

// Every note of every tuning sounds at its equal-tempered pitch for the reference, whatever the
// soundfont's samples are tuned to, over the whole held note (partial 1 of each stretch, by a
// long Fourier transform, independent of the tuner's own analysis); and a held open string
// peaks near -6 dBFS.
class ReferenceTones : public ::testing::TestWithParam<std::tuple<Soundfont, double>> {};

TEST_P(ReferenceTones, SoundAtTheReferencePitchAndPeakNearMinusSixDecibels)
{
    const auto& [soundfont, referenceHz] = GetParam();
    SKIP_WITHOUT(soundfont);
    std::printf("soundfont: %s\n", std::filesystem::canonical(soundfont.path).c_str());
    OfflineTones t(soundfont.path);
    ASSERT_TRUE(t.opened()) << t.synth.lastError();
    t.tones.SetReferencePitch(referenceHz);

    std::set<std::int16_t> notes;
    for (const Tuning& tuning : Tuning::all())
        notes.insert(tuning.notes.begin(), tuning.notes.end());
    constexpr std::size_t kStretch = 39690; // 0.9 s
    double loudestDb = -300.0;
    for (const std::int16_t note : notes) {
        t.strike(note);
        const auto attack = t.render(13230);
        const auto held = t.render(3 * kStretch);
        t.release(note);
        t.render(44100); // the release dies away

        // The whole held note within 0.3 cent; each stretch of it within a cent (where a sample's
        // loop begins, a stretch holds two pitches and its spectral peak lies between them).
        // FluidR3's samples near 155 Hz splice their loop with a jump of phase that the long
        // transform of the whole note reads up to 0.6 cent off, however the note is tuned.
        const double expected = referenceHz * std::exp2((note - 69) / 12.0);
        const double whole = testing::spectralPeakHz(held, expected, 44100.0, 6.0, 21);
        const bool splice = soundfont.path == kFluidR3.path && std::abs(expected - 155.5) < 20.0;
        EXPECT_NEAR(1200.0 * std::log2(whole / expected), 0.0, splice ? 0.6 : 0.3)
            << "note " << note << " held: " << whole << " Hz for " << expected << " Hz";
        for (std::size_t at = 0; at < held.size(); at += kStretch) {
            const std::span<const std::int16_t> stretch(held.data() + at, kStretch);
            const double truth = testing::spectralPeakHz(stretch, expected, 44100.0, 6.0, 21);
            EXPECT_NEAR(1200.0 * std::log2(truth / expected), 0.0, 1.0)
                << "note " << note << " from " << (0.3 + static_cast<double>(at) / 44100.0) << " s: " << truth
                << " Hz for " << expected << " Hz";
        }
        int peak = 0;
        for (const auto* part : {&attack, &held})
            for (const std::int16_t s : *part)
                peak = std::max(peak, std::abs(int{s}));
        const double dBFS = 20.0 * std::log10(peak / 32768.0);
        EXPECT_LE(dBFS, -6.0) << "note " << note;
        loudestDb = std::max(loudestDb, dBFS);
    }
    EXPECT_GE(loudestDb, -7.0) << "the loudest note peaks near -6 dBFS";
}

INSTANTIATE_TEST_SUITE_P(SoundfontsAndPitches, ReferenceTones,
                         ::testing::Combine(::testing::Values(kDefaultSoundfont, kFluidR3),
                                            ::testing::Values(220.0, 432.0, 440.0, 466.0, 880.0)),
                         [](const auto& row) {
                             return std::string(std::get<0>(row.param).name) + "_"
                                 + std::to_string(static_cast<int>(std::get<1>(row.param)));
                         });

// A sweetened string sounds at its note plus its offset, as closely as an equal-tempered one
// sounds at its note; the lowest and highest notes a player's tuning may have among them. An
// offset given back to 0 plays the note itself again.
class SweetenedTones : public ::testing::TestWithParam<Soundfont> {};

TEST_P(SweetenedTones, SoundAtTheirNotePlusTheirOffset)
{
    const Soundfont& soundfont = GetParam();
    SKIP_WITHOUT(soundfont);
    OfflineTones t(soundfont.path);
    ASSERT_TRUE(t.opened()) << t.synth.lastError();
    for (const auto& [note, cents] :
         {std::pair{33, 50.0}, std::pair{57, -1.5}, std::pair{62, 2.0}, std::pair{76, -50.0}, std::pair{57, 0.0}}) {
        t.tones.SetNoteOffset(static_cast<std::int16_t>(note), cents);
        t.strike(static_cast<std::int16_t>(note));
        t.render(13230);
        const auto held = t.render(3 * 39690);
        t.release(static_cast<std::int16_t>(note));
        t.render(44100);
        const double expected = 440.0 * std::exp2((note - 69) / 12.0 + cents / 1200.0);
        const double heard = testing::spectralPeakHz(held, expected, 44100.0, 6.0, 21);
        EXPECT_NEAR(1200.0 * std::log2(heard / expected), 0.0, 0.3)
            << "note " << note << " at " << cents << " c: " << heard << " Hz for " << expected << " Hz";
    }
}

INSTANTIATE_TEST_SUITE_P(Soundfonts, SweetenedTones, ::testing::Values(kDefaultSoundfont, kFluidR3),
                         [](const auto& row) { return std::string(row.param.name); });

// Hand-made soundfonts: what a user's own soundfont may do to the tones.
class HandMadeSoundfont {
public:
    explicit HandMadeSoundfont(const testing::SoundfontBuilder& builder)
        : m_path(std::filesystem::temp_directory_path()
                 / ("corvale-synth-test-" + std::to_string(::getpid()) + "-" + std::to_string(s_count++) + ".sf2"))
    {
        rewrite(builder);
    }
    void rewrite(const testing::SoundfontBuilder& builder) const
    {
        const auto bytes = builder.bytes();
        std::ofstream(m_path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    ~HandMadeSoundfont() { std::filesystem::remove(m_path); }
    HandMadeSoundfont(const HandMadeSoundfont&) = delete;
    HandMadeSoundfont& operator=(const HandMadeSoundfont&) = delete;
    std::string path() const { return m_path.string(); }

private:
    static inline int s_count = 0;
    std::filesystem::path m_path;
};

int peakOf(const std::vector<std::int16_t>& x)
{
    int peak = 0;
    for (const std::int16_t s : x)
        peak = std::max(peak, std::abs(int{s}));
    return peak;
}

// Low notes 30 dB louder than high ones: the loudest note the tunings use peaks at -6 dBFS at
// most, and not one sample of any note reaches full scale.
TEST(HandMade, LoudLowNotesNeverClip)
{
    testing::SoundfontBuilder builder;
    builder.setZones({{0, 50, 0}, {51, 127, 750}});
    const HandMadeSoundfont soundfont(builder);
    OfflineTones t(soundfont.path().c_str());
    ASSERT_TRUE(t.opened()) << t.synth.lastError();
    int loudest = 0;
    for (const std::int16_t note : {40, 45, 50, 55, 59, 64}) {
        t.strike(note);
        const auto held = t.render(44100 * 2);
        t.release(note);
        t.render(44100);
        loudest = std::max(loudest, peakOf(held));
        EXPECT_LT(peakOf(held), 32767) << "note " << note;
    }
    EXPECT_LE(20.0 * std::log10(loudest / 32768.0), -6.0);
    EXPECT_GE(20.0 * std::log10(loudest / 32768.0), -7.0);
}

// Before the notes are measured, nothing clips either: the output turns itself down at once.
TEST(HandMade, ALoudNoteBeforeTheMeasurementNeverClips)
{
    testing::SoundfontBuilder builder;
    builder.setZones({{0, 127, 0}});
    const HandMadeSoundfont soundfont(builder);
    FluidSynthMidiOut synth(soundfont.path(), FluidSynthMidiOut::Output::Offline, nullptr, MidiTones::kGuitarProgram,
                            FluidSynthMidiOut::Pitch::AsRecorded);
    MidiTones tones(synth);
    tones.OpenMidiOut();
    tones.SendMidiOut(MidiTones::kNoteOn, 40, 127);
    EXPECT_LE(20.0 * std::log10(peakOf(synth.render(44100)) / 32768.0), -6.0);
    tones.CloseMidiOut();
}

struct SilentCase {
    const char* name;
    std::function<void(testing::SoundfontBuilder&)> damage;
};
void PrintTo(const SilentCase& c, std::ostream* out)
{
    *out << c.name;
}

class SilentSoundfonts : public ::testing::TestWithParam<SilentCase> {};

// A soundfont that loads but sounds nothing for a note says so at the press, as one that cannot
// be loaded does, in words that name the note.
TEST_P(SilentSoundfonts, SaySoAtThePress)
{
    testing::SoundfontBuilder builder;
    GetParam().damage(builder);
    const HandMadeSoundfont soundfont(builder);
    OfflineTones t(soundfont.path().c_str());
    ASSERT_TRUE(t.opened()) << t.synth.lastError();
    std::vector<std::string> reasons;
    t.tones.setSilentHandler([&](const std::string& reason) { reasons.push_back(messages::english(reason)); });
    t.strike(40);
    EXPECT_LT(peakOf(t.render(44100)), 4) << "silent indeed";
    ASSERT_EQ(reasons.size(), 1u);
    EXPECT_EQ(reasons[0], "the soundfont sounds nothing for E2");
}

INSTANTIATE_TEST_SUITE_P(Damages, SilentSoundfonts,
                         ::testing::Values(SilentCase{"GuitarOnlyInBank1",
                                                      [](testing::SoundfontBuilder& b) {
                                                          testing::SoundfontBuilder::Bytes& phdr = b.list("phdr");
                                                          phdr[22] = 1; // the guitar preset's bank
                                                      }},
                                           SilentCase{"SilentSample",
                                                      [](testing::SoundfontBuilder& b) {
                                                          std::fill(b.samples.begin(), b.samples.end(), 0);
                                                      }},
                                           SilentCase{"SampleOfOneFrame",
                                                      [](testing::SoundfontBuilder& b) {
                                                          testing::SoundfontBuilder::Bytes& shdr = b.list("shdr");
                                                          const auto put = [&](std::size_t at, std::uint32_t v) {
                                                              for (int i = 0; i < 4; ++i)
                                                                  shdr[at + static_cast<std::size_t>(i)] =
                                                                      static_cast<unsigned char>(v >> (8 * i));
                                                          };
                                                          put(24, 1); // end
                                                          put(28, 0); // loop start
                                                          put(32, 1); // loop end
                                                      }}),
                         [](const auto& row) { return std::string(row.param.name); });

// A sample tuned far off its key is played at its note all the same, up to a semitone off.
class FarOffSamples : public ::testing::TestWithParam<int> {};

TEST_P(FarOffSamples, SoundAtTheirNote)
{
    testing::SoundfontBuilder builder;
    builder.setPitchCorrection(GetParam());
    const HandMadeSoundfont soundfont(builder);
    OfflineTones t(soundfont.path().c_str());
    ASSERT_TRUE(t.opened()) << t.synth.lastError();
    std::vector<std::string> reasons;
    t.tones.setSilentHandler([&](const std::string& reason) { reasons.push_back(messages::english(reason)); });
    for (const std::int16_t note : {40, 64}) {
        t.strike(note);
        t.render(13230);
        const auto held = t.render(44100 * 2);
        t.release(note);
        t.render(44100);
        const double expected = 440.0 * std::exp2((note - 69) / 12.0);
        const double heard = testing::spectralPeakHz(held, expected, 44100.0, 60.0, 21);
        EXPECT_NEAR(1200.0 * std::log2(heard / expected), 0.0, 0.3) << "note " << note;
    }
    EXPECT_TRUE(reasons.empty()) << reasons.front();
}

INSTANTIATE_TEST_SUITE_P(Corrections, FarOffSamples, ::testing::Values(-45, 30, 45, -60), [](const auto& row) {
    return (row.param < 0 ? "Flat" : "Sharp") + std::to_string(std::abs(row.param));
});

// The measured plan is kept in the cache folder, keyed by the soundfont and the reference pitch:
// the next open reads it instead of measuring; a damaged or foreign entry is measured again and
// replaced; another reference pitch or a changed soundfont is another entry.
TEST(TonePlans, AreMeasuredOnceAndKeptInTheCache)
{
    const std::filesystem::path cache = std::filesystem::temp_directory_path()
        / ("corvale-plan-cache-" + std::to_string(::getpid()));
    std::filesystem::remove_all(cache);
    testing::SoundfontBuilder builder;
    const HandMadeSoundfont soundfont(builder);
    auto openAt = [&](double referenceHz) {
        auto synth = std::make_unique<FluidSynthMidiOut>(soundfont.path(), FluidSynthMidiOut::Output::Offline, nullptr,
                                                         MidiTones::kGuitarProgram, FluidSynthMidiOut::Pitch::Reference,
                                                         cache.string());
        synth->setReferencePitch(referenceHz);
        MidiHandle handle = 0;
        EXPECT_EQ(synth->midiOutOpen(&handle), 0u);
        return synth;
    };
    const std::string identity = TonePlanCache::IdentityOf(soundfont.path(), MidiTones::kGuitarProgram, 440.0);
    const std::filesystem::path entry = TonePlanCache(cache).fileFor(identity);

    EXPECT_EQ(openAt(440.0)->awaitTonePlan(), TonePlan::Source::Measured);
    ASSERT_TRUE(std::filesystem::exists(entry));
    EXPECT_EQ(openAt(440.0)->awaitTonePlan(), TonePlan::Source::Cached);
    EXPECT_EQ(openAt(432.0)->awaitTonePlan(), TonePlan::Source::Measured) << "another reference, another entry";

    const std::string kept = [&] {
        std::ifstream in(entry);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    for (const std::string& damaged :
         {kept.substr(0, kept.size() / 2), std::string("\x01\x02 garbage"),
          "corvale-tone-plan 1\nidentity another soundfont\n" + kept.substr(kept.find("gain")),
          kept.substr(0, kept.find("gain")) + "gain nan\n" + kept.substr(kept.find("silent"))}) {
        std::ofstream(entry, std::ios::trunc) << damaged;
        EXPECT_EQ(openAt(440.0)->awaitTonePlan(), TonePlan::Source::Measured) << damaged.substr(0, 60);
        EXPECT_EQ(openAt(440.0)->awaitTonePlan(), TonePlan::Source::Cached) << "replaced";
    }

    // The soundfont changed in its place: its content differs, and so does its identity.
    builder.setPitchCorrection(20);
    soundfont.rewrite(builder);
    EXPECT_NE(TonePlanCache::IdentityOf(soundfont.path(), MidiTones::kGuitarProgram, 440.0), identity);
    EXPECT_EQ(openAt(440.0)->awaitTonePlan(), TonePlan::Source::Measured);
    std::filesystem::remove_all(cache);
}

// A strike never waits for the measurement: right after the open it plays by the reference's
// whole cents (the measurement of 21 notes of 4 s each cannot be done by then), within half a cent
// of the wanted pitch on a soundfont whose samples are true; the measured plan comes at a later strike.
TEST(TonePlans, AStrikeBeforeTheMeasurementPlaysAtOnceByWholeCents)
{
    testing::SoundfontBuilder builder;
    const HandMadeSoundfont soundfont(builder);
    FluidSynthMidiOut synth(soundfont.path(), FluidSynthMidiOut::Output::Offline, nullptr);
    synth.setReferencePitch(432.0);
    MidiHandle handle = 0;
    ASSERT_EQ(synth.midiOutOpen(&handle), 0u);
    EXPECT_EQ(synth.tonePlanSource(), TonePlan::Source::WholeCents);
    EXPECT_EQ(synth.awaitTonePlan(), TonePlan::Source::Measured);
    synth.setReferencePitch(442.0);
    EXPECT_EQ(synth.tonePlanSource(), TonePlan::Source::Earlier) << "the last measured plan, moved to 442";
    synth.midiOutClose(handle);
}

// A ringing note keeps its pitch when the reference changes; the next strike of it sounds the new one.
TEST(Synthesiser, ANewReferencePitchAppliesFromTheNextStrike)
{
    OfflineTones t(CORVALE_SOUNDFONT);
    ASSERT_TRUE(t.opened()) << t.synth.lastError();
    const double at440 = 440.0 * std::exp2((64 - 69) / 12.0);
    const double at432 = 432.0 * std::exp2((64 - 69) / 12.0);
    auto centsOf = [](const std::vector<std::int16_t>& x, double hz) {
        return 1200.0 * std::log2(testing::spectralPeakHz(x, hz, 44100.0, 40.0, 21) / hz);
    };
    t.strike(64);
    t.render(13230);
    t.tones.SetReferencePitch(432.0);
    EXPECT_NEAR(centsOf(t.render(44100), at440), 0.0, 0.3) << "the ringing note";
    t.strike(64);
    t.render(13230);
    EXPECT_NEAR(centsOf(t.render(44100), at432), 0.0, 0.3) << "struck again";
}

TEST(SoundfontSubset, HoldsThePresetItsInstrumentsAndTheirSamples)
{
    SoundfontSubset subset;
    std::string error;
    ASSERT_TRUE(subset.open(CORVALE_SOUNDFONT, 0, MidiTones::kGuitarProgram, error)) << error;
    EXPECT_EQ(subset.presets(), 1);
    EXPECT_GE(subset.instruments(), 1);
    EXPECT_GE(subset.samples(), 1);
    unsigned char head[12];
    ASSERT_TRUE(subset.read(0, head, sizeof head));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(head), 4), "RIFF");
    EXPECT_EQ(std::uint64_t{head[4]} | std::uint64_t{head[5]} << 8 | std::uint64_t{head[6]} << 16
                  | std::uint64_t{head[7]} << 24,
              subset.size() - 8);
    EXPECT_FALSE(subset.read(subset.size() - 2, head, 4));
}

TEST(SoundfontSubset, RefusesWhatIsNoSoundfontOrLacksThePreset)
{
    std::string error;
    SoundfontSubset missing;
    EXPECT_FALSE(missing.open("/nonexistent/soundfont.sf2", 0, 26, error));
    SoundfontSubset notSoundfont;
    EXPECT_FALSE(notSoundfont.open("/proc/self/status", 0, 26, error));
    SoundfontSubset noSuchPreset;
    EXPECT_FALSE(noSuchPreset.open(CORVALE_SOUNDFONT, 77, 26, error));
    EXPECT_NE(error.find("no preset"), std::string::npos) << error;
}

TEST(Synthesiser, AReleasedNoteFallsSilent)
{
    FluidSynthMidiOut synth(CORVALE_SOUNDFONT, FluidSynthMidiOut::Output::Offline);
    MidiHandle handle = 0;
    ASSERT_EQ(synth.midiOutOpen(&handle), 0u);
    synth.midiOutShortMsg(handle, MidiTones::PackShortMessage(192, 26, 0));
    synth.midiOutShortMsg(handle, MidiTones::PackShortMessage(144, 40, 100));
    synth.render(4410);
    synth.midiOutShortMsg(handle, MidiTones::PackShortMessage(144, 40, 0));
    synth.render(44100);
    const auto tail = synth.render(4410);
    EXPECT_TRUE(std::all_of(tail.begin(), tail.end(), [](std::int16_t s) { return std::abs(s) < 50; }));
    EXPECT_EQ(synth.midiOutClose(handle), 0u);
}

TEST(Synthesiser, SendsAndClosesOnAHandleThatIsNotOpenAreHarmless)
{
    FluidSynthMidiOut synth(CORVALE_SOUNDFONT, FluidSynthMidiOut::Output::Offline);
    EXPECT_EQ(synth.midiOutShortMsg(0, 0x00642890u), FluidSynthMidiOut::kInvalidHandle);
    EXPECT_EQ(synth.midiOutClose(0), FluidSynthMidiOut::kInvalidHandle);
    MidiHandle handle = 0;
    ASSERT_EQ(synth.midiOutOpen(&handle), 0u);
    EXPECT_EQ(synth.midiOutShortMsg(handle + 1, 0x00642890u), FluidSynthMidiOut::kInvalidHandle);
    EXPECT_EQ(synth.midiOutClose(handle), 0u);
    EXPECT_EQ(synth.midiOutClose(handle), FluidSynthMidiOut::kInvalidHandle);
}

TEST(Synthesiser, WithoutTheSoundfontTheOpenFails)
{
    OfflineTones t("/nonexistent/soundfont.sf2");
    EXPECT_FALSE(t.opened());
    EXPECT_NE(t.synth.lastError().find("soundfont"), std::string::npos);
    t.strike(40); // harmless
}

} // namespace
} // namespace corvale
