#include "BlockAnalyzer.h"

#include "DetectPitch.h"
#include "FrequencySink.h"
#include "InputClipping.h"
#include "NoteChoice.h"
#include "PitchReading.h"
#include "SampleSource.h"
#include "SignalAboveNoise.h"
#include "StrumSink.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace corvale {

namespace {

// Two values further apart than this name different notes.
constexpr double kSameNoteCents = 50.0;
// Blocks the clipping mark stays from the last clipped block on: long enough to be seen, and in
// strum mode until the analysis's longest window (1.5 s) has let the clipped block go.
constexpr int kClipHoldBlocks = 10;
constexpr int kStrumClipHoldBlocks = 16;

// E2 A2 D3 G3 B3 E4 at A4 = 440 Hz.
std::array<double, StrumAnalyzer::kStrings> standardTuningHz()
{
    constexpr std::array<int, StrumAnalyzer::kStrings> kMidiNotes{40, 45, 50, 55, 59, 64};
    std::array<double, StrumAnalyzer::kStrings> hz{};
    for (std::size_t k = 0; k < hz.size(); ++k)
        hz[k] = 440.0 * std::pow(2.0, (kMidiNotes[k] - 69) / 12.0);
    return hz;
}

} // namespace

const char* ReadingSourceName(ReadingSource source)
{
    switch (source) {
    case ReadingSource::None:
        return "";
    case ReadingSource::Estimator:
        return "estimator";
    case ReadingSource::PartialOne:
        return "partial1";
    case ReadingSource::Period:
        return "period";
    }
    return "";
}

BlockAnalyzer::BlockAnalyzer(SampleSource& source, FrequencySink& meter, StatusText statusText)
    : m_source(source)
    , m_meter(meter)
    , m_statusText(std::move(statusText))
    , m_strumTargets(standardTuningHz())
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
    // A clipped block raises the mark for itself and the hold after it.
    const bool wasClipping = m_clipBlocksLeft > 0;
    if (BlockClips(block))
        m_clipBlocksLeft = m_strumMode ? kStrumClipHoldBlocks : kClipHoldBlocks;
    else if (m_clipBlocksLeft > 0)
        --m_clipBlocksLeft;
    outcome.clipping = m_clipBlocksLeft > 0;
    if (outcome.clipping != wasClipping)
        m_meter.ShowInputClipping(outcome.clipping);
    if (m_strumMode) {
        // Every block reaches the strum analysis, so that its window runs on unbroken.
        const StrumReading strum = m_strum->analyse(block);
        outcome.gateOpen = block.size() > 1 && SignalAboveNoise(block, m_noiseLevel);
        if (outcome.gateOpen && !outcome.clipping)
            outcome.strum = strum;
        outcome.strum.clipping = outcome.clipping;
        m_tracker.forget();
        if (m_strumSink)
            m_strumSink->ShowStrum(outcome.strum);
        return outcome;
    }
    analyse(block, outcome);
    // Every block is kept, read or not, so that the tracker joins only blocks that follow each
    // other.
    m_tracker.keep(block);
    // The meter is called exactly for the blocks where the estimator found a pitch.
    if (outcome.frequencyHz > 0.0f)
        m_meter.ShowFrequency(outcome.readingHz);
    else
        outcome.source = ReadingSource::None;
    return outcome;
}

void BlockAnalyzer::analyse(std::span<const std::int16_t> block, BlockOutcome& outcome)
{
    if (block.size() <= 1)
        return;
    if (!SignalAboveNoise(block, m_noiseLevel))
        return;
    outcome.gateOpen = true;

    // The estimator reads 2N + 1 samples; a shorter block cannot be analysed.
    if (block.size() < 2 * static_cast<std::size_t>(kWindowLength) + 1)
        return;

    if (!m_preciseReading) {
        outcome.frequencyHz = DetectPitch(block, kWindowLength, kEstimatorSampleRate);
        outcome.readingHz = outcome.frequencyHz;
        outcome.source = ReadingSource::Estimator;
        return;
    }
    const PitchReading reading = ReadPitch(block, kWindowLength, kEstimatorSampleRate);
    outcome.frequencyHz = reading.estimatorHz;
    if (!(reading.estimatorHz > 0.0f))
        return;

    // The refinement's guards can move the reading to another note; the spectrum decides which
    // one is there. The lower candidate stands only where its partial 1 and partials of its own
    // are there: a string ringing along, or a sub-harmonic, has a partial 1 and nothing more.
    double seedHz = reading.refinedHz;
    ReadingSource source = ReadingSource::Period;
    const double apart = 1200.0 * std::log2(static_cast<double>(reading.refinedHz) / reading.estimatorHz);
    if (std::abs(apart) > kSameNoteCents) {
        const double lower = std::min<double>(reading.refinedHz, reading.estimatorHz);
        const double higher = std::max<double>(reading.refinedHz, reading.estimatorHz);
        seedHz = ChooseNote(block, lower, higher, m_tracker.levelDb(block, lower, kEstimatorSampleRate),
                            kEstimatorSampleRate);
        if (seedHz != static_cast<double>(reading.refinedHz))
            source = ReadingSource::Estimator;
    }
    const FundamentalMeasurement partial = m_tracker.measure(block, seedHz, kEstimatorSampleRate);
    if (partial.measured) {
        outcome.readingHz = static_cast<float>(partial.frequencyHz);
        outcome.source = ReadingSource::PartialOne;
    } else {
        outcome.readingHz = static_cast<float>(seedHz);
        outcome.source = source;
    }
}

void BlockAnalyzer::setStrumMode(bool on)
{
    if (on == m_strumMode)
        return;
    m_strumMode = on;
    if (on && !m_strum) {
        m_strum = std::make_unique<StrumAnalyzer>(m_strumTargets, kEstimatorSampleRate);
    }
    // The blocks before the switch were not all seen by the analysis that now takes over.
    if (m_strum)
        m_strum->reset();
    m_tracker.forget();
}

void BlockAnalyzer::setStrumTargets(const std::array<double, StrumAnalyzer::kStrings>& hz)
{
    m_strumTargets = hz;
    if (m_strum)
        m_strum->setTargets(hz);
}

void BlockAnalyzer::Slider1Change(std::int32_t sliderPosition)
{
    m_noiseLevel = static_cast<std::int16_t>(std::clamp<std::int32_t>(
        sliderPosition, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

} // namespace corvale
