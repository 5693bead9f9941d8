#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>
#include <optional>

namespace corvale {

// Numbers in the settings store are plain decimal text in one form, the C locale's, whatever the
// user's locale: a file written under Arabic or Hebrew reads the same under English. Earlier
// releases wrote the user's locale's form (a decimal comma, the locale's own digits, a left-to-right
// mark before a minus); those texts are still read as they were written.

// Text to single precision; nullopt when it is not a number or not a finite float.
std::optional<float> TextToSingle(const QString& text, const QLocale& earlierLocale = QLocale());

// Text to a signed 16-bit integer, a fraction rounded to the nearest whole number, ties to even
// (440.5 -> 440, 441.5 -> 442); nullopt when it is not a number or outside -32768..32767.
std::optional<std::int16_t> TextToInt16(const QString& text, const QLocale& earlierLocale = QLocale());

// Plain decimal text in the C locale's form: at most 7 significant digits, a point, no group
// separators (11550 -> "11550", -120 -> "-120", 12.5 -> "12.5").
QString SingleToText(float value);
QString Int16ToText(std::int16_t value);

} // namespace corvale
