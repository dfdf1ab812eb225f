#ifndef TRCTRLALLOCPARAFORM_H
#define TRCTRLALLOCPARAFORM_H

#include "ovparampage.h"

namespace Ui {
class TRCtrlAllocParaForm;
}

// The tilt-rotor control allocation sub-page of the basic configuration
// (quad-planes with the tilt-rotor switch on), in two tabs. Basic: the VTOL
// type (block 0x99) and the allocation of the four lift rotors (block 0x9A:
// yaw control mode, and per rotor the tilt allocation and stall flag in one
// byte, the tilt range in half percent, the maximum tilt angle and the
// signed yaw control output). Advanced: the tilt transition times (block
// 0x9B, ms) and the control optimisation (block 0x9C: airspeed and tilt
// thresholds, three arm lengths).
class TRCtrlAllocParaForm : public OvParamPage
{
    Q_OBJECT
public:
    enum Block : int { VtolType = 0, CtrlAlloc = 1, TiltAction = 2, CtrlOpt = 3 };

    TRCtrlAllocParaForm(QWidget *parent, MsgLooper *looper);
    ~TRCtrlAllocParaForm() override;

    void retranslate() override;

    static QVector<OvParamBlock> blockTable();
    static QVector<OvText> textTable();

private slots:
    void on_btnTabBasicPara_clicked();
    void on_btnTabAdvPara_clicked();
    void on_btn_VTOLTypeDownloand_clicked();
    void on_btn_VTOLTypeUpload_clicked();
    void on_btn_TRCADownload_clicked();
    void on_btn_TRCAUpload_clicked();
    void on_btn_TRTADownload_clicked();
    void on_btn_TRTAUpload_clicked();
    void on_btn_TRCAOptDownload_clicked();
    void on_btn_TRCAOptUpload_clicked();

private:
    Ui::TRCtrlAllocParaForm *ui;
};

#endif // TRCTRLALLOCPARAFORM_H
