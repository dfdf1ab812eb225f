#ifndef OVFLCUSTOMCOLORMGRFORM_H
#define OVFLCUSTOMCOLORMGRFORM_H

#include <QtWidgets/QDialog>

namespace Ui {
class OvFLCustomColorMgrForm;
}

class QButtonGroup;

// The flight light's custom colour: four colour buttons (orange, yellow,
// blue, purple) and a field for a colour written "#RRGGBB". OK takes the
// field's colour when it reads as hexadecimal after the "#", and says so
// otherwise; Cancel forgets the choice. The dialog is frameless, moved by
// its title row, and keeps its state between openings.
class OvFLCustomColorMgrForm : public QDialog
{
    Q_OBJECT
public:
    explicit OvFLCustomColorMgrForm(QWidget *parent);
    ~OvFLCustomColorMgrForm() override;

    // The colour taken (0xRRGGBB, 0xFFFFFF when none) and whether it is one.
    uint customColor(bool *valid) const;
    void retranslate();

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void onColorBtnGroupClicked(int id);

private:
    void forget();

    Ui::OvFLCustomColorMgrForm *ui;
    uint m_color;
    bool m_valid;
    QButtonGroup *m_colors;
};

#endif // OVFLCUSTOMCOLORMGRFORM_H
