#include "EventCounter.h"
#include "MeterLayout.h"
#include "MeterPalette.h"
#include "StrumRows.h"
#include "TuningMeter.h"

#include <QTest>

using namespace corvale;

// A strum's rows on their own: what each row shows for a string heard in tune, heard off and not
// heard, where its marker stands, and that the rows repaint only for a change the eye can see.
class StrumRowsTest : public QObject {
    Q_OBJECT

private slots:
    void eachRowShowsItsString_data();
    void eachRowShowsItsString();
    void theMarkerStandsOnTheRowsScale_data();
    void theMarkerStandsOnTheRowsScale();
    void repaintsOnlyWhatTheEyeCanSee();
    void newNamesStartWithNothingHeard();
};

namespace {

StrumNames standardNames()
{
    return StrumStringNames({40, 45, 50, 55, 59, 64}, NoteSpelling::Sharps);
}

// The pixels of one ink in a rectangle of the face, at the designed size.
int inkIn(const QImage& face, const QRectF& area, const QColor& ink)
{
    int found = 0;
    for (int y = static_cast<int>(area.top()); y < static_cast<int>(area.bottom()); ++y)
        for (int x = static_cast<int>(area.left()); x < static_cast<int>(area.right()); ++x) {
            const QColor c = face.pixelColor(x, y);
            found += std::abs(c.red() - ink.red()) + std::abs(c.green() - ink.green()) + std::abs(c.blue() - ink.blue())
                < 30;
        }
    return found;
}

QRectF scaleOf(std::size_t string)
{
    const QRectF row = meter::StrumRow(string);
    return {meter::kStrumScaleLeft, row.top(), meter::kStrumScaleRight - meter::kStrumScaleLeft, row.height()};
}

} // namespace

void StrumRowsTest::eachRowShowsItsString_data()
{
    QTest::addColumn<int>("string");
    QTest::addColumn<bool>("present");
    QTest::addColumn<double>("cents");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("cannotTell");
    QTest::newRow("low E in tune") << 0 << true << 1.2 << "+1.2"
                                   << "E2 +1.2, A2 -, D3 -, G3 -, B3 -, E4 -" << false;
    QTest::newRow("D flat") << 2 << true << -12.5 << "-12.5"
                            << "E2 -, A2 -, D3 -12.5, G3 -, B3 -, E4 -" << false;
    QTest::newRow("high E at the zone's edge") << 5 << true << 5.0 << "+5.0"
                                               << "E2 -, A2 -, D3 -, G3 -, B3 -, E4 +5.0" << false;
    QTest::newRow("B far sharp") << 4 << true << 80.0 << "+80.0"
                                 << "E2 -, A2 -, D3 -, G3 -, B3 +80.0, E4 -" << false;
    QTest::newRow("G not heard") << 3 << false << 0.0 << "-"
                                 << "E2 -, A2 -, D3 -, G3 -, B3 -, E4 -" << false;
    // Heard, but on the low E's harmonics: a state of its own, its name in full ink, no marker.
    QTest::newRow("B cannot be told from the low E") << 4 << false << 0.0 << "?"
                                                     << "E2 -, A2 -, D3 -, G3 -, B3 ?, E4 -" << true;
}

