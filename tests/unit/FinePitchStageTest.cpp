// The fine pitch stage after the synthesiser: exact passthrough at no shift, the shift asked
// for to a hundredth of a cent, and a schedule that follows the note.

#include "CaseNames.h"
#include "FinePitchStage.h"
#include "PartialOneTruth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace corvale {
namespace {

// The sine source and the spectral measurement both use this rate, so a pitch comparison in cents
// depends only on what the stage did.
constexpr double kRate = 44100.0;
// Input frames that one schedule entry lasts: 2205 at 44100 Hz is 50 ms, so 20 entries cover one
// second.
constexpr std::size_t kStep = 2205;

// A sine source that counts what it hands out.
struct Sine {
    double hz;
    // The position carries over from call to call, so pieces join without a phase jump. Two runs
    // that should sound as one note must share the same Sine.
    std::size_t next = 0;
    void operator()(std::span<float> into)
    {
        for (float& v : into)
            v = static_cast<float>(0.5 * std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(next++) / kRate));
    }
};

// Renders in pieces of 441 frames, 10 ms each, and converts to 16 bits for the spectral
// measurement. The stage pulls its input through the callback, which fills a span of whatever
// length the stage asks for.
std::vector<std::int16_t> run(FinePitchStage& stage, Sine& sine, std::size_t frames, std::size_t piece = 441)
{
    std::vector<float> out(frames);
    for (std::size_t at = 0; at < frames; at += piece) {
        // The last piece is cut to what is left, so the span never runs past the end of `out`.
        const std::size_t n = std::min(piece, frames - at);
        stage.render(std::span<float>(out.data() + at, n), [&](std::span<float> into) { sine(into); });
    }
    std::vector<std::int16_t> samples(frames);
    for (std::size_t i = 0; i < frames; ++i)
        samples[i] = static_cast<std::int16_t>(std::lround(out[i] * 32767.0f));
    return samples;
}

double centsBetween(double hz, double of)
{
    return 1200.0 * std::log2(hz / of);
}

TEST(FinePitchStage, WithoutAShiftPassesItsInputSampleForSample)
{
    FinePitchStage stage(kStep);
    Sine sine{196.0};
    std::vector<float> out(1000);
    stage.render(out, [&](std::span<float> into) { sine(into); });
    Sine again{196.0};
    std::vector<float> in(1000);
    again(in);
    // Floats are compared exactly from sample 0, so even a delay of one sample or a rounding step
    // in the idle path would fail.
    EXPECT_EQ(out, in);
}

using corvale::testing::PrintTo;

struct ShiftCase {
    const char* name;
    float cents;
};

class Shifts : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(Shifts, SoundTheShiftAskedFor)
{
    FinePitchStage stage(kStep);
    stage.strike({GetParam().cents});
    Sine sine{220.0};
    const auto out = run(stage, sine, 44100);
    // The first 4410 samples, 100 ms, are left out so that the start of the note does not colour
    // the measured peak.
    const double heard = testing::spectralPeakHz(std::span<const std::int16_t>(out).subspan(4410), 220.0, kRate, 40.0);
    EXPECT_NEAR(centsBetween(heard, 220.0), GetParam().cents, 0.01);
}

INSTANTIATE_TEST_SUITE_P(FineStage, Shifts,
                         ::testing::Values(ShiftCase{"FractionUp", 0.37f}, ShiftCase{"HalfDown", -0.5f},
                                           ShiftCase{"SampleDrift", 10.6f}, ShiftCase{"FarDown", -31.8f}),
                         [](const auto& row) { return std::string(row.param.name); });

// Each strike starts its schedule again; its steps count the input, and the last holds on.
TEST(FinePitchStage, FollowsTheScheduleFromEachStrike)
{
    FinePitchStage stage(kStep);
    std::vector<float> schedule(20, 3.0f);
    schedule.push_back(-2.0f);
    stage.strike(schedule);
    Sine sine{330.0};
    // These 20 steps use up the 20 entries of 3 cents, so the schedule stands at its last entry,
    // -2, when the run returns.
    const auto first = run(stage, sine, 20 * kStep);
    EXPECT_FLOAT_EQ(stage.centsNow(), -2.0f);
    const auto later = run(stage, sine, 20 * kStep);
    EXPECT_NEAR(
        centsBetween(testing::spectralPeakHz(std::span<const std::int16_t>(first).subspan(kStep), 330.0), 330.0), 3.0,
        0.02);
    EXPECT_NEAR(centsBetween(testing::spectralPeakHz(later, 330.0), 330.0), -2.0, 0.02);
    // Nothing is rendered after this strike: the first entry must already be in force when it
    // returns.
    stage.strike(schedule);
    EXPECT_FLOAT_EQ(stage.centsNow(), 3.0f);
}

} // namespace
} // namespace corvale
