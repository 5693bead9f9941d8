#pragma once

#include "Rounding.h"

#include <QRect>

namespace corvale {

// The layout unit: 1/1440 inch, 15 twips to a device-independent pixel. Qt scales those pixels
// for high-DPI screens, so the layout keeps its proportions everywhere.
inline constexpr double kTwipsPerPixel = 15.0;

// Far beyond any screen, and far enough inside int that sums of places and sizes cannot overflow.
inline constexpr double kMaxPixels = 1 << 24;

inline int TwipsToPixels(double twips)
{
    const double pixels = roundHalfToEven(twips / kTwipsPerPixel);
    if (!(pixels > -kMaxPixels))
        return static_cast<int>(-kMaxPixels); // NaN lands here too
    if (pixels > kMaxPixels)
        return static_cast<int>(kMaxPixels);
    return static_cast<int>(pixels);
}

inline double PixelsToTwips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

inline QRect TwipsRect(int left, int top, int width, int height)
{
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

} // namespace corvale
