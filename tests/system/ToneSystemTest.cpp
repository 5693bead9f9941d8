// The reference tones as a user hears them: the running window with its real synthesiser, playing
// into the private server's null sink, whose monitor is captured and read with the estimator.

#include "Backends.h"
#include "CaseNames.h"
#include "DetectPitch.h"
#include "EventLoop.h"
#include "FakeSettingsStore.h"
#include "FluidSynthMidiOut.h"
#include "FundamentalTracker.h"
#include "MidiTones.h"
#include "PulseConnection.h"
#include "PulseRecorder.h"
#include "SilentServer.h"
#include "TuningReading.h"
#include "frmMain.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMenu>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace corvale {
namespace {

using corvale::testing::PrintTo;

using testing::uiThreadPost;

class MonitorReadings : public AudioRecorderEvents {
public:
    explicit MonitorReadings(PulseRecorder& recorder)
        : m_recorder(recorder)
    {
        recorder.setEventHandler(this);
    }
    void EndArrayRecord(std::int32_t) override
    {
        const auto block = m_recorder.GetSamples();
        ++blocks;
        for (const auto s : block)
            peak = std::max(peak, std::abs(int(s)));
        const float hz = DetectPitch(block, kWindowLength, kEstimatorSampleRate);
        if (hz > 0.0f) {
            notes.push_back(NoteLabel(ReadingFor(hz, 440.0)));
            const FundamentalMeasurement partialOne = m_tracker.measure(block, hz, 44100);
            if (partialOne.measured)
                partialOneHz.push_back(partialOne.frequencyHz);
        }
        m_tracker.keep(block);
    }
    void Timer(std::int32_t, std::int32_t, std::int32_t) override {}
    void CaptureLost(const std::string&) override {}
    std::vector<std::string> notes;
    std::vector<double> partialOneHz; // of every block with a pitch, where it could be measured
    int blocks = 0;
    int peak = 0;

private:
    PulseRecorder& m_recorder;
    FundamentalTracker m_tracker;
};

struct ToneCase {
    const char* name;
    int option;
    const char* reads;
};

// The window with its real synthesiser and recorder, on the suite's server; no message expected.
// A window on the real capture and tones. With `measured`, the test waits until the notes'
// measurement is ready before it presses anything, as a user who presses a second after the
// window shows has it (a press itself never waits: it then plays by the reference's whole cents).
std::unique_ptr<frmMain> playingWindow(testing::FakeSettingsStore& store, bool measured = false)
{
    frmMainServices services;
    services.makeRecorder = [] { return std::make_unique<PulseRecorder>(uiThreadPost()); };
    auto synth = std::make_unique<FluidSynthMidiOut>(CORVALE_SOUNDFONT);
    FluidSynthMidiOut* tones = synth.get();
    services.midiOut = std::move(synth);
    services.settings = &store;
    services.messageBox = [](QWidget*, const QString& text, QMessageBox::Icon) {
        ADD_FAILURE() << "message: " << text.toStdString();
    };
    auto window = std::make_unique<frmMain>(std::move(services));
    window->Form_Load();
    window->show();
    if (measured) {
        EXPECT_EQ(tones->awaitTonePlan(), TonePlan::Source::Measured);
    }
    return window;
}

class Tones : public ::testing::TestWithParam<ToneCase> {};

// What the server says of its sources, for a test that could not have the sink's monitor.
std::string serverSources()
{
    std::string said;
    if (FILE* pipe = ::popen("pactl list short sources 2>&1; pactl info 2>&1 | head -n 4", "r")) {
        char line[512];
        while (std::fgets(line, sizeof line, pipe))
            said += line;
        ::pclose(pipe);
    }
    return said;
}

// A recorder on the null sink's monitor, recording. The server may be busy taking a device or a
// client that just went: it is asked again for up to five seconds.
std::unique_ptr<PulseRecorder> recordTheSinksMonitor()
{
    QElapsedTimer clock;
    clock.start();
    while (true) {
        auto monitor = std::make_unique<PulseRecorder>(uiThreadPost());
        // The recorder asks the server for its devices without waiting; here the test waits.
        testing::runEventsUntil([&] { return !monitor->ServerPending(); }, 5000);
        const int count = monitor->DeviceCount();
        for (int i = 0; i <= count; ++i) {
            monitor->SelectDevice(static_cast<std::int16_t>(i));
            if (monitor->DeviceSourceName() == "tuner_sink.monitor")
                break;
        }
        if (monitor->DeviceSourceName() == "tuner_sink.monitor") {
            monitor->SetFormat(44100, 1);
            monitor->SetBlockSize(4410);
            monitor->SetTimerInterval(50);
            if (monitor->StartRecord())
                return monitor;
        }
        if (clock.elapsed() > 5000) {
            ADD_FAILURE() << "no recording of tuner_sink.monitor (" << count << " sources listed); the server says:\n"
                          << serverSources();
            return nullptr;
        }
        testing::runEventsFor(250);
    }
}

// Holds the string button until the monitor of the null sink has read `note` five times.
int holdUntilHeard(frmMain& window, int option, const std::string& note, std::vector<double>* partialOneHz = nullptr)
{
    const std::unique_ptr<PulseRecorder> recording = recordTheSinksMonitor();
    if (!recording)
        return -1;
    PulseRecorder& monitor = *recording;
    MonitorReadings readings(monitor);
    QRadioButton* button = window.Options[static_cast<std::size_t>(option)];
    QTest::mousePress(button, Qt::LeftButton);
    QElapsedTimer clock;
    clock.start();
    auto matching = [&] { return int(std::count(readings.notes.begin(), readings.notes.end(), note)); };
    // Generous: a slow build (a thread checker) measures the notes at open far slower.
    while (matching() < 5 && clock.elapsed() < 20000)
        QTest::qWait(20);
    QTest::mouseRelease(button, Qt::LeftButton);
    monitor.StopRecord();
    if (partialOneHz)
        *partialOneHz = readings.partialOneHz;
    return matching();
}

TEST_P(Tones, HoldingAStringButtonPutsItsNoteOnTheSink)
{
    testing::TraceLog trace;
    testing::FakeSettingsStore store(trace);
    const auto window = playingWindow(store);
    // Held for as long as it takes the monitor to hand over half a second of the note.
    EXPECT_GE(holdUntilHeard(*window, GetParam().option, GetParam().reads), 5);
    window->close();
}

// A server of its own, to stop and start without touching the suite's.
class RestartedServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = std::string(CORVALE_TEST_TMP) + "/tone-server";
        previous = std::getenv("PULSE_SERVER") ? std::getenv("PULSE_SERVER") : "";
        setenv("PULSE_SERVER", ("unix:" + dir + "/native").c_str(), 1);
    }
    void TearDown() override
    {
        std::system(("bash " CORVALE_PULSE_SCRIPT " stop " + dir).c_str());
        setenv("PULSE_SERVER", previous.c_str(), 1);
    }
    void start() { ASSERT_EQ(std::system(("bash " CORVALE_PULSE_SCRIPT " start " + dir).c_str()), 0); }
    void kill() { std::system(("kill -9 $(cat " + dir + "/server-pids)").c_str()); }

    std::unique_ptr<frmMain> makeWindow()
    {
        frmMainServices services;
        // One connection for capture and the tones, as the program has.
        const auto connection = std::make_shared<PulseConnection>("Corvale");
        services.makeRecorder = [connection] { return MakeRecorder(connection, testing::uiThreadPost()); };
        services.midiOut = MakeMidiOut(connection);
        services.settings = &store;
        services.messageBox = [this](QWidget*, const QString& text, QMessageBox::Icon) { messages << text; };
        auto window = std::make_unique<frmMain>(std::move(services));
        window->Form_Load();
        window->show();
        return window;
    }

    std::string dir;
    std::string previous;
    testing::TraceLog trace;
    testing::FakeSettingsStore store{trace};
    QStringList messages;
};

