#pragma once

#include <cstdint>
#include <span>

namespace corvale {

// Whether a block's input clips: the converter's rails held for runs of samples, as a string too
// loud for the input's gain leaves them. A sine at full scale touches a rail for a sample or two
// at its peaks, and does not count.
bool BlockClips(std::span<const std::int16_t> block);

} // namespace corvale
