/*
 * Drives a real main window on fake devices and an in-memory store, and checks what its widgets
 * show, what the store keeps and what the fakes were asked to do. A test seeds the fixture, then
 * either stops at create() to see the form as designed or goes on through the load. The store and
 * both devices write to one shared trace, so the order of calls across them can be compared.
 * Devices and server state are copied into the fake recorder when the window asks for it, so later
 * changes have to go through f.recorder; the store is shared by pointer and read during the load.
 */
#include "BlockAnalyzer.h"
#include "EventCounter.h"
#include "MainWindowFixture.h"
#include "MidiTones.h"
#include "ReadingView.h"
#include "ReferencePitchDialog.h"
#include "SettingConversions.h"
#include "StrumRows.h"
#include "Strums.h"
#include "TestSignals.h"
#include "Tuning.h"
#include "TuningMeter.h"
#include "Twips.h"
#include "WindowPlacement.h"
#include "frmAbout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>

#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStatusBar>
#include <QTest>
#include <tuple>

#include <algorithm>

using namespace corvale;
using namespace corvale::testing;

// Qt Test runs the private slots in the order they are declared, and a slot whose name ends in
// _data supplies the rows for the slot named before the suffix. A table renamed without its test
// is no longer used by it. The tests share no state here: what they need lives in a fixture local
// to the test body.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void menus();
    void startsWithDefaultsFromAnEmptyStore();
    void loadRunsItsStepsInOrder();
    void unloadRunsItsStepsInOrder();
    void unloadWhileMinimizedKeepsTheGeometry();
    void storedValues_data();
    void storedValues();
    void storedRepeatPeriodIsCheckedDuringLoad();
    void withoutASoundDeviceStartupStopsAfterTheDeviceList_data();
    void withoutASoundDeviceStartupStopsAfterTheDeviceList();
    void aFailedWriteIsReported();
    void statusBarStaysDockedAtAnyStoredSize();
    void blocksAreCountedAndReachTheMeter();
    void theBlockCountLeavesTheLayoutAlone();
    void preciseReadingIsTheUsersChoiceAndIsKept();
    void strumModeReadsEveryStringOfTheTuning();
    void storedGeometryIsMadeUsable_data();
    void storedGeometryIsMadeUsable();
    void anUnreadableStoreIsReportedFirst();
    void aTuningIsChosenAndKept();
    void aCapoMovesEveryTargetUp();
    void theReferencePitchDialog_data();
    void theReferencePitchDialog();
    void aTerminationDuringLoadEndsAfterOneOrdinaryUnload();
    void aTerminationSkipsTheBoxesStillToCome();
    void aTerminationWhileRunningClosesOpenBoxesFirst();
    void aServerThatComesLaterFillsTheListsAndConfiguresTheRecorder();
    void aChosenDeviceThatGoesIsReplacedByDefault();
    void aStalledCaptureIsToldAndRecovers();
    void aNoteThatCannotSoundIsToldOnceInTheStatusBar();
};

// The rows give the designed place of a control in twips, 15 to a pixel, relative to its parent
// widget. That is why Label4 and Option1 have small offsets although they stand well inside the
// window.
void MainWindowTest::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("text");

    // The row name doubles as the object name the test looks up, so a row that fails names its
    // control. The four numbers are left, top, width and height, not two corners.
    auto row = [](const char* name, const char* kind, int l, int t, int w, int h, const char* text) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(kind) << QRect(l, t, w, h)
                            << QString::fromLatin1(text);
    };
    row("Command1", "QPushButton", 120, 120, 735, 375, "OFF");
    // An empty text means different things by kind. For labels and combo boxes the text is then
    // not compared, while for buttons and line edits it would be compared as empty. A control with
    // an empty text must also carry an accessible name, unless it is a group box.
    row("stat_label", "QLabel", 960, 240, 1695, 255, "");
    row("Frame1", "QGroupBox", 120, 540, 2775, 2910, "");
    row("TuningMeter1", "corvale::TuningMeter", 3000, 600, 4335, 2895, "");
    row("progress", "QProgressBar", 7440, 600, 135, 2895, "");
    row("Frame2", "QGroupBox", 7680, 480, 3615, 3015, "");
    row("guitar", "QLabel", 240, 3840, 10905, 4815, "");
    row("down_arrow", "QLabel", 9360, 4680, 735, 870, "");
    row("up_arrow", "QLabel", 9360, 6600, 735, 870, "");
    row("Label4", "QLabel", 240, 240, 1215, 255, "Noise Filter:");
    row("Slider1", "QSlider", 240, 480, 2295, 495, "");
    row("Label1", "QLabel", 240, 1200, 1575, 255, "Sound Device:");
    row("DeviceCombo", "QComboBox", 240, 1440, 2055, 315, "");
    row("Label2", "QLabel", 240, 1920, 1455, 255, "Sound Input:");
    row("Combo1", "QComboBox", 240, 2160, 2055, 315, "Combo2");
    row("Option1", "QRadioButton", 240, 360, 2895, 375, "E (String #1 - Top String)");
    row("Option2", "QRadioButton", 240, 720, 2895, 375, "A (String #2)");
    row("Option3", "QRadioButton", 240, 1080, 2895, 375, "D (String #3)");
    row("Option4", "QRadioButton", 240, 1440, 2895, 375, "G (String #4)");
    row("Option5", "QRadioButton", 240, 1800, 2895, 375, "B (String #5)");
    row("Option6", "QRadioButton", 240, 2160, 2895, 375, "E (String #6 - Bottom String)");
    row("Check1", "QCheckBox", 240, 2640, 1815, 255, "Repeat sound every");
    // This is the designed 15; the load replaces it with the stored period, or with 5 when the
    // store is empty. It can be seen only on a window that has not been loaded.
    row("Text1", "QLineEdit", 2040, 2640, 375, 285, "15");
    row("Label3", "QLabel", 2520, 2640, 615, 255, "seconds");
}

// The controls as designed, before the load handler changes any of them.
void MainWindowTest::layout()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QRect, twips);
    QFETCH(QString, text);

    MainWindowFixture f;
    f.devices.clear();
    // create() builds the window without running Form_Load. With load() the defaults would already
    // be in place, such as 5 in Text1, and the designed values could not be checked.
    frmMain& w = f.create();
    auto* widget = w.findChild<QWidget*>(name);
    QVERIFY2(widget, qPrintable(name));
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), kind);
    // Each edge is converted by itself: Slider1 at 240, 480 with 2295 x 495 twips becomes 16, 32
    // with 153 x 33 pixels. The rows hold multiples of 15, so the rounding only guards against
    // floating-point noise and does not hide a control that is one pixel out.
    const QRect pixels(qRound(twips.x() / 15.0), qRound(twips.y() / 15.0), qRound(twips.width() / 15.0),
                       qRound(twips.height() / 15.0));
    QCOMPARE(widget->geometry(), pixels);
    // The base class QAbstractButton covers push buttons, radio buttons and check boxes in one
    // branch. Kinds that match no branch, such as the slider, the meter and the progress bar, are
    // checked for class and geometry alone.
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        QCOMPARE(button->text(), text);
    else if (auto* label = qobject_cast<QLabel*>(widget); label && !text.isEmpty())
        QCOMPARE(label->text(), text);
    else if (auto* edit = qobject_cast<QLineEdit*>(widget))
        QCOMPARE(edit->text(), text);
    else if (auto* combo = qobject_cast<QComboBox*>(widget); combo && !text.isEmpty())
        QCOMPARE(combo->currentText(), text);
    // A screen reader needs something to say for a control, either its own text or an accessible
    // name. Group boxes are let off, as they may be plain frames around controls that speak for
    // themselves.
    QVERIFY2(!widget->accessibleName().isEmpty() || !text.isEmpty() || qobject_cast<QGroupBox*>(widget),
             qPrintable(name + " has no accessible name"));
}

