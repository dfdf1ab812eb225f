// Shared display widgets: strip chart, dial, attitude indicator, value bar,
// link-quality bars, compass scatter plot and floating panel. Drawing is
// checked on rendered pixels, away from antialiased edges.
#include "acceleratorhudwidget.h"
#include "basewidget.h"
#include "compasscorrectitem.h"
#include "datachartitem.h"
#include "hudpaintwidget.h"
#include "ovdisplaypace.h"
#include "progressbar.h"
#include "signalstrengthwidget.h"

#include <QtGui/QMouseEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QToolButton>

#include <functional>

namespace {

// Fill colour of the strip chart and of the compass plot, as the pixel checks below assume.
// rowsOffBackground compares against it with a tolerance of 2, so any drawn or blended pixel
// counts as marked.
const QColor kChartBackground(233, 244, 255);

// Renders the widget through grab(), which paints it even when it was never shown. The image is
// converted to ARGB32 so that pixel() returns the same channel layout whatever format the backing
// store used.
QImage shot(QWidget &w)
{
    return w.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// Compares each channel within `tol` and ignores alpha. For example, pixel (250, 45, 60) against
// (240, 50, 50) passes at the default 12, because no channel differs by more than 10. A tolerance
// of 0 demands an exact match.
bool close(QRgb px, const QColor &c, int tol = 12)
{
    return qAbs(qRed(px) - c.red()) <= tol && qAbs(qGreen(px) - c.green()) <= tol
        && qAbs(qBlue(px) - c.blue()) <= tol;
}

// Failure text for QVERIFY2, so that a failed colour check shows the pixel actually read.
QString describe(QRgb px)
{
    return QStringLiteral("rgb(%1, %2, %3)").arg(qRed(px)).arg(qGreen(px)).arg(qBlue(px));
}

// An antialiased one-pixel line on an integer row spreads over two rows.
bool lineRowsMatch(const QImage &img, int x, int y, const std::function<bool(QRgb)> &pred)
{
    // For a line at y = 50 this checks rows 49 and 50. Rows outside the image are skipped, so y =
    // 0 checks row 0 only. `x` is not clamped and must lie inside the image.
    for (int row = y - 1; row <= y; ++row) {
        if (row >= 0 && row < img.height() && pred(img.pixel(x, row)))
            return true;
    }
    return false;
}

// Dark enough and nearly neutral. The chart background (233, 244, 255) has qGray 241, above 220,
// so it never counts as the grey line.
bool isGreyLine(QRgb px) { return qGray(px) < 220 && qAbs(qRed(px) - qBlue(px)) < 30; }
bool isRedLine(QRgb px) { return qRed(px) - qGreen(px) > 40 && qRed(px) - qBlue(px) > 40; }
// Loose test, used where even a blended edge must count as blue.
bool isBlue(QRgb px) { return qBlue(px) > 180 && qRed(px) < 100 && qGreen(px) < 100; }
// Strict test, used where a pixel must be fully inside a blue fill.
bool isPureBlue(QRgb px) { return qBlue(px) > 200 && qRed(px) < 40 && qGreen(px) < 40; }

// Rows of `img` that hold anything but the chart background.
QList<int> rowsOffBackground(const QImage &img)
{
    // Each row is added at most once, because the scan breaks at its first marked pixel. Rows come
    // out in ascending order, and an empty list means the whole image is background.
    QList<int> rows;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (!close(img.pixel(x, y), kChartBackground, 2)) {
                rows << y;
                break;
            }
        }
    }
    return rows;
}

// Local and screen positions are given separately because the widgets under test may follow
// either. sendEvent delivers at once, so a position check can follow directly.
void sendMouse(QWidget *w, QEvent::Type type, QPointF local, QPointF screen, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent ev(type, local, screen, button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &ev);
}

// Counts real paintEvent calls before handing over to the widget, so a test can tell whether a
// setter repainted.
class CountingSignalWidget final : public SignalStrengthWidget
{
public:
    // Public so that the test can reset it after the first expose and read it afterwards.
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *e) override
    {
        ++paints;
        SignalStrengthWidget::paintEvent(e);
    }
};

} // namespace

// Each private slot is one test; QTest runs a slot once per row of its matching _data slot.
class TestWidgets : public QObject
{
    Q_OBJECT

private slots:
    void chartNewShowsZeroLineAtHalfHeight();
    void chartAutoRangePlacesZeroLine();
    void chartZeroRangeDrawsNoCurve_data();
    void chartZeroRangeDrawsNoCurve();
    void chartSeriesTrimmedToWidth();
    void chartExtremesFollowWhatIsHeld_data();
    void chartExtremesFollowWhatIsHeld();
    void chartHiddenHoldsEverySampleWhenShown();
    void paceDrawsLatestWhileOnScreen();
    void pacesShareOneTick();

    void dialNeedleFollowsValue_data();
    void dialNeedleFollowsValue();
    void dialBandAndValueBox();
    void dialDragStaysInsideParent();
    void hudSkyAndGround_data();
    void hudSkyAndGround();

    void progressBarFill_data();
    void progressBarFill();
    void progressBarIgnoresValuesOutsideRange();
    void progressBarEqualBoundsDrawNoBar();

    void signalBackground_data();
    void signalBackground();
    void signalBars_data();
    void signalBars();
    void signalRepaintsOnlyOnChange();

