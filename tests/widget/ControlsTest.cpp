/*
 * Drives the program's main window, its About box, reference pitch dialog and help viewer through
 * simulated mouse, key, menu and accessibility input, and compares the outcome with fixed values.
 * A case usually builds a fixture, sets what the window should find (MIDI availability, help file,
 * stored values), and only then loads the window. It acts on the widgets and reads back the MIDI
 * messages, message texts, recorder and store that the fixture holds in place of the outside
 * world. A few cases skip the window and test caption fitting or a dialog alone. Translators and
 * palettes belong to the whole application, so the cases that change them undo it through scope
 * guards.
 */
#include "DesignedPalette.h"
#include "FitCaption.h"
#include "HelpWindow.h"
#include "MainWindowFixture.h"
#include "ReferencePitchDialog.h"
#include "StrumReading.h"
#include "Tuning.h"
#include "TuningMeter.h"
#include "frmAbout.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSet>
#include <QSlider>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QTranslator>

using namespace corvale;
using namespace corvale::testing;

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// is not a case of its own: it fills the table for the slot of the same name without the suffix,
// which then runs once for each row.
class ControlsTest : public QObject {
    Q_OBJECT

private slots:
    void stringButtons_data();
    void stringButtons();
    void releaseOutsideTheButtonStillReleases();
    void keyboardSelectionPlaysNothing(); // and Space sounds the chosen string
    void withoutMidiThePressesStillMoveTheArrow();
    void repeatRow();
    void typingFortyFiveOverFiveWhileRepeating();
    void theRepeatBoxIsCheckedExactlyWhileTheTimerRuns_data();
    void theRepeatBoxIsCheckedExactlyWhileTheTimerRuns();
    void theFormShowsStandardTuningBeforeTheLoad();
    void everyCaptionFitsItsControl();
    void everyCaptionFitsInEveryLanguage_data();
    void everyCaptionFitsInEveryLanguage();
    void aWiderFallbackFaceIsMadeToFit();
    void theStringCaptionsFitAsOneGroup();
    void theReferencePitchDialogIsWideEnoughForItsTitle();
    void theStrumRowsStandInTheButtonsOrder();
    void captureSwitchTriggers();
    void keysTypedToTheWindow_data();
    void keysTypedToTheWindow();
    void keysTypedIntoAControlAreTheControls();
    void aClickOnTheBackgroundOrTheGuitarLeavesTheFocusWhereItWas();
    void thePicturesFollowTheScreensScale();
    void aboutBox();
    void everyTextIsReadableUnderAnyPalette_data();
    void everyTextIsReadableUnderAnyPalette();
    void helpWithoutAFile();
    void helpWithAMissingFileIsReportedByTheViewer();
    void helpOpensContentsAndTheIndex();
    void helpClosedAsSoonAsOpenedHidesAndGoes();
    void theKeyboardReachesEveryMenuItem_data();
    void theKeyboardReachesEveryMenuItem();
    void f1OpensTheHelpAndEscOrCtrlWCloseIt_data();
    void f1OpensTheHelpAndEscOrCtrlWCloseIt();
};

// Six strings times three mouse buttons give eighteen rows. The first three strings expect the
// down arrow and the last three the up arrow, each at its own position in the window.
void ControlsTest::stringButtons_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("upArrow");
    QTest::addColumn<QPoint>("arrowAt");
    QTest::addColumn<uint>("noteOn");

    // A message is packed with the status in its low byte, then the note, then the velocity.
    // 0x00642890 is note-on 0x90, note 0x28 (40) and velocity 0x64 (100).
    const struct {
        int option;
        bool up;
        QPoint at;
        uint message;
    } rows[] = {{0, false, {639, 307}, 0x00642890}, {1, false, {667, 307}, 0x00642D90},
                {2, false, {695, 308}, 0x00643290}, {3, true, {692, 440}, 0x00643790},
                {4, true, {664, 432}, 0x00643B90},  {5, true, {636, 428}, 0x00644090}};
    for (const auto& r : rows) {
        for (const auto& [name, button] :
             {std::pair{"left", int(Qt::LeftButton)}, std::pair{"right", int(Qt::RightButton)},
              std::pair{"middle", int(Qt::MiddleButton)}}) {
            // The row name counts strings from one while the option column counts from zero, so
            // index 0 with the left button is reported as "Option1 left".
            QTest::addRow("Option%d %s", r.option + 1, name) << r.option << button << r.up << r.at << r.message;
        }
    }
}

void ControlsTest::stringButtons()
{
    QFETCH(int, option);
    QFETCH(int, button);
    QFETCH(bool, upArrow);
    QFETCH(QPoint, arrowAt);
    QFETCH(uint, noteOn);

    MainWindowFixture f;
    frmMain& w = f.load();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Anything sent during the load is dropped, so the comparisons below can demand the exact list
    // of messages and not just its last entry.
    f.midi->sent.clear();
    QRadioButton* target = w.Options[static_cast<std::size_t>(option)];
    QTest::mousePress(target, Qt::MouseButton(button));
    QCOMPARE(f.midi->sent, std::vector<std::uint32_t>{noteOn});
    // The note is the second byte of the message: 0x00642890 shifted right by 8 is 0x6428, and its
    // low byte 0x28 is 40.
    QCOMPARE(w.MidiNote(), int((noteOn >> 8) & 0xFF));
    QLabel* shown = upArrow ? w.up_arrow : w.down_arrow;
    QLabel* hidden = upArrow ? w.down_arrow : w.up_arrow;
    QVERIFY(shown->isVisible());
    QVERIFY(!hidden->isVisible());
    QCOMPARE(shown->pos(), arrowAt);
    QCOMPARE(shown->size(), QSize(49, 58));
    QTest::mouseRelease(target, Qt::MouseButton(button));
    // Masking with 0xFFFF keeps the status and the note and clears the velocity: 0x00642890
    // becomes 0x00002890. In MIDI a note-on with velocity 0 ends the note.
    QCOMPARE(f.midi->sent, (std::vector<std::uint32_t>{noteOn, noteOn & 0x0000FFFF}));
}

