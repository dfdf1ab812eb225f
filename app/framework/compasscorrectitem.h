#ifndef COMPASSCORRECTITEM_H
#define COMPASSCORRECTITEM_H

#include <QtCore/QPointF>
#include <QtCore/QVector>
#include <QtWidgets/QWidget>

// Scatter plot of two-dimensional magnetometer samples: the samples as dots
// scaled into a circle about the widget's centre, the latest one as a red
// cross, and dotted blue axes through the image of the origin.
class CompassCorrectItem : public QWidget
{
    Q_OBJECT
public:
    static const int MaxSamples = 1500;

    explicit CompassCorrectItem(QWidget *parent = nullptr);
    ~CompassCorrectItem() override;

    void addPoint(QPointF point);
    // Forgets the samples; the extremes and the cross stay until the next sample.
    void clearPoints();

    const QVector<QPointF> &samples() const { return m_samples; }
    const QVector<QPointF> &screenPoints() const { return m_screenPoints; }
    QPointF currentPoint() const { return m_currentPoint; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void rescale();

    QPointF m_currentPoint;
    QVector<QPointF> m_samples;
    QVector<QPointF> m_screenPoints;
    double m_maxX = 0.0;
    double m_maxY = 0.0;
    double m_minX = 0.0;
    double m_minY = 0.0;
    // Screen position of the raw origin, (c, c), from the last full rescale.
    double m_center = 0.0;
};

#endif // COMPASSCORRECTITEM_H
