#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

namespace corvale {

// Where a window restored from stored geometry may go. The store can hold anything (a file edited
// by hand, a screen that is gone): a size that would not show the whole designed form (the window
// cannot be resized to mend it) or that no window of ours has gets the designed one, and a
// place that leaves too little of the title bar on any screen to grab it moves the window back
// onto the nearest screen. A window only partly off screen stays where it was left.
class WindowPlacement {
public:
    static constexpr int kTitleBarPixels = 30; // the strip at the top of the frame to grab
    static constexpr int kGrabPixels = 100; // how much of its width must lie on a screen

    // `pixels` when it lies between the designed size and four times it, else the designed size.
    static int SaneSize(int pixels, int designedPixels);

    // The frame's top-left corner, moved onto the available area nearest to it when less than a
    // grabbable part of its title bar lies on any of `areas`. Unchanged when there is no area.
    static QPoint ReachablePlace(const QRect& frame, const QList<QRect>& areas);
};

} // namespace corvale
