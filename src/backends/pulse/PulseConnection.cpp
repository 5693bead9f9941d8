/*
 * Keeps a PulseAudio context on a threaded main loop and tells listeners when it is ready, lost or
 * could not be made. An attempt begun by startConnecting ends in onContextState or at its
 * deadline; success goes to ready, failure to lost, which drops the context and sets a timer for
 * the next try. The loop's lock guards this state: callbacks and timers run with it held, while
 * methods such as connectedOrStart and waitFor rely on the caller's Lock. If the loop cannot be
 * made, nothing connects and waits and timers are refused at once.
 */
#include "PulseConnection.h"

#include "Messages.h"

#include <pulse/pulseaudio.h>

#include <algorithm>

namespace corvale {

namespace {

constexpr const char* kNoServerYet = messages::kNoServerFound;

// What a timer runs. The loop frees it with its event: when the event fires or is cancelled.
struct TimerCall {
    std::function<void()> fired;
};

void onTimer(pa_mainloop_api* api, pa_time_event* event, const struct timeval*, void* userdata)
{
    // Taken out first, because freeing the event leads to onTimerFreed, which deletes the
    // TimerCall. The event is freed before fired runs, so fired must not cancel it again.
    std::function<void()> fired = std::move(static_cast<TimerCall*>(userdata)->fired);
    api->time_free(event);
    fired();
}

void onTimerFreed(pa_mainloop_api*, pa_time_event*, void* userdata)
{
    delete static_cast<TimerCall*>(userdata);
}

} // namespace

struct PulseConnection::Impl {
    std::string clientName;
    std::chrono::milliseconds timeout;
    std::chrono::milliseconds retryInterval;
    pa_threaded_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    pa_time_event* retry = nullptr;
    pa_time_event* attemptDeadline = nullptr; // an attempt that takes longer is given up
    std::vector<Listener*> listeners;
    std::string lastError = kNoServerYet;
    bool announced = false; // listeners were told the connection is ready

    pa_mainloop_api* api() const { return pa_threaded_mainloop_get_api(loop); }

    static void onContextState(pa_context* c, void* userdata)
    {
        auto* self = static_cast<Impl*>(userdata);
        // A context already let go of no longer counts, and a late event of its must not disturb
        // the current one.
        if (c != self->context)
            return;
        pa_threaded_mainloop_signal(self->loop, 0);
        const pa_context_state_t state = pa_context_get_state(c);
        if (state == PA_CONTEXT_READY) {
            self->ready();
        } else if (!PA_CONTEXT_IS_GOOD(state)) {
            self->lastError = pa_strerror(pa_context_errno(c));
            self->lost();
        }
    }

    static void onSubscription(pa_context*, pa_subscription_event_type_t type, std::uint32_t, void* userdata)
    {
        auto* self = static_cast<Impl*>(userdata);
        const auto facility = type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
        const auto kind = type & PA_SUBSCRIPTION_EVENT_TYPE_MASK;
        // A source that comes or goes, or a new default source. A source's own changes (its
        // state while we capture from it, its volume) are not a change of the list.
        const bool listChanged = (facility == PA_SUBSCRIPTION_EVENT_SOURCE && kind != PA_SUBSCRIPTION_EVENT_CHANGE)
            || facility == PA_SUBSCRIPTION_EVENT_SERVER;
        if (!listChanged)
            return;
        // Walks a copy, as ready and lost do, so that a listener may add or remove itself during
        // the call without upsetting the loop.
        for (Listener* listener : std::vector<Listener*>(self->listeners))
            listener->sourcesChanged();
    }

    void ready()
    {
        endAttemptDeadline();
        pa_context_set_subscribe_callback(context, &Impl::onSubscription, this);
        pa_operation* op = pa_context_subscribe(
            context, static_cast<pa_subscription_mask_t>(PA_SUBSCRIPTION_MASK_SOURCE | PA_SUBSCRIPTION_MASK_SERVER),
            nullptr, nullptr);
        if (op)
            pa_operation_unref(op);
        announced = true;
        for (Listener* listener : std::vector<Listener*>(listeners))
            listener->connectionReady();
    }

