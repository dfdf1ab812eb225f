#ifndef MRHEIGHTOVERLOADCTRLFORM_H
#define MRHEIGHTOVERLOADCTRLFORM_H

#include "dispatchedtelemetrydata.h"
#include "ovparampage.h"

class AcceleratorHUDWidget;
class OvLiveChart;

namespace Ui {
class MRHeightOverLoadCtrlForm;
}

// The vertical overload controller of a multirotor (vehicle types 1 and 3):
// the height-control algorithm (0x1D), the overload loop's gains and limits
// (0x1C) and, on multirotors from firmware 2.19 on, the airline control's
// vertical target-velocity limits and yaw-stick switch (0x1D1, whose last
// eleven bytes are carried unshown); without it that group is hidden and
// the algorithm group takes its place. Live charts of acceleration (height
// error and vertical speeds on a quad-plane) and of vertical speeds, both
// with the throttle, three height readouts and a throttle dial.
class MRHeightOverLoadCtrlForm : public OvParamPage
{
    Q_OBJECT
public:
    enum Block : int { OLCAlg = 0, OLCPara = 1, MrAirlineCtrl = 2 };

    MRHeightOverLoadCtrlForm(QWidget *parent, MsgLooper *looper);
    ~MRHeightOverLoadCtrlForm() override;

    void setProtocol(OVFcsProtocolBase *protocol) override;
    void refreshDeviceInfo() override;
    void retranslate() override;

    // The acceleration and the vertical-speed chart; empty before the
    // protocol.
    const QVector<OvLiveChart *> &charts() const { return m_charts; }
    AcceleratorHUDWidget *throttleGauge() const { return m_gauge; }

public slots:
    void onDispatchTelemetry(DispatchedTelemetryData &data);

protected:
    bool blockAvailable(int block) const override;

private slots:
    void on_btn_MROLCAlgDownload_clicked();
    void on_btn_MROLCAlgUpload_clicked();
    void on_btn_MROLCParaDownload_clicked();
    void on_btn_MROLCParaUpload_clicked();
    void on_btn_MrAcDownload_clicked();
    void on_btn_MrAcUpload_clicked();

private:
    static QVector<OvParamBlock> blockTable();
    // The algorithm group below the airline group, or in its place.
    void arrange();

    Ui::MRHeightOverLoadCtrlForm *ui;
    QVector<OvLiveChart *> m_charts;
    AcceleratorHUDWidget *m_gauge = nullptr; // the page's child
};

#endif // MRHEIGHTOVERLOADCTRLFORM_H
