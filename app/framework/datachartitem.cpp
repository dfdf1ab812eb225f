/*
 * Plots up to four series as lines that scroll from right to left, newest at the right edge. Each
 * series sits in a ring sized to how many points, m_step pixels apart, fit across the plot. By
 * default a new value only marks the extremes stale and asks OvDisplayPace for a repaint. settle()
 * then rescans series 1 to 3 and, in auto range, sets the span at the next paint or range query.
 * With OvDisplayPace::drawEveryChange() set, each value resizes all rings and rescans at once, and
 * getRange rescans on every call.
 */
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
    // These sizes are taken before any resize; paintEvent refreshes them, and kept() reads
    // m_plotWidth.
    m_plotWidth = width();
    m_plotHeight = height();
    // Repaints go through the pace object, which is given update() as its callback, rather than
    // straight to update().
    m_pace = new OvDisplayPace(this, [this] { update(); });
}

void DataChartItem::addValue1(double value) { addValue(0, value); }
void DataChartItem::addValue2(double value) { addValue(1, value); }
void DataChartItem::addValue3(double value) { addValue(2, value); }
void DataChartItem::addValue4(double value) { addValue(3, value); }

int DataChartItem::kept() const
{
    // A plot no wider than the widget could ever be: a bounded ring.
    const double values = m_step > 0.0 ? m_plotWidth / m_step : 0.0;
    // Example: a 400 px plot with step 2 keeps 200 values. A zero or negative step keeps none, so
    // pushes are dropped, and the 65536 cap bounds very small steps.
    return static_cast<int>(std::min(values, 65536.0));
}

void DataChartItem::Ring::push(double value)
{
    const int n = values.size();
    if (n == 0)
        return;
    // head moves first and is then written, so it always indexes the newest value. count stops at
    // the capacity, after which each push overwrites the oldest value.
    head = (head + 1) % n;
    values[head] = value;
    count = std::min(count + 1, n);
}

void DataChartItem::Ring::reserve(int capacity)
{
    capacity = std::max(0, capacity);
    // A negative capacity becomes 0. When the size is unchanged nothing is copied, so the
    // per-value call is cheap while width and step stay the same.
    if (capacity == values.size())
        return;
    QVector<double> kept(capacity, 0.0);
    // Shrinking keeps the newest n values. Example: 5 values into capacity 3 keeps the 3 newest
    // with head 2. With n 0, head becomes −1, and the next push wraps it to 0.
    const int n = std::min(count, capacity);
    // Oldest first, so the newest ends at n - 1.
    for (int i = 0; i < n; ++i)
        kept[n - 1 - i] = at(i);
    values.swap(kept);
    count = n;
    head = n - 1;
}

void DataChartItem::addValue(int index, double value)
{
    Ring &ring = m_series[index];
    // Each ring is resized to the current plot width before each push.
    ring.reserve(kept());
    ring.push(value);
    if (OvDisplayPace::drawEveryChange()) {
        // The earlier way: the whole history trimmed and scanned per value.
        rescale();
        settle();
        return;
    }
    // Series 4 is drawn but never scales the chart; the range may still
    // follow again (it did not while a manual range was set).
    m_unsettled = true;
    requestRepaint();
}

void DataChartItem::rescale()
{
    const int keep = kept();
    // All four rings, series 4 included, follow the new capacity.
    for (Ring &s : m_series)
        s.reserve(keep);
    m_unsettled = true;
    requestRepaint();
}

void DataChartItem::settle() const
{
    if (!m_unsettled)
        return;
    // The flag is cleared before scanning; the members this const method changes are mutable.
    m_unsettled = false;
    scanExtremes();
    followRange();
}

void DataChartItem::followRange() const
{
    // Example: data from 2 to 10 gives 8. Flat data at 5 gives 5, the value itself. All zeros give
    // 0, and paint then draws no lines. In manual mode the range stays as it was set.
    if (m_autoRange)
        m_range = (m_dataMax != m_dataMin) ? m_dataMax - m_dataMin : m_dataMax;
}

void DataChartItem::requestRepaint()
{
    m_pace->request();
}

