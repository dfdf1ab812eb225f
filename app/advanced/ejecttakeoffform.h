#ifndef EJECTTAKEOFFFORM_H
#define EJECTTAKEOFFFORM_H

#include "ovparampage.h"

namespace Ui {
class EjectTakeoffForm;
}

// Catapult take-off of a fixed wing: six blocks, each in a group of its own
// (climb-out 0x39, decision point 0x3B, engine start 0x3C, stall and rudder
// optimisation 0x26, airspeed lock 0xA8, drift-down pitch 0xA3). The batch
// moves the drift-down block before the airspeed lock; the files keep table
// order.
class EjectTakeoffForm : public OvParamPage
{
    Q_OBJECT
public:
    enum Block : int {
        EjectTakeoff = 0,
        ParachuteLandThreshold = 1,
        CATOStartEngine = 2,
        EjectTakeOffEx = 3,
        EjectTakeOffEx3 = 4,
        DriftDownControl = 5,
    };

    EjectTakeoffForm(QWidget *parent, MsgLooper *looper);
    ~EjectTakeoffForm() override;

    void retranslate() override;

    static QVector<OvParamBlock> blockTable();
    static QVector<OvBatchItem> batchTable();
    static QVector<OvText> textTable();
    // The drift-down block's fields (0xA3: the pitch, then bytes the
    // controller keeps), shared with the quad-plane parachute page.
    static QVector<OvParamField> driftDownFields();

private slots:
    void on_btn_InfoDownload_clicked();
    void on_btn_InfoUpload_clicked();
    void on_btn_PrchtThrdDownload_clicked();
    void on_btn_PrchtThrdUpload_clicked();
    void on_btn_CATOStartEngineDownload_clicked();
    void on_btn_CATOStartEngineUpload_clicked();
    void on_btn_EjectTOExDownload_clicked();
    void on_btn_EjectTOExUpload_clicked();
    void on_btn_ECPEx3Download_clicked();
    void on_btn_ECPEx3Upload_clicked();
    void on_btn_DriftDownCtrlDownload_clicked();
    void on_btn_DriftDownCtrlUpload_clicked();

private:
    Ui::EjectTakeoffForm *ui;
};

#endif // EJECTTAKEOFFFORM_H
