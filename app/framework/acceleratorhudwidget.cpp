/*
 * Draws a round 0..100 dial entirely in paintEvent, recomputing its radii from the current size on
 * every paint, and lets the operator drag it inside its parent. setValue stores the value and
 * schedules a repaint. setTitle and setColors only store their arguments, which show at the next
 * paint. A left-button press records the grab point, moves hand it to dragWithinParent while the
 * drag lasts, and release ends the drag. throttleDial builds a ready-made throttle instance.
 */
#include "acceleratorhudwidget.h"

#include "widgetdrag.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPolygonF>
#include <QtGui/QLinearGradient>
#include <QtGui/QRadialGradient>
#include <QtWidgets/QLayout>

#include <algorithm>

AcceleratorHUDWidget *AcceleratorHUDWidget::throttleDial(QWidget *page, QLayout *layout,
                                                         const QString &title)
{
    auto *dial = new AcceleratorHUDWidget(page);
    dial->setObjectName(QStringLiteral("throttleGauge"));
    if (layout) {
        layout->addWidget(dial);
        // The dial takes the layout's current rectangle, so it starts at the place and size the
        // layout holds.
        dial->setGeometry(layout->geometry());
    }
    dial->setColors(QColor(171, 231, 208), QColor(130, 175, 159), QColor(97, 131, 118));
    dial->setTitle(title);
    dial->setValue(0);
    return dial;
}

AcceleratorHUDWidget::AcceleratorHUDWidget(QWidget *parent)
    : QWidget(parent)
{
    setAcceptDrops(true);
    setWindowFlags(Qt::FramelessWindowHint);
    setWindowOpacity(0.5);
    setMouseTracking(true);
}

void AcceleratorHUDWidget::setValue(double value)
{
    m_value = value;
    update();
}

void AcceleratorHUDWidget::setTitle(const QString &title)
{
    m_title = title;
}

void AcceleratorHUDWidget::setColors(const QColor &c1, const QColor &c2, const QColor &c3)
{
    m_color1 = c1;
    m_color2 = c2;
    m_color3 = c3;
}

QSize AcceleratorHUDWidget::sizeHint() const
{
    return QSize(100, 100);
}

QSize AcceleratorHUDWidget::minimumSizeHint() const
{
    return QSize(100, 100);
}

void AcceleratorHUDWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        // Kept in widget coordinates so each move can be measured against the spot that was
        // grabbed.
        m_pressOffset = event->localPos().toPoint();
    }
}

void AcceleratorHUDWidget::mouseReleaseEvent(QMouseEvent *)
{
    m_dragging = false;
}

void AcceleratorHUDWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging)
        dragWithinParent(this, event->localPos().toPoint(), m_pressOffset);
}

void AcceleratorHUDWidget::updateGeometryValues()
{
    // Integer halves, then double fractions. Example, 200×150 widget: radius 150/2−2 = 73, centre
    // (99, 74), r7 63.875, r5 45.625, r4 39.5, hub about 10.4. The 2 px margin keeps the bezel
    // inside the widget.
    m_radius = std::min(width(), height()) / 2 - 2;
    m_centerX = (width() - 1) / 2;
    m_centerY = (height() - 1) / 2;
    m_r7 = m_radius * 7 / 8;
    m_r5 = m_radius * 5 / 8;
    m_r4 = m_radius * 4 / 8 + 3;
    m_hub = m_radius / 7;
}

