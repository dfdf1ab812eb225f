// The live chart panel on a small page built in code: series values read
// from a byte image, the readout and extremes, automatic and manual range,
// Set applying at once and refusing what is no range, the legends in the colours the chart draws, the
// drawn curve on an offscreen render, a chart the form already holds
// with a plain readout, and series worked out from the image ("--" where
// there is no value).

#include "apptestsupport.h"
#include "datachartitem.h"
#include "krbytes.h"
#include "ovdisplaypace.h"
#include "ovlivechart.h"

#include <QtGui/QImage>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <QtTest/QtTest>

namespace {

// A page with one chart's widgets, as a form would have them.
struct ChartPage : QWidget
{
    ChartPage()
    {
        auto *column = new QVBoxLayout(this);
        auto *holder = new QVBoxLayout;
        holder->setObjectName("VLayout_TestOscillogram");
        column->addLayout(holder);
        for (const char *name : {"checkBox_Test"})
            add(new QCheckBox, name);
        add(new QLineEdit("25"), "lineEdit_TestMaxSet");
        add(new QLineEdit("-25"), "lineEdit_TestMinSet");
        add(new QPushButton("Set"), "pushButton_Test_Set");
        for (const char *name : {"label_TestMaxValue", "label_TestMinValue", "label_TestVecValue",
                                 "label_Legend1", "label_Legend2", "label_Legend3", "label_Readout"})
            add(new QLabel("0"), name);
        // The form's own third legend colour, which the chart does not draw.
        findChild<QLabel *>("label_Legend3")->setStyleSheet("background-color: rgb(170, 85, 255);");
        resize(200, 300);
    }
    void add(QWidget *w, const char *name)
    {
        w->setObjectName(name);
        layout()->addWidget(w);
    }
    template <class T> T *w(const char *name) const { return findChild<T *>(name); }
};

OvLiveChartSpec spec(const QVector<OvChartSeries> &series)
{
    OvLiveChartSpec s;
    s.layout = "VLayout_TestOscillogram";
    s.useWidgets("Test"); // checkBox_Test, lineEdit_TestMaxSet, ..., label_TestMinValue
    s.valueLabel = "label_TestVecValue";
    s.legends = QStringList{"label_Legend1", "label_Legend2", "label_Legend3"};
    s.series = series;
    return s;
}

// Height 10 x 0.1 at 0, vertical speed x 0.01 at 2 (two digits), a byte at
// 4 less 100, whole.
const QVector<OvChartSeries> kSeries = {
    OvChartSeries::i16(0, 0.1, 1),
    OvChartSeries::i16(2, 0.01, 2).shown(2),
    OvChartSeries::u8(4, 1.0, 3).plus(-100).asWhole(),
};

QByteArray image(int height, int speed, int byte4, int size = 5)
{
    QByteArray b(size, '\0');
    b[0] = char(height & 0xFF);
    b[1] = char((height >> 8) & 0xFF);
    b[2] = char(speed & 0xFF);
    b[3] = char((speed >> 8) & 0xFF);
    if (size > 4)
        b[4] = char(byte4);
    return b;
}

QColor centre(QWidget *w)
{
    const QImage shot = w->grab().toImage();
    return shot.pixelColor(shot.width() / 2, shot.height() / 2);
}

} // namespace

class TestLiveChart : public QObject
{
    Q_OBJECT

private slots:
    void seriesFromTheImage_data();
    void seriesFromTheImage();
    void rangeControls();
    void setRefusesWhatIsNoRange_data();
    void setRefusesWhatIsNoRange();
    void legendsAndCurveInTheChartsColours();
    void snapshotAreaOfTheVehicle_data();
    void snapshotAreaOfTheVehicle();
    void readoutRewrittenOnlyOnChange();
    void formsOwnChartAndPlainReadout();
    void computedSeries_data();
    void computedSeries();
    void readoutPaintedAsItsRichText_data();
    void readoutPaintedAsItsRichText();
};

