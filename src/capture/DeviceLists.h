#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace corvale {

class AudioRecorder;
class ChoiceList;

// The sound device list and the input list of the chosen device. Both are filled from the
// recorder, which holds the current device and input; selecting an entry, from code or by the
// user, runs that list's choice at once, as long as the selection really changes.
class DeviceLists {
public:
    DeviceLists(AudioRecorder& recorder, ChoiceList& devices, ChoiceList& inputs);

    // Fills and preselects both lists. False when the recorder has no device at all: the
    // device list is left empty, the input list untouched, and startup goes no further.
    bool FillDeviceList();
    void FillInputList();

    // After the recorder said its devices changed: lists the devices again, keeping the chosen
    // one (the input list is left as it is); when it is gone, Default is chosen in its place
    // (and its inputs listed).
    enum class Refresh {
        Kept, // the chosen device is still there
        Filled, // there was no list before (no server at startup): filled afresh
        DeviceGone, // the chosen device went; Default is chosen now
        NoDevices, // no device at all (no sound server): both lists are empty
    };
    Refresh RefreshDeviceList();

    // Select an entry as the user does (position in the list, -1 for none).
    void SelectDeviceEntry(int position);
    void SelectInputEntry(int position);

    int selectedDevice() const { return m_deviceSelection; }
    int selectedInput() const { return m_inputSelection; }
    // The device index stored with each entry of the device list.
    const std::vector<std::int32_t>& deviceEntries() const { return m_deviceData; }
    int inputEntries() const { return m_inputCount; }
    // The name of the chosen device, "" when none is.
    std::string selectedDeviceName() const;

private:
    void clearDeviceList();
    // Lists every usable device of 0..N.
    void probeDevices(std::int16_t N);
    void DeviceChoice();
    void InputChoice();

    AudioRecorder& m_recorder;
    ChoiceList& m_devices;
    ChoiceList& m_inputs;
    std::vector<std::int32_t> m_deviceData;
    std::vector<std::string> m_deviceNames;
    int m_inputCount = 0;
    int m_deviceSelection = -1;
    int m_inputSelection = -1;
};

} // namespace corvale
