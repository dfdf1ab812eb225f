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
//
// OvRefusingBox holds that behaviour once for both kinds of box; the boxes
// only carry the signal.
template <class Box>
class OvRefusingBox : public Box
{
public:
    explicit OvRefusingBox(QWidget *parent = nullptr);

    QValidator::State validate(QString &text, int &pos) const override;

protected:
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    // Says the text refused (the box's signal).
    virtual void refuse(const QString &text) = 0;

private:
    bool m_typing = false;
    mutable QString m_refused; // text a keystroke would have made
};

class OVSpinBox : public OvRefusingBox<QSpinBox>
{
    Q_OBJECT
public:
    explicit OVSpinBox(QWidget *parent = nullptr);

signals:
    void inputRefused(const QString &text);

protected:
    void refuse(const QString &text) override;
};

class OVDboubleSpinBox : public OvRefusingBox<QDoubleSpinBox>
{
    Q_OBJECT
public:
    explicit OVDboubleSpinBox(QWidget *parent = nullptr);

signals:
    void inputRefused(const QString &text);

protected:
    void refuse(const QString &text) override;
};

#endif // OVSPINBOX_H
