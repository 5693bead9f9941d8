#include "TuningMeter.h"

#include <QLineEdit>
#include <QTest>

using namespace corvale;

class TuningMeterTest : public QObject {
    Q_OBJECT

private slots:
    void describesEachReading();
    void aNewNoteSnapsTheNeedleAndTheSameNoteEasesIt();
    void dimsAfterTheHoldTimeButKeepsTheNote();
    void anAbsurdReferenceFallsBackTo440();
    void idleRunsNoTimer();
    void showsWhenItHasTheKeyboard();
};

void TuningMeterTest::describesEachReading()
{
    TuningMeter meter;
    QCOMPARE(meter.accessibleName(), QStringLiteral("Tuning meter"));
    QCOMPARE(meter.accessibleDescription(), QStringLiteral("No reading"));
    meter.ShowFrequency(327.88104f);
    QCOMPARE(meter.accessibleDescription(), QStringLiteral("E4, -9.2 cents, 327.88 Hz"));
    meter.ShowFrequency(82.276123f);
    QCOMPARE(meter.accessibleDescription(), QStringLiteral("E2, -2.7 cents, 82.28 Hz"));
    meter.ShowFrequency(0.0f);
    meter.ShowFrequency(-3.0f);
    QCOMPARE(meter.accessibleDescription(), QStringLiteral("E2, -2.7 cents, 82.28 Hz"));
}

void TuningMeterTest::aNewNoteSnapsTheNeedleAndTheSameNoteEasesIt()
{
    TuningMeter meter;
    meter.ShowFrequency(329.63f * 1.01f); // E4, +17 cents
    QVERIFY(!meter.isAnimating());
    const double first = meter.needleCents();
    QVERIFY(qAbs(first - 17.2) < 0.2);
    meter.ShowFrequency(329.63f); // E4, 0 cents: the needle eases over
    QVERIFY(meter.isAnimating());
    QVERIFY(meter.needleCents() == first);
    QTRY_VERIFY_WITH_TIMEOUT(!meter.isAnimating(), 3000);
    QCOMPARE(meter.needleCents(), meter.targetCents());
    QVERIFY(meter.targetCents() < first && meter.targetCents() > 0.0);
    meter.ShowFrequency(110.0f); // A2: a new string starts afresh
    QVERIFY(!meter.isAnimating());
    QVERIFY(qAbs(meter.needleCents()) < 0.1);
}

void TuningMeterTest::dimsAfterTheHoldTimeButKeepsTheNote()
{
    TuningMeter meter;
    meter.setHoldTime(50);
    meter.ShowFrequency(110.0f);
    QVERIFY(!meter.isDimmed());
    QTRY_VERIFY_WITH_TIMEOUT(meter.isDimmed(), 2000);
    QVERIFY(meter.lastReading().has_value());
    QCOMPARE(QString::fromStdString(meter.lastReading()->noteName), QStringLiteral("A"));
    meter.ShowFrequency(110.0f);
    QVERIFY(!meter.isDimmed());
}

void TuningMeterTest::anAbsurdReferenceFallsBackTo440()
{
    TuningMeter meter;
    meter.TuningFreq(432);
    QCOMPARE(meter.referenceHz(), 432.0);
    meter.TuningFreq(0);
    QCOMPARE(meter.referenceHz(), 440.0);
    meter.TuningFreq(-32768);
    QCOMPARE(meter.referenceHz(), 440.0);
    meter.TuningFreq(432);
    meter.ShowFrequency(432.0f);
    QCOMPARE(meter.accessibleDescription(), QStringLiteral("A4, 0.0 cents, 432.00 Hz"));
}

void TuningMeterTest::idleRunsNoTimer()
{
    TuningMeter meter;
    meter.setHoldTime(30);
    meter.show();
    meter.ShowFrequency(200.0f);
    meter.ShowFrequency(201.0f);
    QTRY_VERIFY_WITH_TIMEOUT(!meter.isAnimating() && meter.isDimmed(), 3000);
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
    window.activateWindow();
    other.setFocus();
    QTRY_VERIFY(other.hasFocus());
    const QImage without = meter.grab().toImage();
    meter.setFocus();
    QTRY_VERIFY(meter.hasFocus());
    const QImage with = meter.grab().toImage();
    QVERIFY(with != without);
}

QTEST_MAIN(TuningMeterTest)
#include "TuningMeterTest.moc"
