/*
 * Records from a PulseAudio source and hands the audio over in blocks of a set size. Calls from
 * the user-interface thread take the main loop's lock, send a request and wait for its callback or
 * a deadline. On the loop's own thread onRead() passes samples to take(), which cuts blocks,
 * measures levels and posts a single deliver(). That runs on the user-interface thread, empties
 * the queues and raises the events. The lock guards the queues and the recording flag; events are
 * raised without it.
 */
#include "PulseRecorder.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <cstring>
#include <deque>

namespace corvale {

namespace {

constexpr const char* kDefaultName = "Default";
constexpr const char* kCurrentInput = "Current input";
// A block that has waited about a second for a busy window is dropped; some sources hand out
// seconds of audio at once, so the limit is on waiting, with a hard cap for memory.
constexpr auto kMaxWait = std::chrono::milliseconds(1000);
// With blocks of 100 ms this is 5 seconds of audio. The queue of levels is capped at twice this
// number.
constexpr std::size_t kMaxQueuedBlocks = 50;
// Capture fragments of 20 ms: a block's last sample reaches its event within about 20 ms, and the
// audio thread wakes only 50 times a second.
constexpr std::uint32_t kFragmentMs = 20;

struct Port {
    std::string name;
    std::string description;
};

// The name is what requests to the server carry; the description is what the user sees. Ports the
// server reports as unavailable are left out.
struct Source {
    std::string name;
    std::string description;
    std::vector<Port> ports;
};

using Clock = std::chrono::steady_clock;

} // namespace

// Held by shared_ptr so that posted calls can carry a weak reference: one that runs after the
// recorder is gone finds nothing to lock and does nothing.
struct PulseRecorder::Impl : std::enable_shared_from_this<PulseRecorder::Impl> {
    Impl(PulseRecorder& owner, Post post, std::chrono::milliseconds timeout)
        : owner(owner)
        , post(std::move(post))
        , timeout(timeout)
    {
    }

    PulseRecorder& owner;
    Post post;
    std::chrono::milliseconds timeout;

    // Null until the first connect(); the functions that need no connection of their own test it
    // before they lock.
    pa_threaded_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    pa_stream* stream = nullptr;
    std::string error;

    // Device list, as last read from the server (user-interface thread only).
    std::vector<Source> sources;
    // 0 is Default, 1 and up stand for sources[device - 1], and -1 means that none has been
    // chosen.
    int device = -1;
    int input = -1;

    // Format (user-interface thread; copied into the capture state at start).
    std::int32_t rate = 44100;
    std::int32_t channels = 1;
    // Counts the samples of all channels together, so two channels need twice the number for the
    // same time.
    std::int32_t blockSamples = 4410;
    std::int32_t timerMs = 50;

    // Capture state, shared with the audio thread under the main loop's lock.
    std::vector<std::int16_t> pending;
    struct QueuedBlock {
        std::vector<std::int16_t> samples;
        Clock::time_point queued;
        Clock::time_point captured; // when its last sample reached the server
    };
    std::deque<QueuedBlock> blocks;
    // Samples per level report, all channels together; start() works it out from the format and
    // timerMs.
    std::int32_t levelWindow = 2205;
    std::int32_t levelCount = 0;
    std::int32_t levelPeak = 0;
    std::deque<std::int32_t> levels;
    std::uint64_t totalSamples = 0;
    std::uint64_t dropped = 0;
    // True from the moment take() posts a deliver() until that call has found both queues empty,
    // so no second one is posted meanwhile.
    bool deliveryPosted = false;
    // Limits a capture to one loss report, although both the context and the stream may fail;
    // start() resets it.
    bool lostPosted = false;
    bool recording = false;
    // Keeps its last value when the server has no usable latency to give.
    std::chrono::microseconds serverLatency{0};

    // User-interface thread only.
    std::vector<std::int16_t> current;
    // Runs on from one capture to the next, as start() does not reset it.
    std::int32_t blockNumber = 0;
    std::chrono::microseconds lastLatency{0};
    std::chrono::microseconds lastHandOver{0};

    // The last reference must go on a thread other than the loop's, because shutdown() joins that
    // thread.
    ~Impl() { shutdown(); }

