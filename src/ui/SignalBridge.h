#pragma once

#include <QObject>

class QSocketNotifier;

namespace corvale {

// Turns SIGTERM, SIGINT and SIGHUP into a Qt signal on the user-interface thread, so that a
// logout or Ctrl+C closes the window through its ordinary unload path. The handler only writes
// one byte to a socket; everything else happens when the event loop reads it.
class SignalBridge : public QObject {
    Q_OBJECT
public:
    // Installs the handler. Run first thing, before anything that takes time: a signal from then
    // on waits in the socket for the bridge instead of killing the program.
    static void Install();

    // Reads what Install() catches (installing it now if that was not done).
    explicit SignalBridge(QObject* parent = nullptr);
    ~SignalBridge() override;

signals:
    void terminationRequested(int signalNumber);

private:
    void readSignal();

    QSocketNotifier* m_notifier = nullptr;
};

} // namespace corvale
