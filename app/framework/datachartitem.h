#ifndef DATACHARTITEM_H
#define DATACHARTITEM_H

#include <QtCore/QVector>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>

// A small strip chart: up to four curves fed one value at a time, the newest
// value at the right edge and older ones stepping to the left. Curves are
// scaled to the range of series 1 to 3 (auto range) or to a range set by the
// page. No axes, labels or legend; the page asks getRange() for the extremes.
//
// Every value is kept (as many as the plot's width holds) in a ring sized
// once per width, so a value costs the same however much the chart holds.
// The extremes and the auto range are worked out when they are asked for or
// drawn, from what the chart holds then; the chart repaints at most 25
// times a second, only while it is on screen (OvDisplayPace).
class OvDisplayPace;

class DataChartItem : public QWidget
{
    Q_OBJECT
public:
    explicit DataChartItem(QWidget *parent = nullptr);

    void addValue1(double value);
    void addValue2(double value);
    void addValue3(double value);
    void addValue4(double value);

    void setManualRange(double max, double min);
    void setAutoRange(bool autoRange, double range);
    // The extremes of the values series 1 to 3 hold (the last ones while
    // they hold none; 0 at first).
    void getRange(double *max, double *min);
    void setStep(double px);

    // Values of series 1..4, newest first (an empty vector for other
    // indexes); a copy made when asked for, valid until the next call.
    const QVector<double> &series(int index) const;
    // The scaling in use: the span drawn over the chart's height, whether it
    // follows the data, and the manual limits.
    double range() const;
    bool isAutoRange() const { return m_autoRange; }
    double manualMax() const { return m_manualMax; }
    double manualMin() const { return m_manualMin; }
    // The colour series 1..4 are drawn in (black for other indexes).
    static QColor seriesColor(int index);

public slots:
    void setUseAntialiasing(bool useAntialiasing);
    bool getUseAntialiasing() const;
    void setHorizontalLineColor(QColor color);
    void setShowPoint(bool show);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // A series' values: the newest at `head`, older ones before it,
    // wrapping around.
    struct Ring
    {
        QVector<double> values;
        int head = -1;
        int count = 0;

        double at(int i) const // i-th newest
        {
            const int n = values.size();
            return values.at(((head - i) % n + n) % n);
        }
        void push(double value);
        // Room for `capacity` values, the newest kept.
        void reserve(int capacity);
    };

    void addValue(int index, double value);
    // Trims every series to the plot width, requests a repaint; the
    // extremes and range follow when next asked for.
    void rescale();
    // Brings the extremes and (in auto mode) the range up to the values
    // held, when values came or went since they were last worked out.
    void settle() const;
    // The extremes of what series 1 to 3 hold; unchanged when they hold
    // nothing.
    void scanExtremes() const;
    void followRange() const;
    void requestRepaint();
    // The plot's width in values.
    int kept() const;

    Ring m_series[4];
    mutable QVector<double> m_view[4]; // series(), newest first
    OvDisplayPace *m_pace = nullptr;
    mutable bool m_unsettled = false;
    mutable double m_dataMax = 0.0;
    mutable double m_dataMin = 0.0;
    mutable double m_range = 0.0;
    bool m_autoRange = false;
    double m_manualMax = 0.0;
    double m_manualMin = 0.0;
    double m_step = 5.0;
    double m_plotX = 0.0;
    double m_plotY = 0.0;
    double m_plotWidth = 0.0;
    double m_plotHeight = 0.0;
    bool m_useAntialiasing = true;
    bool m_showPoint = true;
    QColor m_horizontalLineColor = Qt::black;
};

#endif // DATACHARTITEM_H