    // --- waiting on the server, with a deadline ---

    struct Deadline {
        // The struct lives on waitFor()'s stack, which frees the timer before it returns, so the
        // callback cannot reach a dead one.
        Impl* self;
        pa_time_event* event = nullptr;
        bool expired = false;
    };

    static void onDeadline(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* userdata)
    {
        auto* d = static_cast<Deadline*>(userdata);
        d->expired = true;
        pa_threaded_mainloop_signal(d->self->loop, 0);
    }

    // Called with the lock held. Waits until done() or the deadline; false on the deadline.
    template <class Done>
    bool waitFor(Done done)
    {
        if (done())
            return true;
        // From here on the caller must not be on the loop's thread: pa_threaded_mainloop_wait() is
        // not allowed there.
        Deadline deadline{this};
        struct timeval when;
        pa_gettimeofday(&when);
        pa_timeval_add(&when, static_cast<pa_usec_t>(timeout.count()) * PA_USEC_PER_MSEC);
        pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop);
        deadline.event = api->time_new(api, &when, &Impl::onDeadline, &deadline);
        // Waiting releases the lock and lets the callbacks run. A signal may belong to something
        // else, so the condition is tested again after each one; a callback that a wait depends on
        // must therefore signal.
        while (!done() && !deadline.expired)
            pa_threaded_mainloop_wait(loop);
        api->time_free(deadline.event);
        // Asked once more, so a condition met at the same moment as the deadline still counts as
        // success.
        return done();
    }

    // Runs an operation to its end or the deadline. Called with the lock held.
    bool finish(pa_operation* op)
    {
        // A null operation means that the request could not even be sent.
        if (!op)
            return false;
        const bool ok = waitFor([op] { return pa_operation_get_state(op) != PA_OPERATION_RUNNING; });
        // After the cancel the callback is not called any more. That matters because its userdata
        // can be on the caller's stack, as in readSources().
        if (!ok)
            pa_operation_cancel(op);
        pa_operation_unref(op);
        return ok;
    }

    // Waits, with the lock held, for a context or stream to leave its connecting states; true when
    // it became ready, else `error` says why not.
    template <class Ready, class Good>
    bool settle(Ready ready, Good good)
    {
        // A failed state ends the wait as well, so a refused connection is reported at once
        // instead of after the whole timeout.
        const bool settled = waitFor([&] { return ready() || !good(); });
        if (settled && ready())
            return true;
        error = settled ? pa_strerror(pa_context_errno(context)) : "the sound server did not answer in time";
        return false;
    }

    // Wakes whoever waits in waitFor(). A failure counts as a lost capture only while recording;
    // during connect() it is settle() that reports it.
    static void onContextState(pa_context*, void* userdata)
    {
        auto* self = static_cast<Impl*>(userdata);
        pa_threaded_mainloop_signal(self->loop, 0);
        const pa_context_state_t state = pa_context_get_state(self->context);
        if ((state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED) && self->recording)
            self->captureLost(pa_strerror(pa_context_errno(self->context)));
    }

    // --- connection ---

