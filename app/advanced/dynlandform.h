#ifndef DYNLANDFORM_H
#define DYNLANDFORM_H

#include "ovparampage.h"

namespace Ui {
class DynLandForm;
}

// Dynamic landing and recovery. Quad-planes: the net-catch landing area
// (block 0x3E), the dynamic-recovery transfer height (0xA4) and the recovery
// landing-yaw switch (0x180). Multirotors: the landing-yaw switch (0x1C8) and
// the follow-me limits of the relative height (0x1CE).
class DynLandForm : public OvParamPage
{
    Q_OBJECT
public:
    enum Block : int { NetCatchInfo = 0, DynRecoveryEx = 1, LandYaw = 2, FollowMeControl = 3 };

    DynLandForm(QWidget *parent, MsgLooper *looper);
    ~DynLandForm() override;

    void setProtocol(OVFcsProtocolBase *protocol) override;
    void retranslate() override;

    static QVector<OvParamBlock> blockTable();
    static QVector<OvText> textTable();

private slots:
    void on_btn_InfoDownload_clicked();
    void on_btn_InfoUpload_clicked();
    void on_btn_DynRecvExInfoDownload_clicked();
    void on_btn_DynRecvExInfoUpload_clicked();
    void on_btn_DLYYawCPDownload_clicked();
    void on_btn_DLYYawCPUpload_clicked();
    void on_btn_MRFMCDownload_clicked();
    void on_btn_MRFMCUpload_clicked();

private:
    // Where the groups stand for the vehicle type.
    void arrange();

    Ui::DynLandForm *ui;
};

#endif // DYNLANDFORM_H
