/*
 * Checks how CaptureSwitch drives a recorder and a set of indicators. The fake recorder and the
 * indicators here write every call as text into one shared trace, so a test can compare the order
 * across both, not just the final state. Tests clear the trace after their setup steps, so that
 * only the calls under test remain.
 */
#include "CaptureIndicators.h"
#include "CaptureSwitch.h"
#include "CaseNames.h"
#include "FakeRecorder.h"

#include <gtest/gtest.h>

namespace corvale {
namespace {

// Turns each indicator call into a "name=value" entry. The expected lists match these strings
// exactly, so changing a prefix here means changing the tests too.
class RecordingIndicators : public CaptureIndicators {
public:
    explicit RecordingIndicators(testing::TraceLog& trace)
        : m_trace(trace)
    {
    }
    void setCommandCaption(const std::string& c) override { m_trace.add("Command1=" + c); }
    void setStatusText(const std::string& t) override { m_trace.add("panel1=" + t); }
    void setOnChecked(bool c) override { m_trace.add(std::string("mnuOn=") + (c ? "set" : "cleared")); }
    void setOffChecked(bool c) override { m_trace.add(std::string("mnuOff=") + (c ? "set" : "cleared")); }
    void setRecordingLabel(const std::string& c) override { m_trace.add("stat_label=" + c); }
    void setRecordingLabelColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) override
    {
        m_trace.add("colour=" + std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b));
    }
    void setLevel(int p) override { m_trace.add("level=" + std::to_string(p)); }
    // The text and the reason are joined with nothing between them; the colon and space in the
    // expected messages come from the caller.
    void showMessage(const char* m, const std::string& r) override { m_trace.add("message=" + (m + r)); }

private:
    testing::TraceLog& m_trace;
};

class CaptureSwitchTest : public ::testing::Test {
protected:
    // Initialize leaves nothing in the trace: the first test compares the full list without
    // clearing it.
    CaptureSwitchTest() { capture.Initialize(); }
    // Members are built in the order declared, so the trace must come before the two objects that
    // take it, and those before the switch.
    testing::TraceLog trace;
    testing::FakeRecorder recorder{trace};
    RecordingIndicators indicators{trace};
    CaptureSwitch capture{recorder, indicators};
};

TEST_F(CaptureSwitchTest, SwitchingOnSetsEveryIndicatorInOrder)
{
    capture.ToggleCapture();
    EXPECT_TRUE(capture.RecordOn());
    EXPECT_EQ(trace.calls,
              (std::vector<std::string>{"REC.StartRecord", "Command1=ON", "panel1=ON", "mnuOn=set", "mnuOff=cleared",
                                        "stat_label=Recording", "colour=192,0,0"}));
}

// Unlike switching on, switching off also sends a level of 0, last, so the bar does not keep the
// final reading.
TEST_F(CaptureSwitchTest, SwitchingOffSetsEveryIndicatorInOrderAndEmptiesTheBar)
{
    capture.ToggleCapture();
    trace.calls.clear();
    capture.ToggleCapture();
    EXPECT_FALSE(capture.RecordOn());
    EXPECT_EQ(trace.calls,
              (std::vector<std::string>{"REC.StopRecord", "Command1=OFF", "panel1=OFF", "mnuOn=cleared", "mnuOff=set",
                                        "stat_label=", "colour=0,0,0", "level=0"}));
}

// The recorder is started before any indicator is touched, so a failure needs nothing undone: the
// trace holds just the attempt and the message.
TEST_F(CaptureSwitchTest, AFailedStartShowsTheReasonAndChangesNoIndicator)
{
    recorder.startSucceeds = false;
    recorder.error = "the source vanished";
    capture.ToggleCapture();
    EXPECT_FALSE(capture.RecordOn());
    EXPECT_EQ(
        trace.calls,
        (std::vector<std::string>{"REC.StartRecord", "message=Listening could not be started: the source vanished"}));
}

// The format comes first because the block size depends on its rate: 100 ms at 44100 Hz is 4410
// samples.
TEST_F(CaptureSwitchTest, ConfiguresTheRecorderInOrder)
{
    capture.ConfigureRecorder();
    EXPECT_EQ(trace.calls,
              (std::vector<std::string>{"REC.SetFormat(44100,1)", "REC.BlockSizeForTime(100)", "REC.SetBlockSize(4410)",
                                        "panel1=OFF", "REC.SetTimerInterval(50)"}));
}

using corvale::testing::PrintTo;

struct LevelCase {
    const char* name;
    std::int32_t reported;
    int shown;
};

class LevelBar : public CaptureSwitchTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelBar, FollowsTheRightLevelClampedToTheScale)
{
    // The three arguments differ, so a bar that followed the wrong one would show: using the
    // second would give "level=3" in every case.
    capture.REC_Timer(4410, 3, GetParam().reported);
    EXPECT_EQ(trace.calls, std::vector<std::string>{"level=" + std::to_string(GetParam().shown)});
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelBar,
                         ::testing::Values(LevelCase{"Zero", 0, 0}, LevelCase{"Half", 50, 50},
                                           LevelCase{"Full", 100, 100}, LevelCase{"AboveScale", 250, 100},
                                           LevelCase{"Negative", -4, 0}),
                         [](const auto& row) { return std::string(row.param.name); });

// Reports are not tied to the capture being on; one that arrives late still moves the bar after it
// was set to 0.
TEST_F(CaptureSwitchTest, LevelReportsMoveTheBarAfterSwitchingOff)
{
    capture.ToggleCapture();
    capture.ToggleCapture();
    trace.calls.clear();
    capture.REC_Timer(0, 0, 30);
    EXPECT_EQ(trace.calls, std::vector<std::string>{"level=30"});
}

TEST_F(CaptureSwitchTest, ShutdownStopsOnlyARunningCapture)
{
    capture.StopAtShutdown();
    EXPECT_TRUE(trace.only("REC.StopRecord").empty());
    capture.ToggleCapture();
    trace.calls.clear();
    capture.StopAtShutdown();
    // Compares the whole trace: at shutdown the recorder is stopped but no indicator is updated,
    // unlike with ToggleCapture.
    EXPECT_EQ(trace.calls, std::vector<std::string>{"REC.StopRecord"});
    EXPECT_FALSE(capture.RecordOn());
}

TEST_F(CaptureSwitchTest, ALostCaptureGoesBackToOffAndSaysSoOnce)
{
    capture.ToggleCapture();
    trace.calls.clear();
    capture.CaptureLost("the sound server went away");
    // The loss may be reported more than once; by now the capture is off, so the repeat must add
    // neither a message nor a caption.
    capture.CaptureLost("the sound server went away");
    EXPECT_FALSE(capture.RecordOn());
    EXPECT_EQ(trace.only("message="),
              std::vector<std::string>{"message=Listening stopped: the sound server went away"});
    EXPECT_EQ(trace.only("Command1="), std::vector<std::string>{"Command1=OFF"});
}

} // namespace
} // namespace corvale
