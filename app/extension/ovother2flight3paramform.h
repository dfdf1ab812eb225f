#ifndef OVOTHER2FLIGHT3PARAMFORM_H
#define OVOTHER2FLIGHT3PARAMFORM_H

#include "ovparampage.h"

namespace Ui {
class OvOther2Flight3ParamForm;
}

// Flight parameters, third page. On both types the multirotor's vertical
// velocity control (0x1D3, 12 bytes), rate control (0x1D4, 12 bytes; floats
// edited in whole numbers) and its switch with a voltage reference (0x1D5,
// 5 bytes, the float unaligned); on a quad-plane also the fixed wing's
// airspeed-to-pitch control (0x186, 16 bytes) and throttle rate limit (0xAF,
// 8 bytes, its last three bytes the controller's own). The files name a
// block's failure apart per form; the limits come from
// "Other2Flight3ParamForm", with fall-backs per editor.
class OvOther2Flight3ParamForm : public OvParamPage
{
    Q_OBJECT
public:
    enum Block : int { VelUCtrl = 0, RateCtrl2 = 1, RateCtrl3 = 2, AirspeedToPitch = 3, ThrRateLimit = 4 };

    OvOther2Flight3ParamForm(QWidget *parent, MsgLooper *looper);
    ~OvOther2Flight3ParamForm() override;

    static QVector<OvParamBlock> blockTable();

    void retranslate() override;

signals:
    // A package of the controller was queued for the page (looper thread).
    void sigReadyReadGNCMsg();

private slots:
    void on_btn_MrVucpDownload_clicked();
    void on_btn_MrVucpUpload_clicked();
    void on_btn_MrRcpDownload_clicked();
    void on_btn_MrRcpUpload_clicked();
    void on_btn_MrRcp3Download_clicked();
    void on_btn_MrRcp3Upload_clicked();
    void on_btn_FwAs2PcDownload_clicked();
    void on_btn_FwAs2PcUpload_clicked();
    void on_btn_FwTrlpDownload_clicked();
    void on_btn_FwTrlpUpload_clicked();

private:
    Ui::OvOther2Flight3ParamForm *ui;
};

#endif // OVOTHER2FLIGHT3PARAMFORM_H
