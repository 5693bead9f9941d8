#pragma once

#include <QFont>

namespace corvale {

// The face the window is designed for, at the sizes it uses. Where the face is missing, an
// Arial-metric face keeps the captions inside their controls, and the platform's sans-serif
// stands in after that; the substitutions are registered once, on first use.
class Fonts {
public:
    static constexpr double kDesignPointSize = 8.25;
    // The string buttons' captions.
    static constexpr double kStringsPointSize = 9.75;

    static QFont design(double pointSize = kDesignPointSize, bool bold = false);
};

} // namespace corvale