TEST_F(RestartedServer, TheTonesSoundAgainAfterTheServerRestarts)
{
    start();
    auto window = makeWindow();
    EXPECT_GE(holdUntilHeard(*window, 0, "E2"), 5);
    kill();
    testing::runEventsFor(300);
    start();
    EXPECT_GE(holdUntilHeard(*window, 5, "E4"), 5) << window->sbStatusBar->currentMessage().toStdString();
    EXPECT_TRUE(messages.isEmpty()) << messages.join("; ").toStdString();
}

TEST_F(RestartedServer, WithoutAServerAPressSaysSoAndTheTonesSoundOnceItCame)
{
    auto window = makeWindow();
    QTest::mousePress(window->Options[0], Qt::LeftButton);
    QTest::mouseRelease(window->Options[0], Qt::LeftButton);
    // The server's socket is not there: the reason is the system's, not a leftover of the attempt.
    EXPECT_EQ(
        window->sbStatusBar->currentMessage(),
        QStringLiteral("The reference tones cannot sound: the sound server cannot be reached (Connection refused)."));
    start();
    EXPECT_GE(holdUntilHeard(*window, 0, "E2"), 5);
    EXPECT_TRUE(messages.isEmpty()) << messages.join("; ").toStdString();
}

// A server that takes the connection and never answers: a note does not wait for it (the
// connection's own timeout is 2 s), it is reported at once.
TEST(SilentServer, ANoteIsReportedNotWaitedFor)
{
    testing::SilentServer silent(std::string(CORVALE_TEST_TMP) + "/silent-server");
    auto connection = std::make_shared<PulseConnection>("silent test");
    {
        FluidSynthMidiOut synth(CORVALE_SOUNDFONT, FluidSynthMidiOut::Output::PulseAudio, connection);
        MidiTones tones(synth);
        std::string reason;
        tones.setSilentHandler([&](const std::string& why) { reason = why; });
        tones.OpenMidiOut();
        ASSERT_NE(tones.hMidiPlay(), 0u);
        for (int press = 0; press < 3; ++press) {
            QElapsedTimer clock;
            clock.start();
            tones.SendMidiOut(MidiTones::kNoteOn, 40, MidiTones::kVelocity);
            EXPECT_LT(clock.elapsed(), 1000) << "press " << press;
            tones.SendMidiOut(MidiTones::kNoteOn, 40, 0);
        }
        EXPECT_NE(reason.find("cannot be reached"), std::string::npos) << reason;
        tones.CloseMidiOut();
    }
}