// A note that is still sounding must end even when the pointer has left the button before the
// release. Otherwise the string would go on ringing with nothing held down.
void ControlsTest::releaseOutsideTheButtonStillReleases()
{
    MainWindowFixture f;
    frmMain& w = f.load();
    w.show();
    f.midi->sent.clear();
    QTest::mousePress(w.Options[2], Qt::LeftButton);
    // Qt hands the release to the pressed button, with the pointer wherever it went.
    QTest::mouseRelease(w.Options[2], Qt::LeftButton, {}, QPoint(-120, 300));
    QCOMPARE(f.midi->sent, (std::vector<std::uint32_t>{0x00643290, 0x00003290}));
}

void ControlsTest::keyboardSelectionPlaysNothing()
{
    // Chosen with the arrow keys: the string is the current one (the repeat plays it) and
    // nothing sounds; Space held on it sounds it, as a held mouse button does.
    MainWindowFixture f;
    frmMain& w = f.load();
    w.show();
    // The result of the wait is ignored, so a platform that does not report the window as active
    // only costs the timeout here. The wait is there to let activation happen before the focus is
    // moved.
    QVERIFY(QTest::qWaitForWindowActive(&w) || true);
    f.midi->sent.clear();
    w.Options[0]->setFocus();
    // In a group of exclusive radio buttons an arrow key moves the focus and the check mark
    // together, so this single key both reaches and chooses the second string.
    QTest::keyClick(w.Options[0], Qt::Key_Down);
    QWidget* chosen = QApplication::focusWidget();
    QCOMPARE(chosen, static_cast<QWidget*>(w.Options[1]));
    QVERIFY(w.Options[1]->isChecked());
    // The choice shows only in the checked button and the current note, 45. No message has gone
    // out and both arrows stay hidden, because they belong to a held string.
    QVERIFY(f.midi->sent.empty());
    QCOMPARE(w.MidiNote(), 45);
    QVERIFY(w.up_arrow->isHidden());
    QVERIFY(w.down_arrow->isHidden());
    QTest::keyPress(chosen, Qt::Key_Space);
    // Pressing and releasing Space are sent separately, so the test can see the note begin and the
    // arrow appear while the key is still down.
    QCOMPARE(f.midi->sent, (std::vector<std::uint32_t>{0x00642D90}));
    QVERIFY(w.down_arrow->isVisible());
    QTest::keyRelease(chosen, Qt::Key_Space);
    QCOMPARE(f.midi->sent, (std::vector<std::uint32_t>{0x00642D90, 0x00002D90}));
    // An assistive tool's press (a click without the mouse) chooses it as well.
    w.Options[4]->click();
    // 59 is 0x3B, the note of the fifth string. The click comes without a mouse press or a key, so
    // the current note has to follow the button's checked state or click and not only its mouse
    // events.
    QCOMPARE(w.MidiNote(), 59);
}

void ControlsTest::withoutMidiThePressesStillMoveTheArrow()
{
    MainWindowFixture f;
    f.midiOpens = false;
    frmMain& w = f.load();
    w.show();
    QTest::mousePress(w.Options[4], Qt::LeftButton);
    QTest::mouseRelease(w.Options[4], Qt::LeftButton);
    // With no MIDI output nothing is sent, yet the arrow and the current note change as usual. The
    // message list is checked at the end too, so neither the load nor the press may complain about
    // the missing output.
    QVERIFY(f.midi->sent.empty());
    QVERIFY(w.up_arrow->isVisible());
    QCOMPARE(w.MidiNote(), 59);
    QVERIFY(f.messages.isEmpty());
}

void ControlsTest::repeatRow()
{
    MainWindowFixture f;
    frmMain& w = f.load();
    w.show();
    f.midi->sent.clear();

    // 31 is the largest whole number of seconds accepted; 32 is among the rejected values below.
    // The timer counts in milliseconds, hence the 31000.
    w.Text1->setText(QStringLiteral("31"));
    QTest::mouseClick(w.Check1, Qt::LeftButton);
    QVERIFY(w.Check1->isChecked());
    QVERIFY(w.repeatTimer().isActive());
    QCOMPARE(w.repeatTimer().interval(), 31000);
    QCOMPARE(f.midi->sent, std::vector<std::uint32_t>{0x00642890});

    QTest::mouseClick(w.Check1, Qt::LeftButton);
    QVERIFY(!w.Check1->isChecked());
    QVERIFY(!w.repeatTimer().isActive());
    // Switching the repeat off sends nothing, so the count stays at the one note that was played
    // when it was switched on.
    QCOMPARE(f.midi->sent.size(), 1u);

    // A rejected value is reported twice: once when the text changes and again when the box is
    // clicked. The list is cleared in between so that each report is counted alone. 0.5 is refused
    // although it is above zero, which agrees with 2.5 giving 2000 ms below: only whole seconds
    // count, and here none are left.
    for (const char* rejected : {"32", "0", "-3", "100000", "0.5"}) {
        f.messages.clear();
        w.Text1->setText(QString::fromLatin1(rejected));
        QCOMPARE(f.messages.size(), 1);
        f.messages.clear();
        QTest::mouseClick(w.Check1, Qt::LeftButton);
        QCOMPARE(f.messages, QStringList{"The number of seconds must be greater than zero and less than 32."});
        QVERIFY(!w.Check1->isChecked());
        QVERIFY(!w.repeatTimer().isActive());
    }
    QCOMPARE(f.midi->sent.size(), 1u);

    w.Text1->setText(QStringLiteral("2.5"));
    // The interval follows the text even while the timer is stopped, and the fraction is dropped:
    // 2.5 gives 2000 ms, not 2500.
    QCOMPARE(w.repeatTimer().interval(), 2000);
    // A short period, to see the ticks: each plays the current string and counts in panel 1.
    w.Text1->setText(QStringLiteral("1"));
    QTest::mouseClick(w.Check1, Qt::LeftButton);
    // The wait of 2.5 s leaves room for a tick that is due after one second. It ends as soon as
    // the panel shows 1, so normally before a second tick could add another note.
    QTRY_COMPARE_WITH_TIMEOUT(w.panels[0]->text(), QStringLiteral("1"), 2500);
    QCOMPARE(f.midi->sent.back(), 0x00642890u);
    // Three notes in all: one from the first switching on, one from switching on just now and one
    // from the first tick. The rejected values added none.
    QCOMPARE(f.midi->sent.size(), 3u);
}

