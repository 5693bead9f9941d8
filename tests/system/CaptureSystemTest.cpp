// Capture against a real PulseAudio server that the test suite starts privately: a null sink and
// a 330 Hz sine source at half of full scale (PULSE_SERVER names it).

#include "Backends.h"
#include "BlockAnalyzer.h"
#include "CaptureSwitch.h"
#include "CaseNames.h"
#include "DetectPitch.h"
#include "EventLoop.h"
#include "FakeMidiOut.h"
#include "FakeSettingsStore.h"
#include "PulseConnection.h"
#include "PulseRecorder.h"
#include "ReferencePitchDialog.h"
#include "SilentServer.h"
#include "TuningMeter.h"
#include "frmMain.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>

namespace corvale {
namespace {

using testing::runEventsFor;
using testing::runEventsUntil;
using testing::uiThreadPost;

class Recording : public AudioRecorderEvents {
public:
    explicit Recording(PulseRecorder& recorder)
        : m_recorder(recorder)
    {
        recorder.setEventHandler(this);
    }
    void EndArrayRecord(std::int32_t) override { blocks.push_back(m_recorder.GetSamples()); }
    void Timer(std::int32_t, std::int32_t, std::int32_t right) override { levels.push_back(right); }
    void CaptureLost(const std::string& reason) override { lost.push_back(reason); }