    bool connect()
    {
        // The loop is made once and kept; later calls replace only the context.
        if (!loop) {
            loop = pa_threaded_mainloop_new();
            if (!loop || pa_threaded_mainloop_start(loop) < 0) {
                error = "the sound system could not be started";
                return false;
            }
        }
        pa_threaded_mainloop_lock(loop);
        if (context && pa_context_get_state(context) == PA_CONTEXT_READY) {
            pa_threaded_mainloop_unlock(loop);
            return true;
        }
        // A context that has failed cannot be connected again, so a new one takes its place.
        dropContext();
        context = pa_context_new(pa_threaded_mainloop_get_api(loop), "Corvale");
        pa_context_set_state_callback(context, &Impl::onContextState, this);
        // Never start a sound server of our own: use the user's, or report that there is none.
        if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
            error = pa_strerror(pa_context_errno(context));
            dropContext();
            pa_threaded_mainloop_unlock(loop);
            return false;
        }
        const bool ready = settle([this] { return pa_context_get_state(context) == PA_CONTEXT_READY; },
                                  [this] { return PA_CONTEXT_IS_GOOD(pa_context_get_state(context)); });
        if (!ready)
            dropContext();
        pa_threaded_mainloop_unlock(loop);
        return ready;
    }

    // With the lock held.
    void dropContext()
    {
        if (!context)
            return;
        // Disconnecting is itself a change to the terminated state, which onContextState() would
        // otherwise take for a lost capture.
        pa_context_set_state_callback(context, nullptr, nullptr);
        pa_context_disconnect(context);
        pa_context_unref(context);
        context = nullptr;
    }

    void shutdown()
    {
        if (!loop)
            return;
        pa_threaded_mainloop_lock(loop);
        dropStream();
        dropContext();
        // The lock has to be released before the stop, which waits for the loop's thread to end,
        // and that thread needs the lock to get there.
        pa_threaded_mainloop_unlock(loop);
        pa_threaded_mainloop_stop(loop);
        pa_threaded_mainloop_free(loop);
        loop = nullptr;
    }

    // --- device list ---

    struct ListState {
        Impl* self;
        std::vector<Source>* out;
    };

    static void onSourceInfo(pa_context*, const pa_source_info* info, int eol, void* userdata)
    {
        auto* state = static_cast<ListState*>(userdata);
        // The server calls once for each source and then once more with eol set, for the end of
        // the list or an error; that last call wakes finish().
        if (eol != 0 || !info) {
            pa_threaded_mainloop_signal(state->self->loop, 0);
            return;
        }
        // The strings in info are good only during this call, so they are copied.
        Source s;
        s.name = info->name ? info->name : "";
        s.description = info->description && *info->description ? info->description : s.name;
        for (std::uint32_t i = 0; i < info->n_ports; ++i) {
            const pa_source_port_info* p = info->ports[i];
            // A port of unknown availability is kept; only a definite "no" leaves it out.
            if (p && p->available != PA_PORT_AVAILABLE_NO)
                s.ports.push_back({p->name ? p->name : "", p->description && *p->description ? p->description : p->name});
        }
        state->out->push_back(std::move(s));
    }

    void readSources()
    {
        // Cleared first, so that a server that cannot be reached gives an empty list and a
        // DeviceCount() of 0. Connecting and listing can each block the caller for up to the
        // timeout.
        sources.clear();
        if (!connect())
            return;
        pa_threaded_mainloop_lock(loop);
        ListState state{this, &sources};
        finish(pa_context_get_source_info_list(context, &Impl::onSourceInfo, &state));
        pa_threaded_mainloop_unlock(loop);
    }

    // Null for Default, for no choice and for an index past the list. With three sources, 1 to 3
    // are valid and 1 is sources[0]. The pointer holds until the next readSources().
    const Source* currentSource() const
    {
        if (device < 1 || device > static_cast<int>(sources.size()))
            return nullptr;
        return &sources[static_cast<std::size_t>(device - 1)];
    }

    // --- capture ---

    static void onStreamState(pa_stream* s, void* userdata)
    {
        auto* self = static_cast<Impl*>(userdata);
        pa_threaded_mainloop_signal(self->loop, 0);
        if (pa_stream_get_state(s) == PA_STREAM_FAILED && self->recording)
            self->captureLost(pa_strerror(pa_context_errno(self->context)));
    }

    static void onSuccess(pa_context*, int, void* userdata)
    {
        pa_threaded_mainloop_signal(static_cast<Impl*>(userdata)->loop, 0);
    }

    static void onRead(pa_stream* s, std::size_t, void* userdata)
    {
        auto* self = static_cast<Impl*>(userdata);
        const void* data = nullptr;
        std::size_t bytes = 0;
        // One callback may cover several fragments, so the buffer is read until it is empty.
        while (pa_stream_readable_size(s) > 0) {
            // With no bytes there is nothing to drop, and PulseAudio treats a drop without a
            // peeked fragment as an error.
            if (pa_stream_peek(s, &data, &bytes) < 0 || bytes == 0)
                return;
            const std::size_t samples = bytes / sizeof(std::int16_t);
            if (data) {
                self->take(static_cast<const std::int16_t*>(data), samples);
            } else {
                // A hole in the stream: what was lost is silence to us.
                const std::vector<std::int16_t> silence(samples, 0);
                self->take(silence.data(), samples);
            }
            // The data belongs to the server's buffer until this call; take() has copied the
            // samples by then.
            pa_stream_drop(s);
        }
    }

    // Audio thread, lock held.
    void take(const std::int16_t* samples, std::size_t count)
    {
        bool posted = false;
        pa_usec_t latency = 0;
        int negative = 0;
        // Asked once for each piece; the blocks cut from it subtract this latency to estimate when
        // their last sample was captured.
        if (pa_stream_get_latency(stream, &latency, &negative) == 0 && !negative)
            serverLatency = std::chrono::microseconds(latency);

        for (std::size_t i = 0; i < count; ++i) {
            const std::int16_t s = samples[i];
            pending.push_back(s);
            levelPeak = std::max(levelPeak, s == INT16_MIN ? 32768 : std::abs(static_cast<int>(s)));
            if (++levelCount >= levelWindow) {
                // Rounded to the nearest per cent: a peak of 163 gives 0, 164 gives 1 and 32768
                // gives 100.
                levels.push_back(std::min(100, (levelPeak * 100 + 16384) / 32768));
                if (levels.size() > kMaxQueuedBlocks * 2)
                    levels.pop_front();
                levelCount = 0;
                levelPeak = 0;
                posted = true;
            }
            // Pieces and blocks need not line up: with 4410 samples to a block and pieces of 1000,
            // the fifth piece completes the block with 410 samples and the other 590 begin the
            // next.
            if (static_cast<std::int32_t>(pending.size()) >= blockSamples) {
                const Clock::time_point now = Clock::now();
                blocks.push_back({std::move(pending), now, now - serverLatency});
                // A moved-from vector has no specified content, so it is cleared before it is used
                // again; the reserve spares the audio thread repeated growth.
                pending.clear();
                pending.reserve(static_cast<std::size_t>(blockSamples));
                // The oldest blocks go first, and the wait limit never removes the newest. With a
                // block every 100 ms and a stalled window, the one queued at 0 ms is dropped when
                // the one at 1100 ms arrives.
                while (blocks.size() > kMaxQueuedBlocks || (blocks.size() > 1 && now - blocks.front().queued > kMaxWait)) {
                    blocks.pop_front();
                    ++dropped;
                }
                posted = true;
            }
        }
        totalSamples += count;
        // post must queue the call and not run it here: deliver() takes the lock, which the loop's
        // own thread may not do.
        if (posted && !deliveryPosted) {
            deliveryPosted = true;
            std::weak_ptr<Impl> weak = weak_from_this();
            post([weak] {
                if (auto self = weak.lock())
                    self->deliver();
            });
        }
    }

    // User-interface thread: raise the events for everything that has arrived.
    void deliver()
    {
        // Each pass takes one item under the lock and raises its event after unlocking, so a
        // handler can call StopRecord() and does not hold up the audio thread.
        for (;;) {
            std::vector<std::int16_t> block;
            Clock::time_point cut;
            Clock::time_point queued;
            std::int32_t level = -1;
            std::uint64_t samplesSoFar = 0;
            bool haveBlock = false;
            pa_threaded_mainloop_lock(loop);
            // Blocks go before levels: a level is reported only when no block is waiting.
            if (!blocks.empty()) {
                block = std::move(blocks.front().samples);
                cut = blocks.front().captured;
                queued = blocks.front().queued;
                blocks.pop_front();
                haveBlock = true;
            } else if (!levels.empty()) {
                level = levels.front();
                levels.pop_front();
            }
            samplesSoFar = totalSamples;
            // Cleared under the same lock that saw both queues empty. Done later, audio queued in
            // between would find the flag still set and post no delivery.
            if (!haveBlock && level < 0)
                deliveryPosted = false;
            const bool active = recording;
            pa_threaded_mainloop_unlock(loop);

            if (!haveBlock && level < 0)
                return;
            // What is left over from a stopped capture is discarded, but the loop goes on until
            // the queues are empty and the flag is cleared.
            if (!active)
                continue;
            AudioRecorderEvents* events = owner.events();
            if (haveBlock) {
                // Stored before the event so that the handler can fetch it with GetSamples(); a
                // block not fetched is replaced by the next one.
                current = std::move(block);
                const Clock::time_point now = Clock::now();
                lastLatency = std::chrono::duration_cast<std::chrono::microseconds>(now - cut);
                lastHandOver = std::chrono::duration_cast<std::chrono::microseconds>(now - queued);
                if (events)
                    events->EndArrayRecord(++blockNumber);
            } else if (events) {
                // The mask keeps the count from turning negative: it starts again at 0 after
                // 2147483648 samples, about 13.5 hours of mono at 44100 Hz. Both levels are the
                // same because the peak is taken over all channels.
                events->Timer(static_cast<std::int32_t>(samplesSoFar & 0x7FFFFFFF), level, level);
            }
        }
    }

    // Audio thread, lock held.
    void captureLost(const std::string& reason)
    {
        // The stream is not dropped here; that is left to the user-interface thread, when it calls
        // StopRecord() or starts anew.
        if (lostPosted)
            return;
        lostPosted = true;
        std::weak_ptr<Impl> weak = weak_from_this();
        post([weak, reason] {
            auto self = weak.lock();
            if (self && self->owner.events())
                self->owner.events()->CaptureLost(reason);
        });
    }

    // With the lock held.
    void dropStream()
    {
        // Cleared even without a stream, so that deliver() raises no more events for this capture.
        recording = false;
        if (!stream)
            return;
        // The callbacks go before the disconnect, whose state change would otherwise still reach
        // onStreamState().
        pa_stream_set_read_callback(stream, nullptr, nullptr);
        pa_stream_set_state_callback(stream, nullptr, nullptr);
        pa_stream_disconnect(stream);
        pa_stream_unref(stream);
        stream = nullptr;
    }

    bool start()
    {
        if (!connect())
            return false;
        pa_threaded_mainloop_lock(loop);
        dropStream();
        pa_sample_spec sampleFormat{};
        sampleFormat.format = PA_SAMPLE_S16NE;
        sampleFormat.rate = static_cast<std::uint32_t>(std::clamp(rate, 1, 384000));
        sampleFormat.channels = static_cast<std::uint8_t>(std::clamp(channels, 1, 8));
        stream = pa_stream_new(context, "Tuner input", &sampleFormat, nullptr);
        if (!stream) {
            error = pa_strerror(pa_context_errno(context));
            pa_threaded_mainloop_unlock(loop);
            return false;
        }
        // Nothing of an earlier capture may run into the first block. deliveryPosted is left
        // alone, since a delivery posted earlier may still be due.
        pending.clear();
        pending.reserve(static_cast<std::size_t>(blockSamples));
        blocks.clear();
        levels.clear();
        levelCount = 0;
        levelPeak = 0;
        // 44100 Hz, one channel and 50 ms give 2205 samples. The product is 64-bit because 384000
        // * 8 * 1000 would not fit in 32 bits.
        levelWindow = std::max<std::int32_t>(1, static_cast<std::int32_t>(
                                                    static_cast<std::int64_t>(sampleFormat.rate) * sampleFormat.channels * timerMs / 1000));
        totalSamples = 0;
        dropped = 0;
        lostPosted = false;

        pa_buffer_attr attr;
        // The value -1 leaves a field to the server; for a recording stream the fragment size
        // below is the one that sets the pace.
        attr.maxlength = static_cast<std::uint32_t>(-1);
        attr.tlength = static_cast<std::uint32_t>(-1);
        attr.prebuf = static_cast<std::uint32_t>(-1);
        attr.minreq = static_cast<std::uint32_t>(-1);
        // At 44100 Hz and one channel, 20 ms are 882 samples or 1764 bytes.
        attr.fragsize = static_cast<std::uint32_t>(pa_usec_to_bytes(kFragmentMs * PA_USEC_PER_MSEC, &sampleFormat));
        pa_stream_set_state_callback(stream, &Impl::onStreamState, this);
        pa_stream_set_read_callback(stream, &Impl::onRead, this);
        const Source* source = currentSource();
        // A null name lets the server pick its default source.
        const char* deviceName = source ? source->name.c_str() : nullptr;
        // The latency flag asks the server to fit the source's latency to the fragment size; the
        // two timing flags keep the timing data fresh, so take() can read the latency without a
        // round trip.
        if (pa_stream_connect_record(stream, deviceName, &attr,
                                     static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_AUTO_TIMING_UPDATE
                                                                    | PA_STREAM_INTERPOLATE_TIMING))
            < 0) {
            error = pa_strerror(pa_context_errno(context));
            dropStream();
            pa_threaded_mainloop_unlock(loop);
            return false;
        }
        const bool ready = settle([this] { return pa_stream_get_state(stream) == PA_STREAM_READY; },
                                  [this] { return PA_STREAM_IS_GOOD(pa_stream_get_state(stream)); });
        // Set only once the stream is ready, so that a failure before that is returned through
        // error and not posted as a lost capture.
        if (ready)
            recording = true;
        else
            dropStream();
        pa_threaded_mainloop_unlock(loop);
        return ready;
    }

    // The loop and the context stay, so the next start() can skip connecting.
    void stop()
    {
        if (!loop)
            return;
        pa_threaded_mainloop_lock(loop);
        dropStream();
        blocks.clear();
        levels.clear();
        pa_threaded_mainloop_unlock(loop);
    }

    static void onServerInfo(pa_context*, const pa_server_info* info, void* userdata)
    {
        auto* self = static_cast<Impl*>(userdata);
        self->defaultSource = info && info->default_source_name ? info->default_source_name : "";
        pa_threaded_mainloop_signal(self->loop, 0);
    }

    // A device chosen while listening: the running capture moves to it, so the user hears at
    // once what they picked.
    void moveCapture()
    {
        if (!loop)
            return;
        pa_threaded_mainloop_lock(loop);
        if (recording && stream && context) {
            const Source* source = currentSource();
            std::string target = source ? source->name : std::string();
            // Unlike the connect call in start(), a move needs a name, so for Default the server
            // is asked for its default source first.
            if (!source && device == 0) {
                finish(pa_context_get_server_info(context, &Impl::onServerInfo, this));
                target = defaultSource;
            }
            // Without a name the capture stays where it is.
            if (!target.empty())
                finish(pa_context_move_source_output_by_name(context, pa_stream_get_index(stream), target.c_str(),
                                                             &Impl::onSuccess, this));
        }
        pa_threaded_mainloop_unlock(loop);
    }

    // Written by onServerInfo() on the loop's thread and read by moveCapture(), both with the lock
    // held.
    std::string defaultSource;

    // Connects if need be, so it also works while nothing is recorded. The port is a setting of
    // the source on the server, so other programs that record from it are affected too.
    void setPort(const Source& source, const Port& port)
    {
        if (!connect())
            return;
        pa_threaded_mainloop_lock(loop);
        finish(pa_context_set_source_port_by_name(context, source.name.c_str(), port.name.c_str(), &Impl::onSuccess, this));
        pa_threaded_mainloop_unlock(loop);
    }
};

