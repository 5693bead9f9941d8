#include "FakeMidiOut.h"
#include "MidiTones.h"
#include "StringSelector.h"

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

} // namespace
} // namespace corvale
