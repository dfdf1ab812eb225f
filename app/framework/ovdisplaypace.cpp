#include "ovdisplaypace.h"

#include <QtCore/QBasicTimer>
#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEvent>
#include <QtCore/QTimerEvent>
#include <QtCore/QVector>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <atomic>

namespace {
std::atomic<bool> g_everyChange{false};
}

// The interval every pace of the GUI thread keeps: running from a drawing
// until a tick finds nothing waiting. It lives with the application.
class OvDisplayPace::Clock : public QObject
{
public:
    static Clock *instance()
    {
        static QPointer<Clock> clock;
        if (!clock && QCoreApplication::instance())
            clock = new Clock(QCoreApplication::instance());
        return clock;
    }

    bool running() const { return m_timer.isActive(); }
    // Milliseconds on a steady clock.
    qint64 now() const { return m_since.elapsed(); }
    void start()
    {
        if (!m_timer.isActive())
            m_timer.start(IntervalMs, Qt::PreciseTimer, this);
    }
    void wait(OvDisplayPace *pace)
    {
        m_waiting.append(pace);
        start();
    }
    void forget(OvDisplayPace *pace)
    {
        m_waiting.removeAll(pace);
        std::replace(m_ticking.begin(), m_ticking.end(), pace, static_cast<OvDisplayPace *>(nullptr));
    }

    // The waiting paces ticked; `now`: drawn whatever the interval.
    void tickAll(bool now)
    {
        m_ticking.swap(m_waiting);
        for (int i = 0; i < m_ticking.size(); ++i)
            if (OvDisplayPace *pace = m_ticking.at(i))
                pace->tick(now);
        m_ticking.clear();
    }

protected:
    void timerEvent(QTimerEvent *event) override
    {
        if (event->timerId() != m_timer.timerId()) {
            QObject::timerEvent(event);
            return;
        }
        // Stopped: a pace that draws now starts it again for the next tick.
        m_timer.stop();
        tickAll(false);
    }

private:
    explicit Clock(QObject *parent) : QObject(parent) { m_since.start(); }
    QElapsedTimer m_since;
    QBasicTimer m_timer;
    QVector<OvDisplayPace *> m_waiting;
    QVector<OvDisplayPace *> m_ticking; // the tick's list (kept: no allocation per tick)
};

OvDisplayPace::OvDisplayPace(QWidget *display, std::function<void()> draw)
    : QObject(display), m_display(display), m_draw(std::move(draw))
{
    if (display)
        display->installEventFilter(this);
}

OvDisplayPace::~OvDisplayPace()
{
    if (m_pending)
        if (Clock *clock = Clock::instance())
            clock->forget(this);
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
    if (drawEveryChange()) {
        m_draw();
        return;
    }
    // Waiting for the show already: it stays hidden until then (its Show
    // draws), no need to look again.
    if (m_stale)
        return;
    if (!m_display->isVisible()) {
        // Off screen in a shown window waits; a window never shown draws.
        if (m_display->window()->isVisible())
            m_stale = true;
        else
            m_draw();
        return;
    }
    // Drawn within the interval: the change waits for a tick.
    Clock *clock = Clock::instance();
    if (clock && (m_pending || (m_drawn && clock->now() - m_drawnAt < IntervalMs))) {
        if (!m_pending) {
            m_pending = true;
            clock->wait(this);
        }
        return;
    }
    drawNow();
}

void OvDisplayPace::drawNow()
{
    if (m_pending) {
        // Drawn now: not again at the tick.
        m_pending = false;
        if (Clock *clock = Clock::instance())
            clock->forget(this);
    }
    m_stale = false;
    if (m_draw)
        m_draw();
    if (m_display && m_display->isVisible() && !drawEveryChange())
        if (Clock *clock = Clock::instance()) {
            m_drawn = true;
            m_drawnAt = clock->now();
            clock->start();
        }
}

void OvDisplayPace::drawWaiting()
{
    if (Clock *clock = Clock::instance())
        clock->tickAll(true);
}

void OvDisplayPace::tick(bool now)
{
    if (!m_pending)
        return;
    if (!onScreen()) {
        m_pending = false;
        m_stale = true;
        return;
    }
    // Drawn at once less than an interval ago: the next tick (a
    // millisecond early is the tick's own rounding).
    Clock *clock = Clock::instance();
    if (!now && clock && m_drawn && clock->now() - m_drawnAt < IntervalMs - 1) {
        clock->wait(this);
        return;
    }
    m_pending = false;
    drawNow();
}

bool OvDisplayPace::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_display && event->type() == QEvent::Show && m_stale)
        drawNow();
    return QObject::eventFilter(watched, event);
}
