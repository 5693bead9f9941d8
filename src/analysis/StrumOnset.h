#pragma once

// Where a strum starts: a 10 ms slice whose energy rises far over the recent slices', loud
// enough to be a string and not the room, and not within 0.3 s of the last start (the strings
// of one strum enter a few milliseconds apart).

#include <cstdint>
#include <span>

namespace corvale {

class StrumOnset {
public:
    explicit StrumOnset(std::int32_t sampleRate);

    // Each block in turn, as they follow each other; true where a strum starts in it.
    bool feed(std::span<const std::int16_t> block);
    // The last start, in samples since the first block; -1 before any.
    std::int64_t lastOnset() const { return m_lastOnset; }
    // The next block does not follow the last one.
    void reset();

private:
    std::int32_t m_sampleRate;
    std::int64_t m_lastOnset = -1;
    std::int64_t m_samples = 0;
    double m_baseline = 0.0; // mean energy of the recent slices
};

} // namespace corvale
