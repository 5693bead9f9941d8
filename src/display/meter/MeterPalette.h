#pragma once

#include <QColor>

namespace corvale::meter {

// Every ink of the meter's face, in one place. An ink has two: for a live reading and dimmed,
// when the reading is held or stale.
struct Ink {
    QColor active;
    QColor dimmed;
    QColor operator()(bool isActive) const { return isActive ? active : dimmed; }
};

// In tune and off: the needle, the strum rows' marks, the history's trace.
inline const QColor kInTune(30, 140, 50);
inline const QColor kOff(200, 30, 30);

inline const Ink kText{QColor(20, 20, 20), QColor(140, 140, 140)}; // the scale, the note, the numbers
inline const Ink kZone{QColor(60, 170, 70), QColor(170, 200, 170)}; // the in-tune zone on the scale
// The note's name while it is in tune, on the face and in a strum's rows.
inline const QColor kInTuneText = kZone.active.darker(130);
inline const QColor kNeedleDimmed(150, 150, 150);
inline const Ink kStrobeBar{QColor(40, 40, 40), QColor(170, 170, 170)};
inline const Ink kTraceOff{kOff, QColor(160, 160, 160)};
inline const Ink kTraceInTune{kInTune, QColor(150, 170, 150)};
inline const Ink kHistoryLabel{QColor(60, 60, 60), QColor(150, 150, 150)};
inline const Ink kHistoryZone{QColor(220, 236, 216), QColor(232, 236, 230)};

inline const QColor kFaceBorder(90, 90, 90);
inline const QColor kFaceFill(250, 250, 245);
inline const QColor kBandBorder(150, 150, 150);
inline const QColor kBandFill(240, 240, 232); // the strobe's and the history's bands, the strum rows
inline const QColor kBandScale(120, 120, 120); // the history's "+-10 c"
inline const QColor kStrumInTuneFill(200, 228, 196);
// A strum row's note and cents: heard, and not heard.
inline const Ink kStrumText{QColor(20, 20, 20), QColor(150, 150, 150)};
inline const QColor kStrumScaleBorder(150, 150, 150);

// Font sizes, in the face's logical pixels.
inline constexpr int kScalePixels = 7;
inline constexpr int kTinyPixels = 8;
inline constexpr int kSmallPixels = 10;
inline constexpr int kMediumPixels = 12;
inline constexpr int kStringNamePixels = 14;
inline constexpr int kNotePixels = 22;

} // namespace corvale::meter