    std::vector<std::vector<std::int16_t>> blocks;
    std::vector<std::int32_t> levels;
    std::vector<std::string> lost;

private:
    PulseRecorder& m_recorder;
};

// The recorder asks the server for its devices without waiting; the test waits for the answer.
bool answered(PulseRecorder& recorder)
{
    return runEventsUntil([&] { return !recorder.ServerPending(); }, 5000);
}

int findDevice(PulseRecorder& recorder, const std::string& sourceName)
{
    answered(recorder);
    const int count = recorder.DeviceCount();
    for (int i = 0; i <= count; ++i) {
        recorder.SelectDevice(static_cast<std::int16_t>(i));
        if (recorder.DeviceSourceName() == sourceName)
            return i;
    }
    return -1;
}

void configure(PulseRecorder& recorder)
{
    recorder.SetFormat(44100, 1);
    recorder.SetBlockSize(recorder.BlockSizeForTime(100));
    recorder.SetTimerInterval(50);
}

// Lists the devices, picks the one of that source ("" for Default), configures and starts.
bool startOn(PulseRecorder& recorder, const std::string& source)
{
    answered(recorder);
    recorder.DeviceCount();
    recorder.SelectDevice(source.empty() ? 0 : static_cast<std::int16_t>(findDevice(recorder, source)));
    configure(recorder);
    return recorder.StartRecord();
}

TEST(PulseRecorder, ListsTheSineSourceAndTheNullSinksMonitor)
{
    PulseRecorder recorder(uiThreadPost());
    ASSERT_TRUE(answered(recorder));
    ASSERT_EQ(recorder.DeviceCount(), 3) << recorder.LastError();
    recorder.SelectDevice(0);
    EXPECT_TRUE(recorder.DeviceUsable());
    EXPECT_EQ(recorder.DeviceName(), "Default");
    EXPECT_GE(findDevice(recorder, "tuner_sine"), 1);
    const int monitor = findDevice(recorder, "tuner_sink.monitor");
    ASSERT_GE(monitor, 1);
    recorder.SelectDevice(static_cast<std::int16_t>(monitor));
    EXPECT_TRUE(recorder.DeviceUsable());
    EXPECT_FALSE(recorder.DeviceName().empty());
    // No ports: the only input is the one already in use.
    EXPECT_EQ(recorder.InputCount(), 0);
    recorder.SelectInput(0);
    EXPECT_EQ(recorder.InputName(), "Current input");
    recorder.SelectDevice(4);
    EXPECT_FALSE(recorder.DeviceUsable());
}

// How long a block stays digitally silent from its start, in ms.
int leadingSilenceMs(const std::vector<std::int16_t>& block)
{
    const auto sound = std::find_if(block.begin(), block.end(), [](std::int16_t s) { return s != 0; });
    return static_cast<int>((sound - block.begin()) * 1000 / 44100);
}

// The longest run of digital silence in a block, in ms: a sine at half of full scale has none.
int longestSilenceMs(const std::vector<std::int16_t>& block)
{
    std::size_t longest = 0;
    std::size_t run = 0;
    for (const std::int16_t s : block) {
        run = s == 0 ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return static_cast<int>(longest * 1000 / 44100);
}

// Underruns the server reported to the sine feeds so far (on PipeWire a feed is a pacat that
// logs them in the server's folder; PulseAudio's own sine modules cannot starve).
int feedUnderruns()
{
    std::string server = std::getenv("PULSE_SERVER") ? std::getenv("PULSE_SERVER") : "";
    const std::string prefix = "unix:";
    if (server.rfind(prefix, 0) != 0)
        return 0;
    const std::filesystem::path dir = std::filesystem::path(server.substr(prefix.size())).parent_path();
    int count = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("feed-", 0) != 0)
            continue;
        std::ifstream log(entry.path());
        std::string line;
        while (std::getline(log, line))
            ++count;
    }
    return count;
}

using corvale::testing::PrintTo;

struct CaptureCase {
    const char* name;
    const char* source; // "" for Default, the sine source
};

class Capture : public ::testing::TestWithParam<CaptureCase> {};

// The sine source hands out two seconds of audio at a time; every block must still arrive,
// whole and in order. A block may be silent only where the feed itself was starved (the server
// said so) and the capture lost nothing: that silence reached the source before Corvale.
TEST_P(Capture, DeliversWholeBlocksThatReadAsTheSine)
{
    const int underrunsBefore = feedUnderruns();
    PulseRecorder recorder(uiThreadPost());
    Recording events(recorder);
    ASSERT_TRUE(startOn(recorder, GetParam().source)) << recorder.LastError();
    EXPECT_EQ(recorder.BlockSizeForTime(100), 4410);
    ASSERT_TRUE(runEventsUntil([&] { return events.blocks.size() >= 25; }, 8000));
    recorder.StopRecord();

    std::vector<int> peaks;
    for (std::size_t i = 0; i < events.blocks.size(); ++i) {
        const auto& block = events.blocks[i];
        ASSERT_EQ(block.size(), 4410u);
        int blockPeak = 0;
        for (const std::int16_t s : block)
            blockPeak = std::max(blockPeak, std::abs(int{s}));
        peaks.push_back(blockPeak);
        // The estimator measures the 133.6-sample period to within a sample.
        const float hz = DetectPitch(block, kWindowLength, kEstimatorSampleRate);
        if (i == 0 && hz == 0.0f && leadingSilenceMs(block) >= 10) {
            continue; // PipeWire starts a monitor's capture with some 40 ms of silence
        }
        if (hz == 0.0f && longestSilenceMs(block) >= 1 && recorder.LostSamples() == 0
            && feedUnderruns() > underrunsBefore) {
            std::cout << "block " << i << ": the sine feed was starved (the server reported an underrun)\n";
            continue;
        }
        ASSERT_GT(hz, 0.0f) << "block " << i << " (lost samples " << recorder.LostSamples() << ", feed underruns "
                            << feedUnderruns() - underrunsBefore << ")";
        EXPECT_NEAR(44100.0 / hz, 44100.0 / 330.0, 1.0) << hz << " Hz";
    }
    // Two level reports a block, each the peak of its 50 ms: the sine's peak, in per cent of
    // full scale. (Half of it on PulseAudio; PipeWire mixes the stereo monitor down 3 dB louder.)
    std::sort(peaks.begin(), peaks.end());
    const int peak = peaks[peaks.size() / 2];
    EXPECT_GT(peak, 16000);
    EXPECT_GE(events.levels.size(), 2 * events.blocks.size() - 2);
    // Each report is the peak of its own half block (the server's start may bring silence or a
    // resampler's overshoot into the first ones).
    for (std::size_t i = 0; i < events.levels.size() && i / 2 < events.blocks.size(); ++i) {
        const auto& block = events.blocks[i / 2];
        const auto half = static_cast<std::ptrdiff_t>(block.size() / 2);
        const auto from = block.begin() + (i % 2 == 0 ? 0 : half);
        int halfPeak = 0;
        for (auto it = from; it != from + half; ++it)
            halfPeak = std::max(halfPeak, std::abs(int{*it}));
        EXPECT_NEAR(events.levels[i], 100.0 * halfPeak / 32768.0, 2.0) << "level " << i;
    }
    EXPECT_EQ(recorder.DroppedBlocks(), 0u);
    EXPECT_EQ(recorder.LostSamples(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Sources, Capture,
                         ::testing::Values(CaptureCase{"SineSource", "tuner_sine"}, CaptureCase{"DefaultDevice", ""},
                                           CaptureCase{"MonitorOfASink", "feed_sink.monitor"}),
                         [](const auto& row) { return std::string(row.param.name); });

// A source paced like a sound card (the monitor of a sink with a sine playing into it).
TEST(PulseRecorder, DeliversTenBlocksAndTwentyLevelsASecond)
{
    PulseRecorder recorder(uiThreadPost());
    Recording events(recorder);
    ASSERT_TRUE(startOn(recorder, "feed_sink.monitor")) << recorder.LastError();
    ASSERT_TRUE(runEventsUntil([&] { return !events.blocks.empty(); }, 3000));
    events.blocks.clear();
    events.levels.clear();
    runEventsFor(3000);
    recorder.StopRecord();
    EXPECT_GE(events.blocks.size(), 28u);
    EXPECT_LE(events.blocks.size(), 32u);
    EXPECT_GE(events.levels.size(), 56u);
    EXPECT_LE(events.levels.size(), 64u);
}

TEST(PulseRecorder, BlocksAreConsecutiveWithoutGapOrOverlap)
{
    PulseRecorder recorder(uiThreadPost());
    Recording events(recorder);
    ASSERT_TRUE(startOn(recorder, "feed_sink.monitor"));
    ASSERT_TRUE(runEventsUntil([&] { return events.blocks.size() >= 6; }, 4000));
    recorder.StopRecord();
    // The sine runs on across block edges: the step from one block's last sample to the next
    // block's first is an ordinary step of the wave, never a jump.
    double largestStep = 0;
    for (const auto& block : events.blocks)
        for (std::size_t i = 1; i < block.size(); ++i)
            largestStep = std::max(largestStep, std::abs(double(block[i]) - block[i - 1]));
    for (std::size_t b = 1; b < events.blocks.size(); ++b) {
        const double step = std::abs(double(events.blocks[b].front()) - events.blocks[b - 1].back());
        EXPECT_LE(step, largestStep + 1) << "between blocks " << b - 1 << " and " << b;
    }
}

TEST(PulseRecorder, ChoosingAnotherDeviceWhileListeningMovesTheCapture)
{
    PulseRecorder recorder(uiThreadPost());
    Recording events(recorder);
    ASSERT_TRUE(startOn(recorder, "tuner_sink.monitor"));
    const auto sine = static_cast<std::int16_t>(findDevice(recorder, "feed_sink.monitor"));
    ASSERT_TRUE(runEventsUntil([&] { return events.blocks.size() >= 2; }, 5000));
    recorder.SelectDevice(sine);
    recorder.SelectInput(recorder.InputCount());
    recorder.InputActive(true);
    events.blocks.clear();
    EXPECT_TRUE(runEventsUntil(
        [&] {
            return std::any_of(events.blocks.begin(), events.blocks.end(), [](const auto& b) {
                return DetectPitch(b, kWindowLength, kEstimatorSampleRate) > 0.0f;
            });
        },
        5000));
    recorder.StopRecord();
}

TEST(PulseRecorder, WithoutAServerThereIsNoDeviceAndStartSaysWhy)
{
    const char* saved = std::getenv("PULSE_SERVER");
    const std::string previous = saved ? saved : "";
    setenv("PULSE_SERVER", "unix:/nonexistent/corvale-test-socket", 1);
    {
        PulseRecorder recorder(uiThreadPost());
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(recorder.DeviceCount(), 0);
        EXPECT_FALSE(recorder.StartRecord());
        EXPECT_FALSE(recorder.LastError().empty());
        EXPECT_LT(clock.elapsed(), 5000);
    }
    setenv("PULSE_SERVER", previous.c_str(), 1);
}

// The window as the program builds it, on a real recorder, loaded and shown; by default the test
// waits for the server's answer to fill the lists, as they fill after the load.
struct RealWindow {
    enum class Lists { Awaited, NotAwaited };
    using MakeRecorderFn = std::function<std::unique_ptr<AudioRecorder>()>;

    static std::unique_ptr<AudioRecorder> programsRecorder()
    {
        return MakeRecorder(std::make_shared<PulseConnection>("Corvale"), uiThreadPost());
    }

    explicit RealWindow(Lists lists = Lists::Awaited, MakeRecorderFn makeRecorder = &programsRecorder)
    {
        frmMainServices services;
        services.makeRecorder = std::move(makeRecorder);
        services.midiOut = std::make_unique<testing::FakeMidiOut>(trace);
        services.settings = &store;
        services.messageBox = [this](QWidget*, const QString& text, QMessageBox::Icon) { messages << text; };
        window = std::make_unique<frmMain>(std::move(services));
        window->Form_Load();
        window->show();
        if (lists == Lists::Awaited) {
            runEventsUntil([this] { return !window->recorder()->ServerPending(); }, 5000);
            runEventsUntil([this] { return window->DeviceCombo->count() > 1; }, 300);
        }
    }

    testing::TraceLog trace;
    testing::FakeSettingsStore store{trace};
    QStringList messages;
    std::unique_ptr<frmMain> window;
};

// Its own recorder on its own connection, not the program's shared one.
std::unique_ptr<AudioRecorder> ownRecorder()
{
    return std::make_unique<PulseRecorder>(uiThreadPost());
}

// A server that accepts the connection but never answers (a socket nobody reads): the window
// neither waits for it at load nor at a press. Both come back while the connection's attempt is
// still under way (an attempt that had been waited out would be over), and only when the attempt
// is given up does the label say there is no server.
TEST(SilentServer, TheWindowWaitsNeitherAtLoadNorAtAPress)
{
    testing::SilentServer silent(std::string(CORVALE_TEST_TMP) + "/silent-capture-server");
    RealWindow w(RealWindow::Lists::NotAwaited, &ownRecorder);
    EXPECT_TRUE(w.window->recorder()->ServerPending());
    EXPECT_EQ(w.window->stat_label->text(), "") << "nothing to say before the server answers";
    w.window->Command1->click();
    EXPECT_FALSE(w.window->RecordOn());
    ASSERT_EQ(w.messages.size(), 1);
    EXPECT_TRUE(w.messages[0].contains("not answered yet")) << w.messages[0].toStdString();
    EXPECT_TRUE(w.window->recorder()->ServerPending()) << "the press waited the attempt out";
    EXPECT_TRUE(runEventsUntil([&] { return w.window->stat_label->text() == "No sound server"; }, 5000));
}

// A server of its own, so that killing it leaves the suite's server alone.
class DyingServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = std::string(CORVALE_TEST_TMP) + "/dying-server";
        ASSERT_EQ(std::system(("bash " CORVALE_PULSE_SCRIPT " start " + dir).c_str()), 0);
        previous = std::getenv("PULSE_SERVER") ? std::getenv("PULSE_SERVER") : "";
        setenv("PULSE_SERVER", ("unix:" + dir + "/native").c_str(), 1);
    }
    void TearDown() override
    {
        std::system(("bash " CORVALE_PULSE_SCRIPT " stop " + dir).c_str());
        setenv("PULSE_SERVER", previous.c_str(), 1);
    }
    // Every process of the server: PipeWire's daemon, session manager and pulse server alike.
    void signalServer(const std::string& signal)
    {
        std::system(("kill -" + signal + " $(cat " + dir + "/server-pids)").c_str());
    }
    void killServer() { signalServer("9"); }
    void stopServer() { std::system(("bash " CORVALE_PULSE_SCRIPT " stop " + dir).c_str()); }
    void startServer() { ASSERT_EQ(std::system(("bash " CORVALE_PULSE_SCRIPT " start " + dir).c_str()), 0); }
    void pactl(const std::string& args)
    {
        std::system(("pactl -s unix:" + dir + "/native " + args + " >/dev/null").c_str());
    }
    // Loads a module and returns its index, for unloading it alone.
    std::string loadModule(const std::string& args)
    {
        std::string index;
        if (FILE* out = popen(("pactl -s unix:" + dir + "/native load-module " + args).c_str(), "r")) {
            char line[64] = {};
            if (std::fgets(line, sizeof line, out))
                index = line;
            pclose(out);
        }
        while (!index.empty() && (index.back() == '\n' || index.back() == ' '))
            index.pop_back();
        return index;
    }
    void addSineSource(const std::string& name, int hz)
    {
        std::system(("bash " CORVALE_PULSE_SCRIPT " add-sine " + dir + " " + name + " " + std::to_string(hz)).c_str());
    }

    std::string dir;
    std::string previous;
};

// The pitch most blocks of a capture read, 0 for none yet.
double mostlyReads(const std::vector<std::vector<std::int16_t>>& blocks)
{
    std::vector<float> pitches;
    for (const auto& b : blocks)
        if (const float hz = DetectPitch(b, kWindowLength, kEstimatorSampleRate); hz > 0.0f)
            pitches.push_back(hz);
    if (pitches.empty())
        return 0.0;
    std::sort(pitches.begin(), pitches.end());
    return pitches[pitches.size() / 2];
}

// "Default" is the server's default source, also where the server remembers that this program
// recorded from another device before, and it follows the default when that changes.
TEST_F(DyingServer, DefaultIsTheServersDefaultSourceWhateverTheServerRemembers)
{
    addSineSource("other_sine", 196);
    auto readsFor = [&](PulseRecorder&, Recording& events) {
        events.blocks.clear();
        runEventsUntil([&] { return events.blocks.size() >= 25; }, 8000);
        return mostlyReads(events.blocks);
    };
    {
        PulseRecorder first(uiThreadPost());
        Recording events(first);
        ASSERT_TRUE(startOn(first, ""));
        EXPECT_NEAR(readsFor(first, events), 330.0, 3.0);
        // Another device chosen while listening: the server remembers it for this program.
        first.SelectDevice(static_cast<std::int16_t>(findDevice(first, "other_sine")));
        first.SelectInput(first.InputCount());
        first.InputActive(true);
        EXPECT_NEAR(readsFor(first, events), 196.0, 3.0);
        first.StopRecord();
    }
    PulseRecorder next(uiThreadPost());
    Recording events(next);
    ASSERT_TRUE(startOn(next, ""));
    EXPECT_NEAR(readsFor(next, events), 330.0, 3.0) << "Default records from the server's default source";
    pactl("set-default-source other_sine");
    EXPECT_NEAR(readsFor(next, events), 196.0, 3.0) << "and follows it when it changes";
    next.StopRecord();
}

TEST_F(DyingServer, TheRecorderReportsTheLostCaptureOnce)
{
    PulseRecorder recorder(uiThreadPost());
    Recording events(recorder);
    ASSERT_TRUE(answered(recorder));
    ASSERT_EQ(recorder.DeviceCount(), 3);
    recorder.SelectDevice(static_cast<std::int16_t>(findDevice(recorder, "feed_sink.monitor")));
    configure(recorder);
    ASSERT_TRUE(recorder.StartRecord());
    ASSERT_TRUE(runEventsUntil([&] { return !events.blocks.empty(); }, 3000));
    killServer();
    EXPECT_TRUE(runEventsUntil([&] { return !events.lost.empty(); }, 5000));
    runEventsFor(300);
    EXPECT_EQ(events.lost.size(), 1u);
    recorder.StopRecord();
}

TEST_F(DyingServer, TheWindowKeepsRunningWithTheSwitchAtOff)
{
    RealWindow w(RealWindow::Lists::Awaited, &ownRecorder);
    frmMain& window = *w.window;
    QStringList& messages = w.messages;
    EXPECT_EQ(window.DeviceCombo->count(), 4);
    window.Command1->click();
    ASSERT_TRUE(window.RecordOn()) << messages.join("; ").toStdString();
    ASSERT_TRUE(runEventsUntil([&] { return window.blockAnalyzer()->BlockCount() > 0; }, 3000));
    killServer();
    EXPECT_TRUE(runEventsUntil([&] { return !window.RecordOn(); }, 5000));
    EXPECT_EQ(window.Command1->text(), "OFF");
    EXPECT_EQ(window.panels[0]->text(), "OFF");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("Listening stopped: ")) << messages[0].toStdString();
    // Switching on again tells why it cannot.
    window.Command1->click();
    EXPECT_FALSE(window.RecordOn());
    EXPECT_EQ(messages.size(), 2);
}