    void compassKeepsNewest1500();
    void compassThreeSampleExample();
    void compassSingleSampleAfterClear();

    void panelDragOnlyWithLeftButton();
    void panelCloseButtonCreatedOnce();
};

// --- strip chart -----------------------------------------------------------

void TestWidgets::chartNewShowsZeroLineAtHalfHeight()
{
    DataChartItem chart;
    chart.resize(200, 100);
    const QImage img = shot(chart);
    QVERIFY(close(img.pixel(100, 20), kChartBackground, 2));
    QVERIFY(close(img.pixel(100, 80), kChartBackground, 2));
    // Dashes 5 on, 10 off from the left edge.
    QVERIFY(lineRowsMatch(img, 2, 50, isGreyLine));
    // x = 10 falls in the first gap, which runs from 5 to 15.
    QVERIFY(!lineRowsMatch(img, 10, 50, isGreyLine));
    // An empty chart marks only the antialiased zero line at half of 100 px; the line spreads over
    // rows 49 and 50.
    QCOMPARE(rowsOffBackground(img), (QList<int>{49, 50}));
}

void TestWidgets::chartAutoRangePlacesZeroLine()
{
    DataChartItem chart;
    chart.resize(200, 100);
    chart.setAutoRange(true, 0);
    chart.addValue1(-2);
    chart.addValue1(6);
    double max = 0, min = 0;
    // getRange writes the maximum to the first pointer and the minimum to the second.
    chart.getRange(&max, &min);
    QCOMPARE(max, 6.0);
    QCOMPARE(min, -2.0);

    const QImage img = shot(chart);
    // Range 8, base -2: zero at 100 - 100 / 8 * 2 = 75.
    QVERIFY(lineRowsMatch(img, 2, 75, isGreyLine));
    // Once the range has shifted, nothing stays at half height.
    QVERIFY(!lineRowsMatch(img, 2, 50, isGreyLine));
    // Newest value 6 at the top right corner, -2 at (195, 100).
    QVERIFY2(lineRowsMatch(img, 197, 51, isRedLine), qPrintable(describe(img.pixel(197, 50))));
    // With two values the curve spans only the last 5 px, leaving the middle blank.
    QVERIFY(close(img.pixel(100, 20), kChartBackground, 2));
}

void TestWidgets::chartZeroRangeDrawsNoCurve_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<QList<int>>("markedRows");
    // `setup` picks a case in the switch below. `markedRows` lists the rows expected off the
    // background; an empty list means neither the curve nor the zero line is drawn.
    QTest::newRow("manual range 0") << 0 << QList<int>{};
    // Only here is anything drawn: five zeros give rows 49 and 50 and nothing else.
    QTest::newRow("auto range of zeros") << 1 << QList<int>{49, 50};
    QTest::newRow("auto before the next feed") << 2 << QList<int>{};
    QTest::newRow("equal manual limits") << 3 << QList<int>{};
}

void TestWidgets::chartZeroRangeDrawsNoCurve()
{
    QFETCH(int, setup);
    QFETCH(QList<int>, markedRows);

    DataChartItem chart;
    chart.resize(200, 100);
    // Shown, so that rendering sends no further resize (which rescales).
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    switch (setup) {
    case 0:
        chart.setAutoRange(false, 0);
        chart.addValue1(-2);
        chart.addValue2(6);
        break;
    case 1:
        chart.setAutoRange(true, 0);
        for (int i = 0; i < 5; ++i)
            chart.addValue1(0);
        break;
    case 2:
        chart.setAutoRange(false, 0);
        chart.addValue1(-2);
        chart.addValue1(6);
        chart.setAutoRange(true, 0); // range stays 0 until the next feed
        break;
    case 3:
        chart.setManualRange(4, 4);
        chart.addValue3(-2);
        chart.addValue3(6);
        break;
    }
    QCOMPARE(rowsOffBackground(shot(chart)), markedRows);
}

void TestWidgets::chartSeriesTrimmedToWidth()
{
    DataChartItem chart;
    chart.resize(200, 100);
    // The flat values of 5 below then sit at 100 - 5 * 100 / 10 = 50, half height.
    chart.setManualRange(10, 0);
    shot(chart); // the plot takes the widget's width at the paint
    for (int i = 0; i < 60; ++i)
        chart.addValue1(5);
    chart.addValue4(-100);
    chart.addValue4(100);
    // At 5 px a value, 200 px hold 200 / 5 = 40 values, so of the 60 fed only the newest 40 stay.
    QCOMPARE(chart.series(1).size(), 40);
    QCOMPARE(chart.series(4).size(), 2);
    double max = 0, min = 0;
    chart.getRange(&max, &min);
    QCOMPARE(max, 5.0); // series 4 never scales
    // Series 4 holds -100 and 100, yet the extremes stay those of series 1.
    QCOMPARE(min, 5.0);

    // The 40th newest value at x = 5, nothing further left.
    const QImage img = shot(chart);
    // x = 8 lies between the points at 5 and 10 on the flat line at y = 50.
    QVERIFY(lineRowsMatch(img, 8, 50, isRedLine));
    QVERIFY(lineRowsMatch(img, 190, 50, isRedLine));
    // x = 2 is left of the oldest held point at x = 5, so both rows of the line there stay
    // background.
    QVERIFY(close(img.pixel(2, 49), kChartBackground, 2));
    QVERIFY(close(img.pixel(2, 50), kChartBackground, 2));
}

