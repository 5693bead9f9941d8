#pragma once

#include "Rounding.h"

#include <QRect>

namespace corvale {

// The layout unit: 1/1440 inch, 15 twips to a device-independent pixel. Qt scales those pixels
// for high-DPI screens, so the layout keeps its proportions everywhere.
inline constexpr double kTwipsPerPixel = 15.0;

inline int TwipsToPixels(double twips)
{
    return static_cast<int>(roundHalfToEven(twips / kTwipsPerPixel));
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
