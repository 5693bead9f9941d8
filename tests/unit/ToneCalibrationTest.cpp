// Measuring what a rendered note really sounds, and the correction that makes it sound the
// reference's pitch: on generated notes whose pitch is known.

#include "CaseNames.h"
#include "ToneCalibration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace corvale {
namespace {

constexpr double kRate = ToneCalibration::kSampleRate;

// A plucked-string-like note of `key`, `cents` off, switching to `laterCents` at `switchAt` s
// (where a sample's loop would begin), with decaying partials.
std::vector<float> note(int key, double cents, double laterCents = NAN, double switchAt = 99.0)
{
    std::vector<float> x(ToneCalibration::kRenderFrames);
    std::vector<double> phase(6, 0.0);
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double c = t >= switchAt && !std::isnan(laterCents) ? laterCents : cents;
        const double hz = 440.0 * std::exp2((key - 69) / 12.0 + c / 1200.0);
        double v = 0.0;
        for (std::size_t k = 0; k < phase.size(); ++k) {
            phase[k] += 2.0 * std::numbers::pi * hz * static_cast<double>(k + 1) / kRate;
            v += std::sin(phase[k]) / static_cast<double>(k + 1);
        }
        x[i] = static_cast<float>(0.25 * v * std::exp(-t / 3.0));
    }
    return x;
}

TEST(ToneCalibration, MeasuresTheNoteAndCorrectsItToTheReference)
{
    const KeyMeasurement m = ToneCalibration::Measure(52, 0, note(52, 2.6));
    ASSERT_FALSE(m.errorCents.empty());
    for (std::size_t i = 0; i < m.errorCents.size(); ++i)
        EXPECT_NEAR(m.errorCents[i], 2.6, 0.05) << "step " << i;

    const double wanted = ToneCalibration::CentsFrom440(432.0); // -31.77 cents
    const KeyCorrection c = ToneCalibration::Correct(m, wanted);
    EXPECT_EQ(c.wholeCents, -34);
    ASSERT_EQ(c.restCents.size(), m.errorCents.size());
    for (std::size_t i = 0; i < c.restCents.size(); ++i)
        EXPECT_NEAR(c.wholeCents + c.restCents[i] + m.errorCents[i], wanted, 1e-4);
}

TEST(ToneCalibration, FollowsASampleWhosePitchChangesWhereItsLoopBegins)
{
    const KeyMeasurement m = ToneCalibration::Measure(59, 0, note(59, -10.5, 0.2, 1.9));
    ASSERT_FALSE(m.errorCents.empty());
    const std::size_t switchStep = static_cast<std::size_t>(1.9 * kRate) / ToneCalibration::kStepFrames;
    EXPECT_NEAR(m.errorCents[switchStep - 3], -10.5, 0.1);
    EXPECT_NEAR(m.errorCents[switchStep + 3], 0.2, 0.1);
    EXPECT_NEAR(m.errorCents.back(), 0.2, 0.1) << "the rest of the note plays the loop";
}

TEST(ToneCalibration, WithoutAPartialOneOnlyTheReferenceShiftIsApplied)
{
    std::vector<float> noise(ToneCalibration::kRenderFrames);
    std::mt19937 random(7);
    std::normal_distribution<float> gauss(0.0f, 0.1f);
    for (float& v : noise)
        v = gauss(random);
    for (const auto& render : {std::vector<float>(ToneCalibration::kRenderFrames, 0.0f), noise}) {
        const KeyMeasurement m = ToneCalibration::Measure(40, 0, render);
        EXPECT_TRUE(m.errorCents.empty());
        const KeyCorrection c = ToneCalibration::Correct(m, 15.67);
        EXPECT_EQ(c.wholeCents, 16);
        ASSERT_EQ(c.restCents.size(), 1u);
        EXPECT_NEAR(c.restCents[0], -0.33, 1e-5);
    }
}

using corvale::testing::PrintTo;

struct ZoneCase {
    const char* name;
    int a;
    int b;
    bool same;
};

class Zones : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(Zones, AreTheNearestKey)
{
    EXPECT_EQ(ToneCalibration::SameZone(GetParam().a, GetParam().b), GetParam().same);
}