void MainWindowTest::menus()
{
    MainWindowFixture f;
    frmMain& w = f.create();
    QStringList captions;
    for (QAction* menu : w.menuBar()->actions()) {
        // The menus are flattened into one list, each menu followed by its items, so that a moved,
        // added or renamed entry shows as a difference. Only one level is walked: the Tuning and
        // Capo submenus appear as items, and their own entries are checked in the tuning and capo
        // tests.
        captions << menu->menu()->objectName() + "=" + menu->text();
        for (QAction* item : menu->menu()->actions()) {
            captions << item->objectName() + "=" + (item->isSeparator() ? QStringLiteral("-") : item->text());
            // F1 and Ctrl+Q, as desktop programs have them; no other item has a shortcut.
            QCOMPARE(item->shortcut().isEmpty(), item != w.mnuHelpContents && item != w.mnuFileExit);
        }
    }
    // The comparison is exact, including the ampersands that mark the access keys and the space at
    // the end of the About caption.
    QCOMPARE(
        captions,
        QStringList({"mnuFile=&File", "mnuFileExit=E&xit", "mnuTuner=&Tuner", "mnuOn=&On", "mnuOff=O&ff",
                     "mnuTunerBar0=-", "mnuPreciseReading=&Precise Reading", "mnuReferencePitch=&Reference Pitch...",
                     "mnuTuning=&Tuning", "mnuCapo=&Capo", "mnuGuitarMode=&Guitar Mode", "mnuStrumMode=&Strum Mode",
                     "mnuHelp=&Help", "mnuHelpContents=&Contents", "mnuHelpSearchForHelpOn=&Search For Help On...",
                     "mnuHelpBar0=-", "mnuHelpAbout=&About "}));
    QCOMPARE(w.windowTitle(), QStringLiteral("Corvale"));
    QCOMPARE(w.sbStatusBar->height(), 18);
}

void MainWindowTest::startsWithDefaultsFromAnEmptyStore()
{
    MainWindowFixture f;
    frmMain& w = f.load();
    QCOMPARE(w.pos(), QPoint(0, 0));
    // This is the designed window in pixels. It is written back as 11550 x 9885 twips, since 770 *
    // 15 = 11550 and 659 * 15 = 9885, and those numbers return in the unload tests.
    QCOMPARE(w.size(), QSize(770, 659));
    QCOMPARE(w.TuningMeter1->referenceHz(), 440.0);
    QCOMPARE(w.Slider1->value(), 500);
    QCOMPARE(w.NoiseLevel(), 500);
    QCOMPARE(w.Text1->text(), QStringLiteral("5"));
    // The period is typed in seconds and the timer takes milliseconds, so 5 becomes 5000. The
    // interval is prepared during the load, but the timer stays idle while Check1 is off.
    QCOMPARE(w.repeatTimer().interval(), 5000);
    QVERIFY(!w.repeatTimer().isActive());
    QVERIFY(!w.Check1->isChecked());
    QVERIFY(w.Options[0]->isChecked());
    QVERIFY(w.up_arrow->isHidden());
    QVERIFY(w.down_arrow->isHidden());
    // String #1 on this form is the lowest one, the reverse of the usual guitar numbering. Its
    // open note is MIDI 40, E2, and the arrays of six notes in these tests run the same way, from
    // low to high.
    QCOMPARE(w.MidiNote(), 40);
    QCOMPARE(w.panels[0]->text(), QStringLiteral("OFF"));
    QCOMPARE(w.Command1->text(), QStringLiteral("OFF"));
    QCOMPARE(w.stat_label->text(), QString());
    QVERIFY(w.mnuOff->isChecked());
    QVERIFY(!w.mnuOn->isChecked());
    QCOMPARE(w.DeviceCombo->count(), 2);
    QCOMPARE(w.DeviceCombo->currentIndex(), 0);
    QCOMPARE(w.Combo1->count(), 3);
    // "Current input" is the last of the three inputs the fixture gives the default device. A load
    // that simply took the first entry would show "Microphone" here.
    QCOMPARE(w.Combo1->currentText(), QStringLiteral("Current input"));
    QVERIFY(f.messages.isEmpty());
}

void MainWindowTest::loadRunsItsStepsInOrder()
{
    MainWindowFixture f;
    // One input per device keeps the trace short and fixed. With the fixture's three inputs the
    // calls made while filling the input list would depend on how many entries are walked.
    f.devices = {{"Default", true, {"Current input"}}, {"USB Audio", true, {"Current input"}}};
    f.load();
    // Settings are read before the recorder is touched, and the MIDI output is opened before the
    // reference pitch is passed to it. In the packed message the low byte C0 is a program change
    // on the first channel and 1A is 26. A block of 100 ms at 44100 samples a second is 4410
    // samples, which is why the tests below raise blocks of that length.
    const std::vector<std::string> expected = {
        "read Settings/MainLeft", "read Settings/MainTop", "read Settings/MainWidth", "read Settings/MainHeight",
        // OpenMidiOut: close the unopened handle, open, program change 26 through hMidiOut.
        "MIDI.close(0)", "MIDI.open", "MIDI.send(7,0x00001AC0)",
        // The tones follow the reference pitch the meter reads against.
        "read Startup/tuning_freq", "MIDI.reference(440)", "read Startup/noise_filter", "read Startup/repeat_sec",
        "read Settings/precise_reading",
        // The player's own tunings: none stored.
        "read Tunings/custom_1_name", "read Tunings/custom_1_notes", "read Tunings/custom_1_cents",
        "read Settings/tuning", "read Settings/capo", "read Settings/strum_mode", "read Settings/guitar_mode",
        // FillDeviceList and FillInputList.
        "REC.DeviceCount", "REC.DefaultDevice", "REC.SelectDevice(0)", "REC.SelectDevice(1)", "REC.SelectDevice(0)",
        // Selecting entry 0 runs the device choice, which fills the inputs ...
        "REC.SelectDevice(0)", "REC.InputCount", "REC.SelectInput(0)", "REC.InputActive(false)",
        "REC.InputActive(false)", "REC.SelectInput(0)", "REC.InputActive(true)", "REC.SelectInput(0)",
        "REC.InputActive(true)",
        // ... and the fill of the inputs runs again.
        "REC.InputCount", "REC.SelectInput(0)", "REC.InputActive(false)", "REC.InputActive(false)",
        "REC.SelectInput(0)", "REC.InputActive(true)", "REC.SelectInput(0)", "REC.InputActive(true)",
        // ConfigureRecorder.
        "REC.SetFormat(44100,1)", "REC.BlockSizeForTime(100)", "REC.SetBlockSize(4410)", "REC.SetTimerInterval(50)"};
    // The whole trace is compared, so an extra, missing or swapped call fails the test. A
    // deliberate change to the load, such as one more setting, has to be entered above at its
    // exact place.
    QCOMPARE(f.trace.calls, expected);
}

void MainWindowTest::unloadRunsItsStepsInOrder()
{
    MainWindowFixture f;
    frmMain& w = f.load();
    w.show();
    // A value other than the default shows that the unload writes what the slider holds now and
    // not what was read at the start.
    w.Slider1->setValue(2500);
    w.ToggleCapture();
    // Capture has to be running for REC.StopRecord to appear in the expected list. The minimized
    // test below leaves it off, and its list has no such call.
    QVERIFY(w.RecordOn());
    // Dropping the load's calls leaves only those of the unload to compare.
    f.trace.calls.clear();
    w.close();
    // The settings go out first, then the MIDI handle 7 that the load opened is closed, then the
    // recording is stopped, and the geometry comes last. The tests on termination use the first
    // and last of these writes as marks for where the unload begins and ends.
    const std::vector<std::string> expected = {"write Startup/noise_filter=2500",
                                               "write Startup/repeat_sec=5",
                                               "MIDI.close(7)",
                                               "REC.StopRecord",
                                               "write Settings/MainLeft=0",
                                               "write Settings/MainTop=0",
                                               "write Settings/MainWidth=11550",
                                               "write Settings/MainHeight=9885"};
    QCOMPARE(f.trace.calls, expected);
    // The reference pitch is not among the values written on closing. It reaches the store when
    // the reference pitch dialog changes it, so an untouched default leaves no key behind.
    QVERIFY(!f.store.values.contains("Startup/tuning_freq"));
}

