#pragma once

#include "StrumReading.h"

#include <QPointF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace corvale::meter {

// The face's logical rectangles, shared by the painting and the hit test: the face is painted at
// this size and scaled to the widget's.
inline constexpr int kFaceWidth = 289;
inline constexpr int kFaceHeight = 193;

// The face's outline and the keyboard's focus ring inside it.
inline constexpr QRectF kFaceOutline(0.5, 0.5, kFaceWidth - 1.0, kFaceHeight - 1.0);
inline constexpr QRectF kFocusRing(3, 3, kFaceWidth - 6.0, kFaceHeight - 6.0);

// The top line: the reference pitch on the left, the unit on the right. A double click anywhere
// in the corner around the reference asks for a new one.
inline constexpr QRectF kReferenceLabel(8, 4, 140, 14);
inline constexpr QRectF kReferenceHit(0, 0, 150, 22);
inline constexpr QRectF kUnitLabel(kFaceWidth - 68, 4, 60, 14);
// The mark that the input clips: under the reference on the reading's face (the scale's 0 stands
// between the top line's ends), between them over a strum's rows.
inline constexpr QRectF kReadingClipMark(8, 17, 74, 12);
inline constexpr QRectF kStrumClipMark(84, 4, 121, 14);
// Guitar mode's hint which way to turn, under the unit.
inline constexpr QRectF kTurnHint(kFaceWidth - 108, 17, 100, 12);

// The scale: -50 to +50 cents, 50 degrees either side of upright about the pivot.
inline constexpr double kScaleCents = 50.0;
inline constexpr QPointF kPivot(144.5, 118.0);
inline constexpr double kScaleRadius = 92.0;
// Deviation within which a string counts as in tune.
inline constexpr double kInTuneCents = 5.0;

// The point at `radius` from the pivot for a deviation in cents.
inline QPointF OnScale(double cents, double radius)
{
    const double angle = std::clamp(cents, -kScaleCents, kScaleCents) * std::numbers::pi / 180.0;
    return {kPivot.x() + radius * std::sin(angle), kPivot.y() - radius * std::cos(angle)};
}

// The line of numbers: the note, its cents, its hertz ("No reading" across the first two).
inline constexpr QRectF kNoteLabel(8, 137, 90, 26);
inline constexpr QRectF kCentsLabel(96, 137, 90, 26);
inline constexpr QRectF kHertzLabel(kFaceWidth - 108, 137, 100, 26);
inline constexpr QRectF kNoReadingLabel(8, 137, 140, 26);

// The bands below the scale.
inline constexpr QRectF kStrobeBand(8, 122, 273, 14);
inline constexpr QRectF kHistoryBand(8, 164, 273, 25);
// One strobe period, in logical pixels.
inline constexpr double kStrobePeriod = 24.0;
// The history's scale either side of in tune: the drifts of a held string are a few cents.
inline constexpr double kHistoryCents = 10.0;
// Inside the history's band: the trace runs below a row of note names.
inline constexpr QRectF kHistoryInside = kHistoryBand.adjusted(1, 1, -1, -1);
inline constexpr QRectF kHistoryTrace(kHistoryInside.left(), kHistoryInside.top() + 8, kHistoryInside.width(),
                                      kHistoryInside.height() - 9);
inline constexpr QRectF kHistoryScaleLabel(kHistoryBand.right() - 40, kHistoryBand.top() + 1, 38, 8);

// The rows of a strum, String #1 at the top as the string buttons are.
inline constexpr double kStrumTop = 22.0;
inline constexpr double kStrumRow = (kFaceHeight - kStrumTop - 4.0) / StrumReading::kStrings;
inline constexpr double kStrumScaleLeft = 116.0;
inline constexpr double kStrumScaleRight = kFaceWidth - 10.0;
inline constexpr double kStrumNameWidth = 46.0;
inline constexpr double kStrumCentsLeft = 54.0;
inline constexpr double kStrumCentsWidth = 52.0;

// A strum's row for `string` (0 the lowest, String #1).
inline constexpr QRectF StrumRow(std::size_t string)
{
    return {8.0, kStrumTop + static_cast<double>(string) * kStrumRow, kFaceWidth - 16.0, kStrumRow};
}

} // namespace corvale::meter
