#include "DifferenceTable.h"
#include "SquaredDifferenceKernel.h"
#include "SquaredDifferenceSums.h"

#if defined(__x86_64__) || defined(__i386__)
#define CORVALE_X86 1
#include "DifferenceKernels.h"

#include <vector>
#endif

namespace corvale {

#ifdef CORVALE_X86
namespace {

struct Choice {
    detail::MinSumKernel kernel;
    detail::SquaredDifferenceKernel squares;
    const char* name;
};

Choice chooseKernel()
{
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vnni"))
        return {detail::MinSumsAvx512Vnni, detail::SquaredDifferencesAvx512, "avx512bw+vnni"};
    if (__builtin_cpu_supports("avx512bw"))
        return {detail::MinSumsAvx512, detail::SquaredDifferencesAvx512, "avx512bw"};
    if (__builtin_cpu_supports("avx2"))
        return {detail::MinSumsAvx2, detail::SquaredDifferencesAvx2, "avx2"};
    return {detail::MinSumsSse2, detail::SquaredDifferencesSse2, "sse2"};
}

// The CPU does not change while we run; deciding once at load keeps the test off the hot path.
const Choice gKernel = chooseKernel();

} // namespace
#endif

void DifferenceTableFast(std::span<const std::int16_t> samples, std::int32_t N, std::span<std::int32_t> sums)
{
#ifdef CORVALE_X86
    // |a - b| = a + b - 2 min(a, b): the kernel sums the minima, the two plain sums come from
    // prefix sums here. The kernel reads whole vectors past the window, so it gets a padded copy.
    const std::size_t used = 2 * static_cast<std::size_t>(N) + 1;
    std::vector<std::int16_t> x(used + 32, 0);
    std::vector<std::int64_t> prefix(used + 1, 0);
    for (std::size_t i = 0; i < used; ++i) {
        x[i] = samples[i];
        prefix[i + 1] = prefix[i] + samples[i];
    }

    gKernel.kernel(x.data(), N, sums.data());

    const std::size_t count = static_cast<std::size_t>(N) + 1;
    const std::int64_t firstWindow = prefix[count];
    for (std::size_t j = 0; j < count; ++j) {
        const std::int64_t shiftedWindow = prefix[j + count] - prefix[j];
        sums[j] = static_cast<std::int32_t>(firstWindow + shiftedWindow - 2 * std::int64_t{sums[j]});
    }
#else
    DifferenceTablePlain(samples, N, sums);
#endif
}

SquaredDifferenceSums SquaredDifferencesAround(std::span<const std::int16_t> x, std::size_t count, std::int32_t lag)
{
#ifdef CORVALE_X86
    return gKernel.squares(x.data(), count, lag);
#else
    return detail::squaredDifferenceSums(x.data(), count, lag);
#endif
}

const char* DifferenceTableFastVariant()
{
#ifdef CORVALE_X86
    return gKernel.name;
#else
    return "scalar";
#endif
}

} // namespace corvale
