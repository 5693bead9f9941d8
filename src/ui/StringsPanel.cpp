/*
 * Connects the six string buttons, the repeat row and the two arrows to the selector and the
 * repeat logic, which hold the behaviour and know the widgets only through the view interfaces
 * implemented here. Input runs one way: button events reach the selector as Press, Release and
 * Select, while the box, the text and the timer's ticks reach the repeat. Results come back
 * through the view methods, which move arrows, set the box and show texts. The repeat plays
 * through the same selector, so both work on one current string.
 */
#include "StringsPanel.h"

#include "FitCaption.h"
#include "TimerClock.h"
#include "TranslatedMessage.h"
#include "Tuning.h"
#include "Twips.h"
#include "ui_frmMain.h"

#include <QKeyEvent>
#include <QLocale>

namespace corvale {

StringsPanel::StringsPanel(Ui_frmMain& form, QLabel& statusPanel, QTimer& repeatTimer, MidiTones& tones,
                           ShowMessage showMessage, QObject* parent)
    : QObject(parent)
    , m_form(form)
    , m_statusPanel(statusPanel)
    , m_showMessage(std::move(showMessage))
    , m_options{form.Option1, form.Option2, form.Option3, form.Option4, form.Option5, form.Option6}
    , m_selector(std::make_unique<StringSelector>(static_cast<ArrowView&>(*this), tones))
    , m_clock(std::make_unique<TimerClock>(repeatTimer))
    , m_repeat(std::make_unique<RepeatTimer>(*m_clock, static_cast<RepeatView&>(*this), tones, *m_selector,
                                             QLocale().decimalPoint().at(0).toLatin1()))
{
    for (std::size_t i = 0; i < m_options.size(); ++i) {
        m_options[i]->installEventFilter(this);
        // However the string is chosen, it is the one the repeat plays.
        connect(m_options[i], &QRadioButton::toggled, this, [this, i](bool on) {
            // The button being switched off emits this signal too; only the one switched on may
            // set the string.
            if (on)
                m_selector->Select(i);
        });
    }
    // Every change of the box but the repeat's own is a click on it: the mouse, the keyboard, and
    // assistive technology's "Toggle", which flips the box without a click.
    connect(form.Check1, &QCheckBox::toggled, this, [this] {
        if (!m_ownRepeatChange)
            m_repeat->Check1Click();
    });
    connect(form.Text1, &QLineEdit::textChanged, this, [this] { m_repeat->Text1Change(); });
    connect(&repeatTimer, &QTimer::timeout, this, [this] { m_repeat->Timer1Tick(); });
}

// Defined here because the header only declares TimerClock, and the unique_ptr needs the complete
// type to delete it.
StringsPanel::~StringsPanel() = default;

void StringsPanel::stopRepeat()
{
    m_clock->stop();
}

void StringsPanel::hideArrows()
{
    m_selector->HideArrows();
}

void StringsPanel::selectFirstString()
{
    m_selector->ResetNote();
    // This reaches Select(0) through the toggled signal, which is emitted only on a change: with
    // the first button already checked, Select is not called.
    m_options[0]->setChecked(true);
}

void StringsPanel::setRepeatSeconds(const QString& text)
{
    m_form.Text1->setText(text);
}

QString StringsPanel::repeatSeconds() const
{
    return m_form.Text1->text();
}

void StringsPanel::setTuning(const Tuning& tuning)
{
    for (std::size_t i = 0; i < m_options.size(); ++i) {
        const QString pattern = translated(Tuning::captionPattern(i));
        m_options[i]->setText(QString::fromStdString(tuning.caption(i, pattern.toStdString())));
    }
    const std::array<QWidget*, 6> captions{m_options[0], m_options[1], m_options[2],
                                           m_options[3], m_options[4], m_options[5]};
    // Fitted once all six texts are set, because the captions are treated as a group. The scale is
    // the one stored at this moment: setScale alone refits nothing, so it has to come before this
    // call.
    FitCaption::ApplyToGroup(captions, m_scale);
    m_selector->setTuning(tuning);
}

bool StringsPanel::eventFilter(QObject* watched, QEvent* event)
{
    for (std::size_t i = 0; i < m_options.size(); ++i) {
        if (watched != m_options[i])
            continue;
        // Every mouse button plays; a quick second press arrives as a double click. Space held on
        // the button plays as a held mouse button does.
        const auto* key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease
            ? static_cast<const QKeyEvent*>(event)
            : nullptr;
        // A held key sends repeated press and release events. Without the auto-repeat check the
        // string would be struck and released again and again instead of sounding for as long as
        // Space is down.
        const bool space = key && key->key() == Qt::Key_Space && !key->isAutoRepeat();
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick
            || (space && event->type() == QEvent::KeyPress))
            m_selector->Press(i);
        else if (event->type() == QEvent::MouseButtonRelease || (space && event->type() == QEvent::KeyRelease))
            m_selector->Release();
    }
    // The event is passed on, so the button still handles it. Press(i) therefore comes first, on
    // the way down, and the button becomes checked only when the mouse button or Space is let go.
    return QObject::eventFilter(watched, event);
}

void StringsPanel::moveArrow(Arrow arrow, int leftTwips, int topTwips)
{
    QLabel* picture = arrow == Arrow::Up ? m_form.up_arrow : m_form.down_arrow;
    picture->move(TwipsToPixels(leftTwips * m_scale), TwipsToPixels(topTwips * m_scale));
}

void StringsPanel::setArrowVisible(Arrow arrow, bool visible)
{
    (arrow == Arrow::Up ? m_form.up_arrow : m_form.down_arrow)->setVisible(visible);
}

std::string StringsPanel::repeatText()
{
    return m_form.Text1->text().toStdString();
}

void StringsPanel::setRepeatChecked(bool checked)
{
    // setChecked emits toggled before it returns, so the flag covers exactly that call and the
    // constructor's handler does not take it for a click.
    m_ownRepeatChange = true;
    m_form.Check1->setChecked(checked);
    m_ownRepeatChange = false;
}

void StringsPanel::showMessage(const std::string& text)
{
    m_showMessage(translated(text), QMessageBox::NoIcon);
}

void StringsPanel::setStatusText(const std::string& ticks)
{
    // The repeat's tick count: a number, no message.
    m_statusPanel.setText(QString::fromStdString(ticks));
}

} // namespace corvale