void ControlsTest::typingFortyFiveOverFiveWhileRepeating()
{
    MainWindowFixture f;
    frmMain& w = f.load();
    w.show();
    QTest::mouseClick(w.Check1, Qt::LeftButton);
    QVERIFY(w.repeatTimer().isActive());
    w.Text1->setFocus();
    w.Text1->selectAll();
    // The keys arrive one by one. The 4 replaces the selected text and is valid, so the period
    // becomes 4000 ms; the 5 makes it 45, which is out of range, and that stops the repeat with a
    // single message.
    QTest::keyClicks(w.Text1, QStringLiteral("45"));
    QCOMPARE(f.messages, QStringList{"The number of seconds must be greater than zero and less than 32."});
    QVERIFY(!w.Check1->isChecked());
    QVERIFY(!w.repeatTimer().isActive());
    QCOMPARE(w.Text1->text(), QStringLiteral("45"));
    // The rejected 45 leaves the last valid period in the timer, the 4 seconds that stood for one
    // keystroke.
    QCOMPARE(w.repeatTimer().interval(), 4000);
    w.close();
    // What is stored on closing is the text as it stands in the box, even though that value was
    // refused.
    QCOMPARE(f.store.values.value("Startup/repeat_sec"), QStringLiteral("45"));
}

// The three ways reach the check box by different routes. The last one uses the action name that
// Qt's accessibility interface publishes, so the row also serves as the name to look up.
void ControlsTest::theRepeatBoxIsCheckedExactlyWhileTheTimerRuns_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("mouse") << "mouse";
    QTest::newRow("space key") << "space";
    QTest::newRow("assistive toggle") << QAccessibleActionInterface::toggleAction();
}

void ControlsTest::theRepeatBoxIsCheckedExactlyWhileTheTimerRuns()
{
    QFETCH(QString, how);
    MainWindowFixture f;
    frmMain& w = f.load();
    w.show();
    f.midi->sent.clear();
    // A failed check inside this lambda leaves only the lambda, not the test case. The case is
    // still marked as failed, and the lines after the call go on running.
    auto toggle = [&] {
        if (how == "mouse") {
            QTest::mouseClick(w.Check1, Qt::LeftButton);
        } else if (how == "space") {
            w.Check1->setFocus();
            QTest::keyClick(w.Check1, Qt::Key_Space);
        } else {
            QAccessibleInterface* box = QAccessible::queryAccessibleInterface(w.Check1);
            QVERIFY(box && box->actionInterface());
            QVERIFY(box->actionInterface()->actionNames().contains(how));
            box->actionInterface()->doAction(how);
        }
    };
    toggle();
    // The timer is polled and not read at once, so a toggle that takes effect only after a turn of
    // the event loop passes as well.
    QTRY_VERIFY(w.repeatTimer().isActive());
    QVERIFY(w.Check1->isChecked());
    QCOMPARE(f.midi->sent, std::vector<std::uint32_t>{0x00642890}); // the note at once
    toggle();
    QTRY_VERIFY(!w.repeatTimer().isActive());
    QVERIFY(!w.Check1->isChecked());
    QCOMPARE(f.midi->sent.size(), 1u);
}

// The form holds the captions Designer shows; they are Standard's, the tuning the load falls back on.
void ControlsTest::theFormShowsStandardTuningBeforeTheLoad()
{
    // The window is only created here, not loaded, so the captions read below are those the form
    // was built with.
    MainWindowFixture f;
    frmMain& w = f.create();
    for (std::size_t i = 0; i < w.Options.size(); ++i)
        QCOMPARE(w.Options[i]->text(), QString::fromStdString(Tuning::standard().caption(i)));
}

void ControlsTest::everyCaptionFitsItsControl()
{
    MainWindowFixture f;
    frmMain& w = f.load();
    w.show();
    QList<QWidget*> captioned{w.Label1, w.Label2, w.Label3, w.Label4, w.Check1};
    for (QRadioButton* option : w.Options)
        captioned << option;
    // The size hint is the width the style wants for the text together with its indicator and
    // margins. If it is wider than the fixed control, the end of the caption is cut off.
    for (QWidget* control : captioned)
        QVERIFY2(control->sizeHint().width() <= control->width(), qPrintable(control->objectName()));
    // With the face the window is designed for, nothing had to shrink.
    if (QFontInfo(w.Options[5]->font()).family() == QStringLiteral("Liberation Sans"))
        QCOMPARE(w.Options[5]->font().pointSizeF(), 9.75);
}

