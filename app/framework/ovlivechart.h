#ifndef OVLIVECHART_H
#define OVLIVECHART_H

#include "datachartitem.h"
#include "dispatchedtelemetrydata.h"
#include "ovparamblock.h"

#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtCore/QVector>
#include <QtGui/QColor>

#include <functional>

class OvDisplayPace;
class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QWidget;

// One series of a live chart: a value of the page's telemetry image (a
// field at a byte offset, little-endian, times its scale, or a value worked
// out from the image), plus a bias, on chart series 1 to 4.
struct OvChartSeries
{
    // Works a value out of the image; false when the image holds none.
    using Compute = std::function<bool(const QByteArray &image, double &value)>;

    OvParamField field;
    int series = 1;
    double bias = 0.0;
    int decimals = 1;   // digits the readout shows
    bool whole = false; // truncated to an integer, charted and shown as one
    Compute compute;    // set: the value comes from it, not from `field`

    static OvChartSeries of(const OvParamField &f, double scale, int series)
    {
        OvChartSeries s;
        s.field = f.scaled(scale);
        s.series = series;
        return s;
    }
    static OvChartSeries u8(int offset, double scale, int series) { return of(OvParamField::u8(QString(), offset), scale, series); }
    static OvChartSeries i16(int offset, double scale, int series) { return of(OvParamField::i16(QString(), offset), scale, series); }
    static OvChartSeries u16(int offset, double scale, int series) { return of(OvParamField::u16(QString(), offset), scale, series); }
    static OvChartSeries i32(int offset, double scale, int series) { return of(OvParamField::i32(QString(), offset), scale, series); }
    static OvChartSeries f32(int offset, double scale, int series) { return of(OvParamField::f32(QString(), offset), scale, series); }
    // A value worked out from the image (a difference of two fields, the
    // distance between two positions). Where it gives none the readout
    // shows "--" and the chart takes 0; the other series are fed as usual.
    static OvChartSeries computed(const Compute &f, int series)
    {
        OvChartSeries s;
        s.compute = f;
        s.series = series;
        return s;
    }

    // The readout shows `n` digits after the point.
    OvChartSeries shown(int n) const
    {
        OvChartSeries s = *this;
        s.decimals = n;
        return s;
    }
    OvChartSeries plus(double b) const
    {
        OvChartSeries s = *this;
        s.bias = b;
        return s;
    }
    OvChartSeries asWhole() const
    {
        OvChartSeries s = *this;
        s.whole = true;
        return s;
    }
    // Where the vehicle types' images hold the value, when it moves with
    // the type ({{2, 60}, {3, 66}}); a type not listed has no such value.
    OvChartSeries perVehicle(const QMap<int, int> &offsets) const
    {
        OvChartSeries s = *this;
        s.field = field.perVehicle(offsets);
        return s;
    }
    // Only these vehicle types' images hold the value (OvFW | OvQP).
    OvChartSeries forVehicles(uint types) const
    {
        OvChartSeries s = *this;
        s.field = field.forVehicles(types);
        return s;
    }
    // The series as a vehicle type's image holds it (offset -1: not at all).
    OvChartSeries forVehicle(int vehicleType) const
    {
        OvChartSeries s = *this;
        s.field = field.forVehicle(vehicleType);
        return s;
    }

    // The value in an image; false when the image does not hold the field.
    // A computed series always gives one: NaN where it has no value.
    bool valueIn(const QByteArray &image, double &value) const;
    // The readout text of a value; "--" for NaN (no value).
    QString text(double value) const;
};

// A label beside a chart showing one value of the image on its own
// (QString::number(value, 'g', 6); "--" for a computed value that is not
// there), rewritten only when the value changed.
struct OvChartReadout
{
    QString label;
    OvChartSeries value; // its series number is not used
};

// The names of a chart's widgets in the page's form (empty: the chart has
// no such widget), its series and its single-value readouts.
struct OvLiveChartSpec
{
    QString layout;      // the layout the chart is placed in
    QString chart;       // DataChartItem the form already holds (used instead of a new one)
    QString autoBox;     // QCheckBox: automatic range
    QString maxEdit;     // QLineEdit: maximum of the manual range
    QString minEdit;     // QLineEdit: minimum of the manual range
    QString setButton;   // applies the manual range of the two edits at once
    QString maxLabel;    // QLabel: the largest value the chart holds
    QString minLabel;    // QLabel: the smallest
    QString valueLabel;  // QLabel: the latest values, each in its series colour
    QStringList legends; // QLabel per series 1.., shown on its series colour
    QVector<OvChartSeries> series;
    QVector<OvChartReadout> readouts;
    bool plainReadout = false; // the readout as plain text, without the series colours
    QString readoutSeparator = QStringLiteral(", "); // between the readout's values