// Does not contact the server yet; the first call that needs it connects.
PulseRecorder::PulseRecorder(Post post, std::chrono::milliseconds serverTimeout)
    : m_impl(std::make_shared<Impl>(*this, std::move(post), serverTimeout))
{
}

PulseRecorder::~PulseRecorder() = default;

// Reads the list from the server on each call. The result is the highest index, as Default takes
// 0. The cap of 32766 lets a 16-bit loop that runs up to and including it end without overflow.
std::int16_t PulseRecorder::DeviceCount()
{
    m_impl->readSources();
    return static_cast<std::int16_t>(std::min<std::size_t>(m_impl->sources.size(), 32766));
}

std::int16_t PulseRecorder::DefaultDevice()
{
    return 0;
}

// Forgets the input, whose index belonged to the device before. A running capture moves only when
// the index changes and stands for Default or a listed source.
void PulseRecorder::SelectDevice(std::int16_t index)
{
    const bool changed = index != m_impl->device;
    m_impl->device = index;
    m_impl->input = -1;
    if (changed && (index == 0 || m_impl->currentSource()))
        m_impl->moveCapture();
}

bool PulseRecorder::DeviceUsable()
{
    return m_impl->device == 0 || m_impl->currentSource() != nullptr;
}

std::string PulseRecorder::DeviceName()
{
    if (m_impl->device == 0)
        return kDefaultName;
    const Source* s = m_impl->currentSource();
    return s ? s->description : std::string();
}

