#include "FakeMidiOut.h"
#include "MidiTones.h"
#include "StringSelector.h"
#include "Tuning.h"

#include <gtest/gtest.h>

namespace corvale {
namespace {

class RecordingArrows : public ArrowView {
public:
    explicit RecordingArrows(testing::TraceLog& trace)
        : m_trace(trace)
    {
    }
    void moveArrow(Arrow a, int left, int top) override
    {
        m_trace.add(name(a) + " to " + std::to_string(left) + "," + std::to_string(top));
    }
    void setArrowVisible(Arrow a, bool visible) override { m_trace.add(name(a) + (visible ? " shown" : " hidden")); }

private:
    static std::string name(Arrow a) { return a == Arrow::Up ? "up_arrow" : "down_arrow"; }
    testing::TraceLog& m_trace;
};

struct PressCase {
    std::size_t string;
    std::vector<std::string> steps;
};

class Presses : public ::testing::TestWithParam<PressCase> {
protected:
    Presses() { tones.OpenMidiOut(); }
    testing::TraceLog trace;
    testing::FakeMidiOut device{trace};
    MidiTones tones{device};
    RecordingArrows arrows{trace};
    StringSelector strings{arrows, tones};
};

TEST_P(Presses, MoveShowAndHideInOrderThenPlayTheNote)
{
    trace.calls.clear();
    strings.Press(GetParam().string);
    EXPECT_EQ(trace.calls, GetParam().steps);
    EXPECT_EQ(strings.MidiNote(), kGuitarStrings[GetParam().string].midiNote);
}

INSTANTIATE_TEST_SUITE_P(
    Strings, Presses,
    ::testing::Values(
        PressCase{0, {"down_arrow to 9580,4600", "up_arrow hidden", "down_arrow shown", "MIDI.send(7,0x00642890)"}},
        PressCase{1, {"down_arrow to 10000,4610", "up_arrow hidden", "down_arrow shown", "MIDI.send(7,0x00642D90)"}},
        PressCase{2, {"down_arrow to 10420,4620", "up_arrow hidden", "down_arrow shown", "MIDI.send(7,0x00643290)"}},
        PressCase{3, {"up_arrow to 10380,6600", "up_arrow shown", "down_arrow hidden", "MIDI.send(7,0x00643790)"}},
        PressCase{4, {"up_arrow to 9960,6480", "up_arrow shown", "down_arrow hidden", "MIDI.send(7,0x00643B90)"}},
        PressCase{5, {"up_arrow to 9540,6420", "up_arrow shown", "down_arrow hidden", "MIDI.send(7,0x00644090)"}}),
    [](const auto& info) { return "String" + std::to_string(info.param.string + 1); });

TEST(StringSelector, ReleaseSilencesTheNoteOfThePressAndTheStartHidesBothArrows)
{
    testing::TraceLog trace;
    testing::FakeMidiOut device{trace};
    MidiTones tones{device};
    tones.OpenMidiOut();
    RecordingArrows arrows{trace};
    StringSelector strings{arrows, tones};
    trace.calls.clear();
    strings.HideArrows();
    strings.ResetNote();
    EXPECT_EQ(trace.calls, (std::vector<std::string>{"up_arrow hidden", "down_arrow hidden"}));
    EXPECT_EQ(strings.MidiNote(), 40);

    strings.Press(2);
    strings.Release();
    EXPECT_EQ(device.sent.back(), 0x00003290u);
}

struct TuningCase {
    const char* key;
    std::array<std::int16_t, 6> notes;
    std::array<const char*, 6> captions;
};

class Tunings : public ::testing::TestWithParam<TuningCase> {};

TEST_P(Tunings, GiveEachStringItsNoteAndCaption)
{
    const Tuning& tuning = Tuning::fromKey(GetParam().key);
    EXPECT_STREQ(tuning.key, GetParam().key);
    EXPECT_EQ(tuning.notes, GetParam().notes);
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(tuning.caption(i), GetParam().captions[i]) << i;
}

INSTANTIATE_TEST_SUITE_P(
    All, Tunings,
    ::testing::Values(
        TuningCase{"standard", {40, 45, 50, 55, 59, 64},
                   {"E (String #1 - Top String)", "A (String #2)", "D (String #3)", "G (String #4)", "B (String #5)",
                    "E (String #6 - Bottom String)"}},
        TuningCase{"drop_d", {38, 45, 50, 55, 59, 64},
                   {"D (String #1 - Top String)", "A (String #2)", "D (String #3)", "G (String #4)", "B (String #5)",
                    "E (String #6 - Bottom String)"}},
        TuningCase{"half_step_down", {39, 44, 49, 54, 58, 63},
                   {"Eb (String #1 - Top String)", "Ab (String #2)", "Db (String #3)", "Gb (String #4)", "Bb (String #5)",
                    "Eb (String #6 - Bottom String)"}},
        TuningCase{"full_step_down", {38, 43, 48, 53, 57, 62},
                   {"D (String #1 - Top String)", "G (String #2)", "C (String #3)", "F (String #4)", "A (String #5)",
                    "D (String #6 - Bottom String)"}},
        TuningCase{"dadgad", {38, 45, 50, 55, 57, 62},
                   {"D (String #1 - Top String)", "A (String #2)", "D (String #3)", "G (String #4)", "A (String #5)",
                    "D (String #6 - Bottom String)"}},
        TuningCase{"open_g", {38, 43, 50, 55, 59, 62},
                   {"D (String #1 - Top String)", "G (String #2)", "D (String #3)", "G (String #4)", "B (String #5)",
                    "D (String #6 - Bottom String)"}},
        TuningCase{"open_d", {38, 45, 50, 54, 57, 62},
                   {"D (String #1 - Top String)", "A (String #2)", "D (String #3)", "F# (String #4)", "A (String #5)",
                    "D (String #6 - Bottom String)"}},
        TuningCase{"open_e", {40, 47, 52, 56, 59, 64},
                   {"E (String #1 - Top String)", "B (String #2)", "E (String #3)", "G# (String #4)", "B (String #5)",
                    "E (String #6 - Bottom String)"}}),
    [](const auto& info) { return std::string(info.param.key); });

TEST(Tuning, AnUnknownKeyIsStandard)
{
    for (const char* key : {"", "Drop D", "drop-d", "garbage", "standard "})
        EXPECT_STREQ(Tuning::fromKey(key).key, "standard") << key;
    // Standard's captions are the designed ones, to the letter.
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(Tuning::standard().caption(i), kGuitarStrings[i].caption);
}

// The strings on a MIDI output that records what it is sent, without arrows to look at.
class CurrentString : public ::testing::Test {
protected:
    struct NoArrows : ArrowView {
        void moveArrow(Arrow, int, int) override {}
        void setArrowVisible(Arrow, bool) override {}
    };
    CurrentString() { tones.OpenMidiOut(); }
    testing::TraceLog trace;
    testing::FakeMidiOut device{trace};
    MidiTones tones{device};
    NoArrows arrows;
    StringSelector strings{arrows, tones};
};

TEST_F(CurrentString, ANewTuningGivesTheCurrentStringItsNewNote)
{
    strings.ResetNote();
    strings.setTuning(Tuning::fromKey("drop_d"));
    EXPECT_EQ(strings.MidiNote(), 38); // string 1 before any press
    strings.Press(3);
    strings.Release();
    strings.setTuning(Tuning::fromKey("open_d"));
    EXPECT_EQ(strings.MidiNote(), 54); // the pressed string, F#3 now
    strings.Press(0);
    EXPECT_EQ(device.sent.back(), MidiTones::PackShortMessage(144, 38, 100));
}

// The tuning changed while a button was held: the release stops the note the press started, not
// the string's new note, which never sounded.
TEST_F(CurrentString, TheReleaseStopsTheNoteThePressStartedWhateverTheTuningSinceThen)
{
    strings.ResetNote();
    strings.Press(0);
    strings.setTuning(Tuning::fromKey("drop_d"));
    EXPECT_EQ(strings.MidiNote(), 38);
    strings.Release();
    EXPECT_EQ(device.sent.back(), MidiTones::PackShortMessage(144, 40, 0));
    // Released again with nothing sounding (a stray release): the current note, as ever.
    strings.Release();
    EXPECT_EQ(device.sent.back(), MidiTones::PackShortMessage(144, 38, 0));
}

} // namespace
} // namespace corvale
