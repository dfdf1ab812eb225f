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
// Every value is kept (as many as the plot's width holds); the extremes
// follow each value as it comes and goes, and the chart repaints at most 25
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

    // Values of series 1..4, newest first (an empty vector for other indexes).
    const QVector<double> &series(int index) const;
    // The scaling in use: the span drawn over the chart's height, whether it
    // follows the data, and the manual limits.
    double range() const { return m_range; }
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
    void addValue(int index, double value);
    // Trims every series to the plot width, finds the extremes again and
    // (in auto mode) the range, requests a repaint.
    void rescale();
    // The extremes of what series 1 to 3 hold; unchanged when they hold
    // nothing.
    void scanExtremes();
    void followRange();
    void requestRepaint();
    // The plot's width in values.
    int kept() const;

    QVector<double> m_series[4];
    OvDisplayPace *m_pace = nullptr;
    double m_dataMax = 0.0;
    double m_dataMin = 0.0;
    double m_range = 0.0;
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
