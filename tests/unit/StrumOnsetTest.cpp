// Where a strum starts, against blocks made in code.

#include "CaseNames.h"
#include "StrumOnset.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace corvale {
namespace {

using corvale::testing::PrintTo;

constexpr std::int32_t kRate = 44100;
constexpr std::size_t kBlock = 4410;

struct Burst {
    double atSeconds;
    double amplitude; // of a decaying 110 Hz tone
};

struct OnsetCase {
    const char* name;
    std::vector<Burst> bursts;
    double hum = 0.0; // a steady 50 Hz tone under everything
    std::vector<double> onsets; // seconds, as found
};

std::vector<std::int16_t> render(const OnsetCase& c, double seconds)
{
    std::vector<double> mix(static_cast<std::size_t>(seconds * kRate), 0.0);
    for (std::size_t i = 0; i < mix.size(); ++i)
        mix[i] = c.hum * std::sin(2.0 * std::numbers::pi * 50.0 * static_cast<double>(i) / kRate);
    for (const Burst& b : c.bursts) {
        const auto first = static_cast<std::size_t>(b.atSeconds * kRate);
        for (std::size_t i = first; i < mix.size(); ++i) {
            const double t = static_cast<double>(i - first) / kRate;
            mix[i] += b.amplitude * std::exp(-t / 0.5) * std::sin(2.0 * std::numbers::pi * 110.0 * t);
        }
    }
    std::vector<std::int16_t> samples(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i)
        samples[i] = static_cast<std::int16_t>(std::lround(std::clamp(mix[i], -32768.0, 32767.0)));
    return samples;
}

class Onsets : public ::testing::TestWithParam<OnsetCase> {};

TEST_P(Onsets, AreFoundWithinASliceOfTheStrum)
{
    const std::vector<std::int16_t> samples = render(GetParam(), 2.0);
    StrumOnset onset(kRate);
    std::vector<double> found;
    for (std::size_t at = 0; at + kBlock <= samples.size(); at += kBlock)
        if (onset.feed(std::span(samples.data() + at, kBlock)))
            found.push_back(static_cast<double>(onset.lastOnset()) / kRate);
    ASSERT_EQ(found.size(), GetParam().onsets.size());
    for (std::size_t k = 0; k < found.size(); ++k)
        EXPECT_NEAR(found[k], GetParam().onsets[k], 0.0101) << "onset " << k;
}

INSTANTIATE_TEST_SUITE_P(
    Strums, Onsets,
    ::testing::Values(OnsetCase{"Silence", {}, 0.0, {}}, OnsetCase{"OneStrum", {{0.52, 8000.0}}, 0.0, {0.52}},
                      // The strings of one strum enter a few milliseconds apart: one start.
                      OnsetCase{"OneStrumStringByString", {{0.5, 3000.0}, {0.51, 3000.0}, {0.53, 3000.0}}, 0.0, {0.5}},
                      OnsetCase{"TwoStrumsApart", {{0.3, 8000.0}, {1.2, 8000.0}}, 0.0, {0.3, 1.2}},
                      OnsetCase{"TooSoonAfterTheLast", {{0.3, 500.0}, {0.45, 8000.0}}, 0.0, {0.3}},
                      // -65 dB of full scale: the room, not a string.
                      OnsetCase{"TooQuiet", {{0.5, 20.0}}, 0.0, {}},
                      OnsetCase{"OverAHum", {{0.8, 8000.0}}, 300.0, {0.0, 0.8}},
                      // A strum rises far over what rings before it; a soft pluck into a ringing
                      // string does not.
                      OnsetCase{"ASoftPluckIntoARingingString", {{0.2, 8000.0}, {1.0, 1000.0}}, 0.0, {0.2}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(StrumOnset, StartsOverAfterAReset)
{
    const OnsetCase c{"", {{0.1, 8000.0}}, 0.0, {}};
    const std::vector<std::int16_t> samples = render(c, 0.2);
    StrumOnset onset(kRate);
    EXPECT_TRUE(onset.feed(std::span(samples.data(), kBlock * 2)));
    onset.reset();
    EXPECT_EQ(onset.lastOnset(), -1);
    // The same strum again, straight after: no longer too soon, and counted from the new start.
    EXPECT_TRUE(onset.feed(std::span(samples.data(), kBlock * 2)));
    EXPECT_NEAR(static_cast<double>(onset.lastOnset()) / kRate, 0.1, 0.0101);
}

} // namespace
} // namespace corvale
