#ifndef OVFWHEIGHTDOUBLELOOPCTRLFORM_H
#define OVFWHEIGHTDOUBLELOOPCTRLFORM_H

#include "dispatchedtelemetrydata.h"
#include "ovlivechart.h"
#include "ovparampage.h"

namespace Ui {
class OvFwHeightDoubleLoopCtrlForm;
}

// The double-loop height controller of fixed wings and quad-planes: the
// control mode (single or double loop, block 0x182), the outer loop from
// height error to climb speed (0x183) and the inner loop from vertical-speed
// error to pitch (0x184). Bytes the page does not show travel with their
// records. One live chart of height difference and vertical speed with the
// target height, current height and height difference as readouts, fed by
// fixed-wing telemetry only. The KI row is open only under the
// advanced-feature switch.
class OvFwHeightDoubleLoopCtrlForm : public OvParamPage
{
    Q_OBJECT
public:
    enum Block : int { HeightConfigMode = 0, HeightToLiftSpeed = 1, VelocityPitch = 2 };

    OvFwHeightDoubleLoopCtrlForm(QWidget *parent, MsgLooper *looper);
    ~OvFwHeightDoubleLoopCtrlForm() override;

    void setProtocol(OVFcsProtocolBase *protocol) override;
    void retranslate() override;

    static QVector<OvParamBlock> blockTable();
    static OvLiveChartSpec chartSpec();
    static QStringList advancedRows();

    OvLiveChart *chart() const { return heightChart; }

public slots:
    void onDispatchTelemetry(DispatchedTelemetryData &data);

private slots:
    void on_btn_HcmDownload_clicked();
    void on_btn_HcmUpload_clicked();
    void on_btn_HtlpDownload_clicked();
    void on_btn_HtlpUpload_clicked();
    void on_btn_VelPitchParaDownload_clicked();
    void on_btn_VelPitchParaUpload_clicked();

private:
    Ui::OvFwHeightDoubleLoopCtrlForm *ui;
    OvLiveChart *heightChart;
};

#endif // OVFWHEIGHTDOUBLELOOPCTRLFORM_H
