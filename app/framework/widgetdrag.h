#ifndef WIDGETDRAG_H
#define WIDGETDRAG_H

#include <QtCore/QPoint>
#include <QtWidgets/QWidget>

// Moves a child widget that the operator drags with the mouse, keeping it
// inside its parent. `localPos` is the mouse position in the widget,
// `pressOffset` where the drag began.
inline void dragWithinParent(QWidget *w, const QPoint &localPos, const QPoint &pressOffset)
{
    QWidget *parent = w ? w->parentWidget() : nullptr;
    if (!parent)
        return;
    QPoint p = w->pos() + (localPos - pressOffset);
    if (p.x() + w->width() >= parent->width())
        p.setX(parent->width() - w->width());
    else if (p.x() < 0)
        p.setX(0);
    if (p.y() + w->height() >= parent->height())
        p.setY(parent->height() - w->height());
    else if (p.y() < 0)
        p.setY(0);
    w->move(p);
}

#endif // WIDGETDRAG_H
