#include "DifferenceKernel.h"
#include "DifferenceKernels.h"
#include "DifferenceTableAvx512.h"

namespace corvale::detail {

void MinSumsAvx512(const std::int16_t* x, std::int32_t N, std::int32_t* minSums)
{
    minSumKernel<Avx512>(x, N, minSums);
}

} // namespace corvale::detail