void TestLiveChart::seriesFromTheImage_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<bool>("fed");
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<QString>("readout");
    QTest::newRow("signed values and a biased byte")
        << image(-123, 250, 100) << true << QVector<double>{-12.3, 2.5, 0}
        << R"([<FONT COLOR="#FF0000">-12.3</FONT>, <FONT COLOR="#00FF00">2.50</FONT>, <FONT COLOR="#0055FF">0</FONT>])";
    QTest::newRow("byte zero gives -100")
        << image(5, -7, 0) << true << QVector<double>{0.5, -0.07, -100}
        << R"([<FONT COLOR="#FF0000">0.5</FONT>, <FONT COLOR="#00FF00">-0.07</FONT>, <FONT COLOR="#0055FF">-100</FONT>])";
    QTest::newRow("image one byte short: nothing fed")
        << image(1, 1, 1, 4) << false << QVector<double>{0, 0, 0}
        << R"([<FONT COLOR="#FF0000">0.0</FONT>, <FONT COLOR="#00FF00">0.00</FONT>, <FONT COLOR="#0055FF">0</FONT>])";
}

void TestLiveChart::seriesFromTheImage()
{
    QFETCH(QByteArray, image);
    QFETCH(bool, fed);
    QFETCH(QVector<double>, values);
    QFETCH(QString, readout);
    ChartPage page;
    OvLiveChart chart(&page, spec(kSeries));
    QCOMPARE(chart.feed(image), fed);
    QCOMPARE(chart.lastValues().size(), 3);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(qAbs(chart.lastValues().at(i) - values.at(i)) < 1e-9);
        QCOMPARE(chart.chart()->series(i + 1).size(), fed ? 1 : 0);
        if (fed)
            QVERIFY(qAbs(chart.chart()->series(i + 1).first() - values.at(i)) < 1e-9);
    }
    QCOMPARE(page.w<QLabel>("label_TestVecValue")->text(), readout);
    if (fed) {
        // The extremes of what the chart holds (series 1 to 3).
        const double max = *std::max_element(values.begin(), values.end());
        const double min = *std::min_element(values.begin(), values.end());
        QCOMPARE(page.w<QLabel>("label_TestMaxValue")->text(), QString::number(max, 'g', 6));
        QCOMPARE(page.w<QLabel>("label_TestMinValue")->text(), QString::number(min, 'g', 6));
    }

    // Halved and whole: 255 gives 127.
    ChartPage other;
    OvLiveChart halved(&other, spec({OvChartSeries::u8(0, 0.5, 1).asWhole()}));
    const quint8 area[] = {255};
    QVERIFY(halved.feed(area, 1));
    QCOMPARE(halved.lastValues().first(), 127.0);
    QVERIFY(!halved.feed(area, 0));
}

void TestLiveChart::rangeControls()
{
    ChartPage page;
    OvLiveChart live(&page, spec(kSeries));
    DataChartItem *chart = live.chart();
    QVERIFY(chart);
    QCOMPARE(chart->parentWidget(), &page);
    QVERIFY(page.findChild<QLayout *>("VLayout_TestOscillogram")->indexOf(chart) >= 0);
    auto *autoBox = page.w<QCheckBox>("checkBox_Test");
    auto *maxEdit = page.w<QLineEdit>("lineEdit_TestMaxSet");
    auto *minEdit = page.w<QLineEdit>("lineEdit_TestMinSet");
    auto *set = page.w<QPushButton>("pushButton_Test_Set");

    // The first manual range comes from the edits.
    QCOMPARE(live.span(), 50.0);
    QVERIFY(!chart->isAutoRange());
    QCOMPARE(chart->range(), 50.0);
    QCOMPARE(chart->manualMin(), -25.0);

    // Auto: the chart follows its data; the manual controls rest.
    autoBox->setChecked(true);
    QVERIFY(chart->isAutoRange());
    QVERIFY(!maxEdit->isEnabled() && !minEdit->isEnabled() && !set->isEnabled());
    live.feed(image(100, 0, 100));
    live.feed(image(-300, 0, 100));
    QCOMPARE(chart->range(), 40.0); // 10 .. -30

    // Cleared: the edits' limits, with the span last set (edits typed
    // without Set change the limits, not the span).
    maxEdit->setText("10");
    minEdit->setText("-5");
    autoBox->setChecked(false);
    QVERIFY(!chart->isAutoRange());
    QVERIFY(maxEdit->isEnabled() && minEdit->isEnabled() && set->isEnabled());
    QCOMPARE(chart->manualMax(), 10.0);
    QCOMPARE(chart->manualMin(), -5.0);
    QCOMPARE(chart->range(), 50.0);

    // Set applies the edits' span at once.
    minEdit->setText("-30");
    set->click();
    QCOMPARE(chart->manualMax(), 10.0);
    QCOMPARE(live.span(), 40.0);
    QCOMPARE(chart->range(), 40.0);
    QCOMPARE(chart->manualMin(), -30.0);
    QVERIFY(!chart->isAutoRange());
}

