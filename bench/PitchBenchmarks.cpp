#include "BlockAnalyzer.h"
#include "DetectPitch.h"
#include "DifferenceTable.h"
#include "FrequencySink.h"
#include "FundamentalTracker.h"
#include "GuitarTones.h"
#include "PitchReading.h"
#include "SampleSource.h"
#include "SignalAboveNoise.h"
#include "StrumAnalyzer.h"
#include "Strums.h"
#include "TestSignals.h"

#include <benchmark/benchmark.h>

namespace {

using namespace corvale;

// The block the estimator's worked example uses: 82.41 Hz (low E) at amplitude 8000.
const std::vector<std::int16_t> kLowE = testing::sine(82.41);

void BM_DetectPitch(benchmark::State& state)
{
    state.SetLabel(DifferenceTableFastVariant());
    for (auto _ : state)
        benchmark::DoNotOptimize(DetectPitch(kLowE, kWindowLength, kEstimatorSampleRate));
}
BENCHMARK(BM_DetectPitch)->Unit(benchmark::kMicrosecond);

// The estimator and the precise reading of the same block: the table once, then the refinement.
void BM_ReadPitch(benchmark::State& state)
{
    state.SetLabel(DifferenceTableFastVariant());
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadPitch(kLowE, kWindowLength, kEstimatorSampleRate));
}
BENCHMARK(BM_ReadPitch)->Unit(benchmark::kMicrosecond);

// The refinement alone on a finished table, high E (11 periods) and low E (2).
void BM_RefinePitch(benchmark::State& state, double hz)
{
    const std::vector<std::int16_t> block = testing::sine(hz);
    std::vector<float> table;
    const PitchAnalysis analysis = AnalysePitch(block, kWindowLength, kEstimatorSampleRate, table);
    for (auto _ : state)
        benchmark::DoNotOptimize(RefinePitch(block, table, analysis, kEstimatorSampleRate));
}
BENCHMARK_CAPTURE(BM_RefinePitch, lowE, 82.41)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RefinePitch, highE, 329.63)->Unit(benchmark::kMicrosecond);

// Partial 1 of a held string measured on its own, on top of the refined period: low E (windows
// of 3 x 535 samples) and high E (3 x 134).
void BM_MeasurePartialOne(benchmark::State& state, int midiNote)
{
    const testing::StringTone tone = testing::stringTone(testing::equalTemperedHz(midiNote), 0.3, 1u,
                                                         {.inharmonicity = 2e-4});
    const std::span<const std::int16_t> previous(tone.samples.data(), 4410);
    const std::span<const std::int16_t> block(tone.samples.data() + 4410, 4410);
    FundamentalTracker tracker;
    const double seed = testing::equalTemperedHz(midiNote, 3.0);
    for (auto _ : state) {
        tracker.keep(previous);
        benchmark::DoNotOptimize(tracker.measure(block, seed, kEstimatorSampleRate));
    }
}
BENCHMARK_CAPTURE(BM_MeasurePartialOne, lowE, 40)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MeasurePartialOne, highE, 64)->Unit(benchmark::kMicrosecond);

// What the meter costs per block, whole: the gate, the estimator, the refined period and partial
// 1, as the live tuner runs them on the blocks of a held low E one after another, against the
// same with the estimator alone.
class Repeating : public SampleSource {
public:
    Repeating()
        : m_tone(testing::stringTone(testing::equalTemperedHz(40), 2.0, 1u, {.inharmonicity = 2e-4}))
    {
    }
    std::vector<std::int16_t> GetSamples() override
    {
        m_at = m_at + 2 * 4410 > m_tone.samples.size() ? 4410 : m_at + 4410;
        const auto from = m_tone.samples.begin() + static_cast<std::ptrdiff_t>(m_at);
        return {from, from + 4410};
    }

private:
    testing::StringTone m_tone;
    std::size_t m_at = 0;
};
struct NoMeter : FrequencySink {
    void ShowFrequency(float) override {}
};

