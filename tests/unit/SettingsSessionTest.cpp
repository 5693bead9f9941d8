#include "CaseNames.h"
#include "FakeSettingsStore.h"
#include "SettingsSession.h"
#include "Tuning.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <functional>

namespace corvale {
namespace {

// The session on an in-memory store, with the messages it would show kept.
struct Session {
    testing::TraceLog trace;
    testing::FakeSettingsStore store{trace};
    std::vector<std::string> messages;
    SettingsSession session{store,
                            [this](const QString& text, QMessageBox::Icon) { messages.push_back(text.toStdString()); }};
};

using corvale::testing::PrintTo;

struct ReadCase {
    const char* name;
    const char* key;
    const char* stored; // nullptr: not stored
    std::function<bool(SettingsSession&)> holds;
};

class Reads : public ::testing::TestWithParam<ReadCase> {};

TEST_P(Reads, GiveEachValueItsTypeOrItsDefault)
{
    Session s;
    if (GetParam().stored)
        s.store.values[GetParam().key] = GetParam().stored;
    EXPECT_TRUE(GetParam().holds(s.session));
    // Reading writes nothing back.
    EXPECT_TRUE(s.trace.only("write").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Settings, Reads,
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
                               [](SettingsSession& s) { return s.repeatSeconds() == QStringLiteral(" 7 "); }},
                      ReadCase{"PreciseOffOnlyForZero", "Settings/precise_reading", " 0 ",
                               [](SettingsSession& s) { return !s.preciseReading(); }},
                      ReadCase{"PreciseOnForAnythingElse", "Settings/precise_reading", "off",
                               [](SettingsSession& s) { return s.preciseReading(); }},
                      ReadCase{"TuningByKey", "Settings/tuning", "drop_d",
                               [](SettingsSession& s) { return std::string(s.tuning().key) == "drop_d"; }},
                      ReadCase{"TuningUnknownIsStandard", "Settings/tuning", "Drop D",
                               [](SettingsSession& s) { return &s.tuning() == &Tuning::standard(); }}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(SettingsSession, WritesTheUsersChoicesInTheirStoredForm)
{
    Session s;
    s.session.writePreciseReading(false);
    s.session.writeTuning(Tuning::fromKey("open_g"));
    s.session.writeReferencePitch(466);
    s.session.saveStartup(1200, QStringLiteral("7"));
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
    EXPECT_EQ(s.store.values.value("Settings/MainLeft"), "2250");
    EXPECT_EQ(s.store.values.value("Settings/MainWidth"), "11550");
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
    s.store.values.insert("Settings/MainLeft", "2250");
    s.store.values.insert("Settings/MainTop", "1125");
    QWidget window;
    window.setGeometry(-45, -450, 770, 659);
    s.session.saveGeometry(window, false);
    EXPECT_EQ(s.store.values.value("Settings/MainLeft"), "2250");
    EXPECT_EQ(s.store.values.value("Settings/MainTop"), "1125");
    EXPECT_EQ(s.store.values.value("Settings/MainWidth"), "11550");
    EXPECT_EQ(s.store.values.value("Settings/MainHeight"), "9885");
}

TEST(SettingsSession, SaysSoWhenTheSettingsCannotBeSaved)
{
    Session s;
    s.session.flush();
    EXPECT_TRUE(s.messages.empty());
    s.store.flushProblem = QStringLiteral("Permission denied");
    s.session.flush();
    EXPECT_EQ(
        s.messages,
        std::vector<std::string>{"Corvale could not save its settings to \"/fake/Corvale.conf\": Permission denied."});
}

} // namespace
} // namespace corvale
