/*
 * Runs the tuner's menu and passes each choice on to the meter, the capture, the strings and the
 * tones. A setter applies a value without storing it, so it also serves for loading; the menu's
 * handlers call the setter and then write the setting. The chosen tuning and the capo together
 * give the sounding tuning, from which followTuning and followReference derive captions, spelling
 * and strum targets. Every path to the meter ends in configureMeter, which hands over the whole
 * m_meter. Custom tunings must be set before a custom key is chosen, since keys are looked up
 * among them.
 */
#include "TunerMenu.h"

#include "Messages.h"
#include "Mnemonics.h"
#include "TranslatedMessage.h"

#include "CapturePanel.h"
#include "MidiTones.h"
#include "ReferencePitchDialog.h"
#include "SettingsSession.h"
#include "StringsPanel.h"
#include "Tuning.h"
#include "TuningMeter.h"
#include "TuningsDialog.h"
#include "ui_frmMain.h"

#include <QActionGroup>
#include <QCoreApplication>

#include <cmath>
#include <optional>

namespace corvale {

namespace {
// In milliseconds: the notice leaves the status bar after ten seconds.
constexpr int kNoticeMs = 10000;
}

TunerMenu::TunerMenu(Ui_frmMain& form, QWidget& owner, SettingsSession& settings, CapturePanel& capture,
                     StringsPanel& strings, MidiTones& tones)
    : QObject(&owner)
    , m_form(form)
    , m_owner(owner)
    , m_settings(settings)
    , m_capture(capture)
    , m_strings(strings)
    , m_tones(tones)
    , m_tuning(Tuning::standard())
    , m_sounding(Tuning::standard())
{
    // These handlers listen to triggered, which setChecked does not emit. Setting an item from
    // code thus neither calls back in here nor writes the setting.
    connect(form.mnuPreciseReading, &QAction::triggered, this, [this](bool checked) {
        setPreciseReading(checked);
        m_settings.writePreciseReading(checked);
    });
    connect(form.mnuStrumMode, &QAction::triggered, this, [this](bool checked) {
        setStrumMode(checked);
        m_settings.writeStrumMode(checked);
    });
    connect(form.mnuGuitarMode, &QAction::triggered, this, [this](bool checked) {
        setGuitarMode(checked);
        m_settings.writeGuitarMode(checked);
    });
    connect(form.mnuReferencePitch, &QAction::triggered, this, &TunerMenu::askReferencePitch);
    connect(form.TuningMeter1, &TuningMeter::referenceDoubleClicked, this, &TunerMenu::askReferencePitch);

    // The submenu's item keeps the submenu's name, for the tests and assistive tools that look
    // it up by name.
    form.mnuTuning->menuAction()->setObjectName(form.mnuTuning->objectName());
    // A QActionGroup is exclusive by default, so clicking one tuning unchecks the one before it,
    // built-in or custom.
    m_tuningItems = new QActionGroup(this);
    for (const Tuning& tuning : Tuning::all())
        addTuningItem(tuning, nullptr);
    form.mnuTuning->addSeparator()->setObjectName(QStringLiteral("mnuTuningBar0"));
    // Custom tunings are inserted before this separator, which keeps them between the two bars. It
    // is hidden while there are none, so that two separators do not meet.
    m_customEnd = form.mnuTuning->addSeparator();
    m_customEnd->setObjectName(QStringLiteral("mnuTuningBar1"));
    m_customEnd->setVisible(false);
    QAction* edit = form.mnuTuning->addAction(QCoreApplication::translate("Tuning", "Edit Tunings..."));
    edit->setObjectName(QStringLiteral("mnuEditTunings"));
    connect(edit, &QAction::triggered, this, &TunerMenu::editTunings);
    form.mnuCapo->menuAction()->setObjectName(form.mnuCapo->objectName());
    auto* frets = new QActionGroup(this);
    for (int fret = 0; fret <= Tuning::kHighestCapo; ++fret) {
        // The fret's number is its access key.
        const QString text = fret == 0
            ? QCoreApplication::translate("Capo", "None")
            : QCoreApplication::translate("Capo", "Fret %1").arg(QStringLiteral("&%1").arg(fret));
        QAction* item = form.mnuCapo->addAction(text);
        item->setObjectName(fret == 0 ? QStringLiteral("mnuCapoNone") : QStringLiteral("mnuCapo%1").arg(fret));
        item->setCheckable(true);
        item->setData(fret);
        frets->addAction(item);
        connect(item, &QAction::triggered, this, [this, fret] {
            setCapo(fret);
            m_settings.writeCapo(fret);
        });
    }
    // The keyboard reaches every item, every tuning and every fret by its letter.
    Mnemonics::Give(*form.mnuTuner);
    Mnemonics::Give(*form.mnuTuning);
    Mnemonics::Give(*form.mnuCapo);
}

void TunerMenu::setPreciseReading(bool on)
{
    m_form.mnuPreciseReading->setChecked(on);
    m_capture.setPreciseReading(on);
}

void TunerMenu::setStrumMode(bool on)
{
    m_form.mnuStrumMode->setChecked(on);
    m_capture.setStrumMode(on);
    m_meter.strumMode = on;
    configureMeter();
}

void TunerMenu::setGuitarMode(bool on)
{
    m_form.mnuGuitarMode->setChecked(on);
    m_meter.guitarMode = on;
    configureMeter();
}

void TunerMenu::setReferencePitch(double hertz)
{
    // The tones and the meter both get this one effective value, so what is played and what is
    // measured share a reference.
    m_meter.referenceHz = EffectiveReference(hertz);
    m_tones.SetReferencePitch(m_meter.referenceHz);
    followReference();
}

QAction* TunerMenu::addTuningItem(const Tuning& tuning, QAction* before)
{
    // A player's name is shown as typed: an ampersand in it is no access key.
    const QString text = tuning.custom()
        ? QString::fromStdString(tuning.menuText).replace(QLatin1Char('&'), QStringLiteral("&&"))
        : QCoreApplication::translate("Tuning", tuning.menuText.c_str());
    auto* item = new QAction(text, m_form.mnuTuning);
    // With no action to insert before, the item goes to the end of the menu.
    m_form.mnuTuning->insertAction(before, item);
    // A custom key custom_2 gives mnuTuning_custom_2; a built-in menu text such as "Drop D" would
    // give mnuTuningDropD.
    item->setObjectName(tuning.custom() ? QStringLiteral("mnuTuning_") + QString::fromStdString(tuning.key)
                                        : QStringLiteral("mnuTuning")
                                + QString::fromStdString(tuning.menuText).remove(QLatin1Char(' ')));
    item->setCheckable(true);
    item->setData(QString::fromStdString(tuning.key));
    m_tuningItems->addAction(item);
    // The handler keeps a copy of the key, not the reference, because m_custom can be replaced
    // while the item lives. The tuning is looked up afresh on each click.
    const std::string key = tuning.key;
    connect(item, &QAction::triggered, this, [this, key] {
        setTuning(key);
        m_settings.writeTuning(m_tuning);
    });
    return item;
}

void TunerMenu::setCustomTunings(std::vector<Tuning> tunings)
{
    m_custom = std::move(tunings);
    listCustomTunings();
}

void TunerMenu::listCustomTunings()
{
    // Deleting an action also takes it out of the menu and the group, so the list can be rebuilt
    // from nothing.
    for (QAction* item : m_customItems)
        delete item;
    m_customItems.clear();
    for (const Tuning& tuning : m_custom)
        m_customItems.push_back(addTuningItem(tuning, m_customEnd));
    m_customEnd->setVisible(!m_custom.empty());
    // The new items have no access keys yet, so the whole menu is given them again.
    Mnemonics::Give(*m_form.mnuTuning);
    checkTuningItem();
}

void TunerMenu::setTuning(const std::string& key)
{
    for (const Tuning& tuning : m_custom) {
        if (tuning.key == key) {
            setTuning(tuning);
            return;
        }
    }
    setTuning(Tuning::fromKey(key));
}

void TunerMenu::setTuning(const Tuning& tuning)
{
    m_tuning = tuning;
    checkTuningItem();
    followTuning();
}

void TunerMenu::checkTuningItem()
{
    const QString key = QString::fromStdString(m_tuning.key);
    // Separators and the edit item are not checkable and carry no key; the first test keeps them
    // out of the comparison.
    for (QAction* item : m_form.mnuTuning->actions())
        item->setChecked(item->isCheckable() && item->data().toString() == key);
}

void TunerMenu::editTunings()
{
    TuningsDialog dialog(m_custom, m_tuning, &m_owner);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The tuning in use follows its entry through renames and renumbering; deleted, Standard
    // takes its place.
    const std::vector<Tuning> edited = dialog.tunings();
    // Taken by position: previousKeys[i] is the key that entry i had before the edit, and the kept
    // tunings come back in the same order with their new keys. If custom_1 is deleted while
    // custom_2 is in use, the entry found by custom_2 may now be custom_1, and that is the one to
    // go on with.
    const std::vector<std::string> previousKeys = dialog.previousKeys();
    std::vector<Tuning> kept = m_settings.writeCustomTunings(edited);
    std::optional<Tuning> inUse;
    if (!m_tuning.custom())
        inUse = m_tuning;
    for (std::size_t i = 0; i < kept.size() && !inUse; ++i) {
        if (previousKeys[i] == m_tuning.key)
            inUse = kept[i];
    }
    const std::string keyBefore = m_tuning.key;
    m_custom = std::move(kept);
    listCustomTunings();
    // Needed even when the tuning stays: the list was just checked against the old key, which may
    // now belong to another entry, and the notes may have been edited.
    setTuning(inUse ? *inUse : Tuning::standard());
    if (m_tuning.key != keyBefore)
        m_settings.writeTuning(m_tuning);
    if (!inUse)
        m_form.sbStatusBar->showMessage(translated(messages::kTuningDeleted), kNoticeMs);
}

void TunerMenu::setCapo(int fret)
{
    // A fret out of range is brought to the nearest end, so -1 becomes 0, no capo.
    m_capo = std::clamp(fret, 0, Tuning::kHighestCapo);
    for (QAction* item : m_form.mnuCapo->actions())
        item->setChecked(item->data().toInt() == m_capo);
    followTuning();
}

void TunerMenu::followTuning()
{
    // Worked out from the chosen tuning each time, never from the last sounding one, so moving the
    // capo from fret 2 to 3 raises by three frets and not five.
    m_sounding = m_tuning.withCapo(m_capo);
    m_strings.setTuning(m_sounding);
    m_meter.spelling = m_sounding.flats ? NoteSpelling::Flats : NoteSpelling::Sharps;
    m_meter.strumNotes = m_sounding.notes;
    m_meter.strumCents = m_sounding.cents;
    followReference();
}

void TunerMenu::followReference()
{
    // The targets depend on both the tuning and the reference, so a change of either comes through
    // here. The meter is configured last, with all its fields set.
    std::array<double, 6> hz{};
    for (std::size_t string = 0; string < hz.size(); ++string)
        hz[string] = m_sounding.noteHz(string, m_meter.referenceHz);
    m_capture.setStrumTargets(hz);
    configureMeter();
}

void TunerMenu::configureMeter()
{
    m_form.TuningMeter1->configure(m_meter);
}

void TunerMenu::askReferencePitch()
{
    const double current = m_meter.referenceHz;
    ReferencePitchDialog dialog(current, &m_owner);
    // Listen hears what the meter is handed while the dialog is open.
    connect(m_form.TuningMeter1, &TuningMeter::frequencyShown, &dialog, &ReferencePitchDialog::heard);
    // Less than half a tenth of a hertz counts as no change: from 440, an answer of 440.04 is
    // dropped, while 440.1 is applied and written.
    if (dialog.exec() != QDialog::Accepted || std::abs(dialog.referenceHz() - current) < 0.05)
        return;
    // Written only when the user changed it here; otherwise the key is left as it was.
    setReferencePitch(dialog.referenceHz());
    m_settings.writeReferencePitch(dialog.referenceHz());
}

} // namespace corvale
