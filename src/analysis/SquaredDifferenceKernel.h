#pragma once

// The three sums of squared differences the precise reading fits its parabola through, written
// once as a plain loop that each instruction set's file compiles (and vectorises) for itself:
//     sum over b = 0..count-1 of (x[b] - x[b + lag + k])^2,  k = -1, 0, +1.
// A difference of two 16-bit samples squared fits 32 bits unsigned (65535^2 < 2^32), where the
// square of a negative difference has the same bits; the 64-bit sums are exact.
//
// Internal to each including file, and free of standard-library code, for the same reason as the
// difference table's kernel: each copy is built for its own instruction set.

#include "SquaredDifferenceSums.h"

#include <cstddef>
#include <cstdint>

namespace corvale::detail {
namespace {

inline SquaredDifferenceSums squaredDifferenceSums(const std::int16_t* x, std::size_t count, std::int32_t lag)
{
    const std::int16_t* shifted = x + lag - 1;
    std::uint64_t before = 0, at = 0, after = 0;
    // Each square split into its high and low 16 bits, summed in 32-bit lanes: 65536 of them
    // cannot overflow, and the vector unit keeps twice the lanes it would with 64-bit sums.
    for (std::size_t start = 0; start < count; start += 65536) {
        const std::size_t end = count - start < 65536 ? count : start + 65536;
        std::uint32_t lo0 = 0, hi0 = 0, lo1 = 0, hi1 = 0, lo2 = 0, hi2 = 0;
        for (std::size_t i = start; i < end; ++i) {
            const auto d0 = static_cast<std::uint32_t>(std::int32_t{x[i]} - shifted[i]);
            const auto d1 = static_cast<std::uint32_t>(std::int32_t{x[i]} - shifted[i + 1]);
            const auto d2 = static_cast<std::uint32_t>(std::int32_t{x[i]} - shifted[i + 2]);
            const std::uint32_t s0 = d0 * d0, s1 = d1 * d1, s2 = d2 * d2;
            lo0 += s0 & 0xFFFFu;
            hi0 += s0 >> 16;
            lo1 += s1 & 0xFFFFu;
            hi1 += s1 >> 16;
            lo2 += s2 & 0xFFFFu;
            hi2 += s2 >> 16;
        }
        before += (std::uint64_t{hi0} << 16) + lo0;
        at += (std::uint64_t{hi1} << 16) + lo1;
        after += (std::uint64_t{hi2} << 16) + lo2;
    }
    return {before, at, after};
}

} // namespace
} // namespace corvale::detail
