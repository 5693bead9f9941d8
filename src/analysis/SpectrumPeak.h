#pragma once

// One partial from the strum's spectrum: the strongest peak near where it is expected, its top
// between bins, and its frequency from the phase it advances between the two windows.

#include "SlidingSpectrum.h"
#include "StiffString.h"

#include <cstddef>
#include <optional>

namespace corvale {

// The bin of the strongest local maximum of the magnitudes within `reachHz` of `hz`.
std::optional<std::size_t> StrongestPeakBin(const SlidingSpectrum& spectrum, double hz, double reachHz);

// The top of the peak at `bin`, between bins, from the log magnitudes either side.
double PeakVertexHz(const SlidingSpectrum& spectrum, std::size_t bin);

// The partial at `estimateHz` when nothing else shares its peak: its frequency by its phase
// advance and its amplitude. False where the transforms are zero, or the advance puts it more
// than half a resolution from the estimate: two components in one peak turn by neither's rate,
// and such a peak is not one partial.
bool MeasureLonePeak(const SlidingSpectrum& spectrum, double estimateHz, StringPartial& partial);

} // namespace corvale
