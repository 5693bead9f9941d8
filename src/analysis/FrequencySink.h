#pragma once

namespace corvale {

// What the block handler hands each positive frequency to: the tuning meter.
class FrequencySink {
public:
    virtual ~FrequencySink() = default;
    virtual void ShowFrequency(float frequencyHz) = 0;
};

} // namespace corvale
