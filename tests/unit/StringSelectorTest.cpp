/*
 * Checks what a press and a release of a string button do, and the tunings that decide which note
 * sounds. StringSelector moves and shows an arrow through ArrowView, then sends the string's note
 * through MidiTones to a fake output that records it. The selector keeps a current string, whose
 * note follows the tuning, apart from the note a press has started, which the release must stop.
 * The Tuning tests cover lookup by key, captions, the capo and tunings made from note names.
 */
#include "FakeMidiOut.h"
#include "MidiTones.h"
#include "StringSelector.h"
#include "Tuning.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string_view>

namespace corvale {
namespace {

// Writes into the same TraceLog as the fake MIDI output, so one list shows the order of arrow
// steps and notes together. It holds the log by reference, so the log must outlive it.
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

// GoogleTest calls this to print the row when a test fails; strings are counted from 1 there, as
// in the captions.
void PrintTo(const PressCase& c, std::ostream* out)
{
    *out << "string " << c.string + 1;
}

class Presses : public ::testing::TestWithParam<PressCase> {
protected:
    Presses() { tones.OpenMidiOut(); }
    // Members are built in the order they are declared, and each one below takes a reference to
    // one above, so this order must stay. The constructor's body runs after all of them, when
    // tones can be opened.
    testing::TraceLog trace;
    testing::FakeMidiOut device{trace};
    MidiTones tones{device};
    RecordingArrows arrows{trace};
    StringSelector strings{arrows, tones};
};

TEST_P(Presses, MoveShowAndHideInOrderThenPlayTheNote)
{
    // Drops whatever was traced during the setup, so that the list starts with the press.
    trace.calls.clear();
    strings.Press(GetParam().string);
    EXPECT_EQ(trace.calls, GetParam().steps);
    EXPECT_EQ(strings.MidiNote(), Tuning::standard().notes[GetParam().string]);
}

// The arrow is moved before it is shown, so it does not appear at its old place. Strings 1 to 3
// use the down arrow and 4 to 6 the up arrow, but up's visibility is set first in both halves. The
// message holds its bytes from the lowest up: in 0x00642890, 0x90 is note-on, 0x28 is note 40 and
// 0x64 is velocity 100.
INSTANTIATE_TEST_SUITE_P(
    Strings, Presses,
    ::testing::Values(
        PressCase{0, {"down_arrow to 9580,4600", "up_arrow hidden", "down_arrow shown", "MIDI.send(7,0x00642890)"}},
        PressCase{1, {"down_arrow to 10000,4610", "up_arrow hidden", "down_arrow shown", "MIDI.send(7,0x00642D90)"}},
        PressCase{2, {"down_arrow to 10420,4620", "up_arrow hidden", "down_arrow shown", "MIDI.send(7,0x00643290)"}},
        PressCase{3, {"up_arrow to 10380,6600", "up_arrow shown", "down_arrow hidden", "MIDI.send(7,0x00643790)"}},
        PressCase{4, {"up_arrow to 9960,6480", "up_arrow shown", "down_arrow hidden", "MIDI.send(7,0x00643B90)"}},
        PressCase{5, {"up_arrow to 9540,6420", "up_arrow shown", "down_arrow hidden", "MIDI.send(7,0x00644090)"}}),
    [](const auto& row) { return "String" + std::to_string(row.param.string + 1); });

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
    // ResetNote goes back to string 1 without sending anything, so only the arrows are traced.
    EXPECT_EQ(trace.calls, (std::vector<std::string>{"up_arrow hidden", "down_arrow hidden"}));
    EXPECT_EQ(strings.MidiNote(), 40);

