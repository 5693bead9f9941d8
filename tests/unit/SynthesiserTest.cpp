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
#include "SoundfontSubset.h"
#include "Tuning.h"
#include "TuningReading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <set>
#include <tuple>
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
        EXPECT_GE(dBFS, -7.0) << "note " << note;
        EXPECT_LE(dBFS, -5.0) << "note " << note;
    }
}

INSTANTIATE_TEST_SUITE_P(SoundfontsAndPitches, ReferenceTones,
                         ::testing::Combine(::testing::Values(kDefaultSoundfont, kFluidR3),
                                            ::testing::Values(220.0, 432.0, 440.0, 466.0, 880.0)),
                         [](const auto& row) {
                             return std::string(std::get<0>(row.param).name) + "_"
                                 + std::to_string(static_cast<int>(std::get<1>(row.param)));
                         });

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
