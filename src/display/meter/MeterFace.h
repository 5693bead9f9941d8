#pragma once

#include "TuningReading.h"

#include <QRectF>
#include <QString>

class QPainter;
class QFont;
class QPalette;

#include <string>

namespace corvale::meter {

QString FromStd(const std::string& text);
// A number the face shows, with the user's decimal separator.
QString LocalDecimals(const std::string& number);
// The reading for assistive technology, in the user's language with its numbers in one form.
QString Describe(const TuningReading& reading);
// "A4 = 440 Hz", on every view's top line.
QString ReferenceText(double referenceHz);

// Every view's outline, and the ring that shows the meter has the keyboard, in the face's
// logical coordinates.
void PaintOutline(QPainter& painter);
void PaintFocusRing(QPainter& painter, const QPalette& palette);
// "Input clips" in the off ink, from the view's font.
void PaintClipMark(QPainter& painter, const QFont& font, const QRectF& where, Qt::Alignment alignment);

} // namespace corvale::meter