    // The usual names of a panel's range controls and extremes in a form:
    // "checkBox_<stem>", "lineEdit_<stem>MaxSet", "lineEdit_<stem>MinSet",
    // "pushButton_<stem>_Set", "label_<stem>MaxValue", "label_<stem>MinValue".
    void useWidgets(const QString &stem)
    {
        autoBox = QStringLiteral("checkBox_%1").arg(stem);
        maxEdit = QStringLiteral("lineEdit_%1MaxSet").arg(stem);
        minEdit = QStringLiteral("lineEdit_%1MinSet").arg(stem);
        setButton = QStringLiteral("pushButton_%1_Set").arg(stem);
        maxLabel = QStringLiteral("label_%1MaxValue").arg(stem);
        minLabel = QStringLiteral("label_%1MinValue").arg(stem);
    }
};

// A strip chart of a page with its range controls, legends and readouts,
// driven by a table. The chart (a DataChartItem) goes into the named layout,
// unless the form holds one already (`chart`); the manual range starts from
// the two edits. Auto ticked: the chart scales
// itself and the edits and Set are disabled; Auto cleared: the manual range
// from the edits with the span last set. Set takes the span of the edits and
// applies the manual range at once. The legends and the readout take the
// colours the chart draws its series in.
//
// feed() takes one sample of every series from the page's telemetry image
// (its vehicle's area of the dispatched snapshot), without allocating; the
// readouts, the extremes and the curves are drawn at most 25 times a second
// and only while the chart is on screen (OvDisplayPace), with the latest
// values then.
class OvLiveChart : public QObject
{
    Q_OBJECT
public:
    // Widgets are looked up among the page's children; the chart object is
    // the page's child and lives as long as it.
    OvLiveChart(QWidget *page, const OvLiveChartSpec &spec);
    ~OvLiveChart() override;

    DataChartItem *chart() const { return m_chart; }
    const OvLiveChartSpec &spec() const { return m_spec; }
    double span() const { return m_span; }
    bool isAuto() const { return m_auto; }

    // One sample per series; false, with nothing fed, when the image is too
    // short for any of them.
    bool feed(const QByteArray &image);
    // The same over bytes the caller keeps (an area of the telemetry
    // snapshot: feed(data.fwArea, DispatchedTelemetryData::FWAreaSize)).
    bool feed(const quint8 *image, int size)
    {
        return image && size > 0
               && feed(QByteArray::fromRawData(reinterpret_cast<const char *>(image), size));
    }
    // One sample from a telemetry snapshot: the high-rate area of the
    // vehicle type's airframe, when that record is what the snapshot
    // brought last, with every series and readout at its offset for the
    // type. False, with nothing fed, for any other snapshot and when the
    // type's image lacks a series or readout.
    bool feed(const DispatchedTelemetryData &data, int vehicleType);
    // The values of the last feed, in series order (NaN: a computed value
    // that was not there, charted as 0).
    const QVector<double> &lastValues() const { return m_last; }
    // The readout text of a set of values, in series order.
    QString readoutText(const QVector<double> &values) const;

    // The colour the chart draws series 1..4 in.
    static QColor seriesColor(int series);

public slots:
    void onAutoChanged(int state);
    void onSetClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The readout label's coloured parts painted; false: the label paints
    // itself.
    bool paintReadout();
    template <class T> T *find(const QString &name) const;
    // The number an edit holds; false for anything else.
    static bool number(QLineEdit *edit, double &value);
    void applyManualRange();
    // Brings the labels up to the latest feed: readouts, values, extremes.
    void draw();
    static void setLabel(QLabel *label, const QString &text);
    // One sample of the image; vehicleType 0 takes the offsets as written.
    bool feedImage(const QByteArray &image, int vehicleType);

    QWidget *m_page;
    OvLiveChartSpec m_spec;
    QPointer<DataChartItem> m_chart;
    QPointer<QCheckBox> m_autoBox;
    QPointer<QLineEdit> m_maxEdit;
    QPointer<QLineEdit> m_minEdit;
    QPointer<QAbstractButton> m_setButton;
    QPointer<QLabel> m_maxLabel;
    QPointer<QLabel> m_minLabel;
    QPointer<QLabel> m_valueLabel;
    QVector<QPointer<QLabel>> m_readoutLabels;
    QVector<QString> m_readoutParts; // the values of the readout label's text, as shown
    QString m_readoutPartsOf;        // that text
    QVector<double> m_readoutRaw;   // the latest value of each readout (NaN: not there)
    QVector<double> m_readoutShown; // the value each readout label shows
    QVector<bool> m_readoutSet;     // whether the label shows one yet
    double m_span = 0.0;
    double m_max = 0.0; // the manual range last set
    double m_min = 0.0;
    bool m_auto = false;
    QVector<double> m_last;
    // Scratch of a feed (no allocation once sized).
    QVector<double> m_values;
    QVector<double> m_single;
    QByteArray m_image;
    // The series, then the readouts, for the vehicle type of the last feed.
    QVector<OvChartSeries> m_seriesAs;
    int m_seriesType = -1;
    OvDisplayPace *m_pace = nullptr;
};

#endif // OVLIVECHART_H
