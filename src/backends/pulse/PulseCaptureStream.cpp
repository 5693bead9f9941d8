/*
 * Records 16-bit audio from a PulseAudio source and passes it on as blocks of a set size and as
 * peak levels. On libpulse's thread onRead feeds take, which cuts both into queues under the
 * connection's lock and posts one delivery; deliver then empties the queues where the post runs it
 * and calls the handlers without the lock. A lost stream is reported by a post of its own. A
 * shared_ptr must own the object before start, because the posted calls hold a weak pointer and do
 * nothing once it is gone.
 */
#include "PulseCaptureStream.h"

#include "Messages.h"

#include "PulseConnection.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <cstdlib>
#include <deque>

namespace corvale {

namespace {

// A block that has waited about a second for a busy window is dropped; some sources hand out
// seconds of audio at once, so the limit is on waiting, with a hard cap for memory.
constexpr auto kMaxWait = std::chrono::milliseconds(1000);
// At 100 ms a block this is 5 seconds of audio; take keeps up to twice as many levels, also 5
// seconds at 50 ms each.
constexpr std::size_t kMaxQueuedBlocks = 50;
// Capture fragments of 100 ms, one block: a block's last sample reaches its handler as soon as
// it is captured, and each fragment costs a wake-up here, in the window and in the server; a
// virtual sink's monitor above all runs at the latency the fragment asks for. The level windows
// are half as long; both of a fragment's reach the bar together, which the eye does not tell
// from a bar paced at 50 ms.
constexpr std::uint32_t kFragmentMs = 100;

} // namespace

// Everything here is guarded by the connection's lock: libpulse's thread reads it in its callbacks.
struct PulseCaptureStream::Impl {
    std::weak_ptr<PulseCaptureStream> self;
    PulseConnection* connection = nullptr;
    Post post;
    pa_stream* stream = nullptr;
    bool recording = false;
    std::int32_t blockSamples = 4410;

    std::vector<std::int16_t> pending;
    struct QueuedBlock {
        std::vector<std::int16_t> samples;
        Clock::time_point queued;
        Clock::time_point captured; // when its last sample reached the server
    };
    std::deque<QueuedBlock> blocks;
    std::int32_t levelWindow = 2205;
    std::int32_t levelCount = 0;
    std::int32_t levelPeak = 0;
    std::deque<std::int32_t> levels;
    std::uint64_t totalSamples = 0;
    std::uint64_t dropped = 0;
    std::uint64_t holeSamples = 0;
    // True from the posting of a delivery until deliver finds both queues empty, so at most one is
    // on its way however many fragments arrive.
    bool deliveryPosted = false;
    bool lostPosted = false;
    std::chrono::microseconds serverLatency{0};
    std::string lostReason;

    static void onStreamState(pa_stream* s, void* userdata)
    {
        auto* d = static_cast<Impl*>(userdata);
        // Wakes start, which waits for the stream to settle. A failure before recording is set is
        // left for start to report; later ones go through lost.
        d->connection->signal();
        if (pa_stream_get_state(s) == PA_STREAM_FAILED && d->recording)
            d->lost(pa_strerror(pa_context_errno(d->connection->context())));
    }

    static void onRead(pa_stream* s, std::size_t, void* userdata)
    {
        auto* d = static_cast<Impl*>(userdata);
        const void* data = nullptr;
        std::size_t bytes = 0;
        while (pa_stream_readable_size(s) > 0) {
            // Zero bytes means the buffer is empty and there is nothing to drop. Null data with a
            // size is a hole, which has to be dropped like data before the next peek can move on.
            if (pa_stream_peek(s, &data, &bytes) < 0 || bytes == 0)
                return;
            const std::size_t samples = bytes / sizeof(std::int16_t);
            if (data) {
                d->take(static_cast<const std::int16_t*>(data), samples);
            } else {
                // A hole in the stream: what was lost is silence to us, and counted, so that
                // audio lost on the way is told from a source that was silent.
                d->holeSamples += samples;
                const std::vector<std::int16_t> silence(samples, 0);
                d->take(silence.data(), samples);
            }
            pa_stream_drop(s);
        }
    }