std::string PulseRecorder::DeviceSourceName()
{
    const Source* s = m_impl->currentSource();
    return s ? s->name : std::string();
}

// Gives the index of the last input, "Current input", which follows the ports: 0 for Default, 2
// for a source with two ports, and -1 without a source.
std::int16_t PulseRecorder::InputCount()
{
    if (m_impl->device == 0)
        return 0;
    const Source* s = m_impl->currentSource();
    return s ? static_cast<std::int16_t>(s->ports.size()) : -1;
}

void PulseRecorder::SelectInput(std::int16_t index)
{
    m_impl->input = index;
}

void PulseRecorder::InputActive(bool active)
{
    // A source always has one active port; releasing one is a no-op, and "Current input" (the
    // last entry) leaves the user's choice as it is.
    if (!active)
        return;
    const Source* s = m_impl->currentSource();
    if (!s || m_impl->input < 0 || m_impl->input >= static_cast<int>(s->ports.size()))
        return;
    m_impl->setPort(*s, s->ports[static_cast<std::size_t>(m_impl->input)]);
}

std::string PulseRecorder::InputName()
{
    const Source* s = m_impl->currentSource();
    // Follows InputCount(): with two ports, 0 and 1 give the port descriptions and 2 gives
    // "Current input".
    const int count = m_impl->device == 0 ? 0 : (s ? static_cast<int>(s->ports.size()) : -1);
    if (m_impl->input == count)
        return kCurrentInput;
    if (s && m_impl->input >= 0 && m_impl->input < count)
        return s->ports[static_cast<std::size_t>(m_impl->input)].description;
    return {};
}

