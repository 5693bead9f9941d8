/*
 * Runs the settings session on an in-memory store and compares what it reads, what it writes and
 * what it tells the user. Values go into the store as text under "section/name" keys, the session
 * turns them into typed values or defaults, and its writes are followed in the store's trace or
 * its map. The player's own tunings are numbered groups of keys: reading stops at the first unused
 * number, and writing numbers them again from one while keeping those that could not be read.
 */
#include "CLibraryLocale.h"
#include "CaseNames.h"
#include "FakeSettingsStore.h"
#include "SettingsSession.h"
#include "Tuning.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QWidget>

#include <functional>

namespace corvale {
namespace {

// The session on an in-memory store, with the messages it would show kept.
struct Session {
    // The trace comes before the store that writes to it, and the messages before the session
    // whose callback fills them: members are constructed in this order and destroyed in reverse.
    testing::TraceLog trace;
    testing::FakeSettingsStore store{trace};
    std::vector<std::string> messages;
    // The callback captures this, so a Session must stay where it was built and must not be copied
    // or moved.
    SettingsSession session{store,
                            [this](const QString& text, QMessageBox::Icon) { messages.push_back(text.toStdString()); }};
};

using corvale::testing::PrintTo;

struct ReadCase {
    const char* name;
    const char* key;
    const char* stored; // nullptr: not stored
    // A predicate instead of an expected value, because the getters return different types.
    std::function<bool(SettingsSession&)> holds;
};

class Reads : public ::testing::TestWithParam<ReadCase> {};

TEST_P(Reads, GiveEachValueItsTypeOrItsDefault)
{
    Session s;
    // With nullptr the key stays absent, which is a different case from a key with empty text.
    if (GetParam().stored)
        s.store.values[GetParam().key] = GetParam().stored;
    EXPECT_TRUE(GetParam().holds(s.session));
    // Reading writes nothing back.
    EXPECT_TRUE(s.trace.only("write").empty());
}

// Text that cannot be used gives the default and is not forced into range: 70000 does not fit 16
// bits, so the noise filter reads 500, not 32767. Blanks around the precise reading and the tuning
// key are ignored, while the repeat text comes back with its blanks. For the precise reading only
// 0 means off, so even "off" reads as on.
INSTANTIATE_TEST_SUITE_P(Settings, Reads,
                         ::testing::Values(ReadCase{"ReferenceMissing", "Startup/tuning_freq", nullptr,
                                                    [](SettingsSession& s) { return s.referencePitch() == 440; }},
                                           ReadCase{"ReferenceStored", "Startup/tuning_freq", "432",
                                                    [](SettingsSession& s) { return s.referencePitch() == 432; }},
                                           ReadCase{"ReferenceNoNumber", "Startup/tuning_freq", "A4",
                                                    [](SettingsSession& s) { return s.referencePitch() == 440; }},
                                           ReadCase{"NoiseRoundedHalfToEven", "Startup/noise_filter", "440.5",
                                                    [](SettingsSession& s) { return s.noiseFilter() == 440; }},
                                           ReadCase{"NoiseBeyondSixteenBits", "Startup/noise_filter", "70000",
                                                    [](SettingsSession& s) { return s.noiseFilter() == 500; }},
                                           ReadCase{"RepeatTextAsItIs", "Startup/repeat_sec", " 7 ",
                                                    [](SettingsSession& s) {
                                                        return s.repeatSeconds() == QStringLiteral(" 7 ");
                                                    }},
                                           ReadCase{"PreciseOffOnlyForZero", "Settings/precise_reading", " 0 ",
                                                    [](SettingsSession& s) { return !s.preciseReading(); }},
                                           ReadCase{"PreciseOnForAnythingElse", "Settings/precise_reading", "off",
                                                    [](SettingsSession& s) { return s.preciseReading(); }},
                                           ReadCase{"TuningByKey", "Settings/tuning", " drop_d ",
                                                    [](SettingsSession& s) { return s.tuningKey() == "drop_d"; }},
                                           ReadCase{"TuningMissingIsStandard", "Settings/tuning", nullptr,
                                                    [](SettingsSession& s) { return s.tuningKey() == "standard"; }}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(SettingsSession, WritesTheUsersChoicesInTheirStoredForm)
{
    Session s;
    s.session.writePreciseReading(false);
    s.session.writeTuning(Tuning::fromKey("open_g"));
    s.session.writeReferencePitch(466);
    s.session.saveStartup(1200, QStringLiteral("7"));
    // The whole list is compared, so the order of the writes and the absence of further ones count
    // too. A false flag is stored as 0, and saveStartup writes the noise filter before the repeat
    // text.
    EXPECT_EQ(s.trace.only("write"),
              (std::vector<std::string>{"write Settings/precise_reading=0", "write Settings/tuning=open_g",
                                        "write Startup/tuning_freq=466", "write Startup/noise_filter=1200",
                                        "write Startup/repeat_sec=7"}));
}

TEST(SettingsSession, AMinimizedWindowKeepsItsLastPlace)
{
    Session s;
    QWidget window;
    window.setGeometry(150, 75, 770, 659);
    s.session.saveGeometry(window);
    // Places and sizes are stored as 15 times the pixel value: 150 * 15 = 2250 for the left edge
    // and 770 * 15 = 11550 for the width.
    EXPECT_EQ(s.store.values.value("Settings/MainLeft"), "2250");
    EXPECT_EQ(s.store.values.value("Settings/MainWidth"), "11550");
    // Emptied so that any key written for the minimized window would show up.
    s.store.values.clear();
    window.showMinimized();
    s.session.saveGeometry(window);
    EXPECT_TRUE(s.store.values.isEmpty());
}

// Under Wayland the window cannot know its place (it reads as the decoration's margins): the place
// an X11 session stored stays, and only the size is written.
TEST(SettingsSession, WhereThePlatformCannotPlaceWindowsTheStoredPlaceStays)
{
    Session s;
    // The place left by an earlier session, equal to 150 and 75 pixels.
    s.store.values.insert("Settings/MainLeft", "2250");
    s.store.values.insert("Settings/MainTop", "1125");
    QWidget window;
    window.setGeometry(-45, -450, 770, 659);
    // The false says that the position is not to be relied on. Without it the left edge would be
    // overwritten with -45 * 15 = -675.
    s.session.saveGeometry(window, false);
    EXPECT_EQ(s.store.values.value("Settings/MainLeft"), "2250");
    EXPECT_EQ(s.store.values.value("Settings/MainTop"), "1125");
    EXPECT_EQ(s.store.values.value("Settings/MainWidth"), "11550");
    // The height follows the same factor: 659 * 15 = 9885.
    EXPECT_EQ(s.store.values.value("Settings/MainHeight"), "9885");
}

TEST(SettingsSession, SaysSoWhenTheSettingsCannotBeSaved)
{
    Session s;
    s.session.flush();
    // A flush that succeeds stays silent; only a reason from the store leads to a message.
    EXPECT_TRUE(s.messages.empty());
    s.store.flushProblem = QStringLiteral("Permission denied");
    s.session.flush();
    EXPECT_EQ(
        s.messages,
        std::vector<std::string>{"Corvale could not save its settings to \"/fake/Corvale.conf\": Permission denied."});
}

// A store with tuning number `number` of the player's own, each of its three keys where given.
void storeTuning(testing::FakeSettingsStore& store, int number, const char* name, const char* notes,
                 const char* cents = nullptr)
{
    const QString key = QStringLiteral("Tunings/custom_%1_").arg(number);
    // A null text leaves its key out of the store altogether, which is how the tests make
    // incomplete tunings. The key is put together from its parts, such as Tunings/custom_1_notes.
    for (const auto& [part, text] : {std::pair{"name", name}, std::pair{"notes", notes}, std::pair{"cents", cents}}) {
        if (text)
            store.values[key + QLatin1String(part)] = QString::fromUtf8(text);
    }
}

// Joins key and menu text, so that one comparison covers the numbering, the names and the order.
std::vector<std::string> keysOf(const std::vector<Tuning>& tunings)
{
    std::vector<std::string> keys;
    keys.reserve(tunings.size());
    for (const Tuning& tuning : tunings)
        keys.push_back(tuning.key + "=" + tuning.menuText);
    return keys;
}

// Read up to the first number that has none of its keys; one that cannot be read is left out and
// named once, and reading writes nothing.
TEST(CustomTunings, AreReadInOrderAndTheUnreadableNamedOnce)
{
    Session s;
    // Number 1 is complete, 2 has three notes in place of six, 3 has no name, and 4 lacks only its
    // cents, which is allowed. Number 5 is unused, so 6 is neither read nor reported.
    storeTuning(s.store, 1, "My DADGAD", "D2 A2 D3 G3 A3 D4", "0 0 0 0 -1.5 2");
    storeTuning(s.store, 2, "Broken", "D2 A2 D3", "0 0 0 0 0 0");
    storeTuning(s.store, 3, nullptr, "D2 A2 D3 G3 A3 D4");
    storeTuning(s.store, 4, "Low B", "B1 E2 A2 D3 F#3 B3");
    storeTuning(s.store, 6, "Past the gap", "B1 E2 A2 D3 F#3 B3");
    const std::vector<Tuning> tunings = s.session.customTunings();
    // Reading keeps the stored numbers: the second tuning is still custom_4 although two before it
    // were left out.
    EXPECT_EQ(keysOf(tunings), (std::vector<std::string>{"custom_1=My DADGAD", "custom_4=Low B"}));
    EXPECT_EQ(tunings[0].cents, (std::array<double, 6>{0, 0, 0, 0, -1.5, 2}));
    // An unreadable tuning is named by its key, with its name in brackets where it has one.
    EXPECT_EQ(s.messages,
              (std::vector<std::string>{"These tunings of your own cannot be read and are left out of the "
                                        "Tuning menu: custom_2 (Broken), custom_3. They stay in the "
                                        "settings file as they are."}));
    EXPECT_TRUE(s.trace.only("write").empty());
    EXPECT_TRUE(s.trace.only("remove").empty());
}

// Deleting the first tuning moves the others down; the unreadable ones keep their texts, and
// their number where tunings still come before them.
TEST(CustomTunings, AreWrittenFromOneWithoutGapsAroundTheUnreadable)
{
    Session s;
    storeTuning(s.store, 1, "First", "D2 A2 D3 G3 A3 D4");
    storeTuning(s.store, 2, "Second", "C2 G2 C3 F3 A3 D4", "0 0 0 0 0 0");
    // Z4 is no note name, so this tuning is unreadable although it has six entries.
    storeTuning(s.store, 3, "Broken", "D2 A2 D3 G3 A3 Z4", "0 0 0 0 0 0");
    storeTuning(s.store, 4, "Fourth", "B1 E2 A2 D3 F#3 B3", "0 0 0 0 0 3");
    std::vector<Tuning> tunings = s.session.customTunings();
    ASSERT_EQ(tunings.size(), 3u);
    // Leaves Second and Fourth, which are to be written as numbers 1 and 2. Broken can then stay
    // at 3.
    tunings.erase(tunings.begin());
    tunings[0].menuText = "Second, renamed";
    const std::vector<Tuning> kept = s.session.writeCustomTunings(tunings);
    EXPECT_EQ(keysOf(kept), (std::vector<std::string>{"custom_1=Second, renamed", "custom_2=Fourth"}));
    // The map is compared as a whole, so a leftover custom_4 key would fail the test as surely as
    // a wrong value.
    QMap<QString, QString> expected;
    expected["Tunings/custom_1_name"] = "Second, renamed";
    expected["Tunings/custom_1_notes"] = "C2 G2 C3 F3 A3 D4";
    expected["Tunings/custom_1_cents"] = "0 0 0 0 0 0";
    expected["Tunings/custom_2_name"] = "Fourth";
    expected["Tunings/custom_2_notes"] = "B1 E2 A2 D3 F#3 B3";
    expected["Tunings/custom_2_cents"] = "0 0 0 0 0 3";
    expected["Tunings/custom_3_name"] = "Broken";
    expected["Tunings/custom_3_notes"] = "D2 A2 D3 G3 A3 Z4";
    expected["Tunings/custom_3_cents"] = "0 0 0 0 0 0";
    EXPECT_EQ(s.store.values, expected);

    // None left: the unreadable one moves down to 1, its texts as they were, its missing key still missing.
    Session t;
    storeTuning(t.store, 1, "Gone", "D2 A2 D3 G3 A3 D4");
    storeTuning(t.store, 2, "Broken", "D2 A2 D3");
    // The list is dropped, but the store is still read before it is written, in the same order as
    // above.
    t.session.customTunings();
    EXPECT_TRUE(t.session.writeCustomTunings({}).empty());
    QMap<QString, QString> moved;
    // There is no cents key in the expected map: none may be made up for a tuning that cannot be
    // read.
    moved["Tunings/custom_1_name"] = "Broken";
    moved["Tunings/custom_1_notes"] = "D2 A2 D3";
    EXPECT_EQ(t.store.values, moved);
}

// The offsets are written with a point whatever the language: the file reads the same everywhere.
TEST(CustomTunings, KeepAPointInEveryLocale)
{
    testing::CLibraryLocale german("de_DE");
    if (!german.active())
        GTEST_SKIP() << "the de_DE locale cannot be compiled here";
    // Sets Qt's default locale as well, since it is separate from the C library's and either could
    // bring in a decimal comma.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Session s;
    Tuning sweet = Tuning::fromKey("dadgad");
    sweet.menuText = "Süß";
    sweet.cents = {0, 0, 0, 0, -1.5, 2.25};
    s.session.writeCustomTunings({sweet});
    // Put back before the first check, so that a failing one cannot leave later tests in German.
    QLocale::setDefault(QLocale::c());
    // Offsets are stored with at most one decimal, so 2.25 becomes 2.3 and whole numbers carry no
    // point.
    EXPECT_EQ(s.store.values.value("Tunings/custom_1_cents"), QStringLiteral("0 0 0 0 -1.5 2.3"));
    Session again;
    // A second session starts from the stored text alone, so the values below cannot come from
    // anything the first one remembers.
    again.store.values = s.store.values;
    const std::vector<Tuning> read = again.session.customTunings();
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].menuText, "Süß");
    EXPECT_EQ(read[0].cents, (std::array<double, 6>{0, 0, 0, 0, -1.5, 2.3}));
}

} // namespace
} // namespace corvale
