#pragma once

// The per-instruction-set kernels behind DifferenceTableFast (x86 only): each writes
// minSums[j] = sum over b = 0..N of min(x[b], x[b + j]) for j = 0..N, from a window padded with at
// least 32 samples past index 2N. A caller must check that the CPU has the instruction set first.

#include "SquaredDifferenceSums.h"

#include <cstddef>
#include <cstdint>

namespace corvale::detail {

using MinSumKernel = void (*)(const std::int16_t* x, std::int32_t N, std::int32_t* minSums);

void MinSumsSse2(const std::int16_t* x, std::int32_t N, std::int32_t* minSums);
void MinSumsAvx2(const std::int16_t* x, std::int32_t N, std::int32_t* minSums);
void MinSumsAvx512(const std::int16_t* x, std::int32_t N, std::int32_t* minSums);
void MinSumsAvx512Vnni(const std::int16_t* x, std::int32_t N, std::int32_t* minSums);

// The precise reading's three squared-difference sums (SquaredDifferenceKernel.h), per
// instruction set.
using SquaredDifferenceKernel = SquaredDifferenceSums (*)(const std::int16_t* x, std::size_t count, std::int32_t lag);

SquaredDifferenceSums SquaredDifferencesSse2(const std::int16_t* x, std::size_t count, std::int32_t lag);
SquaredDifferenceSums SquaredDifferencesAvx2(const std::int16_t* x, std::size_t count, std::int32_t lag);
SquaredDifferenceSums SquaredDifferencesAvx512(const std::int16_t* x, std::size_t count, std::int32_t lag);

} // namespace corvale::detail