void ControlsTest::everyCaptionFitsInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    const QStringList translations = QDir(QStringLiteral(CORVALE_QM_DIR)).entryList({QStringLiteral("corvale_*.qm")});
    // Without this check a wrong directory would give an empty list, and no language would be
    // tested.
    QVERIFY(translations.size() >= 8);
    for (const QString& file : translations) {
        // "corvale_" is 8 characters long and ".qm" is 3, so "corvale_de.qm" becomes "de.qm" and
        // then "de".
        const QString language = file.mid(8).chopped(3);
        QTest::newRow(qPrintable(language)) << language;
    }
}

// Translated, each caption still fits its fixed control, at 7 pt or more, in every tuning.
void ControlsTest::everyCaptionFitsInEveryLanguage()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("corvale_") + language, QStringLiteral(CORVALE_QM_DIR)));
    // The translator is installed before the window exists, so the window takes its texts from it
    // while it is being built and loaded.
    QCoreApplication::installTranslator(&translator);
    // A failed check returns from the function at once, so only a guard can be relied on to remove
    // the translator. It is declared before the fixture and therefore runs after the window is
    // gone, but while the translator itself still exists.
    const auto removeTranslator = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });

    MainWindowFixture f;
    frmMain& w = f.load();
    w.show();
    // This proves that the window really took the translation. If it had stayed in English, the
    // width checks below would pass without testing this language.
    QCOMPARE(w.mnuFile->title(), translator.translate("frmMain", "&File"));
    for (QAction* tuning : w.mnuTuning->actions()) {
        if (!tuning->isCheckable())
            continue; // Edit Tunings... opens its dialog
        // Triggering the item switches the tuning and with it the string captions, so the widths
        // are measured afresh for each tuning.
        tuning->trigger();
        QList<QWidget*> captioned{w.Label1, w.Label2, w.Label3, w.Label4, w.Check1};
        for (QRadioButton* option : w.Options)
            captioned << option;
        for (QWidget* control : captioned) {
            // Labels, check boxes and radio buttons share no base class with a text() method, but
            // each of them has a property named "text".
            const QString caption = control->property("text").toString();
            QVERIFY2(control->sizeHint().width() <= control->width(),
                     qPrintable(tuning->text() + QStringLiteral(": ") + control->objectName() + QStringLiteral(" \"")
                                + caption + QStringLiteral("\"")));
            QVERIFY2(control->font().pointSizeF() >= 7.0,
                     qPrintable(control->objectName() + QStringLiteral(" ") + caption));
        }
    }
    // The switch's captions inside its face (a push button's size hint has a floor of its own).
    QCOMPARE(w.Command1->text(), translator.translate("Messages", "OFF"));
    // Only one of the two captions is on the button at a time, so both are measured directly, with
    // 8 pixels kept free in the width of the button.
    for (const char* caption : {"ON", "OFF"}) {
        const QString text = translator.translate("Messages", caption);
        QVERIFY2(w.Command1->fontMetrics().horizontalAdvance(text) + 8 <= w.Command1->width(), qPrintable(text));
    }
}

// DejaVu Sans, the wider face a Debian desktop falls back to, on the longest string caption.
void ControlsTest::aWiderFallbackFaceIsMadeToFit()
{
    QWidget frame;
    QRadioButton option(&frame);
    option.setGeometry(16, 144, 193, 25);
    QFont wide(QStringLiteral("DejaVu Sans"));
    wide.setPointSizeF(9.75);
    option.setFont(wide);
    option.setText(QStringLiteral("E (String #6 - Bottom String)"));
    // A QFont holds only the family that was asked for. QFontInfo tells which one is really used,
    // so a machine without this face skips the case and does not measure some other font.
    if (QFontInfo(option.font()).family() != QStringLiteral("DejaVu Sans"))
        QSKIP("DejaVu Sans is not installed");
    QVERIFY(option.sizeHint().width() > option.width()); // as designed, it would be cut off
    FitCaption::Apply(option);
    QVERIFY(option.sizeHint().width() <= option.width());
    QVERIFY(option.font().pointSizeF() >= 8.0);
    // A shorter caption gets the design size back.
    option.setText(QStringLiteral("A (String #2)"));
    // By now the button carries the reduced font from the first call. Getting 9.75 back means that
    // the fitting starts from the design size each time and not from the size it last set;
    // otherwise captions could only ever shrink.
    FitCaption::Apply(option);
    QCOMPARE(option.font().pointSizeF(), 9.75);
}

