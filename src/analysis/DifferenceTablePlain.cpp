/*
 * Computes the difference table directly, one lag at a time.
 */
#include "DifferenceTable.h"

#include <cstdlib>

namespace corvale {

void DifferenceTablePlain(std::span<const std::int16_t> samples, std::int32_t N, std::span<std::int32_t> sums)
{
    const std::int16_t* x = samples.data();
    for (std::int32_t j = 0; j <= N; ++j) {
        // At the largest window the sum reaches at most 32767 * 65535 = 2147385345, which still
        // fits.
        std::int32_t sum = 0;
        for (std::int32_t b = 0; b <= N; ++b)
            sum += std::abs(std::int32_t{x[b]} - std::int32_t{x[b + j]});
        sums[static_cast<std::size_t>(j)] = sum;
    }
}

} // namespace corvale