void TestLiveChart::setRefusesWhatIsNoRange_data()
{
    QTest::addColumn<QString>("max");
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("why");
    QTest::newRow("max no number") << "abc" << "-5" << "MsgChartRangeNotNumber";
    QTest::newRow("min no number") << "10" << "1e" << "MsgChartRangeNotNumber";
    QTest::newRow("max empty") << "" << "-5" << "MsgChartRangeNotNumber";
    QTest::newRow("min equal to max") << "5" << "5" << "MsgChartMinNotBelowMax";
    QTest::newRow("min above max") << "-10" << "10" << "MsgChartMinNotBelowMax";
}

void TestLiveChart::setRefusesWhatIsNoRange()
{
    QFETCH(QString, max);
    QFETCH(QString, min);
    QFETCH(QString, why);
    ChartPage page;
    OvLiveChart live(&page, spec(kSeries));
    auto *maxEdit = page.w<QLineEdit>("lineEdit_TestMaxSet");
    auto *minEdit = page.w<QLineEdit>("lineEdit_TestMinSet");
    apptest::DialogRecorder boxes;

    maxEdit->setText(max);
    minEdit->setText(min);
    page.w<QPushButton>("pushButton_Test_Set")->click();
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.first().text, why);
    // The span stays, and the edits show it again.
    QCOMPARE(live.span(), 50.0);
    QCOMPARE(live.chart()->manualMax(), 25.0);
    QCOMPARE(live.chart()->manualMin(), -25.0);
    QCOMPARE(maxEdit->text(), QStringLiteral("25"));
    QCOMPARE(minEdit->text(), QStringLiteral("-25"));
}

void TestLiveChart::legendsAndCurveInTheChartsColours()
{
    ChartPage page;
    OvLiveChart live(&page, spec(kSeries));
    for (int s = 1; s <= 3; ++s) {
        auto *legend = page.w<QLabel>(qPrintable(QStringLiteral("label_Legend%1").arg(s)));
        legend->resize(40, 20);
        QCOMPARE(centre(legend), DataChartItem::seriesColor(s));
    }
    QCOMPARE(OvLiveChart::seriesColor(3), QColor(0, 85, 255));

    // A steady series 1 at 12.5 on the manual range -25..25 over a
    // 100 x 50 chart: a red line a quarter down from the top; series 3 at
    // -20 (byte 80 less 100) runs a tenth above the bottom in blue.
    DataChartItem *chart = live.chart();
    chart->setUseAntialiasing(false);
    chart->setFixedSize(100, 50);
    chart->resize(100, 50);
    for (int i = 0; i < 30; ++i)
        live.feed(image(125, 0, 80));
    const QImage shot = chart->grab().toImage();
    auto rowsWith = [&](const QColor &c) {
        QList<int> rows;
        for (int y = 0; y < shot.height(); ++y)
            if (shot.pixelColor(80, y) == c)
                rows << y;
        return rows;
    };
    const QList<int> red = rowsWith(DataChartItem::seriesColor(1));
    QVERIFY2(!red.isEmpty() && red.first() >= 11 && red.last() <= 14,
             qPrintable(QStringLiteral("red rows %1").arg(red.value(0))));
    const QList<int> blue = rowsWith(DataChartItem::seriesColor(3));
    QVERIFY2(!blue.isEmpty() && blue.first() >= 43 && blue.last() <= 46, qPrintable(QStringLiteral("blue rows %1").arg(blue.value(0))));
    QVERIFY(rowsWith(QColor(170, 85, 255)).isEmpty());
}

namespace {

// Height difference at 60 (FW) / 66 (QP), vertical speed at 31 on both, a
// target height readout at 68 / 74; multirotors have none of them.
OvLiveChartSpec vehicleSpec()
{
    OvLiveChartSpec s = spec({OvChartSeries::i16(60, 0.1, 1).perVehicle({{2, 60}, {3, 66}}),
                              OvChartSeries::i16(31, 0.01, 2).shown(2).forVehicles(OvFW | OvQP)});
    s.readouts = {{"label_Readout", OvChartSeries::i32(68, 0.001, 0).perVehicle({{2, 68}, {3, 74}})}};
    return s;
}

// A snapshot whose FW and QP areas hold different values for the series.
DispatchedTelemetryData snapshot(int source)
{
    DispatchedTelemetryData d;
    d.source = source;
    KrBytes::putI16(d.fwArea + 60, -15);
    KrBytes::putI16(d.fwArea + 31, 120);
    KrBytes::putI32(d.fwArea + 68, 101500);
    KrBytes::putI16(d.qpArea + 66, 42);
    KrBytes::putI16(d.qpArea + 31, -7);
    KrBytes::putI32(d.qpArea + 74, 2000);
    KrBytes::putI16(d.mrArea + 60, 99); // where a careless reader would look
    return d;
}

} // namespace