// Under a wider face alone, the six strings' captions keep one size among them, the largest at
// which all fit: the long lowest and highest ones no longer shrink beside the others.
void ControlsTest::theStringCaptionsFitAsOneGroup()
{
    QWidget frame;
    std::array<QRadioButton*, 6> options{};
    const QStringList captions = {
        "E (String #1 - Top String)",   "A (String #2)", "D (String #3)", "G (String #4)", "B (String #5)",
        "E (String #6 - Bottom String)"};
    QFont wide(QStringLiteral("DejaVu Sans"));
    wide.setPointSizeF(9.75);
    for (std::size_t i = 0; i < options.size(); ++i) {
        options[i] = new QRadioButton(captions[static_cast<qsizetype>(i)], &frame);
        // The buttons are laid out 30 pixels apart, from y = 24 to y = 174, all 193 wide. With
        // equal widths, the longest caption decides the size of the whole group.
        options[i]->setGeometry(16, 24 + 30 * static_cast<int>(i), 193, 25);
        options[i]->setFont(wide);
    }
    if (QFontInfo(options[0]->font()).family() != QStringLiteral("DejaVu Sans"))
        QSKIP("DejaVu Sans is not installed");
    // An array of QRadioButton pointers does not convert to an array of QWidget pointers, so the
    // elements are copied over one by one.
    const std::array<QWidget*, 6> group{options[0], options[1], options[2], options[3], options[4], options[5]};
    FitCaption::ApplyToGroup(group);
    for (const QRadioButton* option : options) {
        QCOMPARE(option->font().pointSizeF(), options[0]->font().pointSizeF());
        QVERIFY2(option->sizeHint().width() <= option->width(), qPrintable(option->text()));
    }
    // The group really had to shrink. Without this check the case would also pass if the captions
    // had fitted at the design size and nothing had been done.
    QVERIFY(options[0]->font().pointSizeF() < 9.75);
    QVERIFY(options[0]->font().pointSizeF() >= 8.0);
}

// Where the program draws its own title bar (Qt's decoration on Wayland), the dialog's title is
// whole: "Reference P" was all that showed.
void ControlsTest::theReferencePitchDialogIsWideEnoughForItsTitle()
{
    ReferencePitchDialog dialog(440);
    QFont bold = dialog.font();
    bold.setBold(true);
    // The title is measured in bold, which is generally wider than the dialog's normal face, and
    // the room for the title bar's buttons is added on top.
    QVERIFY(dialog.width() >= QFontMetrics(bold).horizontalAdvance(dialog.windowTitle())
                + ReferencePitchDialog::kTitleBarButtonsPixels);
    // Equal minimum and maximum sizes mean that the user cannot resize the dialog, so a title that
    // does not fit could not be uncovered by hand.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
}

// Strum mode's rows stand as the string buttons do, String #1 (the low E) at the top, and a
// string's marker is drawn in its own row.
void ControlsTest::theStrumRowsStandInTheButtonsOrder()
{
    MainWindowFixture f;
    frmMain& w = f.load();
    for (std::size_t k = 0; k + 1 < w.Options.size(); ++k) {
        QVERIFY(w.Options[k]->y() < w.Options[k + 1]->y());
        // The bottom of a row may touch the top of the next. The small tolerance absorbs rounding
        // in the floating-point row heights.
        QVERIFY(meter::StrumRow(k).bottom() <= meter::StrumRow(k + 1).top() + 1e-9);
    }
    TuningMeter& shown = *w.TuningMeter1;
    shown.resize(TuningMeter::kLogicalWidth, TuningMeter::kLogicalHeight);
    // The present setup is read, changed in one field and handed back, so the meter keeps its
    // other settings.
    MeterSetup setup = shown.setup();
    setup.strumMode = true;
    shown.configure(setup);
    StrumReading strum;
    // Only the first string gets a reading, exactly in tune at 82.41 Hz, the low E. The other five
    // keep their default state, so a marker drawn in the wrong row would show up there.
    strum.strings[0] = {true, 82.41, 0.0};
    shown.ShowStrum(strum);
    // On a screen with a scale factor the grabbed picture has more pixels than the widget has
    // units. Scaling it back lets the row rectangles be used directly as pixel coordinates.
    const QImage face = shown.grab().toImage().scaled(TuningMeter::kLogicalWidth, TuningMeter::kLogicalHeight);
    auto greenIn = [&](const QRectF& row) {
        int green = 0;
        for (int y = static_cast<int>(row.top()) + 1; y < static_cast<int>(row.bottom()); ++y)
            for (int x = static_cast<int>(row.left()); x < static_cast<int>(row.right()); ++x) {
                const QColor c = face.pixelColor(x, y);
                // A pixel counts as green when its green channel exceeds both red and blue by more
                // than 40. Grey, black and white have equal channels and do not count: (60, 180,
                // 70) adds one, (200, 200, 200) adds nothing.
                green += c.green() > c.red() + 40 && c.green() > c.blue() + 40;
            }
        return green;
    };
    // The two rows are compared with each other and not with a fixed number, so green that the
    // face may draw alike in both cancels out and only the marker decides.
    QVERIFY(greenIn(meter::StrumRow(0)) > greenIn(meter::StrumRow(5)));
}

