// The shared window shapes and the peak vertex: what the analysis stages rely on of them.

#include "CaseNames.h"
#include "PeakVertex.h"
#include "SpectralWindows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <string>

namespace corvale {
namespace {

using corvale::testing::PrintTo;

struct ResponseCase {
    const char* name;
    double bins; // away from the component, in bins of the window
};

class BlackmanResponses : public ::testing::TestWithParam<ResponseCase> {};

// The closed form the joint fit solves with equals the window's transform summed sample by sample.
TEST_P(BlackmanResponses, EqualTheWindowsTransformSummedOut)
{
    constexpr std::int64_t kLength = 1000;
    // In radians per sample: one bin is a full turn over the window, so 3 bins give 2 pi * 3 /
    // 1000, about 0.0188.
    const double theta = 2.0 * std::numbers::pi * GetParam().bins / kLength;
    std::complex<double> direct;
    // Phase is counted from the window's first sample, and the closed form has to share that
    // origin; comparing real and imaginary parts shows a shift that magnitudes would hide.
    for (std::int64_t t = 0; t < kLength; ++t)
        direct += BlackmanWeight(WindowPhase(t, kLength)) * std::polar(1.0, -theta * static_cast<double>(t));
    const std::complex<double> closed = BlackmanResponse(theta, kLength);
    EXPECT_NEAR(closed.real(), direct.real(), 1e-9 * kLength);
    EXPECT_NEAR(closed.imag(), direct.imag(), 1e-9 * kLength);
}

// A real window's response at -1.7 bins is the conjugate of the one at 1.7, so BelowIt catches a
// wrong sign in the imaginary part.
INSTANTIATE_TEST_SUITE_P(Places, BlackmanResponses,
                         ::testing::Values(ResponseCase{"OnTheComponent", 0.0}, ResponseCase{"ATenthOfABin", 0.1},
                                           ResponseCase{"OneBin", 1.0}, ResponseCase{"TwoAndAHalfBins", 2.5},
                                           ResponseCase{"ThreeBins", 3.0}, ResponseCase{"BelowIt", -1.7},
                                           ResponseCase{"FarAway", 40.3}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(BlackmanResponse, FallsUnder58DecibelsPastThreeBins)
{
    constexpr std::int64_t kLength = 1000;
    const double centre = std::abs(BlackmanResponse(0.0, kLength));
    // Side lobes are about a bin wide, so steps of 0.05 meet each some twenty times and don't jump
    // over its crest. -58 dB is about 0.00126 of the centre; a response of exactly zero gives
    // minus infinity and passes.
    for (double bins = 3.0; bins < 30.0; bins += 0.05) {
        const double away = std::abs(BlackmanResponse(2.0 * std::numbers::pi * bins / kLength, kLength));
        EXPECT_LT(20.0 * std::log10(away / centre), -58.0) << bins << " bins away";
    }
}

// The tracker rests on the triple boxcar's zeros at every whole multiple of one over the period.
TEST(TripleBoxcar, HidesEveryOtherPartialOfThePeriod)
{
    for (const std::int32_t period : {8, 37, 100}) {
        const std::vector<double> w = TripleBoxcarWeights(period);
        // Three boxcars of P ones convolved give 3P - 2 weights that add up to P cubed: for 8, 22
        // weights and a total of 512.
        ASSERT_EQ(w.size(), static_cast<std::size_t>(3 * period - 2));
        double total = 0.0;
        for (const double weight : w)
            total += weight;
        EXPECT_DOUBLE_EQ(total, std::pow(period, 3));
        EXPECT_DOUBLE_EQ(w.front(), w.back());
        // Harmonic k turns k whole times over one boxcar, whose sum is then zero. The bound is
        // relative because the total grows from 512 at period 8 to a million at 100.
        for (int harmonic = 1; harmonic <= 4; ++harmonic) {
            std::complex<double> sum;
            for (std::size_t n = 0; n < w.size(); ++n)
                sum += w[n] * std::polar(1.0, -2.0 * std::numbers::pi * harmonic * static_cast<double>(n) / period);
            EXPECT_LT(std::abs(sum), 1e-9 * total) << "period " << period << ", harmonic " << harmonic;
        }
    }
}

struct VertexCase {
    const char* name;
    double before, at, after;
    // A vertex beyond the limit is expected at the limit: -4, -1, 0 has its top at 1, which
    // becomes 0.5.
    double peak; // PeakVertexOffset within 0.5
    double dip; // DipVertexOffset within 1
};

class Vertices : public ::testing::TestWithParam<VertexCase> {};

TEST_P(Vertices, LieWhereTheParabolaTurns)
{
    // The vertex lies at (before - after) / (2 * (before - 2 * at + after)): PeakAQuarterRight
    // gives -1 / -4 = 0.25. Both functions get the same three values, and one that finds the curve
    // bending the other way, or not at all, must return 0.
    const VertexCase& c = GetParam();
    EXPECT_DOUBLE_EQ(PeakVertexOffset(c.before, c.at, c.after, 0.5), c.peak);
    EXPECT_DOUBLE_EQ(DipVertexOffset(c.before, c.at, c.after, 1.0), c.dip);
}

// y = -(x - v)^2 sampled at -1, 0, 1 has its top at v; its negative its bottom there.
INSTANTIATE_TEST_SUITE_P(Parabolas, Vertices,
                         ::testing::Values(VertexCase{"PeakInTheMiddle", -1.0, 0.0, -1.0, 0.0, 0.0},
                                           VertexCase{"PeakAQuarterRight", -1.5625, -0.0625, -0.5625, 0.25, 0.0},
                                           VertexCase{"PeakAQuarterLeft", -0.5625, -0.0625, -1.5625, -0.25, 0.0},
                                           VertexCase{"PeakPastTheLimitIsClamped", -4.0, -1.0, 0.0, 0.5, 0.0},
                                           VertexCase{"DipAThirdLeft", 4.0 / 9.0, 1.0 / 9.0, 16.0 / 9.0, 0.0,
                                                      -1.0 / 3.0},
                                           VertexCase{"DipPastTheLimitIsClamped", 9.0, 4.0, 1.0, 0.0, 1.0},
                                           VertexCase{"AStraightLineHasNone", 1.0, 2.0, 3.0, 0.0, 0.0},
                                           VertexCase{"FlatHasNone", 5.0, 5.0, 5.0, 0.0, 0.0}),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace corvale
