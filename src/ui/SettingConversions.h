#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>
#include <optional>

namespace corvale {

// Numbers in the settings store are decimal text in the user's locale.

// Text to single precision; nullopt when it is not a number or not a finite float.
std::optional<float> TextToSingle(const QString& text, const QLocale& locale = QLocale());

// Text to a signed 16-bit integer, a fraction rounded to the nearest whole number, ties to even
// (440.5 -> 440, 441.5 -> 442); nullopt when it is not a number or outside -32768..32767.
std::optional<std::int16_t> TextToInt16(const QString& text, const QLocale& locale = QLocale());

// Plain decimal text: at most 7 significant digits, the locale's decimal separator, no group
// separators (11550 -> "11550", -120 -> "-120").
QString SingleToText(float value, const QLocale& locale = QLocale());
QString Int16ToText(std::int16_t value);

} // namespace corvale
