/*
 * Carries termination signals out of the signal handler and into the event loop through a socket
 * pair. The handler writes the signal's number to end 0, and a notifier watching end 1 calls
 * readSignal, which emits it. Both ends live in one process-wide array, so Install can run before
 * a bridge exists and the constructor picks up what it made.
 */
#include "SignalBridge.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace corvale {

namespace {

// The write end, for the handler. One bridge per process.
int gSignalFd[2] = {-1, -1};

extern "C" void onTerminationSignal(int signalNumber)
{
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    // Nothing else is async-signal-safe enough to do here.
    [[maybe_unused]] const auto written = ::write(gSignalFd[0], &byte, 1);
}

} // namespace

void SignalBridge::Install()
{
    // An open end means an earlier call did the work, so the constructor's own call changes
    // nothing then.
    if (gSignalFd[0] >= 0)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, gSignalFd) != 0)
        return;
    ::fcntl(gSignalFd[0], F_SETFL, O_NONBLOCK);

    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int s : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(s, &action, nullptr);
}

SignalBridge::SignalBridge(QObject* parent)
    : QObject(parent)
{
    Install();
    if (gSignalFd[1] < 0)
        return;
    m_notifier = new QSocketNotifier(gSignalFd[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SignalBridge::readSignal);
}

SignalBridge::~SignalBridge()
{
    // The default actions come back before the ends are closed, so no later signal makes the
    // handler write to a closed descriptor.
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    for (const int s : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(s, &action, nullptr);
    for (int& fd : gSignalFd) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

void SignalBridge::readSignal()
{
    unsigned char byte = 0;
    if (::read(gSignalFd[1], &byte, 1) == 1)
        emit terminationRequested(byte);
}

} // namespace corvale
