/*
 * Keeps up to 1500 raw samples and, on each new one, maps them all to screen points. The scale
 * puts the sample farthest from the raw origin on a circle of half the widget's width about (c,
 * c). addPoint appends, drops the oldest past the limit, rescales and repaints. paintEvent only
 * draws what rescale stored: dots, the cross and the axes. Only the width enters the scale.
 */
#include "compasscorrectitem.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

CompassCorrectItem::CompassCorrectItem(QWidget *parent)
    : QWidget(parent)
{
}

CompassCorrectItem::~CompassCorrectItem() = default;

void CompassCorrectItem::addPoint(QPointF point)
{
    m_samples.append(point);
    // Samples go one at a time: the 1501st sample pushes out the first.
    if (m_samples.size() > MaxSamples)
        m_samples.removeFirst();
    m_currentPoint = point;
    rescale();
    update();
}

void CompassCorrectItem::clearPoints()
{
    m_samples.clear();
    // No repaint is asked for, so the old dots stay on screen until something else repaints the
    // widget.
    m_screenPoints.clear();
}

void CompassCorrectItem::rescale()
{
    if (m_samples.isEmpty())
        return;
    m_minX = m_maxX = m_samples.first().x();
    m_minY = m_maxY = m_samples.first().y();
    double radius = 0.0;
    for (const QPointF &p : qAsConst(m_samples)) {
        // Distance from the raw origin, not from the samples' own centre, so a cloud far from the
        // origin is drawn small.
        radius = std::max(radius, std::sqrt(p.x() * p.x() + p.y() * p.y()));
        m_maxX = std::max(m_maxX, p.x());
        m_maxY = std::max(m_maxY, p.y());
        m_minX = std::min(m_minX, p.x());
        m_minY = std::min(m_minY, p.y());
    }
    // A line of samples (always so with one sample) cannot be scaled: the
    // previous screen points stay and the cross keeps the raw coordinates.
    if (m_maxX == m_minX || m_maxY == m_minY)
        return;

    const int c = width() / 2;
    // Example: width 300 gives c 150; a farthest distance of 50 gives k 3; the sample (10, −20)
    // lands at (180, 210). Screen y is flipped, so positive raw y goes up.
    const double k = c / radius;
    m_center = c;
    m_screenPoints.clear();
    m_currentPoint = QPointF(c + k * m_currentPoint.x(), c - k * m_currentPoint.y());
    for (const QPointF &p : qAsConst(m_samples)) {
        const QPointF s(c + k * p.x(), c - k * p.y());
        m_screenPoints.append(s);
        // The extremes, seeded with raw values above, are widened here by the screen values;
        // paintEvent only tests them for inequality.
        m_maxX = std::max(m_maxX, s.x());
        m_maxY = std::max(m_maxY, s.y());
        m_minX = std::min(m_minX, s.x());
        m_minY = std::min(m_minY, s.y());
    }
}

void CompassCorrectItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const QColor background(233, 244, 255);
    painter.setPen(background);
    painter.setBrush(background);
    painter.drawRect(rect());

    painter.save();
    painter.setPen(QPen(Qt::red, 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const double cx = m_currentPoint.x();
    const double cy = m_currentPoint.y();
    // Each arm of the cross runs 3 px either side of the point, at truncated integer coordinates.
    painter.drawLine(static_cast<int>(cx - 3), static_cast<int>(cy), static_cast<int>(cx + 3),
                     static_cast<int>(cy));
    painter.drawLine(static_cast<int>(cx), static_cast<int>(cy - 3), static_cast<int>(cx),
                     static_cast<int>(cy + 3));
    painter.setPen(Qt::black);
    painter.setBrush(QBrush(Qt::black, Qt::SolidPattern));
    for (const QPointF &p : qAsConst(m_screenPoints))
        painter.drawEllipse(QRectF(p.x() - 1, p.y() - 1, 2, 2));
    painter.restore();

    // The extremes differ in both coordinates exactly when the last rescale
    // placed the samples; the axes then cross at the image of the origin.
    if (m_maxX != m_minX && m_maxY != m_minY) {
        painter.save();
        painter.setPen(QPen(Qt::blue, 2, Qt::DotLine));
        painter.drawLine(QLineF(0, m_center, width(), m_center));
        painter.drawLine(QLineF(m_center, 0, m_center, height()));
        painter.restore();
    }
}
