/*
 * Checks StiffString both ways: from a string to the frequencies of its partials, and from
 * measured partials back to the string. A fit row makes its partials with partialHz or lists them
 * by hand, and Fit must answer the expected string or nothing. Two different partial numbers are
 * the least it needs: one number, even measured twice, gives no line.
 */
#include "CaseNames.h"
#include "StiffString.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace corvale {
namespace {

using corvale::testing::PrintTo;

struct FitCase {
    const char* name;
    std::vector<StringPartial> partials;
    std::optional<StiffString> expected; // nothing: no line
};

class StiffStringFit : public ::testing::TestWithParam<FitCase> {};

std::vector<StringPartial> partialsOf(StiffString string, std::initializer_list<int> numbers)
{
    std::vector<StringPartial> partials;
    for (const int number : numbers)
        partials.push_back({number, string.partialHz(number), 1.0});
    return partials;
}

TEST_P(StiffStringFit, FindsPartialOneAndTheStiffnessFromMeasuredPartials)
{
    // 0.01 is the greatest stiffness Fit may answer: partials made with 0.05 come back as 0.01,
    // with partial 1 still at 80 Hz.
    const std::optional<StiffString> fit = StiffString::Fit(GetParam().partials, 0.01);
    // A mismatch ends the test here, so past the return below both optionals hold a value.
    ASSERT_EQ(fit.has_value(), GetParam().expected.has_value());
    if (!fit)
        return;
    // Compared in cents, so that one tolerance means the same at every pitch.
    EXPECT_NEAR(1200.0 * std::log2(fit->partialOneHz / GetParam().expected->partialOneHz), 0.0, 1e-9);
    EXPECT_NEAR(fit->inharmonicity, GetParam().expected->inharmonicity, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Strings, StiffStringFit,
    ::testing::Values(FitCase{"Harmonic", partialsOf({110.0, 0.0}, {1, 2, 3, 4}), StiffString{110.0, 0.0}},
                      FitCase{"SteelLowE", partialsOf({82.41, 1e-4}, {1, 2, 3, 5, 8}), StiffString{82.41, 1e-4}},
                      // Partial 1 hidden: the upper partials alone place it.
                      FitCase{"PartialOneHidden", partialsOf({246.94, 5e-4}, {2, 3, 4}), StiffString{246.94, 5e-4}},
                      // Partials flat of harmonic: no string is stiffer than none, and partial 1 is
                      // the line's value at h = 1, not moved by the clamp.
                      FitCase{"FlatPartials", {{1, 100.0, 1.0}, {2, 199.0, 1.0}}, StiffString{100.0, 0.0}},
                      FitCase{"StifferThanAnyString", partialsOf({80.0, 0.05}, {1, 2}), StiffString{80.0, 0.01}},
                      FitCase{"OnePartial", {{1, 110.0, 1.0}}, std::nullopt},
                      FitCase{"OneNumberTwice", {{2, 220.0, 1.0}, {2, 220.1, 1.0}}, std::nullopt},
                      FitCase{"None", {}, std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(StiffString, PutsItsPartialsSharpByItsStiffness)
{
    const StiffString string{100.0, 1e-3};
    EXPECT_DOUBLE_EQ(string.partialHz(1), 100.0);
    // Stiffness 1e-3 at partial 10 gives 1 + 0.001 * 100 = 1.1; dividing by partial 1's own 1.001
    // keeps partial 1 at exactly 100 Hz. Partial 10 lands near 1048.3 Hz.
    EXPECT_NEAR(string.partialHz(10), 1000.0 * std::sqrt(1.1 / 1.001), 1e-9);
    EXPECT_DOUBLE_EQ((StiffString{100.0, 0.0}.partialHz(7)), 700.0);
}

} // namespace
} // namespace corvale
