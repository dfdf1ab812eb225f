/*
 * Draws an attitude indicator from three angles in degrees. setAttitude stores pitch, roll and yaw
 * and asks the OvDisplayPace for a repaint, and the pace calls update(), which leads to
 * paintEvent. paintEvent draws two translucent sky discs, a ground chord placed by pitch and roll,
 * the letters N and S, and the aircraft picture rotated by yaw. The mouse handlers only record a
 * press offset and move the widget while m_dragging is set.
 */
#include "hudpaintwidget.h"

#include "ovdisplaypace.h"
#include "widgetdrag.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>

HUDPaintWidget::HUDPaintWidget(QWidget *parent)
    : QWidget(parent)
{
    setAcceptDrops(false);
    setWindowFlags(Qt::FramelessWindowHint);
    setWindowOpacity(0.5);
    setMouseTracking(false);
    // Every repaint goes through the pace, so a burst of setAttitude calls costs at most the
    // pace's repaint rate rather than one paint per call.
    m_pace = new OvDisplayPace(this, [this] { update(); });
}

void HUDPaintWidget::setAttitude(double pitch, double roll, double yaw)
{
    m_pitch = pitch;
    m_roll = roll;
    m_yaw = yaw;
    m_pace->request();
}

void HUDPaintWidget::mousePressEvent(QMouseEvent *event)
{
    // The press point in widget coordinates is the offset dragWithinParent keeps under the cursor
    // while moving.
    m_pressOffset = event->localPos().toPoint();
}

void HUDPaintWidget::mouseReleaseEvent(QMouseEvent *)
{
    m_dragging = false;
}

void HUDPaintWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging)
        dragWithinParent(this, event->localPos().toPoint(), m_pressOffset);
}

void HUDPaintWidget::paintEvent(QPaintEvent *)
{
    const int w = width();
    const int h = height();

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // Two sky discs; the overlap of the inner one is darker.
    painter.setPen(m_skyColor);
    painter.setBrush(m_skyColor);
    // The discs are centred vertically at h/2. With w = 200, the outer disc has a = 99 and spans x
    // 1..199, and the inner one has e = 90 and spans x 10..190.
    const int a = w / 2 - 1;
    painter.drawEllipse(1, h / 2 - a, 2 * a, 2 * a);
    const int e = w / 2 - 10;
    painter.drawEllipse(10, h / 2 - e, 2 * e, 2 * e);

    // Ground: a chord that shrinks with the pitch and turns with the roll.
    painter.setPen(m_groundColor);
    painter.setBrush(m_groundColor);
    // Qt chord angles are in sixteenths of a degree and a negative span runs clockwise. With pitch
    // 0 and roll 0 the chord starts at 3 o'clock and covers the lower half. With pitch 30 it runs
    // from -30 to -150 degrees, a smaller ground segment. With roll 20 and pitch 0 the half-disc
    // tilts by 20 degrees.
    painter.drawChord(QRect(0, 0, w - 1, h - 1), static_cast<int>((m_roll - m_pitch) * 16),
                      static_cast<int>(-(180 - 2 * m_pitch) * 16));

    painter.setPen(Qt::black);
    painter.drawText(QPoint((w - 10) / 2, h - 5), QStringLiteral("S"));
    painter.drawText(QPoint((w - 10) / 2, 10), QStringLiteral("N"));

    // Aircraft, turned by the yaw; optional when the picture is not built in.
    const QPixmap plane(QStringLiteral(":/images/mainwindow/plane.png"));
    // Without the picture, the disc, ground and letters are still drawn.
    if (plane.isNull())
        return;
    // Translating to the centre, rotating and translating back turns the picture about the
    // widget's centre, not about its top-left corner.
    painter.translate(w / 2, h / 2);
    painter.rotate(m_yaw);
    painter.translate(-w / 2, -h / 2);
    // The picture is drawn at half its stored size and centred on the widget.
    const QPixmap scaled = plane.scaled(qRound(plane.width() / 2.0), qRound(plane.height() / 2.0),
                                        Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
    painter.drawPixmap(w / 2 - scaled.width() / 2, h / 2 - scaled.height() / 2, scaled);
}
