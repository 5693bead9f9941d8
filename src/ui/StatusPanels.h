#pragma once

#include <QObject>
#include <QTimer>

#include <array>

class QLabel;
class QStatusBar;

namespace corvale {

// The status bar's three panels: the program's state in the first, which fills the bar; the
// date and the time of day in the other two, kept current to the minute.
class StatusPanels : public QObject {
public:
    explicit StatusPanels(QStatusBar& bar);

    const std::array<QLabel*, 3>& panels() const { return m_panels; }
    // The panels' designed least width, at the form's scale.
    void setScale(double factor);

private:
    static constexpr double kPanelTwips = 1440;
    void showClock();

    std::array<QLabel*, 3> m_panels{};
    QTimer m_clock;
};

} // namespace corvale
