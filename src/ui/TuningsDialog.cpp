/*
 * Edits a list of tunings held in memory through one set of editors and checks the whole list on
 * OK. List rows, m_tunings and m_previousKeys share one index, so an addition or deletion has to
 * change all three. Selecting a row fills the editors through showTuning; the user's changes go
 * straight back into the selected tuning through storeName and storeStrings. Filling the editors
 * fires signals that storeStrings listens to, so m_showing holds it off meanwhile. On OK, check
 * stops at the first row that breaks a rule.
 */
#include "TuningsDialog.h"

#include "Messages.h"
#include "StoredTuning.h"
#include "TranslatedMessage.h"
#include "TuningReading.h"

#include <QCoreApplication>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace corvale {

TuningsDialog::TuningsDialog(std::vector<Tuning> tunings, Tuning inUse, QWidget* parent)
    : QDialog(parent)
    , m_inUse(std::move(inUse))
{
    setupUi(this);
    m_strings = {{{cboNote1, spinOctave1, spinCents1},
                  {cboNote2, spinOctave2, spinCents2},
                  {cboNote3, spinOctave3, spinCents3},
                  {cboNote4, spinOctave4, spinCents4},
                  {cboNote5, spinOctave5, spinCents5},
                  {cboNote6, spinOctave6, spinCents6}}};
    const std::array<QLabel*, 6> labels{lblString1, lblString2, lblString3, lblString4, lblString5, lblString6};
    for (std::size_t string = 0; string < m_strings.size(); ++string) {
        // The string's number is its access key.
        const QString number = QString::number(string + 1);
        labels[string]->setText(QCoreApplication::translate("frmTunings", "String #&%1:").arg(number));
        m_strings[string].note->setAccessibleName(
            QCoreApplication::translate("frmTunings", "String #%1 note").arg(number));
        m_strings[string].octave->setAccessibleName(
            QCoreApplication::translate("frmTunings", "String #%1 octave").arg(number));
        m_strings[string].cents->setAccessibleName(
            QCoreApplication::translate("frmTunings", "String #%1 offset in cents").arg(number));
    }
    fillNoteNames(false);
    for (Tuning& tuning : tunings) {
        m_previousKeys.push_back(tuning.key);
        m_tunings.push_back(std::move(tuning));
        lstTunings->addItem(QString::fromStdString(m_tunings.back().menuText));
    }
    // Connected only now, so that filling the note boxes and the list above cannot reach the slots
    // before m_tunings is complete.
    for (const StringEditors& editors : m_strings) {
        connect(editors.note, &QComboBox::currentIndexChanged, this, &TuningsDialog::storeStrings);
        connect(editors.octave, &QSpinBox::valueChanged, this, &TuningsDialog::storeStrings);
        connect(editors.cents, &QDoubleSpinBox::valueChanged, this, &TuningsDialog::storeStrings);
    }
    connect(chkFlats, &QCheckBox::toggled, this, &TuningsDialog::storeStrings);
    connect(txtName, &QLineEdit::textEdited, this, &TuningsDialog::storeName);
    connect(lstTunings, &QListWidget::currentRowChanged, this, &TuningsDialog::showTuning);
    connect(cmdNew, &QPushButton::clicked, this, [this] {
        Tuning copy = m_inUse;
        copy.menuText = freeName(translated(messages::kNewTuning)).toStdString();
        addTuning(std::move(copy));
    });
    connect(cmdCopy, &QPushButton::clicked, this, [this] {
        const int row = lstTunings->currentRow();
        if (row < 0)
            return;
        // A value and not a reference: addTuning is given it by move, which would otherwise gut
        // the original.
        Tuning copy = m_tunings[static_cast<std::size_t>(row)];
        copy.menuText =
            freeName(translated(messages::kTuningCopy).arg(QString::fromStdString(copy.menuText))).toStdString();
        addTuning(std::move(copy));
    });
    connect(cmdDelete, &QPushButton::clicked, this, [this] {
        const int row = lstTunings->currentRow();
        if (row < 0)
            return;
        m_tunings.erase(m_tunings.begin() + row);
        m_previousKeys.erase(m_previousKeys.begin() + row);
        delete lstTunings->takeItem(row);
        // The row signalled while the item is being taken can still count that item, so the
        // editors are filled again from the settled row. Both vectors shrink first because that
        // signal already makes showTuning read m_tunings.
        showTuning(lstTunings->currentRow());
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &TuningsDialog::accept);
    lstTunings->setCurrentRow(m_tunings.empty() ? -1 : 0);
    // With no tunings the row stays -1 and no signal comes; this call is then what disables the
    // editors.
    showTuning(lstTunings->currentRow());
}

void TuningsDialog::addTuning(Tuning tuning)
{
    // The copy must not pass for its source, so it loses the key and gets an empty previous one.
    // Both vectors grow before setCurrentRow, whose signal makes showTuning read the new last
    // element.
    tuning.key.clear();
    m_tunings.push_back(std::move(tuning));
    m_previousKeys.emplace_back();
    lstTunings->addItem(QString::fromStdString(m_tunings.back().menuText));
    lstTunings->setCurrentRow(static_cast<int>(m_tunings.size()) - 1);
    txtName->setFocus();
    txtName->selectAll();
}

void TuningsDialog::fillNoteNames(bool flats)
{
    const NoteSpelling spelling = flats ? NoteSpelling::Flats : NoteSpelling::Sharps;
    for (const StringEditors& editors : m_strings) {
        // clear() drops the choice, so the index is put back afterwards; a box that was still
        // empty gives -1 and ends on index 0.
        const int chosen = editors.note->currentIndex();
        editors.note->clear();
        for (int pitchClass = 0; pitchClass < 12; ++pitchClass)
            editors.note->addItem(QString::fromLatin1(PitchClassName(pitchClass, spelling)));
        editors.note->setCurrentIndex(std::max(chosen, 0));
    }
}

void TuningsDialog::showTuning(int row)
{
    const bool any = row >= 0 && row < static_cast<int>(m_tunings.size());
    for (QWidget* editor : std::initializer_list<QWidget*>{txtName, chkFlats, cmdCopy, cmdDelete})
        editor->setEnabled(any);
    for (const StringEditors& editors : m_strings) {
        editors.note->setEnabled(any);
        editors.octave->setEnabled(any);
        editors.cents->setEnabled(any);
    }
    lblProblem->clear();
    // Without the flag, ticking chkFlats would run storeStrings while the string editors still
    // hold the previous tuning, and write its notes over this one. The name needs no guard:
    // setText does not emit textEdited.
    m_showing = true;
    if (!any) {
        txtName->clear();
    } else {
        const Tuning& tuning = m_tunings[static_cast<std::size_t>(row)];
        txtName->setText(QString::fromStdString(tuning.menuText));
        chkFlats->setChecked(tuning.flats);
        fillNoteNames(tuning.flats);
        for (std::size_t string = 0; string < m_strings.size(); ++string) {
            // Note 40 selects index 4, an E; with octave 2, storeStrings turns it back into 12 * 3
            // + 4 = 40.
            m_strings[string].note->setCurrentIndex(tuning.notes[string] % 12);
            m_strings[string].octave->setValue(ReadingOfNote(tuning.notes[string], 0.0, 440.0).octave);
            m_strings[string].cents->setValue(tuning.cents[string]);
        }
    }
    m_showing = false;
}

void TuningsDialog::storeName()
{
    const int row = lstTunings->currentRow();
    if (row < 0)
        return;
    // Kept as typed, outer spaces included; accept trims it.
    m_tunings[static_cast<std::size_t>(row)].menuText = txtName->text().toStdString();
    lstTunings->item(row)->setText(txtName->text());
    lblProblem->clear();
}

void TuningsDialog::storeStrings()
{
    const int row = lstTunings->currentRow();
    if (m_showing || row < 0)
        return;
    Tuning& tuning = m_tunings[static_cast<std::size_t>(row)];
    for (std::size_t string = 0; string < m_strings.size(); ++string) {
        const StringEditors& editors = m_strings[string];
        // Octave 4 with index 9 gives 12 * 5 + 9 = 69. A note out of range is stored too, and
        // check refuses it on OK.
        tuning.notes[string] = static_cast<std::int16_t>(12 * (editors.octave->value() + 1)
                                                         + editors.note->currentIndex());
        tuning.cents[string] = std::round(editors.cents->value() * 10.0) / 10.0;
    }
    // tuning.flats still holds the old spelling here. Refilling a box passes through index -1,
    // which at octave 4 would be stored as note 59, so storeStrings is held off.
    if (chkFlats->isChecked() != tuning.flats) {
        m_showing = true;
        fillNoteNames(chkFlats->isChecked());
        m_showing = false;
    }
    tuning.spell(chkFlats->isChecked());
    lblProblem->clear();
}

QString TuningsDialog::freeName(const QString& base) const
{
    // Three characters are kept back for a space and a number up to 99. Numbering starts at 2: if
    // "Drop" is taken, "Drop 2" is tried, then "Drop 3".
    const QString stem = base.left(static_cast<int>(kLongestTuningName) - 3);
    const std::vector<std::string> taken = namesBut(-1);
    QString name = stem;
    for (int n = 2; std::find(taken.begin(), taken.end(), name.toStdString()) != taken.end(); ++n)
        name = QStringLiteral("%1 %2").arg(stem).arg(n);
    return name;
}

std::vector<std::string> TuningsDialog::namesBut(int except) const
{
    std::vector<std::string> names;
    // Built-in names count both untranslated and translated, so a player's tuning can take
    // neither. An except of -1 leaves none of the player's tunings out.
    for (const Tuning& builtIn : Tuning::all()) {
        names.push_back(builtIn.menuText);
        names.push_back(QCoreApplication::translate("Tuning", builtIn.menuText.c_str()).toStdString());
    }
    for (std::size_t i = 0; i < m_tunings.size(); ++i) {
        if (static_cast<int>(i) != except)
            names.push_back(TrimmedTuningName(m_tunings[i].menuText));
    }
    return names;
}

bool TuningsDialog::check(int row)
{
    const Tuning& tuning = m_tunings[static_cast<std::size_t>(row)];
    QString problem;
    QWidget* at = txtName;
    switch (CheckTuningName(tuning.menuText, namesBut(row))) {
    case TuningNameProblem::Empty:
        problem = translated(messages::kTuningNameEmpty);
        break;
    case TuningNameProblem::TooLong:
        problem = translated(messages::kTuningNameTooLong).arg(kLongestTuningName);
        break;
    case TuningNameProblem::Taken:
        problem =
            translated(messages::kTuningNameTaken).arg(QString::fromStdString(TrimmedTuningName(tuning.menuText)));
        break;
    case TuningNameProblem::None:
        break;
    }
    for (std::size_t string = 0; string < tuning.notes.size() && problem.isEmpty(); ++string) {
        if (tuning.notes[string] < Tuning::kLowestNote || tuning.notes[string] > Tuning::kHighestNote) {
            problem = translated(messages::kTuningNoteRange).arg(string + 1);
            at = m_strings[string].note;
        }
    }
    if (problem.isEmpty())
        return true;
    // Selecting the row comes first, because showTuning clears lblProblem and would wipe the text
    // if it were set before.
    lstTunings->setCurrentRow(row);
    lblProblem->setText(problem);
    at->setFocus();
    return false;
}

void TuningsDialog::accept()
{
    // Every row has to pass before any name is trimmed, so a refusal leaves the names as typed.
    for (int row = 0; row < static_cast<int>(m_tunings.size()); ++row) {
        if (!check(row))
            return;
    }
    for (Tuning& tuning : m_tunings)
        tuning.menuText = TrimmedTuningName(tuning.menuText);
    QDialog::accept();
}

} // namespace corvale
