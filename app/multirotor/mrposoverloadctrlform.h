#ifndef MRPOSOVERLOADCTRLFORM_H
#define MRPOSOVERLOADCTRLFORM_H

#include "dispatchedtelemetrydata.h"
#include "ovparampage.h"

class OvLiveChart;

namespace Ui {
class MRPosOverLoadCtrlForm;
}

// The horizontal overload controller of a multirotor (vehicle types 1 and
// 3): the horizontal control algorithm (0x1C0) and the loop's feed-forward,
// gains and limits (0x1C1). Live charts of the north and east velocity
// error beside the target and current velocity. The multirotor tab keeps an
// empty place for it; built by hand it runs like every other page. Its JSON
// keys are its own, apart from the height overload page's.
class MRPosOverLoadCtrlForm : public OvParamPage
{
    Q_OBJECT
public:
    enum Block : int { OLCAlg = 0, OLCPara = 1 };

    MRPosOverLoadCtrlForm(QWidget *parent, MsgLooper *looper);
    ~MRPosOverLoadCtrlForm() override;

    void setProtocol(OVFcsProtocolBase *protocol) override;
    void retranslate() override;

    // The north and east charts; empty before the protocol.
    const QVector<OvLiveChart *> &charts() const { return m_charts; }

public slots:
    void onDispatchTelemetry(DispatchedTelemetryData &data);

private slots:
    void on_btn_MROLCAlgDownload_clicked();
    void on_btn_MROLCAlgUpload_clicked();
    void on_btn_MROLCParaDownload_clicked();
    void on_btn_MROLCParaUpload_clicked();

private:
    static QVector<OvParamBlock> blockTable();
    Ui::MRPosOverLoadCtrlForm *ui;
    QVector<OvLiveChart *> m_charts;
};

#endif // MRPOSOVERLOADCTRLFORM_H
