#pragma once

#include <optional>
#include <span>

namespace corvale {

// The reference pitch that makes a played note read 0 cents: from the readings of about two
// seconds of one held note, A4 moved by the note's median deviation, to a tenth of a hertz.
// Nothing where the readings are too few, name more than one note, or wander more than a few
// cents once the attack is over, or where the pitch found lies outside 220 to 880 Hz.
std::optional<double> ReferenceFromNote(std::span<const float> heardHz, double referenceHz);

} // namespace corvale