    strings.Press(2);
    strings.Release();
    // A note-on with velocity 0, which MIDI takes as note-off, for note 0x32 = 50, the D of string
    // 3.
    EXPECT_EQ(device.sent.back(), 0x00003290u);
}

// Every tuning, by its key: what holds for each, rather than its table again.
class Tunings : public ::testing::TestWithParam<const Tuning*> {};

// Gives the semitones above C, from 0 to 11, for a capital letter A to G with its accidentals. Any
// later character but '#' counts as a flat, so the name must carry no octave. Bb gives 11 - 1 =
// 10; adding 12 before the remainder keeps Cb at 11, where C++ would leave -1.
int pitchClassOf(std::string_view name)
{
    static constexpr int kLetters[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    int pitch = kLetters[name.at(0) - 'A'];
    for (char accidental : name.substr(1))
        pitch += accidental == '#' ? 1 : -1;
    return (pitch + 12) % 12;
}

TEST_P(Tunings, NameEachStringByItsNoteLowestFirst)
{
    const Tuning& tuning = *GetParam();
    // Compares addresses: the lookup must return the very entry of the list, which also fails if
    // two tunings share a key.
    EXPECT_EQ(&Tuning::fromKey(tuning.key), &tuning);
    bool anyFlat = false;
    for (std::size_t i = 0; i < 6; ++i) {
        const std::string_view name = tuning.names[i];
        EXPECT_EQ(pitchClassOf(name), tuning.notes[i] % 12) << "string " << i + 1 << " " << name;
        // Finding the text at position 0 makes this a test of the beginning only, because the
        // outer strings' captions go on with " - Top String" or " - Bottom String".
        EXPECT_EQ(tuning.caption(i).rfind(std::string(name) + " (String #" + std::to_string(i + 1), 0), 0u)
            << tuning.caption(i);
        anyFlat = anyFlat || name.find('b') != std::string_view::npos;
        // String 1 is the lowest, and each string is above the one before it.
        if (i > 0) {
            EXPECT_GT(tuning.notes[i], tuning.notes[i - 1]) << "string " << i + 1;
        }
    }
    // A guitar's six strings, from the low B of B Standard to the G above the high E.
    EXPECT_GE(tuning.notes.front(), 35);
    EXPECT_LE(tuning.notes.back(), 67);
    // A button that says "Bb" has the meter say "Bb3" too.
    if (anyFlat) {
        EXPECT_TRUE(tuning.flats);
    }
}

// A tuning added to the list is tested without a new row here. Its key becomes part of the test's
// name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(All, Tunings, ::testing::ValuesIn([] {
                             std::vector<const Tuning*> tunings;
                             for (const Tuning& tuning : Tuning::all())
                                 tunings.push_back(&tuning);
                             return tunings;
                         }()),
                         [](const auto& row) { return std::string(row.param->key); });

// A translation may put the number before the name; a name is never read as a placeholder.
TEST(Tuning, CaptionsFromAnotherLanguagesPattern)
{
    EXPECT_EQ(Tuning::standard().caption(0, "Saite %2: %1"), "Saite 1: E");
    EXPECT_EQ(Tuning::fromKey("half_step_down").caption(4, "%1 (%2弦)"), "Bb (5弦)");
    // A percent sign with no placeholder number after it stays as it is, and a pattern may leave
    // the number out.
    EXPECT_EQ(Tuning::standard().caption(1, "%1 100%"), "A 100%");
}

struct CapoCase {
    const char* name;
    const char* tuning;
    int fret;
    std::array<std::int16_t, 6> notes;
    std::array<const char*, 6> names;
};
void PrintTo(const CapoCase& c, std::ostream* out)
{
    *out << c.name;
}

class Capo : public ::testing::TestWithParam<CapoCase> {};

// A capo moves every string up by its fret and names the sounding notes as the tuning would.
TEST_P(Capo, MovesEveryStringUpAndNamesTheNotesSounded)
{
    const CapoCase& c = GetParam();
    const Tuning& open = Tuning::fromKey(c.tuning);
    // A new Tuning comes back, and the open one is left for the comparisons below.
    const Tuning sounding = open.withCapo(c.fret);
    EXPECT_EQ(sounding.key, open.key);
    EXPECT_EQ(sounding.notes, c.notes);
    EXPECT_EQ(sounding.flats, open.flats);
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(sounding.names[i], c.names[i]) << "string " << i + 1;
    // Note 69 is A4, the reference pitch: open D's lowest string, 38, is 31 semitones below it,
    // about 73.4 Hz.
    EXPECT_DOUBLE_EQ(sounding.noteHz(0, 440.0), 440.0 * std::exp2((c.notes[0] - 69) / 12.0));
}

// Names other than the designed ones follow the open tuning's flats: string 2 of half_step_down
// goes from 44 to 46 at fret 2 and is called Bb, not A#. Fret 7 is the last, so standard at 12
// starts at 40 + 7 = 47.
INSTANTIATE_TEST_SUITE_P(
    Frets, Capo,
    ::testing::Values(
        CapoCase{"NoneKeepsTheDesignedNames", "open_d", 0, {38, 45, 50, 54, 57, 62}, {"D", "A", "D", "F#", "A", "D"}},
        CapoCase{"StandardAtTwo", "standard", 2, {42, 47, 52, 57, 61, 66}, {"F#", "B", "E", "A", "C#", "F#"}},
        CapoCase{"HalfStepDownAtOneKeepsFlats",
                 "half_step_down",
                 1,
                 {40, 45, 50, 55, 59, 64},
                 {"E", "A", "D", "G", "B", "E"}},
        CapoCase{"HalfStepDownAtTwo", "half_step_down", 2, {41, 46, 51, 56, 60, 65}, {"F", "Bb", "Eb", "Ab", "C", "F"}},
        CapoCase{"OpenGAtTheLastFret", "open_g", 7, {45, 50, 57, 62, 66, 69}, {"A", "D", "A", "D", "F#", "A"}},
        CapoCase{
            "PastTheLastFretStaysThere", "standard", 12, {47, 52, 57, 62, 66, 71}, {"B", "E", "A", "D", "F#", "B"}}),
    [](const auto& row) { return std::string(row.param.name); });

