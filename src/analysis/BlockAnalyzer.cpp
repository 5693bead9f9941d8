#include "BlockAnalyzer.h"

#include "DetectPitch.h"
#include "PitchReading.h"
#include "FrequencySink.h"
#include "SampleSource.h"
#include "SignalAboveNoise.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace corvale {

BlockAnalyzer::BlockAnalyzer(SampleSource& source, FrequencySink& meter, StatusText statusText)
    : m_source(source)
    , m_meter(meter)
    , m_statusText(std::move(statusText))
{
}

BlockOutcome BlockAnalyzer::REC_EndArrayRecord(std::int32_t /*nBlock*/)
{
    // After 2,147,483,647 blocks (about 6.8 years of listening) the count starts again at 1
    // rather than overflowing.
    m_blockCount = m_blockCount == std::numeric_limits<std::int32_t>::max() ? 1 : m_blockCount + 1;
    if (m_statusText)
        m_statusText(std::to_string(m_blockCount));

    BlockOutcome outcome;
    outcome.blockNumber = m_blockCount;

    const std::vector<std::int16_t> block = m_source.GetSamples();
    if (block.size() <= 1)
        return outcome;
    if (!SignalAboveNoise(block, m_noiseLevel))
        return outcome;
    outcome.gateOpen = true;

    // The estimator reads 2N + 1 samples; a shorter block cannot be analysed.
    if (block.size() < 2 * static_cast<std::size_t>(kWindowLength) + 1)
        return outcome;

    if (m_preciseReading) {
        const PitchReading reading = ReadPitch(block, kWindowLength, kEstimatorSampleRate);
        outcome.frequencyHz = reading.estimatorHz;
        outcome.readingHz = reading.refinedHz;
    } else {
        outcome.frequencyHz = DetectPitch(block, kWindowLength, kEstimatorSampleRate);
        outcome.readingHz = outcome.frequencyHz;
    }
    // The meter is called exactly for the blocks where the estimator found a pitch.
    if (outcome.frequencyHz > 0.0f)
        m_meter.ShowFrequency(outcome.readingHz);
    return outcome;
}

void BlockAnalyzer::Slider1Change(std::int32_t sliderPosition)
{
    m_noiseLevel = static_cast<std::int16_t>(
        std::clamp<std::int32_t>(sliderPosition, std::numeric_limits<std::int16_t>::min(),
                                 std::numeric_limits<std::int16_t>::max()));
}

} // namespace corvale
