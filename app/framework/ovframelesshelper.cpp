/*
 * Moves and resizes frameless windows from the windows' own mouse events. OvFramelessHelper keeps
 * one OvFramelessWindowState per managed window in a hash, filters that window's press, release,
 * move, leave and hover-move events and hands them to the state. A left press records where it hit
 * (edge bands, title area, drag offset); later moves resize by the pressed edge or move by the
 * title until the release clears that record. All geometry works on the visible rectangle, the
 * frame shrunk by the shadow margin, and an optional rubber band shows the target that the release
 * then applies. Edge width and title height are process-wide, shared by every helper and window.
 */
#include "ovframelesshelper.h"

#include <QtCore/QEvent>
#include <QtCore/QtMath>
#include <QtGui/QHoverEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QRubberBand>
#include <QtWidgets/QWidget>

namespace {

// Read at each locate() call, so setEdgeWidth() changes the bands of every managed window at once.
int s_edgeWidth = 5;
int s_titleAreaHeight = 30;

// Event positions are fractional; halves round upwards.
int roundHalfUp(qreal v)
{
    // 2.5 gives 3 and -2.5 gives -2, so negative halves round towards zero.
    return qFloor(v + 0.5);
}

QPoint roundHalfUp(const QPointF &p)
{
    return QPoint(roundHalfUp(p.x()), roundHalfUp(p.y()));
}

} // namespace

// ---------------------------------------------------------------- OvEdgeHitTest

void OvEdgeHitTest::reset()
{
    // Called at the release so that moves after it find no pressed edge.
    onAnyEdge = onLeft = onRight = onTop = onBottom = false;
    onTopLeft = onBottomLeft = onTopRight = onBottomRight = false;
}

void OvEdgeHitTest::locate(const QPoint &point, const QRect &visible)
{
    // Each band is 2b+1 pixels wide. With x 100, width 400 and b 5, onLeft covers 95..105 and
    // onRight 495..505 (x + w is one past the rect's right()). A negative b leaves every band
    // empty.
    const int b = OvFramelessHelper::edgeWidth();
    const int x = visible.x();
    const int y = visible.y();
    const int w = visible.width();
    const int h = visible.height();

    onLeft = point.x() >= x - b && point.x() <= x + b;
    onRight = point.x() >= x + w - b && point.x() <= x + w + b;
    onTop = point.y() >= y - b && point.y() <= y + b;
    onBottom = point.y() >= y + h - b && point.y() <= y + h + b;
    onTopLeft = onTop && onLeft;
    onBottomLeft = onBottom && onLeft;
    onTopRight = onTop && onRight;
    onBottomRight = onBottom && onRight;
    onAnyEdge = onLeft || onRight || onTop || onBottom;
}

// ------------------------------------------------------- OvFramelessWindowState

OvFramelessWindowState::OvFramelessWindowState(const OvFramelessHelper *helper, QWidget *window,
                                               QWidget *shadowBody)
    : m_helper(helper),
      m_window(window),
      m_savedWindowFlags(window->windowFlags()),
      m_shadowMargin(helper->shadowMargin()),
      m_shadowBody(shadowBody)
{
    // Tracking delivers moves without a pressed button for the cursor; hover delivers the
    // HoverMove events that handleEvent() also uses.
    m_window->setAttribute(Qt::WA_MouseTracking);
    m_window->setAttribute(Qt::WA_Hover);
    if (m_shadowBody)
        m_savedShadowMargins = m_shadowBody->contentsMargins();
    // Creates the band at once if the helper already wants one.
    updateRubberBand();
}

OvFramelessWindowState::~OvFramelessWindowState()
{
    // Null after forgetWindow(), so a window being destroyed is left alone.
    if (m_window) {
        m_window->setAttribute(Qt::WA_MouseTracking, false);
        // Setting the same flags again would only hide the window.
        if (m_window->windowFlags() != m_savedWindowFlags)
            m_window->setWindowFlags(m_savedWindowFlags);
        m_window->setAttribute(Qt::WA_Hover, false);
    }
    // The band has no parent, so this state owns it; deleting a null band does nothing.
    delete m_rubberBand;
}

void OvFramelessWindowState::setShadowMargin(int margin)
{
    m_shadowMargin = margin;
    // A margin of 0 keeps the last positive one, which the title test and the restore from
    // maximised still use.
    if (margin > 0)
        m_lastPositiveMargin = margin;
}

