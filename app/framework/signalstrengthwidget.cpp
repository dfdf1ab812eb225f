/*
 * Paints a signal-strength row. setCounts, the single-value setters and the single-colour setters
 * repaint at once, while setBarStyle and setColors only store their values. paintEvent clips the
 * counts to the bar count and derives bar width, gap and heights from the widget size into member
 * fields. It then tints the background and lays out each bar as for code 0 before mapping it
 * through the orientation bits.
 */
#include "signalstrengthwidget.h"

#include <QtGui/QPainter>

#include <algorithm>

SignalStrengthWidget::SignalStrengthWidget(QWidget *parent)
    : QWidget(parent)
{
}

SignalStrengthWidget::~SignalStrengthWidget() = default;

void SignalStrengthWidget::setBarStyle(quint8 barCount, quint8 orientation,
                                       quint8 firstBarHeightPercent, quint8 gapPercent)
{
    m_barCount = barCount;
    m_orientation = orientation;
    m_firstBarPercent = firstBarHeightPercent;
    m_gapPercent = gapPercent;
}

void SignalStrengthWidget::setCounts(quint8 good, quint8 bad)
{
    // Skipping equal counts keeps the synchronous repaint() out of the path of repeated equal
    // reports.
    if (good == m_goodCount && bad == m_badCount)
        return;
    m_goodCount = good;
    m_badCount = bad;
    repaint();
}

void SignalStrengthWidget::setFirstBarHeight(quint8 percent)
{
    m_firstBarPercent = percent;
    repaint();
}

void SignalStrengthWidget::setGapPercent(quint8 percent)
{
    m_gapPercent = percent;
    repaint();
}

void SignalStrengthWidget::setColors(const QColor &good, const QColor &bad, const QColor &empty)
{
    m_goodColor = good;
    m_badColor = bad;
    m_emptyColor = empty;
}

void SignalStrengthWidget::setGoodColor(const QColor &color)
{
    m_goodColor = color;
    repaint();
}

void SignalStrengthWidget::setBadColor(const QColor &color)
{
    m_badColor = color;
    repaint();
}

void SignalStrengthWidget::setEmptyColor(const QColor &color)
{
    m_emptyColor = color;
    repaint();
}

QSize SignalStrengthWidget::sizeHint() const
{
    return QSize(100, 50);
}

void SignalStrengthWidget::paintEvent(QPaintEvent *)
{
    const int n = m_barCount;
    // Counts beyond the bar count are cut to it, the good bars first.
    const int good = std::min<int>(m_goodCount, n);
    const int bad = std::min<int>(m_badCount, n - good);

    m_drawWidth = width() - m_marginLeft - m_marginRight;
    m_drawHeight = height() - m_marginTop - m_marginBottom;
    // Codes 4 to 7 are vertical. Codes above 7 also pass this test, but below they are drawn over
    // the whole area.
    const bool vertical = m_orientation > 3;
    const int length = vertical ? m_drawHeight : m_drawWidth;
    const int thickness = vertical ? m_drawWidth : m_drawHeight;
    if (n > 0) {
        // n bars and n - 1 gaps of gapPercent of a bar fill the length: 98 pixels, 5 bars and 80
        // give 9800 / 820 ≈ 11.95 per bar and about 9.56 per gap.
        m_barWidth = 100.0 * length / (100 * n + m_gapPercent * (n - 1));
        // Heights rise linearly from firstBarPercent of the thickness: 48 pixels and 20 give 9.6,
        // 19.2, 28.8 and 38.4, and the last bar takes all 48.
        m_firstBarHeight = (m_firstBarPercent * thickness) / 100.0;
        // A single bar is the last one and takes the full height: no step.
        m_heightStep = n > 1 ? (thickness - m_firstBarHeight) / (n - 1) : 0.0;
        m_gap = m_barWidth * m_gapPercent / 100.0;
    }

    QColor background;
    // Half or more good bars tints green, otherwise half or more bad tints red, otherwise more
    // than half rated tints yellow. For example, 5 bars with 2 good and 2 bad give 4 < 5, 4 < 5
    // and 8 > 5, so yellow.
    if (n == 0)
        background = QColor(192, 192, 192); // nothing to rate
    else if (2 * good >= n)
        background = QColor(192, 255, 192);
    else if (2 * bad >= n)
        background = QColor(255, 192, 192);
    else if (2 * (good + bad) > n)
        background = QColor(255, 255, 192);
    else
        background = QColor(192, 192, 192);

    QPainter painter(this);
    painter.setBrush(QBrush(background, Qt::SolidPattern));
    painter.drawRect(QRect(0, 0, m_marginLeft + m_drawWidth + m_marginRight,
                           m_marginTop + m_drawHeight + m_marginBottom));

    for (int i = 0; i < n; ++i) {
        // Position along the row and extent across it, as for code 0.
        const double along = i * (m_barWidth + m_gap);
        double alongSize = m_barWidth;
        double acrossSize = m_firstBarHeight + i * m_heightStep;
        double across = thickness - acrossSize;
        // The last bar takes whatever length remains and the full thickness, so rounding in the
        // bar width leaves no gap at the end of the row.
        if (i >= n - 1) {
            alongSize = length - along;
            acrossSize = thickness;
            across = 0.0;
        }
        double bx, by, bw, bh;
        if (m_orientation > 7) {
            bx = 0;
            by = 0;
            bw = m_drawWidth;
            bh = m_drawHeight;
        } else {
            double a = along;
            double c = across;
            // Bit 0 mirrors the position along the row.
            if (m_orientation & 1)
                a = length - along - alongSize;
            // Bit 1 pins the bar to the near edge instead of standing it on the far one.
            if (m_orientation & 2)
                c = 0.0;
            if (vertical) {
                bx = m_marginLeft + c;
                by = m_marginTop + a;
                bw = acrossSize;
                bh = alongSize;
            } else {
                bx = m_marginLeft + a;
                by = m_marginTop + c;
                bw = alongSize;
                bh = acrossSize;
            }
        }

        if (i < good + bad) {
            const QColor &color = i < good ? m_goodColor : m_badColor;
            painter.setPen(color);
            painter.setBrush(QBrush(color, Qt::SolidPattern));
            // Lit bars truncate to whole pixels, while empty bars below round to the nearest
            // pixel.
            painter.drawRect(QRect(static_cast<int>(bx), static_cast<int>(by),
                                   static_cast<int>(bw), static_cast<int>(bh)));
        } else {
            painter.setPen(QPen(m_emptyColor, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            painter.setBrush(QBrush(m_emptyColor, Qt::SolidPattern));
            painter.drawRect(QRect(static_cast<int>(bx + 0.5), static_cast<int>(by + 0.5),
                                   static_cast<int>(bw + 0.5), static_cast<int>(bh + 0.5)));
        }
    }
}
