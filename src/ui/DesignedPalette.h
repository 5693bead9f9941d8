#pragma once

#include <QPalette>

namespace corvale {

// The window's designed colours over whatever palette the desktop's theme gives: the grey the form
// is drawn on and dark text on it, where a dark theme would write its light text on the designed
// grey (1.5:1). What draws its own background (buttons, lists, boxes to type in) keeps the theme's
// pairs, which are readable as they are.
class DesignedPalette {
public:
    static constexpr QRgb kWindow = 0xFFC0C0C0; // the form's grey
    static constexpr QRgb kText = 0xFF000000;
    static constexpr QRgb kDisabledText = 0xFF5A5A5A;

    // For the window and the About box: the designed grey and dark text on it.
    static QPalette Form(const QPalette& theme);
    // For the menu bar, which draws its items' text with the buttons' text role on the grey.
    static QPalette MenuBar(const QPalette& theme);

    // The contrast of two colours as WCAG 2 defines it, 1 to 21 (text wants 4.5 at least).
    static double Contrast(const QColor& a, const QColor& b);
};

} // namespace corvale