// Tuner > Tuning > Drop D, then holding String #1: the sink carries D2 (73.42 Hz).
TEST(TuningSystem, DropDPlaysDTwoOnTheLowString)
{
    testing::TraceLog trace;
    testing::FakeSettingsStore store(trace);
    const auto made = playingWindow(store);
    frmMain& window = *made;
    QAction* dropD = nullptr;
    for (QAction* item : window.mnuTuning->actions())
        if (item->objectName() == "mnuTuningDropD")
            dropD = item;
    ASSERT_NE(dropD, nullptr);
    dropD->trigger();
    EXPECT_GE(holdUntilHeard(window, 0, "D2"), 5);
    window.close();
}

// With the reference at A4 = 432 Hz (stored from an earlier run), String #1 sounds E2 at 432's
// pitch, 80.91 Hz, where the meter reads zero: partial 1 of what the sink carries.
TEST(TuningSystem, AtFourThirtyTwoTheLowStringSoundsWhereTheMeterReadsZero)
{
    testing::TraceLog trace;
    testing::FakeSettingsStore store(trace);
    store.values["Startup/tuning_freq"] = "432";
    const auto made = playingWindow(store, true);
    std::vector<double> partialOne;
    EXPECT_GE(holdUntilHeard(*made, 0, "E2", &partialOne), 5);
    made->close();
    ASSERT_GE(partialOne.size(), 5u);
    std::sort(partialOne.begin(), partialOne.end());
    const double median = partialOne[partialOne.size() / 2];
    const double expected = 432.0 * std::exp2((40 - 69) / 12.0);
    EXPECT_NEAR(1200.0 * std::log2(median / expected), 0.0, 0.3) << median << " Hz for " << expected << " Hz";
}

INSTANTIATE_TEST_SUITE_P(Strings, Tones, ::testing::Values(ToneCase{"LowE", 0, "E2"}, ToneCase{"HighE", 5, "E4"}),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace corvale