// Closed while minimized, the window writes none of its four geometry values, so whatever place
// and size the store already held remain for the next start. The other settings and the MIDI
// handle are dealt with as usual.
void MainWindowTest::unloadWhileMinimizedKeepsTheGeometry()
{
    MainWindowFixture f;
    frmMain& w = f.load();
    w.showMinimized();
    QVERIFY(w.isMinimized());
    f.trace.calls.clear();
    w.close();
    const std::vector<std::string> expected = {"write Startup/noise_filter=500", "write Startup/repeat_sec=5",
                                               "MIDI.close(7)"};
    QCOMPARE(f.trace.calls, expected);
}

namespace {

// What of the window a stored value shows in.
enum class Shown { Left, Width, Height, Reference, Noise, Repeat, Precise, Strum, Capo, Guitar };

} // namespace

// QTest passes table values through QVariant, which needs the enum registered as a metatype. The
// macro has to stand at global scope and before the first addColumn<Shown> or QFETCH that uses the
// type.
Q_DECLARE_METATYPE(Shown)

void MainWindowTest::storedValues_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<Shown>("shown");
    QTest::addColumn<QVariant>("expected");

    // -1200 / 15 = -80. A window partly off the screen is left where it was, as 690 of its 770
    // pixels still show; only a place where it could not be grabbed is corrected, as the geometry
    // table further down checks.
    QTest::newRow("left off screen") << "Settings/MainLeft"
                                     << "-1200" << Shown::Left << QVariant(-80);
    // 1507.5 / 15 = 100.5, which has to come out as 100 and not be rounded up to 101.
    QTest::newRow("left fraction") << "Settings/MainLeft"
                                   << "1507.5" << Shown::Left << QVariant(100);
    QTest::newRow("left not a number") << "Settings/MainLeft"
                                       << "left" << Shown::Left << QVariant(0);
    // 13500 / 15 = 900, wider than the designed 770, and is kept. The designed size is a lower
    // bound: the next rows ask for 600 and 100 pixels and get 770.
    QTest::newRow("width wider than designed") << "Settings/MainWidth"
                                               << "13500" << Shown::Width << QVariant(900);
    QTest::newRow("width narrower than designed") << "Settings/MainWidth"
                                                  << "9000" << Shown::Width << QVariant(770);
    QTest::newRow("a hundred pixels wide") << "Settings/MainWidth"
                                           << "1500" << Shown::Width << QVariant(770);
    QTest::newRow("a hundred pixels high") << "Settings/MainHeight"
                                           << "1500" << Shown::Height << QVariant(659);
    QTest::newRow("height not a number") << "Settings/MainHeight"
                                         << "tall" << Shown::Height << QVariant(659);
    QTest::newRow("reference 432") << "Startup/tuning_freq"
                                   << "432" << Shown::Reference << QVariant(432.0);
    // A stored pitch out of range falls back to 440 and is not pulled to the nearest limit. The
    // dialog differs: there 2000 typed into the spin box becomes 880.
    QTest::newRow("reference too large") << "Startup/tuning_freq"
                                         << "40000" << Shown::Reference << QVariant(440.0);
    QTest::newRow("reference absurd") << "Startup/tuning_freq"
                                      << "0" << Shown::Reference << QVariant(440.0);
    QTest::newRow("reference to a tenth") << "Startup/tuning_freq"
                                          << "442.5" << Shown::Reference << QVariant(442.5);
    // The pitch is held to a tenth of a hertz, so 442.46 is read as 442.5, the same value the
    // dialog would have stored for it.
    QTest::newRow("reference to a hundredth") << "Startup/tuning_freq"
                                              << "442.46" << Shown::Reference << QVariant(442.5);
    // Stored numbers use a decimal point whatever the user's locale. A comma makes the text
    // unreadable as a number, and the result is the default 440, not 442.
    QTest::newRow("reference with a comma") << "Startup/tuning_freq"
                                            << "442,5" << Shown::Reference << QVariant(440.0);
    QTest::newRow("noise 2000") << "Startup/noise_filter"
                                << "2000" << Shown::Noise << QVariant(2000);
    // A half goes to the even neighbour: 440.5 becomes 440, where ordinary rounding would give
    // 441.
    QTest::newRow("noise half to even") << "Startup/noise_filter"
                                        << "440.5" << Shown::Noise << QVariant(440);
    // Unlike the reference pitch, a noise level out of range is clamped: 20000 becomes the
    // slider's upper end, 10000, and negative values become 0. Only text that is no number at all
    // gives the default 500.
    QTest::newRow("noise past the slider") << "Startup/noise_filter"
                                           << "20000" << Shown::Noise << QVariant(10000);
    QTest::newRow("noise not a number") << "Startup/noise_filter"
                                        << "loud" << Shown::Noise << QVariant(500);
    QTest::newRow("noise below the slider") << "Startup/noise_filter"
                                            << "-1" << Shown::Noise << QVariant(0);
    QTest::newRow("noise far below the slider") << "Startup/noise_filter"
                                                << "-32768" << Shown::Noise << QVariant(0);
    // The period is shown as the text that was stored, spaces included, and is not rewritten from
    // the parsed number. Empty text is kept as well, and the check at the end of the test shows
    // that it raises no message.
    QTest::newRow("repeat text kept") << "Startup/repeat_sec"
                                      << " 7 " << Shown::Repeat << QVariant(QStringLiteral(" 7 "));
    QTest::newRow("repeat empty") << "Startup/repeat_sec"
                                  << "" << Shown::Repeat << QVariant(QStringLiteral(""));
    QTest::newRow("precise reading off") << "Settings/precise_reading"
                                         << "0" << Shown::Precise << QVariant(false);
    QTest::newRow("precise reading on") << "Settings/precise_reading"
                                        << "1" << Shown::Precise << QVariant(true);
    // A flag that is neither 0 nor 1 takes the default of its own setting. Precise reading is on
    // by default, so "off" reads as on; strum mode and guitar mode are off by default, so "yes"
    // and "on" read as off.
    QTest::newRow("precise reading not a flag") << "Settings/precise_reading"
                                                << "off" << Shown::Precise << QVariant(true);
    QTest::newRow("precise reading empty") << "Settings/precise_reading"
                                           << "" << Shown::Precise << QVariant(true);
    QTest::newRow("strum mode on") << "Settings/strum_mode"
                                   << "1" << Shown::Strum << QVariant(true);
    QTest::newRow("strum mode off") << "Settings/strum_mode"
                                    << "0" << Shown::Strum << QVariant(false);
    QTest::newRow("strum mode not a flag") << "Settings/strum_mode"
                                           << "yes" << Shown::Strum << QVariant(false);
    // The capo's fret: the low string's button names the note it sounds.
    QTest::newRow("capo at 2") << "Settings/capo"
                               << "2" << Shown::Capo << QVariant(42);
    // Seven is the highest fret offered, and spaces around the number do no harm: 40 + 7 = 47.
    QTest::newRow("capo at 7") << "Settings/capo"
                               << " 7 " << Shown::Capo << QVariant(47);
    // A fret past the last one means no capo, not the seventh fret, so the low string stays at 40.
    // Negative numbers and words end the same way.
    QTest::newRow("capo past the last fret") << "Settings/capo"
                                             << "8" << Shown::Capo << QVariant(40);
    QTest::newRow("capo below none") << "Settings/capo"
                                     << "-1" << Shown::Capo << QVariant(40);
    QTest::newRow("capo not a number") << "Settings/capo"
                                       << "two" << Shown::Capo << QVariant(40);
    QTest::newRow("guitar mode on") << "Settings/guitar_mode"
                                    << "1" << Shown::Guitar << QVariant(true);
    QTest::newRow("guitar mode off") << "Settings/guitar_mode"
                                     << "0" << Shown::Guitar << QVariant(false);
    QTest::newRow("guitar mode not a flag") << "Settings/guitar_mode"
                                            << "on" << Shown::Guitar << QVariant(false);
}

