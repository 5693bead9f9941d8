#include "InputClipping.h"

namespace corvale {

namespace {

// Samples this close to a rail are on it: converters and sample-format conversions end a clipped
// wave at 32767 or -32768, or one short of it.
constexpr std::int16_t kHighRail = 32766;
constexpr std::int16_t kLowRail = -32767;
// A run this long on a rail is a wave cut flat, not a peak that reaches full scale: a sine at full
// scale stays within a step of its peak for 3.3 samples at 41 Hz (E1), under 5 down to 27 Hz.
constexpr int kRunSamples = 5;
// Two cut peaks in a block, so that one stray sample pair never raises the mark.
constexpr int kRuns = 2;

} // namespace

bool BlockClips(std::span<const std::int16_t> block)
{
    int runs = 0;
    int length = 0;
    int side = 0; // +1 on the high rail, -1 on the low, 0 off both
    for (const std::int16_t sample : block) {
        const int now = sample >= kHighRail ? 1 : sample <= kLowRail ? -1 : 0;
        length = now != 0 && now == side ? length + 1 : (now != 0 ? 1 : 0);
        side = now;
        if (length == kRunSamples && ++runs >= kRuns)
            return true;
    }
    return false;
}

} // namespace corvale
