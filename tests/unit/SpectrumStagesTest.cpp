// The strum analysis's spectral stages, each on its own: the sliding spectrum, a lone peak read by
// its phase advance, and two partials in one lobe fitted jointly. Sines made in code, at the
// strum's kept rate.

#include "CaseNames.h"
#include "JointPartialFit.h"
#include "SlidingSpectrum.h"
#include "SpectrumPeak.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace corvale {
namespace {

using corvale::testing::PrintTo;

constexpr double kRate = 7350.0;
constexpr std::int64_t kHop = 735;
constexpr std::int64_t kLongest = 11025;

struct Sine {
    double hz;
    double amplitude;
};

std::vector<float> sines(const std::vector<Sine>& parts, std::int64_t count)
{
    std::vector<float> samples(static_cast<std::size_t>(count), 0.0f);
    for (std::size_t t = 0; t < samples.size(); ++t) {
        double sum = 0.0;
        for (const Sine& s : parts)
            sum += s.amplitude * std::sin(2.0 * std::numbers::pi * s.hz * static_cast<double>(t) / kRate + 0.7);
        samples[t] = static_cast<float>(sum);
    }
    return samples;
}

double centsBetween(double a, double b)
{
    return 1200.0 * std::log2(a / b);
}

SlidingSpectrum spectrumOf(const std::vector<Sine>& parts, std::int64_t length)
{
    SlidingSpectrum spectrum(kRate, kHop, kLongest, 2500.0);
    const std::vector<float> samples = sines(parts, length + kHop + 100);
    EXPECT_TRUE(spectrum.take(samples, length));
    return spectrum;
}

TEST(SlidingSpectrum, NeedsAHopMoreThanTheWindow)
{
    SlidingSpectrum spectrum(kRate, kHop, kLongest, 2500.0);
    const std::vector<float> samples = sines({{200.0, 1000.0}}, 2000 + kHop);
    EXPECT_FALSE(spectrum.take(std::span(samples).first(samples.size() - 1), 2000));
    EXPECT_TRUE(spectrum.take(samples, 2000));
    EXPECT_EQ(spectrum.length(), 2000);
    EXPECT_DOUBLE_EQ(spectrum.resolutionHz(), kRate / 2000.0);
}

// A sine of amplitude A stands at A times half the window's sum, in the spectrum and in the
// transform at its frequency, whose phase turns by 2 pi f hop between the two windows; the
// window's own response at 0 is its sum.
TEST(SlidingSpectrum, GivesASinesAmplitudeAndItsTurn)
{
    const double hz = 196.0;
    const SlidingSpectrum spectrum = spectrumOf({{hz, 1000.0}}, 5000);
    const double expected = 1000.0 * spectrum.windowSum() / 2.0;
    EXPECT_NEAR(spectrum.strongest() / expected, 1.0, 0.01);
    EXPECT_NEAR(spectrum.magnitudeAt(hz) / expected, 1.0, 0.01);
    EXPECT_LT(spectrum.noiseFloor(), 1e-3 * expected);
    std::complex<double> now;
    std::complex<double> before;
    spectrum.transformAt(hz, now, before);
    EXPECT_NEAR(std::abs(now) / expected, 1.0, 1e-3);
    EXPECT_NEAR(std::abs(before) / expected, 1.0, 1e-3);
    const double turn = std::arg(now * std::conj(before));
    const double expectedTurn = std::remainder(2.0 * std::numbers::pi * hz * spectrum.hopSeconds(),
                                               2.0 * std::numbers::pi);
    EXPECT_NEAR(turn, expectedTurn, 1e-6);
    EXPECT_NEAR(std::abs(spectrum.windowResponse(0.0)), spectrum.windowSum(), 1e-9 * spectrum.windowSum());
}

struct LoneCase {
    const char* name;
    std::vector<Sine> parts; // the first is the one measured
    std::int64_t length;
};

class LonePeaks : public ::testing::TestWithParam<LoneCase> {};

TEST_P(LonePeaks, AreReadToAHundredthOfACentByTheirPhaseAdvance)
{
    const LoneCase& c = GetParam();
    const SlidingSpectrum spectrum = spectrumOf(c.parts, c.length);
    const double hz = c.parts.front().hz;
    const std::optional<std::size_t> bin = StrongestPeakBin(spectrum, hz, 2.0 * spectrum.resolutionHz());
    ASSERT_TRUE(bin.has_value());
    const double estimate = PeakVertexHz(spectrum, *bin);
    EXPECT_LT(std::abs(estimate - hz), 0.5 * spectrum.resolutionHz());
    StringPartial partial;
    ASSERT_TRUE(MeasureLonePeak(spectrum, estimate, partial));
    EXPECT_NEAR(centsBetween(partial.hz, hz), 0.0, 0.01);
    EXPECT_NEAR(partial.amplitude / c.parts.front().amplitude, 1.0, 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Peaks, LonePeaks,
    ::testing::Values(LoneCase{"LowEShortWindow", {{82.41, 3000.0}}, 1838},
                      LoneCase{"LowELongWindow", {{82.41, 3000.0}}, 11025},
                      LoneCase{"BetweenTwoBins", {{329.6279, 500.0}}, 5000},
                      LoneCase{"HighPartial", {{2204.3, 200.0}}, 8000},
                      // Another partial four resolutions away, beyond the main lobe: still alone.
                      LoneCase{"BesideAFarPartial", {{246.94, 1000.0}, {246.94 + 4.0 * kRate / 6000.0, 3000.0}}, 6000}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(LonePeaks, NoneWhereNothingSounds)
{
    const SlidingSpectrum spectrum = spectrumOf({}, 4000);
    EXPECT_FALSE(StrongestPeakBin(spectrum, 110.0, 5.0).has_value());
}

struct JointCase {
    const char* name;
    double apartResolutions; // the other partial, above this one
    double otherLevel; // against this one
    bool fits;
};

class JointFits : public ::testing::TestWithParam<JointCase> {};

// B3's partial 1 with E2's partial 3 beside it in the same lobe, where E2's fit places it.
TEST_P(JointFits, TellTwoPartialsInOneLobeApart)
{
    const JointCase& c = GetParam();
    constexpr std::int64_t kLength = 6000;
    const double resolution = kRate / static_cast<double>(kLength);
    const double hz = 246.94;
    const double other = hz + c.apartResolutions * resolution;
    const SlidingSpectrum spectrum = spectrumOf({{hz, 1000.0}, {other, 1000.0 * c.otherLevel}}, kLength);
    const std::optional<std::size_t> bin = StrongestPeakBin(spectrum, hz, resolution);
    ASSERT_TRUE(bin.has_value());
    const std::vector<double> beside{other};
    StringPartial partial;
    ASSERT_EQ(FitJointly(spectrum, PeakVertexHz(spectrum, *bin), hz, resolution, beside, partial), c.fits);
    if (!c.fits)
        return;
    EXPECT_NEAR(centsBetween(partial.hz, hz), 0.0, 0.05);
    EXPECT_NEAR(partial.amplitude / 1000.0, 1.0, 0.02);
    // The other partial's own amplitude, from the same fit.
    EXPECT_NEAR(partial.besideAmplitude, 1000.0 * c.otherLevel, 20.0);
}

INSTANTIATE_TEST_SUITE_P(Lobes, JointFits,
                         ::testing::Values(JointCase{"TwoResolutionsApart", 2.0, 1.0, true},
                                           JointCase{"UnderAStrongerOne", 2.5, 4.0, true},
                                           JointCase{"ThreeResolutionsApart", 3.0, 0.5, true},
                                           // Where the other string's law places a partial it does not have.
                                           JointCase{"NothingWhereTheOtherShouldBe", 2.0, 0.0, true},
                                           // Closer than a resolution and a half: not even the joint fit tells.
                                           JointCase{"Unresolved", 1.2, 1.0, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(JointFits, RefuseAPartialThatLandsOutOfReach)
{
    constexpr std::int64_t kLength = 6000;
    const double resolution = kRate / static_cast<double>(kLength);
    const SlidingSpectrum spectrum = spectrumOf({{250.0, 1000.0}, {250.0 + 2.0 * resolution, 1000.0}}, kLength);
    const std::vector<double> beside{250.0 + 2.0 * resolution};
    StringPartial partial;
    // Expected 3 resolutions below where the partial really is, with a reach of half a resolution.
    EXPECT_FALSE(FitJointly(spectrum, 250.0, 250.0 - 3.0 * resolution, 0.5 * resolution, beside, partial));
}

} // namespace
} // namespace corvale