void OvFramelessWindowState::updateRubberBand()
{
    const bool wanted = m_helper->rubberBandForMove() || m_helper->rubberBandForResize();
    if (wanted && !m_rubberBand) {
        // No parent makes the band a top-level widget, so its geometry is in screen coordinates
        // like frameGeometry().
        m_rubberBand = new QRubberBand(QRubberBand::Rectangle);
    } else if (!wanted && m_rubberBand) {
        delete m_rubberBand;
        m_rubberBand = nullptr;
    }
}

QRect OvFramelessWindowState::visibleRect() const
{
    // Frame (100,100 500x400) with margin 10 gives visible (110,110 480x380).
    const int m = m_shadowMargin;
    return m_window->frameGeometry().adjusted(m, m, -m, -m);
}

bool OvFramelessWindowState::isMaximized() const
{
    return m_window->windowState() & Qt::WindowMaximized;
}

void OvFramelessWindowState::handleEvent(QEvent *event)
{
    // Events after forgetWindow() are dropped.
    if (!m_window)
        return;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *me = static_cast<QMouseEvent *>(event);
        if (me->button() == Qt::LeftButton)
            mousePress(me);
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto *me = static_cast<QMouseEvent *>(event);
        if (me->button() == Qt::LeftButton)
            mouseRelease(me);
        break;
    }
    case QEvent::MouseMove:
        mouseMove(static_cast<QMouseEvent *>(event));
        break;
    case QEvent::Leave:
        // During a drag the resize cursor stays even when the pointer leaves the window.
        if (!m_leftButtonDown)
            m_window->unsetCursor();
        break;
    case QEvent::HoverMove:
        // The hover position is window-local; it is mapped to screen coordinates because locate()
        // works there.
        if (m_helper->isResizable() && !m_leftButtonDown) {
            auto *he = static_cast<QHoverEvent *>(event);
            updateCursor(m_window->mapToGlobal(roundHalfUp(he->posF())));
        }
        break;
    default:
        break;
    }
}

void OvFramelessWindowState::mousePress(QMouseEvent *event)
{
    m_leftButtonDown = true;
    // Local y includes the ring: with title height 30 and last margin 10, a press at y 39 is in
    // the title and one at 40 is not.
    m_pressInTitle = roundHalfUp(event->localPos().y())
                     < OvFramelessHelper::titleAreaHeight() + m_lastPositiveMargin;

    const QPoint global = roundHalfUp(event->screenPos());
    const QRect visible = visibleRect();
    // While maximised the press hit stays reset from the last release, so no edge resize can
    // start.
    if (!isMaximized())
        m_pressHit.locate(global, visible);

    const int m = m_shadowMargin;
    // Equals the pointer minus the frame's top-left: frame at (100,100), margin 10, press at
    // (300,120) gives (200,20), and moveTo() puts the frame at pointer minus this.
    m_dragOffset = global - visible.topLeft() + QPoint(m, m);
    // With the numbers above, 200 / 480 is about 0.42 and m_pressToRight is 280; a zero width
    // gives a ratio of 1.0.
    m_pressRatioX = visible.width() > 0 ? double(m_dragOffset.x()) / visible.width() : 1.0;
    m_pressToRight = visible.width() - m_dragOffset.x();

    if (!m_rubberBand)
        return;
    // An edge press shows the band only for resizing, any other press only for moving a window
    // that is not maximised.
    if ((m_pressHit.onAnyEdge && m_helper->rubberBandForResize())
        || (!m_pressHit.onAnyEdge && m_helper->rubberBandForMove() && !isMaximized())) {
        m_rubberBand->setGeometry(visible);
        m_rubberBand->show();
    }
}

void OvFramelessWindowState::mouseRelease(QMouseEvent *)
{
    m_leftButtonDown = false;
    m_pressInTitle = false;
    m_pressHit.reset();
    if (m_rubberBand && m_rubberBand->isVisible()) {
        m_rubberBand->hide();
        const int m = m_shadowMargin;
        // The band holds the visible rectangle; widening it by the margin gives the window
        // geometry.
        m_window->setGeometry(m_rubberBand->geometry().adjusted(-m, -m, m, m));
    }
}

void OvFramelessWindowState::mouseMove(QMouseEvent *event)
{
    const QPoint global = roundHalfUp(event->screenPos());
    if (m_leftButtonDown) {
        // An edge press takes precedence over a title press; a maximised window never resizes.
        if (m_helper->isResizable() && m_pressHit.onAnyEdge && !isMaximized())
            resizeTo(global);
        else if (m_helper->isMovable() && m_pressInTitle)
            moveTo(global);
    } else if (m_helper->isResizable()) {
        updateCursor(global);
    }
}

