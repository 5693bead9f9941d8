#pragma once

namespace corvale {

// What the block handler hands each positive frequency to: the tuning meter.
class FrequencySink {
public:
    virtual ~FrequencySink() = default;
    virtual void ShowFrequency(float frequencyHz) = 0;
    // The input clips, or has stopped clipping: told once at each change.
    virtual void ShowInputClipping(bool /*clipping*/) {}
};

} // namespace corvale
