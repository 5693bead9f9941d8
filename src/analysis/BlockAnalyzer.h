#pragma once

#include "FundamentalTracker.h"
#include "StrumAnalyzer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace corvale {

class FrequencySink;
class SampleSource;
class StrumSink;

// Where the value handed to the meter came from.
enum class ReadingSource {
    None, // the meter was not called
    Estimator, // the estimator's own value (the precise reading off)
    PartialOne, // partial 1 measured on its own
    Period, // the refined period: partial 1 too weak to measure
};

// "partial1", "period", "estimator", or "" for None.
const char* ReadingSourceName(ReadingSource source);

// What became of one block, for the offline analyser and the tests.
struct BlockOutcome {
    std::int32_t blockNumber = 0;
    bool gateOpen = false;
    float frequencyHz = 0.0f; // the estimator's result, 0 when it found no pitch or did not run
    float readingHz = 0.0f; // the value handed to the meter, 0 when it was not called
    ReadingSource source = ReadingSource::None;
    // In strum mode: every string's reading (all absent where the gate stayed shut); the
    // single-string fields stay empty.
    StrumReading strum;
    // The input clipped in this block or in the blocks just before it (the mark stays a second;
    // in strum mode as long as the analysis's window holds a clipped block).
    bool clipping = false;
};

// Handles every completed block: counts it in the status text, fetches it, gates it against the
// noise level and hands a positive pitch estimate to the meter. Owns the noise level that the
// noise-filter slider sets. With the precise reading on (the default), the meter is handed the
// frequency of the string's partial 1, measured over the block and seeded by the refined period,
// or the refined period itself where partial 1 is too weak to measure; which blocks reach the
// meter does not change. Where the refined period names another note than the estimator, the
// spectrum decides: the lower of the two stands if its partial 1 is there, else the higher.
// In strum mode every block goes to the strum analysis instead, and its six readings to the
// strum sink; the gate still decides whether a block's readings are shown.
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

    bool strumMode() const { return m_strumMode; }
    void setStrumMode(bool on);
    // The six strings' notes in hertz, lowest first: the tuning at the reference pitch.
    // Until they are set, standard tuning at A4 = 440 Hz.
    void setStrumTargets(const std::array<double, StrumAnalyzer::kStrings>& hz);
    const std::array<double, StrumAnalyzer::kStrings>& strumTargets() const { return m_strumTargets; }
    void setStrumSink(StrumSink* sink) { m_strumSink = sink; }

    std::int32_t BlockCount() const { return m_blockCount; }
    // Lets a test start near the end of the counter's range.
    void setBlockCount(std::int32_t count) { m_blockCount = count; }

private:
    void analyse(std::span<const std::int16_t> block, BlockOutcome& outcome);

    SampleSource& m_source;
    FrequencySink& m_meter;
    StatusText m_statusText;
    std::int32_t m_blockCount = 0;
    std::int16_t m_noiseLevel = 0;
    bool m_preciseReading = true;
    FundamentalTracker m_tracker;
    bool m_strumMode = false;
    // Made when strum mode is first used: its tables are no cost to a tuner that never strums.
    std::unique_ptr<StrumAnalyzer> m_strum;
    std::array<double, StrumAnalyzer::kStrings> m_strumTargets;
    StrumSink* m_strumSink = nullptr;
    // Blocks until the clipping mark goes; 0 while the input does not clip.
    int m_clipBlocksLeft = 0;
};

} // namespace corvale
