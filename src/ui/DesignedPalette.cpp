/*
 * Lays the designed window and text colours over the theme's palette, leaving every other role as
 * the theme has it. MenuBar starts from Form's result and adds the button text. Contrast stands
 * apart and compares two colours by their relative luminance.
 */
#include "DesignedPalette.h"

#include <algorithm>
#include <cmath>

namespace corvale {

namespace {

double luminance(const QColor& c)
{
    // Undoes the sRGB curve, since only linear light may be weighted and added: a channel of 0.5
    // becomes about 0.21.
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

} // namespace

QPalette DesignedPalette::Form(const QPalette& theme)
{
    QPalette palette = theme;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Window, QColor::fromRgba(kWindow));
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::WindowText, QColor::fromRgba(kText));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor::fromRgba(kDisabledText));
    return palette;
}

QPalette DesignedPalette::MenuBar(const QPalette& theme)
{
    QPalette palette = Form(theme);
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::ButtonText, QColor::fromRgba(kText));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor::fromRgba(kDisabledText));
    return palette;
}

double DesignedPalette::Contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The order of the colours does not matter. Black against white gives 1.05 / 0.05 = 21, and
    // equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace corvale