    void take(const std::int16_t* samples, std::size_t count)
    {
        bool posted = false;
        pa_usec_t latency = 0;
        int negative = 0;
        // Until timing data has arrived the call fails, and the last known latency stays in use.
        if (pa_stream_get_latency(stream, &latency, &negative) == 0 && !negative)
            serverLatency = std::chrono::microseconds(latency);

        for (std::size_t i = 0; i < count; ++i) {
            const std::int16_t s = samples[i];
            pending.push_back(s);
            levelPeak = std::max(levelPeak, s == INT16_MIN ? 32768 : std::abs(static_cast<int>(s)));
            if (++levelCount >= levelWindow) {
                // Rounds to the nearest percent of full scale: a peak of 163 gives 0, 164 gives 1
                // and 32768 gives 100.
                levels.push_back(std::min(100, (levelPeak * 100 + 16384) / 32768));
                if (levels.size() > kMaxQueuedBlocks * 2)
                    levels.pop_front();
                levelCount = 0;
                levelPeak = 0;
                posted = true;
            }
            if (static_cast<std::int32_t>(pending.size()) >= blockSamples) {
                const Clock::time_point now = Clock::now();
                blocks.push_back({std::move(pending), now, now - serverLatency});
                pending.clear();
                pending.reserve(static_cast<std::size_t>(blockSamples));
                // The newest block stays however late the window is. With a block every 100 ms and
                // a stuck window, one queued at 0 ms survives the arrival at 1000 ms and goes with
                // the one at 1100 ms.
                while (blocks.size() > kMaxQueuedBlocks
                       || (blocks.size() > 1 && now - blocks.front().queued > kMaxWait)) {
                    blocks.pop_front();
                    ++dropped;
                }
                posted = true;
            }
        }
        totalSamples += count;
        if (posted && !deliveryPosted) {
            deliveryPosted = true;
            post([weak = self] {
                if (auto alive = weak.lock())
                    alive->deliver();
            });
        }
    }

    void lost(const std::string& reason)
    {
        // A failing stream and a lost connection can both report the same end; the first reason
        // stands until the next start.
        if (lostPosted)
            return;
        lostPosted = true;
        lostReason = reason;
        post([weak = self] {
            if (auto alive = weak.lock()) {
                std::string why;
                {
                    PulseConnection::Lock lock(*alive->m_connection);
                    why = alive->m_impl->lostReason;
                }
                if (alive->m_handlers.lost)
                    alive->m_handlers.lost(why);
            }
        });
    }

    void drop()
    {
        recording = false;
        PulseConnection::releaseStream(stream);
    }
};

PulseCaptureStream::PulseCaptureStream(std::shared_ptr<PulseConnection> connection, Post post, Handlers handlers)
    : m_connection(std::move(connection))
    , m_post(std::move(post))
    , m_handlers(std::move(handlers))
    , m_impl(std::make_unique<Impl>())
{
    m_impl->connection = m_connection.get();
    m_impl->post = m_post;
}

PulseCaptureStream::~PulseCaptureStream()
{
    // No callback runs while the lock is held, and once the stream is released none can follow
    // with a pointer to the Impl.
    PulseConnection::Lock lock(*m_connection);
    m_impl->drop();
}

bool PulseCaptureStream::start(const Format& format, const std::string& sourceName, std::string& error)
{
    PulseConnection::Lock lock(*m_connection);
    m_impl->self = weak_from_this();
    Impl& d = *m_impl;
    d.drop();
    // Never waits for a server that has not answered yet: the press is told why at once.
    if (!m_connection->connectedOrStart(error))
        return false;
    pa_context* context = m_connection->context();
    pa_sample_spec sampleFormat{};
    sampleFormat.format = PA_SAMPLE_S16NE;
    sampleFormat.rate = static_cast<std::uint32_t>(std::clamp(format.rate, 1, 384000));
    sampleFormat.channels = static_cast<std::uint8_t>(std::clamp(format.channels, 1, 8));
    d.stream = pa_stream_new(context, "Tuner input", &sampleFormat, nullptr);
    if (!d.stream) {
        error = pa_strerror(pa_context_errno(context));
        return false;
    }
    d.blockSamples = std::max<std::int32_t>(1, format.blockSamples);
    d.pending.clear();
    d.pending.reserve(static_cast<std::size_t>(d.blockSamples));
    d.blocks.clear();
    d.levels.clear();
    d.levelCount = 0;
    d.levelPeak = 0;
    // Samples of all channels count together: 44100 Hz mono at 50 ms gives 2205, 48000 Hz stereo
    // gives 4800. The product is taken in 64 bits, as 384000 Hz with 8 channels would overflow 32
    // signed bits from 700 ms.
    d.levelWindow = std::max<std::int32_t>(
        1,
        static_cast<std::int32_t>(static_cast<std::int64_t>(sampleFormat.rate) * sampleFormat.channels
                                  * std::max<std::int32_t>(1, format.timerMs) / 1000));
    d.totalSamples = 0;
    d.dropped = 0;
    d.holeSamples = 0;
    // deliveryPosted is not reset with the others: a delivery still on its way clears it itself,
    // and a reset here would let a second one be posted beside it.
    d.lostPosted = false;

    pa_buffer_attr attr;
    attr.maxlength = static_cast<std::uint32_t>(-1);
    attr.tlength = static_cast<std::uint32_t>(-1);
    attr.prebuf = static_cast<std::uint32_t>(-1);
    attr.minreq = static_cast<std::uint32_t>(-1);
    // For 44100 Hz mono, 100 ms is 4410 samples and so 8820 bytes. The fields left at -1 take the
    // server's defaults.
    attr.fragsize = static_cast<std::uint32_t>(pa_usec_to_bytes(kFragmentMs * PA_USEC_PER_MSEC, &sampleFormat));
    pa_stream_set_state_callback(d.stream, &Impl::onStreamState, &d);
    pa_stream_set_read_callback(d.stream, &Impl::onRead, &d);
    // ADJUST_LATENCY asks the server to fit the source's own latency to the fragment size. The two
    // timing flags keep the latency that take reads up to date.
    if (pa_stream_connect_record(d.stream, sourceName.empty() ? nullptr : sourceName.c_str(), &attr,
                                 static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_AUTO_TIMING_UPDATE
                                                                | PA_STREAM_INTERPOLATE_TIMING))
        < 0) {
        error = pa_strerror(pa_context_errno(context));
        d.drop();
        return false;
    }
    // Waiting gives up the lock so that the callbacks can run, which is why the stream is looked
    // at afresh afterwards.
    const bool settled = m_connection->waitFor([&d] {
        return !d.stream || !PA_STREAM_IS_GOOD(pa_stream_get_state(d.stream))
            || pa_stream_get_state(d.stream) == PA_STREAM_READY;
    });
    if (d.stream && pa_stream_get_state(d.stream) == PA_STREAM_READY) {
        d.recording = true;
        return true;
    }
    error = !settled
        ? messages::kServerTooSlow
        : (m_connection->context() ? pa_strerror(pa_context_errno(m_connection->context())) : messages::kServerGone);
    d.drop();
    return false;
}

