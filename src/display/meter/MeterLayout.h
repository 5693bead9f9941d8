#pragma once

#include "StrumReading.h"

#include <QPointF>
#include <QRectF>

namespace corvale::meter {

// The face's logical rectangles, shared by the painting and the hit test: the face is painted at
// this size and scaled to the widget's.
inline constexpr int kFaceWidth = 289;
inline constexpr int kFaceHeight = 193;

// The scale's pivot and radius.
inline constexpr QPointF kPivot(144.5, 118.0);
inline constexpr double kScaleRadius = 92.0;
// The bands below the scale.
inline constexpr QRectF kStrobeBand(8, 122, 273, 14);
inline constexpr QRectF kHistoryBand(8, 164, 273, 25);
// One strobe period, in logical pixels.
inline constexpr double kStrobePeriod = 24.0;

// The rows of a strum.
inline constexpr double kStrumTop = 22.0;
inline constexpr double kStrumRow = (kFaceHeight - kStrumTop - 4.0) / StrumReading::kStrings;
inline constexpr double kStrumScaleLeft = 116.0;
inline constexpr double kStrumScaleRight = kFaceWidth - 10.0;

} // namespace corvale::meter
