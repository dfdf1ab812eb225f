#ifndef OVDISPLAYPACE_H
#define OVDISPLAYPACE_H

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <functional>

// When a live display draws. Telemetry brings up to a hundred samples a
// second; a display shows at most 25 a second of what they change, and only
// while it is on screen. request() says that something changed: the display
// draws at once when it last drew an interval ago or more, else at the
// first tick once the interval is over (the latest state then). A display off screen in a shown
// window (a page or tab not current) draws nothing until it is shown again;
// one in a window that was never shown (a page on its own) draws at once.
//
// Every pace of the program keeps one clock: a change within the interval is
// drawn at a tick of that clock, with every other display's waiting change,
// so the window repaints once for all of them (not once per display, each on
// its own timer).
//
// The drawing is the owner's: a function that brings the widgets up to the
// latest state (texts, values, a repaint request).
class OvDisplayPace : public QObject
{
public:
    static constexpr int IntervalMs = 40; // 25 Hz

    // `display`: the widget whose being on screen counts (the drawing's
    // widgets lie within it). The pace is the display's child.
    OvDisplayPace(QWidget *display, std::function<void()> draw);
    ~OvDisplayPace() override;

    // The drawing, when it could not be given at construction.
    void setDraw(std::function<void()> draw) { m_draw = std::move(draw); }
    QWidget *display() const { return m_display; }

    void request();
    // Drawn now, whatever the pace (a state the operator set, not a sample).
    void drawNow();
    bool onScreen() const;

    // The way every display drew before it was paced: every change drawn at
    // once, on screen or not. Only the telemetry benchmark turns it on, to
    // measure against.
    static void setDrawEveryChange(bool on);
    static bool drawEveryChange();

    // Every change waiting for the clock's tick drawn now (on screen; off
    // screen it waits for the show), as the tick would: for a caller that
    // reads the widgets at once, as a test does.
    static void drawWaiting();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class Clock;
    friend class Clock;
    // At the clock's tick: the waiting change drawn, or kept for the show;
    // `now`: whatever the interval.
    void tick(bool now);

    QPointer<QWidget> m_display;
    std::function<void()> m_draw;
    bool m_pending = false; // a change waits for the clock's tick
    bool m_drawn = false;   // on screen, at m_drawnAt (the clock's time)
    qint64 m_drawnAt = 0;
    bool m_stale = false;   // a change waits for the display to be shown
};

#endif // OVDISPLAYPACE_H
