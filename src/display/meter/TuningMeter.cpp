/*
 * Hands each frequency or strum to one of two stacked views, and drops what does not belong to the
 * current mode. Settings take a single path, configure(), which also switches the stack. Clipping
 * and focus go to both views, so that the hidden one is right when it comes forward. Changes to
 * settings, readings or clipping end in describe(), which keeps the one accessible description in
 * step with the view shown.
 */
#include "TuningMeter.h"

#include "Messages.h"
#include "ReadingView.h"
#include "StrumRows.h"
#include "TranslatedMessage.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QStackedLayout>

namespace corvale {

namespace {

// Assistive technology meets the meter as one object, as it always has: its views are how it
// paints, not controls of their own.
class MeterAccessible : public QAccessibleWidget {
public:
    explicit MeterAccessible(QWidget* meter)
        : QAccessibleWidget(meter, QAccessible::Client)
    {
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
};

// Null for any other class lets Qt go on to its other factories. The widget check makes the cast
// below valid.
QAccessibleInterface* MeterAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(TuningMeter::staticMetaObject.className()) && object->isWidgetType())
        return new MeterAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

TuningMeter::TuningMeter(QWidget* parent)
    : QWidget(parent)
    , m_stack(new QStackedLayout(this))
    , m_reading(new ReadingView)
    , m_strum(new StrumRows)
{
    // A static's initialiser runs once, however many meters are made; the lambda gives the void
    // call a value to store.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(MeterAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);

    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(translated(messages::kMeterName));
    // Without margins the views cover the whole meter, which the double click's conversion to
    // logical coordinates relies on.
    m_stack->setContentsMargins(0, 0, 0, 0);
    // The layout takes the parentless views as the meter's children, and the first one added is
    // the one shown until configure() switches.
    m_stack->addWidget(m_reading);
    m_stack->addWidget(m_strum);
    m_strum->setNames(StrumStringNames(m_setup.strumNotes, m_setup.spelling));
    describe();
}

void TuningMeter::configure(const MeterSetup& setup)
{
    // Kept because m_setup is overwritten before the modes are compared. Only a change of mode
    // clears the rows and switches the view; other settings leave a strum standing unless its
    // names change.
    const MeterSetup before = m_setup;
    m_setup = setup;
    m_reading->setReference(setup.referenceHz);
    m_reading->setSpelling(setup.spelling);
    m_reading->setStrings(setup.guitarMode, setup.strumNotes, setup.strumCents);
    m_strum->setReference(setup.referenceHz);
    m_strum->setNames(StrumStringNames(setup.strumNotes, setup.spelling));
    if (setup.strumMode != before.strumMode) {
        if (setup.strumMode) {
            m_reading->hold();
            // A strum starts with nothing heard: no row keeps a reading from before.
            m_strum->clear();
            m_stack->setCurrentWidget(m_strum);
        } else {
            m_stack->setCurrentWidget(m_reading);
        }
    }
    describe();
}

void TuningMeter::TuningFreq(const std::int16_t& referenceHz)
{
    MeterSetup setup = m_setup;
    setup.referenceHz = EffectiveReference(referenceHz);
    configure(setup);
}

void TuningMeter::ShowFrequency(float frequencyHz)
{
    // The rows of a strum show what the strum analysis hands them, and nothing else.
    if (!(frequencyHz > 0.0f) || m_setup.strumMode)
        return;
    m_reading->showFrequency(frequencyHz);
    describe();
    // Emitted last, so a slot that asks the meter finds the view and the description already
    // updated.
    emit frequencyShown(frequencyHz);
}

void TuningMeter::ShowStrum(const StrumReading& reading)
{
    if (!m_setup.strumMode)
        return;
    m_strum->showReading(reading);
    describe();
}

void TuningMeter::ShowInputClipping(bool clipping)
{
    m_clipping = clipping;
    m_reading->setClipping(clipping);
    m_strum->setClipping(clipping);
    describe();
}

void TuningMeter::describe()
{
    // While the input clips, "E2, +3.1 cents, 82.41 Hz" becomes "E2, +3.1 cents, 82.41 Hz; Input
    // clips" in English.
    QString description = m_setup.strumMode ? m_strum->description() : m_reading->description();
    if (m_clipping)
        description += QStringLiteral("; ") + translated(messages::kInputClips);
    // Assistive technology hears of a new description only when there is one.
    if (description != accessibleDescription())
        setAccessibleDescription(description);
}

void TuningMeter::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Undoes the views' scaling: on a meter twice its designed width, a click at x = 100 is tested
    // at 50.
    const QPointF at(event->position().x() * kLogicalWidth / width(),
                     event->position().y() * kLogicalHeight / height());
    if (meter::kReferenceHit.contains(at))
        emit referenceDoubleClicked();
    QWidget::mouseDoubleClickEvent(event);
}

void TuningMeter::focusInEvent(QFocusEvent* event)
{
    showFocus(true);
    QWidget::focusInEvent(event);
}

void TuningMeter::focusOutEvent(QFocusEvent* event)
{
    showFocus(false);
    QWidget::focusOutEvent(event);
}

void TuningMeter::showFocus(bool shown)
{
    m_reading->setFocusShown(shown);
    m_strum->setFocusShown(shown);
}

} // namespace corvale