INSTANTIATE_TEST_SUITE_P(ToneCalibration, Zones,
                         ::testing::Values(ZoneCase{"AFewCents", -32, -21, true},
                                           ZoneCase{"AcrossHalfASemitone", -45, -55, false},
                                           ZoneCase{"UpAcross", 49, 50, false}, ZoneCase{"AnOctave", 1200, 1190, true}),
                         [](const auto& row) { return std::string(row.param.name); });

// The loudest note peaks at -6 dBFS, the others below it: a soundfont whose low notes are 30 dB
// louder than its high ones never clips.
TEST(ToneCalibration, TheGainBringsTheLoudestPeakToMinusSixDecibels)
{
    std::vector<KeyMeasurement> measured(3);
    measured[0].peak = std::pow(10.0, -12.5 / 20.0);
    measured[1].peak = std::pow(10.0, -42.5 / 20.0);
    measured[2].peak = std::pow(10.0, -11.5 / 20.0);
    const double gain = ToneCalibration::GainFor(measured, 1.0);
    EXPECT_NEAR(20.0 * std::log10(gain), 5.5, 1e-9);
    EXPECT_DOUBLE_EQ(ToneCalibration::GainFor({}, 2.0), 2.0) << "nothing measured: the gain stays";
}

// Samples off their key by more than the old 40 cents are measured and corrected like any other,
// up to a semitone; further off, the measurement says by how much.
struct FarOffCase {
    const char* name;
    int key;
    double cents;
};

void PrintTo(const FarOffCase& c, std::ostream* out)
{
    *out << c.name << " (key " << c.key << ", " << c.cents << " c)";
}

class FarOff : public ::testing::TestWithParam<FarOffCase> {};

TEST_P(FarOff, SamplesAreMeasuredWhereverTheyLieWithinASemitone)
{
    const FarOffCase& c = GetParam();
    const KeyMeasurement m = ToneCalibration::Measure(c.key, 0, note(c.key, c.cents));
    ASSERT_FALSE(m.errorCents.empty());
    for (std::size_t i = 0; i < m.errorCents.size(); ++i)
        EXPECT_NEAR(m.errorCents[i], c.cents, 0.05) << "step " << i;
    const KeyCorrection correction = ToneCalibration::Correct(m, 0.0);
    if (ToneCalibration::SameZone(correction.wholeCents, 0)) {
        EXPECT_NEAR(correction.wholeCents + correction.restCents.back() + m.errorCents.back(), 0.0, 1e-4);
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, FarOff,
                         ::testing::Values(FarOffCase{"FortyFiveFlat", 40, -45.0},
                                           FarOffCase{"FortyFiveSharp", 64, 45.0}, FarOffCase{"SeventyFlat", 52, -70.0},
                                           FarOffCase{"NinetySharp", 45, 90.0}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(ToneCalibration, ASampleFurtherOffThanASemitoneSaysByHowMuch)
{
    const KeyMeasurement m = ToneCalibration::Measure(45, 0, note(45, 300.0));
    EXPECT_TRUE(m.errorCents.empty());
    EXPECT_FALSE(m.silent);
    EXPECT_NEAR(m.uncorrectableCents, 300.0, 5.0);
}

// A held note with nothing to hear (a silent sample, a sample of one frame that clicks once) is
// silent; a quiet but sounding one is not.
TEST(ToneCalibration, ANoteThatSoundsNothingWhileHeldIsSilent)
{
    std::vector<float> click(ToneCalibration::kRenderFrames, 0.0f);
    click[3] = 0.5f;
    EXPECT_TRUE(ToneCalibration::Measure(40, 0, std::vector<float>(ToneCalibration::kRenderFrames, 0.0f)).silent);
    EXPECT_TRUE(ToneCalibration::Measure(40, 0, click).silent);
    std::vector<float> quiet = note(40, 0.0);
    for (float& v : quiet)
        v *= 0.01f;
    const KeyMeasurement m = ToneCalibration::Measure(40, 0, quiet);
    EXPECT_FALSE(m.silent);
    EXPECT_FALSE(m.errorCents.empty());
}

} // namespace
} // namespace corvale
