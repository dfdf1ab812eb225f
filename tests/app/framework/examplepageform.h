#ifndef EXAMPLEPAGEFORM_H
#define EXAMPLEPAGEFORM_H

#include "ovparampage.h"

namespace Ui {
class ExamplePageForm;
}

// A parameter page written the way every station page is: its form, its
// block table and its button slots. It carries three shapes of block: a
// single block with bytes it does not show (battery protection 0x00FE), a
// block whose id and length depend on the vehicle (vertical velocity, 0x0013
// for multirotors and quad-planes, 0x0184 for fixed wings), and a record set
// of four actuator channels (0x00D0..0x00D3) shown through one channel
// selector.
class ExamplePageForm : public OvParamPage
{
    Q_OBJECT
public:
    enum Block : int { BatProt = 0, VertVel = 1, Actuator = 2 };

    ExamplePageForm(QWidget *parent, MsgLooper *looper);
    ~ExamplePageForm() override;

    void retranslate() override;

    static QVector<OvParamBlock> blockTable();

private slots:
    void on_btn_BatProtDownload_clicked();
    void on_btn_BatProtUpload_clicked();
    void on_btn_VertVelDownload_clicked();
    void on_btn_VertVelUpload_clicked();
    void on_btn_ActuatorDownload_clicked();
    void on_btn_ActuatorUpload_clicked();

private:
    Ui::ExamplePageForm *ui;
};

#endif // EXAMPLEPAGEFORM_H
