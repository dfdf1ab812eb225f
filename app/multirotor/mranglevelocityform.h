#ifndef MRANGLEVELOCITYFORM_H
#define MRANGLEVELOCITYFORM_H

#include "dispatchedtelemetrydata.h"
#include "ovparampage.h"

class OvLiveChart;

namespace Ui {
class MRAngleVelocityForm;
}

// The angular-rate loop of a multirotor (vehicle types 1 and 3), one tab per
// block: the rate gains of the three axes (0x10), the extended rate terms
// (0x1E) and the gain schedule (0x1C6); live charts of target rate, measured
// rate and torque per axis. Controllers older than 2.19.0 move the gain
// schedule with download and upload all; newer ones only by its buttons.
class MRAngleVelocityForm : public OvParamPage
{
    Q_OBJECT
public:
    enum Block : int { AngleVel = 0, RateCtrlEx = 1, RateGainSch = 2 };

    MRAngleVelocityForm(QWidget *parent, MsgLooper *looper);
    ~MRAngleVelocityForm() override;

    void setProtocol(OVFcsProtocolBase *protocol) override;
    void retranslate() override;
    // Also decides whether the gain schedule takes part in the batch.
    void refreshDeviceInfo() override;

    // The X, Y and Z charts; empty before the protocol.
    const QVector<OvLiveChart *> &charts() const { return m_charts; }

public slots:
    void onDispatchTelemetry(DispatchedTelemetryData &data);
    // Names the three tabs in the current language.
    void changeTabName();

private slots:
    void on_btn_MRAngleVelParaDownload_clicked();
    void on_btn_MRAngleVelParaUpload_clicked();
    void on_btn_MRRateCtrlParaExDownload_clicked();
    void on_btn_MRRateCtrlParaExUpload_clicked();
    void on_btn_MRAREGainSchDownload_clicked();
    void on_btn_MRAREGainSchUpload_clicked();

private:
    static QVector<OvParamBlock> blockTable();

    Ui::MRAngleVelocityForm *ui;
    QVector<OvLiveChart *> m_charts;
};

#endif // MRANGLEVELOCITYFORM_H
