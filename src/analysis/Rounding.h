#pragma once

#include <cmath>
#include <cstdint>

namespace corvale {

// Conversions from floating point to integer round to the nearest integer, an exact half going to
// the even neighbour (2.5 -> 2, 3.5 -> 4). This does not depend on the FPU's rounding mode, so a
// library that changes it cannot change our results.
inline double roundHalfToEven(double value)
{
    const double lower = std::floor(value);
    const double fraction = value - lower;
    if (fraction > 0.5)
        return lower + 1.0;
    if (fraction < 0.5)
        return lower;
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

} // namespace corvale