void TestLiveChart::snapshotAreaOfTheVehicle_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<int>("source");
    QTest::addColumn<QVector<double>>("values"); // empty: nothing fed
    QTest::addColumn<QString>("readout");
    using D = DispatchedTelemetryData;
    QTest::newRow("FW high rate") << 2 << int(D::FWHighRate) << QVector<double>{-1.5, 1.2} << "101.5";
    QTest::newRow("FW, extended record") << 2 << int(D::FWExtended) << QVector<double>{} << "0";
    QTest::newRow("FW, QP record") << 2 << int(D::QPHighRate) << QVector<double>{} << "0";
    QTest::newRow("QP high rate") << 3 << int(D::QPHighRate) << QVector<double>{4.2, -0.07} << "2";
    QTest::newRow("QP, FW record") << 3 << int(D::FWHighRate) << QVector<double>{} << "0";
    QTest::newRow("MR: no such series") << 1 << int(D::MRHighRate) << QVector<double>{} << "0";
}

void TestLiveChart::snapshotAreaOfTheVehicle()
{
    QFETCH(int, vehicle);
    QFETCH(int, source);
    QFETCH(QVector<double>, values);
    QFETCH(QString, readout);
    ChartPage page;
    page.w<QLabel>("label_Readout")->setText("0");
    OvLiveChart live(&page, vehicleSpec());
    QCOMPARE(live.feed(snapshot(source), vehicle), !values.isEmpty());
    QCOMPARE(live.chart()->series(1).size(), values.isEmpty() ? 0 : 1);
    for (int i = 0; i < values.size(); ++i)
        QVERIFY(qAbs(live.lastValues().at(i) - values.at(i)) < 1e-9);
    QCOMPARE(page.w<QLabel>("label_Readout")->text(), readout);
}

void TestLiveChart::readoutRewrittenOnlyOnChange()
{
    ChartPage page;
    OvLiveChart live(&page, vehicleSpec());
    DispatchedTelemetryData d = snapshot(DispatchedTelemetryData::FWHighRate);
    QVERIFY(live.feed(d, 2));
    auto *label = page.w<QLabel>("label_Readout");
    QCOMPARE(label->text(), QStringLiteral("101.5"));
    label->setText("kept");
    QVERIFY(live.feed(d, 2));
    QCOMPARE(label->text(), QStringLiteral("kept"));
    KrBytes::putI32(d.fwArea + 68, -250);
    QVERIFY(live.feed(d, 2));
    QCOMPARE(label->text(), QStringLiteral("-0.25"));
}

void TestLiveChart::formsOwnChartAndPlainReadout()
{
    ChartPage page;
    auto *own = new DataChartItem(&page);
    own->setObjectName("widget_TestChart");
    OvLiveChartSpec s = spec(kSeries);
    s.chart = "widget_TestChart";
    s.plainReadout = true;
    OvLiveChart live(&page, s);

    // The form's chart is driven; none is added to the layout.
    QCOMPARE(live.chart(), own);
    QCOMPARE(page.findChildren<DataChartItem *>().size(), 1);
    QCOMPARE(own->range(), 50.0);
    page.w<QCheckBox>("checkBox_Test")->setChecked(true);
    QVERIFY(own->isAutoRange());

    // The readout without colours, in each series' digits.
    QCOMPARE(page.w<QLabel>("label_TestVecValue")->text(), QStringLiteral("[0.0, 0.00, 0]"));
    QVERIFY(live.feed(image(-123, 250, 100)));
    QCOMPARE(page.w<QLabel>("label_TestVecValue")->text(), QStringLiteral("[-12.3, 2.50, 0]"));
    QCOMPARE(own->series(1).size(), 1);
}

