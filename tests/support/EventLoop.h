#pragma once

// Running the Qt event loop from a GoogleTest body, and handing work to it from other threads.

#include "UiThreadQueue.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMetaObject>
#include <QTimer>

#include <functional>

namespace corvale::testing {

// What the program gives its recorder: run this later on the user-interface thread. One queue for
// the test program, made on its first use (after the application object).
inline UiPost uiThreadPost()
{
    static const UiThreadQueue queue;
    return queue.post();
}

inline void runEventsFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

template <class Done> bool runEventsUntil(Done done, int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < milliseconds)
        runEventsFor(10);
    return done();
}

} // namespace corvale::testing