namespace {
// Values for a chart: `count` times `value` on series `series`.
struct Feed
{
    // Which addValueN to call; any number other than 1 to 3 goes to series 4.
    int series;
    double value;
    int count;
};
} // namespace
// Registers the vector with the meta-type system so that QTest can carry it in a data column. The
// macro belongs outside the anonymous namespace.
Q_DECLARE_METATYPE(QVector<Feed>)

void TestWidgets::chartExtremesFollowWhatIsHeld_data()
{
    // A chart 200 px wide at 5 px a value holds the newest 40 of a series;
    // the extremes are those of the values held, whichever series holds them.
    QTest::addColumn<QVector<Feed>>("feeds");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("min");
    // 41 values of 5 after the 9 push the 9 out of the 40 held.
    QTest::newRow("peak pushed out") << QVector<Feed>{{1, 9, 1}, {1, 5, 40}} << 5.0 << 5.0;
    // The -9 is the oldest of 41 values and drops; the held values are 39 ones and a 2.
    QTest::newRow("trough pushed out") << QVector<Feed>{{2, -9, 1}, {2, 1, 39}, {2, 2, 1}} << 2.0 << 1.0;
    QTest::newRow("peak still held") << QVector<Feed>{{1, 9, 1}, {1, 5, 39}} << 9.0 << 5.0;
    // Series 2 holds its single -9, while series 1 trims its 41 ones to 40; the extremes span both
    // series.
    QTest::newRow("other series keeps its trough")
        << QVector<Feed>{{2, -9, 1}, {1, 1, 41}} << 1.0 << -9.0;
    // The 7 pushes out one 5 of series 3, and series 1 adds -1.
    QTest::newRow("new value widens") << QVector<Feed>{{3, 5, 40}, {3, 7, 1}, {1, -1, 1}} << 7.0 << -1.0;
    // Only series 1's value of 2 counts.
    QTest::newRow("series 4 left out") << QVector<Feed>{{4, 50, 1}, {1, 2, 1}, {4, -50, 1}} << 2.0 << 2.0;
}

void TestWidgets::chartExtremesFollowWhatIsHeld()
{
    QFETCH(QVector<Feed>, feeds);
    QFETCH(double, max);
    QFETCH(double, min);
    DataChartItem chart;
    chart.resize(200, 100);
    chart.setAutoRange(true, 0);
    // Painted once first, so the chart knows its 200 px width before the values arrive.
    shot(chart);
    for (const Feed &f : feeds)
        for (int i = 0; i < f.count; ++i)
            switch (f.series) {
            case 1: chart.addValue1(f.value); break;
            case 2: chart.addValue2(f.value); break;
            case 3: chart.addValue3(f.value); break;
            default: chart.addValue4(f.value); break;
            }
    double gotMax = 0, gotMin = 0;
    chart.getRange(&gotMax, &gotMin);
    QCOMPARE(gotMax, max);
    // The range check that follows expects max - min, or max itself when the two are equal: "peak
    // pushed out" gives 5.
    QCOMPARE(gotMin, min);
    // The auto range follows them.
    QCOMPARE(chart.range(), max != min ? max - min : max);
}

// A chart off screen takes every value; shown again it holds the newest it
// has room for, in order, with the extremes and auto range of those, and
// draws them.
void TestWidgets::chartHiddenHoldsEverySampleWhenShown()
{
    QStackedWidget stack;
    stack.resize(200, 100);
    auto *other = new QWidget;
    auto *chart = new DataChartItem;
    stack.addWidget(other);
    stack.addWidget(chart);
    // Made current before show(), so the chart is laid out at the stack's 200 px.
    stack.setCurrentWidget(chart);
    chart->setAutoRange(true, 0);
    stack.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stack));
    QCOMPARE(chart->width(), 200); // 40 values at 5 px each
    // Switching pages hides the chart, which puts it off screen for the feeds below.
    stack.setCurrentWidget(other);

    // 100 values off screen, wrapping the ring twice: a peak early (pushed
    // out), a trough among the newest 40, series 4 far out (never scales).
    for (int i = 0; i < 100; ++i) {
        // The newest 40 are i = 60 to 99. They hold i = 80 (-7) but not i = 10 (500), and i % 9
        // reaches 8 at i = 62, hence the extremes of 8 and -7.
        chart->addValue1(i == 10 ? 500.0 : i == 80 ? -7.0 : double(i % 9));
        // Every one of the newest 40 series-2 values is 1, which stays inside -7..8.
        chart->addValue2(i < 50 ? 300.0 : 1.0);
        chart->addValue4(1000.0);
    }
    QVector<double> newest;
    // series() lists the newest first, so the expectation is built from i = 99 down to 60.
    for (int i = 99; i > 59; --i)
        newest << (i == 80 ? -7.0 : double(i % 9));
    QCOMPARE(chart->series(1), newest);
    QCOMPARE(chart->series(2), QVector<double>(40, 1.0));
    QCOMPARE(chart->series(4).size(), 40);
    double max = 0, min = 0;
    chart->getRange(&max, &min);
    QCOMPARE(max, 8.0);
    QCOMPARE(min, -7.0);
    // 8 - (-7) = 15.
    QCOMPARE(chart->range(), 15.0);

    // Shown, it draws what it holds: the third newest (7) at x = 190,
    // y = 100 - (7 + 7) * 100 / 15.
    stack.setCurrentWidget(chart);
    // 97 % 9 = 7, and y = 100 - 14 * 100 / 15 ≈ 6.7, so rows 6 and 7 are checked.
    QVERIFY(lineRowsMatch(shot(*chart), 190, 7, isRedLine));

    // A narrower plot keeps the newest that fit, at the next value.
    chart->resize(100, 100);
    // Painting makes the chart take its new 100 px width: 100 / 5 = 20 values.
    shot(*chart);
    chart->addValue1(3.0);
    newest.prepend(3.0);
    QCOMPARE(chart->series(1), newest.mid(0, 20));
    chart->getRange(&max, &min);
    // The 20 held are 3 and i = 99 down to 81. i = 98 gives 8, and i = 81 gives 0 as the new
    // minimum.
    QCOMPARE(max, 8.0);
    QCOMPARE(min, 0.0); // the trough pushed out
}