    void lost()
    {
        // Dropped before anyone is told, so a listener that asks finds no connection. If one
        // starts a new attempt from its callback, the retry timer set below leaves that attempt
        // alone, as it connects only when there is no context.
        dropContext();
        // A connection that had been announced is reported as lost once; attempts that fail after
        // that are reported as failed.
        if (announced) {
            announced = false;
            for (Listener* listener : std::vector<Listener*>(listeners))
                listener->connectionLost(lastError);
        } else {
            for (Listener* listener : std::vector<Listener*>(listeners))
                listener->connectionFailed(lastError);
        }
        scheduleRetry();
    }

    void endAttemptDeadline() { cancelTimer(attemptDeadline); }

    // A timer on the loop that runs `fired` once, `after` from now, on the loop's thread with the
    // lock held. Null when there is no loop.
    pa_time_event* timerIn(std::chrono::milliseconds after, std::function<void()> fired)
    {
        if (!loop)
            return nullptr;
        struct timeval when;
        pa_gettimeofday(&when);
        pa_timeval_add(&when, static_cast<pa_usec_t>(after.count()) * PA_USEC_PER_MSEC);
        auto* call = new TimerCall{std::move(fired)};
        pa_time_event* event = api()->time_new(api(), &when, &onTimer, call);
        if (!event) {
            delete call;
            return nullptr;
        }
        // From here on the event owns the call and frees it through onTimerFreed; without an event
        // that would never run, hence the delete above.
        api()->time_set_destroy(event, &onTimerFreed);
        return event;
    }

    void cancelTimer(pa_time_event*& timer)
    {
        if (timer)
            api()->time_free(timer);
        timer = nullptr;
    }

    void scheduleRetry()
    {
        if (retry || !loop)
            return;
        retry = timerIn(retryInterval, [this] {
            // onTimer has freed the event already. With the pointer still set, scheduleRetry would
            // take a retry to be waiting and set no other.
            retry = nullptr;
            if (!context)
                startConnecting();
        });
    }

    // Starts an attempt without waiting for it; its state callback finishes it.
    bool startConnecting()
    {
        context = pa_context_new(api(), clientName.c_str());
        if (!context) {
            lastError = messages::kSoundSystemFailed;
            scheduleRetry();
            return false;
        }
        pa_context_set_state_callback(context, &Impl::onContextState, this);
        endAttemptDeadline();
        // A server that accepts the connection but never answers would hold an attempt for ever.
        attemptDeadline = timerIn(timeout, [this] {
            // Cleared first because lost reaches endAttemptDeadline, which would otherwise free
            // the event a second time.
            attemptDeadline = nullptr;
            if (context && pa_context_get_state(context) != PA_CONTEXT_READY) {
                lastError = messages::kServerTooSlow;
                lost();
            }
        });
        // NOAUTOSPAWN keeps the library from starting a server of its own.
        if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
            // A connection refused at once has run the state callback already: it kept the
            // reason and let go of the context, whose error can no longer be read.
            if (context) {
                lastError = pa_strerror(pa_context_errno(context));
                dropContext();
            }
            scheduleRetry();
            return false;
        }
        return context != nullptr;
    }

    void dropContext()
    {
        endAttemptDeadline();
        if (!context)
            return;
        // The callbacks come off before the disconnect, which would otherwise report the ended
        // context back as a loss.
        pa_context_set_state_callback(context, nullptr, nullptr);
        pa_context_set_subscribe_callback(context, nullptr, nullptr);
        pa_context_disconnect(context);
        pa_context_unref(context);
        context = nullptr;
    }

    bool waitFor(const std::function<bool()>& done)
    {
        if (done())
            return true;
        bool expired = false;
        pa_time_event* deadline = timerIn(timeout, [this, &expired] {
            expired = true;
            pa_threaded_mainloop_signal(loop, 0);
        });
        // Any signal on the loop ends a wait, so the condition is tested again after each one. The
        // wait gives up the lock meanwhile; on the loop's own thread it would block the very
        // callbacks it waits for.
        while (!done() && !expired)
            pa_threaded_mainloop_wait(loop);
        // The timer writes to a variable in this call's frame, so it must not outlive the call.
        // One that has fired was freed by onTimer and must not be cancelled.
        if (!expired)
            cancelTimer(deadline);
        return done();
    }
};

PulseConnection::Lock::Lock(PulseConnection& connection)
    : m_connection(connection)
{
    // Without a loop there is no thread to guard against and the lock does nothing. The pointer is
    // settled in the constructor, so locking and unlocking agree.
    if (m_connection.m_impl->loop)
        pa_threaded_mainloop_lock(m_connection.m_impl->loop);
}

