/*
 * Looks through the block's first quarter for one sample strictly above the level and stops at the
 * first it finds.
 */
#include "SignalAboveNoise.h"

#include "Rounding.h"

namespace corvale {

std::int64_t LastGatedIndex(std::size_t size)
{
    const double highestIndex = static_cast<double>(size) - 1.0;
    return static_cast<std::int64_t>(roundHalfToEven(highestIndex / 4.0));
}

bool SignalAboveNoise(std::span<const std::int16_t> block, std::int16_t noiseLevel)
{
    // LastGatedIndex(0) comes out as 0, so without this test the loop would read block[0] of an
    // empty block.
    if (block.empty())
        return false;
    const std::int64_t last = LastGatedIndex(block.size());
    for (std::int64_t i = 0; i <= last; ++i) {
        if (block[static_cast<std::size_t>(i)] > noiseLevel)
            return true;
    }
    return false;
}

} // namespace corvale
