#pragma once

#include "TonePlan.h"

#include <atomic>
#include <memory>
#include <string>

namespace corvale {

// The plans the tones play by (TonePlan), apart from the synthesiser that plays them: the one
// that needs no measurement, an earlier one moved to another reference pitch, and the measurement
// itself, on a synthesiser of its own (ToneCalibration holds the arithmetic).

// The reference's shift alone: whole cents in the key tuning and the fraction in the fine stage.
std::shared_ptr<const TonePlan> WholeCentsPlan(double referenceHz);

// A measured plan moved to another reference pitch: what the soundfont's samples were measured
// to sound still holds; only the shift changes.
std::shared_ptr<const TonePlan> MovedPlan(const TonePlan& measured, double referenceHz);

// The plan for `referenceHz`: the one kept in `cacheFolder` for this soundfont where there is
// one, else every note the tunings use rendered, measured and planned at the calling thread's
// lowest priority, and then kept there. Null when `cancelled` is set before the end; keys that
// cannot be measured (or a soundfont that cannot be opened) get the reference's shift alone.
// Runs on a thread of its own; touches nothing the live output uses.
std::shared_ptr<const TonePlan> MeasureTonePlan(const std::string& soundfont, int onlyProgram, double referenceHz,
                                                const std::string& cacheFolder, const std::atomic<bool>& cancelled);

} // namespace corvale
