#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace corvale {

// Low-passes and keeps every factor-th sample, across blocks: a windowed-sinc filter whose
// stop band begins where an alias would fold back into the band below `keptHz`. The strum
// analysis looks at the partials below about 2.5 kHz, a sixth of the samples at 44.1 kHz.
class Decimator {
public:
    Decimator(std::int32_t factor, double sampleRate, double keptHz);

    std::int32_t factor() const { return m_factor; }
    // Appends the kept samples of `block` (which follows the last one) to `out`.
    void process(std::span<const std::int16_t> block, std::vector<float>& out);
    void reset();

private:
    std::int32_t m_factor;
    std::vector<float> m_taps;
    std::vector<float> m_history; // the last taps - 1 input samples, then the block
    std::int64_t m_phase = 0; // input samples until the next kept one
};

} // namespace corvale