TEST_F(DyingServer, AServerThatComesAfterTheStartFillsTheLists)
{
    stopServer();
    RealWindow w;
    EXPECT_EQ(w.window->DeviceCombo->count(), 0);
    EXPECT_EQ(w.window->stat_label->text(), "No sound server");
    startServer();
    // The connection tries again every two seconds.
    EXPECT_TRUE(runEventsUntil([&] { return w.window->DeviceCombo->count() == 4; }, 8000));
    EXPECT_EQ(w.window->stat_label->text(), "");
    EXPECT_EQ(w.window->panels[0]->text(), "OFF");
    w.window->Command1->click();
    EXPECT_TRUE(w.window->RecordOn()) << w.messages.join("; ").toStdString();
    EXPECT_TRUE(runEventsUntil([&] { return w.window->blockAnalyzer()->BlockCount() > 0; }, 5000));
    w.window->Command1->click();
}

// A sound card plugged in and pulled out while listening from it.
TEST_F(DyingServer, TheListsFollowADeviceThatComesAndGoes)
{
    RealWindow w;
    ASSERT_EQ(w.window->DeviceCombo->count(), 4);
    const std::string usbModule = loadModule(
        "module-null-sink sink_name=usb_sink sink_properties=device.description=USBCard");
    ASSERT_FALSE(usbModule.empty());
    ASSERT_TRUE(runEventsUntil([&] { return w.window->DeviceCombo->count() == 5; }, 5000));
    const int usb = w.window->DeviceCombo->findText("Monitor of USBCard");
    ASSERT_GE(usb, 0);
    w.window->DeviceCombo->setCurrentIndex(usb);
    w.window->DeviceCombo->activated(usb);
    w.window->Command1->click();
    ASSERT_TRUE(w.window->RecordOn()) << w.messages.join("; ").toStdString();
    pactl("unload-module " + usbModule); // the card is pulled out
    ASSERT_TRUE(runEventsUntil([&] { return w.window->DeviceCombo->findText("Monitor of USBCard") < 0; }, 5000));
    EXPECT_EQ(w.window->DeviceCombo->currentText(), "Default");
    EXPECT_TRUE(w.window->sbStatusBar->currentMessage().contains("USBCard"))
        << w.window->sbStatusBar->currentMessage().toStdString();
    // Switching off and on again works on the device now chosen.
    w.window->Command1->click();
    w.window->Command1->click();
    EXPECT_TRUE(w.window->RecordOn()) << w.messages.join("; ").toStdString();
    w.window->Command1->click();
}

