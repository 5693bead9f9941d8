#pragma once

namespace corvale {

struct StrumReading;

// What the block handler hands each block's strum reading to, in strum mode: the tuning meter.
class StrumSink {
public:
    virtual ~StrumSink() = default;
    virtual void ShowStrum(const StrumReading& reading) = 0;
};

} // namespace corvale
