/*
 * Models a string's partials by two numbers and recovers them from measured partials with a
 * straight line in h^2.
 */
#include "StiffString.h"

#include <algorithm>
#include <cmath>

namespace corvale {

double StiffString::partialHz(int number) const
{
    const double h = number;
    // Dividing by 1 + B makes partial 1 come out at partialOneHz whatever B is.
    return h * partialOneHz * std::sqrt((1.0 + inharmonicity * h * h) / (1.0 + inharmonicity));
}

std::optional<StiffString> StiffString::Fit(std::span<const StringPartial> partials, double largestInharmonicity)
{
    if (partials.size() < 2)
        return std::nullopt;
    double sx = 0.0, sy = 0.0, sxx = 0.0, sxy = 0.0;
    for (const StringPartial& p : partials) {
        const double x = static_cast<double>(p.number) * p.number;
        const double y = (p.hz / p.number) * (p.hz / p.number);
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const double n = static_cast<double>(partials.size());
    // Zero when the partials all carry one number; numbers 1 and 2 give 2 * 17 - 5 * 5 = 9.
    const double determinant = n * sxx - sx * sx;
    if (!(determinant > 0.0))
        return std::nullopt;
    const double c1 = (n * sxy - sx * sy) / determinant;
    const double c0 = (sy - c1 * sx) / n;
    StiffString string;
    string.inharmonicity = std::clamp(c1 / c0, 0.0, largestInharmonicity);
    // Taken from the line itself, so clamping B does not move it.
    string.partialOneHz = std::sqrt(std::max(0.0, c0 + c1));
    return string;
}

} // namespace corvale
