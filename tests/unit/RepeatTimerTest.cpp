/*
 * Exercises the reading of the repeat period from text and the timer that replays the current
 * string's note at that period. The timer runs against a fake clock, a fake view and a recording
 * MIDI output, so no real time passes: a test sets the view's text, calls the click, edit or tick
 * handler itself, and then reads what the fakes stored. The period text is parsed and rounded
 * first, and the outcome decides whether the clock starts, goes on or stops.
 */
#include "CaseNames.h"
#include "FakeMidiOut.h"
#include "Messages.h"
#include "MidiTones.h"
#include "RepeatPeriod.h"
#include "RepeatTimer.h"
#include "StringSelector.h"

#include "CLibraryLocale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <optional>

namespace corvale {
namespace {

using corvale::testing::PrintTo;

// An empty seconds means that the text is rejected; zero and negative numbers are still numbers
// here, and it is the timer that refuses them.
struct ParseCase {
    const char* name;
    const char* text;
    std::optional<double> seconds;
};

class Parse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(Parse, RoundsHalfToEvenAndRejectsNonNumbers)
{
    EXPECT_EQ(ParseRepeatSeconds(GetParam().text), GetParam().seconds);
}

// Ties go to the even neighbour, so 2.5 gives 2 but 1.5 also gives 2, and 0.5 gives 0. Exponents
// and hexadecimal are refused although strtod would take them.
INSTANTIATE_TEST_SUITE_P(
    Texts, Parse,
    ::testing::Values(ParseCase{"Whole", "5", 5.0}, ParseCase{"Blanks", "  12 ", 12.0},
                      ParseCase{"HalfDown", "2.5", 2.0}, ParseCase{"HalfUp", "1.5", 2.0},
                      ParseCase{"HalfToZero", "0.5", 0.0}, ParseCase{"HalfTo32", "31.5", 32.0},
                      ParseCase{"LeadingPoint", ".5", 0.0}, ParseCase{"Negative", "-3", -3.0},
                      ParseCase{"Plus", "+7", 7.0}, ParseCase{"Huge", "100000", 100000.0},
                      ParseCase{"ASecondFraction", "0.6", 1.0}, ParseCase{"NearlyThree", "2.7", 3.0},
                      ParseCase{"Empty", "", std::nullopt}, ParseCase{"Word", "five", std::nullopt},
                      ParseCase{"Exponent", "1e1", std::nullopt}, ParseCase{"TwoPoints", "1.2.3", std::nullopt},
                      ParseCase{"SignAlone", "-", std::nullopt}, ParseCase{"Hex", "0x10", std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Parse, AcceptsTheLocaleDecimalSeparator)
{
    EXPECT_EQ(ParseRepeatSeconds("2,5", ','), 2.0);
    // The point stays valid beside the locale's comma; 3.5 is a tie whose even neighbour is 4.
    EXPECT_EQ(ParseRepeatSeconds("3.5", ','), 4.0);
}

// With the C library in a comma locale, as the window sets it under German, the box reads and
// rounds as under C: strtod would have stopped at the rewritten point ("0,6" -> 0, "2,7" -> 2).
TEST_P(Parse, ReadsTheSameWithTheCLibraryInACommaLocale)
{
    const testing::CLibraryLocale german("de_DE");
    if (!german.active())
        GTEST_SKIP() << "no de_DE locale could be made (Debian's locales package)";
    EXPECT_EQ(ParseRepeatSeconds(GetParam().text), GetParam().seconds);
    std::string comma = GetParam().text;
    // Texts without a point pass through unchanged, and "1.2.3" becomes "1,2,3", which must be
    // rejected just the same.
    std::replace(comma.begin(), comma.end(), '.', ',');
    EXPECT_EQ(ParseRepeatSeconds(comma, ','), GetParam().seconds) << comma;
}

// Only records what it is told and never fires; the tests call Timer1Tick themselves.
class FakeClock : public RepeatClock {
public:
    void setIntervalMs(int ms) override { interval = ms; }
    void start() override { running = true; }
    void stop() override { running = false; }
    bool isRunning() const override { return running; }
    // No test expects 15000, so a matching interval proves that setIntervalMs was called.
    int interval = 15000;
    bool running = false;
};

class FakeRepeatView : public RepeatView {
public:
    std::string repeatText() override { return text; }
    // Storing the state does not call Check1Click back, so unchecking the box from the handler
    // causes no second click.
    void setRepeatChecked(bool c) override { checked = c; }
    void showMessage(const std::string& t) override { messages.push_back(t); }
    void setStatusText(const std::string& t) override { panel = t; }
    std::string text = "5";
    bool checked = false;
    std::vector<std::string> messages;
    std::string panel;
};

// The members build on each other by reference and are constructed in the order declared, so
// trace, device, tones and strings must stay above repeat.
class RepeatTimerTest : public ::testing::Test {
protected:
    RepeatTimerTest()
    {
        tones.OpenMidiOut();
        strings.ResetNote();
        // Drops whatever opening and resetting sent, so that the tests see only what comes after
        // the set-up.
        device.sent.clear();
    }

    // The user's click: the box flips first, then the handling runs.
    void click()
    {
        view.checked = !view.checked;
        repeat.Check1Click();
    }

    testing::TraceLog trace;
    testing::FakeMidiOut device{trace};
    MidiTones tones{device};
    // StringSelector needs a view for its arrows, but nothing here looks at them.
    struct NoArrows : ArrowView {
        void moveArrow(Arrow, int, int) override {}
        void setArrowVisible(Arrow, bool) override {}
    } arrows;
    StringSelector strings{arrows, tones};
    FakeClock clock;
    FakeRepeatView view;
    RepeatTimer repeat{clock, view, tones, strings};
};

// intervalMs is compared only when starts is true; the rejected rows carry 0 as filler.
struct ClickCase {
    const char* name;
    const char* text;
    bool starts;
    int intervalMs; // when it starts
};

class Clicks : public RepeatTimerTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(Clicks, StartWithAValidNumberAndRejectTheRest)
{
    const ClickCase& c = GetParam();
    view.text = c.text;
    click();
    EXPECT_EQ(clock.running, c.starts);
    // click() has already checked the box, so for a rejected text the handler must have unchecked
    // it again.
    EXPECT_EQ(view.checked, c.starts);
    if (c.starts) {
        EXPECT_EQ(clock.interval, c.intervalMs);
        EXPECT_TRUE(view.messages.empty());
        // One MIDI note-on, lowest byte first: 0x90 is the status, 0x28 is note 40 (E2) and 0x64
        // is velocity 100. It shows that the first note sounds at the click, before any tick.
        EXPECT_EQ(device.sent, std::vector<std::uint32_t>{0x00642890u});
    } else {
        EXPECT_EQ(view.messages, std::vector<std::string>{messages::kRepeatPeriod});
        EXPECT_TRUE(device.sent.empty());
    }
}

// 31 is accepted and 32 is not, and 1 is accepted while 0 is not. 2.5 runs at 2000 ms because the
// rounded value is used, and 0.5 is refused as it rounds to 0.
INSTANTIATE_TEST_SUITE_P(Texts, Clicks,
                         ::testing::Values(ClickCase{"ThirtyOne", "31", true, 31000}, ClickCase{"One", "1", true, 1000},
                                           ClickCase{"TwoAndAHalf", "2.5", true, 2000},
                                           ClickCase{"ThirtyTwo", "32", false, 0}, ClickCase{"Zero", "0", false, 0},
                                           ClickCase{"MinusThree", "-3", false, 0},
                                           ClickCase{"HundredThousand", "100000", false, 0},
                                           ClickCase{"Half", "0.5", false, 0}, ClickCase{"Text", "soon", false, 0},
                                           ClickCase{"Empty", "", false, 0}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(RepeatTimerTest, ASecondClickStopsWithoutAnotherNote)
{
    click();
    click();
    EXPECT_FALSE(clock.running);
    EXPECT_FALSE(view.checked);
    // The single message is the note of the first click.
    EXPECT_EQ(device.sent.size(), 1u);
}

TEST_F(RepeatTimerTest, TicksPlayTheCurrentStringAndCountSinceSwitchingOn)
{
    click();
    repeat.Timer1Tick();
    repeat.Timer1Tick();
    // The note played at the click is not counted, only the two ticks are.
    EXPECT_EQ(view.panel, "2");
    strings.Press(5);
    repeat.Timer1Tick();
    // Byte 0x40 is note 64 (E4), the string pressed while the repeat was running; the tick looks
    // up the string each time.
    EXPECT_EQ(device.sent.back(), 0x00644090u);
    click();
    // Off and on again starts the count afresh, so the next tick shows 1 and not 4.
    click();
    repeat.Timer1Tick();
    EXPECT_EQ(view.panel, "1");
}

TEST_F(RepeatTimerTest, TypingFortyFiveOverFiveWhileRepeating)
{
    click();
    // On the way to 45 the box holds a valid 4 for a moment, which takes effect at once.
    view.text = "4";
    repeat.Text1Change();
    EXPECT_EQ(clock.interval, 4000);
    EXPECT_TRUE(clock.running);
    view.text = "45";
    repeat.Text1Change();
    EXPECT_EQ(view.messages, std::vector<std::string>{messages::kRepeatPeriod});
    EXPECT_FALSE(clock.running);
    EXPECT_FALSE(view.checked);
    // The refused text stays in the box for the user to correct.
    EXPECT_EQ(view.text, "45");
}

TEST_F(RepeatTimerTest, AValidEditChangesThePeriodButNeverStartsTheRepeat)
{
    view.text = "10";
    repeat.Text1Change();
    EXPECT_EQ(clock.interval, 10000);
    EXPECT_FALSE(clock.running);
    EXPECT_TRUE(device.sent.empty());
}

// An empty or half-typed box is normal during an edit, so the old period of 5000 ms goes on. The
// same kind of text at a click does bring the message.
TEST_F(RepeatTimerTest, TextThatIsNoNumberIsLeftAloneWhileTyping)
{
    click();
    view.text = "";
    repeat.Text1Change();
    view.text = "x";
    repeat.Text1Change();
    EXPECT_TRUE(view.messages.empty());
    EXPECT_TRUE(clock.running);
    EXPECT_EQ(clock.interval, 5000);
}

} // namespace
} // namespace corvale
