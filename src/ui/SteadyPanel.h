#pragma once

#include <QWidget>

class QLabel;

namespace corvale {

// A status-bar place for a label whose text changes often. A label that sits in a layout tells
// that layout to lay itself out again on every new text (the window's whole layout, for the
// status bar), even where its size cannot change; held here, it is sized by hand to fill the
// place, and a new text costs no more than its repaint.
class SteadyPanel : public QWidget {
public:
    explicit SteadyPanel(QWidget* parent = nullptr);

    QLabel* label() const { return m_label; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* m_label;
};

} // namespace corvale
