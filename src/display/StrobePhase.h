#pragma once

namespace corvale {

// The strobe band's pattern: it drifts right while the string is sharp and left while it is
// flat, at a speed proportional to the error, and stands still in tune, the way a mechanical
// strobe tuner shows the last tenth of a cent that a needle cannot. The phase is in pattern
// periods, in [0, 1).
class StrobePhase {
public:
    // One cent moves the pattern a tenth of a period a second: a tenth of a cent is still seen
    // to creep, ten cents are a blur of one period a second.
    static constexpr double kPeriodsPerSecondPerCent = 0.1;

    void advance(double cents, double seconds);
    double phase() const { return m_phase; }

private:
    double m_phase = 0.0;
};

} // namespace corvale
