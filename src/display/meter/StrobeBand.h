#pragma once

#include "FaceBand.h"
#include "StrobePhase.h"

namespace corvale {

// The strobe below the scale: bars a period apart that drift right while the string is sharp
// and left while it is flat, and stand still in tune.
class StrobeBand : public FaceBand {
    Q_OBJECT
public:
    explicit StrobeBand(ReadingView& view);

    // Moves the pattern on by what `cents` drift in `seconds`; the band repaints.
    void advance(double cents, double seconds);
    double phase() const { return m_phase.phase(); }
    // Without a reading the band stays empty.
    void setShown(bool shown);

protected:
    void paintContent(QPainter& painter, bool active) const override;

private:
    StrobePhase m_phase;
    bool m_shown = false;
};

} // namespace corvale
