/*
 * Instantiates the shared minimum-sum kernel with the AVX-512BW operations and wraps the
 * squared-difference sums, for CPUs that chooseKernel() finds capable.
 */
#include "DifferenceTableAvx512.h"
#include "DifferenceKernel.h"
#include "DifferenceKernels.h"
#include "SquaredDifferenceKernel.h"

namespace corvale::detail {

void MinSumsAvx512(const std::int16_t* x, std::int32_t N, std::int32_t* minSums)
{
    minSumKernel<Avx512>(x, N, minSums);
}

SquaredDifferenceSums SquaredDifferencesAvx512(const std::int16_t* x, std::size_t count, std::int32_t lag)
{
    return squaredDifferenceSums(x, count, lag);
}

} // namespace corvale::detail
