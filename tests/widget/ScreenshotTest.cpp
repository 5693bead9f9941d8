#include "MainWindowFixture.h"
#include "TestSignals.h"
#include "TuningMeter.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include <cmath>

using namespace corvale;
using namespace corvale::testing;

// The window as the screen shows it (run under Xvfb): the picture is written next to the test
// for a person to look at, and checked for the things a broken render loses.
class ScreenshotTest : public QObject {
    Q_OBJECT

private slots:
    void windowRenders();
};

namespace {

int distinctColours(const QImage& image, const QRect& area)
{
    QSet<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); y += 2)
        for (int x = area.left(); x <= area.right(); x += 2)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

} // namespace

void ScreenshotTest::windowRenders()
{
    MainWindowFixture f;
    frmMain& w = f.load();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // A string tuned up from 12 cents flat into the zone, then the next string: the history
    // shows both inks and both names.
    for (int i = 0; i <= 12; ++i) {
        w.TuningMeter1->ShowFrequency(static_cast<float>(110.0 * std::pow(2.0, (i - 12.0) / 1200.0)));
        QTest::qWait(60);
    }
    w.TuningMeter1->ShowFrequency(327.88104f);
    QTest::mousePress(w.Options[0], Qt::LeftButton);
    QTest::mouseRelease(w.Options[0], Qt::LeftButton);
    QTest::qWait(300);

    const QImage shot = w.grab().toImage();
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("corvale-window.png"));
    QVERIFY(shot.save(path));
    qInfo("screenshot: %s", qPrintable(path));

    QCOMPARE(shot.size() / shot.devicePixelRatio(), w.size());
    const QRect guitar = w.guitar->geometry().translated(w.centralWidget()->pos());
    QVERIFY2(distinctColours(shot, guitar) > 6, "the guitar picture is missing");
    const QRect meter = w.TuningMeter1->geometry().translated(w.centralWidget()->pos());
    QVERIFY2(distinctColours(shot, meter) > 6, "the meter is not painted");
    // The arrow over string 1's peg is red.
    const QRect arrow = w.down_arrow->geometry().translated(w.centralWidget()->pos());
    const QColor middle = shot.pixelColor(arrow.center());
    QVERIFY2(middle.red() > 180 && middle.green() < 80, qPrintable(middle.name()));
}

QTEST_MAIN(ScreenshotTest)
#include "ScreenshotTest.moc"
