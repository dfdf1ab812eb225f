#include "ovspinbox.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QLineEdit>

#include <utility>

namespace {

// The event goes on to the parent widget (a scroll area scrolls).
void passWheelOn(QWheelEvent *event)
{
    if (event)
        event->ignore();
}

bool commits(const QKeyEvent *event)
{
    return event && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter);
}

} // namespace

OVSpinBox::OVSpinBox(QWidget *parent)
    : QSpinBox(parent)
{
}

QValidator::State OVSpinBox::validate(QString &text, int &pos) const
{
    const QValidator::State state = QSpinBox::validate(text, pos);
    if (state == QValidator::Invalid && m_typing)
        m_refused = text;
    return state;
}

void OVSpinBox::wheelEvent(QWheelEvent *event)
{
    passWheelOn(event);
}

void OVSpinBox::keyPressEvent(QKeyEvent *event)
{
    // Text left that is no value is refused before Enter puts the value
    // back; a keystroke the validator drops, after it.
    if (commits(event) && !hasAcceptableInput())
        emit inputRefused(lineEdit()->text());
    m_typing = true;
    m_refused = QString();
    QSpinBox::keyPressEvent(event);
    m_typing = false;
    if (!m_refused.isNull())
        emit inputRefused(std::exchange(m_refused, QString()));
}

void OVSpinBox::focusOutEvent(QFocusEvent *event)
{
    if (!hasAcceptableInput())
        emit inputRefused(lineEdit()->text());
    QSpinBox::focusOutEvent(event);
}

OVDboubleSpinBox::OVDboubleSpinBox(QWidget *parent)
    : QDoubleSpinBox(parent)
{
}

QValidator::State OVDboubleSpinBox::validate(QString &text, int &pos) const
{
    const QValidator::State state = QDoubleSpinBox::validate(text, pos);
    if (state == QValidator::Invalid && m_typing)
        m_refused = text;
    return state;
}

void OVDboubleSpinBox::wheelEvent(QWheelEvent *event)
{
    passWheelOn(event);
}

void OVDboubleSpinBox::keyPressEvent(QKeyEvent *event)
{
    // Text left that is no value is refused before Enter puts the value
    // back; a keystroke the validator drops, after it.
    if (commits(event) && !hasAcceptableInput())
        emit inputRefused(lineEdit()->text());
    m_typing = true;
    m_refused = QString();
    QDoubleSpinBox::keyPressEvent(event);
    m_typing = false;
    if (!m_refused.isNull())
        emit inputRefused(std::exchange(m_refused, QString()));
}

void OVDboubleSpinBox::focusOutEvent(QFocusEvent *event)
{
    if (!hasAcceptableInput())
        emit inputRefused(lineEdit()->text());
    QDoubleSpinBox::focusOutEvent(event);
}
