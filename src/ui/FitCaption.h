#pragma once

#include <span>

class QWidget;

namespace corvale {

// The window is laid out for a face with Arial's metrics; where only a wider face is installed,
// a caption would be cut off at the edge of its fixed-size control. FitCaption makes the
// control's font smaller, a quarter point at a time, until the caption fits (down to
// kSmallestPointSize), starting each time from the size the control was designed with, so a
// shorter caption later gets that size back. On a form made smaller to fit its screen, the
// designed and the smallest size are both taken at the form's scale.
class FitCaption {
public:
    static constexpr double kSmallestPointSize = 7.0;
    static void Apply(QWidget& control, double scale = 1.0);
    // Controls read side by side (the six strings' captions) keep one size: the largest at which
    // every one of them fits, so that one long caption does not shrink beside its neighbours.
    static void ApplyToGroup(std::span<QWidget* const> controls, double scale = 1.0);
};

} // namespace corvale
