#pragma once

#include "FrequencySink.h"

#include <cstdint>

namespace corvale {

// The tuning meter as the rest of the program sees it: told the reference pitch once, then handed
// every frequency measured.
class TuningMeterControl : public FrequencySink {
public:
    // Reference pitch in hertz (the A above middle C).
    virtual void TuningFreq(const std::int16_t& referenceHz) = 0;
};

} // namespace corvale
