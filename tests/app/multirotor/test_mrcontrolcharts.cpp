// The live charts of the multirotor control pages: series read from the
// multirotor or quad-plane area of the telemetry snapshot at each vehicle's
// offsets, snapshots of the other airframe ignored, the height readouts and
// the throttle dial of the two vertical pages, Set applying the range at
// once on every chart, and the simulator's records moving the charts.

#include "mrpagecheck.h"
#include "mranglevelocityform.h"
#include "mrattitudeform.h"
#include "mrheightform.h"
#include "mrheightoverloadctrlform.h"
#include "mrlocationform.h"
#include "mrposoverloadctrlform.h"

#include "acceleratorhudwidget.h"
#include "datachartitem.h"
#include "ovlivechart.h"
#include "ovlogger.h"
#include "simtelemetry.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtTest/QtTest>

#include <memory>

namespace {

using namespace apptest;
using Bytes = QVector<QPair<int, QByteArray>>;
using Values = QVector<QVector<double>>;

// The six pages that show charts; used as a data column, hence Q_DECLARE_METATYPE below.
enum PageKind { Attitude, AngleVelocity, Height, Location, HeightOverload, PositionOverload };

// A page of the kind on the in-process controller, wired as its container
// wires it, with its charts.
struct AnyPage
{
    // link is declared first, so it is built for the vehicle before build() hands its looper to
    // the page, and the page is destroyed before the link.
    AnyPage(PageKind kind, int vehicle) : link(vehicle)
    {
        switch (kind) {
        case Attitude: build<MRAttitudeForm>(); break;
        case AngleVelocity: build<MRAngleVelocityForm>(); break;
        case Height: build<MRHeightForm>(); break;
        case Location: build<MRLocationForm>(); break;
        case HeightOverload: build<MRHeightOverLoadCtrlForm>(); break;
        case PositionOverload: build<MRPosOverLoadCtrlForm>(); break;
        }
    }
    // Creates the page with no parent, so the unique_ptr alone deletes it; the protocol is set
    // before charts() is taken.
    template <class Page> void build()
    {
        auto *p = new Page(nullptr, &link.looper);
        p->setProtocol(link.protocol());
        charts = p->charts();
        page.reset(p);
    }
    // Through the slot the container connects.
    void dispatch(DispatchedTelemetryData &d)
    {
        // Invoked by name with a direct connection, so the slot runs before this returns and its
        // effects can be checked at once; QVERIFY fails when no slot with this signature exists,
        // and that failure returns only from dispatch.
        QVERIFY(QMetaObject::invokeMethod(page.get(), "onDispatchTelemetry", Qt::DirectConnection,
                                          Q_ARG(DispatchedTelemetryData &, d)));
    }

    FakeLink link;
    std::unique_ptr<OvParamPage> page;
    // Chart pointers taken from the page, in the order the tests index them.
    QVector<OvLiveChart *> charts;
};

// Compares each chart's last sample with the expected row within 1e-9, after checking the chart
// and series counts; a mismatch names the chart by index and the series from 1, as in "chart 1
// series 2: -4.5".
void compareValues(const QVector<OvLiveChart *> &charts, const Values &expected)
{
    QCOMPARE(charts.size(), expected.size());
    for (int c = 0; c < charts.size(); ++c) {
        const QVector<double> &got = charts.at(c)->lastValues();
        QCOMPARE(got.size(), expected.at(c).size());
        for (int s = 0; s < got.size(); ++s)
            QVERIFY2(qAbs(got.at(s) - expected.at(c).at(s)) < 1e-9,
                     qPrintable(QStringLiteral("chart %1 series %2: %3").arg(c).arg(s + 1).arg(got.at(s))));
    }
}

} // namespace

// Lets PageKind be a QTest column and a QFETCH type.
Q_DECLARE_METATYPE(PageKind)

class TestMrControlCharts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void seriesFromTheSnapshot_data();
    void seriesFromTheSnapshot();
    void heightReadoutsAndThrottleDial_data();
    void heightReadoutsAndThrottleDial();
    void setAppliesAtOnce_data();
    void setAppliesAtOnce();
    void simulatorRecordsMoveTheCharts_data();
    void simulatorRecordsMoveTheCharts();

private:
    SuiteFixture m_suite;
};