void MainWindowTest::storedValues()
{
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(Shown, shown);
    QFETCH(QVariant, expected);

    MainWindowFixture f;
    // The value has to be in the store before load(), since Form_Load is what reads it.
    f.store.values[key] = stored;
    frmMain& w = f.load();
    switch (shown) {
    case Shown::Left:
        QCOMPARE(w.x(), expected.toInt());
        break;
    case Shown::Width:
        QCOMPARE(w.width(), expected.toInt());
        break;
    case Shown::Height:
        QCOMPARE(w.height(), expected.toInt());
        break;
    case Shown::Reference:
        QCOMPARE(w.TuningMeter1->referenceHz(), expected.toDouble());
        break;
    case Shown::Noise:
        QCOMPARE(int(w.NoiseLevel()), expected.toInt());
        QCOMPARE(w.Slider1->value(), expected.toInt()); // the slider and the gate agree
        break;
    case Shown::Repeat:
        QCOMPARE(w.Text1->text(), expected.toString());
        break;
    case Shown::Precise:
        QCOMPARE(w.mnuPreciseReading->isChecked(), expected.toBool());
        QCOMPARE(w.blockAnalyzer()->preciseReading(), expected.toBool());
        break;
    // The mode lives in three places: the menu's check mark, the analyzer that works on the blocks
    // and the meter that draws the result. A load that set only some of them would show one mode
    // and measure in another.
    case Shown::Strum:
        QCOMPARE(w.mnuStrumMode->isChecked(), expected.toBool());
        QCOMPARE(w.blockAnalyzer()->strumMode(), expected.toBool());
        QCOMPARE(w.TuningMeter1->strumMode(), expected.toBool());
        break;
    case Shown::Guitar:
        QCOMPARE(w.mnuGuitarMode->isChecked(), expected.toBool());
        QCOMPARE(w.TuningMeter1->setup().guitarMode, expected.toBool());
        break;
    case Shown::Capo: {
        QCOMPARE(int(w.MidiNote()), expected.toInt());
        QCOMPARE(w.TuningMeter1->setup().strumNotes.front(), expected.toInt());
        // The fret is worked back from the expected note: 42 - 40 = 2 gives the item mnuCapo2, and
        // 40 gives mnuCapoNone. The loop then requires that item, and no other in the menu, to be
        // checked.
        const int fret = expected.toInt() - 40;
        const QString item = fret == 0 ? QStringLiteral("mnuCapoNone") : QStringLiteral("mnuCapo%1").arg(fret);
        for (const QAction* action : w.mnuCapo->actions())
            QCOMPARE(action->isChecked(), action->objectName() == item);
        break;
    }
    }
    // Bad values from the table are replaced quietly. A stored period out of range does raise a
    // message, and so it has a test of its own.
    QVERIFY(f.messages.isEmpty());
}

void MainWindowTest::storedRepeatPeriodIsCheckedDuringLoad()
{
    MainWindowFixture f;
    // Forty is a readable number but not below 32, so the load reports it. The text itself is not
    // replaced: the termination tests below see the same 40 written back on closing.
    f.store.values["Startup/repeat_sec"] = "40";
    frmMain& w = f.load();
    QCOMPARE(f.messages, QStringList{"The number of seconds must be greater than zero and less than 32."});
    QVERIFY(!w.isVisible());
    QVERIFY(!w.repeatTimer().isActive());
    QVERIFY(!w.Check1->isChecked());
    // The message came while the settings were read, before the device lists were filled.
    const auto& calls = f.trace.calls;
    const auto message = std::find(calls.begin(), calls.end(),
                                   "message The number of seconds must be greater than zero and less than 32.");
    QVERIFY(message != calls.end());
    // The search starts at the message and not at the beginning of the trace, so finding the
    // device count here proves that it came later.
    QVERIFY(std::find(message, calls.end(), "REC.DeviceCount") != calls.end());
}

// Both rows stop the load at the same step; only the text of the label tells the user whether the
// server is missing or merely has no device.
void MainWindowTest::withoutASoundDeviceStartupStopsAfterTheDeviceList_data()
{
    QTest::addColumn<bool>("serverAnswers");
    QTest::addColumn<QString>("label");
    QTest::newRow("no server") << false << "No sound server";
    QTest::newRow("a server without a device") << true << "No sound device";
}

void MainWindowTest::withoutASoundDeviceStartupStopsAfterTheDeviceList()
{
    QFETCH(bool, serverAnswers);
    QFETCH(QString, label);
    MainWindowFixture f;
    f.devices.clear();
    f.serverAnswers = serverAnswers;
    frmMain& w = f.load();
    QCOMPARE(w.DeviceCombo->count(), 0);
    QCOMPARE(w.DeviceCombo->currentText(), QString()); // not the designer's "Combo1"
    // The input list was not filled, so the combo box still shows its designed text. The same goes
    // for the panel, which still says "Status" where a finished load would say "OFF".
    QCOMPARE(w.Combo1->currentText(), QStringLiteral("Combo2"));
    QCOMPARE(w.panels[0]->text(), QStringLiteral("Status"));
    QCOMPARE(w.stat_label->text(), label);
    // No format, block size or timer interval was set, and the device count is the last call in
    // the trace: the load left off right after it.
    QVERIFY(f.trace.only("REC.Set").empty());
    QCOMPARE(f.trace.calls.back(), std::string("REC.DeviceCount"));
    QVERIFY(f.messages.isEmpty());
    // The switch still calls the unconfigured recorder.
    w.ToggleCapture();
    QCOMPARE(f.trace.calls.back(), std::string("REC.StartRecord"));
}

void MainWindowTest::aFailedWriteIsReported()
{
    MainWindowFixture f;
    // The store fails when it is flushed, which happens on closing; the load itself raises no
    // message. The text must name both the file and the reason the store gave.
    f.store.flushProblem = "Permission denied";
    frmMain& w = f.load();
    w.close();
    QCOMPARE(f.messages,
             QStringList{"Corvale could not save its settings to \"/fake/Corvale.conf\": Permission denied."});
}

void MainWindowTest::statusBarStaysDockedAtAnyStoredSize()
{
    // In pixels the heights ask for 400, 659 and about 933, and the width for about 533. So the
    // bar is checked on a window raised to the designed size, on one exactly at it and on one that
    // asks for more.
    for (const char* height : {"6000", "9885", "14000"}) {
        MainWindowFixture f;
        f.store.values["Settings/MainHeight"] = height;
        f.store.values["Settings/MainWidth"] = "8000";
        frmMain& w = f.load();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // QRect::bottom() is top + height - 1, so a bar that touches the lower edge ends at the
        // window's height less one.
        QCOMPARE(w.sbStatusBar->geometry().bottom(), w.height() - 1);
        QCOMPARE(w.sbStatusBar->width(), w.width());
        // Equal minimum and maximum sizes mean the user cannot resize the window; its size comes
        // from the store and the designed form.
        QCOMPARE(w.minimumSize(), w.maximumSize());
    }
}

void MainWindowTest::blocksAreCountedAndReachTheMeter()
{
    MainWindowFixture f;
    frmMain& w = f.load();
    w.ToggleCapture();
    QCOMPARE(w.panels[0]->text(), QStringLiteral("ON"));
    f.recorder->raiseBlock(testing::sine(329.63));
    QCOMPARE(w.panels[0]->text(), QStringLiteral("1"));
    QCOMPARE(w.TuningMeter1->accessibleDescription(), QStringLiteral("E4, 0.0 cents, 329.63 Hz"));
    // A silent block counts like any other: the panel shows that blocks arrive, not that a note
    // was found.
    f.recorder->raiseBlock(std::vector<std::int16_t>(4410, 0));
    QCOMPARE(w.panels[0]->text(), QStringLiteral("2"));
    // Switching off and on again does not reset the count, so the next block is the third and not
    // the first.
    w.ToggleCapture();
    w.ToggleCapture();
    f.recorder->raiseBlock(std::vector<std::int16_t>(4410, 0));
    QCOMPARE(w.panels[0]->text(), QStringLiteral("3"));
}

