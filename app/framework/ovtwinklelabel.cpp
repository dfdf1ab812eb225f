/*
 * Drives a lamp label whose paintEvent fills a rectangle with m_shownColor. A flash lights it with
 * the lamp colour, and a single-shot timer of FlashMs returns it to idle. A blink uses a repeating
 * timer, created on first use, that toggles m_lit on each tick. Both share m_lit and m_shownColor,
 * and setColor and flash stop the blink first.
 */
#include "ovtwinklelabel.h"

#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtGui/QPen>

OvTwinkleLabel::OvTwinkleLabel(QWidget *parent)
    : QLabel(parent),
      m_idleColor(Qt::white),
      m_lampColor(Qt::green),
      m_shownColor(Qt::white),
      m_lit(false),
      m_blinkTimer(nullptr),
      m_flashTimer(new QTimer(this))
{
    m_flashTimer->setSingleShot(true);
    m_flashTimer->setTimerType(Qt::CoarseTimer);
    m_flashTimer->setInterval(FlashMs);
    connect(m_flashTimer, &QTimer::timeout, this, &OvTwinkleLabel::endFlash);
}

void OvTwinkleLabel::stopBlinking()
{
    if (m_blinkTimer && m_blinkTimer->isActive())
        m_blinkTimer->stop();
}

void OvTwinkleLabel::setColor(const QColor &color)
{
    // Only the blink stops: a flash still pending ends at its timer and turns the lamp back to the
    // idle colour.
    stopBlinking();
    m_lampColor = color;
    m_shownColor = m_lampColor;
    update();
}

void OvTwinkleLabel::flash()
{
    stopBlinking();
    // The pending timer ends a flash that is already showing. The test is
    // on the timer rather than on m_lit, which a stopped blink may have
    // left set with no timer to clear it.
    if (m_flashTimer->isActive())
        return;
    m_lit = true;
    m_shownColor = m_lampColor;
    update();
    m_flashTimer->start();
}

void OvTwinkleLabel::endFlash()
{
    m_shownColor = m_idleColor;
    update();
    m_lit = false;
}

void OvTwinkleLabel::setIdleColor(const QColor &color)
{
    // No repaint here; the new idle colour shows at the next flash end or blink tick.
    m_idleColor = color;
}

void OvTwinkleLabel::startTwinkle(const QColor &color)
{
    m_lampColor = color;
    if (!m_blinkTimer) {
        m_blinkTimer = new QTimer(this);
        connect(m_blinkTimer, &QTimer::timeout, this, &OvTwinkleLabel::onTwinkle);
    }
    // A call while already blinking only changes the lamp colour used from the next lit tick.
    if (!m_blinkTimer->isActive())
        m_blinkTimer->start(FlashMs);
}

void OvTwinkleLabel::onTwinkle()
{
    // m_lit picks the colour before it flips, so from an unlit start the first tick shows idle and
    // the second the lamp colour.
    m_shownColor = m_lit ? m_lampColor : m_idleColor;
    update();
    m_lit = !m_lit;
}

void OvTwinkleLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(QPen(QBrush(Qt::white), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(QBrush(m_shownColor, Qt::SolidPattern));
    painter.drawRect(QRectF(1, 1, width() - 2, height() - 2));
}