void TestMrControlCharts::initTestCase()
{
    QVERIFY(m_suite.start());
    // Registers the telemetry record's type once, before any test dispatches it by name.
    registerDispatchedTelemetryData();
}

// Each row gives raw fields as offset and encoded value pairs for snapshot(), the three expected
// series of each chart, and one readout label with its exact text.
void TestMrControlCharts::seriesFromTheSnapshot_data()
{
    QTest::addColumn<PageKind>("kind");
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<Bytes>("bytes");
    QTest::addColumn<Values>("values"); // per chart, series 1..3
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("readout");

    // Attitude: roll (X), pitch (Y), yaw (Z) charts of target angle, angle and
    // target angular velocity.
    for (int vehicle : {1, 3}) {
        // The quad-plane's target fields sit 4 bytes later; the measured angles at 3, 5 and 7 stay
        // put.
        const int t = vehicle == 3 ? 4 : 0;
        // Raw values are tenths: 123 at 48 + t gives the pitch target 12.3, -45 at 3 the pitch
        // angle -4.5, and 7 at 56 + t its rate target 0.7, which fills the second chart, pitch;
        // the first chart is roll, the third yaw.
        QTest::addRow("attitude, %s", vehicle == 1 ? "MR" : "QP")
            << Attitude << vehicle
            << Bytes{{3, i16(-45)}, {5, i16(-100)}, {7, i16(3599)},
                     {48 + t, i16(123)}, {50 + t, i16(200)}, {52 + t, i16(1800)},
                     {54 + t, i16(15)}, {56 + t, i16(7)}, {58 + t, i16(-30)}}
            << Values{{20, -10, 1.5}, {12.3, -4.5, 0.7}, {180, 359.9, -3}}
            << "label_PitchAngleVecValue"
            << R"([<FONT COLOR="#FF0000">12.3</FONT>, <FONT COLOR="#00FF00">-4.5</FONT>, <FONT COLOR="#0055FF">0.7</FONT>])";
    }
    // Angular rate: target rate, measured rate and torque (output - 100),
    // the readout's values joined without blanks.
    QTest::newRow("angular rate, MR") << AngleVelocity << 1
        << Bytes{{9, i16(-1234)}, {11, i16(5)}, {13, i16(0)}, {54, i16(100)}, {56, i16(-7)},
                 {58, i16(3)}, {84, u8(0)}, {85, u8(255)}, {86, u8(100)}}
        << Values{{10, -123.4, -100}, {-0.7, 0.5, 155}, {0.3, 0, 0}}
        << "label_AngleVelXVecValue"
        << R"([<FONT COLOR="#FF0000">10.0</FONT>,<FONT COLOR="#00FF00">-123.4</FONT>,<FONT COLOR="#0055FF">-100</FONT>])";
    // Outputs are bytes less 100, so 0 gives -100 and 255 gives 155. The quad-plane reads 58..62
    // and 95..97; the 1 at 84, the multirotor's output offset, would show as -99 if it were read.
    QTest::newRow("angular rate, QP") << AngleVelocity << 3
        << Bytes{{9, i16(-1234)}, {11, i16(5)}, {13, i16(0)}, {58, i16(100)}, {60, i16(-7)},
                 {62, i16(3)}, {95, u8(0)}, {96, u8(255)}, {97, u8(100)}, {84, u8(1)}}
        << Values{{10, -123.4, -100}, {-0.7, 0.5, 155}, {0.3, 0, 0}}
        << "label_AngleVelYVecValue"
        << R"([<FONT COLOR="#FF0000">-0.7</FONT>,<FONT COLOR="#00FF00">0.5</FONT>,<FONT COLOR="#0055FF">155</FONT>])";
    // Height: height error, vertical speed, target vertical speed; target
    // vertical speed, vertical speed, throttle / 2.
    QTest::newRow("height, MR") << Height << 1
        << Bytes{{31, i16(150)}, {62, i16(-35)}, {78, i16(-250)}, {87, u8(201)}}
        << Values{{-3.5, 1.5, -2.5}, {-2.5, 1.5, 100}}
        << "label_HeightVelVecValue"
        << R"([<FONT COLOR="#FF0000">-3.5</FONT>, <FONT COLOR="#00FF00">1.50</FONT>, <FONT COLOR="#0055FF">-2.50</FONT>])";
    // Vertical speeds are hundredths (150 at 31 gives 1.5, -250 gives -2.5), height error is
    // tenths (-35 gives -3.5), and throttle 201 halves to 100 by integer division. The 99 at 62,
    // the multirotor's height error offset, must be ignored.
    QTest::newRow("height, QP") << Height << 3
        << Bytes{{31, i16(150)}, {66, i16(-35)}, {84, i16(-250)}, {98, u8(201)}, {62, i16(99)}}
        << Values{{-3.5, 1.5, -2.5}, {-2.5, 1.5, 100}}
        << "label_VelocityThrVecValue"
        << R"([<FONT COLOR="#FF0000">-2.50</FONT>, <FONT COLOR="#00FF00">1.50</FONT>, <FONT COLOR="#0055FF">100</FONT>])";
    // Height overload: target and measured acceleration and throttle on a
    // multirotor, height error and vertical speeds on a quad-plane; target
    // vertical speed, vertical speed and throttle on both.
    QTest::newRow("height overload, MR") << HeightOverload << 1
        << Bytes{{31, i16(150)}, {78, i16(-250)}, {68, i16(-420)}, {33, i16(981)}, {87, u8(201)}}
        << Values{{-4.2, 9.81, 100}, {-2.5, 1.5, 100}}
        << "label_TarAccCurACCThrValue"
        << R"([<FONT COLOR="#FF0000">-4.20</FONT>, <FONT COLOR="#00FF00">9.81</FONT>, <FONT COLOR="#0055FF">100</FONT>])";
    // On a multirotor 68 holds the target acceleration (-420 gives -4.2) and 33 the measured one
    // (981 gives 9.81); this row puts 99 at 68 to show the quad-plane reads height error and
    // speeds instead.
    QTest::newRow("height overload, QP") << HeightOverload << 3
        << Bytes{{31, i16(150)}, {66, i16(-35)}, {84, i16(-250)}, {98, u8(201)}, {68, i16(99)}}
        << Values{{-3.5, 1.5, -2.5}, {-2.5, 1.5, 100}}
        << "label_TarAccCurACCThrValue"
        << R"([<FONT COLOR="#FF0000">-3.5</FONT>, <FONT COLOR="#00FF00">1.50</FONT>, <FONT COLOR="#0055FF">-2.50</FONT>])";
}