namespace {

// Speed at 2 less height at 0, on the raw integers, in hundredths; no value
// while byte 4 is 0 (the image holds no target, say).
bool difference(const QByteArray &image, double &value)
{
    if (image.size() < 5 || image.at(4) == 0)
        return false;
    const auto raw = [&image](int at) { return qint16(quint8(image.at(at)) | (quint8(image.at(at + 1)) << 8)); };
    value = (raw(2) - raw(0)) * 0.01;
    return true;
}

} // namespace

void TestLiveChart::computedSeries_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<double>("charted"); // series 1 as the chart takes it
    QTest::addColumn<QString>("readout");
    QTest::addColumn<QString>("single");
    QTest::newRow("worked out") << image(-123, 250, 1) << 3.73
        << R"([<FONT COLOR="#FF0000">3.73</FONT>, <FONT COLOR="#00FF00">2.50</FONT>])" << "3.73";
    QTest::newRow("no value: \"--\", charted as 0") << image(-123, 250, 0) << 0.0
        << R"([<FONT COLOR="#FF0000">--</FONT>, <FONT COLOR="#00FF00">2.50</FONT>])" << "--";
    QTest::newRow("image too short for the computation") << image(5, 250, 1, 4) << 0.0
        << R"([<FONT COLOR="#FF0000">--</FONT>, <FONT COLOR="#00FF00">2.50</FONT>])" << "--";
}

void TestLiveChart::computedSeries()
{
    QFETCH(QByteArray, image);
    QFETCH(double, charted);
    QFETCH(QString, readout);
    QFETCH(QString, single);
    ChartPage page;
    OvLiveChartSpec s = spec({OvChartSeries::computed(difference, 1).shown(2),
                              OvChartSeries::i16(2, 0.01, 2).shown(2)});
    s.readouts = {{"label_Readout", OvChartSeries::computed(difference, 0)}};
    OvLiveChart live(&page, s);

    // A sample without the value first; the field series is read as ever
    // and the computed one needs no room in the image.
    QVERIFY(live.feed(::image(0, 250, 0)));
    QVERIFY(live.feed(image));
    QCOMPARE(page.w<QLabel>("label_TestVecValue")->text(), readout);
    QCOMPARE(page.w<QLabel>("label_Readout")->text(), single);
    QCOMPARE(std::isnan(live.lastValues().first()), single == "--");
    QCOMPARE(live.chart()->series(1).size(), 2);
    QVERIFY(qAbs(live.chart()->series(1).first() - charted) < 1e-9); // the newest first
    QVERIFY(qAbs(live.chart()->series(2).first() - 2.5) < 1e-9);
}


// The coloured readout is painted from its parts, pixel for pixel what the
// label draws of its rich text, wherever the label aligns it.
void TestLiveChart::readoutPaintedAsItsRichText_data()
{
    QTest::addColumn<int>("alignment");
    QTest::newRow("left") << int(Qt::AlignLeft | Qt::AlignVCenter);
    QTest::newRow("right") << int(Qt::AlignRight | Qt::AlignVCenter);
    QTest::newRow("centre, top") << int(Qt::AlignHCenter | Qt::AlignTop);
    QTest::newRow("bottom") << int(Qt::AlignLeft | Qt::AlignBottom);
}

void TestLiveChart::readoutPaintedAsItsRichText()
{
    QFETCH(int, alignment);
    ChartPage page;
    auto *label = page.w<QLabel>("label_TestVecValue");
    label->setAlignment(Qt::Alignment(alignment));
    label->setMinimumHeight(40);
    OvLiveChart live(&page, spec(kSeries));
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QVERIFY(live.feed(image(-123, 250, 0)));
    OvDisplayPace::drawWaiting();
    QCOMPARE(label->text(), QStringLiteral(R"([<FONT COLOR="#FF0000">-12.3</FONT>, )"
                                           R"(<FONT COLOR="#00FF00">2.50</FONT>, <FONT COLOR="#0055FF">-100</FONT>])"));

    const QImage own = label->grab().toImage();
    OvDisplayPace::setDrawEveryChange(true); // the label draws its rich text itself
    const QImage rich = label->grab().toImage();
    OvDisplayPace::setDrawEveryChange(false);
    bool red = false;
    for (int y = 0; y < rich.height(); ++y)
        for (int x = 0; x < rich.width(); ++x)
            red = red || (qRed(rich.pixel(x, y)) > 200 && qGreen(rich.pixel(x, y)) < 120);
    QVERIFY(red);
    QCOMPARE(own, rich);
}

QTEST_MAIN(TestLiveChart)
#include "test_livechart.moc"
