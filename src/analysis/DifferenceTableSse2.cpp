/*
 * Supplies 128-bit operations to the shared minimum-sum kernel and exposes it, with the
 * squared-difference sums, as the entries chooseKernel() falls back to on x86.
 */
#include "DifferenceKernel.h"
#include "DifferenceKernels.h"
#include "SquaredDifferenceKernel.h"

#include <immintrin.h>

namespace corvale::detail {
namespace {

struct Sse2 {
    using Vec = __m128i;
    // Counts 16-bit samples; an accumulator holds half as many 32-bit sums.
    static constexpr int kLanes = 8;
    static Vec zero() { return _mm_setzero_si128(); }
    // The load must be an unaligned one, because a lag can start at any sample.
    static Vec load(const void* p) { return _mm_loadu_si128(static_cast<const __m128i*>(p)); }
    static Vec mask(Vec v, Vec m) { return _mm_and_si128(v, m); }
    static Vec min(Vec a, Vec b) { return _mm_min_epi16(a, b); }
    static Vec accumulate(Vec acc, Vec v) { return _mm_add_epi32(acc, _mm_madd_epi16(v, _mm_set1_epi16(1))); }
    static std::int32_t reduce(Vec v)
    {
        // Adds the upper pair of sums to the lower; the next step adds the remaining two
        // neighbours.
        v = _mm_add_epi32(v, _mm_shuffle_epi32(v, _MM_SHUFFLE(1, 0, 3, 2)));
        v = _mm_add_epi32(v, _mm_shuffle_epi32(v, _MM_SHUFFLE(2, 3, 0, 1)));
        return _mm_cvtsi128_si32(v);
    }
};

} // namespace

void MinSumsSse2(const std::int16_t* x, std::int32_t N, std::int32_t* minSums)
{
    minSumKernel<Sse2>(x, N, minSums);
}

SquaredDifferenceSums SquaredDifferencesSse2(const std::int16_t* x, std::size_t count, std::int32_t lag)
{
    return squaredDifferenceSums(x, count, lag);
}

} // namespace corvale::detail
