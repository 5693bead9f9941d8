// The estimator on arbitrary samples and windows: never a crash, and the fast difference table
// always agrees with the plain one to the bit.

#include "DetectPitch.h"
#include "DifferenceTable.h"

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 4)
        return 0;
    std::uint16_t windowBits = 0;
    std::memcpy(&windowBits, data, 2);
    std::uint16_t rateBits = 0;
    std::memcpy(&rateBits, data + 2, 2);
    data += 4;
    size -= 4;

    std::vector<std::int16_t> block(size / 2);
    if (!block.empty())
        std::memcpy(block.data(), data, block.size() * 2);

    // Now and then the program's own window; mostly small ones (any length, the invalid included),
    // which run fast enough to explore the scans and the vector tails.
    const std::int32_t N = (windowBits % 8 == 1) ? corvale::kWindowLength
                                                 : static_cast<std::int32_t>((windowBits >> 3) % 400) - 10;
    const std::int32_t rate = rateBits == 0 ? corvale::kEstimatorSampleRate : rateBits;

    const float fast = corvale::DetectPitch(block, N, rate);
    const float plain = corvale::DetectPitchPlain(block, N, rate);
    if (std::bit_cast<std::uint32_t>(fast) != std::bit_cast<std::uint32_t>(plain))
        std::abort();
    if (fast < 0.0f)
        std::abort();

    if (N >= 1 && N <= corvale::kMaxWindow && block.size() >= 2 * static_cast<std::size_t>(N) + 1) {
        std::vector<std::int32_t> a(static_cast<std::size_t>(N) + 1), b(static_cast<std::size_t>(N) + 1);
        corvale::DifferenceTableFast(block, N, a);
        corvale::DifferenceTablePlain(block, N, b);
        if (a != b)
            std::abort();
    }
    return 0;
}
