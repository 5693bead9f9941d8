/*
 * Measures one partial while others sound close by, by solving for the complex strengths of all of
 * them at once so that leakage through the window is shared out correctly. Spectrum values at the
 * estimate and at the neighbours' frequencies form the right-hand side of a linear system, taken
 * once for the current window and once for the earlier one. The estimate's two solved values then
 * give a phase advance, hence a better frequency, and a second round repeats this from there.
 * Neighbour frequencies are held fixed throughout.
 */
#include "JointPartialFit.h"

#include "PhaseAdvance.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

namespace corvale {

namespace {

using Matrix = std::vector<std::vector<std::complex<double>>>;

// Solves a x = y for a small square complex system; false when it is close to singular against
// `scale`, the size of a well-separated system's pivots.
bool solve(Matrix a, std::vector<std::complex<double>>& y, double scale)
{
    // Gaussian elimination with row pivoting; the solution replaces y. On failure y may be left
    // half reduced, so callers pass copies they can discard.
    const std::size_t n = y.size();
    for (std::size_t column = 0; column < n; ++column) {
        std::size_t pivot = column;
        for (std::size_t row = column + 1; row < n; ++row)
            if (std::abs(a[row][column]) > std::abs(a[pivot][column]))
                pivot = row;
        if (std::abs(a[pivot][column]) < 0.1 * scale)
            return false;
        std::swap(a[pivot], a[column]);
        std::swap(y[pivot], y[column]);
        for (std::size_t row = column + 1; row < n; ++row) {
            const std::complex<double> factor = a[row][column] / a[column][column];
            for (std::size_t k = column; k < n; ++k)
                a[row][k] -= factor * a[column][k];
            y[row] -= factor * y[column];
        }
    }
    for (std::size_t row = n; row-- > 0;) {
        for (std::size_t k = row + 1; k < n; ++k)
            y[row] -= a[row][k] * y[k];
        y[row] /= a[row][row];
    }
    return true;
}

// A gap of exactly the limit passes, and an empty list is resolved.
bool resolved(const SlidingSpectrum& spectrum, double hz, std::span<const double> beside)
{
    for (const double other : beside)
        if (std::abs(other - hz) < UnresolvedHz(spectrum))
            return false;
    return true;
}

} // namespace

double UnresolvedHz(const SlidingSpectrum& spectrum)
{
    // With a resolution of 4 Hz, partials under 6 Hz apart count as unresolved.
    return 1.5 * spectrum.resolutionHz();
}

bool FitJointly(const SlidingSpectrum& spectrum, double estimateHz, double hz, double reachHz,
                std::span<const double> beside, StringPartial& partial)
{
    const std::size_t n = beside.size() + 1;
    std::vector<std::complex<double>> besideNow(n);
    std::vector<std::complex<double>> besideBefore(n);
    // Row 0 is left for the estimate, which moves between rounds; the neighbours' values can be
    // reused.
    for (std::size_t row = 1; row < n; ++row)
        spectrum.transformAt(beside[row - 1], besideNow[row], besideBefore[row]);
    double estimate = estimateHz;
    StringPartial measured;
    for (int round = 0; round < 2; ++round) {
        if (!resolved(spectrum, estimate, beside))
            return false;
        std::vector<double> places{estimate};
        places.insert(places.end(), beside.begin(), beside.end());
        Matrix response(n, std::vector<std::complex<double>>(n));
        std::vector<std::complex<double>> now = besideNow;
        std::vector<std::complex<double>> before = besideBefore;
        spectrum.transformAt(estimate, now[0], before[0]);
        for (std::size_t row = 0; row < n; ++row)
            for (std::size_t column = 0; column < n; ++column)
                response[row][column] = spectrum.windowResponse(places[row] - places[column]);
        if (!solve(response, now, spectrum.windowSum()) || !solve(response, before, spectrum.windowSum()))
            return false;
        // A zero value has no phase to advance.
        if (std::abs(now[0]) <= 0.0 || std::abs(before[0]) <= 0.0)
            return false;
        const double next = PhaseAdvanceHz(now[0], before[0], estimate, spectrum.hopSeconds());
        // Drift is measured from hz, not from the starting estimate.
        if (std::abs(next - hz) > reachHz + 0.5 * spectrum.resolutionHz())
            return false;
        measured.hz = next;
        measured.amplitude = 2.0 * std::abs(now[0]);
        measured.besideAmplitude = 0.0;
        for (std::size_t row = 1; row < n; ++row)
            measured.besideAmplitude = std::max(measured.besideAmplitude, 2.0 * std::abs(now[row]));
        estimate = next;
    }
    // The last round moved the estimate after its own check.
    if (!resolved(spectrum, estimate, beside))
        return false;
    // The output is written only on success.
    partial = measured;
    return true;
}

} // namespace corvale
