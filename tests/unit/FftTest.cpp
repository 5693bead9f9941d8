// The transform of real samples by a transform of half the size, against the full one.

#include "CaseNames.h"
#include "Fft.h"

#include <gtest/gtest.h>

#include <complex>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace corvale {
namespace {

using corvale::testing::PrintTo;

struct RealCase {
    const char* name;
    std::size_t size;
    std::size_t samples; // the rest padded with zeros
};

class RealTransforms : public ::testing::TestWithParam<RealCase> {};

TEST_P(RealTransforms, EqualTheFullTransformsFirstHalf)
{
    const RealCase& c = GetParam();
    // A fixed seed repeats the same input on each run, so a failure can be reproduced.
    std::mt19937 generator(7);
    std::uniform_real_distribution<double> value(-1000.0, 1000.0);
    std::vector<double> input(c.samples);
    for (double& x : input)
        x = value(generator);
    const Fft fft(c.size);
    // Starts as zeros, so the places behind the samples hold the same padding that transformReal
    // has to supply itself.
    std::vector<std::complex<double>> full(c.size);
    for (std::size_t t = 0; t < input.size(); ++t)
        full[t] = input[t];
    fft.transform(full);
    std::vector<std::complex<double>> half;
    fft.transformReal(input, half);
    // Bins 0 to size / 2 - 1 are returned. Stopping here on a wrong size keeps the loop below
    // inside both arrays.
    ASSERT_EQ(half.size(), c.size / 2);
    // No bin can exceed 1000 times the number of samples, so the tolerance grows with the input:
    // 4e-9 for 4 samples, about 1.1e-5 for 11025.
    const double scale = 1000.0 * static_cast<double>(c.samples);
    for (std::size_t k = 0; k < half.size(); ++k) {
        EXPECT_NEAR(half[k].real(), full[k].real(), 1e-12 * scale) << "bin " << k;
        EXPECT_NEAR(half[k].imag(), full[k].imag(), 1e-12 * scale) << "bin " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, RealTransforms,
                         ::testing::Values(RealCase{"Smallest", 4, 4}, RealCase{"EightPoints", 8, 8},
                                           RealCase{"Padded", 64, 37}, RealCase{"OddLength", 1024, 999},
                                           RealCase{"AStrumsWindow", 32768, 11025}),
                         [](const auto& row) { return std::string(row.param.name); });

// 12 is no power of two; 1 is one, but is refused as well.
TEST(Fft, RefusesASizeThatIsNoPowerOfTwo)
{
    EXPECT_THROW(Fft(12), std::invalid_argument);
    EXPECT_THROW(Fft(1), std::invalid_argument);
}

} // namespace
} // namespace corvale
