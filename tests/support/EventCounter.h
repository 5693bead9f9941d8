#pragma once

#include <QEvent>
#include <QObject>

namespace corvale::testing {

// Counts the events of one type that reach the objects it is installed on.
class EventCounter : public QObject {
public:
    explicit EventCounter(QEvent::Type type)
        : m_type(type)
    {
    }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == m_type;
        return false;
    }

private:
    QEvent::Type m_type;
};

} // namespace corvale::testing