// The block count changes ten times a second while listening; the window must not lay itself
// out again for it.
void MainWindowTest::theBlockCountLeavesTheLayoutAlone()
{
    MainWindowFixture f;
    frmMain& w = f.load();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    testing::EventCounter requests(QEvent::LayoutRequest);
    w.installEventFilter(&requests);
    w.sbStatusBar->installEventFilter(&requests);
    const QRect place = w.panels[0]->geometry();
    w.ToggleCapture();
    // Layout requests are posted and not delivered at once. Those caused by switching on are let
    // through here and then dropped with the counter's reset, so that only the blocks can add to
    // it.
    QCoreApplication::processEvents();
    requests.count = 0;
    // Twelve blocks take the count from one digit to two, the moment a panel sized by its text
    // would ask for more room.
    for (int i = 0; i < 12; ++i)
        f.recorder->raiseBlock(std::vector<std::int16_t>(4410, 0));
    // Without this round of the event loop a posted request would still be waiting, and the count
    // would be zero for the wrong reason.
    QCoreApplication::processEvents();
    QCOMPARE(w.panels[0]->text(), QStringLiteral("12"));
    QCOMPARE(requests.count, 0);
    QCOMPARE(w.panels[0]->geometry(), place);
    // The panel keeps at least 1440 twips, 96 pixels, which is the room that lets the number grow
    // without a new layout.
    QVERIFY(w.panels[0]->width() >= TwipsToPixels(1440));
}

void MainWindowTest::preciseReadingIsTheUsersChoiceAndIsKept()
{
    MainWindowFixture f;
    frmMain& w = f.load();
    QVERIFY(w.mnuPreciseReading->isCheckable());
    QVERIFY(w.mnuPreciseReading->isChecked());
    w.ToggleCapture();
    f.recorder->raiseBlock(testing::sine(329.63));
    // Precise reading hands the meter the true pitch of the tone. Switched off, the same tone is
    // handed over as 327.88104 Hz, about 9 cents flat, so the two readings show which path was
    // taken.
    QCOMPARE(w.TuningMeter1->readingView().handedHz(), 329.63f);

    // Off: the meter is handed the estimator's own value, bit for bit.
    w.mnuPreciseReading->trigger();
    QVERIFY(!w.mnuPreciseReading->isChecked());
    QVERIFY(!w.blockAnalyzer()->preciseReading());
    // The choice is stored the moment the menu item is used. The unload does not write it, so a
    // handler that left it for later would lose it.
    QCOMPARE(f.store.values.value("Settings/precise_reading"), QStringLiteral("0"));
    f.recorder->raiseBlock(testing::sine(329.63));
    QCOMPARE(w.TuningMeter1->readingView().handedHz(), 327.88104f);

    w.mnuPreciseReading->trigger();
    QVERIFY(w.blockAnalyzer()->preciseReading());
    QCOMPARE(f.store.values.value("Settings/precise_reading"), QStringLiteral("1"));
}

void MainWindowTest::strumModeReadsEveryStringOfTheTuning()
{
    MainWindowFixture f;
    frmMain& w = f.load();
    QVERIFY(w.mnuStrumMode->isCheckable());
    QVERIFY(!w.mnuStrumMode->isChecked());
    // Until the user chooses, the default stays out of the store.
    QVERIFY(!f.store.values.contains("Settings/strum_mode"));
    w.mnuStrumMode->trigger();
    QVERIFY(w.TuningMeter1->strumMode());
    QCOMPARE(f.store.values.value("Settings/strum_mode"), QStringLiteral("1"));
    // Before a strum is heard each string is listed with a dash in place of its cents, in the
    // order from low to high.
    QCOMPARE(w.TuningMeter1->accessibleDescription(), QStringLiteral("E2 -, A2 -, D3 -, G3 -, B3 -, E4 -"));

    // Drop D with its fourth string muted: five rows read, the fourth says so.
    for (QAction* item : w.mnuTuning->actions())
        if (item->objectName() == "mnuTuningDropD")
            item->trigger();
    testing::StrumPlay play;
    // Drop D lowers only the first string, from 40 to 38. The pitches and the cents below share
    // this index, so index 3 is the G that is muted.
    const std::array<int, 6> dropD{38, 45, 50, 55, 59, 64};
    for (std::size_t k = 0; k < 6; ++k)
        play.notesHz[k] = testing::equalTemperedHz(dropD[k]);
    play.cents = {-12.0, 3.0, 0.5, 0.0, 25.0, -7.0};
    play.muted[3] = true;
    play.seconds = 1.6;
    // The fixed seed gives the same samples on each run, which the tight tolerances below depend
    // on.
    const testing::Strum strum = testing::seededStrum(7, play);
    w.ToggleCapture();
    int descriptions = 0;
    QString last = w.TuningMeter1->accessibleDescription();
    // The strum is fed in blocks of 4410 samples, 100 ms each, as the recorder was configured to
    // deliver them. A remainder shorter than a block is not sent.
    for (std::size_t at = 0; at + 4410 <= strum.samples.size(); at += 4410) {
        f.recorder->raiseBlock(
            std::vector<std::int16_t>(strum.samples.begin() + static_cast<std::ptrdiff_t>(at),
                                      strum.samples.begin() + static_cast<std::ptrdiff_t>(at + 4410)));
        // From a second after the strum, the readings hold to a few tenths of a cent.
        if (w.TuningMeter1->accessibleDescription() != last) {
            last = w.TuningMeter1->accessibleDescription();
            if (static_cast<double>(at) / 44100.0 >= strum.onsetSeconds + 1.0)
                ++descriptions;
        }
    }
    QCOMPARE(w.TuningMeter1->strumRows().names(), (StrumNames{"D2", "A2", "D3", "G3", "B3", "E4"}));
    // The estimates are checked before the text, to a tenth of a cent. The muted string must be
    // reported as absent, and its cents are not looked at.
    const StrumReading& reading = w.TuningMeter1->strumRows().reading();
    for (std::size_t k = 0; k < 6; ++k) {
        QCOMPARE(reading.strings[k].present, k != 3);
        if (k != 3)
            QVERIFY2(std::abs(reading.strings[k].cents - *play.cents[k]) < 0.1, qPrintable(QString::number(k)));
    }
    QCOMPARE(w.TuningMeter1->strumRows().faceCents(3), QStringLiteral("-"));
    QCOMPARE(w.TuningMeter1->strumRows().faceCents(4), QStringLiteral("+25.0"));
    // "D2 -12.0, A2 +3.0, D3 +0.5, G3 -, B3 +25.0, E4 -7.0", each to a tenth of a cent.
    const QStringList rows = w.TuningMeter1->accessibleDescription().split(QStringLiteral(", "));
    QCOMPARE(rows.size(), 6);
    for (std::size_t k = 0; k < 6; ++k) {
        const QStringList parts = rows[int(k)].split(QLatin1Char(' '));
        QCOMPARE(parts.size(), 2);
        QCOMPARE(parts[0], QString::fromStdString(w.TuningMeter1->strumRows().names()[k]));
        if (k == 3) {
            QCOMPARE(parts[1], QStringLiteral("-"));
        } else {
            // The point must have exactly one digit after it: in "-12.0" the length is 5 and the
            // point is at index 3, which leaves 2.
            QVERIFY2(parts[1].contains(QLatin1Char('.')) && parts[1].size() - parts[1].indexOf(QLatin1Char('.')) == 2,
                     qPrintable(rows[int(k)]));
            // The allowance is the 0.1 cent permitted for the estimate above plus 0.05 for
            // rounding the text to one decimal.
            QVERIFY2(std::abs(parts[1].toDouble() - *play.cents[k]) <= 0.15, qPrintable(rows[int(k)]));
        }
    }
    // D3, an octave over D2 and read beside its partials, still moves by a few tenths while the
    // window grows to its full length, half a second more.
    QVERIFY2(descriptions <= 4, qPrintable(QString::number(descriptions)));
    // The single-string meter takes no part meanwhile.
    QCOMPARE(w.TuningMeter1->readingView().handedHz(), 0.0f);

    // Leaving the mode clears the strum's rows and returns the single-string meter to an empty
    // state. The tone raised at the end shows that blocks reach that meter again.
    w.mnuStrumMode->trigger();
    QVERIFY(!w.TuningMeter1->strumMode());
    QVERIFY(!w.blockAnalyzer()->strumMode());
    QCOMPARE(f.store.values.value("Settings/strum_mode"), QStringLiteral("0"));
    QCOMPARE(w.TuningMeter1->accessibleDescription(), QStringLiteral("No reading"));
    f.recorder->raiseBlock(testing::sine(329.63));
    QVERIFY(w.TuningMeter1->readingView().handedHz() > 0.0f);
}

