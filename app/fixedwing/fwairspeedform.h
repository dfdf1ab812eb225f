#ifndef FWAIRSPEEDFORM_H
#define FWAIRSPEEDFORM_H

#include "dispatchedtelemetrydata.h"
#include "ovlivechart.h"
#include "ovparampage.h"

namespace Ui {
class FWAirSpeedForm;
}

class AcceleratorHUDWidget;

// The fixed-wing airspeed loop (block 0x32): the gains that drive the
// throttle from the airspeed error and the throttle limits. Two live charts
// (target airspeed, airspeed and throttle; the two engine speeds and
// throttle) and a throttle gauge. The advanced-feature switch only opens the
// throttle-limit rows; it never closes them.
class FWAirSpeedForm : public OvParamPage
{
    Q_OBJECT
public:
    enum Block : int { AirSpeed = 0 };
    enum Chart : int { AirChart = 0, RotateChart = 1 };

    FWAirSpeedForm(QWidget *parent, MsgLooper *looper);
    ~FWAirSpeedForm() override;

    void setProtocol(OVFcsProtocolBase *protocol) override;
    void retranslate() override;

    static QVector<OvParamBlock> blockTable();
    static QVector<OvLiveChartSpec> chartSpecs();
    static QStringList advancedRows();

    OvLiveChart *chart(int which) const { return m_charts.value(which); }
    AcceleratorHUDWidget *gauge() const { return throttleGauge; }

public slots:
    void onDispatchTelemetry(DispatchedTelemetryData &data);

private slots:
    void on_btn_AirSpeedParaDownload_clicked();
    void on_btn_AirSpeedParaUpload_clicked();

private:
    Ui::FWAirSpeedForm *ui;
    QVector<OvLiveChart *> m_charts;
    AcceleratorHUDWidget *throttleGauge;
};

#endif // FWAIRSPEEDFORM_H
