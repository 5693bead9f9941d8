#pragma once

#include "RepeatTimer.h"

#include <QTimer>

namespace corvale {

// The repeat timer's clock on a QTimer. Setting a new period on a running timer starts a fresh
// wait of that length.
class TimerClock : public RepeatClock {
public:
    explicit TimerClock(QTimer& timer)
        : m_timer(timer)
    {
    }
    void setIntervalMs(int milliseconds) override { m_timer.setInterval(milliseconds); }
    void start() override { m_timer.start(); }
    void stop() override { m_timer.stop(); }
    bool isRunning() const override { return m_timer.isActive(); }

private:
    QTimer& m_timer;
};

} // namespace corvale