void OvFramelessWindowState::updateCursor(const QPoint &global)
{
    if (m_window->isFullScreen() || isMaximized()) {
        if (m_cursorChanged)
            m_window->unsetCursor();
        return;
    }

    m_hoverHit.locate(global, visibleRect());
    Qt::CursorShape shape;
    // Corners are tested first because a corner point is also on its two sides.
    if (m_hoverHit.onTopLeft || m_hoverHit.onBottomRight)
        shape = Qt::SizeFDiagCursor;
    else if (m_hoverHit.onTopRight || m_hoverHit.onBottomLeft)
        shape = Qt::SizeBDiagCursor;
    else if (m_hoverHit.onLeft || m_hoverHit.onRight)
        shape = Qt::SizeHorCursor;
    else if (m_hoverHit.onTop || m_hoverHit.onBottom)
        shape = Qt::SizeVerCursor;
    else {
        if (m_cursorChanged) {
            m_window->unsetCursor();
            m_cursorChanged = false;
        }
        return;
    }
    m_window->setCursor(shape);
    m_cursorChanged = true;
}

void OvFramelessWindowState::resizeTo(const QPoint &g)
{
    // With a band the visible rectangle itself is edited; without one the frame is set so that the
    // visible edge lands under the pointer.
    const bool band = m_helper->rubberBandForResize() && m_rubberBand;
    // The band shows the visible rectangle, the window carries the margin.
    const int m = band ? 0 : m_shadowMargin;
    const QRect old = band ? m_rubberBand->frameGeometry() : m_window->frameGeometry();
    // Edges not pressed keep their old values, taken from the band or the frame.
    int left = old.left();
    int top = old.top();
    int right = old.right();
    int bottom = old.bottom();

    // Right edge pressed, no band, margin 10, pointer at x 600: the frame's right becomes 610 and
    // the visible right edge 600.
    if (m_pressHit.onTopLeft) {
        left = g.x() - m;
        top = g.y() - m;
    } else if (m_pressHit.onBottomLeft) {
        left = g.x() - m;
        bottom = g.y() + m;
    } else if (m_pressHit.onTopRight) {
        right = g.x() + m;
        top = g.y() - m;
    } else if (m_pressHit.onBottomRight) {
        right = g.x() + m;
        bottom = g.y() + m;
    } else if (m_pressHit.onLeft) {
        left = g.x() - m;
    } else if (m_pressHit.onRight) {
        right = g.x() + m;
    } else if (m_pressHit.onTop) {
        top = g.y() - m;
    } else if (m_pressHit.onBottom) {
        bottom = g.y() + m;
    }

    // An inverted rectangle drops this step entirely.
    if (right < left || bottom < top)
        return;

    // A step below the minimum size puts the moved edge back where it was;
    // it is not clamped to the minimum.
    if (right - left + 1 < m_window->minimumWidth()) {
        // An unchanged left means the right edge moved, so that is the edge put back.
        if (left == old.left())
            right = old.right();
        else
            left = old.left();
    }
    if (bottom - top + 1 < m_window->minimumHeight()) {
        if (top == old.top())
            bottom = old.bottom();
        else
            top = old.top();
    }

    // Built from two corners so right and bottom stay inclusive, as read from old.
    const QRect result(QPoint(left, top), QPoint(right, bottom));
    if (band)
        m_rubberBand->setGeometry(result);
    else
        m_window->setGeometry(result);
}

void OvFramelessWindowState::moveTo(const QPoint &g)
{
    const int m = m_shadowMargin;
    const bool band = m_helper->rubberBandForMove() && m_rubberBand;

    if (!isMaximized()) {
        if (band) {
            // The band shows the visible body; the release adds the margin.
            m_rubberBand->move(g - m_dragOffset + QPoint(m, m));
            return;
        }
        // Keeps the body's margins from the normal state for a later restore from maximised.
        if (m_shadowBody)
            m_savedShadowMargins = m_shadowBody->contentsMargins();
        m_window->move(g - m_dragOffset);
        return;
    }

    // Dragging a maximised window restores it under the pointer: near the
    // left end the pointer keeps its distance from the left edge, near the
    // right end from the right edge, in between its share of the width.
    const QRect normal = m_window->normalGeometry();
    const int normalWidth = normal.width();
    // Normal width 800: a ratio of 0.5 gives offset x 400, and a ratio of 0.8 with m_pressToRight
    // 100 gives 700; at 0.3 or less the press offset stays.
    if (m_pressRatioX > 0.3 && m_pressRatioX < 0.7)
        m_dragOffset.setX(int(normalWidth * m_pressRatioX));
    else if (m_pressRatioX >= 0.7)
        m_dragOffset.setX(normalWidth - m_pressToRight);
    // The restored frame's top then lies this much further above the pointer, which leaves room
    // for the ring above the body.
    m_dragOffset.ry() += m_lastPositiveMargin;

    if (m_shadowBody)
        m_shadowBody->setContentsMargins(m_savedShadowMargins);
    m_window->resize(normal.size());
    // showNormal() ends the maximised state, so the next moves of this drag take the path above
    // with the adjusted offset.
    m_window->showNormal();

    if (band) {
        // The band shows the restored visible body: frame top-left plus the margin, and frame size
        // minus the ring on both sides.
        m_rubberBand->setGeometry(QRect(g - m_dragOffset + QPoint(m, m),
                                        m_window->size() - QSize(2 * m, 2 * m)));
        m_rubberBand->show();
    }
    m_window->move(g - m_dragOffset);
}

