#ifndef FWATTITUDEFORM_H
#define FWATTITUDEFORM_H

#include "dispatchedtelemetrydata.h"
#include "ovlivechart.h"
#include "ovparampage.h"

namespace Ui {
class FWAttitudeForm;
}

// The fixed-wing attitude loops: the control-surface block 0x30 (pitch and
// roll channels: gains, integral limit, adaptive coefficients) and the
// Dutch-roll damping block 0x31. The Dutch-roll group stays hidden: its block
// takes no part in batches or imports and is exported as the page holds it.
// Three live charts (pitch, roll, yaw) show the target and current angle,
// the angular rate and the control-surface deflection. The integral, limit
// and adaptive rows are open only under the advanced-feature switch.
class FWAttitudeForm : public OvParamPage
{
    Q_OBJECT
public:
    enum Block : int { Attitude = 0, DutchRoll = 1 };
    // Chart letters follow the body axes: X roll, Y pitch, Z yaw.
    enum Chart : int { RollChart = 0, PitchChart = 1, YawChart = 2 };

    FWAttitudeForm(QWidget *parent, MsgLooper *looper);
    ~FWAttitudeForm() override;

    void setProtocol(OVFcsProtocolBase *protocol) override;
    void refreshDeviceInfo() override;
    void retranslate() override;

    static QVector<OvParamBlock> blockTable();
    static QVector<OvLiveChartSpec> chartSpecs();
    static QStringList advancedRows();

    OvLiveChart *chart(int which) const { return m_charts.value(which); }

public slots:
    void onDispatchTelemetry(DispatchedTelemetryData &data);

private slots:
    void on_btn_AttCtrlSurfParaDownload_clicked();
    void on_btn_AttCtrlSurfParaUpload_clicked();
    void on_btn_DutchRollInhibitionDownload_clicked();
    void on_btn_DutchRollInhibitionUpload_clicked();

private:
    // The Dutch-roll group is never offered to the operator.
    void hideDutchRoll();

    Ui::FWAttitudeForm *ui;
    QVector<OvLiveChart *> m_charts;
};

#endif // FWATTITUDEFORM_H