void ControlsTest::captureSwitchTriggers()
{
    MainWindowFixture f;
    frmMain& w = f.load();
    w.show();
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    QVERIFY(w.RecordOn());
    QCOMPARE(w.Command1->text(), QStringLiteral("ON"));
    QCOMPARE(w.stat_label->text(), QStringLiteral("Recording"));
    QCOMPARE(w.stat_label->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    QVERIFY(w.mnuOn->isChecked());
    QVERIFY(!w.mnuOff->isChecked());
    f.recorder->raiseLevel(73);
    QCOMPARE(w.progress->value(), 73);

    // Tuner > On while capture runs switches it off.
    w.mnuOn->trigger();
    // The two menu items show the state through their check marks but act as a switch: choosing
    // the one that is already checked flips the state, here from on to off and below from off to
    // on.
    QVERIFY(!w.RecordOn());
    // Stopping clears the level bar. The 73 raised above would otherwise stay on show with nothing
    // being recorded.
    QCOMPARE(w.progress->value(), 0);
    QVERIFY(!w.mnuOn->isChecked());
    QVERIFY(w.mnuOff->isChecked());
    QCOMPARE(w.stat_label->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    // Tuner > Off while off switches it on.
    w.mnuOff->trigger();
    QVERIFY(w.RecordOn());
    QVERIFY(w.mnuOn->isChecked());
    QVERIFY(!w.mnuOff->isChecked());

    // A failed start changes nothing and says why.
    w.mnuOff->trigger();
    // The recorder is made to refuse only after capture has been switched off again, so the click
    // below is an attempt to start and not a stop.
    f.recorder->startSucceeds = false;
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    QVERIFY(!w.RecordOn());
    QCOMPARE(w.Command1->text(), QStringLiteral("OFF"));
    QVERIFY(w.mnuOff->isChecked());
    // The list was not cleared in this case, so this also shows that none of the earlier starts
    // and stops raised a message. The part after the colon is the reason for the failure.
    QCOMPARE(f.messages, QStringList{"Listening could not be started: the server refused"});
}

// The expected message is the character's code in decimal: 32 for a space, 97 for a small a, 53
// for the digit 5. Only the space also switches the capture.
void ControlsTest::keysTypedToTheWindow_data()
{
    QTest::addColumn<QChar>("key");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("toggles");
    QTest::newRow("space") << QChar(' ') << "32" << true;
    QTest::newRow("letter") << QChar('a') << "97" << false;
    QTest::newRow("digit") << QChar('5') << "53" << false;
}

void ControlsTest::keysTypedToTheWindow()
{
    QFETCH(QChar, key);
    QFETCH(QString, message);
    QFETCH(bool, toggles);

    MainWindowFixture f;
    frmMain& w = f.load();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.activateWindow();
    // No control holds the focus: the key reaches the window.
    if (QWidget* focus = QApplication::focusWidget())
        focus->clearFocus();
    QTest::keyClick(&w, key.toLatin1());
    // The space shows its code like the other keys and switches the capture as well; the one does
    // not replace the other.
    QCOMPARE(f.messages, QStringList{message});
    QCOMPARE(w.RecordOn(), toggles);
}

void ControlsTest::keysTypedIntoAControlAreTheControls()
{
    MainWindowFixture f;
    frmMain& w = f.load();
    w.show();
    w.Text1->setFocus();
    w.Text1->selectAll();
    QTest::keyClicks(w.Text1, QStringLiteral(" 7"));
    w.Command1->setFocus();
    // The key goes straight to the slider, whichever widget has the focus. Like the space typed
    // into the text box before it, it must be used up there and not climb to the window, which
    // would show its code or start the capture.
    QTest::keyClick(w.Slider1, Qt::Key_Right);
    QVERIFY(f.messages.isEmpty());
    QVERIFY(!w.RecordOn());
}

void ControlsTest::aClickOnTheBackgroundOrTheGuitarLeavesTheFocusWhereItWas()
{
    MainWindowFixture f;
    frmMain& w = f.load();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.activateWindow();
    w.Slider1->setFocus();
    // Setting the focus takes effect for the application only once the window is active, which may
    // need some turns of the event loop.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.Slider1));
    QWidget* background = w.centralWidget();
    // The point lies 8 pixels from the left edge and 12 above the bottom, meant to hit the bare
    // background and not one of the controls.
    QTest::mouseClick(background, Qt::LeftButton, {}, QPoint(8, background->height() - 12));
    QTest::mouseClick(w.guitar, Qt::LeftButton, {}, QPoint(40, 40));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.Slider1));
    // Typing then goes to the slider, not into boxes of key codes.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(f.messages.isEmpty());
    QVERIFY(!w.RecordOn());
}

void ControlsTest::thePicturesFollowTheScreensScale()
{
    MainWindowFixture f;
    frmMain& w = f.load();
    w.show();
    // As drawn for a screen of three times the scale, before the window moved to this one.
    w.renderPictures(3.0);
    QCOMPARE(w.guitar->pixmap().devicePixelRatio(), 3.0);
    // The event is sent by hand, so no second screen is needed. sendEvent returns after the window
    // has handled it, and the results can be read at once.
    QEvent moved(QEvent::ScreenChangeInternal);
    QApplication::sendEvent(&w, &moved);
    QCOMPARE(w.picturesRatio(), w.devicePixelRatioF());
    QCOMPARE(w.guitar->pixmap().devicePixelRatio(), w.devicePixelRatioF());
    // A pixmap's size is in device pixels and a widget's in logical ones. At a ratio of 2 a label
    // 100 wide needs a pixmap 200 wide to look sharp.
    QCOMPARE(w.guitar->pixmap().size(), w.guitar->size() * w.devicePixelRatioF());
    QCOMPARE(w.up_arrow->pixmap().devicePixelRatio(), w.devicePixelRatioF());
}

void ControlsTest::aboutBox()
{
    MainWindowFixture f;
    frmMain& w = f.load();
    w.show();
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Escape)}) {
        // Opening the box blocks until it is closed, so the checks are queued beforehand and run
        // inside the box's own event loop. The key click comes last because it closes the box and
        // lets the menu trigger return.
        QTimer::singleShot(0, [key] {
            auto* about = qobject_cast<frmAbout*>(QApplication::activeModalWidget());
            QVERIFY(about);
            QCOMPARE(about->windowTitle(), QStringLiteral("About Corvale"));
            QCOMPARE(about->lblTitle->text(), QStringLiteral("Corvale"));
            QCOMPARE(about->lblVersion->text(), QStringLiteral("Version 1.2.0"));
            QCOMPARE(about->size(), QSize(391, 168));
            QCOMPARE(about->cmdOK->geometry(), QRect(283, 136, 98, 23));
            QVERIFY(about->cmdOK->isDefault());
            QTest::keyClick(about, Qt::Key(key));
        });
        w.mnuHelpAbout->trigger();
        QVERIFY(!QApplication::activeModalWidget());
    }
    // Zeros are kept in every place, and a part may have more than one digit.
    QCOMPARE(frmAbout::VersionLine(2, 0, 0), QStringLiteral("Version 2.0.0"));
    QCOMPARE(frmAbout::VersionLine(1, 12, 3), QStringLiteral("Version 1.12.3"));
}