void PulseCaptureStream::stop()
{
    PulseConnection::Lock lock(*m_connection);
    m_impl->drop();
    m_impl->blocks.clear();
    m_impl->levels.clear();
}

bool PulseCaptureStream::recording() const
{
    PulseConnection::Lock lock(*m_connection);
    return m_impl->recording;
}

std::int64_t PulseCaptureStream::streamIndex() const
{
    PulseConnection::Lock lock(*m_connection);
    if (!m_impl->recording || !m_impl->stream)
        return -1;
    return pa_stream_get_index(m_impl->stream);
}

void PulseCaptureStream::connectionLost(const std::string& reason)
{
    // While start is still waiting, recording is false and start reports the failure itself.
    if (m_impl->recording) {
        m_impl->lost(reason);
        // The context is gone, and the stream with it.
        m_impl->drop();
    }
}

std::uint64_t PulseCaptureStream::droppedBlocks() const
{
    PulseConnection::Lock lock(*m_connection);
    return m_impl->dropped;
}

std::uint64_t PulseCaptureStream::holeSamples() const
{
    PulseConnection::Lock lock(*m_connection);
    return m_impl->holeSamples;
}

void PulseCaptureStream::deliver()
{
    // Takes one item per turn, blocks before levels, and lets go of the lock before calling a
    // handler, so that a slow one does not hold up libpulse's thread.
    for (;;) {
        std::vector<std::int16_t> block;
        Clock::time_point cut;
        Clock::time_point queued;
        std::int32_t level = -1;
        std::uint64_t samplesSoFar = 0;
        bool haveBlock = false;
        bool active = false;
        {
            PulseConnection::Lock lock(*m_connection);
            Impl& d = *m_impl;
            if (!d.blocks.empty()) {
                block = std::move(d.blocks.front().samples);
                cut = d.blocks.front().captured;
                queued = d.blocks.front().queued;
                d.blocks.pop_front();
                haveBlock = true;
            } else if (!d.levels.empty()) {
                level = d.levels.front();
                d.levels.pop_front();
            }
            samplesSoFar = d.totalSamples;
            // Cleared under the same lock that saw the queues empty: a block cut a moment later
            // finds the flag down and posts anew, so none is left lying.
            if (!haveBlock && level < 0)
                d.deliveryPosted = false;
            active = d.recording;
        }
        if (!haveBlock && level < 0)
            return;
        // Leftovers of an ended capture are taken out and discarded, and the loop goes on until
        // the flag is cleared.
        if (!active)
            continue;
        if (haveBlock) {
            const Clock::time_point now = Clock::now();
            m_lastLatency = std::chrono::duration_cast<std::chrono::microseconds>(now - cut);
            m_lastHandOver = std::chrono::duration_cast<std::chrono::microseconds>(now - queued);
            if (m_handlers.block)
                m_handlers.block(std::move(block));
        } else if (m_handlers.level) {
            // The count covers the samples taken up to now, which may be past the end of this
            // level's window. Masked to 31 bits it stays non-negative and starts again from 0
            // after 2147483648 samples, about 13.5 hours at 44100 Hz mono.
            m_handlers.level(static_cast<std::int32_t>(samplesSoFar & 0x7FFFFFFF), level);
        }
    }
}

} // namespace corvale