// The server stops answering (SIGSTOP) while listening: the user is told, and the count goes on
// once it answers again.
TEST_F(DyingServer, AStalledServerIsNoticedAndListeningRecovers)
{
    RealWindow w;
    const int feed = w.window->DeviceCombo->findText("Monitor of FeedSink");
    ASSERT_GE(feed, 0);
    w.window->DeviceCombo->setCurrentIndex(feed);
    w.window->DeviceCombo->activated(feed);
    w.window->Command1->click();
    ASSERT_TRUE(w.window->RecordOn()) << w.messages.join("; ").toStdString();
    ASSERT_TRUE(runEventsUntil([&] { return w.window->blockAnalyzer()->BlockCount() > 2; }, 5000));
    signalServer("STOP");
    EXPECT_TRUE(runEventsUntil(
        [&] { return w.window->sbStatusBar->currentMessage().startsWith("No sound has arrived"); }, 8000));
    signalServer("CONT");
    const int counted = w.window->blockAnalyzer()->BlockCount();
    EXPECT_TRUE(runEventsUntil([&] { return w.window->blockAnalyzer()->BlockCount() > counted + 2; }, 8000));
    EXPECT_TRUE(w.window->sbStatusBar->currentMessage().isEmpty());
    EXPECT_TRUE(w.window->RecordOn());
    w.window->Command1->click();
}

