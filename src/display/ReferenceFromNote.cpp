#include "ReferenceFromNote.h"

#include "TuningReading.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace corvale {

namespace {

// Readings after the attack, of the twenty that two seconds of blocks bring.
constexpr std::size_t kFewestReadings = 6;
// A held note wanders less than this once the pluck has settled.
constexpr double kSteadyCents = 6.0;

} // namespace

std::optional<double> ReferenceFromNote(std::span<const float> heardHz, double referenceHz)
{
    // The first quarter is the attack: a string plucked hard starts some cents sharp.
    const std::span<const float> settled = heardHz.subspan(heardHz.size() / 4);
    if (settled.size() < kFewestReadings)
        return std::nullopt;
    std::vector<double> cents;
    cents.reserve(settled.size());
    int note = -1;
    for (const float hz : settled) {
        if (!(hz > 0.0f))
            return std::nullopt;
        const TuningReading reading = ReadingFor(hz, referenceHz);
        if (note >= 0 && reading.midiNote != note)
            return std::nullopt;
        note = reading.midiNote;
        cents.push_back(reading.cents);
    }
    const auto [lowest, highest] = std::minmax_element(cents.begin(), cents.end());
    if (*highest - *lowest > kSteadyCents)
        return std::nullopt;
    std::nth_element(cents.begin(), cents.begin() + static_cast<std::ptrdiff_t>(cents.size() / 2), cents.end());
    const double median = cents[cents.size() / 2];
    const double found = std::round(referenceHz * std::exp2(median / 1200.0) * 10.0) / 10.0;
    if (!(found >= 220.0 && found <= 880.0))
        return std::nullopt;
    return found;
}

} // namespace corvale
