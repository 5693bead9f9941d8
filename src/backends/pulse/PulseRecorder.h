#pragma once

#include "UiPost.h"

#include "AudioRecorder.h"

#include <chrono>
#include <functional>
#include <memory>

namespace corvale {

class PulseConnection;

// The recorder over PulseAudio's client library (which PipeWire's pulse server speaks too).
//
// Devices: index 0 is "Default", the server's default source, followed when the user changes it
// in the system; 1 to N are the server's sources by their descriptions, monitors of outputs
// included. Inputs of a device: its ports by description, then "Current input" last (index M, the
// one preselected), which keeps whatever port the user already chose in the system.
//
// It works over the program's shared connection (PulseConnection): the source list here
// (PulseSourceList), the running capture in PulseCaptureStream, whose blocks and levels reach the
// user-interface thread through `post`; the events are raised there, never on the audio thread.
// When sources come or go, the server changes its default, or the server itself goes or comes
// back, DevicesChanged is raised (once for a burst of changes). A device made current while
// listening takes the running capture along when an input of it is made active (InputActive(true),
// which every device choice ends with). Every call into the server is bounded in time.
class PulseRecorder : public AudioRecorder {
public:
    // Runs a function on the user-interface thread, later; callable from any thread.
    using Post = UiPost;

    PulseRecorder(std::shared_ptr<PulseConnection> connection, Post post);
    // With a connection of its own (tools and tests).
    explicit PulseRecorder(Post post, std::chrono::milliseconds serverTimeout = std::chrono::milliseconds(2000));
    ~PulseRecorder() override;
    PulseRecorder(const PulseRecorder&) = delete;
    PulseRecorder& operator=(const PulseRecorder&) = delete;

    std::int16_t DeviceCount() override;
    bool ServerAnswers() override;
    bool ServerPending() override;
    std::int16_t DefaultDevice() override;
    void SelectDevice(std::int16_t index) override;
    bool DeviceUsable() override;
    std::string DeviceName() override;

    std::int16_t InputCount() override;
    void SelectInput(std::int16_t index) override;
    void InputActive(bool active) override;
    std::string InputName() override;

    void SetFormat(std::int32_t sampleRate, std::int32_t channels) override;
    std::int32_t BlockSizeForTime(std::int32_t milliseconds) override;
    void SetBlockSize(std::int32_t samples) override;
    void SetTimerInterval(std::int32_t milliseconds) override;

    bool StartRecord() override;
    bool StopRecord() override;
    std::string LastError() override;

    std::vector<std::int16_t> GetSamples() override;

    // The server's own name of the current device ("" for Default), for diagnostics and tests.
    std::string DeviceSourceName();
    // Blocks dropped because the window fell behind, since the last start.
    std::uint64_t DroppedBlocks() const;
    // Samples lost on the way from the server and replaced by silence, since the last start.
    std::uint64_t LostSamples() const;
    // Time from cutting the last delivered block on the audio thread, plus the server's capture
    // latency then, to its event on the user-interface thread.
    std::chrono::microseconds LastBlockLatency() const;
    // The part of that spent between the audio thread and the user-interface thread.
    std::chrono::microseconds LastBlockHandOver() const;

    struct Impl;

private:
    std::shared_ptr<Impl> m_impl;
};

} // namespace corvale
