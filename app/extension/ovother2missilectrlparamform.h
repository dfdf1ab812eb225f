#ifndef OVOTHER2MISSILECTRLPARAMFORM_H
#define OVOTHER2MISSILECTRLPARAMFORM_H

#include "dispatchedtelemetrydata.h"
#include "ovlivechart.h"
#include "ovparampage.h"

namespace Ui {
class OvOther2MissileCtrlParamForm;
}

// Terminal guidance of a fixed wing (built with the missile-control
// switch): six blocks, the guidance limits (0x00A5, 31 bytes), the
// single-loop and dual-loop overload gains (0x0029, 0x00A7), the angular
// rate to rudder gains of both channels (0x002B), the loop setting (0x00AB,
// 13 bytes of which only the mode is shown) and the overload to angular rate
// loop (0x00A6). The single-loop and dual-loop views share one stack; four
// oscillograms sit beside them, two of them fed from the fixed-wing
// high-rate record, two without a source yet.
class OvOther2MissileCtrlParamForm : public OvParamPage
{
    Q_OBJECT
public:
    enum Block : int { TG = 0, SLPG = 1, AVTR = 2, SDLS = 3, DLPG = 4, OLTAV = 5 };
    enum Chart : int { VFOVAVOL = 0, HFOVAVOL = 1, TPAVPAVR = 2, TY_AVPAVR = 3 };

    OvOther2MissileCtrlParamForm(QWidget *parent, MsgLooper *looper);
    ~OvOther2MissileCtrlParamForm() override;

    static QVector<OvParamBlock> blockTable();
    static QVector<OvText> textTable();
    static QVector<OvLiveChartSpec> chartSpecs();

    void retranslate() override;
    OvLiveChart *chart(int which) const { return m_charts.value(which); }

public slots:
    void onDispatchTelemetry(DispatchedTelemetryData &data);

private slots:
    void on_btn_TGDownload_clicked();
    void on_btn_TGUpload_clicked();
    void on_btn_SLPGDownload_clicked();
    void on_btn_SLPGUpload_clicked();
    void on_btn_AVTRDownload_clicked();
    void on_btn_AVTRUpload_clicked();
    void on_btn_SDLSDownload_clicked();
    void on_btn_SDLSUpload_clicked();
    void on_btn_DLPGDownload_clicked();
    void on_btn_DLPGUpload_clicked();
    void on_btn_OLTAVDownload_clicked();
    void on_btn_OLTAVUpload_clicked();
    void on_btnSingleLoop_clicked();
    void on_btnDualLoop_clicked();

private:
    void showLoopView(int index);

    Ui::OvOther2MissileCtrlParamForm *ui;
    QVector<OvLiveChart *> m_charts;
};

#endif // OVOTHER2MISSILECTRLPARAMFORM_H