void TestMrControlCharts::seriesFromTheSnapshot()
{
    QFETCH(PageKind, kind);
    QFETCH(int, vehicle);
    QFETCH(Bytes, bytes);
    QFETCH(Values, values);
    QFETCH(QString, label);
    QFETCH(QString, readout);
    AnyPage p(kind, vehicle);
    QVERIFY(!p.charts.isEmpty());

    // The other airframe's record is not this vehicle's: nothing moves.
    DispatchedTelemetryData other = snapshot(vehicle, bytes, false);
    p.dispatch(other);
    // Series 1 of every chart stays empty, so not even a zero sample was added.
    for (OvLiveChart *c : qAsConst(p.charts))
        QVERIFY(c->chart()->series(1).isEmpty());

    DispatchedTelemetryData d = snapshot(vehicle, bytes);
    p.dispatch(d);
    compareValues(p.charts, values);
    QCOMPARE(p.page->findChild<QLabel *>(label)->text(), readout);
    // One dispatch adds exactly one point to series 1 and 3 of each chart.
    for (OvLiveChart *c : qAsConst(p.charts)) {
        QCOMPARE(c->chart()->series(1).size(), 1);
        QCOMPARE(c->chart()->series(3).size(), 1);
    }
    // The page keeps no reference: a changed snapshot draws only when sent.
    std::memset(d.mrArea, 0, sizeof d.mrArea);
    std::memset(d.qpArea, 0, sizeof d.qpArea);
    compareValues(p.charts, values);
}

