#ifndef OVSPINBOX_H
#define OVSPINBOX_H

#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QSpinBox>

class QFocusEvent;
class QKeyEvent;
class QWheelEvent;

// Numeric editors of the parameter forms. They ignore the mouse wheel, so
// turning it over an editor scrolls the page instead of changing a value
// by accident. Used as promoted widgets in the forms (header "ovspinbox.h").
//
// Input the box cannot take never goes silently: a keystroke it drops, and
// text left behind that is no value of the box (Enter, or the focus leaving,
// puts the box's value back), are announced by inputRefused() with the text
// refused; the page engine says why and shows the limits.
class OVSpinBox : public QSpinBox
{
    Q_OBJECT
public:
    explicit OVSpinBox(QWidget *parent = nullptr);

    QValidator::State validate(QString &text, int &pos) const override;

signals:
    void inputRefused(const QString &text);

protected:
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool m_typing = false;
    mutable QString m_refused; // text a keystroke would have made
};

class OVDboubleSpinBox : public QDoubleSpinBox
{
    Q_OBJECT
public:
    explicit OVDboubleSpinBox(QWidget *parent = nullptr);

    QValidator::State validate(QString &text, int &pos) const override;

signals:
    void inputRefused(const QString &text);

protected:
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool m_typing = false;
    mutable QString m_refused;
};

#endif // OVSPINBOX_H
