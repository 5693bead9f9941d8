// The real synthesiser, offline: the guitar program and the six notes, rendered through the same
// FluidSynth set-up the program plays with, read back with the program's own estimator.

#include "DetectPitch.h"
#include "FluidSynthMidiOut.h"
#include "MidiTones.h"
#include "TuningReading.h"

#include <gtest/gtest.h>

#include <cmath>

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
