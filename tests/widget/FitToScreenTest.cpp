// The window on a screen too small for the designed form: the screen this test runs on is
// 1920 x 1080 at twice the scale (960 x 540 device-independent pixels), as a laptop's at 2x.

#include "FormScale.h"
#include "MainWindowFixture.h"
#include "StringSelector.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTest>

using namespace corvale;
using namespace corvale::testing;

class FitToScreenTest : public QObject {
    Q_OBJECT

private slots:
    void fitFactor_data();
    void fitFactor();
    void theWindowIsMadeSmallerToFitTheScreen();
    void theDesignedSizeIsKeptForALargerScreen();
    void theArrowsPointAtThePegsAtTheFormsScale();
};

void FitToScreenTest::fitFactor_data()
{
    QTest::addColumn<QSize>("scalable");
    QTest::addColumn<QSize>("fixed");
    QTest::addColumn<QSize>("available");
    QTest::addColumn<double>("factor");
    const QSize client(770, 615);
    const QSize chrome(8, 84); // frame, menu bar and status bar
    QTest::newRow("fits") << client << chrome << QSize(1920, 1050) << 1.0;
    QTest::newRow("fits exactly") << client << chrome << QSize(778, 699) << 1.0;
    QTest::newRow("2x on 1920 x 1080, too low") << client << chrome << QSize(960, 513) << (513.0 - 84) / 615;
    QTest::newRow("too narrow") << QSize(800, 600) << QSize(0, 0) << QSize(600, 1000) << 0.75;
    QTest::newRow("never below half") << client << chrome << QSize(200, 150) << FormScale::kSmallestFactor;
    QTest::newRow("no screen") << client << chrome << QSize() << 1.0;
}

void FitToScreenTest::fitFactor()
{
    QFETCH(QSize, scalable);
    QFETCH(QSize, fixed);
    QFETCH(QSize, available);
    QFETCH(double, factor);
    QCOMPARE(FormScale::FitFactor(scalable, fixed, available), factor);
}

namespace {
// Every control of the form, where it stands in the client area.
QList<QWidget*> formControls(frmMain& w)
{
    QList<QWidget*> controls;
    for (QWidget* control : w.client->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!control->objectName().startsWith(QLatin1String("qt_")) && !control->isWindow())
            controls << control;
    return controls;
}
} // namespace

void FitToScreenTest::theWindowIsMadeSmallerToFitTheScreen()
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(available.size(), QSize(960, 540));
    MainWindowFixture f;
    frmMain& w = f.load();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    // The whole window, the decoration's allowance included, lies on the screen, and no smaller
    // than it must be.
    const QRect framed(w.pos(), w.size() + QSize(FormScale::kFrameAllowanceWidth, FormScale::kFrameAllowanceHeight));
    QVERIFY2(
        available.contains(framed),
        qPrintable(
            QStringLiteral("%1x%2 at %3,%4").arg(framed.width()).arg(framed.height()).arg(framed.x()).arg(framed.y())));
    QVERIFY(framed.height() >= available.height() - 2);
    // The status bar is on the window, below the client area, which holds every control.
    QVERIFY(w.sbStatusBar->isVisible());
    QCOMPARE(w.sbStatusBar->geometry().bottom(), w.height() - 1);
    for (QWidget* control : formControls(w))
        QVERIFY2(w.client->rect().contains(control->geometry()), qPrintable(control->objectName()));
    // One factor for the whole form: the meter keeps the designed 289 x 193 in proportion, and
    // the fonts are made smaller with it.
    const double factor = w.width() / 770.0;
    QVERIFY(factor < 0.8);
    QVERIFY(qAbs(w.TuningMeter1->width() - 289 * factor) <= 1.0);
    QVERIFY(qAbs(w.TuningMeter1->height() - 193 * factor) <= 1.0);
    QVERIFY(qAbs(w.TuningMeter1->x() - 200 * factor) <= 1.0);
    QVERIFY(w.Label1->font().pointSizeF() < 8.25);
    // The captions still fit, the six strings' as one group.
    for (QRadioButton* option : w.Options) {
        QVERIFY2(option->sizeHint().width() <= option->width(), qPrintable(option->objectName()));
        QCOMPARE(option->font().pointSizeF(), w.Options[0]->font().pointSizeF());
    }
    // The pictures are drawn at their new size, sharp at the screen's scale.
    QCOMPARE(w.guitar->pixmap().deviceIndependentSize().toSize(), w.guitar->size());
    QCOMPARE(w.guitar->pixmap().devicePixelRatio(), 2.0);
    if (qEnvironmentVariableIsSet("CORVALE_GRAB"))
        w.grab().save(qEnvironmentVariable("CORVALE_GRAB"));
}

// What is kept is the designed size: the window opens whole on a larger screen next time.
void FitToScreenTest::theDesignedSizeIsKeptForALargerScreen()
{
    MainWindowFixture f;
    frmMain& w = f.load();
    w.show();
    QVERIFY(w.width() < 770);
    w.close();
    QCOMPARE(f.store.values.value(QStringLiteral("Settings/MainWidth")), QStringLiteral("11550"));
    QCOMPARE(f.store.values.value(QStringLiteral("Settings/MainHeight")), QStringLiteral("9885"));
}

void FitToScreenTest::theArrowsPointAtThePegsAtTheFormsScale()
{
    MainWindowFixture f;
    frmMain& w = f.load();
    w.show();
    const double factor = w.width() / 770.0;
    for (std::size_t i = 0; i < w.Options.size(); ++i) {
        QTest::mousePress(w.Options[i], Qt::LeftButton);
        const GuitarString& peg = kGuitarStrings[i];
        QLabel* arrow = peg.arrow == Arrow::Up ? w.up_arrow : w.down_arrow;
        QVERIFY(arrow->isVisible());
        QVERIFY2(qAbs(arrow->x() - peg.leftTwips / 15.0 * factor) <= 1.0
                     && qAbs(arrow->y() - peg.topTwips / 15.0 * factor) <= 1.0,
                 qPrintable(QStringLiteral("string %1's arrow at %2,%3").arg(i + 1).arg(arrow->x()).arg(arrow->y())));
        QVERIFY(w.guitar->geometry().intersects(arrow->geometry()));
        QTest::mouseRelease(w.Options[i], Qt::LeftButton);
    }
}

QTEST_MAIN(FitToScreenTest)
#include "FitToScreenTest.moc"
