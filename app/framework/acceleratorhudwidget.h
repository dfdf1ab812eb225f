#ifndef ACCELERATORHUDWIDGET_H
#define ACCELERATORHUDWIDGET_H

#include <QtCore/QPoint>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>

class QLayout;

// A round dial showing one value on a 0..100 scale spread over 270 degrees:
// bezel, face, green/yellow/red band, ticks and numbers, needle, value box
// and title. The operator can drag it around inside its parent.
class AcceleratorHUDWidget : public QWidget
{
    Q_OBJECT
public:
    explicit AcceleratorHUDWidget(QWidget *parent = nullptr);

    // The throttle dial of a control page: a child of `page` (object name
    // "throttleGauge") placed in the form's empty `layout` with its geometry,
    // in the control pages' greens, titled and showing 0.
    static AcceleratorHUDWidget *throttleDial(QWidget *page, QLayout *layout, const QString &title);

    // The ends of the scale.
    static constexpr double ScaleMin = 0.0;
    static constexpr double ScaleMax = 100.0;

    // Not clamped: values outside 0..100 turn the needle past the scale.
    void setValue(double value);
    double value() const { return m_value; }
    void setTitle(const QString &title);
    void setColors(const QColor &c1, const QColor &c2, const QColor &c3);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void updateGeometryValues();

    double m_value = 0.0;
    QString m_title;
    QColor m_color1{200, 200, 200};
    QColor m_color2{180, 180, 180};
    QColor m_color3{80, 80, 80};
    double m_radius = 0.0;
    double m_centerX = 0.0;
    double m_centerY = 0.0;
    double m_r7 = 0.0;
    double m_r5 = 0.0;
    double m_r4 = 0.0;
    double m_hub = 0.0;
    bool m_dragging = false;
    QPoint m_pressOffset;
};

#endif // ACCELERATORHUDWIDGET_H
