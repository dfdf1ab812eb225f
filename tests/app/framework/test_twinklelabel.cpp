// The pages' status lamp and the wheel-proof numeric editors.

#include "ovspinbox.h"
#include "ovtwinklelabel.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>
#include <QtTest/QSpontaneKeyEvent>
#include <QtTest/QtTest>

#include <memory>

namespace {

const QColor White(Qt::white);
const QColor Red(Qt::red);
const QColor Green(Qt::green);
const QColor Blue(Qt::blue);

// The colour the lamp paints in its middle.
QColor insideColour(QWidget &lamp)
{
    const QImage image = lamp.grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

std::unique_ptr<OvTwinkleLabel> makeLamp()
{
    auto lamp = std::make_unique<OvTwinkleLabel>();
    lamp->resize(24, 16);
    return lamp;
}

// Milliseconds until the lamp shows `colour`, polled finely; -1 on time-out.
qint64 waitForColour(OvTwinkleLabel &lamp, const QColor &colour, const QElapsedTimer &clock,
                     int timeoutMs)
{
    const qint64 end = clock.elapsed() + timeoutMs;
    while (clock.elapsed() < end) {
        if (lamp.shownColor() == colour)
            return clock.elapsed();
        QTest::qWait(2);
    }
    return -1;
}

QWheelEvent *wheelDown(QWidget &target)
{
    const QPointF pos(target.width() / 2.0, target.height() / 2.0);
    return new QWheelEvent(pos, target.mapToGlobal(pos.toPoint()), QPoint(), QPoint(0, -120),
                           Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
}

} // namespace

class TestTwinkleLabel : public QObject
{
    Q_OBJECT

private slots:
    void paintsShownColour_data();
    void paintsShownColour();
    void flashReturnsToWhite();
    void secondReportDoesNotExtendFlash();
    void flashAfterBlinkStillEnds();
    void blinkAlternates();
    void destroyedDuringFlash();
    void spinBoxesIgnoreWheel();
    void wheelScrollsThePage();
};

void TestTwinkleLabel::paintsShownColour_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("setColour");
    QTest::newRow("new lamp is white") << White << false;
    QTest::newRow("red") << Red << true;
    QTest::newRow("green") << Green << true;
}

void TestTwinkleLabel::paintsShownColour()
{
    QFETCH(QColor, colour);
    QFETCH(bool, setColour);

    auto lamp = makeLamp();
    // Text of the label is not painted over the lamp.
    lamp->setText(QStringLiteral("XXXXXXXX"));
    if (setColour)
        lamp->setColor(colour);
    QCOMPARE(lamp->shownColor(), colour);
    QCOMPARE(insideColour(*lamp).rgb(), colour.rgb());

    // The rectangle stays one pixel inside the widget: the corner pixel is
    // not filled with the lamp colour.
    if (colour != White) {
        const QImage image = lamp->grab().toImage();
        QVERIFY(image.pixelColor(0, 0).rgb() != colour.rgb());
    }

    // setColor alone is no flash: the colour stays.
    QTest::qWait(OvTwinkleLabel::FlashMs + 100);
    QCOMPARE(lamp->shownColor(), colour);
}

void TestTwinkleLabel::flashReturnsToWhite()
{
    auto lamp = makeLamp();
    QElapsedTimer clock;
    clock.start();
    lamp->setColor(Red);
    lamp->flash();
    QVERIFY(lamp->isLit());
    QCOMPARE(insideColour(*lamp).rgb(), Red.rgb());

    const qint64 whiteAt = waitForColour(*lamp, White, clock, 2000);
    QVERIFY(whiteAt >= 0);
    // Coarse timers may fire up to 5 % early.
    QVERIFY2(whiteAt >= 230, qPrintable(QString::number(whiteAt)));
    QVERIFY(!lamp->isLit());
    QCOMPARE(insideColour(*lamp).rgb(), White.rgb());

    // The lamp can flash again afterwards.
    lamp->setColor(Green);
    lamp->flash();
    QCOMPARE(lamp->shownColor(), Green);
    QTRY_COMPARE_WITH_TIMEOUT(lamp->shownColor(), White, 2000);
}

void TestTwinkleLabel::secondReportDoesNotExtendFlash()
{
    auto lamp = makeLamp();
    // The lamp's one timer until it blinks: the end of the flash.
    auto *flashEnd = lamp->findChild<QTimer *>();
    QVERIFY(flashEnd);
    lamp->setColor(Green);
    lamp->flash();
    QVERIFY(flashEnd->isActive());

    // A second report 100 ms later, the first flash still showing: the
    // event loop does not run in between, so the flash cannot have ended,
    // however slow the machine.
    QThread::msleep(100);
    lamp->setColor(Red);
    lamp->flash();
    QCOMPARE(insideColour(*lamp).rgb(), Red.rgb());
    // Restarted, the flash would have (nearly) all of its length left.
    QVERIFY2(flashEnd->isActive() && flashEnd->remainingTime() < OvTwinkleLabel::FlashMs * 95 / 100,
             qPrintable(QStringLiteral("%1 ms left").arg(flashEnd->remainingTime())));
    QTRY_COMPARE_WITH_TIMEOUT(lamp->shownColor(), White, 2000);
    QVERIFY(!lamp->isLit());
}

void TestTwinkleLabel::flashAfterBlinkStillEnds()
{
    // A blink stopped in its lit phase must not leave the lamp stuck in the
    // next report's colour.
    auto lamp = makeLamp();
    lamp->startTwinkle(Blue);
    QTRY_VERIFY_WITH_TIMEOUT(lamp->isLit(), 2000);

    lamp->setColor(Red);
    lamp->flash();
    QCOMPARE(lamp->shownColor(), Red);
    QTRY_COMPARE_WITH_TIMEOUT(lamp->shownColor(), White, 2000);
    // The blink stays stopped.
    QTest::qWait(2 * OvTwinkleLabel::FlashMs + 100);
    QCOMPARE(lamp->shownColor(), White);
}

void TestTwinkleLabel::blinkAlternates()
{
    auto lamp = makeLamp();
    lamp->startTwinkle(Blue);
    QTRY_COMPARE_WITH_TIMEOUT(lamp->shownColor(), Blue, 2000);
    QTRY_COMPARE_WITH_TIMEOUT(lamp->shownColor(), White, 2000);
    QTRY_COMPARE_WITH_TIMEOUT(lamp->shownColor(), Blue, 2000);
    lamp->setColor(Green);
    QTest::qWait(2 * OvTwinkleLabel::FlashMs + 100);
    QCOMPARE(lamp->shownColor(), Green);
}

void TestTwinkleLabel::destroyedDuringFlash()
{
    // A page closed shortly after a report takes its lamp with it.
    auto page = std::make_unique<QWidget>();
    QPointer<OvTwinkleLabel> lamp = new OvTwinkleLabel(page.get());
    lamp->setColor(Red);
    lamp->flash();
    QTest::qWait(100);
    page.reset();
    QVERIFY(lamp.isNull());
    // The flash would have ended here.
    QTest::qWait(OvTwinkleLabel::FlashMs + 100);

    // And a lamp deleted on its own.
    auto *single = new OvTwinkleLabel;
    single->flash();
    QTest::qWait(100);
    delete single;
    QTest::qWait(OvTwinkleLabel::FlashMs + 100);
}

void TestTwinkleLabel::spinBoxesIgnoreWheel()
{
    OVSpinBox spin;
    spin.setRange(0, 100);
    spin.setValue(5);
    spin.resize(80, 24);
    OVDboubleSpinBox dspin;
    dspin.setRange(0.0, 10.0);
    dspin.setValue(2.5);
    dspin.resize(80, 24);
    // A plain spin box takes the same event as a step.
    QSpinBox plain;
    plain.setRange(0, 100);
    plain.setValue(5);
    plain.resize(80, 24);

    std::unique_ptr<QWheelEvent> event(wheelDown(plain));
    QApplication::sendEvent(&plain, event.get());
    QVERIFY(event->isAccepted());
    QCOMPARE(plain.value(), 4);

    event.reset(wheelDown(spin));
    QApplication::sendEvent(&spin, event.get());
    QVERIFY(!event->isAccepted());
    QCOMPARE(spin.value(), 5);

    event.reset(wheelDown(dspin));
    QApplication::sendEvent(&dspin, event.get());
    QVERIFY(!event->isAccepted());
    QCOMPARE(dspin.value(), 2.5);
}

void TestTwinkleLabel::wheelScrollsThePage()
{
    QScrollArea area;
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *spin = new OVSpinBox;
    spin->setRange(0, 100);
    spin->setValue(50);
    layout->addWidget(spin);
    layout->addSpacing(2000);
    area.setWidget(page);
    area.resize(200, 150);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    QScrollBar *bar = area.verticalScrollBar();
    QCOMPARE(bar->value(), 0);
    QVERIFY(bar->maximum() > 0);

    // Delivered as the window system would, so Qt passes it on to the
    // parents when the editor ignores it.
    std::unique_ptr<QWheelEvent> event(wheelDown(*spin));
    QSpontaneKeyEvent::setSpontaneous(event.get());
    qApp->notify(spin, event.get());
    QCOMPARE(spin->value(), 50);
    QVERIFY(bar->value() > 0);
}

QTEST_MAIN(TestTwinkleLabel)
#include "test_twinklelabel.moc"