void MainWindowTest::storedGeometryIsMadeUsable_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QSize>("size");

    const QSize designed(770, 659);
    // -15000 / 15 = -1000, which puts a window 770 wide wholly off the left edge. The table gives
    // only the expected size; where the window ends up is judged by the title bar check in the
    // test.
    QTest::newRow("left far off to the left") << "Settings/MainLeft"
                                              << "-15000" << designed;
    QTest::newRow("left far off to the right") << "Settings/MainLeft"
                                               << "30000" << designed;
    // Divided by 15 this is about -2147 million pixels, at the very edge of what a 32-bit int
    // holds, so simple sums on the position could overflow.
    QTest::newRow("left beyond any int") << "Settings/MainLeft"
                                         << "-3.221225e+10" << designed;
    QTest::newRow("top above the screen") << "Settings/MainTop"
                                          << "-600" << designed;
    // A number this large cannot be converted to int at all, as the result is undefined in C++. It
    // has to be bounded while it is still a floating-point value.
    QTest::newRow("top far below") << "Settings/MainTop"
                                   << "1e30" << designed;
    QTest::newRow("width zero") << "Settings/MainWidth"
                                << "0" << designed;
    QTest::newRow("width negative") << "Settings/MainWidth"
                                    << "-100" << designed;
    QTest::newRow("width one pixel") << "Settings/MainWidth"
                                     << "15" << designed;
    // 600000 / 15 = 40000 pixels. An absurd size gives the designed one and is not cut down to the
    // screen, while the believable 900 pixels of the last row are kept.
    QTest::newRow("width huge") << "Settings/MainWidth"
                                << "600000" << designed;
    QTest::newRow("width beyond any int") << "Settings/MainWidth"
                                          << "1e30" << designed;
    QTest::newRow("height zero") << "Settings/MainHeight"
                                 << "0" << designed;
    QTest::newRow("height huge") << "Settings/MainHeight"
                                 << "600000" << designed;
    QTest::newRow("width narrower than the form") << "Settings/MainWidth"
                                                  << "9000" << designed;
    QTest::newRow("width wider than the form") << "Settings/MainWidth"
                                               << "13500" << QSize(900, 659);
}

// Whatever the store holds, the window opens where its title bar can be grabbed, at a size a
// window of ours can have, and what it saves back reads as a plain number.
void MainWindowTest::storedGeometryIsMadeUsable()
{
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(QSize, size);

    MainWindowFixture f;
    f.store.values[key] = stored;
    frmMain& w = f.load();
    QCOMPARE(w.size(), size);
    // The title bar is taken as a strip across the top of the window. Its full height must lie on
    // the screen, but only kGrabPixels of its width, so a window may hang over a side but not over
    // the top.
    const QRect titleBar(w.pos(), QSize(w.width(), WindowPlacement::kTitleBarPixels));
    const QRect onScreen = titleBar.intersected(QGuiApplication::primaryScreen()->availableGeometry());
    QVERIFY2(onScreen.width() >= WindowPlacement::kGrabPixels && onScreen.height() == WindowPlacement::kTitleBarPixels,
             qPrintable(QStringLiteral("window at %1,%2").arg(w.x()).arg(w.y())));
    w.close();
    // A very large or small float can be written with an exponent. The saved text must have none
    // and must parse with a decimal point, so that the next start reads the same place back.
    for (const char* saved : {"Settings/MainLeft", "Settings/MainTop", "Settings/MainWidth", "Settings/MainHeight"}) {
        const QString text = f.store.values.value(saved);
        QVERIFY2(!text.contains('e') && TextToSingle(text, QLocale::c()).has_value(), qPrintable(text));
    }
}

void MainWindowTest::anUnreadableStoreIsReportedFirst()
{
    MainWindowFixture f;
    f.store.loadProblem = QStringLiteral("Corvale could not read its settings file");
    f.load();
    QCOMPARE(f.messages, QStringList{f.store.loadProblem});
    // The message comes before the first read of a setting, so the user learns why the defaults
    // appear before any other box can open.
    QCOMPARE(f.trace.calls.front(), "message " + f.store.loadProblem.toStdString());
}

// SIGTERM while the load's message box is open: the box goes, the load runs to its end, and the
// window is unloaded (once, in the ordinary order) instead of shown.
void MainWindowTest::aTerminationDuringLoadEndsAfterOneOrdinaryUnload()
{
    MainWindowFixture f;
    f.store.values["Startup/repeat_sec"] = "40";
    // The callback reaches the window through the fixture, and the pointer is set only when
    // create() returns. That is why the load is started separately by LoadAndShow(), once the
    // pointer is in place.
    f.whileMessageIsOpen = [&f](const QString&) { f.window->RequestTermination(); };
    f.create();
    QVERIFY(!f.window->LoadAndShow());
    QVERIFY(!f.window->isVisible());
    const auto& calls = f.trace.calls;
    // The reference to the trace stays live, so the same count can be taken again at the end. A
    // second close() must then add no further write.
    QCOMPARE(std::count(calls.begin(), calls.end(), std::string("write Startup/repeat_sec=40")), 1);
    // The load went on to its last step before the unload began.
    const auto configured = std::find(calls.begin(), calls.end(), std::string("REC.SetTimerInterval(50)"));
    const auto unload = std::find(calls.begin(), calls.end(), std::string("write Startup/noise_filter=500"));
    QVERIFY(configured != calls.end() && unload != calls.end() && configured < unload);
    QCOMPARE(calls.back(), std::string("write Settings/MainHeight=9885"));
    f.window->close();
    QCOMPARE(std::count(calls.begin(), calls.end(), std::string("write Startup/repeat_sec=40")), 1);
}

// SIGTERM during the first of two boxes the load would show: the second is not shown (its text
// goes to standard error), nor is the unload's "could not save", and one unload ends it.
void MainWindowTest::aTerminationSkipsTheBoxesStillToCome()
{
    // Three problems are set up, and each alone would open a box: the unreadable store, the period
    // out of range and the failed save. The request arrives in the first, so only that one may be
    // recorded.
    MainWindowFixture f;
    f.store.loadProblem = QStringLiteral("Corvale could not read its settings file: a test.");
    f.store.values["Startup/repeat_sec"] = "40";
    f.store.flushProblem = QStringLiteral("the disk is full");
    f.whileMessageIsOpen = [&f](const QString&) { f.window->RequestTermination(); };
    f.create();
    QVERIFY(!f.window->LoadAndShow());
    QCOMPARE(f.messages, QStringList{f.store.loadProblem});
    QCOMPARE(f.trace.only("write Startup/noise_filter").size(), std::size_t{1});
}

void MainWindowTest::aTerminationWhileRunningClosesOpenBoxesFirst()
{
    MainWindowFixture f;
    frmMain& w = f.load();
    w.show();
    // The box deletes itself when closed, so the pointer must not be used after exec() returns.
    QMessageBox* box = new QMessageBox(QMessageBox::NoIcon, "Corvale", "open", QMessageBox::Ok, &w);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The request has to be queued before exec(), which blocks. The timer then fires inside the
    // box's own event loop, just as a signal handled there would.
    QTimer::singleShot(0, &w, [&w] { w.RequestTermination(); });
    box->exec(); // returns once the request has closed it
    QVERIFY(!w.isVisible());
    QVERIFY(w.terminationRequested());
    QCOMPARE(f.trace.only("write Startup/noise_filter").size(), std::size_t{1});
}