void BM_BlockReading(benchmark::State& state, bool precise)
{
    Repeating source;
    NoMeter meter;
    BlockAnalyzer analyzer(source, meter, {});
    analyzer.setNoiseLevel(500);
    analyzer.setPreciseReading(precise);
    for (auto _ : state)
        benchmark::DoNotOptimize(analyzer.REC_EndArrayRecord());
}
BENCHMARK_CAPTURE(BM_BlockReading, estimatorAlone, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BlockReading, precise, true)->Unit(benchmark::kMicrosecond);

void BM_DetectPitchPlain(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(DetectPitchPlain(kLowE, kWindowLength, kEstimatorSampleRate));
}
BENCHMARK(BM_DetectPitchPlain)->Unit(benchmark::kMicrosecond);

// A clipped block: long runs at both ends of the 16-bit range.
void BM_DetectPitchClipped(benchmark::State& state)
{
    const std::vector<std::int16_t> block = testing::clipped(82.41);
    for (auto _ : state)
        benchmark::DoNotOptimize(DetectPitch(block, kWindowLength, kEstimatorSampleRate));
}
BENCHMARK(BM_DetectPitchClipped)->Unit(benchmark::kMicrosecond);

// What a silent block costs: the gate alone, which rejects it.
void BM_SignalAboveNoiseSilent(benchmark::State& state)
{
    const std::vector<std::int16_t> silence(4410, 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(SignalAboveNoise(silence, 500));
}
BENCHMARK(BM_SignalAboveNoiseSilent)->Unit(benchmark::kNanosecond);

} // namespace

#if defined(__x86_64__) || defined(__i386__)
#include "DifferenceKernels.h"

namespace {

// Each vector kernel alone on the low-E block, to see what each instruction set buys.
void BM_MinSums(benchmark::State& state, corvale::detail::MinSumKernel kernel, bool supported)
{
    if (!supported) {
        state.SkipWithError("not supported by this CPU");
        return;
    }
    const std::int32_t N = corvale::kWindowLength;
    std::vector<std::int16_t> x(kLowE.begin(), kLowE.begin() + 2 * N + 1);
    x.resize(x.size() + 32, 0);
    std::vector<std::int32_t> sums(N + 1);
    for (auto _ : state) {
        kernel(x.data(), N, sums.data());
        benchmark::DoNotOptimize(sums.data());
    }
}

BENCHMARK_CAPTURE(BM_MinSums, sse2, corvale::detail::MinSumsSse2, __builtin_cpu_supports("sse2") > 0)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MinSums, avx2, corvale::detail::MinSumsAvx2, __builtin_cpu_supports("avx2") > 0)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MinSums, avx512bw, corvale::detail::MinSumsAvx512, __builtin_cpu_supports("avx512bw") > 0)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MinSums, avx512vnni, corvale::detail::MinSumsAvx512Vnni,
                  __builtin_cpu_supports("avx512bw") > 0 && __builtin_cpu_supports("avx512vnni") > 0)
    ->Unit(benchmark::kMicrosecond);

// A strum's six strings from each block, as the blocks of a ringing strum come: the analysis
// runs over the strum's blocks in turn, a second in and on, and starts over at its end.
void BM_StrumBlock(benchmark::State& state)
{
    testing::StrumPlay play;
    play.notesHz = testing::standardNotesHz();
    const testing::Strum strum = testing::seededStrum(1, play);
    constexpr std::size_t kBlock = 4410;
    const std::size_t blocks = strum.samples.size() / kBlock;
    StrumAnalyzer analyzer(play.notesHz);
    std::size_t next = 0;
    const auto warm = static_cast<std::size_t>((strum.onsetSeconds + 1.0) * 44100.0) / kBlock;
    for (auto _ : state) {
        if (next == 0) {
            state.PauseTiming();
            analyzer.reset();
            for (; next < warm; ++next)
                analyzer.analyse(std::span(strum.samples.data() + next * kBlock, kBlock));
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(analyzer.analyse(std::span(strum.samples.data() + next * kBlock, kBlock)));
        next = next + 1 < blocks ? next + 1 : 0;
    }
}
BENCHMARK(BM_StrumBlock)->Unit(benchmark::kMicrosecond);

} // namespace
#endif
