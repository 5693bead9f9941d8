/*
 * Holds the fast integer kernels to exact equality with plain reference loops. The difference
 * table is compared through its public entry points, over generated blocks, short windows and the
 * largest possible sums, and the pitch computed from it must match bit for bit. On x86 each vector
 * kernel is then called directly, since the entry point picks only one, and is skipped where the
 * CPU lacks the instructions. The same generated blocks feed the table, minimum-sum and
 * squared-difference tests, so a new kind of block added there reaches all of them.
 */
#include "CaseNames.h"
#include "DetectPitch.h"
#include "DifferenceTable.h"
#include "TestSignals.h"

#if defined(__x86_64__) || defined(__i386__)
#include "DifferenceKernels.h"
#endif

#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

namespace corvale {
namespace {

struct Block {
    std::string name;
    std::vector<std::int16_t> samples;
};

// Many blocks of every kind: sines, harmonics, clipping, noise at both extremes, silence.
std::vector<Block> generatedBlocks()
{
    std::vector<Block> blocks;
    for (const double hz : {29.0, 41.2, 82.41, 110.0, 146.83, 196.0, 246.94, 329.63, 440.0, 1000.0, 5000.0})
        blocks.push_back({"sine" + std::to_string(static_cast<int>(hz)), testing::sine(hz)});
    for (const double hz : {82.41, 196.0, 329.63})
        blocks.push_back({"harmonics" + std::to_string(static_cast<int>(hz)), testing::harmonics(hz, 9000.0)});
    for (const double hz : {82.41, 329.63})
        blocks.push_back({"clipped" + std::to_string(static_cast<int>(hz)), testing::clipped(hz)});
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        // Odd seeds give full-scale noise and even seeds quiet noise.
        blocks.push_back({"noise" + std::to_string(seed), testing::noise(seed, seed % 2 ? 32767 : 300)});
        // The added 100 keeps this noise apart from the plain noise blocks; the sines run from 90
        // to 420 Hz.
        blocks.push_back({"noisySine" + std::to_string(seed),
                          testing::mix(testing::sine(60.0 + 30.0 * seed), testing::noise(seed + 100, 2000))});
    }
    blocks.push_back({"silence", std::vector<std::int16_t>(4410, 0)});
    blocks.push_back({"fullScaleSquare", [] {
                          std::vector<std::int16_t> v(4410);
                          for (std::size_t i = 0; i < v.size(); ++i)
                              v[i] = (i / 100) % 2 ? std::int16_t{-32768} : std::int16_t{32767};
                          return v;
                      }()});
    // A span of exactly half the 16-bit range, then one more: where a plain 16-bit difference
    // would start to wrap.
    for (const std::int16_t lowest : {std::int16_t{-16384}, std::int16_t{-16385}}) {
        auto v = testing::sine(200.0, 16000.0);
        // The two extremes sit two samples apart, so they meet at lag 2. Their difference is 32767
        // in the first block, which still fits 16 bits, and 32768 in the second, which does not.
        v[3] = 16383;
        v[5] = lowest;
        blocks.push_back({"span" + std::to_string(16383 - lowest), v});
    }
    return blocks;
}

std::vector<std::int32_t> plainTable(const std::vector<std::int16_t>& x, std::int32_t N)
{
    // One sum for each lag from 0 to N, so N + 1 entries; x must hold at least 2N + 1 samples.
    std::vector<std::int32_t> sums(static_cast<std::size_t>(N) + 1);
    DifferenceTablePlain(x, N, sums);
    return sums;
}

TEST(DifferenceTable, FastEqualsPlainOnGeneratedBlocks)
{
    for (const Block& block : generatedBlocks()) {
        SCOPED_TRACE(block.name);
        std::vector<std::int32_t> fast(kWindowLength + 1);
        DifferenceTableFast(block.samples, kWindowLength, fast);
        EXPECT_EQ(fast, plainTable(block.samples, kWindowLength));

        // The table feeds the pitch, so the two results must also agree to the last bit, including
        // the zeros for blocks without pitch.
        const float f = DetectPitch(block.samples, kWindowLength, kEstimatorSampleRate);
        const float p = DetectPitchPlain(block.samples, kWindowLength, kEstimatorSampleRate);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(f), std::bit_cast<std::uint32_t>(p));
    }
}

