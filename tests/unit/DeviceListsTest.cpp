/*
 * Drives the device and input lists against a fake recorder and two list views that just remember
 * what they were told. Filling or refreshing reads the recorder's devices, writes the usable ones
 * to the first view and the inputs of the selected one to the second; a choice in either list goes
 * back to the recorder. A list position is not a recorder index once an unusable device is left
 * out, and the cases keep the two apart. The trace of recorder calls shows the order of the calls
 * and whether any were made.
 */
#include "CaseNames.h"
#include "ChoiceList.h"
#include "DeviceLists.h"
#include "FakeRecorder.h"

#include <gtest/gtest.h>

namespace corvale {
namespace {

class ListView : public ChoiceList {
public:
    void clear() override
    {
        items.clear();
        // Clearing also forgets the shown position, so a refill that does not show its selection
        // again is caught by the checks on this value.
        shown = -1;
    }
    void addItem(const std::string& text) override { items.push_back(text); }
    void showSelected(int position) override { shown = position; }
    std::vector<std::string> items;
    int shown = -1;
};

using Device = testing::FakeRecorder::Device;

using corvale::testing::PrintTo;

struct FillCase {
    const char* name;
    std::vector<Device> devices;
    // Used as a list position, not a recorder index: in the case with a device left out, 1 selects
    // the second entry, USB, although recorder index 1 is the broken device. A value past the end,
    // such as 7 with two entries, selects the last entry.
    std::int16_t defaultDevice;
    std::vector<std::string> deviceItems;
    // The recorder index behind each entry, in list order; {0, 2} means that device 1 was left
    // out.
    std::vector<std::int32_t> deviceData;
    int selectedDevice;
    std::vector<std::string> inputItems;
};

class Fill : public ::testing::TestWithParam<FillCase> {
protected:
    // Members are built in declaration order, so the trace has to come before the recorder, and
    // the recorder and both views before the lists that take them as arguments.
    testing::TraceLog trace;
    testing::FakeRecorder recorder{trace};
    ListView devices, inputs;
    DeviceLists lists{recorder, devices, inputs};
};

TEST_P(Fill, ListsTheUsableDevicesAndTheInputsOfThePreselectedOne)
{
    const FillCase& c = GetParam();
    recorder.devices = c.devices;
    recorder.defaultDevice = c.defaultDevice;
    // The result is true even if no device is usable; both lists are then empty and both
    // selections are -1.
    EXPECT_TRUE(lists.FillDeviceList());
    EXPECT_EQ(devices.items, c.deviceItems);
    EXPECT_EQ(lists.deviceEntries(), c.deviceData);
    EXPECT_EQ(lists.selectedDevice(), c.selectedDevice);
    EXPECT_EQ(devices.shown, c.selectedDevice);
    EXPECT_EQ(inputs.items, c.inputItems);
    // Entry M, the last, is selected and is the one input left active.
    EXPECT_EQ(lists.selectedInput(), static_cast<int>(c.inputItems.size()) - 1);
    EXPECT_EQ(recorder.activeInput, static_cast<int>(c.inputItems.size()) - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Devices, Fill,
    ::testing::Values(
        FillCase{
            "AllUsable",
            {{"Default", true, {"Mic", "Current"}}, {"USB", true, {"Line", "Current"}}, {"HDMI", true, {"Current"}}},
            1,
            {"Default", "USB", "HDMI"},
            {0, 1, 2},
            1,
            {"Line", "Current"}},
        FillCase{"DefaultBeyondTheLastEntry",
                 {{"Default", true, {"Current"}}, {"USB", true, {"A", "B", "Current"}}},
                 7,
                 {"Default", "USB"},
                 {0, 1},
                 1,
                 {"A", "B", "Current"}},
        FillCase{"OneLeftOut",
                 {{"Default", true, {"Current"}}, {"Broken", false, {}}, {"USB", true, {"Line", "Current"}}},
                 1,
                 {"Default", "USB"},
                 {0, 2},
                 1,
                 {"Line", "Current"}},
        FillCase{"NoneUsable", {{"A", false, {}}, {"B", false, {}}}, 0, {}, {}, -1, {}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(DeviceLists, ACountBelowOneLeavesBothListsAlone)
{
    testing::TraceLog trace;
    testing::FakeRecorder recorder{trace};
    // A lone Default device is the case with nothing to list: the fill returns false after asking
    // for the count.
    recorder.devices = {{"Default", true, {"Current"}}};
    ListView devices, inputs;
    // An entry put in beforehand shows whether the failed fill cleared the list.
    inputs.items = {"Combo2"};
    DeviceLists lists{recorder, devices, inputs};
    EXPECT_FALSE(lists.FillDeviceList());
    EXPECT_TRUE(devices.items.empty());
    EXPECT_EQ(inputs.items, std::vector<std::string>{"Combo2"});
    EXPECT_EQ(trace.calls, std::vector<std::string>{"REC.DeviceCount"});
}

class Choices : public ::testing::Test {
protected:
    Choices()
    {
        recorder.devices = {
            {"Default", true, {"Current"}}, {"Broken", false, {}}, {"USB", true, {"Mic", "Line", "Current"}}};
        lists.FillDeviceList();
        // Drops the calls made by the fill, so each test sees just those its own choices cause.
        trace.calls.clear();
    }
    testing::TraceLog trace;
    testing::FakeRecorder recorder{trace};
    ListView devices, inputs;
    DeviceLists lists{recorder, devices, inputs};
};

TEST_F(Choices, ADeviceChoiceSelectsTheStoredDeviceAndRefillsTheInputs)
{
    // Moves the input off the preselected last entry, so the check below can tell a fresh
    // preselection from a leftover choice.
    lists.SelectInputEntry(0);
    lists.SelectDeviceEntry(1); // the USB device, index 2
    EXPECT_EQ(trace.only("REC.SelectDevice"), std::vector<std::string>{"REC.SelectDevice(2)"});
    EXPECT_EQ(inputs.items, (std::vector<std::string>{"Mic", "Line", "Current"}));
    // The earlier input choice is not restored: entry M is active again.
    EXPECT_EQ(lists.selectedInput(), 2);
    EXPECT_EQ(recorder.activeInput, 2);
}

TEST_F(Choices, AnInputChoiceReleasesTheCurrentInputBeforeActivatingTheNew)
{
    lists.SelectDeviceEntry(1);
    // Choosing the device makes recorder calls of its own, which would stand before the three
    // expected below.
    trace.calls.clear();
    lists.SelectInputEntry(1);
    // The order matters because InputActive names no input: it has to be switched off before
    // SelectInput moves on to another one, or the old input would stay active.
    EXPECT_EQ(trace.calls,
              (std::vector<std::string>{"REC.InputActive(false)", "REC.SelectInput(1)", "REC.InputActive(true)"}));
    EXPECT_EQ(recorder.activeInput, 1);
}

// Without this shortcut, choosing the same device again would refill the inputs and lose the
// user's input choice.
TEST_F(Choices, SelectingTheSelectedEntryAgainDoesNothing)
{
    lists.SelectDeviceEntry(lists.selectedDevice());
    lists.SelectInputEntry(lists.selectedInput());
    EXPECT_TRUE(trace.calls.empty());
}

struct RefreshCase {
    const char* name;
    int chooseEntry; // chosen before the change (-1: the list was never filled)
    std::vector<Device> after; // the devices once they changed
    DeviceLists::Refresh outcome;
    std::vector<std::string> deviceItems;
    int selectedDevice;
    std::int16_t currentDevice; // the recorder's current device afterwards
    // Not compared when the outcome is Kept; the inputs listed before the refresh are expected
    // then.
    std::vector<std::string> inputItems;
};

class Refreshes : public ::testing::TestWithParam<RefreshCase> {};

// The lists follow the server: the chosen device is kept where it still is (even at another
// place, its inputs untouched); when it went, Default takes its place with its inputs.
TEST_P(Refreshes, KeepTheChosenDeviceWhereItStillExists)
{
    const RefreshCase& c = GetParam();
    testing::TraceLog trace;
    testing::FakeRecorder recorder{trace};
    ListView devices, inputs;
    DeviceLists lists{recorder, devices, inputs};
    recorder.devices = {{"Default", true, {"Current"}}, {"USB", true, {"Mic", "Current"}}, {"Line", true, {"Current"}}};
    if (c.chooseEntry >= 0) {
        lists.FillDeviceList();
        lists.SelectDeviceEntry(c.chooseEntry);
        lists.SelectInputEntry(0);
    } else {
        // Stands for the time before the server is there: Default alone, without inputs, and no
        // fill, so the refresh starts from empty lists.
        recorder.devices = {{"Default", true, {}}};
    }
    // Has to be copied before the refresh, which may rewrite the view.
    const std::vector<std::string> inputsBefore = inputs.items;
    recorder.devices = c.after;
    EXPECT_EQ(lists.RefreshDeviceList(), c.outcome);
    EXPECT_EQ(devices.items, c.deviceItems);
    EXPECT_EQ(lists.selectedDevice(), c.selectedDevice);
    EXPECT_EQ(devices.shown, c.selectedDevice);
    EXPECT_EQ(recorder.currentDevice(), c.currentDevice);
    EXPECT_EQ(inputs.items, c.outcome == DeviceLists::Refresh::Kept ? inputsBefore : c.inputItems);
}

// In the first case USB moves from index 1 to 2 because Webcam comes in before it; holding on to
// index 1 would switch to Webcam. When the server went there is nothing to select, so the recorder
// stays on device 2 while both lists are emptied and the selection becomes -1.
INSTANTIATE_TEST_SUITE_P(
    Changes, Refreshes,
    ::testing::Values(RefreshCase{"AnotherDeviceCame",
                                  1,
                                  {{"Default", true, {"Current"}},
                                   {"Webcam", true, {"Current"}},
                                   {"USB", true, {"Mic", "Current"}},
                                   {"Line", true, {"Current"}}},
                                  DeviceLists::Refresh::Kept,
                                  {"Default", "Webcam", "USB", "Line"},
                                  2,
                                  2,
                                  {}},
                      RefreshCase{"TheChosenDeviceWent",
                                  1,
                                  {{"Default", true, {"Current"}}, {"Line", true, {"Current"}}},
                                  DeviceLists::Refresh::DeviceGone,
                                  {"Default", "Line"},
                                  0,
                                  0,
                                  {"Current"}},
                      RefreshCase{
                          "TheServerWent", 2, {{"Default", true, {}}}, DeviceLists::Refresh::NoDevices, {}, -1, 2, {}},
                      RefreshCase{"TheServerCameAfterTheStart",
                                  -1,
                                  {{"Default", true, {"Current"}}, {"USB", true, {"Mic", "Current"}}},
                                  DeviceLists::Refresh::Filled,
                                  {"Default", "USB"},
                                  0,
                                  0,
                                  {"Current"}}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace corvale
