#ifndef AUTOLIFTKEYPARAFORM_H
#define AUTOLIFTKEYPARAFORM_H

#include "ovparampage.h"

class QGroupBox;

namespace Ui {
class AutoLiftKeyParaForm;
}

// Take-off and landing keys of multirotors and quad-planes, on two tabs:
// automatic take-off, fall-off (homing), landing thresholds, the
// fixed-wing-to-multirotor conversion and the external take-off and landing
// options. A multirotor has four of the nine blocks, a quad-plane eight;
// take-off, fall-off and landing thresholds have an id of each type, and the
// take-off record of a quad-plane carries three fixed-wing fields more.
class AutoLiftKeyParaForm : public OvParamPage
{
    Q_OBJECT
public:
    // File (table) order.
    enum Block : int {
        TakeOff = 0,
        FallOff = 1,
        FWtoMRConvert = 2,
        TakeOffEx2 = 3,
        AutoLandEx = 4,
        FrontResistWind = 5,
        AutoLandEx2 = 6,
        AutoLandThreshold = 7,
        MRAutoTakeOffEx3 = 8,
    };

    AutoLiftKeyParaForm(QWidget *parent, MsgLooper *looper);
    ~AutoLiftKeyParaForm() override;

    void setProtocol(OVFcsProtocolBase *protocol) override;
    void retranslate() override;

    static QVector<OvParamBlock> blockTable();
    static QVector<OvBatchItem> batchTable();
    static QVector<OvText> textTable();
    static QVector<OvText> comboTexts();

private slots:
    void on_btn_TakeOffDownload_clicked();
    void on_btn_FallOffDownload_clicked();
    void on_btn_AutoLandThrdDownload_clicked();
    void on_btn_FWMRConvtDownload_clicked();
    void on_btn_TakeOffEx2Download_clicked();
    void on_btn_TAPLEDownload_clicked();
    void on_btn_FTRWParaDownload_clicked();
    void on_btn_MRTOE3Download_clicked();
    void on_btn_ALPE2ParaDownload_clicked();
    void on_btn_TakeOffUpload_clicked();
    void on_btn_FallOffUpload_clicked();
    void on_btn_AutoLandThrdUpload_clicked();
    void on_btn_FWMRConvtUpload_clicked();
    void on_btn_TakeOffEx2Upload_clicked();
    void on_btn_TAPLEUpload_clicked();
    void on_btn_FTRWParaUpload_clicked();
    void on_btn_MRTOE3Upload_clicked();
    void on_btn_ALPE2ParaUpload_clicked();
    void on_btnTabTakeOffPara_clicked();
    void on_btnTabLandPara_clicked();

private:
    void arrangeForMultirotor();
    void arrangeForQuadPlane();

    Ui::AutoLiftKeyParaForm *ui;
    // The quad-plane's take-off group holds its multirotor and fixed-wing
    // rows in two boxes of their own.
    QGroupBox *m_mrGroup = nullptr;
    QGroupBox *m_fwGroup = nullptr;
    bool m_arranged = false;
};

#endif // AUTOLIFTKEYPARAFORM_H