// Throttle is halved by integer division for the chart and readout, 255 giving 127 and 101 giving
// 50; the dial shows the same number but stops at 100.
void TestMrControlCharts::heightReadoutsAndThrottleDial_data()
{
    QTest::addColumn<PageKind>("kind");
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<int>("throttle");
    QTest::addColumn<int>("shown"); // in the lower chart and its readout
    QTest::addColumn<double>("dial");
    for (PageKind kind : {Height, HeightOverload}) {
        const char *page = kind == Height ? "vertical velocity" : "height overload";
        QTest::addRow("%s, MR, throttle 0", page) << kind << 1 << 0 << 0 << 0.0;
        QTest::addRow("%s, MR, throttle 200", page) << kind << 1 << 200 << 100 << 100.0;
        QTest::addRow("%s, MR, throttle 255: the dial stops at its scale", page) << kind << 1 << 255 << 127 << 100.0;
        QTest::addRow("%s, QP, throttle 255", page) << kind << 3 << 255 << 127 << 100.0;
        QTest::addRow("%s, QP, throttle 101", page) << kind << 3 << 101 << 50 << 50.0;
    }
}

void TestMrControlCharts::heightReadoutsAndThrottleDial()
{
    QFETCH(PageKind, kind);
    QFETCH(int, vehicle);
    QFETCH(int, throttle);
    QFETCH(int, shown);
    QFETCH(double, dial);
    AnyPage p(kind, vehicle);
    // The throttle dial is found by type, starts at 0 and must sit in the meter layout.
    auto *gauge = p.page->findChild<AcceleratorHUDWidget *>();
    QVERIFY(gauge);
    QCOMPARE(gauge->value(), 0.0);
    QVERIFY(p.page->findChild<QLayout *>("MrFcMeterWidgetLayout")->indexOf(gauge) >= 0);

    const bool qp = vehicle == 3;
    // Current height at 23 in thousandths (105250 gives 105.25), target height likewise (110000
    // gives 110), height error in tenths (-35 gives -3.5), each other field at the vehicle's own
    // offset.
    DispatchedTelemetryData d = snapshot(vehicle, {{23, i32(105250)},
                                                   {qp ? 66 : 62, i16(-35)},
                                                   {qp ? 74 : 70, i32(110000)},
                                                   {qp ? 98 : 87, u8(throttle)}});
    p.dispatch(d);
    const auto text = [&p](const char *label) { return p.page->findChild<QLabel *>(label)->text(); };
    QCOMPARE(text("label_TargetHeightValue"), QStringLiteral("110"));
    QCOMPARE(text("label_CurrentHeightValue"), QStringLiteral("105.25"));
    QCOMPARE(text("label_DiffHeightValue"), QStringLiteral("-3.5"));
    // Series 3 of the lower chart carries the halved throttle, which is also the readout's last
    // value.
    QCOMPARE(p.charts.at(1)->lastValues().at(2), double(shown));
    QVERIFY(text("label_VelocityThrVecValue").contains(QStringLiteral(">%1</FONT>]").arg(shown)));
    QCOMPARE(gauge->value(), dial);

    // A snapshot of the other airframe's record changes nothing.
    DispatchedTelemetryData other = snapshot(vehicle, {{qp ? 98 : 87, u8(20)}}, false);
    // Throttle 20 in the other airframe's record would put the dial at 10 if it were read.
    p.dispatch(other);
    QCOMPARE(gauge->value(), dial);
    QCOMPARE(text("label_TargetHeightValue"), QStringLiteral("110"));
}

// Stems name each chart's controls in chart order; span is the manual range every chart of the
// page starts with.
void TestMrControlCharts::setAppliesAtOnce_data()
{
    QTest::addColumn<PageKind>("kind");
    QTest::addColumn<QStringList>("stems");
    QTest::addColumn<double>("span"); // from the form
    QTest::newRow("attitude") << Attitude << QStringList{"AttAngleX", "AttAngleY", "AttAngleZ"} << 80.0;
    QTest::newRow("angular rate") << AngleVelocity << QStringList{"AngleVelX", "AngleVelY", "AngleVelZ"}
                                  << 300.0;
    QTest::newRow("height") << Height << QStringList{"HeightAngle", "VelThr"} << 10.0;
    QTest::newRow("location") << Location << QStringList{"NErrVel", "EErrVel"} << 20.0;
    QTest::newRow("height overload") << HeightOverload << QStringList{"AccThr", "VelThr"} << 10.0;
    QTest::newRow("position overload") << PositionOverload << QStringList{"NErrVel", "EErrVel"} << 20.0;
}

