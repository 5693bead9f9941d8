#pragma once

#include "UiPost.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace corvale {

class PulseConnection;

// One running capture: a record stream on the shared connection that cuts consecutive blocks of
// the set size and measures the peak level of every timer interval. Both are cut on libpulse's
// thread and handed to the user-interface thread through `post`, where the handlers run. Up to
// about a second of blocks wait for a busy window; past that the oldest are dropped.
class PulseCaptureStream : public std::enable_shared_from_this<PulseCaptureStream> {
public:
    using Post = UiPost;
    using Clock = std::chrono::steady_clock;

    struct Format {
        std::int32_t rate = 44100;
        std::int32_t channels = 1;
        std::int32_t blockSamples = 4410;
        std::int32_t timerMs = 50;
    };

    // User-interface thread.
    struct Handlers {
        std::function<void(std::vector<std::int16_t>)> block;
        std::function<void(std::int32_t samplesSoFar, std::int32_t level)> level;
        std::function<void(const std::string& reason)> lost;
    };

    PulseCaptureStream(std::shared_ptr<PulseConnection> connection, Post post, Handlers handlers);
    ~PulseCaptureStream();
    PulseCaptureStream(const PulseCaptureStream&) = delete;
    PulseCaptureStream& operator=(const PulseCaptureStream&) = delete;

    // Records from the named source ("" for the server's default); false with `error` set.
    bool start(const Format& format, const std::string& sourceName, std::string& error);
    void stop();
    bool recording() const;
    // The server's index of the running stream, for moving it; -1 when none runs.
    std::int64_t streamIndex() const;

    // The connection went away (libpulse's thread, lock held).
    void connectionLost(const std::string& reason);

    std::uint64_t droppedBlocks() const;
    // Samples the server reported as a hole in the stream (handed on as silence).
    std::uint64_t holeSamples() const;
    // Of the last delivered block: from its last sample reaching the server to its handler, and
    // the part of that between libpulse's thread and the user-interface thread.
    std::chrono::microseconds lastLatency() const { return m_lastLatency; }
    std::chrono::microseconds lastHandOver() const { return m_lastHandOver; }

    struct Impl;

private:
    void deliver();

    std::shared_ptr<PulseConnection> m_connection;
    Post m_post;
    Handlers m_handlers;
    std::unique_ptr<Impl> m_impl;
    std::chrono::microseconds m_lastLatency{0};
    std::chrono::microseconds m_lastHandOver{0};
};

} // namespace corvale
