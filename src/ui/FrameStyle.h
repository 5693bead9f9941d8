#pragma once

#include <QProxyStyle>

namespace corvale {

// The two frames as the window's design has them: an etched line (grey, with white beside it)
// around the controls, on the window's own grey. The platform styles fill a group box a shade
// darker than the window, which made every grey label inside show as a lighter box.
class FrameStyle : public QProxyStyle {
public:
    FrameStyle();
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

} // namespace corvale
