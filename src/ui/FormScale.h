#pragma once

#include <QPointer>
#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

namespace corvale {

// The form is laid out in fixed places, for a screen that has room for it. On one that has not
// (a laptop at twice the scale) the whole form is made smaller by one factor: every control's
// place and size and every font of the client area. At 1 each control is exactly as designed.
class FormScale {
public:
    // Below half size the captions could no longer be read.
    static constexpr double kSmallestFactor = 0.5;
    // What a window manager's frame takes, until the shown window's frame is known.
    static constexpr int kFrameAllowanceWidth = 8;
    static constexpr int kFrameAllowanceHeight = 40;

    // The factor at which a window fits `available`, when `scalable` is the part of it that takes
    // the factor (the client area) and `fixed` what keeps its size (the frame, the menu bar and
    // the status bar): 1 where it fits already or where the screen is unknown.
    static double FitFactor(QSize scalable, QSize fixed, QSize available);

    // Remembers the designed place and font of the client's controls (those of the form, not
    // the parts Qt builds inside them).
    explicit FormScale(QWidget& client);

    void apply(double factor);
    double factor() const { return m_factor; }
    // A designed length in twips, in pixels at the current factor.
    int pixels(double twips) const;

private:
    struct Control {
        QPointer<QWidget> widget;
        QRect geometry;
        double pointSize = -1.0;
    };
    void remember(QWidget& parent);

    std::vector<Control> m_controls;
    double m_factor = 1.0;
};

} // namespace corvale
