#pragma once

#include <functional>
#include <memory>

namespace corvale {

// Work handed from the sound server's thread to the user-interface thread, run there in the
// order it was handed over. The work waits in a queue of its own, behind a mutex, and a byte on
// a pipe wakes the user-interface thread (a socket notifier) to run it: nothing crosses threads
// through Qt's event queue, whose locks the tools that check threads cannot see, so they check
// this hand-over as they check the rest.
class UiThreadQueue {
public:
    using Post = std::function<void(std::function<void()>)>;

    // The queue of the thread running the Qt application, made by the first call there; work
    // handed over once the application is gone is dropped.
    static Post post();

private:
    struct State;
};

} // namespace corvale
