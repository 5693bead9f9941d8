#include "SteadyPanel.h"

#include <QLabel>

namespace corvale {

SteadyPanel::SteadyPanel(QWidget* parent)
    : QWidget(parent)
    , m_label(new QLabel(this))
{
    // Its place is whatever the status bar leaves: the text never widens it.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

QSize SteadyPanel::sizeHint() const
{
    return minimumSizeHint();
}

QSize SteadyPanel::minimumSizeHint() const
{
    return {m_label->minimumWidth(), m_label->sizeHint().height()};
}

void SteadyPanel::resizeEvent(QResizeEvent* event)
{
    m_label->setGeometry(rect());
    QWidget::resizeEvent(event);
}

} // namespace corvale