void TestWidgets::paceDrawsLatestWhileOnScreen()
{
    QWidget window;
    auto *display = new QWidget(&window);
    int draws = 0;
    // The lambda counts how many times the pace actually draws.
    auto *pace = new OvDisplayPace(display, [&draws] { ++draws; });

    // A window never shown (a page on its own): every change drawn at once.
    pace->request();
    pace->request();
    // A window never shown draws on each request, two requests giving two draws.
    QCOMPARE(draws, 2);

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(3 * OvDisplayPace::IntervalMs); // no display of another test drawing
    draws = 0;
    // On screen: the first change at once, those within the interval once
    // at its end.
    pace->request();
    // The first request on screen draws synchronously.
    QCOMPARE(draws, 1);
    pace->request();
    pace->request();
    // Requests inside the interval are held and merged.
    QCOMPARE(draws, 1);
    // When the interval ends, the held requests produce exactly one draw.
    QTRY_COMPARE(draws, 2);
    QTest::qWait(3 * OvDisplayPace::IntervalMs);
    // With no new request, no further tick draws.
    QCOMPARE(draws, 2);

    // Off screen in a shown window (a tab not current): nothing until it is
    // shown again, then once.
    display->hide();
    QTest::qWait(2 * OvDisplayPace::IntervalMs);
    draws = 0;
    pace->request();
    pace->request();
    QTest::qWait(2 * OvDisplayPace::IntervalMs);
    // Requests made while hidden are kept but never drawn.
    QCOMPARE(draws, 0);
    display->show();
    // Showing the display again draws once, at once, for everything held.
    QCOMPARE(draws, 1);
    // Shown with nothing new: no drawing.
    display->hide();
    display->show();
    // Nothing is pending, so hiding and showing again draws nothing.
    QCOMPARE(draws, 1);
}

