#include "TunerMenu.h"

#include "Mnemonics.h"

#include "CapturePanel.h"
#include "MidiTones.h"
#include "ReferencePitchDialog.h"
#include "SettingsSession.h"
#include "StringsPanel.h"
#include "Tuning.h"
#include "TuningMeter.h"
#include "ui_frmMain.h"

#include <QActionGroup>
#include <QCoreApplication>

namespace corvale {

TunerMenu::TunerMenu(Ui_frmMain& form, QWidget& owner, SettingsSession& settings, CapturePanel& capture,
                     StringsPanel& strings, MidiTones& tones)
    : QObject(&owner)
    , m_form(form)
    , m_owner(owner)
    , m_settings(settings)
    , m_capture(capture)
    , m_strings(strings)
    , m_tones(tones)
    , m_tuning(&Tuning::standard())
{
    connect(form.mnuPreciseReading, &QAction::triggered, this, [this](bool checked) {
        setPreciseReading(checked);
        m_settings.writePreciseReading(checked);
    });
    connect(form.mnuStrumMode, &QAction::triggered, this, [this](bool checked) {
        setStrumMode(checked);
        m_settings.writeStrumMode(checked);
    });
    connect(form.mnuReferencePitch, &QAction::triggered, this, &TunerMenu::askReferencePitch);
    connect(form.TuningMeter1, &TuningMeter::referenceDoubleClicked, this, &TunerMenu::askReferencePitch);

    // The submenu's item keeps the submenu's name, for the tests and assistive tools that look
    // it up by name.
    form.mnuTuning->menuAction()->setObjectName(form.mnuTuning->objectName());
    auto* tunings = new QActionGroup(this);
    for (const Tuning& tuning : Tuning::all()) {
        QAction* item = form.mnuTuning->addAction(QCoreApplication::translate("Tuning", tuning.menuText));
        item->setObjectName(QStringLiteral("mnuTuning")
                            + QString::fromLatin1(tuning.menuText).remove(QLatin1Char(' ')));
        item->setCheckable(true);
        item->setData(QString::fromLatin1(tuning.key));
        tunings->addAction(item);
        connect(item, &QAction::triggered, this, [this, &tuning] {
            setTuning(tuning);
            m_settings.writeTuning(tuning);
        });
    }
    // The keyboard reaches every item and every tuning by its letter.
    Mnemonics::Give(*form.mnuTuner);
    Mnemonics::Give(*form.mnuTuning);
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

void TunerMenu::setReferencePitch(std::int16_t hertz)
{
    m_meter.referenceHz = EffectiveReference(hertz);
    m_tones.SetReferencePitch(m_meter.referenceHz);
    followStrumTargets();
}

void TunerMenu::setTuning(const Tuning& tuning)
{
    m_tuning = &tuning;
    m_strings.setTuning(tuning);
    m_meter.spelling = tuning.flats ? NoteSpelling::Flats : NoteSpelling::Sharps;
    for (QAction* item : m_form.mnuTuning->actions())
        item->setChecked(item->data().toString() == QLatin1String(tuning.key));
    followStrumTargets();
}

void TunerMenu::followStrumTargets()
{
    std::array<double, 6> hz{};
    for (std::size_t string = 0; string < hz.size(); ++string)
        hz[string] = m_tuning->noteHz(string, m_meter.referenceHz);
    m_capture.setStrumTargets(hz);
    m_meter.strumNotes = m_tuning->notes;
    configureMeter();
}

void TunerMenu::configureMeter()
{
    m_form.TuningMeter1->configure(m_meter);
}

void TunerMenu::askReferencePitch()
{
    const int current = static_cast<int>(m_meter.referenceHz);
    ReferencePitchDialog dialog(current, &m_owner);
    if (dialog.exec() != QDialog::Accepted || dialog.referenceHz() == current)
        return;
    // Written only when the user changed it here; otherwise the key is left as it was.
    setReferencePitch(static_cast<std::int16_t>(dialog.referenceHz()));
    m_settings.writeReferencePitch(dialog.referenceHz());
}

} // namespace corvale
