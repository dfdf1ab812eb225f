#ifndef OVSPINBOX_H
#define OVSPINBOX_H

#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QSpinBox>

class QWheelEvent;

// Numeric editors of the parameter forms. They ignore the mouse wheel, so
// turning it over an editor scrolls the page instead of changing a value
// by accident. Used as promoted widgets in the forms (header "ovspinbox.h").
class OVSpinBox : public QSpinBox
{
public:
    explicit OVSpinBox(QWidget *parent = nullptr);

protected:
    void wheelEvent(QWheelEvent *event) override;
};

class OVDboubleSpinBox : public QDoubleSpinBox
{
public:
    explicit OVDboubleSpinBox(QWidget *parent = nullptr);

protected:
    void wheelEvent(QWheelEvent *event) override;
};

#endif // OVSPINBOX_H
