/*
 * Feeds fixed frequencies, setups and clipping flags to a TuningMeter and checks what comes out in
 * its accessible description, in the state of its reading view and, for focus and clipping, in
 * grabbed pixels. A frequency goes in through ShowFrequency, and the test reads the result back at
 * once, or waits where easing, dimming or the strobe needs the event loop to run. Each test
 * function builds its own meter, because a reading depends on those before it: a first reading
 * places the needle directly, a later one of the same note eases it. The slots ending in _data
 * supply the rows that Qt Test passes to the slot of the same name.
 */
#include "EventCounter.h"
#include "HistoryStrip.h"
#include "MeterFace.h"
#include "MeterLayout.h"
#include "ReadingView.h"
#include "StrobeBand.h"
#include "StrumRows.h"
#include "TuningMeter.h"

#include <QLineEdit>
#include <QLocale>
#include <QScopeGuard>
#include <QTest>
#include <QTranslator>

#include <array>
#include <cmath>

using namespace corvale;

namespace {
using SixStrings = std::array<std::int16_t, 6>;
} // namespace
// Qt Test stores a data column as a metatype, so the array has to be declared as one before
// addColumn and QFETCH can use it. The macro must stand at global scope, and the alias keeps the
// comma in the array's template arguments from splitting the macro's argument in two.
Q_DECLARE_METATYPE(SixStrings)

class TuningMeterTest : public QObject {
    Q_OBJECT

private slots:
    void describesEachReading();
    void aNewNoteSnapsTheNeedleAndTheSameNoteEasesIt();
    void dimsAfterTheHoldTimeButKeepsTheNote();
    void anAbsurdReferenceFallsBackTo440();
    void idleRunsNoTimer();
    void showsWhenItHasTheKeyboard();
    void theStrobeDriftsWithTheDeviationAndStandsStillInTune();
    void aBlockAndASlowStrobeShareOnePaint();
    void theHistoryKeepsTenSecondsOfReadings();
    void faceAndDescriptionShowTheFilteredValue();
    void namesNotesAsTheTuningDoes();
    void guitarModeReadsTheNearestString_data();
    void guitarModeReadsTheNearestString();
    void aSweetenedStringReadsAgainstItsTarget_data();
    void aSweetenedStringReadsAgainstItsTarget();
    void saysWhenTheInputClips_data();
    void saysWhenTheInputClips();
    void theFaceWritesNumbersAsTheLanguageDoes_data();
    void theFaceWritesNumbersAsTheLanguageDoes();
};

void TuningMeterTest::describesEachReading()
{
    TuningMeter meter;
    QCOMPARE(meter.accessibleName(), QStringLiteral("Tuning meter"));
    QCOMPARE(meter.accessibleDescription(), QStringLiteral("No reading"));
    // Equal-tempered E4 is 329.63 Hz, and 1200 * log2(327.88 / 329.63) gives the -9.2 cents
    // expected here.
    meter.ShowFrequency(327.88104f);
    QCOMPARE(meter.accessibleDescription(), QStringLiteral("E4, -9.2 cents, 327.88 Hz"));
    meter.ShowFrequency(82.276123f);
    QCOMPARE(meter.accessibleDescription(), QStringLiteral("E2, -2.7 cents, 82.28 Hz"));
    // Zero and negative frequencies carry no pitch: they must leave the last reading in place,
    // neither clearing it nor turning it into a note.
    meter.ShowFrequency(0.0f);
    meter.ShowFrequency(-3.0f);
    QCOMPARE(meter.accessibleDescription(), QStringLiteral("E2, -2.7 cents, 82.28 Hz"));
}

