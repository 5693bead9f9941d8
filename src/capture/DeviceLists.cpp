/*
 * Keeps two drop-down lists in step with the recorder's devices and inputs. A fill probes the
 * recorder index by index, which moves its current device or input, so the intended one is
 * selected again afterwards. Choosing a device refills the inputs through DeviceChoice() and
 * FillInputList(); choosing an input runs InputChoice(). List positions and device indices differ
 * once an unusable device is skipped, and m_deviceData translates between them.
 */
#include "DeviceLists.h"

#include "AudioRecorder.h"
#include "ChoiceList.h"

#include <algorithm>

namespace corvale {

DeviceLists::DeviceLists(AudioRecorder& recorder, ChoiceList& devices, ChoiceList& inputs)
    : m_recorder(recorder)
    , m_devices(devices)
    , m_inputs(inputs)
{
}

bool DeviceLists::FillDeviceList()
{
    clearDeviceList();
    const std::int16_t N = m_recorder.DeviceCount();
    if (N < 1)
        return false;
    int d = m_recorder.DefaultDevice();
    probeDevices(N);
    const int last = static_cast<int>(m_deviceData.size()) - 1;
    if (d > last)
        d = last;
    m_recorder.SelectDevice(static_cast<std::int16_t>(d));
    SelectDeviceEntry(d);
    FillInputList();
    return true;
}

void DeviceLists::clearDeviceList()
{
    m_devices.clear();
    m_deviceData.clear();
    m_deviceNames.clear();
    m_deviceSelection = -1;
}

// N is the highest index, not the number of entries: with PulseRecorder and two sources, N is 2
// and the indices 0 (Default), 1 and 2 are tried.
void DeviceLists::probeDevices(std::int16_t N)
{
    // Indices 0 to N inclusive are probed: N + 1 of them.
    for (std::int16_t i = 0; i <= N; ++i) {
        m_recorder.SelectDevice(i);
        if (m_recorder.DeviceUsable()) {
            m_deviceNames.push_back(m_recorder.DeviceName());
            m_devices.addItem(m_deviceNames.back());
            m_deviceData.push_back(i);
        }
    }
}

std::string DeviceLists::selectedDeviceName() const
{
    return m_deviceSelection >= 0 ? m_deviceNames[static_cast<std::size_t>(m_deviceSelection)] : std::string();
}

DeviceLists::Refresh DeviceLists::RefreshDeviceList()
{
    const bool hadList = !m_deviceData.empty();
    // Copied before clearDeviceList() empties the names it is looked up in.
    const std::string chosen = selectedDeviceName();
    if (!hadList || chosen.empty()) {
        if (!FillDeviceList())
            return Refresh::NoDevices;
        return Refresh::Filled;
    }

    clearDeviceList();
    const std::int16_t N = m_recorder.DeviceCount();
    if (N < 1) {
        m_inputs.clear();
        m_inputSelection = -1;
        m_inputCount = 0;
        return Refresh::NoDevices;
    }
    probeDevices(N);
    const auto named = std::find(m_deviceNames.begin(), m_deviceNames.end(), chosen);
    const int found = named == m_deviceNames.end() ? -1 : static_cast<int>(named - m_deviceNames.begin());
    // The position is set directly here, as SelectDeviceEntry() would run DeviceChoice() and list
    // the inputs afresh.
    if (found >= 0) {
        // The same device, perhaps at another place: current again, its inputs as they were.
        m_deviceSelection = found;
        m_devices.showSelected(found);
        m_recorder.SelectDevice(static_cast<std::int16_t>(m_deviceData[static_cast<std::size_t>(found)]));
        return Refresh::Kept;
    }
    m_recorder.SelectDevice(static_cast<std::int16_t>(m_deviceData.front()));
    SelectDeviceEntry(0);
    return Refresh::DeviceGone;
}

void DeviceLists::FillInputList()
{
    m_inputs.clear();
    m_inputSelection = -1;
    m_inputCount = 0;

    // M is itself a valid index. In PulseRecorder a source with two ports gives M = 2 and the
    // entries 0, 1 and 2, with 2 preselected; M = -1 gives no entry at all.
    const std::int16_t M = m_recorder.InputCount();
    for (std::int16_t i = 0; i <= M; ++i) {
        m_recorder.SelectInput(i);
        m_recorder.InputActive(false);
        m_inputs.addItem(m_recorder.InputName());
        ++m_inputCount;
    }
    SelectInputEntry(M);
    m_recorder.SelectInput(M);
    m_recorder.InputActive(true);
}

void DeviceLists::SelectDeviceEntry(int position)
{
    // The selection is stored before the list shows it, so a nested call with the same position
    // would end here.
    if (position < -1 || position >= static_cast<int>(m_deviceData.size()) || position == m_deviceSelection)
        return;
    m_deviceSelection = position;
    m_devices.showSelected(position);
    if (position >= 0)
        DeviceChoice();
}

void DeviceLists::SelectInputEntry(int position)
{
    if (position < -1 || position >= m_inputCount || position == m_inputSelection)
        return;
    m_inputSelection = position;
    m_inputs.showSelected(position);
    if (position >= 0)
        InputChoice();
}

void DeviceLists::DeviceChoice()
{
    m_recorder.SelectDevice(static_cast<std::int16_t>(m_deviceData[static_cast<std::size_t>(m_deviceSelection)]));
    FillInputList();
}

void DeviceLists::InputChoice()
{
    // The old input is released while it is still the recorder's current one, since InputActive()
    // carries no index.
    m_recorder.InputActive(false);
    m_recorder.SelectInput(static_cast<std::int16_t>(m_inputSelection));
    m_recorder.InputActive(true);
}

} // namespace corvale
