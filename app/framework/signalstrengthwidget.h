#ifndef SIGNALSTRENGTHWIDGET_H
#define SIGNALSTRENGTHWIDGET_H

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

// A row of bars of rising height showing a link quality as good and bad bars
// out of a fixed count, on a background tinted by the proportion.
//
// Layout codes: bit 0 runs the bars from the far end (right or bottom), bit 1
// aligns them to the near side instead of the far one (top or left), bit 2
// runs them vertically. Code 0 is left to right, bottom-aligned. Codes above
// 7 draw every bar over the whole drawing area.
class SignalStrengthWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SignalStrengthWidget(QWidget *parent = nullptr);
    ~SignalStrengthWidget() override;

    void setBarStyle(quint8 barCount, quint8 orientation, quint8 firstBarHeightPercent,
                     quint8 gapPercent);
    // Repaints at once, and only when the counts change.
    void setCounts(quint8 good, quint8 bad);
    void setFirstBarHeight(quint8 percent);
    void setGapPercent(quint8 percent);
    void setColors(const QColor &good, const QColor &bad, const QColor &empty);
    void setGoodColor(const QColor &color);
    void setBadColor(const QColor &color);
    void setEmptyColor(const QColor &color);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    quint8 m_barCount = 5;
    quint8 m_goodCount = 0;
    quint8 m_badCount = 0;
    quint8 m_firstBarPercent = 20;
    quint8 m_orientation = 0;
    quint8 m_gapPercent = 80;
    QColor m_emptyColor{216, 216, 216};
    QColor m_goodColor{0, 216, 0};
    QColor m_badColor{216, 0, 0};
    const quint8 m_marginLeft = 1;
    const quint8 m_marginRight = 1;
    const quint8 m_marginTop = 1;
    const quint8 m_marginBottom = 1;
    int m_drawWidth = 0;
    int m_drawHeight = 0;
    double m_barWidth = 0.0;
    double m_firstBarHeight = 0.0;
    double m_heightStep = 0.0;
    double m_gap = 0.0;
};

#endif // SIGNALSTRENGTHWIDGET_H
