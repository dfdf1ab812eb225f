#ifndef RUNLANDINGFORM_H
#define RUNLANDINGFORM_H

#include "dispatchedtelemetrydata.h"
#include "ovlivechart.h"
#include "ovparampage.h"

namespace Ui {
class RunLandingForm;
}

// Runway landing of fixed wings: the limits past which the landing is
// broken off (block 0x2E), the landing control with the wheel brake (block
// 0x38; bytes 18-23 are the controller's, carried as read), the external
// landing thresholds (block 0x3D) and the ground velocity controller that
// works throttle and brake on the runway (block 0x210). Beside them the
// height chart of the fixed-wing pages with its three readouts.
//
// The brake switch "no brake" stands for a brake delay of 0: it follows the
// delay wherever the delay is shown or edited and locks both brake editors
// while set; setting it writes a delay of 0.
class RunLandingForm : public OvParamPage
{
    Q_OBJECT
public:
    enum Block : int { LandingIntervene = 0, Landing = 1, ExternalLanding = 2, GndVelCtrl = 3 };
    // Fields of the landing block the brake switch works on.
    enum LandingField : int { BrakeDelayTime = 3, BrakeCtrl = 4 };

    RunLandingForm(QWidget *parent, MsgLooper *looper);
    ~RunLandingForm() override;

    void setProtocol(OVFcsProtocolBase *protocol) override;
    void retranslate() override;

    static QVector<OvParamBlock> blockTable();
    static QStringList advancedRows();

    OvLiveChart *chart() const { return heightChart; }

public slots:
    void onDispatchTelemetry(DispatchedTelemetryData &data);

protected:
    void recordShown(int block, int record) override;

private slots:
    void on_btn_LandIntervParaDownload_clicked();
    void on_btn_LandIntervParaUpload_clicked();
    void on_btn_LandCtrlParaDownload_clicked();
    void on_btn_LandCtrlParaUpload_clicked();
    void on_btn_LandCtrlParaExDownload_clicked();
    void on_btn_LandCtrlParaExUpload_clicked();
    void on_btn_GvcParaDownload_clicked();
    void on_btn_GvcParaUpload_clicked();
    void on_chkEnableBrake_clicked();

private:
    // The switch and the brake editors as the working delay says.
    void showBrakeSwitch();

    Ui::RunLandingForm *ui;
    OvLiveChart *heightChart;
};

#endif // RUNLANDINGFORM_H
