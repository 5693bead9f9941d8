#include "DifferenceKernel.h"
#include "DifferenceKernels.h"
#include "DifferenceTableAvx512.h"

namespace corvale::detail {
namespace {

// With VNNI the multiply-add and the accumulation are one instruction.
struct Avx512Vnni : Avx512 {
    static Vec accumulate(Vec acc, Vec v) { return _mm512_dpwssd_epi32(acc, v, _mm512_set1_epi16(1)); }
};

} // namespace

void MinSumsAvx512Vnni(const std::int16_t* x, std::int32_t N, std::int32_t* minSums)
{
    minSumKernel<Avx512Vnni>(x, N, minSums);
}

} // namespace corvale::detail
