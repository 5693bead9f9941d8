/*
 * Checks the tunings dialog at two levels: first built directly, with its widgets clicked and its
 * tunings() and previousKeys() compared, then opened from the main window's menu, with the results
 * read from the settings map, the menu, the string buttons, the MIDI offsets and the meter. The
 * helper stored() builds the tunings handed to a dialog, and itemNamed() finds menu items by
 * object name. In the menu tests the work on the dialog has to be queued before the item is
 * triggered, because the lines after the trigger already expect the dialog to be finished. Notes
 * are MIDI numbers throughout, so 57 is A3 and 69 is A4.
 */
#include "BlockAnalyzer.h"
#include "MainWindowFixture.h"
#include "MidiTones.h"
#include "TuningMeter.h"
#include "TuningsDialog.h"
#include "frmMain.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

using namespace corvale;
using corvale::testing::MainWindowFixture;

// Tuner > Tuning > Edit Tunings...: the dialog on its own with real widgets, then the whole way
// from the menu to the settings file, the menu and the tones.
class TuningsDialogTest : public QObject {
    Q_OBJECT

private slots:
    void aNewTuningStartsAsACopyOfTheOneInUse();
    void theEditorsChangeTheTuningChosen();
    void copyAndDeleteKeepTrackOfEachTuningsKey();
    void okRefusesATuningThatBreaksARule_data();
    void okRefusesATuningThatBreaksARule();
    void aTuningMadeInTheDialogIsKeptListedAndPlayed();
    void deletingTheTuningInUseChoosesStandardAndSaysSo();
};

namespace {

// Starts from Standard so that the fields not set here, such as the offsets, have ordinary values.
// spell() comes last because it names the notes already assigned; {38, 45, 50, 55, 57, 62} is D2
// A2 D3 G3 A3 D4.
Tuning stored(const char* key, const char* name, std::array<std::int16_t, 6> notes)
{
    Tuning tuning = Tuning::standard();
    tuning.key = key;
    tuning.menuText = name;
    tuning.notes = notes;
    tuning.spell(false);
    return tuning;
}

// Runs `act` on the tunings dialog once the menu item has opened it.
void whenTheDialogOpens(std::function<void(TuningsDialog&)> act)
{
    // A zero timer fires when an event loop next runs, here the one that serves the open dialog.
    // The callable is moved into the lambda because this function has returned by then.
    QTimer::singleShot(0, [act = std::move(act)] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            // Asking for a visible dialog passes over one that exists but is not open.
            if (auto* dialog = qobject_cast<TuningsDialog*>(top); dialog && dialog->isVisible()) {
                act(*dialog);
                // `act` usually closes the dialog, so the search ends here and no widget is
                // touched afterwards.
                return;
            }
        }
        // QFAIL marks the test as failed but returns only from this lambda; the test function
        // itself carries on after its trigger() call.
        QFAIL("no tunings dialog");
    });
}

// Looks only at the menu's own items, not into submenus, and gives null when the name is absent.
// Callers that trigger the result at once rely on the name being there.
QAction* itemNamed(QMenu* menu, const QString& name)
{
    for (QAction* item : menu->actions())
        if (item->objectName() == name)
            return item;
    return nullptr;
}

} // namespace

void TuningsDialogTest::aNewTuningStartsAsACopyOfTheOneInUse()
{
    TuningsDialog dialog({}, Tuning::fromKey("drop_d"));
    // With no tunings in the list there is nothing to rename or delete, so both controls must be
    // off.
    QVERIFY(!dialog.txtName->isEnabled());
    QVERIFY(!dialog.cmdDelete->isEnabled());
    QTest::mouseClick(dialog.cmdNew, Qt::LeftButton);
    // The second click shows that the new name avoids the first one: "New Tuning" is taken, so
    // "New Tuning 2" follows.
    QTest::mouseClick(dialog.cmdNew, Qt::LeftButton);
    QCOMPARE(dialog.tunings().size(), std::size_t(2));
    QCOMPARE(dialog.tunings()[0].notes, Tuning::fromKey("drop_d").notes);
    QCOMPARE(dialog.tunings()[0].menuText, std::string("New Tuning"));
    QCOMPARE(dialog.tunings()[1].menuText, std::string("New Tuning 2"));
    QCOMPARE(dialog.lstTunings->currentRow(), 1);
    QCOMPARE(dialog.txtName->text(), QStringLiteral("New Tuning 2"));
    // Drop D's lowest note is D2, number 38, which the editors show as a note and an octave: 38 =
    // 12 * (2 + 1) + 2, and index 2 is D.
    QCOMPARE(dialog.cboNote1->currentText(), QStringLiteral("D"));
    QCOMPARE(dialog.spinOctave1->value(), 2);
    // One entry per tuning, in the same order as tunings(). An empty key marks a tuning that was
    // not stored before the dialog opened.
    QCOMPARE(dialog.previousKeys(), (std::vector<std::string>{"", ""}));
}