void TuningMeterTest::aNewNoteSnapsTheNeedleAndTheSameNoteEasesIt()
{
    TuningMeter meter;
    // One percent is 1200 * log2(1.01) = 17.2 cents, still well within E4, so the next reading
    // counts as the same note.
    meter.ShowFrequency(329.63f * 1.01f); // E4, +17 cents
    QCOMPARE(meter.readingView().needleCents(), meter.readingView().targetCents()); // no sweep: it starts there
    const double first = meter.readingView().needleCents();
    QVERIFY(qAbs(first - 17.2) < 0.2);
    meter.ShowFrequency(329.63f); // E4, 0 cents: the needle eases over
    QVERIFY(meter.readingView().isAnimating());
    // No event loop has run since the second reading, so the needle must still stand exactly where
    // it was. Only the target may have moved; the animation closes the gap later.
    QVERIFY(meter.readingView().needleCents() == first);
    QTRY_VERIFY_WITH_TIMEOUT(std::abs(meter.readingView().needleCents() - meter.readingView().targetCents()) < 1e-9,
                             3000);
    // The target stays just above zero because 329.63 Hz lies about 0.01 cents above
    // equal-tempered E4. A strict comparison with zero therefore holds even if the earlier sharp
    // reading has no influence left.
    QVERIFY(meter.readingView().targetCents() < first && meter.readingView().targetCents() > 0.0);
    meter.ShowFrequency(110.0f); // A2: a new string starts afresh
    // Checked without waiting: if the needle eased across from E4, or the old readings were mixed
    // into the new note, it would not be at A2's zero yet.
    QVERIFY(qAbs(meter.readingView().needleCents()) < 0.1);
}

void TuningMeterTest::dimsAfterTheHoldTimeButKeepsTheNote()
{
    TuningMeter meter;
    // A hold of 50 ms keeps the test short. The two seconds allowed below are only an upper limit
    // for a slow machine.
    meter.readingView().setHoldTime(50);
    meter.ShowFrequency(110.0f);
    QVERIFY(!meter.readingView().isDimmed());
    QTRY_VERIFY_WITH_TIMEOUT(meter.readingView().isDimmed(), 2000);
    QVERIFY(meter.readingView().lastReading().has_value());
    QCOMPARE(QString::fromStdString(meter.readingView().lastReading()->noteName), QStringLiteral("A"));
    // The same frequency again is enough to light the face: what ends the dimming is that a
    // reading arrived, not that its value changed.
    meter.ShowFrequency(110.0f);
    QVERIFY(!meter.readingView().isDimmed());
}

void TuningMeterTest::anAbsurdReferenceFallsBackTo440()
{
    TuningMeter meter;
    meter.TuningFreq(432);
    QCOMPARE(meter.referenceHz(), 432.0);
    // The reference is 432 at this point, so the check tells a fallback to 440 from simply keeping
    // the previous value.
    meter.TuningFreq(0);
    QCOMPARE(meter.referenceHz(), 440.0);
    meter.TuningFreq(-32768);
    QCOMPARE(meter.referenceHz(), 440.0);
    meter.TuningFreq(432);
    // Shows that the reference reaches the note calculation: against 440 Hz the same tone would
    // read about 31.8 cents flat instead of 0.0.
    meter.ShowFrequency(432.0f);
    QCOMPARE(meter.accessibleDescription(), QStringLiteral("A4, 0.0 cents, 432.00 Hz"));
    // A tenth of a hertz, from the settings: the face shows it where there is one.
    MeterSetup tenth;
    tenth.referenceHz = 442.5;
    meter.configure(tenth);
    QCOMPARE(meter.referenceHz(), 442.5);
    QCOMPARE(meter::ReferenceText(442.5), QStringLiteral("A4 = 442.5 Hz"));
    QCOMPARE(meter::ReferenceText(440.0), QStringLiteral("A4 = 440 Hz"));
}

void TuningMeterTest::idleRunsNoTimer()
{
    TuningMeter meter;
    meter.readingView().setHoldTime(30);
    meter.show();
    meter.ShowFrequency(200.0f);
    // Both tones are G3, at about +35 and +44 cents, so the second one starts an easing movement
    // and the strobe has a deviation to follow. The meter then has real animation to bring to
    // rest.
    meter.ShowFrequency(201.0f);
    // Both conditions are tested together in one expression, so the timers are looked at only once
    // the movement has ended and the hold time has run out as well.
    QTRY_VERIFY_WITH_TIMEOUT(!meter.readingView().isAnimating() && meter.readingView().isDimmed(), 3000);
    const QList<QTimer*> timers = meter.findChildren<QTimer*>();
    for (QTimer* timer : timers)
        QVERIFY(!timer->isActive());
}