// Windows of every length around the vector widths, so each tail length is covered.
TEST(DifferenceTable, FastEqualsPlainForEveryWindowUpTo100)
{
    for (std::int32_t N = 1; N <= 100; ++N) {
        SCOPED_TRACE(N);
        // Each block has exactly the 2N + 1 samples the table needs, with nothing to spare behind
        // them. Noise limited to 1000 keeps differences within 2000, while full-scale noise can
        // exceed the 16-bit range, so both small and wide spans are tried.
        for (const auto& samples : {testing::noise(static_cast<std::uint32_t>(N), 32767, 2 * N + 1),
                                    testing::noise(static_cast<std::uint32_t>(N) + 1000, 1000, 2 * N + 1)}) {
            std::vector<std::int32_t> fast(static_cast<std::size_t>(N) + 1);
            DifferenceTableFast(samples, N, fast);
            EXPECT_EQ(fast, plainTable(samples, N));
        }
    }
}

TEST(DifferenceTable, LargestSumsStayExact)
{
    // Alternating extremes: every odd lag sums 65535 per sample, the largest possible table.
    std::vector<std::int16_t> x(2 * kWindowLength + 1);
    for (std::size_t i = 0; i < x.size(); ++i)
        x[i] = i % 2 ? std::int16_t{-32768} : std::int16_t{32767};
    std::vector<std::int32_t> fast(kWindowLength + 1);
    DifferenceTableFast(x, kWindowLength, fast);
    // Lag 1 adds 1499 terms, one for each b from 0 to N, each 32767 + 32768 = 65535. The total of
    // 98236965 still fits 32 bits. Even lags compare equal samples and give 0.
    EXPECT_EQ(fast[1], 1499 * 65535);
    EXPECT_EQ(fast, plainTable(x, kWindowLength));
}

#if defined(__x86_64__) || defined(__i386__)
using corvale::testing::PrintTo;

struct KernelCase {
    const char* name;
    // Asked when the test runs, so one binary works on CPUs with different vector units.
    bool (*cpuHasIt)();
    detail::MinSumKernel kernel;
};

class EachKernel : public ::testing::TestWithParam<KernelCase> {};

// The dispatcher runs only the widest kernel; check the narrower ones directly too, where the
// CPU has them, against the sums of minima computed one by one.
TEST_P(EachKernel, SumsTheMinimaExactly)
{
    const KernelCase& c = GetParam();
    // Must come before the kernel is called, because an unsupported instruction would end the
    // whole test program.
    if (!c.cpuHasIt())
        GTEST_SKIP() << "this CPU cannot run the " << c.name << " kernel";
    for (const Block& block : generatedBlocks()) {
        SCOPED_TRACE(block.name);
        // 37 is no multiple of a vector's sample count and leaves a tail; 1 gives sums of just two
        // samples, fewer than any vector holds.
        for (const std::int32_t N : {kWindowLength, 37, 1}) {
            const std::size_t used = 2 * static_cast<std::size_t>(N) + 1;
            std::vector<std::int16_t> x(block.samples.begin(),
                                        block.samples.begin() + static_cast<std::ptrdiff_t>(used));
            std::vector<std::int32_t> expected(static_cast<std::size_t>(N) + 1);
            // Both indices run up to and including N, so x[b + j] reaches index 2N, the last of
            // the used samples.
            for (std::int32_t j = 0; j <= N; ++j) {
                for (std::int32_t b = 0; b <= N; ++b)
                    expected[j] += std::min(x[b], x[b + j]);
            }
            // Padding that would change every sum if it were counted.
            x.resize(used + 32, -32768);
            std::vector<std::int32_t> sums(static_cast<std::size_t>(N) + 1);
            // The 32 padding samples are 64 bytes, one full 512-bit vector. Since -32768 is the
            // smallest 16-bit value, a minimum taken with one of them is -32768 and would show in
            // the sum.
            c.kernel(x.data(), N, sums.data());
            EXPECT_EQ(sums, expected) << "N=" << N;
        }
    }
}

