#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace corvale {

// Sums over b = 0..count-1 of (x[b] - x[b + lag + k])^2 for k = -1 (before), 0 (at), +1 (after).
struct SquaredDifferenceSums {
    std::uint64_t before = 0;
    std::uint64_t at = 0;
    std::uint64_t after = 0;
};

// On the widest vector unit of the running CPU. Preconditions (checked by the caller): lag >= 1
// and count + lag + 1 <= x.size().
SquaredDifferenceSums SquaredDifferencesAround(std::span<const std::int16_t> x, std::size_t count, std::int32_t lag);

} // namespace corvale