void DataChartItem::scanExtremes() const
{
    if (OvDisplayPace::drawEveryChange()) {
        // The earlier way: the values collected, then searched (a series
        // alone was taken as it is, each further one appended with an
        // allocation).
        QVector<double> collected;
        const Ring *alone = nullptr;
        const auto append = [&collected](const Ring &r) {
            for (int k = 0; k < r.count; ++k)
                collected.append(r.at(k));
        };
        // The pointer stops at m_series + 3, so only series 1 to 3 are searched.
        for (const Ring *r = m_series; r != m_series + 3; ++r) {
            if (r->count == 0)
                continue;
            if (!alone) {
                alone = r;
                continue;
            }
            if (collected.isEmpty()) {
                collected.reserve(alone->count + r->count);
                append(*alone);
            } else {
                collected.reserve(collected.size() + r->count);
            }
            append(*r);
        }
        // With all three series empty, the extremes keep their previous values.
        if (!alone)
            return;
        if (collected.isEmpty()) {
            m_dataMin = m_dataMax = alone->at(0);
            for (int k = 1; k < alone->count; ++k) {
                m_dataMin = std::min(m_dataMin, alone->at(k));
                m_dataMax = std::max(m_dataMax, alone->at(k));
            }
            return;
        }
        const auto mm = std::minmax_element(collected.cbegin(), collected.cend());
        m_dataMin = *mm.first;
        m_dataMax = *mm.second;
        return;
    }
    bool any = false;
    double max = 0.0;
    double min = 0.0;
    for (int i = 0; i < 3; ++i) {
        const Ring &s = m_series[i];
        for (int k = 0; k < s.count; ++k) {
            const double v = s.at(k);
            // The first value seeds both extremes. Series 4 is left out, so its values may fall
            // outside the chart.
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
    settle(); // what came before applies first
    m_manualMax = max;
    m_manualMin = min;
    // The auto flag is left as it is: in auto mode the next settle overwrites this range, and
    // paint keeps m_dataMin as its base.
    m_range = max - min;
}

void DataChartItem::setAutoRange(bool autoRange, double range)
{
    settle();
    m_autoRange = autoRange;
    // Switching auto on keeps the current range until a new value marks the extremes stale again.
    if (!autoRange)
        m_range = range;
}

void DataChartItem::getRange(double *max, double *min)
{
    if (OvDisplayPace::drawEveryChange())
        m_unsettled = true; // the earlier way: searched on every call
    settle();
    if (max)
        *max = m_dataMax;
    if (min)
        *min = m_dataMin;
}

double DataChartItem::range() const
{
    settle();
    return m_range;
}

void DataChartItem::setStep(double px)
{
    m_step = px;
}

const QVector<double> &DataChartItem::series(int index) const
{
    static const QVector<double> none;
    // Indices here are 1 to 4, while addValue uses 0 to 3; any other index gets one shared empty
    // vector.
    if (index < 1 || index > 4)
        return none;
    const Ring &s = m_series[index - 1];
    // Copies the ring into a per-series buffer, newest first; the returned reference is refilled
    // by the next call for the same index.
    QVector<double> &view = m_view[index - 1];
    view.resize(s.count);
    for (int i = 0; i < s.count; ++i)
        view[i] = s.at(i);
    return view;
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
    // kept() reads m_plotWidth, which only paintEvent refreshes, so the rings sized here follow
    // the width of the last paint.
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
    // Settles only after the plot size is set, so a pending scan and range apply to this paint.
    settle();

    // A zero span has no scale: nothing to draw rather than infinite points.
    if (m_range != 0.0) {
        const double base = m_autoRange ? m_dataMin : m_manualMin;
        const double scale = m_plotHeight / m_range;
        painter.setBrush(Qt::NoBrush);
        for (int s = 0; s < 4; ++s) {
            const Ring &values = m_series[s];
            if (values.count == 0)
                continue;
            QPainterPath path;
            for (int i = 0; i < values.count; ++i) {
                // Point i sits i steps left of the right edge. Example: width 400, step 2, base 0,
                // range 10, height 100; value 5 at i = 3 lands at (394, 50).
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

    // The zero line is drawn only when the data extremes straddle zero; these are the data
    // extremes even in manual mode.
    if (m_dataMax >= 0.0 && m_dataMin <= 0.0) {
        double y;
        if (m_dataMax == m_dataMin) {
            // Flat data has no span, so the line goes at mid height.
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