void TuningsDialogTest::theEditorsChangeTheTuningChosen()
{
    TuningsDialog dialog({stored("custom_1", "Mine", {38, 45, 50, 55, 57, 62})}, Tuning::standard());
    // Selecting the old name first makes the typed text replace it instead of being added to it.
    dialog.txtName->selectAll();
    QTest::keyClicks(dialog.txtName, "My DADGAD");
    QCOMPARE(dialog.lstTunings->item(0)->text(), QStringLiteral("My DADGAD"));
    dialog.spinCents5->setValue(-1.5);
    // The offset is kept to one decimal, so 2.04 is expected back as 2.0 below.
    dialog.spinCents6->setValue(2.04);
    dialog.cboNote1->setCurrentIndex(11); // B
    // Note and octave together give the number: B is index 11, so B1 is 12 * (1 + 1) + 11 = 35.
    dialog.spinOctave1->setValue(1);
    const Tuning& tuning = dialog.tunings().front();
    QCOMPARE(tuning.menuText, std::string("My DADGAD"));
    QCOMPARE(tuning.notes[0], std::int16_t(35));
    QCOMPARE(tuning.cents, (std::array<double, 6>{0, 0, 0, 0, -1.5, 2.0}));
    // Flats rename the notes the buttons and the meter show.
    dialog.cboNote2->setCurrentIndex(10); // A#
    QTest::mouseClick(dialog.chkFlats, Qt::LeftButton);
    // The index stays at 10 and only the spelling changes: number 46 reads A# with sharps and Bb
    // with flats.
    QCOMPARE(dialog.cboNote2->currentText(), QStringLiteral("Bb"));
    QCOMPARE(dialog.tunings().front().names[1], std::string("Bb"));
    QVERIFY(dialog.tunings().front().flats);
}

void TuningsDialogTest::copyAndDeleteKeepTrackOfEachTuningsKey()
{
    TuningsDialog dialog(
        {stored("custom_1", "One", {38, 45, 50, 55, 57, 62}), stored("custom_2", "Two", {36, 43, 48, 53, 57, 62})},
        Tuning::standard());
    dialog.lstTunings->setCurrentRow(1);
    QTest::mouseClick(dialog.cmdCopy, Qt::LeftButton);
    QCOMPARE(dialog.tunings().back().menuText, std::string("Two (copy)"));
    QCOMPARE(dialog.tunings().back().notes, dialog.tunings()[1].notes);
    dialog.lstTunings->setCurrentRow(0);
    QTest::mouseClick(dialog.cmdDelete, Qt::LeftButton);
    QCOMPARE(dialog.lstTunings->count(), 2);
    // Keys travel with their tunings and not with their rows. With "One" gone, "Two" is in row 0
    // but still reports custom_2, which lets the caller follow a tuning whose place has changed;
    // the copy has no earlier key.
    QCOMPARE(dialog.previousKeys(), (std::vector<std::string>{"custom_2", ""}));
}

void TuningsDialogTest::okRefusesATuningThatBreaksARule_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("note"); // of string 6: 4 is E, 5 is F
    QTest::addColumn<int>("octave");
    QTest::addColumn<QString>("problem");
    const QString range = QStringLiteral("String #6: the note must lie between A1 and E5.");
    // A name of blanks counts as empty. Note 4 in octave 4 is E4, a valid note, so the name is the
    // only rule broken in this row.
    QTest::newRow("no name") << "  " << 4 << 4 << "A tuning needs a name.";
    QTest::newRow("a built-in one's name")
        << "Drop D" << 4 << 4 << "The name \"Drop D\" is taken: each tuning needs a name of its own.";
    // The blank at the end is dropped before names are compared, so "Other " clashes with "Other",
    // and the message quotes the trimmed form.
    QTest::newRow("the other one's name")
        << "Other " << 4 << 4 << "The name \"Other\" is taken: each tuning needs a name of its own.";
    // F5 is 12 * 6 + 5 = 77, one above E5 at 76. The next row's E1 is 28, five below A1 at 33.
    QTest::newRow("a semitone above E5") << "High" << 5 << 5 << range;
    QTest::newRow("far below A1") << "Low" << 4 << 1 << range;
}