// Changes within the interval wait for the clock's tick, every display's
// at the same one; a display gone while its change waits is left out.
void TestWidgets::pacesShareOneTick()
{
    QWidget window;
    auto *a = new QWidget(&window);
    auto *b = new QWidget(&window);
    QVector<char> drawn;
    auto *paceA = new OvDisplayPace(a, [&drawn] { drawn << 'a'; });
    auto *paceB = new OvDisplayPace(b, [&drawn] { drawn << 'b'; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(3 * OvDisplayPace::IntervalMs);

    paceA->request();
    paceB->request();
    // Each display's first request draws at once, in request order.
    QCOMPARE(drawn, (QVector<char>{'a', 'b'}));
    paceA->request();
    paceB->request();
    // b is deleted while its second request is still pending.
    delete b;
    QCOMPARE(drawn.size(), 2);
    QTRY_COMPARE(drawn.size(), 3);
    // The shared tick draws only a; b's pending request is dropped with it.
    QCOMPARE(drawn.last(), 'a');
    QTest::qWait(2 * OvDisplayPace::IntervalMs);
    // No late draw for b follows.
    QCOMPARE(drawn.size(), 3);
}

// --- dial and attitude indicator ------------------------------------------

namespace {
// High red, mid-range green and low blue, in the needle's colour band.
bool isNeedle(QRgb px)
{
    return qRed(px) > 200 && qGreen(px) > 120 && qGreen(px) < 200 && qBlue(px) < 100;
}
} // namespace

void TestWidgets::dialNeedleFollowsValue_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QPoint>("onNeedle");
    QTest::addColumn<QPoint>("offNeedle");
    // 200 x 200: centre (99, 99); points 25 pixels out along the needle.
    QTest::newRow("0 lower left") << 0.0 << QPoint(81, 116) << QPoint(116, 116);
    QTest::newRow("100 lower right") << 100.0 << QPoint(116, 116) << QPoint(81, 116);
    QTest::newRow("50 up") << 50.0 << QPoint(99, 74) << QPoint(81, 116);
}

void TestWidgets::dialNeedleFollowsValue()
{
    QFETCH(double, value);
    QFETCH(QPoint, onNeedle);
    QFETCH(QPoint, offNeedle);

    AcceleratorHUDWidget dial;
    dial.resize(200, 200);
    dial.setValue(value);
    const QImage img = shot(dial);
    QVERIFY2(isNeedle(img.pixel(onNeedle)), qPrintable(describe(img.pixel(onNeedle))));
    // Off the needle the inner disc shows colour 3.
    QVERIFY2(close(img.pixel(offNeedle), QColor(80, 80, 80)), qPrintable(describe(img.pixel(offNeedle))));
}

void TestWidgets::dialBandAndValueBox()
{
    AcceleratorHUDWidget dial;
    dial.resize(200, 200);
    dial.setTitle(QStringLiteral("Thr"));
    const QImage img = shot(dial);
    // The band is the ring 52..61.25 from the centre; sampled at radius 56.
    QVERIFY2(close(img.pixel(99, 43), QColor(0, 255, 0)), qPrintable(describe(img.pixel(99, 43))));
    // (151, 118) is about 55 px from the centre, at the lower right, where the band is red.
    QVERIFY2(close(img.pixel(151, 118), QColor(240, 50, 50)),
             qPrintable(describe(img.pixel(151, 118))));
    QVERIFY2(close(img.pixel(99 + 53, 99 - 19), QColor(218, 218, 0)),
             qPrintable(describe(img.pixel(152, 80))));
    // Value box (79.5, 125, 39 x 26), rgb(0, 170, 255) at 0.6 over colour 3.
    const QRgb box = img.pixel(83, 138);
    // 0.6 * (0, 170, 255) + 0.4 * (80, 80, 80) = (32, 134, 185), with 80 being the grey the inner
    // disc shows.
    QVERIFY2(close(box, QColor(32, 134, 185), 8), qPrintable(describe(box)));
}

void TestWidgets::dialDragStaysInsideParent()
{
    QWidget parent;
    parent.resize(300, 200);
    auto *dial = new AcceleratorHUDWidget(&parent);
    dial->setGeometry(150, 50, 100, 100);

    sendMouse(dial, QEvent::MouseButtonPress, {50, 50}, {200, 100}, Qt::LeftButton, Qt::LeftButton);
    sendMouse(dial, QEvent::MouseMove, {150, 60}, {300, 110}, Qt::NoButton, Qt::LeftButton);
    // The local move (150, 60) - press (50, 50) = (100, 10) would take the dial to (250, 60). It
    // is clamped to 300 - 100 = 200.
    QCOMPARE(dial->pos(), QPoint(200, 60)); // flush with the right edge
    sendMouse(dial, QEvent::MouseMove, {-200, 50}, {0, 100}, Qt::NoButton, Qt::LeftButton);
    // The local offset (-250, 0) from (200, 60) gives x = -50, clamped to 0; y stays 60.
    QCOMPARE(dial->pos(), QPoint(0, 60));
    // The release ends the drag, so the move after it changes nothing.
    sendMouse(dial, QEvent::MouseButtonRelease, {0, 0}, {0, 0}, Qt::RightButton, Qt::NoButton);
    sendMouse(dial, QEvent::MouseMove, {80, 80}, {80, 80}, Qt::NoButton, Qt::NoButton);
    QCOMPARE(dial->pos(), QPoint(0, 60));
}

void TestWidgets::hudSkyAndGround_data()
{
    QTest::addColumn<double>("pitch");
    QTest::addColumn<double>("roll");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("ground");
    QTest::newRow("level, top") << 0.0 << 0.0 << QPoint(50, 25) << false;
    QTest::newRow("level, bottom") << 0.0 << 0.0 << QPoint(50, 75) << true;
    // Pitched up 90 degrees, even the lower half shows sky.
    QTest::newRow("pitch 90, bottom") << 90.0 << 0.0 << QPoint(50, 75) << false;
    QTest::newRow("pitch -90, top") << -90.0 << 0.0 << QPoint(50, 25) << true;
    // The boundary turns counter-clockwise: 15 degrees above the right end
    // is ground, 15 degrees below the left end is sky.
    QTest::newRow("roll 30, right") << 0.0 << 30.0 << QPoint(79, 42) << true;
    QTest::newRow("roll 30, left") << 0.0 << 30.0 << QPoint(21, 58) << false;
    // A control for the roll rows: the same point at level attitude is sky.
    QTest::newRow("level, right above centre") << 0.0 << 0.0 << QPoint(79, 42) << false;
}

void TestWidgets::hudSkyAndGround()
{
    QFETCH(double, pitch);
    QFETCH(double, roll);
    QFETCH(QPoint, point);
    QFETCH(bool, ground);

    HUDPaintWidget hud;
    hud.resize(100, 100);
    hud.setAttitude(pitch, roll, 0);
    const QRgb px = shot(hud).pixel(point);
    // Ground is told apart from sky by red exceeding blue; sky by blue exceeding red.
    if (ground)
        QVERIFY2(qRed(px) > qBlue(px) + 30, qPrintable(describe(px)));
    else
        QVERIFY2(qBlue(px) > qRed(px) + 20, qPrintable(describe(px)));
}

// --- value bar --------------------------------------------------------------

void TestWidgets::progressBarFill_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("value");
    QTest::addColumn<QPoint>("inside");
    QTest::addColumn<QPoint>("outside");
    // 200 wide: the frame is 190 wide.
    QTest::newRow("60 of -40..60 fills the frame")
        << 1 << QSize(200, 40) << -40.0 << 60.0 << 60.0 << QPoint(180, 10) << QPoint(195, 10);
    // Here x = 195, beyond the frame, is filled, while row 0 above the fill stays unfilled.
    QTest::newRow("initial 100 runs past the frame")
        << 1 << QSize(200, 40) << -40.0 << 60.0 << 100.0 << QPoint(195, 10) << QPoint(100, 0);
    // 50 * 190 / 100 = 95, so x = 80 is inside the fill and x = 110 outside.
    QTest::newRow("half") << 1 << QSize(200, 40) << 0.0 << 100.0 << 50.0 << QPoint(80, 10)
                          << QPoint(110, 10);
    // A vertical bar fills from the bottom, so y = 80 is filled and y = 40 is not.
    QTest::newRow("vertical half") << 2 << QSize(40, 100) << 0.0 << 100.0 << 50.0
                                   << QPoint(30, 80) << QPoint(30, 40);
}

