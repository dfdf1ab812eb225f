#ifndef YOKEMODEPARAFORM_H
#define YOKEMODEPARAFORM_H

#include "ovparampage.h"

class QGroupBox;

namespace Ui {
class YokeModeParaForm;
}

// The RC (yoke) mode page of the basic configuration, on a basic and an
// advanced tab: the stick-mode limits (0x01 multirotors, 0x21 fixed wings,
// 20 bytes; 0x81 quad-planes, 44 bytes: both sets and the transition
// speed), the RC lost protection time (0xF7), the RC location mode (0x02,
// multirotors), the RC filter (0x1B, multirotors, in the files only), the
// fixed-wing RC configuration (0xA2, fixed wings and quad-planes) and the
// SBUS RC task settings (0xFC).
class YokeModeParaForm : public OvParamPage
{
    Q_OBJECT
public:
    // File (table) order.
    enum Block : int {
        Yoke = 0,
        LostProtect = 1,
        Location = 2,
        Filter = 3,
        FwRcConfig = 4,
        SbusTask = 5
    };

    YokeModeParaForm(QWidget *parent, MsgLooper *looper);
    ~YokeModeParaForm() override;

    void setProtocol(OVFcsProtocolBase *protocol) override;
    void retranslate() override;

    static QVector<OvParamBlock> blockTable();
    static QVector<OvBatchItem> batchTable();
    static QVector<OvText> textTable();

private slots:
    void on_btnTabBasicPara_clicked();
    void on_btnTabAdvPara_clicked();
    void on_btn_InfoDownload_clicked();
    void on_btn_InfoUpload_clicked();
    void on_btn_YokeLostProtectDownload_clicked();
    void on_btn_YokeLostProtectUpload_clicked();
    void on_btn_RCLocModeDownload_clicked();
    void on_btn_RCLocModeUpload_clicked();
    void on_btn_YokeFilterDownload_clicked();
    void on_btn_YokeFilterUpload_clicked();
    void on_btn_FWRCCfgDownload_clicked();
    void on_btn_FWRCCfgUpload_clicked();
    void on_btn_SBUSRCTCDownload_clicked();
    void on_btn_SBUSRCTCUpload_clicked();

private:
    void layoutMultirotor();
    void layoutFixedWing();
    void layoutQuadPlane();
    // The stick-limit rows (name, unit, editor, range) of each kind.
    QVector<QVector<QWidget *>> fixedWingRows() const;
    QVector<QVector<QWidget *>> multirotorRows() const;
    QVector<QWidget *> transitionRow() const;
    void hideFifthDeadZone();

    Ui::YokeModeParaForm *ui;
    // The quad-plane's stick limits in two boxes of their own.
    QGroupBox *m_fwGroup = nullptr;
    QGroupBox *m_mrGroup = nullptr;
    bool m_arranged = false;
};

#endif // YOKEMODEPARAFORM_H