PulseConnection::Lock::~Lock()
{
    if (m_connection.m_impl->loop)
        pa_threaded_mainloop_unlock(m_connection.m_impl->loop);
}

PulseConnection::PulseConnection(std::string clientName, std::chrono::milliseconds timeout,
                                 std::chrono::milliseconds retryInterval)
    : m_impl(std::make_unique<Impl>())
{
    m_impl->clientName = std::move(clientName);
    m_impl->timeout = timeout;
    m_impl->retryInterval = retryInterval;
    m_impl->loop = pa_threaded_mainloop_new();
    if (m_impl->loop && pa_threaded_mainloop_start(m_impl->loop) < 0) {
        pa_threaded_mainloop_free(m_impl->loop);
        m_impl->loop = nullptr;
    }
    if (!m_impl->loop)
        m_impl->lastError = messages::kSoundSystemFailed;
}

PulseConnection::~PulseConnection()
{
    if (!m_impl->loop)
        return;
    pa_threaded_mainloop_lock(m_impl->loop);
    // The order matters: listeners go first so that none is called, the retry and the context end
    // under the lock, and the stop comes after unlocking, because it waits for the loop's thread,
    // which may need the lock to finish.
    m_impl->listeners.clear();
    m_impl->cancelTimer(m_impl->retry);
    m_impl->dropContext();
    pa_threaded_mainloop_unlock(m_impl->loop);
    pa_threaded_mainloop_stop(m_impl->loop);
    pa_threaded_mainloop_free(m_impl->loop);
}

bool PulseConnection::connectedOrStart(std::string& error)
{
    Impl& d = *m_impl;
    if (isConnected())
        return true;
    if (!d.loop) {
        error = d.lastError;
        return false;
    }
    if (!d.context) {
        // An attempt made now takes the place of the waiting retry; should it fail, a new one is
        // set.
        d.cancelTimer(d.retry);
        d.startConnecting();
    }
    // An attempt under way says what the last one found, if one failed; else that it is waiting.
    error = d.context && d.lastError == kNoServerYet ? std::string(messages::kServerNotYet) : d.lastError;
    return false;
}

bool PulseConnection::connecting() const
{
    return m_impl->context && pa_context_get_state(m_impl->context) != PA_CONTEXT_READY;
}

bool PulseConnection::isConnected() const
{
    return m_impl->context && pa_context_get_state(m_impl->context) == PA_CONTEXT_READY;
}

pa_context* PulseConnection::context() const
{
    return m_impl->context;
}

pa_threaded_mainloop* PulseConnection::loop() const
{
    return m_impl->loop;
}

bool PulseConnection::waitFor(const std::function<bool()>& done)
{
    return m_impl->loop && m_impl->waitFor(done);
}

void PulseConnection::signal()
{
    if (m_impl->loop)
        pa_threaded_mainloop_signal(m_impl->loop, 0);
}

void PulseConnection::releaseStream(pa_stream*& stream)
{
    if (!stream)
        return;
    // Callbacks come off first, since the object they point to may be about to go. The caller's
    // pointer ends up null, so a second release does nothing.
    pa_stream_set_read_callback(stream, nullptr, nullptr);
    pa_stream_set_write_callback(stream, nullptr, nullptr);
    pa_stream_set_state_callback(stream, nullptr, nullptr);
    pa_stream_disconnect(stream);
    pa_stream_unref(stream);
    stream = nullptr;
}

void PulseConnection::addListener(Listener* listener)
{
    // A listener added once the connection is ready gets no connectionReady call for it, and has
    // to ask isConnected.
    m_impl->listeners.push_back(listener);
    // Someone wants the server: keep reaching for it while it is away.
    if (!m_impl->context)
        m_impl->scheduleRetry();
}

void PulseConnection::removeListener(Listener* listener)
{
    auto& all = m_impl->listeners;
    all.erase(std::remove(all.begin(), all.end(), listener), all.end());
}

pa_time_event* PulseConnection::timerIn(std::chrono::milliseconds after, std::function<void()> fired)
{
    return m_impl->timerIn(after, std::move(fired));
}

void PulseConnection::cancelTimer(pa_time_event*& timer)
{
    // Nulls the caller's pointer, so cancelling twice does nothing. A timer that has fired is
    // already freed, so its owner has to null the pointer itself when it fires.
    m_impl->cancelTimer(timer);
}

} // namespace corvale