void TuningMeterTest::showsWhenItHasTheKeyboard()
{
    QWidget window;
    TuningMeter meter(&window);
    meter.resize(TuningMeter::kLogicalWidth, TuningMeter::kLogicalHeight);
    QLineEdit other(&window);
    other.move(0, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A widget gets the keyboard focus only in an active window. The line edit takes it first, so
    // that the first picture surely shows the meter without focus and the two pictures differ by
    // the focus alone.
    window.activateWindow();
    other.setFocus();
    QTRY_VERIFY(other.hasFocus());
    const QImage without = meter.grab().toImage();
    meter.setFocus();
    QTRY_VERIFY(meter.hasFocus());
    const QImage with = meter.grab().toImage();
    QVERIFY(with != without);
}

void TuningMeterTest::theStrobeDriftsWithTheDeviationAndStandsStillInTune()
{
    struct Case {
        float hz;
        int direction; // +1 right, -1 left, 0 still
    };
    for (const Case c : {Case{440.0f * 1.004f, +1}, Case{440.0f / 1.004f, -1}, Case{440.0f, 0}}) {
        TuningMeter meter;
        meter.show();
        meter.ShowFrequency(c.hz);
        const double before = meter.readingView().strobePhase();
        QTest::qWait(300);
        double moved = meter.readingView().strobePhase() - before;
        // The phase wraps at one whole period, so the plain difference can be off by one. A move
        // from 0.95 to 0.07 gives -0.88, which becomes +0.12, a drift to the right. This holds as
        // long as the strobe moves less than half a period in the 300 ms.
        if (moved > 0.5)
            moved -= 1.0;
        if (moved < -0.5)
            moved += 1.0;
        if (c.direction == 0) {
            // Exact equality is intended: 440 Hz is the reference itself, so the deviation is zero
            // and even a tiny drift would be wrong.
            QCOMPARE(moved, 0.0);
            QVERIFY(!meter.readingView().isAnimating()); // nothing to move: no frames
        } else {
            QVERIFY2(moved * c.direction > 0.005, qPrintable(QString::number(moved)));
        }
    }
}

// A held string 2 cents sharp: the strobe wants a frame about every 100 ms, and so does each
// block's point in the history. Each block brings the strobe's frame with it, so the bands paint
// once a block, the rest of the face not at all, and the strobe still moves with the time that
// passed.
void TuningMeterTest::aBlockAndASlowStrobeShareOnePaint()
{
    TuningMeter meter;
    meter.show();
    QVERIFY(QTest::qWaitForWindowExposed(&meter));
    corvale::testing::EventCounter strobePaints(QEvent::Paint);
    corvale::testing::EventCounter historyPaints(QEvent::Paint);
    corvale::testing::EventCounter facePaints(QEvent::Paint);
    const auto sharp = static_cast<float>(110.0 * std::pow(2.0, 2.0 / 1200.0));
    meter.ShowFrequency(sharp);
    // Lets the paints caused by showing the window and by the first reading pass before the
    // filters go in. Counted, they would use up the small margin of two paints and break the zero
    // expected for the face.
    QTest::qWait(100);
    meter.readingView().strobeBand().installEventFilter(&strobePaints);
    meter.readingView().historyStrip().installEventFilter(&historyPaints);
    // The strobe band and the history strip are widgets of their own, and an event filter sees
    // only the events of the object it is installed on. Their paints therefore do not count as
    // paints of the face.
    meter.readingView().installEventFilter(&facePaints);
    const double before = meter.readingView().strobePhase();
    constexpr int kBlocks = 20;
    for (int i = 0; i < kBlocks; ++i) {
        meter.ShowFrequency(sharp);
        QTest::qWait(100);
    }
    QVERIFY(meter.readingView().isAnimating());
    // A strobe that painted for its own frames as well as for the blocks would come to about 40
    // paints in the two seconds, far over the limit of 22.
    QVERIFY2(strobePaints.count <= kBlocks + 2, qPrintable(QString::number(strobePaints.count)));
    QVERIFY2(historyPaints.count >= kBlocks - 2 && historyPaints.count <= kBlocks + 2,
             qPrintable(QString::number(historyPaints.count)));
    QCOMPARE(facePaints.count, 0);
    // Two cents drift a fifth of a period a second: some 0.4 of one over the two seconds.
    const double moved = meter.readingView().strobePhase() - before
        + (meter.readingView().strobePhase() < before ? 1.0 : 0.0);
    // One period was added if the phase had wrapped: from 0.8 to 0.2 is -0.6, so 0.4. The range
    // leaves room for waits that run longer than 100 ms.
    QVERIFY2(moved > 0.3 && moved < 0.5, qPrintable(QString::number(moved)));
}

void TuningMeterTest::theHistoryKeepsTenSecondsOfReadings()
{
    TuningMeter meter;
    meter.ShowFrequency(110.0f);
    meter.ShowFrequency(111.0f);
    QCOMPARE(meter.readingView().history().points().size(), std::size_t{2});
    // MIDI note 45 is A2. 111 Hz is only about 16 cents above it, so both readings belong to one
    // note.
    QCOMPARE(meter.readingView().history().points().back().midiNote, 45);
}

void TuningMeterTest::faceAndDescriptionShowTheFilteredValue()
{
    TuningMeter meter;
    // Three blocks of A2: the middle one is a wild block the needle does not follow.
    meter.ShowFrequency(110.0f);
    // Eight cents sharp is about 110.51 Hz. The exact comparisons below demand that this block
    // leaves no trace: a plain average of the three would give about 110.17 Hz and fail.
    meter.ShowFrequency(110.0f * std::pow(2.0f, 8.0f / 1200.0f));
    meter.ShowFrequency(110.0f);
    QCOMPARE(meter.readingView().handedHz(), 110.0f);
    QCOMPARE(meter.readingView().targetCents(), 0.0);
    QCOMPARE(meter.readingView().lastReading()->cents, meter.readingView().targetCents());
    QCOMPARE(meter.readingView().lastReading()->frequencyHz, 110.0f);
    QCOMPARE(meter.accessibleDescription(), QStringLiteral("A2, 0.0 cents, 110.00 Hz"));
    // The history holds what the needle showed.
    QCOMPARE(meter.readingView().history().points().back().cents, meter.readingView().targetCents());
}

void TuningMeterTest::namesNotesAsTheTuningDoes()
{
    TuningMeter meter;
    meter.ShowFrequency(233.08f);
    QCOMPARE(meter.accessibleDescription().left(4), QStringLiteral("A#3,"));
    MeterSetup flats;
    flats.spelling = NoteSpelling::Flats;
    // The reading already on the face must be respelled by the new setup alone, before another
    // frequency arrives.
    meter.configure(flats);
    QCOMPARE(meter.accessibleDescription().left(4), QStringLiteral("Bb3,"));
    meter.ShowFrequency(233.08f);
    QCOMPARE(meter.accessibleDescription().left(4), QStringLiteral("Bb3,"));
}

void TuningMeterTest::guitarModeReadsTheNearestString_data()
{
    QTest::addColumn<SixStrings>("strings");
    QTest::addColumn<float>("hz");
    QTest::addColumn<QString>("described");
    QTest::addColumn<double>("needle");
    const SixStrings standard{40, 45, 50, 55, 59, 64};
    // Without guitar mode 73 Hz would be a D2 about 10 cents flat. Here it has to be measured from
    // the E2 string.
    QTest::newRow("a slack low E") << standard << 73.0f << "E2, -209.8 cents, 73.00 Hz: tune up" << -209.84;
    QTest::newRow("a tight low E") << standard << 90.0f << "E2, +152.6 cents, 90.00 Hz: tune down" << 152.6;
    QTest::newRow("in tune: no hint") << standard << 82.5f << "E2, +2.0 cents, 82.50 Hz" << 2.0;
    // 125 Hz lies 221.3 cents above A2 and 278.7 below D3, so the distance in cents picks A2.
    QTest::newRow("between two strings, the nearer")
        << standard << 125.0f << "A2, +221.3 cents, 125.00 Hz: tune down" << 221.3;
    QTest::newRow("the high E far too tight")
        << standard << 440.0f << "E4, +500.0 cents, 440.00 Hz: tune down" << 500.0;
    // More than an octave under every string: the nearest note, as without guitar mode.
    QTest::newRow("far under every string") << standard << 30.0f << "B0, -49.4 cents, 30.00 Hz" << -49.4;
    // Against the standard low E the same 80 Hz would read -51.3 cents, so this row shows that the
    // strings come from the setup.
    QTest::newRow("Drop D's low string") << SixStrings{38, 45, 50, 55, 59, 64} << 80.0f
                                         << "D2, +148.7 cents, 80.00 Hz: tune down" << 148.7;
}

// Guitar mode names the string, not the note: a slack string reads against its own note however
// far below it is, and says which way to turn; the needle rests at its end.
void TuningMeterTest::guitarModeReadsTheNearestString()
{
    QFETCH(SixStrings, strings);
    QFETCH(float, hz);
    QFETCH(QString, described);
    QFETCH(double, needle);
    TuningMeter meter;
    MeterSetup setup;
    setup.guitarMode = true;
    setup.strumNotes = strings;
    meter.configure(setup);
    meter.ShowFrequency(hz);
    QCOMPARE(meter.accessibleDescription(), described);
    // The meter is new, so its first reading places the needle at once and no wait is needed. The
    // needle value is not cut off at the end of the scale: the row for 440 Hz expects the full 500
    // cents. The tolerance covers expected values rounded to a tenth.
    QVERIFY(std::abs(meter.readingView().needleCents() - needle) < 0.06);
    QCOMPARE(meter.readingView().turnHint().isEmpty(), !described.contains(QStringLiteral(": tune")));
    // Off again, the same frequency reads as the nearest note.
    setup.guitarMode = false;
    meter.configure(setup);
    meter.ShowFrequency(hz);
    QVERIFY(meter.readingView().turnHint().isEmpty());
    QVERIFY(std::abs(meter.readingView().lastReading()->cents) <= 50.0);
}

void TuningMeterTest::aSweetenedStringReadsAgainstItsTarget_data()
{
    QTest::addColumn<bool>("guitarMode");
    QTest::addColumn<float>("hz");
    QTest::addColumn<QString>("described");
    QTest::newRow("on its target") << false << 219.80947f << "A3 (-1.5), 0.0 cents, 219.81 Hz";
    // D4 is 293.66 Hz and the tone is 5 cents above it. The string's target is itself 2 cents
    // sharp, which leaves +3.0.
    QTest::newRow("sharp of its target") << false << 294.51413f << "D4 (+2.0), +3.0 cents, 294.51 Hz";
    QTest::newRow("a note no string has") << false << 440.0f << "A4, 0.0 cents, 440.00 Hz";
    QTest::newRow("an unsweetened string") << false << 146.83238f << "D3, 0.0 cents, 146.83 Hz";
    // 212 Hz is 64.1 cents below A3, and the target is 1.5 cents below A3, so the string is 62.6
    // cents short of it.
    QTest::newRow("guitar mode, slack") << true << 212.0f << "A3 (-1.5), -62.6 cents, 212.00 Hz: tune up";
}

// A note that is one of the tuning's strings reads against that string's sweetened target, and the
// face and the description say which; other notes read against equal temperament.
void TuningMeterTest::aSweetenedStringReadsAgainstItsTarget()
{
    QFETCH(bool, guitarMode);
    QFETCH(float, hz);
    QFETCH(QString, described);
    TuningMeter meter;
    MeterSetup setup;
    setup.guitarMode = guitarMode;
    setup.strumNotes = {38, 45, 50, 55, 57, 62};
    // Entries pair with strumNotes by position: -1.5 belongs to note 57 (A3) and 2.0 to note 62
    // (D4).
    setup.strumCents = {0, 0, 0, 0, -1.5, 2.0};
    meter.configure(setup);
    meter.ShowFrequency(hz);
    QCOMPARE(meter.accessibleDescription(), described);
    // Sweetening moves only the target the cents are counted from; the frequency reported stays
    // the one measured.
    QCOMPARE(meter.readingView().lastReading()->frequencyHz, hz);
}

void TuningMeterTest::saysWhenTheInputClips_data()
{
    QTest::addColumn<bool>("strum");
    QTest::addColumn<QRectF>("mark");
    QTest::addColumn<QString>("described");
    QTest::newRow("single reading") << false << meter::kReadingClipMark << "A2, 0.0 cents, 110.00 Hz; Input clips";
    QTest::newRow("strum rows") << true << meter::kStrumClipMark << "E2 -, A2 -, D3 -, G3 -, B3 -, E4 -; Input clips";
}

// The mark stands on the top line in the off ink, and the description says it too, until the
// input stops clipping.
void TuningMeterTest::saysWhenTheInputClips()
{
    QFETCH(bool, strum);
    QFETCH(QRectF, mark);
    QFETCH(QString, described);
    TuningMeter meter;
    // At the designed size the mark's rectangle, given in layout coordinates, can be used directly
    // as pixel coordinates in the grabbed picture.
    meter.resize(TuningMeter::kLogicalWidth, TuningMeter::kLogicalHeight);
    MeterSetup setup;
    setup.strumMode = strum;
    meter.configure(setup);
    meter.ShowFrequency(110.0f);
    auto offInkInTheMark = [&] {
        const QImage face = meter.grab().toImage();
        int found = 0;
        for (int y = int(mark.top()); y < int(mark.bottom()); ++y)
            for (int x = int(mark.left()); x < int(mark.right()); ++x) {
                const QColor c = face.pixelColor(x, y);
                found += c.red() > 150 && c.green() < 90 && c.blue() < 90;
            }
        return found;
    };
    // Kept so that the end of clipping can be checked against the complete earlier description,
    // not just for the absence of the added words.
    const QString before = meter.accessibleDescription();
    QCOMPARE(offInkInTheMark(), 0);
    meter.ShowInputClipping(true);
    QCOMPARE(meter.accessibleDescription(), described);
    QVERIFY(offInkInTheMark() > 20);
    meter.ShowInputClipping(false);
    QCOMPARE(meter.accessibleDescription(), before);
    QCOMPARE(offInkInTheMark(), 0);
}

void TuningMeterTest::theFaceWritesNumbersAsTheLanguageDoes_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("cents");
    QTest::addColumn<QString>("hertz");
    QTest::newRow("English") << "en"
                             << "-2.7 cents"
                             << "82.28 Hz";
    QTest::newRow("German") << "de"
                            << "-2,7 Cent"
                            << "82,28 Hz";
    QTest::newRow("French") << "fr"
                            << "-2,7 cents"
                            << "82,28 Hz";
    QTest::newRow("Spanish") << "es"
                             << "-2,7 cents"
                             << "82,28 Hz";
    QTest::newRow("Italian") << "it"
                             << "-2,7 cent"
                             << "82,28 Hz";
    QTest::newRow("Brazilian Portuguese") << "pt_BR"
                                          << "-2,7 cents"
                                          << "82,28 Hz";
    QTest::newRow("Polish") << "pl"
                            << "-2,7 centów"
                            << "82,28 Hz";
    QTest::newRow("Russian") << "ru"
                             << "-2,7 центов"
                             << "82,28 Hz";
    QTest::newRow("Japanese") << "ja"
                              << "-2.7 セント"
                              << "82.28 Hz";
}

