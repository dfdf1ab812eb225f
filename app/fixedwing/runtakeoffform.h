#ifndef RUNTAKEOFFFORM_H
#define RUNTAKEOFFFORM_H

#include "dispatchedtelemetrydata.h"
#include "ovlivechart.h"
#include "ovparampage.h"

namespace Ui {
class RunTakeOffForm;
}

// Runway (taxiing) take-off of fixed wings (block 0x36): taxi and climb
// pitch, the airspeed to pull up at, the climb height, the lateral gain, the
// steering limit, rudder gain and wheel base, and the stick-to-line error
// limit. Three live charts: lateral offset, turn rate against target roll,
// turn rate against rudder. The stick-limit and rudder-gain rows are open
// only under the advanced-feature switch.
class RunTakeOffForm : public OvParamPage
{
    Q_OBJECT
public:
    enum Block : int { RunTakeOff = 0 };
    enum Chart : int { LineErrChart = 0, TurnRateRollChart = 1, TurnRateRudChart = 2 };

    RunTakeOffForm(QWidget *parent, MsgLooper *looper);
    ~RunTakeOffForm() override;

    void setProtocol(OVFcsProtocolBase *protocol) override;
    void retranslate() override;

    static QVector<OvParamBlock> blockTable();
    static QVector<OvLiveChartSpec> chartSpecs();
    static QStringList advancedRows();

    OvLiveChart *chart(int which) const { return m_charts.value(which); }

public slots:
    void onDispatchTelemetry(DispatchedTelemetryData &data);

private slots:
    void on_btn_ParaDownload_clicked();
    void on_btn_ParaUpload_clicked();

private:
    Ui::RunTakeOffForm *ui;
    QVector<OvLiveChart *> m_charts;
};

#endif // RUNTAKEOFFFORM_H
