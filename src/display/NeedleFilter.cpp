#include "NeedleFilter.h"

#include <algorithm>
#include <cmath>

namespace corvale {

namespace {

// A reading this far from the window's median (cents), and beyond four times the window's
// median absolute deviation, is a wild block.
constexpr double kWildCents = 1.5;
// The slope must stand this many standard errors clear of zero to count as movement.
constexpr double kMovingErrors = 3.0;
// Slower than a cent a second (a tenth of a cent a block) the pitch is held, not moving: the
// mean steadies it better than the line's end.
constexpr double kMovingCentsPerBlock = 0.1;
// The two newest readings both this far on one side of the line through the older ones (and
// beyond four times their scatter): the pitch stepped, and the older readings are no longer its.
constexpr double kStepCents = 1.5;
constexpr std::size_t kStepReadings = 2;

// The least-squares line through values[0, n) at x = index; false where it is not defined.
bool fitLine(const double* values, std::size_t n, double& intercept, double& slope)
{
    if (n < 2)
        return false;
    double sx = 0.0, sy = 0.0, sxx = 0.0, sxy = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double x = static_cast<double>(i);
        sx += x;
        sy += values[i];
        sxx += x * x;
        sxy += x * values[i];
    }
    const double count = static_cast<double>(n);
    const double spread = sxx - sx * sx / count;
    if (!(spread > 0.0))
        return false;
    slope = (sxy - sx * sy / count) / spread;
    intercept = (sy - slope * sx) / count;
    return true;
}

double medianOf(std::array<double, NeedleFilter::kWindow> v, std::size_t n)
{
    std::sort(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(n));
    return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

} // namespace

bool NeedleFilter::stepped() const
{
    const std::size_t older = m_count >= kStepReadings ? m_count - kStepReadings : 0;
    if (older < 4)
        return false;
    std::array<double, kWindow> values{};
    for (std::size_t i = 0; i < m_count; ++i)
        values[i] = m_recent[(m_next + kWindow - m_count + i) % kWindow];
    double intercept = 0.0, slope = 0.0;
    if (!fitLine(values.data(), older, intercept, slope))
        return false;
    std::array<double, kWindow> deviations{};
    for (std::size_t i = 0; i < older; ++i)
        deviations[i] = std::abs(values[i] - (intercept + slope * static_cast<double>(i)));
    const double limit = std::max(kStepCents, 4.0 * medianOf(deviations, older));
    int side = 0;
    for (std::size_t i = older; i < m_count; ++i) {
        const double r = values[i] - (intercept + slope * static_cast<double>(i));
        if (std::abs(r) <= limit)
            return false;
        const int s = r > 0.0 ? 1 : -1;
        if (side != 0 && s != side)
            return false;
        side = s;
    }
    return true;
}

void NeedleFilter::reset()
{
    m_note = -1;
    m_count = 0;
    m_next = 0;
    m_readings = 0;
}

double NeedleFilter::add(int midiNote, double cents)
{
    if (midiNote != m_note) {
        reset();
        m_note = midiNote;
    }
    m_recent[m_next] = cents;
    m_next = (m_next + 1) % kWindow;
    m_count = std::min(m_count + 1, kWindow);
    ++m_readings;

    if (stepped()) {
        m_count = kStepReadings;
        m_readings = kStepReadings;
    }

    const std::size_t used = std::min(m_count, std::max<std::size_t>(3, (m_readings + 1) / 2));
    // Oldest first; x counts blocks back from the newest (0).
    std::array<double, kWindow> values{};
    for (std::size_t i = 0; i < used; ++i)
        values[i] = m_recent[(m_next + kWindow - used + i) % kWindow];

    std::array<double, kWindow> sorted = values;
    std::sort(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(used));
    const double median = used % 2 ? sorted[used / 2] : 0.5 * (sorted[used / 2 - 1] + sorted[used / 2]);
    std::array<double, kWindow> deviations{};
    for (std::size_t i = 0; i < used; ++i)
        deviations[i] = std::abs(values[i] - median);
    std::array<double, kWindow> sortedDeviations = deviations;
    std::sort(sortedDeviations.begin(), sortedDeviations.begin() + static_cast<std::ptrdiff_t>(used));
    const double limit = std::max(kWildCents, 4.0 * sortedDeviations[used / 2]);

    double n = 0.0, sx = 0.0, sy = 0.0, sxx = 0.0, sxy = 0.0;
    for (std::size_t i = 0; i < used; ++i) {
        if (deviations[i] > limit)
            continue;
        const double x = static_cast<double>(i) - static_cast<double>(used - 1);
        n += 1.0;
        sx += x;
        sy += values[i];
        sxx += x * x;
        sxy += x * values[i];
    }
    if (n < 1.0)
        return median;
    const double mean = sy / n;
    if (n < 3.0)
        return mean;
    const double spread = sxx - sx * sx / n;
    if (!(spread > 0.0))
        return mean;
    const double slope = (sxy - sx * sy / n) / spread;
    const double intercept = mean - slope * sx / n; // the line at x = 0, the newest reading
    double residuals = 0.0;
    for (std::size_t i = 0; i < used; ++i) {
        if (deviations[i] > limit)
            continue;
        const double x = static_cast<double>(i) - static_cast<double>(used - 1);
        const double r = values[i] - (intercept + slope * x);
        residuals += r * r;
    }
    const double slopeError = std::sqrt(residuals / std::max(1.0, n - 2.0) / spread);
    if (std::abs(slope) > kMovingErrors * slopeError && std::abs(slope) >= kMovingCentsPerBlock)
        return intercept;
    return mean;
}

} // namespace corvale