void TestWidgets::progressBarFill()
{
    QFETCH(int, orientation);
    QFETCH(QSize, size);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, value);
    QFETCH(QPoint, inside);
    QFETCH(QPoint, outside);

    ProgressBar bar;
    bar.setFixedSize(double(size.width()), double(size.height()));
    bar.setColor(Qt::blue);
    bar.setOrientation(orientation);
    bar.setRange(minimum, maximum);
    bar.setValue(value);
    const QImage img = shot(bar);
    QVERIFY2(isPureBlue(img.pixel(inside)), qPrintable(describe(img.pixel(inside))));
    QVERIFY2(!isBlue(img.pixel(outside)), qPrintable(describe(img.pixel(outside))));
}

void TestWidgets::progressBarIgnoresValuesOutsideRange()
{
    ProgressBar bar;
    bar.setFixedSize(200.0, 40.0);
    bar.setColor(Qt::blue);
    bar.setValue(10); // (10 + 40) * 190 / 100 = 95
    // 61 is above the upper bound of 60 and -41 below the lower bound of -40; both leave the fill
    // at 95.
    bar.setValue(61);
    bar.setValue(-41);
    const QImage img = shot(bar);
    // x = 90 lies inside the 95 px fill and x = 100 just past it.
    QVERIFY(isPureBlue(img.pixel(90, 10)));
    QVERIFY(!isBlue(img.pixel(100, 10)));
}

void TestWidgets::progressBarEqualBoundsDrawNoBar()
{
    ProgressBar bar;
    bar.setFixedSize(200.0, 40.0);
    bar.setColor(Qt::blue);
    bar.setRange(5, 5);
    bar.setValue(5);
    const QImage img = shot(bar);
    // Every pixel is checked: with equal bounds no part of the image may be blue.
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x)
            QVERIFY2(!isBlue(img.pixel(x, y)), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }
    // The frame and the caption are still drawn.
    QVERIFY(qGray(img.pixel(0, 20)) < 60);
}

// --- link-quality bars -----------------------------------------------------

void TestWidgets::signalBackground_data()
{
    QTest::addColumn<int>("good");
    QTest::addColumn<int>("bad");
    QTest::addColumn<QColor>("colour");
    // Five rows map good and bad counts to the background. 3:1 is green, 1:3 is red, 2:1 is
    // yellow, and a tie or no sample is grey.
    QTest::newRow("3 good 1 bad") << 3 << 1 << QColor(192, 255, 192);
    QTest::newRow("1 good 3 bad") << 1 << 3 << QColor(255, 192, 192);
    QTest::newRow("2 good 1 bad") << 2 << 1 << QColor(255, 255, 192);
    QTest::newRow("1 good 1 bad") << 1 << 1 << QColor(192, 192, 192);
    QTest::newRow("no sample") << 0 << 0 << QColor(192, 192, 192);
}

void TestWidgets::signalBackground()
{
    QFETCH(int, good);
    QFETCH(int, bad);
    QFETCH(QColor, colour);

    SignalStrengthWidget w;
    w.resize(100, 50);
    w.setBarStyle(5, 0, 20, 80);
    w.setCounts(quint8(good), quint8(bad));
    const QImage img = shot(w);
    // Above the first bar, which starts at y = 39.4.
    QVERIFY2(close(img.pixel(5, 10), colour, 0), qPrintable(describe(img.pixel(5, 10))));
}