void AcceleratorHUDWidget::paintEvent(QPaintEvent *)
{
    updateGeometryValues();
    const QPointF center(m_centerX, m_centerY);

    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(Qt::NoPen);

    // Bezel.
    QRadialGradient bezel(center, m_radius);
    bezel.setColorAt(0, m_color1);
    bezel.setColorAt(0.85, m_color3);
    bezel.setColorAt(0.95, m_color2);
    bezel.setColorAt(1, m_color3);
    painter.setBrush(bezel);
    painter.drawEllipse(center, m_radius, m_radius);

    // Face.
    QRadialGradient face(center, m_r7);
    face.setColorAt(0, QColor(130, 130, 130));
    face.setColorAt(0.7, QColor(130, 130, 130));
    face.setColorAt(1, m_color3);
    painter.setBrush(face);
    painter.drawEllipse(center, m_r7, m_r7);

    // Scale band: green up to 2/3, then yellow, then red.
    const QRectF band(m_centerX - m_r5, m_centerY - m_r5, 2 * m_r5, 2 * m_r5);
    painter.setBrush(QColor(Qt::green));
    // drawPie angles are in sixteenths of a degree, counter-clockwise from three o'clock. With the
    // needle mapping below, green spans values 0 to 66.7 (225° to 45°), yellow 66.7 to 83.3 (45°
    // to 0°) and red 83.3 to 100 (0° to −45°).
    painter.drawPie(band, 45 * 16, 180 * 16);
    painter.setBrush(QColor(218, 218, 0));
    painter.drawPie(band, 0, 45 * 16);
    painter.setBrush(QColor(240, 50, 50));
    painter.drawPie(band, 0, -45 * 16);

    // Inner disc leaves the band as a ring.
    painter.setBrush(m_color3);
    painter.drawEllipse(center, m_r4, m_r4);

    // Ticks and numbers; rotation 0 points downwards.
    painter.save();
    painter.setPen(Qt::white);
    painter.setBrush(Qt::NoBrush);
    painter.translate(center);
    const QFontMetrics metrics(font());
    int number = 0;
    // i is the scale value: 101 steps of 2.7° cover 270°, starting 45° past straight down. Every
    // tenth step gets a long tick and a number 0, 10, … 100, and every other fifth step gets a
    // short tick.
    for (int i = 0; i <= 100; ++i) {
        painter.save();
        painter.rotate(45 + 2.7 * i);
        if (i % 10 == 0) {
            painter.drawLine(QPointF(0, m_r5 + 2), QPointF(0, m_r5 + 7));
            const QString text = QStringLiteral("%1").arg(number);
            number += 10;
            const int w = metrics.horizontalAdvance(text);
            const int h = metrics.height();
            painter.save();
            painter.translate(-w / 2, m_r5 + 9 + h);
            painter.rotate(180);
            painter.drawText(QPointF(3 - w, h), text);
            painter.restore();
        } else if (i % 5 == 0) {
            painter.drawLine(QPointF(0, m_r5 + 2), QPointF(0, m_r5 + 3));
        }
        painter.restore();
    }
    painter.restore();

    // Hub.
    painter.setPen(Qt::NoPen);
    QRadialGradient hub(center, m_hub);
    hub.setColorAt(0, QColor(140, 140, 140));
    hub.setColorAt(0.7, QColor(140, 140, 140));
    hub.setColorAt(1, QColor(60, 60, 60));
    painter.setBrush(hub);
    painter.drawEllipse(center, m_hub, m_hub);

    // Needle.
    painter.save();
    painter.translate(center);
    // Same mapping as the ticks. Value 0 turns 45° clockwise from straight down, 50 turns 180° so
    // the needle points straight up, and 100 turns 315°.
    painter.rotate(m_value * 2.7 + 45);
    // The tip reaches 10 px past the band radius, beyond where the ticks start at m_r5 + 2.
    const QPointF tip(0, m_r5 + 10);
    const QPointF left(-m_hub / 3, 0);
    const QPointF right(m_hub / 3, 0);
    QLinearGradient needle(tip, left);
    needle.setColorAt(0, QColor(236, 187, 62));
    needle.setColorAt(0.5, QColor(220, 147, 0));
    needle.setColorAt(1, QColor(236, 187, 62));
    painter.setBrush(needle);
    painter.drawPolygon(QPolygonF({tip, left, right}));
    painter.restore();

    // Value box and title.
    const double a = m_r4 / 4;
    const QRectF box(m_centerX - 1.5 * a, m_centerY + 2 * a, 3 * a, 2 * a);
    painter.setOpacity(0.6);
    painter.setBrush(QColor(0, 170, 255));
    painter.drawRoundedRect(box, 10, 10);
    painter.setOpacity(1);
    QFont textFont;
    textFont.setPointSize(static_cast<int>(a));
    painter.setFont(textFont);
    painter.setPen(Qt::black);
    // Six significant digits: 12.3456789 shows as 12.3457.
    painter.drawText(box, Qt::AlignCenter, QStringLiteral("%1").arg(m_value, 0, 'g', 6));
    painter.drawText(QRectF(m_centerX - 2 * a, m_centerY + 4 * a, 4.5 * a, 2 * a),
                     Qt::AlignCenter, m_title);
}