void TuningsDialogTest::okRefusesATuningThatBreaksARule()
{
    QFETCH(QString, name);
    QFETCH(int, note);
    QFETCH(int, octave);
    QFETCH(QString, problem);
    // Both tunings obey the rules at first, so whatever OK refuses comes from the edits made
    // below.
    TuningsDialog dialog(
        {stored("custom_1", "Mine", {40, 45, 50, 55, 59, 64}), stored("custom_2", "Other", {40, 45, 50, 55, 59, 64})},
        Tuning::standard());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.txtName->setText(name);
    // setText() does not emit textEdited, which Qt sends only for a user's typing, so the signal
    // is sent by hand to make the dialog take the name over.
    emit dialog.txtName->textEdited(name);
    dialog.cboNote6->setCurrentIndex(note);
    dialog.spinOctave6->setValue(octave);
    // Leaves the broken tuning before pressing OK, so that finding row 0 current afterwards proves
    // that OK went back to it.
    dialog.lstTunings->setCurrentRow(1);
    dialog.buttons->button(QDialogButtonBox::Ok)->click();
    // Rejected is also a dialog's result before it is closed, so staying visible is what shows
    // that OK did not close it.
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // The tuning that breaks the rule is shown, with what is wrong.
    QCOMPARE(dialog.lstTunings->currentRow(), 0);
    QCOMPARE(dialog.lblProblem->text(), problem);
    // Put right, OK keeps it, the name without its blanks.
    dialog.txtName->setText(QStringLiteral(" Mine again "));
    emit dialog.txtName->textEdited(dialog.txtName->text());
    dialog.cboNote6->setCurrentIndex(4);
    dialog.spinOctave6->setValue(4);
    dialog.buttons->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.tunings().front().menuText, std::string("Mine again"));
}

// New, a name and an offset, OK: the tuning is in the file, follows the built-in ones in the menu,
// and chosen, its strings sound at their offsets and the meter reads against them.
void TuningsDialogTest::aTuningMadeInTheDialogIsKeptListedAndPlayed()
{
    MainWindowFixture f;
    // The setting has to be in the map before load(), which reads it while the window starts.
    f.store.values["Settings/tuning"] = QStringLiteral("dadgad");
    frmMain& w = f.load();
    whenTheDialogOpens([](TuningsDialog& dialog) {
        QTest::mouseClick(dialog.cmdNew, Qt::LeftButton);
        dialog.txtName->selectAll();
        QTest::keyClicks(dialog.txtName, "My DADGAD");
        dialog.spinCents5->setValue(-1.5);
        dialog.spinCents6->setValue(2.0);
        dialog.buttons->button(QDialogButtonBox::Ok)->click();
    });
    itemNamed(w.mnuTuning, QStringLiteral("mnuEditTunings"))->trigger();
    QCOMPARE(f.store.values.value("Tunings/custom_1_name"), QStringLiteral("My DADGAD"));
    // The new tuning copies the notes of DADGAD, the one in use. Notes are stored as names and
    // offsets as plain numbers, separated by blanks, lowest string first.
    QCOMPARE(f.store.values.value("Tunings/custom_1_notes"), QStringLiteral("D2 A2 D3 G3 A3 D4"));
    QCOMPARE(f.store.values.value("Tunings/custom_1_cents"), QStringLiteral("0 0 0 0 -1.5 2"));
    QCOMPARE(f.store.values.value("Settings/tuning"), QStringLiteral("dadgad")); // the one in use stays
    QAction* mine = itemNamed(w.mnuTuning, QStringLiteral("mnuTuning_custom_1"));
    QVERIFY(mine);
    // The menu text may carry an ampersand for its shortcut letter, which is not part of the name.
    QCOMPARE(QString(mine->text()).remove(QLatin1Char('&')), QStringLiteral("My DADGAD"));
    QVERIFY(w.mnuTuning->actions().indexOf(mine)
            > w.mnuTuning->actions().indexOf(itemNamed(w.mnuTuning, "mnuTuningOpenA")));

    mine->trigger();
    QVERIFY(mine->isChecked());
    QCOMPARE(f.store.values.value("Settings/tuning"), QStringLiteral("custom_1"));
    QCOMPARE(w.Options[4]->text(), QStringLiteral("A (String #5)"));
    QTest::mousePress(w.Options[4], Qt::LeftButton);
    QTest::mouseRelease(w.Options[4], Qt::LeftButton);
    // Offsets are kept by MIDI key: string 5 is A3, key 57, and sounds 1.5 cents flat.
    QCOMPARE(f.midi->keyOffsets.at(57), -1.5);
    QCOMPARE(w.TuningMeter1->setup().strumCents, (std::array<double, 6>{0, 0, 0, 0, -1.5, 2}));
    // Strum mode reads each string against its sweetened target, with a capo too.
    const auto targetOf = [&w](std::size_t string) { return w.blockAnalyzer()->strumTargets()[string]; };
    // A3 is 220 Hz, and 1.5 cents lower makes the target about 219.81 Hz. D4 on the next line lies
    // 7 semitones below A4 and, raised by 2 cents, comes to about 294.00 Hz.
    QVERIFY(std::abs(targetOf(4) - 220.0 * std::exp2(-1.5 / 1200.0)) < 1e-9);
    QVERIFY(std::abs(targetOf(5) - 440.0 * std::exp2((62 - 69) / 12.0 + 2.0 / 1200.0)) < 1e-9);
    itemNamed(w.mnuCapo, QStringLiteral("mnuCapo2"))->trigger();
    // A capo at fret 2 raises A3 from 57 to 59, B3, while the string keeps its own offset of -1.5
    // cents.
    QVERIFY(std::abs(targetOf(4) - 440.0 * std::exp2((59 - 69) / 12.0 - 1.5 / 1200.0)) < 1e-9);
    QCOMPARE(w.Options[4]->text(), QStringLiteral("B (String #5)"));
    // The capo comes off again because the meter check below expects the open string's A3.
    itemNamed(w.mnuCapo, QStringLiteral("mnuCapoNone"))->trigger();
    // A3 sounding 1.5 cents flat of equal temperament is in tune with its sweetened string.
    w.TuningMeter1->ShowFrequency(static_cast<float>(220.0 * std::exp2(-1.5 / 1200.0)));
    QVERIFY2(w.TuningMeter1->accessibleDescription().startsWith(QStringLiteral("A3 (-1.5), 0.0 cents")),
             qPrintable(w.TuningMeter1->accessibleDescription()));

    // The next start lists it and opens in it.
    MainWindowFixture again;
    // Copying the map stands for a second start with the same settings file; nothing else passes
    // between the two windows.
    again.store.values = f.store.values;
    frmMain& v = again.load();
    QVERIFY(itemNamed(v.mnuTuning, QStringLiteral("mnuTuning_custom_1"))->isChecked());
    QCOMPARE(v.TuningMeter1->setup().strumCents[4], -1.5);
    QVERIFY(again.messages.isEmpty());
}

