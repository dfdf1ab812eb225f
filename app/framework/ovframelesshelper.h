#ifndef OVFRAMELESSHELPER_H
#define OVFRAMELESSHELPER_H

#include <QtCore/QHash>
#include <QtCore/QMargins>
#include <QtCore/QObject>
#include <QtCore/QPoint>
#include <QtCore/QRect>

class OvFramelessHelper;
class QEvent;
class QMouseEvent;
class QHoverEvent;
class QRubberBand;
class QWidget;

// Which borders of a window's visible rectangle a screen point lies on. Each
// band reaches OvFramelessHelper::edgeWidth() pixels to both sides of the
// border, so a point just outside the visible body (in the shadow margin)
// still counts.
class OvEdgeHitTest
{
public:
    void reset();
    // Classifies `point` against `visible` (both in screen coordinates).
    void locate(const QPoint &point, const QRect &visible);

    bool onAnyEdge = false;
    bool onLeft = false;
    bool onRight = false;
    bool onTop = false;
    bool onBottom = false;
    bool onTopLeft = false;
    bool onBottomLeft = false;
    bool onTopRight = false;
    bool onBottomRight = false;
};

// Mouse handling of one window managed by an OvFramelessHelper: moving by the
// title area, resizing by the edges, resize cursors on hover.
class OvFramelessWindowState
{
public:
    OvFramelessWindowState(const OvFramelessHelper *helper, QWidget *window, QWidget *shadowBody);
    // Gives the window back its flags and attributes (unless it is already
    // being destroyed) and drops the rubber band.
    ~OvFramelessWindowState();

    QWidget *window() const { return m_window; }
    void setShadowMargin(int margin);
    int shadowMargin() const { return m_shadowMargin; }
    // Creates or drops the rubber band after the helper's band flags changed.
    void updateRubberBand();
    // Handles one of the window's mouse, leave or hover-move events.
    void handleEvent(QEvent *event);
    // The window is going away: touch it no more.
    void forgetWindow() { m_window = nullptr; m_shadowBody = nullptr; }

    const OvEdgeHitTest &pressHit() const { return m_pressHit; }
    const OvEdgeHitTest &hoverHit() const { return m_hoverHit; }
    bool isLeftButtonDown() const { return m_leftButtonDown; }
    bool isPressInTitle() const { return m_pressInTitle; }
    QPoint dragOffset() const { return m_dragOffset; }
    QRubberBand *rubberBand() const { return m_rubberBand; }

private:
    QRect visibleRect() const;
    bool isMaximized() const;
    void mousePress(QMouseEvent *event);
    void mouseRelease(QMouseEvent *event);
    void mouseMove(QMouseEvent *event);
    void updateCursor(const QPoint &global);
    void resizeTo(const QPoint &global);
    void moveTo(const QPoint &global);

    const OvFramelessHelper *m_helper;
    QWidget *m_window;
    QRubberBand *m_rubberBand = nullptr;
    QPoint m_dragOffset;
    double m_pressRatioX = 1.0;
    int m_pressToRight = 1;
    OvEdgeHitTest m_pressHit;
    OvEdgeHitTest m_hoverHit;
    bool m_leftButtonDown = false;
    bool m_pressInTitle = false;
    bool m_cursorChanged = false;
    Qt::WindowFlags m_savedWindowFlags;
    int m_shadowMargin = 0;
    int m_lastPositiveMargin = 0;
    QMargins m_savedShadowMargins;
    QWidget *m_shadowBody;
};

// Gives frameless top-level windows what the native frame used to: dragging
// the title area (the top titleAreaHeight() pixels) moves the window,
// dragging an edge or corner resizes it, and the pointer shows the matching
// resize cursor over an edge. A window may carry a transparent shadow margin
// round its visible body; all geometry works on the visible rectangle.
//
// The helper filters the managed window's own press, release, move, leave and
// hover-move events (children still get theirs; presses a child ignores reach
// the window by propagation). GUI thread only.
class OvFramelessHelper : public QObject
{
    Q_OBJECT
public:
    explicit OvFramelessHelper(QObject *parent = nullptr);
    ~OvFramelessHelper() override;

    // Starts managing `window`; `shadowBody` (may be null) is the child whose
    // contents margins form the shadow ring. A window already managed is
    // left as it is.
    void manageWindow(QWidget *window, QWidget *shadowBody = nullptr);
    void releaseWindow(QWidget *window);
    bool isManaged(QWidget *window) const { return m_windows.contains(window); }
    // The state of a managed window, null for any other.
    const OvFramelessWindowState *windowState(QWidget *window) const { return m_windows.value(window); }

    void setMovable(bool on) { m_movable = on; }
    bool isMovable() const { return m_movable; }
    void setResizable(bool on) { m_resizable = on; }
    bool isResizable() const { return m_resizable; }
    void setRubberBandForMove(bool on);
    bool rubberBandForMove() const { return m_rubberBandForMove; }
    void setRubberBandForResize(bool on);
    bool rubberBandForResize() const { return m_rubberBandForResize; }
    // Negative margins are ignored.
    void setShadowMargin(int margin);
    int shadowMargin() const { return m_shadowMargin; }

    // Process-wide width of the edge bands and height of the title area, in
    // pixels; 0 is ignored.
    static void setEdgeWidth(int width);
    static int edgeWidth();
    static void setTitleAreaHeight(int height);
    static int titleAreaHeight();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void windowDestroyed(QObject *window);

    QHash<QWidget *, OvFramelessWindowState *> m_windows;
    int m_shadowMargin = 0;
    bool m_movable = true;
    bool m_resizable = true;
    bool m_rubberBandForMove = false;
    bool m_rubberBandForResize = false;
};

#endif // OVFRAMELESSHELPER_H
