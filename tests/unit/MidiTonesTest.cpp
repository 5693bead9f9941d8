/*
 * Checks how MidiTones packs short messages, opens and closes its output, and reports presses that
 * cannot sound. The fake device writes its calls in order into a trace and collects in `sent` what
 * went out, so a test can check both the order and the result. The output is opened before notes
 * are sent, and opening sends a program change of its own, which comes first in both records.
 */
#include "CaseNames.h"
#include "FakeMidiOut.h"
#include "MidiTones.h"

#include <gtest/gtest.h>

namespace corvale {
namespace {

using corvale::testing::PrintTo;

struct PackCase {
    const char* name;
    std::int16_t status, data1, data2;
    std::uint32_t message;
};

class Packing : public ::testing::TestWithParam<PackCase> {};

// The status goes into the lowest byte and the data bytes above it: 144, 40, 100 are 0x90, 0x28,
// 0x64 and give 0x00642890.
TEST_P(Packing, PutsTheStatusLowestAndZeroOnTop)
{
    const PackCase& c = GetParam();
    EXPECT_EQ(MidiTones::PackShortMessage(c.status, c.data1, c.data2), c.message);
}

INSTANTIATE_TEST_SUITE_P(Messages, Packing,
                         ::testing::Values(PackCase{"NoteOnE2", 144, 40, 100, 0x00642890u},
                                           PackCase{"ReleaseE2", 144, 40, 0, 0x00002890u},
                                           PackCase{"NoteOnE4", 144, 64, 100, 0x00644090u},
                                           PackCase{"ProgramChangeGuitar", 192, 26, 0, 6848u},
                                           PackCase{"LargestNotePart", 255, 127, 127, 0x007F7FFFu}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(MidiTones, ASuccessfulOpenSelectsTheGuitarAndPlaysThroughTheOpenHandle)
{
    testing::TraceLog trace;
    testing::FakeMidiOut device(trace);
    MidiTones tones(device);
    tones.OpenMidiOut();
    // Opening first closes whatever handle is held, here 0 because nothing was open yet, and
    // selects the program only once the new handle is there.
    EXPECT_EQ(trace.calls, (std::vector<std::string>{"MIDI.close(0)", "MIDI.open", "MIDI.send(7,0x00001AC0)"}));
    EXPECT_EQ(tones.hMidiOut(), testing::FakeMidiOut::kHandle);
    EXPECT_EQ(tones.hMidiPlay(), testing::FakeMidiOut::kHandle);

    tones.SendMidiOut(144, 40, 100);
    tones.SendMidiOut(144, 40, 0);
    tones.CloseMidiOut();
    EXPECT_EQ(device.sent, (std::vector<std::uint32_t>{0x00001AC0u, 0x00642890u, 0x00002890u}));
    EXPECT_EQ(trace.calls.back(), "MIDI.close(7)");
}

TEST(MidiTones, AFailedOpenLeavesEverySendSilent)
{
    testing::TraceLog trace;
    testing::FakeMidiOut device(trace, /*opens=*/false);
    MidiTones tones(device);
    tones.OpenMidiOut();
    // After the failure the handle is closed and stays 0. The program change is still passed on
    // with handle 0, but the device does not count it as sent.
    EXPECT_EQ(trace.calls,
              (std::vector<std::string>{"MIDI.close(0)", "MIDI.open", "MIDI.close(0)", "MIDI.send(0,0x00001AC0)"}));
    EXPECT_EQ(tones.hMidiPlay(), 0u);
    tones.SendMidiOut(144, 40, 100);
    tones.CloseMidiOut();
    EXPECT_TRUE(device.sent.empty());
}

// A note that cannot sound is reported once, and again only after one sounded in between;
// releases and program changes are never reported.
TEST(MidiTones, ANoteThatCannotSoundIsReportedOncePerSilence)
{
    testing::TraceLog trace;
    testing::FakeMidiOut device(trace);
    MidiTones tones(device);
    std::vector<std::string> reports;
    tones.setSilentHandler([&](const std::string& reason) { reports.push_back(reason); });
    tones.OpenMidiOut();
    // Set after opening, so that the output itself is good and only the notes fail.
    device.silent = true;
    tones.SendMidiOut(144, 40, 100);
    tones.SendMidiOut(144, 40, 0);
    tones.SendMidiOut(144, 45, 100);
    // The first press is reported; the release is not, and the second press falls in the same
    // silence.
    EXPECT_EQ(reports, std::vector<std::string>{"the sound server cannot be reached"});
    device.silent = false;
    // This note sounds and ends the silence, which makes the next failing press worth a report
    // again.
    tones.SendMidiOut(144, 45, 100);
    device.silent = true;
    tones.SendMidiOut(144, 50, 100);
    EXPECT_EQ(reports.size(), 2u);
}

TEST(MidiTones, WithoutAnOutputAPressSaysWhy)
{
    testing::TraceLog trace;
    testing::FakeMidiOut device(trace, /*opens=*/false);
    MidiTones tones(device);
    std::vector<std::string> reports;
    tones.setSilentHandler([&](const std::string& reason) { reports.push_back(reason); });
    tones.OpenMidiOut();
    tones.SendMidiOut(144, 40, 100);
    tones.SendMidiOut(144, 40, 100);
    // The two presses share one report, and its reason differs from that of an open output that
    // stays silent. The program change sent while opening adds none.
    EXPECT_EQ(reports, std::vector<std::string>{"the synthesiser is not available"});
}

} // namespace
} // namespace corvale
