#pragma once

#include "FaceBand.h"
#include "StrobePhase.h"

#include <QPixmap>
#include <QSize>

#include <array>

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
    // The face beneath, then the bars from a cache: a frame of a moving strobe is two copies of
    // pixels, not a painting of antialiased bars.
    void paintEvent(QPaintEvent* event) override;
    void paintContent(QPainter& painter, bool active) const override;

private:
    // The bars a quarter of a device pixel apart, `quarter` quarters to the right of phase 0,
    // over the band and a period to its left.
    const QPixmap& bars(int quarter, bool active) const;
    double periodPixels() const; // the pattern's period in the band's own pixels

    StrobePhase m_phase;
    bool m_shown = false;
    mutable std::array<QPixmap, 4> m_bars;
    struct BarsKey {
        QSize size;
        qreal ratio = 0.0;
        bool active = false;
        int viewWidth = 0;
        bool operator==(const BarsKey&) const = default;
    };
    mutable BarsKey m_barsKey;
};

} // namespace corvale
