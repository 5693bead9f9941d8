/*
 * Keeps each kind of meter call in a vector of its own, in call order, for a test to read back.
 * The order between different kinds of call is not kept.
 */
#pragma once

#include "TuningMeterControl.h"

#include <optional>
#include <vector>

namespace corvale::testing {

// Records every call the program makes on the meter.
class FakeMeter : public TuningMeterControl {
public:
    void TuningFreq(const std::int16_t& referenceHz) override { references.push_back(referenceHz); }
    void ShowFrequency(float frequencyHz) override { frequencies.push_back(frequencyHz); }
    void ShowInputClipping(bool clipping) override { clippings.push_back(clipping); }

    std::vector<std::int16_t> references;
    std::vector<float> frequencies;
    std::vector<bool> clippings;
};

} // namespace corvale::testing
