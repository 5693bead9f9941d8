#pragma once

// The AVX-512BW vector operations, shared by the plain and the VNNI kernel. Include only from a
// file built for AVX-512BW.

#include <cstdint>
#include <immintrin.h>

namespace corvale::detail {
// Internal to each file that includes it: the two files are built for different instruction sets.
namespace {

struct Avx512 {
    using Vec = __m512i;
    static constexpr int kLanes = 32;
    static Vec zero() { return _mm512_setzero_si512(); }
    static Vec load(const void* p) { return _mm512_loadu_si512(p); }
    static Vec mask(Vec v, Vec m) { return _mm512_and_si512(v, m); }
    static Vec min(Vec a, Vec b) { return _mm512_min_epi16(a, b); }
    static Vec accumulate(Vec acc, Vec v) { return _mm512_add_epi32(acc, _mm512_madd_epi16(v, _mm512_set1_epi16(1))); }
    static std::int32_t reduce(Vec v)
    {
        // Masked extracts with a zero source: GCC 12's plain extract and cast trip
        // -Wmaybe-uninitialized inside its own headers.
        const __m256i h = _mm256_add_epi32(_mm512_maskz_extracti64x4_epi64(0xFF, v, 0),
                                           _mm512_maskz_extracti64x4_epi64(0xFF, v, 1));
        __m128i s = _mm_add_epi32(_mm256_castsi256_si128(h), _mm256_extracti128_si256(h, 1));
        s = _mm_add_epi32(s, _mm_shuffle_epi32(s, _MM_SHUFFLE(1, 0, 3, 2)));
        s = _mm_add_epi32(s, _mm_shuffle_epi32(s, _MM_SHUFFLE(2, 3, 0, 1)));
        return _mm_cvtsi128_si32(s);
    }
};

} // namespace
} // namespace corvale::detail
