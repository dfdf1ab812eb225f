/*
 * Wraps a spin box so that input it cannot take is reported instead of being dropped silently.
 * While a keystroke is handled, the validator's Invalid verdicts are recorded and passed to
 * refuse() afterwards. Text that is no value is refused before Enter or focus loss makes the base
 * class put the value back. Wheel events are left to the parent. The two concrete boxes turn
 * refuse() into their inputRefused signal.
 */
#include "ovspinbox.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QLineEdit>

#include <utility>

template <class Box>
OvRefusingBox<Box>::OvRefusingBox(QWidget *parent)
    : Box(parent)
{
}

template <class Box>
QValidator::State OvRefusingBox<Box>::validate(QString &text, int &pos) const
{
    const QValidator::State state = Box::validate(text, pos);
    // Only verdicts given during keyPressEvent() are kept, so validation run for other reasons
    // reports nothing. validate() is const, so m_refused must be writable from a const method.
    if (state == QValidator::Invalid && m_typing)
        m_refused = text;
    return state;
}

template <class Box>
void OvRefusingBox<Box>::wheelEvent(QWheelEvent *event)
{
    // The event goes on to the parent widget (a scroll area scrolls).
    if (event)
        event->ignore();
}

template <class Box>
void OvRefusingBox<Box>::keyPressEvent(QKeyEvent *event)
{
    // Text left that is no value is refused before Enter puts the value
    // back; a keystroke the validator drops, after it.
    const bool commits = event && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter);
    // Intermediate text such as a lone "-" is reported now, before the base class handles Enter
    // and restores the last value.
    if (commits && !this->hasAcceptableInput())
        refuse(this->lineEdit()->text());
    m_typing = true;
    // A null string means nothing was refused. isNull() keeps that apart from a refused empty
    // text.
    m_refused = QString();
    Box::keyPressEvent(event);
    m_typing = false;
    // std::exchange empties m_refused before refuse() runs, so no refusal is kept for a later
    // keystroke.
    if (!m_refused.isNull())
        refuse(std::exchange(m_refused, QString()));
}

template <class Box>
void OvRefusingBox<Box>::focusOutEvent(QFocusEvent *event)
{
    if (!this->hasAcceptableInput())
        refuse(this->lineEdit()->text());
    Box::focusOutEvent(event);
}

// The template's members are defined in this file, so only these two instantiations exist for
// other files to link against.
template class OvRefusingBox<QSpinBox>;
template class OvRefusingBox<QDoubleSpinBox>;

OVSpinBox::OVSpinBox(QWidget *parent)
    : OvRefusingBox<QSpinBox>(parent)
{
}

void OVSpinBox::refuse(const QString &text)
{
    emit inputRefused(text);
}

OVDboubleSpinBox::OVDboubleSpinBox(QWidget *parent)
    : OvRefusingBox<QDoubleSpinBox>(parent)
{
}

void OVDboubleSpinBox::refuse(const QString &text)
{
    emit inputRefused(text);
}
