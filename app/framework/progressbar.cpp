/*
 * Paints a value bar and a caption on a label. setValue and setText store the new state and ask
 * m_pace, built with a callback that calls update(), for the repaint. setFont repaints directly,
 * while setRange, setColor and setOrientation take effect at the next paint. paintEvent draws the
 * frame, then the bar scaled by m_range, then the caption.
 */
#include "progressbar.h"

#include "ovdisplaypace.h"

#include <QtGui/QPainter>

ProgressBar::ProgressBar(QWidget *parent)
    : QLabel(parent),
      m_caption(QStringLiteral("0"))
{
    m_captionFont.setPointSize(8);
    QLabel::setText(QStringLiteral("32131232"));
    m_pace = new OvDisplayPace(this, [this] { update(); });
}

ProgressBar::~ProgressBar() = default;

void ProgressBar::setValue(double value)
{
    // Both bounds are inclusive.
    if (value < m_minimum || value > m_maximum || value == m_value)
        return;
    m_value = value;
    m_pace->request();
}

void ProgressBar::setText(const QString &caption)
{
    // The same caption again (as every telemetry record brings it) paints
    // nothing.
    if (caption == m_caption && !OvDisplayPace::drawEveryChange())
        return;
    m_caption = caption;
    m_pace->request();
}

void ProgressBar::setFont(const QFont &font)
{
    m_captionFont = font;
    update();
}

void ProgressBar::setFixedSize(double width, double height)
{
    QLabel::setFixedSize(static_cast<int>(width), static_cast<int>(height));
}

void ProgressBar::setRange(double minimum, double maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
    m_range = maximum - minimum;
}

void ProgressBar::setColor(const QColor &color)
{
    m_color = color;
}

void ProgressBar::setOrientation(int orientation)
{
    m_orientation = orientation;
}

QSize ProgressBar::sizeHint() const
{
    return QSize(200, 120);
}

void ProgressBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const int w = width();
    const int h = height();
    // The frame leaves a twentieth of the width free at the right: width 200 gives a frame 190
    // wide.
    const int margin = w / 20;
    m_frame = QRectF(0, 0, w - margin, h);
    const double x = m_frame.x();
    const double y = m_frame.y();
    const double fw = m_frame.width();
    const double fh = m_frame.height();

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawRect(m_frame);

    // Equal bounds leave no scale to place a value on: no bar.
    if (m_range != 0.0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QBrush(m_color, Qt::SolidPattern));
        if (m_orientation != 2) {
            // With x at 0, the bar is (value - minimum) * fw / range - 2 wide: range -40..60, fw
            // 190 and value 10 give 50 * 190 / 100 - 2 = 93.
            painter.drawRect(QRectF(x + 2, y + 2, (m_value - m_minimum) * fw / m_range - (x + 2),
                                    fh - 4));
        } else {
            // Vertical bars grow up from the bottom: height 120 and value 10 give top 60 and a bar
            // 120 - 2 - 60 = 58 high.
            const double top = (m_maximum - m_value) * fh / m_range;
            painter.drawRect(QRectF(x + 2, top, fw - 4, y + fh - 2 - top));
        }
    }

    painter.setPen(Qt::black);
    painter.setFont(m_captionFont);
    const int length = m_caption.length();
    // Short captions start near a third of the frame: fw 190 and caption "0" give 38 > 1, so x is
    // 63.3 - 1, truncated to 62. y is two thirds of the height, 80 for 120.
    const int textX = (fw / 5 > length) ? static_cast<int>(fw / 3 - length) : 0;
    const int textY = static_cast<int>(2 * fh / 3);
    painter.drawText(QPointF(textX, textY), m_caption);
}
