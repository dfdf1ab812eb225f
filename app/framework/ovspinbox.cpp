#include "ovspinbox.h"

#include <QtGui/QWheelEvent>

namespace {

// The event goes on to the parent widget (a scroll area scrolls).
void passWheelOn(QWheelEvent *event)
{
    if (event)
        event->ignore();
}

} // namespace

OVSpinBox::OVSpinBox(QWidget *parent)
    : QSpinBox(parent)
{
}

void OVSpinBox::wheelEvent(QWheelEvent *event)
{
    passWheelOn(event);
}

OVDboubleSpinBox::OVDboubleSpinBox(QWidget *parent)
    : QDoubleSpinBox(parent)
{
}

void OVDboubleSpinBox::wheelEvent(QWheelEvent *event)
{
    passWheelOn(event);
}
