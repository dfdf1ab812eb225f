#include "ovdisplaypace.h"

#include <QtCore/QEvent>
#include <QtCore/QTimerEvent>
#include <QtWidgets/QWidget>

#include <atomic>

namespace {
std::atomic<bool> g_everyChange{false};
}

OvDisplayPace::OvDisplayPace(QWidget *display, std::function<void()> draw)
    : QObject(display), m_display(display), m_draw(std::move(draw))
{
    if (display)
        display->installEventFilter(this);
}

void OvDisplayPace::setDrawEveryChange(bool on)
{
    g_everyChange.store(on, std::memory_order_relaxed);
}

bool OvDisplayPace::drawEveryChange()
{
    return g_everyChange.load(std::memory_order_relaxed);
}

bool OvDisplayPace::onScreen() const
{
    return m_display && m_display->isVisible();
}

void OvDisplayPace::request()
{
    if (!m_display || !m_draw)
        return;
    if (drawEveryChange() || !m_display->window()->isVisible()) {
        m_draw();
        return;
    }
    if (!m_display->isVisible()) {
        m_stale = true;
        return;
    }
    if (m_interval.isActive()) {
        m_pending = true;
        return;
    }
    drawNow();
}

void OvDisplayPace::drawNow()
{
    m_pending = false;
    m_stale = false;
    if (m_draw)
        m_draw();
    if (m_display && m_display->isVisible() && !drawEveryChange())
        m_interval.start(IntervalMs, this);
}

void OvDisplayPace::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_interval.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    m_interval.stop();
    if (!m_pending)
        return;
    if (onScreen())
        drawNow();
    else {
        m_pending = false;
        m_stale = true;
    }
}

bool OvDisplayPace::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_display && event->type() == QEvent::Show && m_stale)
        drawNow();
    return QObject::eventFilter(watched, event);
}
