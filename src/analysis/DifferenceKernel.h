#pragma once

// The vectorised difference table, written once over a few vector operations that each
// instruction set supplies (DifferenceTableSse2.cpp and friends; each of those files is built for
// its own instruction set, and only they include this header).
//
// |a - b| = a + b - 2 min(a, b), so for lag j
//     D[j] = sum x[b] + sum x[b + j] - 2 sum min(x[b], x[b + j])      (b = 0..N)
// The first two sums are a constant and a sliding window, cheap from prefix sums (done by the
// caller, DifferenceTableFast). What is left for the vector unit is one signed 16-bit minimum per
// sample pair, widened and summed into 32-bit lanes by a multiply-add with ones: exact over the
// whole 16-bit range, with no bias and no overflow (|sum| <= (N + 1) * 32768 < 2^31).
//
// Four lags are summed per pass so that each chunk of the window is loaded once for all four.
// Lanes past the window are masked to 0.
//
// No standard-library code is used here: it would be compiled for this file's instruction set and
// the linker might pick that copy for the whole program.

#include <cstdint>

namespace corvale::detail {

template <class V, int Lags>
inline void minSumLags(const std::int16_t* x, std::int32_t firstLag, std::int32_t fullChunks, std::int32_t rest,
                       typename V::Vec mask, std::int32_t* minSums)
{
    constexpr int W = V::kLanes;
    typename V::Vec acc[Lags];
    for (int t = 0; t < Lags; ++t)
        acc[t] = V::zero();

    for (std::int32_t c = 0; c < fullChunks; ++c) {
        const auto a = V::load(x + c * W);
        for (int t = 0; t < Lags; ++t)
            acc[t] = V::accumulate(acc[t], V::min(a, V::load(x + c * W + firstLag + t)));
    }
    if (rest > 0) {
        const auto a = V::load(x + fullChunks * W);
        for (int t = 0; t < Lags; ++t)
            acc[t] = V::accumulate(acc[t], V::mask(V::min(a, V::load(x + fullChunks * W + firstLag + t)), mask));
    }
    for (int t = 0; t < Lags; ++t)
        minSums[firstLag + t] = V::reduce(acc[t]);
}

// x holds at least 2N + 1 + 32 samples; the ones past 2N are never counted. Writes
// minSums[j] = sum over b = 0..N of min(x[b], x[b + j]) for j = 0..N.
template <class V> inline void minSumKernel(const std::int16_t* x, std::int32_t N, std::int32_t* minSums)
{
    constexpr int W = V::kLanes;
    const std::int32_t count = N + 1;
    const std::int32_t fullChunks = count / W;
    const std::int32_t rest = count % W;

    std::uint16_t maskLanes[W];
    for (int i = 0; i < W; ++i)
        maskLanes[i] = i < rest ? 0xFFFF : 0;
    const auto mask = V::load(maskLanes);

    std::int32_t j = 0;
    for (; j + 4 <= count; j += 4)
        minSumLags<V, 4>(x, j, fullChunks, rest, mask, minSums);
    for (; j < count; ++j)
        minSumLags<V, 1>(x, j, fullChunks, rest, mask, minSums);
}

} // namespace corvale::detail