// The face in the user's language and decimal separator; the accessible description, for the
// tools that read it, keeps its numbers in one form in every language.
void TuningMeterTest::theFaceWritesNumbersAsTheLanguageDoes()
{
    QFETCH(QString, language);
    QFETCH(QString, cents);
    QFETCH(QString, hertz);
    QTranslator translator;
    // English has no catalogue to load, as it is the language of the source strings. For the
    // others a failed load ends the test here, before any global state has changed.
    if (language != "en") {
        QVERIFY(translator.load(QStringLiteral("corvale_") + language, QStringLiteral(CORVALE_QM_DIR)));
        QCoreApplication::installTranslator(&translator);
    }
    // A default-constructed QLocale takes the current default, so this has to come before
    // setDefault. The guard below puts it back even when a failed check returns early, and since
    // it is declared after the translator, it removes the translator before that is destroyed.
    const QLocale before;
    QLocale::setDefault(QLocale(language));
    const auto restore = qScopeGuard([&] {
        QLocale::setDefault(before);
        QCoreApplication::removeTranslator(&translator);
    });
    TuningMeter meter;
    meter.ShowFrequency(82.276123f);
    QCOMPARE(meter.readingView().faceCents(), cents);
    QCOMPARE(meter.readingView().faceHertz(), hertz);
    const QString description = meter.accessibleDescription();
    QVERIFY2(description.startsWith(QStringLiteral("E2")) && description.contains(QStringLiteral("-2.7 "))
                 && description.contains(QStringLiteral("82.28 ")),
             qPrintable(description));

    // The strum's rows likewise; their description keeps the point too.
    MeterSetup rows;
    rows.strumMode = true;
    meter.configure(rows);
    StrumReading strum;
    strum.strings[0] = {true, 82.28, -2.7};
    meter.ShowStrum(strum);
    // The rows show the number without its unit, so only the part before the first space is
    // compared: "-2,7 Cent" becomes "-2,7".
    QCOMPARE(meter.strumRows().faceCents(0), cents.section(QLatin1Char(' '), 0, 0));
    QCOMPARE(meter.strumRows().faceCents(1), QStringLiteral("-"));
    QCOMPARE(meter.accessibleDescription(), QStringLiteral("E2 -2.7, A2 -, D3 -, G3 -, B3 -, E4 -"));
}

QTEST_MAIN(TuningMeterTest)
#include "TuningMeterTest.moc"
