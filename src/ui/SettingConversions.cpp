#include "SettingConversions.h"

#include "Rounding.h"

#include <cmath>
#include <limits>

namespace corvale {

namespace {

std::optional<double> parsed(const QString& text, const QLocale& locale)
{
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// What a locale's own form of a number becomes in the C form: its digits (Arabic-Indic, Persian,
// Devanagari ...) as ASCII digits, the Arabic decimal and group marks, the minus sign, and no
// direction marks around the sign.
QString asPlainDigits(const QString& text)
{
    QString plain;
    plain.reserve(text.size());
    for (const QChar c : text) {
        const int digit = c.digitValue();
        if (digit >= 0)
            plain += QChar(u'0' + digit);
        else if (c == QChar(0x066B)) // Arabic decimal separator
            plain += QLatin1Char('.');
        else if (c == QChar(0x2212)) // minus sign
            plain += QLatin1Char('-');
        else if (c == QChar(0x200E) || c == QChar(0x200F) || c == QChar(0x061C) || c == QChar(0x066C))
            continue; // direction marks and the Arabic group separator
        else
            plain += c;
    }
    return plain;
}

std::optional<double> toNumber(const QString& text, const QLocale& earlierLocale)
{
    const QString trimmed = text.trimmed();
    if (const auto value = parsed(trimmed, QLocale::c()))
        return value;
    if (const auto value = parsed(asPlainDigits(trimmed), QLocale::c()))
        return value;
    // A decimal comma from an earlier release, under the locale that wrote it; a group separator
    // is never taken (English would read "432,5" as 4325).
    QLocale earlier = earlierLocale;
    earlier.setNumberOptions(QLocale::RejectGroupSeparator);
    return parsed(trimmed, earlier);
}

} // namespace

std::optional<float> TextToSingle(const QString& text, const QLocale& earlierLocale)
{
    const auto value = toNumber(text, earlierLocale);
    if (!value || std::abs(*value) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(*value);
}

std::optional<std::int16_t> TextToInt16(const QString& text, const QLocale& earlierLocale)
{
    const auto value = toNumber(text, earlierLocale);
    if (!value)
        return std::nullopt;
    const double rounded = roundHalfToEven(*value);
    if (rounded < std::numeric_limits<std::int16_t>::min() || rounded > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

QString SingleToText(float value)
{
    QLocale plain = QLocale::c();
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(static_cast<double>(value), 'g', 7);
}

QString Int16ToText(std::int16_t value)
{
    return QString::number(value);
}

} // namespace corvale