// Every chart starts in the form's manual range; Set applies the edits'
// range at once (the height charts' too).
void TestMrControlCharts::setAppliesAtOnce()
{
    QFETCH(PageKind, kind);
    QFETCH(QStringList, stems);
    QFETCH(double, span);
    AnyPage p(kind, 1);
    QCOMPARE(p.charts.size(), stems.size());
    for (int i = 0; i < stems.size(); ++i) {
        OvLiveChart *live = p.charts.at(i);
        DataChartItem *chart = live->chart();
        // Each chart's auto-range checkbox is named after its stem.
        QCOMPARE(live->spec().autoBox, "checkBox_" + stems.at(i));
        // Each chart starts manual and centred: span 80 gives a maximum of 40, hence a minimum of
        // -40.
        QVERIFY(!chart->isAutoRange());
        QCOMPARE(chart->range(), span);
        QCOMPARE(chart->manualMax(), span / 2);
        auto *maxEdit = p.page->findChild<QLineEdit *>("lineEdit_" + stems.at(i) + "MaxSet");
        auto *minEdit = p.page->findChild<QLineEdit *>("lineEdit_" + stems.at(i) + "MinSet");
        maxEdit->setText("8");
        minEdit->setText("-4");
        // Set needs no further event: the bounds change within the click, 8 and -4 giving range
        // 12.
        p.page->findChild<QPushButton *>("pushButton_" + stems.at(i) + "_Set")->click();
        QCOMPARE(chart->manualMax(), 8.0);
        QCOMPARE(chart->manualMin(), -4.0);
        QCOMPARE(chart->range(), 12.0);
    }
}

void TestMrControlCharts::simulatorRecordsMoveTheCharts_data()
{
    QTest::addColumn<PageKind>("kind");
    QTest::addColumn<int>("vehicle");
    // Every page on both vehicle types.
    for (int vehicle : {1, 3}) {
        const char *v = vehicle == 1 ? "MR" : "QP";
        QTest::addRow("attitude, %s", v) << Attitude << vehicle;
        QTest::addRow("angular rate, %s", v) << AngleVelocity << vehicle;
        QTest::addRow("height, %s", v) << Height << vehicle;
        QTest::addRow("location, %s", v) << Location << vehicle;
        QTest::addRow("height overload, %s", v) << HeightOverload << vehicle;
        QTest::addRow("position overload, %s", v) << PositionOverload << vehicle;
    }
}

// The simulator's high-rate records carry target values that move, so every
// chart shows a moving target.
void TestMrControlCharts::simulatorRecordsMoveTheCharts()
{
    QFETCH(PageKind, kind);
    QFETCH(int, vehicle);
    AnyPage p(kind, vehicle);
    const QDateTime start(QDate(2024, 5, 17), QTime(9, 30), Qt::UTC);
    Values first;
    for (quint32 tick : {0u, 150u}) {
        // Ticks 0 and 150 of the simulator's samples, each encoded for the vehicle and placed
        // whole at offset 0 of the snapshot.
        const QByteArray payload = SimTelemetry::encode(vehicle, SimTelemetry::sampleAt(vehicle, tick, start));
        DispatchedTelemetryData d = snapshot(vehicle, {{0, payload}});
        p.dispatch(d);
        Values now;
        for (OvLiveChart *c : qAsConst(p.charts))
            now << c->lastValues();
        // The first tick only records the values to compare against.
        if (tick == 0) {
            first = now;
            continue;
        }
        for (int c = 0; c < now.size(); ++c) {
            // Series 1 is a target on every chart but the height error's,
            // the horizontal errors' and the overload accelerations' (whose
            // throttle, or on a quad-plane target, moves).
            int target = 0;
            // target is the index of the series compared: 0 by default, 2 on the first chart of
            // both height pages, 1 on every chart of the location and position overload pages.
            if ((kind == Height && c == 0) || (kind == HeightOverload && c == 0))
                target = 2;
            else if (kind == Location || kind == PositionOverload)
                target = 1;
            // A target left at the first tick's value fails, naming the chart and the value.
            QVERIFY2(now.at(c).at(target) != first.at(c).at(target),
                     qPrintable(QStringLiteral("chart %1 target stands at %2").arg(c).arg(now.at(c).at(target))));
        }
    }
}

QTEST_MAIN(TestMrControlCharts)
#include "test_mrcontrolcharts.moc"