// Call it before BlockSizeForTime(), which uses these values; a running capture keeps its format
// until the next start.
void PulseRecorder::SetFormat(std::int32_t sampleRate, std::int32_t channels)
{
    m_impl->rate = sampleRate;
    m_impl->channels = channels;
}

std::int32_t PulseRecorder::BlockSizeForTime(std::int32_t milliseconds)
{
    // Multiplied before the division and in 64 bits: 44100 * 2 * 100 / 1000 gives 8820 samples for
    // two channels.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(m_impl->rate) * m_impl->channels * milliseconds / 1000);
}

void PulseRecorder::SetBlockSize(std::int32_t samples)
{
    // At least 1, as a negative number would become an enormous size when the buffer is reserved.
    m_impl->blockSamples = std::max<std::int32_t>(1, samples);
}

// No clock is involved: a level report falls due after this much audio has arrived. The value is
// used from the next start.
void PulseRecorder::SetTimerInterval(std::int32_t milliseconds)
{
    m_impl->timerMs = std::max<std::int32_t>(1, milliseconds);
}

bool PulseRecorder::StartRecord()
{
    return m_impl->start();
}

bool PulseRecorder::StopRecord()
{
    m_impl->stop();
    return true;
}

// The text of the last failure; a later success does not clear it.
std::string PulseRecorder::LastError()
{
    return m_impl->error;
}

std::vector<std::int16_t> PulseRecorder::GetSamples()
{
    // Moves the block out, so a second call before the next block returns an empty vector.
    return std::move(m_impl->current);
}

// Counts since the last start. It takes the lock because the audio thread does the counting, and
// without a loop nothing can have been dropped.
std::uint64_t PulseRecorder::DroppedBlocks() const
{
    if (!m_impl->loop)
        return 0;
    pa_threaded_mainloop_lock(m_impl->loop);
    const std::uint64_t dropped = m_impl->dropped;
    pa_threaded_mainloop_unlock(m_impl->loop);
    return dropped;
}

// From the estimated capture of the block's last sample to just before its event, so it includes
// the server's latency.
std::chrono::microseconds PulseRecorder::LastBlockLatency() const
{
    return m_impl->lastLatency;
}

// Covers only the time the block spent in the queue.
std::chrono::microseconds PulseRecorder::LastBlockHandOver() const
{
    return m_impl->lastHandOver;
}

} // namespace corvale