void MainWindowTest::aServerThatComesLaterFillsTheListsAndConfiguresTheRecorder()
{
    MainWindowFixture f;
    f.devices.clear();
    f.serverAnswers = false;
    frmMain& w = f.load();
    f.trace.calls.clear();
    // The change is made on the recorder itself. The fixture's own fields were copied when the
    // recorder was made, and setting them now would have no effect.
    f.recorder->serverAnswers = true;
    f.recorder->devices = {{"Default", true, {"Current input"}}, {"USB Audio", true, {"Current input"}}};
    f.recorder->raiseDevicesChanged();
    QCOMPARE(w.DeviceCombo->count(), 2);
    QCOMPARE(w.DeviceCombo->currentIndex(), 0);
    QCOMPARE(w.Combo1->currentText(), QStringLiteral("Current input"));
    QCOMPARE(w.stat_label->text(), QString());
    QCOMPARE(w.panels[0]->text(), QStringLiteral("OFF"));
    // The recorder had not been configured when the load stopped early, so the notice has to do
    // it, and exactly once.
    QCOMPARE(f.trace.only("REC.SetFormat"), std::vector<std::string>{"REC.SetFormat(44100,1)"});
    // It goes away again: the lists empty and the label says why.
    f.recorder->devices.clear();
    f.recorder->serverAnswers = false;
    // The same notice works in both directions. Losing the server afterwards is told in the label,
    // not in a message box.
    f.recorder->raiseDevicesChanged();
    QCOMPARE(w.DeviceCombo->count(), 0);
    QCOMPARE(w.stat_label->text(), QStringLiteral("No sound server"));
    QVERIFY(f.messages.isEmpty());
}

void MainWindowTest::aChosenDeviceThatGoesIsReplacedByDefault()
{
    MainWindowFixture f;
    f.devices.push_back({"Line In", true, {"Current input"}});
    frmMain& w = f.load();
    w.show();
    w.DeviceCombo->setCurrentIndex(1);
    // Setting the index from code does not emit activated(), which Qt keeps for a choice made by
    // the user. The test emits it by hand so that the window takes the device as chosen.
    w.DeviceCombo->activated(1);
    QCOMPARE(f.recorder->currentDevice(), 1);
    // With the second device gone, "Line In" moves into its index. A choice remembered by index
    // alone would silently pass to that device; the window has to notice that the chosen one is
    // missing and go to the default.
    f.recorder->devices.erase(f.recorder->devices.begin() + 1);
    f.recorder->raiseDevicesChanged();
    QCOMPARE(w.DeviceCombo->count(), 2);
    QCOMPARE(w.DeviceCombo->currentText(), QStringLiteral("Default"));
    QCOMPARE(f.recorder->currentDevice(), 0);
    QVERIFY(w.sbStatusBar->currentMessage().contains("USB Audio"));
}

void MainWindowTest::aStalledCaptureIsToldAndRecovers()
{
    MainWindowFixture f;
    frmMain& w = f.load();
    w.show();
    w.ToggleCapture();
    f.recorder->raiseBlock(testing::sine(329.63));
    QVERIFY(w.sbStatusBar->currentMessage().isEmpty());
    // The macro keeps the event loop running while it waits, so the window's timer can notice the
    // silence. The 6000 ms are an upper limit, and the test goes on as soon as the message
    // appears.
    QTRY_VERIFY_WITH_TIMEOUT(w.sbStatusBar->currentMessage().startsWith("No sound has arrived"), 6000);
    QVERIFY(w.RecordOn()); // still listening: the blocks may come back
    f.recorder->raiseBlock(testing::sine(329.63));
    QVERIFY(w.sbStatusBar->currentMessage().isEmpty());
    w.ToggleCapture();
}

void MainWindowTest::aNoteThatCannotSoundIsToldOnceInTheStatusBar()
{
    MainWindowFixture f;
    frmMain& w = f.load();
    w.show();
    // The output falls silent only after the load, so the failure is first met when a string is
    // pressed.
    f.midi->silent = true;
    QTest::mousePress(w.Options[0], Qt::LeftButton);
    QTest::mouseRelease(w.Options[0], Qt::LeftButton);
    QCOMPARE(w.sbStatusBar->currentMessage(),
             QStringLiteral("The reference tones cannot sound: the sound server cannot be reached."));
    // The first message is cleared by hand. Otherwise it would still be standing after the second
    // press, and one could not tell whether it had been given again.
    w.sbStatusBar->clearMessage();
    QTest::mousePress(w.Options[1], Qt::LeftButton);
    QTest::mouseRelease(w.Options[1], Qt::LeftButton);
    QVERIFY(w.sbStatusBar->currentMessage().isEmpty()); // said once, not per press
    QVERIFY(f.messages.isEmpty());
}

void MainWindowTest::aTuningIsChosenAndKept()
{
    MainWindowFixture f;
    frmMain& w = f.load();
    w.show();
    QAction* dropD = w.mnuTuning->findChild<QAction*>(QString(), Qt::FindDirectChildrenOnly);
    for (QAction* item : w.mnuTuning->actions())
        if (item->objectName() == "mnuTuningDropD")
            dropD = item;
    QVERIFY(dropD && dropD->objectName() == "mnuTuningDropD");
    const QList<QAction*> items = w.mnuTuning->actions();
    // The menu must offer one checkable item for each known tuning. The entry for editing tunings
    // stands last and is not counted as a choice.
    QCOMPARE(std::count_if(items.begin(), items.end(), [](const QAction* item) { return item->isCheckable(); }),
             qsizetype(Tuning::all().size()));
    QCOMPARE(items.back()->objectName(), QStringLiteral("mnuEditTunings"));
    QVERIFY(w.mnuTuning->actions().front()->isChecked()); // Standard
    dropD->trigger();
    QVERIFY(dropD->isChecked());
    QCOMPARE(w.Options[0]->text(), QStringLiteral("D (String #1 - Top String)"));
    QCOMPARE(w.Options[5]->text(), QStringLiteral("E (String #6 - Bottom String)"));
    QCOMPARE(f.store.values.value("Settings/tuning"), QStringLiteral("drop_d"));
    // Emptying the list makes the first message after it the one this press caused, not one left
    // from the load.
    f.midi->sent.clear();
    QTest::mousePress(w.Options[0], Qt::LeftButton);
    QTest::mouseRelease(w.Options[0], Qt::LeftButton);
    // 144 is a MIDI note-on for the first channel, 38 the lowered D2 and 100 the velocity. The
    // tone follows the tuning, not the fixed note 40 of the standard low string.
    QCOMPARE(f.midi->sent.front(), MidiTones::PackShortMessage(144, 38, 100));
    QVERIFY(w.down_arrow->isVisible()); // on string 1's peg, as in standard tuning
    // The arrow has left its designed place at 9360, 4680 twips for the peg of string 1, and it
    // stays visible after the button is released.
    QCOMPARE(w.down_arrow->pos(), QPoint(TwipsToPixels(9580), TwipsToPixels(4600)));

    // The next start opens in it; a value no tuning has is Standard.
    // The meter names the notes as the buttons do: flats in the tunings tuned down.
    for (const auto& [stored, caption, note, spelling] :
         {std::tuple{"drop_d", "D (String #1 - Top String)", 38, NoteSpelling::Sharps},
          std::tuple{"half_step_down", "Eb (String #1 - Top String)", 39, NoteSpelling::Flats},
          std::tuple{"full_step_down", "D (String #1 - Top String)", 38, NoteSpelling::Flats},
          std::tuple{"b_standard", "B (String #1 - Top String)", 35, NoteSpelling::Sharps},
          std::tuple{"c_standard", "C (String #1 - Top String)", 36, NoteSpelling::Flats},
          std::tuple{"open_a", "E (String #1 - Top String)", 40, NoteSpelling::Sharps},
          std::tuple{"Drop D", "E (String #1 - Top String)", 40, NoteSpelling::Sharps}}) {
        // Each stored name needs a fresh fixture, because the tuning is read only during the load.
        // The last entry, "Drop D", is close to the stored name "drop_d" but not equal to it, so
        // it gives Standard with note 40.
        MainWindowFixture again;
        again.store.values["Settings/tuning"] = stored;
        frmMain& v = again.load();
        QCOMPARE(v.Options[0]->text(), QString::fromLatin1(caption));
        QCOMPARE(int(v.MidiNote()), note);
        QCOMPARE(v.TuningMeter1->setup().spelling, spelling);
    }
}

