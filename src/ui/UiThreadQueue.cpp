/*
 * Runs closures posted by other threads on the application's thread. add queues a closure under
 * the lock and writes a byte to the pipe; the notifier then calls runAll, which empties both.
 * State is shared with the functions post hands out, so the pipe stays open until the last holder
 * goes.
 */
#include "UiThreadQueue.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

#include <deque>
#include <mutex>

namespace corvale {

struct UiThreadQueue::State {
    std::mutex lock;
    std::deque<std::function<void()>> work;
    bool open = true;
    int pipe[2] = {-1, -1};
    QPointer<QSocketNotifier> notifier;

    ~State()
    {
        for (const int fd : pipe)
            if (fd >= 0)
                ::close(fd);
    }

    void add(std::function<void()> item)
    {
        {
            std::lock_guard<std::mutex> guard(lock);
            if (!open)
                return;
            work.push_back(std::move(item));
        }
        const char wake = 1;
        // A full pipe already holds a wake-up; the write may fail then.
        [[maybe_unused]] const ssize_t written = ::write(pipe[1], &wake, 1);
    }

    void runAll()
    {
        char bytes[64];
        // The pipe is drained before the queue. The other way round, the byte for work added just
        // after the queue was found empty could be swallowed, and that work would wait.
        while (::read(pipe[0], bytes, sizeof bytes) > 0) {}
        for (;;) {
            std::function<void()> item;
            {
                std::lock_guard<std::mutex> guard(lock);
                if (work.empty())
                    return;
                item = std::move(work.front());
                work.pop_front();
            }
            // Run outside the lock, so that an item may itself post work.
            item();
        }
    }

    void close()
    {
        std::lock_guard<std::mutex> guard(lock);
        open = false;
        work.clear();
    }
};

UiThreadQueue::UiThreadQueue()
    : m_state(std::make_shared<State>())
{
    if (::pipe2(m_state->pipe, O_NONBLOCK | O_CLOEXEC) != 0) {
        // Once closed, add drops work before it reaches the missing pipe.
        m_state->close();
        return;
    }
    auto* notifier = new QSocketNotifier(m_state->pipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    m_state->notifier = notifier;
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [raw = m_state.get()] { raw->runAll(); });
    // The application goes: so does the notifier, and no work is taken any more.
    QObject::connect(notifier, &QObject::destroyed, [weak = std::weak_ptr<State>(m_state)] {
        if (auto s = weak.lock())
            s->close();
    });
}

UiThreadQueue::~UiThreadQueue()
{
    // Deleting the notifier then closes the State a second time, which changes nothing.
    m_state->close();
    delete m_state->notifier; // null once the application took it
}

UiPost UiThreadQueue::post() const
{
    return [state = m_state](std::function<void()> work) { state->add(std::move(work)); };
}

} // namespace corvale
