// The real synthesiser, offline: the guitar program and the six notes, rendered through the same
// FluidSynth set-up the program plays with, read back with the program's own estimator.

#include "DetectPitch.h"
#include "FluidSynthMidiOut.h"
#include "MidiTones.h"
#include "PartialOneTruth.h"
#include "PitchReading.h"
#include "SoundfontSubset.h"
#include "TuningReading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace corvale {
namespace {

struct NoteCase {
    const char* name;
    std::int16_t note;
    const char* reads;
};

class Notes : public ::testing::TestWithParam<NoteCase> {};

TEST_P(Notes, SoundAsTheirString)
{
    FluidSynthMidiOut synth(CORVALE_SOUNDFONT, FluidSynthMidiOut::Output::Offline);
    MidiTones tones(synth);
    tones.OpenMidiOut();
    ASSERT_NE(tones.hMidiPlay(), 0u) << synth.lastError();
    tones.SendMidiOut(MidiTones::kNoteOn, GetParam().note, MidiTones::kVelocity);

    // Past the attack, a few blocks of the sustained note.
    synth.render(4410 * 2);
    int readings = 0;
    for (int block = 0; block < 5; ++block) {
        const auto samples = synth.render(4410);
        const float hz = DetectPitch(samples, kWindowLength, kEstimatorSampleRate);
        if (hz <= 0.0f)
            continue;
        ++readings;
        const TuningReading reading = ReadingFor(hz, 440.0);
        EXPECT_EQ(NoteLabel(reading), GetParam().reads) << hz << " Hz in block " << block;
        EXPECT_LT(std::abs(reading.cents), 20.0) << hz << " Hz in block " << block;
    }
    EXPECT_GE(readings, 3);
    tones.SendMidiOut(MidiTones::kNoteOn, GetParam().note, 0);
    tones.CloseMidiOut();
}

INSTANTIATE_TEST_SUITE_P(Strings, Notes,
                         ::testing::Values(NoteCase{"LowE", 40, "E2"}, NoteCase{"A", 45, "A2"}, NoteCase{"D", 50, "D3"},
                                           NoteCase{"G", 55, "G3"}, NoteCase{"B", 59, "B3"},
                                           NoteCase{"HighE", 64, "E4"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The precise reading of every block of a held note agrees with the note's spectrum. The
// soundfont's samples are tuned a few cents off equal temperament, so the truth is measured.
TEST_P(Notes, ReadPreciselyAsTheirSpectrum)
{
    FluidSynthMidiOut synth(CORVALE_SOUNDFONT, FluidSynthMidiOut::Output::Offline);
    MidiTones tones(synth);
    tones.OpenMidiOut();
    ASSERT_NE(tones.hMidiPlay(), 0u) << synth.lastError();
    tones.SendMidiOut(MidiTones::kNoteOn, GetParam().note, MidiTones::kVelocity);
    synth.render(4410 * 3); // the attack
    const auto steady = synth.render(4410 * 15);
    tones.SendMidiOut(MidiTones::kNoteOn, GetParam().note, 0);
    tones.CloseMidiOut();

    const double truth = testing::spectralPeakHz(steady, 440.0 * std::pow(2.0, (GetParam().note - 69) / 12.0));
    int readings = 0;
    for (std::size_t at = 0; at + 4410 <= steady.size(); at += 4410) {
        const std::span<const std::int16_t> block(steady.data() + at, 4410);
        const PitchReading reading = ReadPitch(block, kWindowLength, kEstimatorSampleRate);
        if (reading.refinedHz <= 0.0f)
            continue;
        ++readings;
        EXPECT_NEAR(1200.0 * std::log2(reading.refinedHz / truth), 0.0, 0.5)
            << reading.refinedHz << " Hz against " << truth << " Hz in the block at " << at;
    }
    EXPECT_GE(readings, 12);
}

// Loud enough to hear beside other programs, and never clipped, also when the repeat strikes the
// string again while it still rings.
TEST_P(Notes, PeakNearMinusSixDecibelsWithoutClipping)
{
    FluidSynthMidiOut synth(CORVALE_SOUNDFONT, FluidSynthMidiOut::Output::Offline);
    MidiTones tones(synth);
    tones.OpenMidiOut();
    ASSERT_NE(tones.hMidiPlay(), 0u) << synth.lastError();
    int peak = 0;
    int clipped = 0;
    for (int strike = 0; strike < 3; ++strike) {
        tones.SendMidiOut(MidiTones::kNoteOn, GetParam().note, MidiTones::kVelocity);
        for (const std::int16_t s : synth.render(44100)) {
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
        FluidSynthMidiOut synth(CORVALE_SOUNDFONT, FluidSynthMidiOut::Output::Offline, nullptr, onlyProgram);
        MidiTones tones(synth);
        tones.OpenMidiOut();
        tones.SendMidiOut(MidiTones::kNoteOn, GetParam().note, MidiTones::kVelocity);
        auto samples = synth.render(44100);
        tones.SendMidiOut(MidiTones::kNoteOn, GetParam().note, 0);
        const auto tail = synth.render(22050);
        samples.insert(samples.end(), tail.begin(), tail.end());
        return samples;
    };
    const auto alone = render(MidiTones::kGuitarProgram);
    const auto whole = render(-1);
    EXPECT_EQ(alone, whole);
    EXPECT_GT(*std::max_element(alone.begin(), alone.end()), 1000);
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
    EXPECT_EQ(std::uint64_t{head[4]} | std::uint64_t{head[5]} << 8 | std::uint64_t{head[6]} << 16 | std::uint64_t{head[7]} << 24,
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
    FluidSynthMidiOut synth("/nonexistent/soundfont.sf2", FluidSynthMidiOut::Output::Offline);
    MidiTones tones(synth);
    tones.OpenMidiOut();
    EXPECT_EQ(tones.hMidiPlay(), 0u);
    EXPECT_NE(synth.lastError().find("soundfont"), std::string::npos);
    tones.SendMidiOut(144, 40, 100);
    tones.CloseMidiOut();
}

} // namespace
} // namespace corvale