// The last case asks for two features, as a CPU may report avx512bw without avx512vnni.
INSTANTIATE_TEST_SUITE_P(
    X86, EachKernel,
    ::testing::Values(
        KernelCase{"Sse2", [] { return __builtin_cpu_supports("sse2") > 0; }, detail::MinSumsSse2},
        KernelCase{"Avx2", [] { return __builtin_cpu_supports("avx2") > 0; }, detail::MinSumsAvx2},
        KernelCase{"Avx512bw", [] { return __builtin_cpu_supports("avx512bw") > 0; }, detail::MinSumsAvx512},
        KernelCase{"Avx512Vnni",
                   [] { return __builtin_cpu_supports("avx512bw") > 0 && __builtin_cpu_supports("avx512vnni") > 0; },
                   detail::MinSumsAvx512Vnni}),
    [](const auto& row) { return std::string(row.param.name); });

struct SquaresCase {
    const char* name;
    bool (*cpuHasIt)();
    detail::SquaredDifferenceKernel kernel;
};

class EachSquaresKernel : public ::testing::TestWithParam<SquaresCase> {};

SquaredDifferenceSums squaresOneByOne(const std::vector<std::int16_t>& x, std::size_t count, std::int32_t lag)
{
    SquaredDifferenceSums sums;
    for (std::size_t b = 0; b < count; ++b) {
        const auto square = [&](std::int32_t l) {
            // Widened before subtracting: the difference can reach 65535 and its square
            // 4294836225, which is too large for a signed 32-bit integer.
            const std::int64_t d = std::int64_t{x[b]} - x[b + static_cast<std::size_t>(l)];
            return static_cast<std::uint64_t>(d * d);
        };
        // With lag 1 this compares each sample with itself, so the sum before is 0.
        sums.before += square(lag - 1);
        sums.at += square(lag);
        sums.after += square(lag + 1);
    }
    return sums;
}

// Full-scale swings (every square near 2^32) and a block longer than the kernel's 65536-sample
// stretches, besides the generated ones.
TEST_P(EachSquaresKernel, SumsTheSquaresExactly)
{
    const SquaresCase& c = GetParam();
    if (!c.cpuHasIt())
        GTEST_SKIP() << "this CPU cannot run the " << c.name << " kernel";
    std::vector<std::vector<std::int16_t>> blocks;
    for (const Block& block : generatedBlocks())
        blocks.push_back(block.samples);
    // Three high samples alternate with three low ones, so at lag 3 each pair differs by 65535.
    // The case with lag 2 reaches that in its sum after.
    std::vector<std::int16_t> swings(4410);
    for (std::size_t i = 0; i < swings.size(); ++i)
        swings[i] = (i / 3) % 2 ? std::int16_t{-32768} : std::int16_t{32767};
    blocks.push_back(swings);
    // Even at the largest lag 138529 samples are summed, more than two stretches of 65536, so the
    // kernel has to carry its totals over twice and finish with a partial stretch.
    blocks.push_back(testing::noise(9, 32767, 140000));
    for (const auto& x : blocks) {
        for (const std::int32_t lag : {1, 2, 535, 1470}) {
            // The sum after reads x[b + lag + 1], so this is the largest count that stays inside
            // the block: the last index read is x.size() - 1.
            const std::size_t count = x.size() - static_cast<std::size_t>(lag) - 1;
            const SquaredDifferenceSums expected = squaresOneByOne(x, count, lag);
            const SquaredDifferenceSums got = c.kernel(x.data(), count, lag);
            EXPECT_EQ(got.before, expected.before) << "lag " << lag << ", " << x.size() << " samples";
            EXPECT_EQ(got.at, expected.at) << "lag " << lag << ", " << x.size() << " samples";
            EXPECT_EQ(got.after, expected.after) << "lag " << lag << ", " << x.size() << " samples";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(X86, EachSquaresKernel,
                         ::testing::Values(SquaresCase{"Sse2", [] { return __builtin_cpu_supports("sse2") > 0; },
                                                       detail::SquaredDifferencesSse2},
                                           SquaresCase{"Avx2", [] { return __builtin_cpu_supports("avx2") > 0; },
                                                       detail::SquaredDifferencesAvx2},
                                           SquaresCase{"Avx512bw",
                                                       [] { return __builtin_cpu_supports("avx512bw") > 0; },
                                                       detail::SquaredDifferencesAvx512}),
                         [](const auto& row) { return std::string(row.param.name); });
#endif

} // namespace
} // namespace corvale