void ControlsTest::everyTextIsReadableUnderAnyPalette_data()
{
    QTest::addColumn<QPalette>("theme");
    QTest::newRow("the style's own") << QApplication::style()->standardPalette();
    // GNOME's dark style, as Debian's GTK platform theme hands it to Qt (Adwaita-dark's colours).
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xec));
    dark.setColor(QPalette::Base, QColor(0x2d, 0x2d, 0x2d));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xec));
    dark.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
    dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xec));
    dark.setColor(QPalette::Highlight, QColor(0x15, 0x53, 0x9e));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    QTest::newRow("GNOME dark") << dark;
    // The third theme differs from the dark one only in its pure white window and button text, so
    // it covers text colours that would vanish on a light background.
    QPalette white = dark;
    white.setColor(QPalette::WindowText, Qt::white);
    white.setColor(QPalette::ButtonText, Qt::white);
    QTest::newRow("white text") << white;
}

// Every text of the window and the About box stands out at 4.5:1 at least from what it is drawn
// on, whatever palette the desktop's theme gives the program.
void ControlsTest::everyTextIsReadableUnderAnyPalette()
{
    QFETCH(QPalette, theme);
    const QPalette before = QApplication::palette();
    QApplication::setPalette(theme);
    // The palette belongs to the application and would leak into later cases, also after a failed
    // check. The guard is declared before the fixture, so the window is destroyed before the old
    // palette returns.
    const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
    auto check = [](QWidget& top) {
        for (QWidget* widget : top.findChildren<QWidget*>()) {
            const QPalette& p = widget->palette();
            // Which colours matter depends on the kind of widget: a label draws WindowText on
            // Window, a button ButtonText on Button. A widget of a kind not listed leaves the list
            // empty and is passed over, so a new kind of control with text has to be added here.
            QList<std::pair<QPalette::ColorRole, QPalette::ColorRole>> pairs;
            if (qobject_cast<QLabel*>(widget) || qobject_cast<QRadioButton*>(widget) || qobject_cast<QCheckBox*>(widget)
                || qobject_cast<QStatusBar*>(widget) || qobject_cast<QGroupBox*>(widget))
                pairs = {{QPalette::WindowText, QPalette::Window}};
            else if (qobject_cast<QMenuBar*>(widget))
                pairs = {{QPalette::WindowText, QPalette::Window}, {QPalette::ButtonText, QPalette::Window}};
            else if (qobject_cast<QPushButton*>(widget))
                pairs = {{QPalette::ButtonText, QPalette::Button}};
            else if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget))
                pairs = {{QPalette::Text, QPalette::Base}, {QPalette::ButtonText, QPalette::Button}};
            for (const auto& [ink, ground] : pairs) {
                const double contrast = DesignedPalette::Contrast(p.color(ink), p.color(ground));
                QVERIFY2(contrast >= 4.5,
                         qPrintable(QStringLiteral("%1 %2: %3:1")
                                        .arg(widget->metaObject()->className(), widget->objectName())
                                        .arg(contrast, 0, 'f', 1)));
            }
        }
    };
    MainWindowFixture f;
    frmMain& w = f.load();
    check(w);
    frmAbout about(&w);
    check(about);
    // The About box must also share the main window's background, since two different palettes
    // could each pass the contrast check.
    QCOMPARE(about.palette().color(QPalette::Window), w.palette().color(QPalette::Window));
}

// The help viewer on the screen: one an earlier case closed may not be freed yet (its engine
// finishes on threads of its own), and the top-level widgets come in no set order.
namespace {
HelpWindow* shownHelp()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* h = qobject_cast<HelpWindow*>(top); h && h->isVisible())
            return h;
    // The result is null when no viewer is visible, so callers check it before use.
    return nullptr;
}
} // namespace

void ControlsTest::helpWithoutAFile()
{
    MainWindowFixture f;
    frmMain& w = f.load();
    w.mnuHelpContents->trigger();
    w.mnuHelpSearchForHelpOn->trigger();
    const QString text = QStringLiteral(
        "Unable to display Help Contents. There is no Help associated with this project.");
    // Neither menu item has a help file to open, so each gives the same text, once.
    QCOMPARE(f.messages, (QStringList{text, text}));
}

void ControlsTest::helpWithAMissingFileIsReportedByTheViewer()
{
    MainWindowFixture f;
    f.helpFile = QStringLiteral("/nonexistent/corvale.qch");
    frmMain& w = f.load();
    w.mnuHelpContents->trigger();
    // A path that is set but leads nowhere is treated differently from no path at all: the viewer
    // opens and names the file on its page, and no message box appears.
    QVERIFY(f.messages.isEmpty());
    HelpWindow* help = shownHelp();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QVERIFY(help->page()->toPlainText().contains("/nonexistent/corvale.qch"));
    // The unload closes the viewer with the main window.
    QPointer<HelpWindow> guard(help);
    w.close();
    // The viewer may be freed later than it is hidden, so either state counts as closed. The
    // guarded pointer turns null on deletion and is never left dangling.
    QVERIFY(guard.isNull() || !guard->isVisible());
}

