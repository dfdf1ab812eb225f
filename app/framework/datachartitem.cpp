#include "datachartitem.h"

#include "ovdisplaypace.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

const QColor kBackground(233, 244, 255);
const QColor kSeriesColors[4] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 85, 255),
                                 QColor(170, 85, 255)};

} // namespace

DataChartItem::DataChartItem(QWidget *parent)
    : QWidget(parent)
{
    m_plotWidth = width();
    m_plotHeight = height();
    m_pace = new OvDisplayPace(this, [this] { update(); });
}

void DataChartItem::addValue1(double value) { addValue(0, value); }
void DataChartItem::addValue2(double value) { addValue(1, value); }
void DataChartItem::addValue3(double value) { addValue(2, value); }
void DataChartItem::addValue4(double value) { addValue(3, value); }

int DataChartItem::kept() const
{
    return static_cast<int>(m_plotWidth / m_step);
}

void DataChartItem::addValue(int index, double value)
{
    if (OvDisplayPace::drawEveryChange()) {
        // The earlier way: the whole history trimmed and scanned per value.
        m_series[index].prepend(value);
        rescale();
        return;
    }
    QVector<double> &series = m_series[index];
    // Series 4 is drawn but never scales the chart.
    const bool scales = index < 3;
    const bool held = scales && (!m_series[0].isEmpty() || !m_series[1].isEmpty() || !m_series[2].isEmpty());
    series.prepend(value);
    bool lostExtreme = false;
    const int keep = kept();
    while (keep >= 0 && series.size() > keep) {
        const double gone = series.last();
        series.removeLast();
        lostExtreme = lostExtreme || gone >= m_dataMax || gone <= m_dataMin;
    }
    if (scales) {
        if (lostExtreme) {
            scanExtremes();
        } else if (!series.isEmpty()) {
            // The new value is held: it widens the extremes, or starts them.
            m_dataMax = held ? std::max(m_dataMax, value) : value;
            m_dataMin = held ? std::min(m_dataMin, value) : value;
        }
    }
    followRange();
    requestRepaint();
}

void DataChartItem::rescale()
{
    const int keep = kept();
    for (QVector<double> &s : m_series) {
        if (keep >= 0 && s.size() > keep)
            s.remove(keep, s.size() - keep);
    }
    scanExtremes();
    followRange();
    requestRepaint();
}

void DataChartItem::followRange()
{
    if (m_autoRange)
        m_range = (m_dataMax != m_dataMin) ? m_dataMax - m_dataMin : m_dataMax;
}

void DataChartItem::requestRepaint()
{
    m_pace->request();
}

void DataChartItem::scanExtremes()
{
    if (OvDisplayPace::drawEveryChange()) {
        // The earlier way: the values collected, then searched.
        QVector<double> collected;
        for (int i = 0; i < 3; ++i)
            collected += m_series[i];
        if (collected.isEmpty())
            return;
        const auto mm = std::minmax_element(collected.cbegin(), collected.cend());
        m_dataMin = *mm.first;
        m_dataMax = *mm.second;
        return;
    }
    bool any = false;
    double max = 0.0;
    double min = 0.0;
    for (int i = 0; i < 3; ++i) {
        for (double v : qAsConst(m_series[i])) {
            max = any ? std::max(max, v) : v;
            min = any ? std::min(min, v) : v;
            any = true;
        }
    }
    if (!any)
        return;
    m_dataMax = max;
    m_dataMin = min;
}

void DataChartItem::setManualRange(double max, double min)
{
    m_manualMax = max;
    m_manualMin = min;
    m_range = max - min;
}

void DataChartItem::setAutoRange(bool autoRange, double range)
{
    m_autoRange = autoRange;
    if (!autoRange)
        m_range = range;
}

void DataChartItem::getRange(double *max, double *min)
{
    if (OvDisplayPace::drawEveryChange())
        scanExtremes();
    if (max)
        *max = m_dataMax;
    if (min)
        *min = m_dataMin;
}

void DataChartItem::setStep(double px)
{
    m_step = px;
}

const QVector<double> &DataChartItem::series(int index) const
{
    static const QVector<double> none;
    return (index >= 1 && index <= 4) ? m_series[index - 1] : none;
}

QColor DataChartItem::seriesColor(int index)
{
    return (index >= 1 && index <= 4) ? kSeriesColors[index - 1] : QColor(Qt::black);
}

void DataChartItem::setUseAntialiasing(bool useAntialiasing)
{
    m_useAntialiasing = useAntialiasing;
    update();
}

bool DataChartItem::getUseAntialiasing() const
{
    return m_useAntialiasing;
}

void DataChartItem::setHorizontalLineColor(QColor color)
{
    m_horizontalLineColor = color;
    update();
}

void DataChartItem::setShowPoint(bool show)
{
    m_showPoint = show;
    update();
}

void DataChartItem::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    rescale();
}

void DataChartItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_useAntialiasing)
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    painter.setPen(Qt::NoPen);
    painter.setBrush(kBackground);
    painter.drawRect(rect());

    m_plotX = 0.0;
    m_plotY = 0.0;
    m_plotWidth = width();
    m_plotHeight = height();

    // A zero span has no scale: nothing to draw rather than infinite points.
    if (m_range != 0.0) {
        const double base = m_autoRange ? m_dataMin : m_manualMin;
        const double scale = m_plotHeight / m_range;
        painter.setBrush(Qt::NoBrush);
        for (int s = 0; s < 4; ++s) {
            const QVector<double> &values = m_series[s];
            if (values.isEmpty())
                continue;
            QPainterPath path;
            for (int i = 0; i < values.size(); ++i) {
                const QPointF p(m_plotX + m_plotWidth - i * m_step,
                                m_plotY + m_plotHeight - (values.at(i) - base) * scale);
                if (i == 0)
                    path.moveTo(p);
                path.lineTo(p);
            }
            painter.setPen(QPen(kSeriesColors[s], 1));
            painter.drawPath(path);
        }
    }

    if (m_dataMax >= 0.0 && m_dataMin <= 0.0) {
        double y;
        if (m_dataMax == m_dataMin) {
            y = m_plotHeight * 0.5;
        } else if (m_autoRange) {
            y = m_plotHeight + m_plotY - m_plotHeight / m_range * (0.0 - m_dataMin);
        } else {
            y = m_plotHeight + m_plotY
                - m_plotHeight / (m_manualMax - m_manualMin) * (0.0 - m_manualMin);
        }
        // An empty range (manual limits equal, or auto mode before the next
        // feed after a zero range) has no zero line to show, nor has a
        // range that puts zero off the chart.
        if (std::isfinite(y) && y >= 0.0 && y <= double(height())) {
            QPen pen(Qt::darkGray, 1);
            pen.setDashPattern({5, 10, 5, 10});
            painter.setPen(pen);
            const int iy = static_cast<int>(y);
            painter.drawLine(static_cast<int>(m_plotX), iy,
                             static_cast<int>(m_plotX + m_plotWidth), iy);
        }
    }
}
