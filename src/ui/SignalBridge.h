#pragma once

#include <QObject>

class QSocketNotifier;

namespace corvale {

// Turns SIGTERM, SIGINT and SIGHUP into a Qt signal on the user-interface thread, so that a
// logout or Ctrl+C closes the window through its ordinary unload path. The handler only writes
// one byte to a pipe; everything else happens when the event loop reads it.
class SignalBridge : public QObject {
    Q_OBJECT
public:
    explicit SignalBridge(QObject* parent = nullptr);
    ~SignalBridge() override;

signals:
    void terminationRequested(int signalNumber);

private:
    void readSignal();

    QSocketNotifier* m_notifier = nullptr;
};

} // namespace corvale