struct NamesCase {
    const char* name;
    std::array<std::string_view, 6> names;
    std::optional<std::array<std::int16_t, 6>> notes;
    bool flats = false;
};
void PrintTo(const NamesCase& c, std::ostream* out)
{
    *out << c.name;
}

class NoteNames : public ::testing::TestWithParam<NamesCase> {};

// Six notes by name, from A1 to E5: a tuning of one's own, spelled as it was written.
TEST_P(NoteNames, MakeATuningOrNothing)
{
    const NamesCase& c = GetParam();
    const std::optional<Tuning> tuning = Tuning::fromNoteNames(c.names);
    ASSERT_EQ(tuning.has_value(), c.notes.has_value());
    if (!tuning)
        return;
    EXPECT_EQ(tuning->notes, *c.notes);
    EXPECT_EQ(tuning->flats, c.flats);
    // No number follows the key here, unlike that of a tuning read from storage.
    EXPECT_EQ(tuning->key, "custom");
}

// The first character is the letter in either case, so "b3" is the note B3 = 59 and sets no flats,
// while the second character of "Bb1" makes it 35 - 1 = 34 and does. One wrong name refuses all
// six: G#1 is 32, just under A1, and F5 is 77, just over E5.
INSTANTIATE_TEST_SUITE_P(Names, NoteNames,
                         ::testing::Values(NamesCase{"DADGAD",
                                                     {"D2", "A2", "D3", "G3", "A3", "D4"},
                                                     std::array<std::int16_t, 6>{38, 45, 50, 55, 57, 62}},
                                           NamesCase{"SharpsAndFlats",
                                                     {"Bb1", "F2", "Bb2", "Eb3", "G3", "C4"},
                                                     std::array<std::int16_t, 6>{34, 41, 46, 51, 55, 60},
                                                     true},
                                           NamesCase{"TheLowestAndHighest",
                                                     {"A1", "E2", "A2", "D3", "F#3", "E5"},
                                                     std::array<std::int16_t, 6>{33, 40, 45, 50, 54, 76}},
                                           NamesCase{"LowerCaseLetters",
                                                     {"e2", "a2", "d3", "g3", "b3", "e4"},
                                                     std::array<std::int16_t, 6>{40, 45, 50, 55, 59, 64}},
                                           NamesCase{"UnderA1", {"G#1", "A2", "D3", "G3", "A3", "D4"}, std::nullopt},
                                           NamesCase{"OverE5", {"D2", "A2", "D3", "G3", "A3", "F5"}, std::nullopt},
                                           NamesCase{"NoOctave", {"D", "A2", "D3", "G3", "A3", "D4"}, std::nullopt},
                                           NamesCase{"NotALetter", {"D2", "H2", "D3", "G3", "A3", "D4"}, std::nullopt},
                                           NamesCase{
                                               "TwoAccidentals", {"D2", "A##2", "D3", "G3", "A3", "D4"}, std::nullopt},
                                           NamesCase{"Empty", {"", "A2", "D3", "G3", "A3", "D4"}, std::nullopt}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Tuning, StandardIsTheDesignedOne)
{
    const Tuning& standard = Tuning::standard();
    EXPECT_EQ(standard.key, "standard");
    EXPECT_EQ(standard.notes, (std::array<std::int16_t, 6>{40, 45, 50, 55, 59, 64}));
    // Its captions are the designed ones, to the letter.
    const std::array<std::string, 6> designed = {
        "E (String #1 - Top String)",   "A (String #2)", "D (String #3)", "G (String #4)", "B (String #5)",
        "E (String #6 - Bottom String)"};
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(standard.caption(i), designed[i]);
}

TEST(Tuning, AnUnknownKeyIsStandard)
{
    // Keys must match exactly: "Drop D" is the name in a menu, not the key drop_d, and falls back
    // like any other unknown text.
    for (const char* key : {"", "Drop D", "drop-d", "garbage", "standard "})
        EXPECT_EQ(Tuning::fromKey(key).key, "standard") << key;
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
    // Before any press the current string is string 1, so its note goes from 40 to 38. After the
    // press of string 4 it is that string that follows the tuning, even though it was released.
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
    // The press started 40 and the tuning has since made the current note 38. Sending 38 here
    // would leave 40 sounding. Once stopped, the started note is forgotten, so the second release
    // falls back to 38.
    strings.Release();
    EXPECT_EQ(device.sent.back(), MidiTones::PackShortMessage(144, 40, 0));
    // Released again with nothing sounding (a stray release): the current note, as ever.
    strings.Release();
    EXPECT_EQ(device.sent.back(), MidiTones::PackShortMessage(144, 38, 0));
}

} // namespace
} // namespace corvale
