#pragma once

#include "UiPost.h"

#include <memory>

namespace corvale {

// Work handed from the sound server's thread to the user-interface thread, run there in the
// order it was handed over. The work waits in a queue of its own, behind a mutex, and a byte on
// a pipe wakes the user-interface thread (a socket notifier) to run it: nothing crosses threads
// through Qt's event queue, whose locks the tools that check threads cannot see, so they check
// this hand-over as they check the rest.
//
// Made on the user-interface thread once the application exists; the start routine owns the
// program's one, as it owns the connection to the sound server. Work handed over once the queue
// or the application is gone is dropped.
class UiThreadQueue {
public:
    UiThreadQueue();
    ~UiThreadQueue();
    UiThreadQueue(const UiThreadQueue&) = delete;
    UiThreadQueue& operator=(const UiThreadQueue&) = delete;

    // Callable from any thread, for as long as anyone holds it.
    UiPost post() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace corvale