// Tuner > Reference Pitch..., Listen, with the switch on and the server's 330 Hz source playing:
// A4 becomes the pitch at which 330 Hz reads 0 cents as E4, 440.5 Hz to the tenth, and OK keeps it.
TEST(Listen, TakesAFourFromTheNoteTheInputCarries)
{
    RealWindow w;
    w.window->Command1->click();
    ASSERT_TRUE(w.window->RecordOn());
    QString heard;
    double found = 0.0;
    QTimer::singleShot(0, [&] {
        ReferencePitchDialog* dialog = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<ReferencePitchDialog*>(top); d && d->isVisible())
                dialog = d;
        if (!dialog) {
            ADD_FAILURE() << "no reference pitch dialog";
            return;
        }
        dialog->cmdListen->click();
        // Listening takes two seconds; the blocks are handed to the meter meanwhile.
        runEventsUntil([&] { return !dialog->isListening(); }, 10000);
        heard = dialog->lblListen->text();
        found = dialog->referenceHz();
        dialog->buttons->button(QDialogButtonBox::Ok)->click();
    });
    w.window->mnuReferencePitch->trigger();
    EXPECT_DOUBLE_EQ(found, 440.5) << heard.toStdString();
    EXPECT_EQ(heard, QStringLiteral("The note heard reads 0 cents at A4 = 440.5 Hz."));
    EXPECT_EQ(w.store.values.value("Startup/tuning_freq"), QStringLiteral("440.5"));
    EXPECT_EQ(w.window->TuningMeter1->setup().referenceHz, 440.5);
    EXPECT_TRUE(w.messages.isEmpty()) << w.messages.join("; ").toStdString();
}

} // namespace
} // namespace corvale