void TestWidgets::signalBars_data()
{
    QTest::addColumn<int>("bars");
    QTest::addColumn<int>("good");
    QTest::addColumn<int>("bad");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QColor>("colour");
    const QColor green(0, 216, 0), red(216, 0, 0), empty(216, 216, 216), grey(192, 192, 192);
    // Five bars in 100 x 50: bar i starts at 1 + 21.51 i; bar 3 rises from
    // y = 10.6, bar 4 is full height up to the right edge.
    QTest::newRow("first bar good") << 5 << 3 << 1 << QPoint(6, 45) << green;
    QTest::newRow("fourth bar bad") << 5 << 3 << 1 << QPoint(71, 45) << red;
    QTest::newRow("last bar empty") << 5 << 3 << 1 << QPoint(93, 10) << empty;
    // (71, 5) lies above bar 3's top at y = 10.6, so it shows the 3:1 background.
    QTest::newRow("fourth bar low part only") << 5 << 3 << 1 << QPoint(71, 5) << QColor(192, 255, 192);
    QTest::newRow("no sample, empty bars") << 5 << 0 << 0 << QPoint(6, 45) << empty;
    // 4 + 3 = 7 exceeds five bars. The good count is kept at 4 and bad is cut to the one bar left,
    // bar 4.
    QTest::newRow("too many bad: cut to one") << 5 << 4 << 3 << QPoint(93, 10) << red;
    QTest::newRow("too many bad: good kept") << 5 << 4 << 3 << QPoint(71, 45) << green;
    // Seven good fill all five bars.
    QTest::newRow("too many good") << 5 << 7 << 2 << QPoint(93, 10) << green;
    QTest::newRow("one bar, top") << 1 << 1 << 0 << QPoint(50, 3) << green;
    QTest::newRow("one bar, bottom") << 1 << 1 << 0 << QPoint(50, 47) << green;
    QTest::newRow("one empty bar") << 1 << 0 << 0 << QPoint(98, 3) << empty;
    // With no bars the background is grey, although 2 good and 1 bad give yellow with five bars.
    QTest::newRow("no bar: background only") << 0 << 2 << 1 << QPoint(50, 25) << grey;
}

void TestWidgets::signalBars()
{
    QFETCH(int, bars);
    QFETCH(int, good);
    QFETCH(int, bad);
    QFETCH(QPoint, point);
    QFETCH(QColor, colour);

    SignalStrengthWidget w;
    w.resize(100, 50);
    w.setBarStyle(quint8(bars), 0, 20, 80);
    w.setCounts(quint8(good), quint8(bad));
    const QImage img = shot(w);
    QVERIFY2(close(img.pixel(point), colour, 0), qPrintable(describe(img.pixel(point))));
}

void TestWidgets::signalRepaintsOnlyOnChange()
{
    CountingSignalWidget w;
    w.resize(100, 50);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Pending paints from the first expose are flushed before counting starts.
    QCoreApplication::processEvents();
    w.paints = 0;

    w.setCounts(2, 1);
    QCOMPARE(w.paints, 1); // at once, not deferred
    // Setting the same counts again triggers no paint.
    w.setCounts(2, 1);
    w.setBarStyle(4, 0, 30, 50);
    QCoreApplication::processEvents();
    // The style change alone did not repaint either, even after the event loop ran.
    QCOMPARE(w.paints, 1);
    w.setCounts(2, 2);
    // A changed count repaints at once.
    QCOMPARE(w.paints, 2);
}

// --- compass scatter plot ---------------------------------------------------

void TestWidgets::compassKeepsNewest1500()
{
    CompassCorrectItem plot;
    plot.resize(200, 200);
    for (int i = 0; i < 1501; ++i)
        plot.addPoint(QPointF(i, i % 7));
    QCOMPARE(plot.samples().size(), 1500);
    // 1501 points were added and the oldest, (0, 0), was dropped, so the first held is (1, 1 % 7).
    QCOMPARE(plot.samples().first(), QPointF(1, 1));
    QCOMPARE(plot.samples().last(), QPointF(1500, 1500 % 7));
    QCOMPARE(plot.screenPoints().size(), 1500);
}

void TestWidgets::compassThreeSampleExample()
{
    CompassCorrectItem plot;
    plot.resize(200, 200);
    plot.addPoint(QPointF(100, 0));
    plot.addPoint(QPointF(-100, 0));
    // Both on one line: not scaled, nothing but the background on screen
    // (the cross sits at the raw (-100, 0)).
    QVERIFY(plot.screenPoints().isEmpty());
    QCOMPARE(plot.currentPoint(), QPointF(-100, 0));
    QCOMPARE(rowsOffBackground(shot(plot)), QList<int>{});

    plot.addPoint(QPointF(0, 50));
    // Consistent with screen = (100 + x, 100 - y) at R = 100. For example, (0, 50) maps to (100,
    // 50).
    QCOMPARE(plot.screenPoints(),
             (QVector<QPointF>{QPointF(200, 100), QPointF(0, 100), QPointF(100, 50)}));
    // The current point is the newest sample in screen coordinates.
    QCOMPARE(plot.currentPoint(), QPointF(100, 50));

    QImage img = shot(plot);
    // The red cross arms lie 3 px and 4 px either side of (100, 50).
    QVERIFY2(close(img.pixel(103, 50), Qt::red, 30), qPrintable(describe(img.pixel(103, 50))));
    QVERIFY2(close(img.pixel(96, 50), Qt::red, 30), qPrintable(describe(img.pixel(96, 50))));

    // Axes through the image of the raw origin, (100, 100).
    auto blueInColumn = [&](int x, int y0, int y1) {
        for (int y = y0; y < y1; ++y) {
            if (isBlue(img.pixel(x, y)))
                return true;
        }
        return false;
    };
    auto blueInRow = [&](int y, int x0, int x1) {
        for (int x = x0; x < x1; ++x) {
            if (isBlue(img.pixel(x, y)))
                return true;
        }
        return false;
    };
    // The vertical axis runs down column 100 below the cross; either column of an antialiased line
    // may hold it.
    QVERIFY(blueInColumn(99, 110, 200) || blueInColumn(100, 110, 200));
    QVERIFY(blueInRow(99, 110, 190) || blueInRow(100, 110, 190));
    // Columns 60 to 71 are checked away from row 100, so only the horizontal axis may be blue
    // there.
    for (int x = 60; x < 72; ++x)
        QVERIFY2(!blueInColumn(x, 0, 95) && !blueInColumn(x, 105, 200), qPrintable(QString::number(x)));
    QVERIFY(!blueInRow(0, 0, 95) && !blueInRow(1, 0, 95));

    // Two more samples off the axes; R stays 100, so (60, -60) lands at
    // (160, 160) as a dot and the cross moves to (40, 160).
    plot.addPoint(QPointF(60, -60));
    plot.addPoint(QPointF(-60, -60));
    img = shot(plot);
    // The dot at 100 + 60 = 160 on both axes is dark.
    QVERIFY2(qGray(img.pixel(159, 159)) < 120, qPrintable(describe(img.pixel(159, 159))));
    QVERIFY2(qGray(img.pixel(160, 160)) < 120, qPrintable(describe(img.pixel(160, 160))));
    // 3 px right of the dot is background again, so the dot is small.
    QVERIFY(close(img.pixel(163, 160), kChartBackground, 2));
    // The cross at (40, 160) has an arm at x = 43.
    QVERIFY(close(img.pixel(43, 160), Qt::red, 30));
}

