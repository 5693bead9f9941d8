#pragma once

// The difference table of the pitch estimator: for each lag j from 0 to N, the sum over
// b = 0..N of |x[b] - x[b + j]|, in exact integer arithmetic. It is the one costly step of the
// estimator ((N + 1)^2 absolute differences), so there are two versions:
//  - DifferenceTablePlain: the readable scalar reference, built so that it stays scalar;
//  - DifferenceTableFast: picks the widest vector unit of the running CPU (AVX-512BW, AVX2,
//    SSE2 on x86-64; the plain loop elsewhere). All sums are integers, so both give the same
//    table bit for bit.
// Preconditions (checked by the caller): 1 <= N <= kMaxWindow, samples.size() >= 2N + 1,
// sums.size() >= N + 1.

#include <cstdint>
#include <span>

namespace corvale {

// Larger windows could overflow the 32-bit sums the estimator is defined over.
inline constexpr std::int32_t kMaxWindow = 32766;

void DifferenceTablePlain(std::span<const std::int16_t> samples, std::int32_t N, std::span<std::int32_t> sums);

void DifferenceTableFast(std::span<const std::int16_t> samples, std::int32_t N, std::span<std::int32_t> sums);

// Which version DifferenceTableFast runs on this CPU: "avx512bw", "avx2", "sse2" or "scalar".
const char* DifferenceTableFastVariant();

} // namespace corvale
