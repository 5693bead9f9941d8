#pragma once

// A stiff string's partials: its stiffness B puts partial h at h f1 sqrt((1 + B h^2) / (1 + B)),
// sharper the higher it is. The strum analysis predicts each string's next partial from the ones
// below it and fits partial 1 and B to those it has measured.

#include <cmath>
#include <optional>
#include <span>

namespace corvale {

// One partial as measured: its number, its frequency and its amplitude.
struct StringPartial {
    int number = 0;
    double hz = 0.0;
    double amplitude = 0.0;
    bool alone = true; // no other sounding string's partial shares its peak
    // Where one does: the strongest of the others' amplitudes there, fitted jointly with this one.
    double besideAmplitude = 0.0;
};

// A recorded string's partials stray from the law by 3 to 8 cents. Where a rule places partials
// by the law to judge whether they meet (a string on a lower string's series, a hidden partial 1
// placed from the partials above), they are taken to meet within this much more than the window
// tells apart.
inline constexpr double kRecordedStrayCents = 4.0;

// How many hertz `cents` over `hz` lie.
inline double CentsOverHz(double hz, double cents)
{
    return hz * (std::exp2(cents / 1200.0) - 1.0);
}

struct StiffString {
    double partialOneHz = 0.0;
    double inharmonicity = 0.0; // B

    // Where partial `number` lies.
    double partialHz(int number) const;

    // Partial 1 and B from two or more measured partials, by least squares on the straight line
    // (f_h / h)^2 = c0 + c1 h^2; B is c1 / c0 taken to 0..`largestInharmonicity`, partial 1 the
    // line's value at h = 1. Nothing where the partials do not fix a line (fewer than two
    // numbers).
    static std::optional<StiffString> Fit(std::span<const StringPartial> partials, double largestInharmonicity);
};

} // namespace corvale