void ControlsTest::helpOpensContentsAndTheIndex()
{
    MainWindowFixture f;
    f.helpFile = QStringLiteral(CORVALE_HELP_FILE_BUILT);
    frmMain& w = f.load();
    w.mnuHelpContents->trigger();
    HelpWindow* help = shownHelp();
    QVERIFY(help);
    QCOMPARE(help->problem(), QString());
    QCOMPARE(help->tabs()->currentIndex(), 0);
    // The page is filled while the event loop runs, so its text is polled for.
    QTRY_VERIFY(help->page()->toPlainText().contains("Getting started"));

    w.mnuHelpSearchForHelpOn->trigger();
    // The same pointer is used again: the second menu item turns the open viewer to its other tab
    // and does not open another window.
    QCOMPARE(help->tabs()->currentIndex(), 1);
    QCOMPARE(help->keywordBox()->text(), QString());
    QVERIFY(f.messages.isEmpty());
    w.close();
}

// Closed the moment it opens, while the engine may still be building its contents and index on
// threads of its own: the viewer is gone from the screen at once, and freed once they are done.
void ControlsTest::helpClosedAsSoonAsOpenedHidesAndGoes()
{
    MainWindowFixture f;
    f.helpFile = QStringLiteral(CORVALE_HELP_FILE_BUILT);
    frmMain& w = f.load();
    w.mnuHelpContents->trigger();
    QPointer<HelpWindow> help = shownHelp();
    QVERIFY(help);
    help->close();
    QVERIFY(!help->isVisible());
    // Being hidden is checked straight after the close, being freed only by polling, because the
    // deletion waits for the engine. The guarded pointer is what makes the deletion visible here.
    QTRY_VERIFY(help.isNull());
    w.close();
}

void ControlsTest::theKeyboardReachesEveryMenuItem_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : {"en", "de", "fr", "ja", "ru"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// Every item of the Tuner menu and of its Tuning submenu has an access key of its own, in every
// language; F1 and Ctrl+Q do what desktop programs make them do.
void ControlsTest::theKeyboardReachesEveryMenuItem()
{
    QFETCH(QString, language);
    QTranslator translator;
    // English is the language of the source texts, so no translator is loaded for it. The guard
    // below still runs; removing a translator that was never installed has no effect.
    if (language != QStringLiteral("en")) {
        QVERIFY(translator.load(QStringLiteral("corvale_") + language, QStringLiteral(CORVALE_QM_DIR)));
        QCoreApplication::installTranslator(&translator);
    }
    const auto restore = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    MainWindowFixture f;
    // Tunings of the player's own too, one named with a letter every item has taken already.
    for (const auto& [number, name] : {std::pair{1, "DADGAD Low"}, std::pair{2, "Standard & Sweet"}}) {
        // The tunings are stored before the load, which is when the window builds its menu from
        // them. The second name contains an ampersand, which Qt would otherwise read as the mark
        // of an access key.
        f.store.values[QStringLiteral("Tunings/custom_%1_name").arg(number)] = QString::fromUtf8(name);
        f.store.values[QStringLiteral("Tunings/custom_%1_notes").arg(number)] = QStringLiteral("D2 A2 D3 G3 A3 D4");
    }
    frmMain& w = f.load();
    // The number of entries is fixed first, so the loop below cannot pass merely because items are
    // absent from the menu.
    QCOMPARE(w.mnuTuning->actions().size(), qsizetype(Tuning::all().size() + 5));
    for (const QMenu* menu : {w.mnuTuner, w.mnuTuning, w.mnuCapo}) {
        // The set starts empty for each menu, since an access key has to be unique only among the
        // items that are open together.
        QSet<QChar> keys;
        for (const QAction* item : menu->actions()) {
            if (item->isSeparator())
                continue;
            const QString text = item->text();
            const qsizetype at = text.indexOf(QLatin1Char('&'));
            QVERIFY2(at >= 0 && at + 1 < text.size(), qPrintable(text));
            // Access keys ignore case, so they are compared in lower case: "&Standard" and
            // "Dou&ble drop" give s and b, while "&Save" would clash with the first.
            const QChar key = text[at + 1].toLower();
            QVERIFY2(!keys.contains(key), qPrintable(text));
            keys.insert(key);
        }
    }
    QVERIFY(w.mnuHelpContents->shortcuts().contains(QKeySequence(Qt::Key_F1)));
    QVERIFY(w.mnuFileExit->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Q)));
}

void ControlsTest::f1OpensTheHelpAndEscOrCtrlWCloseIt_data()
{
    QTest::addColumn<QKeySequence>("close");
    QTest::newRow("Esc") << QKeySequence(Qt::Key_Escape);
    QTest::newRow("Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_W);
}

void ControlsTest::f1OpensTheHelpAndEscOrCtrlWCloseIt()
{
    QFETCH(QKeySequence, close);
    MainWindowFixture f;
    f.helpFile = QStringLiteral(CORVALE_HELP_FILE_BUILT);
    frmMain& w = f.load();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::keyClick(&w, Qt::Key_F1);
    QPointer<HelpWindow> help = shownHelp();
    QVERIFY(help);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    help->activateWindow();
    // The keys that close the viewer are shortcuts, and Qt delivers those only to the active
    // window, so the test waits for the activation before typing.
    QTRY_VERIFY(help->isActiveWindow());
    QTest::keySequence(help.data(), close);
    QTRY_VERIFY(!help || !help->isVisible());
    w.close();
}

// The macro supplies a main function that creates the QApplication and runs the slots. The
// generated moc code is included after it because a Q_OBJECT class defined in a source file has no
// header for moc to serve.
QTEST_MAIN(ControlsTest)
#include "ControlsTest.moc"
