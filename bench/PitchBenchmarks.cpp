#include "DetectPitch.h"
#include "DifferenceTable.h"
#include "PitchReading.h"
#include "SignalAboveNoise.h"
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

} // namespace
#endif
