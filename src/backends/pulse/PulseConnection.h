#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;
struct pa_time_event;

namespace corvale {

// The program's one connection to the user's PulseAudio server (PipeWire's pulse server speaks
// the same): libpulse's threaded main loop and one context, shared by capture and the reference
// tones, so the desktop pays for one client, one thread and one set of waits.
//
// An attempt the server does not answer within the timeout is given up, and the one wait left
// (a new stream becoming ready) is bounded by it too. The connection is made on demand and made
// again after the server went away; while it is away (or was never there) a fresh attempt runs on
// the loop every retry interval, and listeners hear when it is back, when it is lost, and when the
// server's sources or default source change. Never starts a server of its own.
//
// Locking: the loop's one lock guards everything here and all pa_* calls on the context. Listener
// calls arrive on the loop's thread with the lock held; they must not wait for the server.
class PulseConnection {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void connectionReady() {}
        virtual void connectionLost(const std::string& /*reason*/) {}
        // An attempt failed before the connection was made (no server, or it did not answer).
        virtual void connectionFailed(const std::string& /*reason*/) {}
        virtual void sourcesChanged() {}
    };

    class Lock {
    public:
        explicit Lock(PulseConnection& connection);
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        PulseConnection& m_connection;
    };

    explicit PulseConnection(std::string clientName,
                             std::chrono::milliseconds timeout = std::chrono::milliseconds(2000),
                             std::chrono::milliseconds retryInterval = std::chrono::milliseconds(2000));
    ~PulseConnection();
    PulseConnection(const PulseConnection&) = delete;
    PulseConnection& operator=(const PulseConnection&) = delete;

    // The rest with the lock held.

    // Connected now, or false at once with `error` saying why not yet; an attempt is started
    // when none is under way or planned, and its listeners hear connectionReady() when it is.
    // Nothing on the user-interface thread waits for the server to connect.
    bool connectedOrStart(std::string& error);
    bool isConnected() const;
    // An attempt is under way: the server has not answered it yet.
    bool connecting() const;
    // Null until the loop could be started.
    pa_context* context() const;
    pa_threaded_mainloop* loop() const;

    // Waits until done() or the timeout; false on the timeout.
    bool waitFor(const std::function<bool()>& done);
    // Wakes a waitFor, from a libpulse callback.
    void signal();

    // A timer that runs `fired` once, `after` from now, on the loop's thread with the lock held;
    // the event it returns is gone once it has fired. Null without a loop.
    pa_time_event* timerIn(std::chrono::milliseconds after, std::function<void()> fired);
    // Stops a timer that has not fired yet, and clears the pointer; a null one is left alone.
    void cancelTimer(pa_time_event*& timer);

    // Lets go of a stream: no more callbacks, disconnected (harmless on one that died with the
    // server), unreferenced, and the pointer cleared.
    static void releaseStream(pa_stream*& stream);

    void addListener(Listener* listener);
    void removeListener(Listener* listener);

    struct Impl;

private:
    std::unique_ptr<Impl> m_impl;
};

} // namespace corvale
