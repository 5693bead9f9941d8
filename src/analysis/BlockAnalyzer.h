#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace corvale {

class FrequencySink;
class SampleSource;

// What became of one block, for the offline analyser and the tests.
struct BlockOutcome {
    std::int32_t blockNumber = 0;
    bool gateOpen = false;
    float frequencyHz = 0.0f; // the estimator's result, 0 when it found no pitch or did not run
    float readingHz = 0.0f;   // the value handed to the meter, 0 when it was not called
};

// Handles every completed block: counts it in the status text, fetches it, gates it against the
// noise level and hands a positive pitch estimate to the meter. Owns the noise level that the
// noise-filter slider sets. With the precise reading on (the default), the meter is handed the
// refined reading of the block rather than the estimator's own value; which blocks reach the
// meter does not change.
class BlockAnalyzer {
public:
    using StatusText = std::function<void(const std::string&)>;

    BlockAnalyzer(SampleSource& source, FrequencySink& meter, StatusText statusText);

    // The handler of the recorder's block-ready event. nBlock is not used.
    BlockOutcome REC_EndArrayRecord(std::int32_t nBlock = 0);

    // The slider's change handling: its position becomes the noise level.
    void Slider1Change(std::int32_t sliderPosition);

    std::int16_t NoiseLevel() const { return m_noiseLevel; }
    void setNoiseLevel(std::int16_t level) { m_noiseLevel = level; }

    bool preciseReading() const { return m_preciseReading; }
    void setPreciseReading(bool on) { m_preciseReading = on; }

    std::int32_t BlockCount() const { return m_blockCount; }
    // Lets a test start near the end of the counter's range.
    void setBlockCount(std::int32_t count) { m_blockCount = count; }

private:
    SampleSource& m_source;
    FrequencySink& m_meter;
    StatusText m_statusText;
    std::int32_t m_blockCount = 0;
    std::int16_t m_noiseLevel = 0;
    bool m_preciseReading = true;
};

} // namespace corvale