// ----------------------------------------------------------- OvFramelessHelper

OvFramelessHelper::OvFramelessHelper(QObject *parent) : QObject(parent)
{
}

OvFramelessHelper::~OvFramelessHelper()
{
    const auto states = m_windows.values();
    // Cleared first so that no lookup in the hash finds a state while the states are deleted.
    m_windows.clear();
    for (OvFramelessWindowState *state : states) {
        if (state->window())
            state->window()->removeEventFilter(this);
        // Deleting the state gives the window back its flags and attributes.
        delete state;
    }
}

void OvFramelessHelper::manageWindow(QWidget *window, QWidget *shadowBody)
{
    if (!window || m_windows.contains(window))
        return;
    auto *state = new OvFramelessWindowState(this, window, shadowBody);
    // A new window takes the helper's current margin.
    state->setShadowMargin(m_shadowMargin);
    m_windows.insert(window, state);
    window->installEventFilter(this);
    // A window destroyed while managed must not be touched afterwards.
    connect(window, &QObject::destroyed, this, &OvFramelessHelper::windowDestroyed);
}

void OvFramelessHelper::releaseWindow(QWidget *window)
{
    OvFramelessWindowState *state = m_windows.take(window);
    if (!state)
        return;
    // The entry is gone, so the window's later destruction no longer concerns the helper.
    disconnect(window, &QObject::destroyed, this, &OvFramelessHelper::windowDestroyed);
    window->removeEventFilter(this);
    delete state;
}

void OvFramelessHelper::windowDestroyed(QObject *window)
{
    // Only the address is used: the widget part is gone already.
    for (auto it = m_windows.begin(); it != m_windows.end(); ++it) {
        // The stored key is cast up, never the argument down, so the dying object's widget part is
        // never read.
        if (static_cast<QObject *>(it.key()) == window) {
            OvFramelessWindowState *state = it.value();
            m_windows.erase(it);
            // Done before deleting, so the destructor does not restore flags on the dying window.
            state->forgetWindow();
            delete state;
            return;
        }
    }
}

void OvFramelessHelper::setRubberBandForMove(bool on)
{
    // A state keeps its band while either band flag is on.
    m_rubberBandForMove = on;
    for (OvFramelessWindowState *state : qAsConst(m_windows))
        state->updateRubberBand();
}

void OvFramelessHelper::setRubberBandForResize(bool on)
{
    m_rubberBandForResize = on;
    for (OvFramelessWindowState *state : qAsConst(m_windows))
        state->updateRubberBand();
}

void OvFramelessHelper::setShadowMargin(int margin)
{
    if (margin < 0)
        return;
    m_shadowMargin = margin;
    // Windows managed later take the margin in manageWindow().
    for (OvFramelessWindowState *state : qAsConst(m_windows))
        state->setShadowMargin(margin);
}

void OvFramelessHelper::setEdgeWidth(int width)
{
    if (width != 0)
        s_edgeWidth = width;
}

int OvFramelessHelper::edgeWidth()
{
    return s_edgeWidth;
}

void OvFramelessHelper::setTitleAreaHeight(int height)
{
    if (height != 0)
        s_titleAreaHeight = height;
}

int OvFramelessHelper::titleAreaHeight()
{
    return s_titleAreaHeight;
}

bool OvFramelessHelper::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Leave:
    case QEvent::HoverMove:
        if (watched->isWidgetType()) {
            if (OvFramelessWindowState *state = m_windows.value(static_cast<QWidget *>(watched))) {
                state->handleEvent(event);
                // Every such event of a managed window is consumed, whatever its button, so the
                // window's own handlers for them do not run.
                return true;
            }
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
