// The conversions of stored settings and the repeat box over arbitrary text: never a crash, and
// every value that converts is in range.

#include "RepeatPeriod.h"
#include "SettingConversions.h"

#include <QLocale>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const QString text = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::German)}) {
        if (const auto f = corvale::TextToSingle(text, locale); f && !std::isfinite(*f))
            std::abort();
        corvale::TextToInt16(text, locale);
    }
    for (const char separator : {'.', ','}) {
        if (const auto seconds = corvale::ParseRepeatSeconds(bytes, separator)) {
            if (std::floor(*seconds) != *seconds && std::isfinite(*seconds))
                std::abort();
        }
    }
    return 0;
}
