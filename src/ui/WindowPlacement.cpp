/*
 * Replaces an implausible stored size by the designed one, and clamps a frame whose title bar
 * cannot be grabbed into the nearest screen area.
 */
#include "WindowPlacement.h"

#include <algorithm>
#include <limits>

namespace corvale {

int WindowPlacement::SaneSize(int pixels, int designedPixels)
{
    // With 400 designed, 1600 stands and 1601 gives 400.
    return pixels >= designedPixels && pixels <= 4 * designedPixels ? pixels : designedPixels;
}

QPoint WindowPlacement::ReachablePlace(const QRect& frame, const QList<QRect>& areas)
{
    if (areas.isEmpty())
        return frame.topLeft();
    const QRect titleBar(frame.left(), frame.top(), frame.width(), kTitleBarPixels);
    const int grab = std::min(kGrabPixels, frame.width());
    for (const QRect& area : areas) {
        const QRect onScreen = titleBar.intersected(area);
        if (onScreen.width() >= grab && onScreen.height() == kTitleBarPixels)
            return frame.topLeft();
    }

    // The nearest area by the distance from the title bar's middle.
    const QPoint middle = titleBar.center();
    const QRect* nearest = &areas.front();
    long long best = std::numeric_limits<long long>::max();
    for (const QRect& area : areas) {
        const long long dx = std::max({0, area.left() - middle.x(), middle.x() - area.right()});
        const long long dy = std::max({0, area.top() - middle.y(), middle.y() - area.bottom()});
        if (dx * dx + dy * dy < best) {
            best = dx * dx + dy * dy;
            nearest = &area;
        }
    }
    const QRect& area = *nearest;
    // QRect's right() is left + width - 1, hence the + 1. For an area from 0 to 1919 and a frame
    // 500 wide, left ends between -400 and 1820, so 100 pixels stay on screen at either edge.
    const int left = std::max(area.left() - frame.width() + grab, std::min(frame.left(), area.right() + 1 - grab));
    const int top = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - kTitleBarPixels));
    return {left, top};
}

} // namespace corvale
