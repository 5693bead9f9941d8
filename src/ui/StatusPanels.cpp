#include "StatusPanels.h"

#include "Messages.h"
#include "SteadyPanel.h"
#include "TranslatedMessage.h"
#include "Twips.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QStatusBar>

namespace corvale {

StatusPanels::StatusPanels(QStatusBar& bar)
    : QObject(&bar)
{
    // Panel 1's text changes with every block while listening: it has a place of its own, so
    // that it never makes the window lay itself out again.
    auto* steady = new SteadyPanel(&bar);
    for (std::size_t i = 0; i < m_panels.size(); ++i) {
        auto* panel = i == 0 ? steady->label() : new QLabel(&bar);
        panel->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        panel->setMinimumWidth(TwipsToPixels(kPanelTwips));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        m_panels[i] = panel;
    }
    m_panels[0]->setText(translated(messages::kStatus));
    bar.addWidget(steady, 1);
    bar.addPermanentWidget(m_panels[1]);
    bar.addPermanentWidget(m_panels[2]);

    m_clock.setSingleShot(true);
    connect(&m_clock, &QTimer::timeout, this, &StatusPanels::showClock);
    showClock();
}

void StatusPanels::setScale(double factor)
{
    for (QLabel* panel : m_panels)
        panel->setMinimumWidth(TwipsToPixels(kPanelTwips * factor));
}

void StatusPanels::showClock()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    m_panels[1]->setText(locale.toString(now.date(), QLocale::ShortFormat));
    // Hours and minutes: the panel is refreshed once a minute.
    m_panels[2]->setText(now.time().toString(locale.timeFormat(QLocale::ShortFormat).remove(QStringLiteral(":ss"))));
    // Wake at the next minute, not every second.
    const int msToNextMinute = 60000 - (now.time().second() * 1000 + now.time().msec());
    m_clock.start(msToNextMinute + 50);
}

} // namespace corvale
