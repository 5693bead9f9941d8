#pragma once

#include "PulseConnection.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct pa_stream;
struct pa_time_event;

namespace corvale {

// The synthesiser's sound output: a PulseAudio playback stream on the shared connection that
// asks for audio in 10 ms pieces. It is made by a note and goes again once nothing has sounded
// for kIdleStreamMs, so a tuner that only listens keeps no stream (and no sink) busy on the
// server. A note does not wait for the stream: the synthesiser has the note already, and the
// first piece the server asks for carries it.
class SynthOutput : public PulseConnection::Listener {
public:
    static constexpr int kIdleStreamMs = 1500;

    // Renders `frames` mono samples; on the loop's thread, with its lock held.
    using Produce = std::function<void(std::int16_t* into, std::size_t frames)>;
    // Whether any voice of the synthesiser still sounds.
    using Sounding = std::function<bool()>;

    SynthOutput(std::shared_ptr<PulseConnection> connection, int sampleRate, Produce produce, Sounding voicesSound);
    ~SynthOutput() override;
    SynthOutput(const SynthOutput&) = delete;
    SynthOutput& operator=(const SynthOutput&) = delete;

    // A note is about to sound; false with `error` set when it cannot reach the server.
    bool play(std::string& error);
    bool holdsStream() const;
    // From the last note to the first piece of audio the server took after it.
    std::chrono::microseconds noteToAudio() const;

private:
    void connectionLost(const std::string&) override;
    void connectionReady() override;

    bool makeStream(std::string& error);
    void dropStream();
    void scheduleIdleCheck();
    void cancelIdleCheck();
    static void onStreamState(pa_stream* stream, void* userdata);
    static void onWrite(pa_stream* stream, std::size_t bytes, void* userdata);

    std::shared_ptr<PulseConnection> m_connection;
    int m_sampleRate;
    Produce m_produce;
    Sounding m_voicesSound;
    pa_stream* m_stream = nullptr;
    pa_time_event* m_idleCheck = nullptr;
    bool m_sounding = false;
    std::chrono::steady_clock::time_point m_noteAt;
    bool m_noteWaiting = false;
    std::chrono::microseconds m_noteToAudio{0};
    std::vector<std::int16_t> m_samples;
};

} // namespace corvale