void TuningsDialogTest::deletingTheTuningInUseChoosesStandardAndSaysSo()
{
    MainWindowFixture f;
    for (const auto& [key, value] :
         {std::pair{"Tunings/custom_1_name", "Low"}, std::pair{"Tunings/custom_1_notes", "B1 E2 A2 D3 F#3 B3"},
          std::pair{"Tunings/custom_2_name", "Drop A"}, std::pair{"Tunings/custom_2_notes", "A1 E2 A2 D3 F#3 B3"},
          std::pair{"Settings/tuning", "custom_2"}})
        f.store.values[QString::fromLatin1(key)] = QString::fromLatin1(value);
    frmMain& w = f.load();
    QCOMPARE(w.Options[0]->text(), QStringLiteral("A (String #1 - Top String)"));
    // Deleting the first: the one in use moves to number 1 and stays in use.
    whenTheDialogOpens([](TuningsDialog& dialog) {
        // Row 0 is "Low", while the tuning in use is the second one, so this deletion must leave
        // the sounding notes alone.
        dialog.lstTunings->setCurrentRow(0);
        QTest::mouseClick(dialog.cmdDelete, Qt::LeftButton);
        dialog.buttons->button(QDialogButtonBox::Ok)->click();
    });
    itemNamed(w.mnuTuning, QStringLiteral("mnuEditTunings"))->trigger();
    // Stored keys are numbered by position, so "Drop A" moves from custom_2 to custom_1. The
    // setting has to move with it, or the next start would look for a key that has gone.
    QCOMPARE(f.store.values.value("Settings/tuning"), QStringLiteral("custom_1"));
    QCOMPARE(f.store.values.value("Tunings/custom_1_name"), QStringLiteral("Drop A"));
    QVERIFY(!f.store.values.contains("Tunings/custom_2_name"));
    QCOMPARE(w.Options[0]->text(), QStringLiteral("A (String #1 - Top String)"));
    // Deleting it: Standard, and the status bar says so.
    whenTheDialogOpens([](TuningsDialog& dialog) {
        // No row is chosen first: one tuning is left, and the dialog is expected to open with it
        // selected.
        QTest::mouseClick(dialog.cmdDelete, Qt::LeftButton);
        dialog.buttons->button(QDialogButtonBox::Ok)->click();
    });
    itemNamed(w.mnuTuning, QStringLiteral("mnuEditTunings"))->trigger();
    QCOMPARE(f.store.values.value("Settings/tuning"), QStringLiteral("standard"));
    QVERIFY(!f.store.values.contains("Tunings/custom_1_name"));
    QCOMPARE(w.Options[0]->text(), QStringLiteral("E (String #1 - Top String)"));
    QCOMPARE(w.sbStatusBar->currentMessage(),
             QStringLiteral("The tuning in use was deleted; Standard is chosen instead."));
    QVERIFY(itemNamed(w.mnuTuning, QStringLiteral("mnuTuningStandard"))->isChecked());
}

// The class is declared in a .cpp file, so the generated .moc has to be included after it for
// Q_OBJECT to link.
QTEST_MAIN(TuningsDialogTest)
#include "TuningsDialogTest.moc"
