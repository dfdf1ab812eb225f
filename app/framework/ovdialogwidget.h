#ifndef OVDIALOGWIDGET_H
#define OVDIALOGWIDGET_H

#include <QtWidgets/QWidget>

// Body of a frameless dialog: fills the dialog inside its transparent ring
// and holds the title bar and the content area.
class OvDialogWidget : public QWidget
{
    Q_OBJECT
public:
    // The shadow width and the maximise switch are taken for the dialog's
    // sake; the body itself does not use them.
    OvDialogWidget(int shadowWidth, bool maximizable, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

#endif // OVDIALOGWIDGET_H
