#pragma once

#include <QRectF>
#include <QWidget>

class QPainter;

namespace corvale {

class ReadingView;

// A band of the reading's face that moves on its own cadence (the strobe, the history): a child
// widget over the band's inside, so that a frame of it repaints that band and nothing else. It
// paints the face beneath it from the view's cache, then its own content in the face's logical
// coordinates.
class FaceBand : public QWidget {
    Q_OBJECT
public:
    // `inside`: the logical rectangle the band's content is clipped to.
    FaceBand(ReadingView& view, const QRectF& inside);

    // Follows the view's size: the band covers its inside, in whole pixels.
    void place();

protected:
    void paintEvent(QPaintEvent* event) override;
    // The face beneath the band, from the view's cache.
    void paintFaceBeneath(QPainter& painter) const;
    // The painter set to the face's logical coordinates, clipped to the inside unless `clip` is false.
    void toFaceCoordinates(QPainter& painter, bool clip = true) const;
    // The inside, in the band's own pixels.
    QRectF insideHere() const;
    const ReadingView& view() const { return m_view; }
    // Paints the content, clipped to the inside; `active` is false while the reading is held.
    virtual void paintContent(QPainter& painter, bool active) const = 0;

    const QRectF& inside() const { return m_inside; }

private:
    const ReadingView& m_view;
    QRectF m_inside;
};

} // namespace corvale
