#ifndef HUDPAINTWIDGET_H
#define HUDPAINTWIDGET_H

#include <QtCore/QPoint>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>

// A small attitude and heading indicator: a sky disc, a ground segment whose
// size follows the pitch and whose tilt follows the roll, the letters N and S
// and the aircraft picture turned by the yaw. It repaints at most 25 times
// a second, while on screen (OvDisplayPace).
class OvDisplayPace;

class HUDPaintWidget : public QWidget
{
    Q_OBJECT
public:
    explicit HUDPaintWidget(QWidget *parent = nullptr);

    // Angles in degrees.
    void setAttitude(double pitch, double roll, double yaw);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    double m_pitch = 0.0;
    double m_roll = 0.0;
    double m_yaw = 0.0;
    QColor m_skyColor{136, 158, 184, 150};
    QColor m_groundColor{153, 105, 27, 150};
    // The indicator sits at a fixed place: a press records its position but
    // never starts a drag.
    bool m_dragging = false;
    QPoint m_pressOffset;
    OvDisplayPace *m_pace = nullptr;
};

#endif // HUDPAINTWIDGET_H