// A capo at the second fret: the buttons name the notes the strings sound, the tones and the
// strum's targets go up with them, and the choice is kept; none takes them back.
void MainWindowTest::aCapoMovesEveryTargetUp()
{
    MainWindowFixture f;
    frmMain& w = f.load();
    QAction* second = nullptr;
    QAction* none = nullptr;
    for (QAction* item : w.mnuCapo->actions()) {
        if (item->objectName() == QStringLiteral("mnuCapo2"))
            second = item;
        if (item->objectName() == QStringLiteral("mnuCapoNone"))
            none = item;
    }
    QVERIFY(second && none);
    // Eight entries: none, and the frets 1 to 7.
    QCOMPARE(w.mnuCapo->actions().size(), 8);
    QVERIFY(none->isChecked());
    second->trigger();
    // 40 + 2 = 42, which is F#. The fifth string goes from 59 to 61, C#, and the sixth from 64 to
    // 66, the note checked in the message below.
    QCOMPARE(w.Options[0]->text(), QStringLiteral("F# (String #1 - Top String)"));
    QCOMPARE(w.Options[4]->text(), QStringLiteral("C# (String #5)"));
    QCOMPARE(f.store.values.value("Settings/capo"), QStringLiteral("2"));
    f.midi->sent.clear();
    QTest::mousePress(w.Options[5], Qt::LeftButton);
    QTest::mouseRelease(w.Options[5], Qt::LeftButton);
    QCOMPARE(f.midi->sent.front(), MidiTones::PackShortMessage(144, 66, 100));
    const auto& targets = w.blockAnalyzer()->strumTargets();
    // The target is computed from A4, MIDI 69, at 440 Hz: 42 lies 27 semitones below it, about
    // 92.5 Hz.
    QVERIFY(std::abs(targets[0] - 440.0 * std::pow(2.0, (42 - 69) / 12.0)) < 1e-9);
    QCOMPARE(w.TuningMeter1->strumRows().names().front(), std::string("F#2"));
    // Guitar mode reads against the strings as the capo makes them sound.
    w.mnuGuitarMode->trigger();
    QCOMPARE(f.store.values.value("Settings/guitar_mode"), QStringLiteral("1"));
    w.TuningMeter1->ShowFrequency(80.0f);
    // 80 Hz lies about 251.3 cents below the 92.5 Hz of F#2. The nearest note of the full scale
    // would be D#2, some 49 cents below the tone, and the open E2 would read about -51, so the
    // text proves both guitar mode and the capo.
    QVERIFY2(w.TuningMeter1->accessibleDescription().startsWith(QStringLiteral("F#2, -251.")),
             qPrintable(w.TuningMeter1->accessibleDescription()));
    QVERIFY(w.TuningMeter1->accessibleDescription().endsWith(QStringLiteral(": tune up")));
    // A tuning named with flats keeps its flats up the neck.
    for (QAction* item : w.mnuTuning->actions())
        if (item->objectName() == QStringLiteral("mnuTuningHalfStepDown"))
            item->trigger();
    // Half a step down and two frets up make 40 - 1 + 2 = 41, F. The second string comes to 46 and
    // is written Bb, not A#; without the capo it is 44, Ab.
    QCOMPARE(w.Options[0]->text(), QStringLiteral("F (String #1 - Top String)"));
    QCOMPARE(w.Options[1]->text(), QStringLiteral("Bb (String #2)"));
    none->trigger();
    QCOMPARE(w.Options[1]->text(), QStringLiteral("Ab (String #2)"));
    QCOMPARE(f.store.values.value("Settings/capo"), QStringLiteral("0"));
}

void MainWindowTest::theReferencePitchDialog_data()
{
    // An action is a small script whose words are separated by spaces and carried out from left to
    // right inside the open dialog: a number is typed as the pitch, and ok or cancel ends it.
    QTest::addColumn<QString>("action");
    QTest::addColumn<double>("shows"); // the meter's reference afterwards
    QTest::addColumn<QString>("stored"); // tuning_freq afterwards, "" for not written
    QTest::newRow("changed and accepted") << "432 ok" << 432.0 << "432";
    QTest::newRow("a tenth of a hertz") << "442.5 ok" << 442.5 << "442.5";
    QTest::newRow("a hundredth is a tenth") << "442.46 ok" << 442.5 << "442.5";
    QTest::newRow("changed and cancelled") << "432 cancel" << 440.0 << "";
    QTest::newRow("accepted unchanged") << "ok" << 440.0 << "";
    // The spin box limits what is typed, so 100 becomes 220, and the limited value is both used
    // and stored.
    QTest::newRow("below the range") << "100 ok" << 220.0 << "220";
    QTest::newRow("above the range") << "2000 ok" << 880.0 << "880";
    // Resetting brings the pitch back to where it began, so accepting it counts as no change and
    // nothing is written.
    QTest::newRow("reset to 440") << "432 reset ok" << 440.0 << "";
    // Listen: two seconds of what the meter is handed.
    QTest::newRow("listen to a steady A") << "listen:442.5 ok" << 442.5 << "442.5";
    // At 440 Hz the low E is about 82.407 Hz. Hearing 82.6 means A4 = 440 * 82.6 / 82.407, about
    // 441.03, which is kept as 441.
    QTest::newRow("listen to the low E") << "listen:82.6 ok" << 441.0 << "441";
    QTest::newRow("listen to nothing") << "listen:0 ok" << 440.0 << "";
}

namespace {

// Listen, with the meter handed `hz` every block for the two seconds (nothing for 0); the label
// then says what was found.
void listen(ReferencePitchDialog& dialog, float hz)
{
    // The meter is looked up through the dialog's parent, so the helper works only on a dialog the
    // main window has opened.
    auto* meter = dialog.parentWidget()->findChild<TuningMeter*>("TuningMeter1");
    dialog.cmdListen->click();
    QVERIFY(dialog.isListening());
    QVERIFY(!dialog.cmdListen->isEnabled());
    while (dialog.isListening()) {
        if (hz > 0.0f)
            meter->ShowFrequency(hz);
        // Waiting runs the event loop, which lets the dialog's own timing end the listening. The
        // 100 ms match the length of a recorder block, so the meter is fed at its usual pace.
        QTest::qWait(100);
    }
    QVERIFY(dialog.cmdListen->isEnabled());
    const bool found = hz > 0.0f;
    QCOMPARE(dialog.lblListen->text(),
             found ? QStringLiteral("The note heard reads 0 cents at A4 = %1 Hz.")
                         .arg(QLocale().toString(dialog.referenceHz(), 'f', 1))
                   : QStringLiteral("No steady note was heard: the reference pitch is unchanged."));
}

} // namespace

void MainWindowTest::theReferencePitchDialog()
{
    QFETCH(QString, action);
    QFETCH(double, shows);
    QFETCH(QString, stored);
    MainWindowFixture f;
    frmMain& w = f.load();
    w.show();
    bool seen = false;
    // Triggering the menu item opens a modal dialog and does not return until it is closed. The
    // script is queued beforehand and runs inside the dialog's event loop.
    QTimer::singleShot(0, &w, [&] {
        auto* dialog = qobject_cast<ReferencePitchDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen = true;
        QCOMPARE(dialog->spinReference->minimum(), 220);
        QCOMPARE(dialog->spinReference->maximum(), 880);
        QCOMPARE(dialog->spinReference->value(), 440);
        // "listen:" is seven characters long, so mid(7) leaves the pitch. A word that is no known
        // command is taken as a number for the spin box.
        for (const QString& step : action.split(' ')) {
            if (step == "ok")
                dialog->accept();
            else if (step == "cancel")
                dialog->reject();
            else if (step == "reset")
                dialog->findChild<QPushButton*>("cmdReset")->click();
            else if (step.startsWith("listen:"))
                listen(*dialog, step.mid(7).toFloat());
            else
                dialog->spinReference->setValue(step.toDouble());
        }
    });
    w.mnuReferencePitch->trigger();
    // If no dialog was active, the lambda returned early and checked nothing. Without this line
    // the rows that expect no change would then pass.
    QVERIFY(seen);
    QCOMPARE(w.TuningMeter1->referenceHz(), shows);
    // The tones must follow the same reference as the meter, or a string tuned to a tone would
    // read as off.
    QCOMPARE(f.midi->referenceHz, shows);
    QCOMPARE(f.store.values.value("Startup/tuning_freq"), stored);
}

// The macro supplies main() with an application object and runs the slots. The moc output is
// included after it because the class with Q_OBJECT is defined in a source file, where its
// meta-object code has to be compiled too.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
