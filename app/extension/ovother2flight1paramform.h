#ifndef OVOTHER2FLIGHT1PARAMFORM_H
#define OVOTHER2FLIGHT1PARAMFORM_H

#include "ovparampage.h"

namespace Ui {
class OvOther2Flight1ParamForm;
}

// Flight parameters, first page (multirotor and quad-plane): the inner-loop
// control modes (0xFA, 11 bytes; byte 2 holds three fixed-wing switches in
// bits 0-2), battery protection (0xFE, 13 bytes: mode and cruise power in W)
// and, on a quad-plane, its manual-control limits (0x185, 37 bytes of floats
// around the multirotor safety mode in byte 28). The bytes and bits it does
// not show are the controller's and travel back unchanged, and so does a
// selection past a list (a hybrid control mode above its six steps). No limits file:
// a line edit takes what its field holds.
class OvOther2Flight1ParamForm : public OvParamPage
{
    Q_OBJECT
public:
    enum Block : int { InnerLoop = 0, BatteryProtect = 1, QpManualCtrl = 2 };

    OvOther2Flight1ParamForm(QWidget *parent, MsgLooper *looper);
    ~OvOther2Flight1ParamForm() override;

    static QVector<OvParamBlock> blockTable();
    static QVector<OvText> textTable();

    void retranslate() override;

private slots:
    void on_btnActuatorIlcDownload_clicked();
    void on_btnActuatorIlcUpload_clicked();
    void on_btnActuatorBpDownload_clicked();
    void on_btnActuatorBpUpload_clicked();
    void on_btnActuatorQpMcpDownload_clicked();
    void on_btnActuatorQpMcpUpload_clicked();

private:
    Ui::OvOther2Flight1ParamForm *ui;
};

#endif // OVOTHER2FLIGHT1PARAMFORM_H
