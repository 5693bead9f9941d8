/*
 * Supplies 256-bit operations to the shared minimum-sum kernel and exposes it, with the
 * squared-difference sums, as the AVX2 entries that chooseKernel() can pick.
 */
#include "DifferenceKernel.h"
#include "DifferenceKernels.h"
#include "SquaredDifferenceKernel.h"

#include <immintrin.h>

namespace corvale::detail {
namespace {

struct Avx2 {
    using Vec = __m256i;
    static constexpr int kLanes = 16;
    static Vec zero() { return _mm256_setzero_si256(); }
    static Vec load(const void* p) { return _mm256_loadu_si256(static_cast<const __m256i*>(p)); }
    static Vec mask(Vec v, Vec m) { return _mm256_and_si256(v, m); }
    static Vec min(Vec a, Vec b) { return _mm256_min_epi16(a, b); }
    // Multiplying by ones adds neighbouring 16-bit lanes into 32-bit ones, so two minima of -32768
    // give -65536 without wrapping.
    static Vec accumulate(Vec acc, Vec v) { return _mm256_add_epi32(acc, _mm256_madd_epi16(v, _mm256_set1_epi16(1))); }
    // Folds eight 32-bit lanes to four, two and one; the total ends in the lowest lane.
    static std::int32_t reduce(Vec v)
    {
        __m128i s = _mm_add_epi32(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1));
        s = _mm_add_epi32(s, _mm_shuffle_epi32(s, _MM_SHUFFLE(1, 0, 3, 2)));
        s = _mm_add_epi32(s, _mm_shuffle_epi32(s, _MM_SHUFFLE(2, 3, 0, 1)));
        return _mm_cvtsi128_si32(s);
    }
};

} // namespace

void MinSumsAvx2(const std::int16_t* x, std::int32_t N, std::int32_t* minSums)
{
    minSumKernel<Avx2>(x, N, minSums);
}

SquaredDifferenceSums SquaredDifferencesAvx2(const std::int16_t* x, std::size_t count, std::int32_t lag)
{
    return squaredDifferenceSums(x, count, lag);
}

} // namespace corvale::detail
