#include "SettingConversions.h"

#include "Rounding.h"

#include <cmath>
#include <limits>

namespace corvale {

namespace {

std::optional<double> toNumber(const QString& text, const QLocale& locale)
{
    bool ok = false;
    const double value = locale.toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<float> TextToSingle(const QString& text, const QLocale& locale)
{
    const auto value = toNumber(text, locale);
    if (!value || std::abs(*value) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(*value);
}

std::optional<std::int16_t> TextToInt16(const QString& text, const QLocale& locale)
{
    const auto value = toNumber(text, locale);
    if (!value)
        return std::nullopt;
    const double rounded = roundHalfToEven(*value);
    if (rounded < std::numeric_limits<std::int16_t>::min() || rounded > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

QString SingleToText(float value, const QLocale& locale)
{
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(static_cast<double>(value), 'g', 7);
}

QString Int16ToText(std::int16_t value)
{
    return QString::number(value);
}

} // namespace corvale
