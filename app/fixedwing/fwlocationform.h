#ifndef FWLOCATIONFORM_H
#define FWLOCATIONFORM_H

#include "dispatchedtelemetrydata.h"
#include "ovlivechart.h"
#include "ovparampage.h"

namespace Ui {
class FWLocationForm;
}

// Lateral guidance of fixed wings and quad-planes: the track and circle
// guidance gains (block 0x34) and the rudder turn loop (block 0x35) with its
// integral limit (the first value of block 0x28; the controller's other
// twelve bytes are carried as read). The rudder pair moves 0x35, then 0x28,
// as one item, reported under the block whose reply ended it. Three live
// charts: lateral offset, roll and rudder against the turn rates. The
// integral, threshold, cutting-angle and yaw rows are open only under the
// advanced-feature switch.
class FWLocationForm : public OvParamPage
{
    Q_OBJECT
public:
    enum Block : int { GuiCtrl = 0, YawRotate = 1, YawRotateILimit = 2 };
    enum Chart : int { LineAngleChart = 0, RollChart = 1, YawChart = 2 };

    FWLocationForm(QWidget *parent, MsgLooper *looper);
    ~FWLocationForm() override;

    void setProtocol(OVFcsProtocolBase *protocol) override;
    void retranslate() override;

    static QVector<OvParamBlock> blockTable();
    static QVector<OvLiveChartSpec> chartSpecs();
    static QStringList advancedRows();

    OvLiveChart *chart(int which) const { return m_charts.value(which); }

public slots:
    void onDispatchTelemetry(DispatchedTelemetryData &data);

private slots:
    void on_btn_FWGuiCtrlDownload_clicked();
    void on_btn_FWGuiCtrlUpload_clicked();
    void on_btn_FWYawRotateCtrlDownload_clicked();
    void on_btn_FWYawRotateCtrlUpload_clicked();

private:
    Ui::FWLocationForm *ui;
    QVector<OvLiveChart *> m_charts;
};

#endif // FWLOCATIONFORM_H