void StrumRowsTest::eachRowShowsItsString()
{
    QFETCH(int, string);
    QFETCH(bool, present);
    QFETCH(double, cents);
    QFETCH(QString, shown);
    QFETCH(QString, description);
    QFETCH(bool, cannotTell);
    StrumRows rows;
    rows.resize(TuningMeter::kLogicalWidth, TuningMeter::kLogicalHeight);
    rows.setNames(standardNames());
    StrumReading reading;
    const auto k = static_cast<std::size_t>(string);
    reading.strings[k] = {present, 100.0, cents, cannotTell};
    rows.showReading(reading);
    QCOMPARE(rows.faceCents(k), shown);
    QCOMPARE(rows.description(), description);

    const QImage face = rows.grab().toImage();
    const bool inTune = present && std::abs(cents) <= meter::kInTuneCents;
    // The marker's ink in the string's own row, and in no other.
    for (std::size_t other = 0; other < StrumReading::kStrings; ++other) {
        const int green = inkIn(face, scaleOf(other), meter::kInTune);
        const int red = inkIn(face, scaleOf(other), meter::kOff);
        const bool marked = other == k && present;
        QVERIFY2((green > 10) == (marked && inTune),
                 qPrintable(QStringLiteral("row %1: %2 green").arg(other).arg(green)));
        QVERIFY2((red > 10) == (marked && !inTune), qPrintable(QStringLiteral("row %1: %2 red").arg(other).arg(red)));
    }
    // A string not heard has its name in the faint ink, one heard (or heard but not told) in full ink.
    const QRectF row = meter::StrumRow(k);
    const QRectF name(row.left(), row.top(), meter::kStrumNameWidth, row.height());
    const int faint = inkIn(face, name, meter::kStrumText.dimmed);
    const int full = inkIn(face, name, inTune ? meter::kInTuneText : meter::kStrumText.active);
    QVERIFY2(present || cannotTell ? full > 10 : faint > 10 && full == 0,
             qPrintable(QStringLiteral("%1 full, %2 faint").arg(full).arg(faint)));
}

void StrumRowsTest::theMarkerStandsOnTheRowsScale_data()
{
    QTest::addColumn<double>("cents");
    QTest::addColumn<double>("x");
    const double left = meter::kStrumScaleLeft, right = meter::kStrumScaleRight;
    QTest::newRow("in tune, the middle") << 0.0 << 0.5 * (left + right);
    QTest::newRow("50 flat, the left end") << -50.0 << left;
    QTest::newRow("50 sharp, the right end") << 50.0 << right;
    QTest::newRow("25 sharp, three quarters") << 25.0 << left + 0.75 * (right - left);
    QTest::newRow("a semitone flat stays at the end") << -100.0 << left;
}

void StrumRowsTest::theMarkerStandsOnTheRowsScale()
{
    QFETCH(double, cents);
    QFETCH(double, x);
    QCOMPARE(StrumRows::markerX(cents), x);
}

void StrumRowsTest::repaintsOnlyWhatTheEyeCanSee()
{
    StrumRows rows;
    rows.resize(TuningMeter::kLogicalWidth, TuningMeter::kLogicalHeight);
    rows.setNames(standardNames());
    rows.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rows));
    corvale::testing::EventCounter paints(QEvent::Paint);
    rows.installEventFilter(&paints);
    StrumReading reading;
    reading.strings[1] = {true, 110.0, 3.04};
    rows.showReading(reading);
    QTRY_COMPARE(paints.count, 1);
    // The same tenth of a cent, and the marker within the same half pixel: nothing to repaint.
    reading.strings[1].cents = 3.01;
    rows.showReading(reading);
    rows.showReading(reading);
    QTest::qWait(50);
    QCOMPARE(paints.count, 1);
    reading.strings[1].cents = 4.0;
    rows.showReading(reading);
    QTRY_COMPARE(paints.count, 2);
    rows.clear();
    QTRY_COMPARE(paints.count, 3);
    QCOMPARE(rows.faceCents(1), QStringLiteral("-"));
}

void StrumRowsTest::newNamesStartWithNothingHeard()
{
    StrumRows rows;
    rows.setNames(standardNames());
    StrumReading reading;
    reading.strings[0] = {true, 82.4, 0.5};
    rows.showReading(reading);
    rows.setNames(StrumStringNames({38, 45, 50, 55, 59, 64}, NoteSpelling::Sharps));
    QCOMPARE(rows.description(), QStringLiteral("D2 -, A2 -, D3 -, G3 -, B3 -, E4 -"));
    // The same names again keep what was heard.
    rows.showReading(reading);
    rows.setNames(StrumStringNames({38, 45, 50, 55, 59, 64}, NoteSpelling::Sharps));
    QCOMPARE(rows.description(), QStringLiteral("D2 +0.5, A2 -, D3 -, G3 -, B3 -, E4 -"));
}

QTEST_MAIN(StrumRowsTest)
#include "StrumRowsTest.moc"
