#pragma once

#include <cstdint>
#include <span>

namespace corvale {

// The noise gate: true when a sample in the first quarter of the block (indices 0 to
// round-half-even(U / 4), U the highest index) is strictly above the level. Only positive
// excursions count, so a cheap look at a quarter of the block decides whether the costly
// estimator runs at all.
bool SignalAboveNoise(std::span<const std::int16_t> block, std::int16_t noiseLevel);

// The last index the gate looks at for a block of `size` samples (size >= 1).
std::int64_t LastGatedIndex(std::size_t size);

} // namespace corvale
