#ifndef PARACHUTEFORM_H
#define PARACHUTEFORM_H

#include "ovparampage.h"

namespace Ui {
class ParachuteForm;
}

// Parachute and recovery protection of fixed wings and quad-planes: the
// parachute's delay and crash thresholds (0x3A) and the attitude and
// angular-rate threshold protection (0x24), both written straight into the
// page's element; on quad-planes also the drift-down pitch (0xA3, the
// catapult page's block on fixed wings) and the dynamic recovery thresholds
// (0xF11).
class ParachuteForm : public OvParamPage
{
    Q_OBJECT
public:
    enum Block : int { Parachute = 0, AttAngThrd = 1, DriftDown = 2, DynRecovery = 3 };

    ParachuteForm(QWidget *parent, MsgLooper *looper);
    ~ParachuteForm() override;

    void retranslate() override;

    static QVector<OvParamBlock> blockTable();
    static QVector<OvText> textTable();

private slots:
    void on_btn_PrchtDownload_clicked();
    void on_btn_PrchtUpload_clicked();
    void on_btn_AttAngThrdProtectDownload_clicked();
    void on_btn_AttAngThrdProtectUpload_clicked();
    void on_btn_DriftDownCtrlDownload_clicked();
    void on_btn_DriftDownCtrlUpload_clicked();
    void on_btnActuatorFWDRPPDownload_clicked();
    void on_btnActuatorFWDRPPUpload_clicked();

private:
    Ui::ParachuteForm *ui;
};

#endif // PARACHUTEFORM_H
