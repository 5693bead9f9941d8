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

#include <cmath>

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
    , m_sounding(Tuning::standard())
{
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
    m_meter.referenceHz = EffectiveReference(hertz);
    m_tones.SetReferencePitch(m_meter.referenceHz);
    followReference();
}

void TunerMenu::setTuning(const Tuning& tuning)
{
    m_tuning = &tuning;
    for (QAction* item : m_form.mnuTuning->actions())
        item->setChecked(item->data().toString() == QLatin1String(tuning.key));
    followTuning();
}

void TunerMenu::setCapo(int fret)
{
    m_capo = std::clamp(fret, 0, Tuning::kHighestCapo);
    for (QAction* item : m_form.mnuCapo->actions())
        item->setChecked(item->data().toInt() == m_capo);
    followTuning();
}

void TunerMenu::followTuning()
{
    m_sounding = m_tuning->withCapo(m_capo);
    m_strings.setTuning(m_sounding);
    m_meter.spelling = m_sounding.flats ? NoteSpelling::Flats : NoteSpelling::Sharps;
    m_meter.strumNotes = m_sounding.notes;
    followReference();
}

void TunerMenu::followReference()
{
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
    if (dialog.exec() != QDialog::Accepted || std::abs(dialog.referenceHz() - current) < 0.05)
        return;
    // Written only when the user changed it here; otherwise the key is left as it was.
    setReferencePitch(dialog.referenceHz());
    m_settings.writeReferencePitch(dialog.referenceHz());
}

} // namespace corvale