void TestWidgets::compassSingleSampleAfterClear()
{
    CompassCorrectItem plot;
    plot.resize(200, 200);
    plot.addPoint(QPointF(100, 0));
    plot.addPoint(QPointF(0, 100));
    QCOMPARE(plot.screenPoints().size(), 2);
    plot.clearPoints();
    plot.addPoint(QPointF(50, 60));
    // After clearPoints, a single sample yields no scaled points.
    QVERIFY(plot.screenPoints().isEmpty());

    // Only the cross, at the raw coordinates: no dot, no axis.
    const QImage img = shot(plot);
    QVERIFY(close(img.pixel(52, 60), Qt::red, 30));
    const QList<int> rows = rowsOffBackground(img);
    QVERIFY(!rows.isEmpty());
    // Everything drawn stays within about 6 rows of y = 60, the cross alone.
    QVERIFY2(rows.first() >= 54 && rows.last() <= 65, qPrintable(QString::number(rows.size())));
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x)
            QVERIFY(!isBlue(img.pixel(x, y)));
    }
}

// --- floating panel ---------------------------------------------------------

void TestWidgets::panelDragOnlyWithLeftButton()
{
    BaseWidget panel;
    panel.resize(200, 100);
    panel.move(100, 100);

    sendMouse(&panel, QEvent::MouseButtonPress, {10, 10}, {110, 110}, Qt::RightButton,
              Qt::RightButton);
    sendMouse(&panel, QEvent::MouseMove, {100, 100}, {200, 200}, Qt::NoButton, Qt::RightButton);
    // A right-button press and move leave the panel in place.
    QCOMPARE(panel.pos(), QPoint(100, 100));
    sendMouse(&panel, QEvent::MouseButtonRelease, {100, 100}, {200, 200}, Qt::RightButton,
              Qt::NoButton);

    sendMouse(&panel, QEvent::MouseButtonPress, {10, 10}, {110, 110}, Qt::LeftButton, Qt::LeftButton);
    sendMouse(&panel, QEvent::MouseMove, {50, 70}, {150, 170}, Qt::NoButton, Qt::LeftButton);
    // The local offset (50, 70) - (10, 10) = (40, 60) moves the panel from (100, 100) to (140,
    // 160).
    QCOMPARE(panel.pos(), QPoint(140, 160));

    // A release of another button also ends the drag.
    sendMouse(&panel, QEvent::MouseButtonRelease, {10, 10}, {150, 170}, Qt::RightButton,
              Qt::LeftButton);
    sendMouse(&panel, QEvent::MouseMove, {50, 70}, {300, 300}, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(panel.pos(), QPoint(140, 160));
}

void TestWidgets::panelCloseButtonCreatedOnce()
{
    BaseWidget panel;
    panel.resize(200, 100);
    // Counts emissions of hided, so the click below can be checked.
    QSignalSpy hided(&panel, &BaseWidget::hided);
    panel.showCloseButton();
    // Calling it a second time adds no second button.
    panel.showCloseButton();
    const QList<QToolButton *> buttons = panel.findChildren<QToolButton *>();
    QCOMPARE(buttons.size(), 1);
    QToolButton *button = buttons.first();
    // 200 - 182 - 15 leaves 3 px to the right edge.
    QCOMPARE(button->geometry(), QRect(182, 2, 15, 15));
    // The stylesheet points to no image file.
    QVERIFY(!button->styleSheet().contains(QLatin1String("url(")));

    // A light cross on the dark panel.
    const QImage img = shot(panel);
    // (189, 9) lies on the drawn cross inside the button.
    QVERIFY2(qGray(img.pixel(189, 9)) > 150, qPrintable(describe(img.pixel(189, 9))));
    QVERIFY2(qGray(img.pixel(100, 50)) < 60, qPrintable(describe(img.pixel(100, 50))));

    panel.resize(300, 100);
    // The button keeps its geometry after the panel widens.
    QCOMPARE(button->geometry(), QRect(182, 2, 15, 15));
    button->click();
    // One click emits hided exactly once.
    QCOMPARE(hided.count(), 1);
}

QTEST_MAIN(TestWidgets)
#include "test_widgets.moc"
