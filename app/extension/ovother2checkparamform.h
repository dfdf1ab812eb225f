#ifndef OVOTHER2CHECKPARAMFORM_H
#define OVOTHER2CHECKPARAMFORM_H

#include "ovparampage.h"

namespace Ui {
class OvOther2CheckParamForm;
}

// Motor self-test and in-flight monitors of a multirotor or quad-plane:
// the motor tests (0x0F08 multirotor motors, 0x0F09 fixed-wing motors, 25
// bytes), the motor monitors (0x0F0C, 0x0F0B, 15 bytes), the servo monitor
// (0x0F0E, 18 bytes), the structure monitor (0x0F0F, 10 bytes, of which
// the enable mark is shown and the rest carried) and the motor test timing
// (0x0F12, 4 bytes). What a controller has depends on its vehicle type and
// device code: none on codes 23..26 and 80, only the structure monitor on
// 81 and 82, otherwise the multirotor motor blocks on a multirotor and all
// seven on a quad-plane. Values are typed into line edits and refused with
// a box when they are no number or do not fit the field.
class OvOther2CheckParamForm : public OvParamPage
{
    Q_OBJECT
public:
    // Table (file) order.
    enum Block : int { MrMtp = 0, MrMmp, FwMtp, FwMmp, Smp, Stmp, Mmttp };

    OvOther2CheckParamForm(QWidget *parent, MsgLooper *looper);
    ~OvOther2CheckParamForm() override;

    static QVector<OvParamBlock> blockTable();
    static QVector<OvText> textTable();
    // Whether a controller of this vehicle type and device code has the block.
    static bool blockOnController(int block, int vehicleType, int deviceCode);

    void retranslate() override;
    // The structure monitor alone keeps to its corner.
    void refreshDeviceInfo() override;

protected:
    bool blockAvailable(int block) const override;

private slots:
    void on_btnActuatorMrMtpDownload_clicked();
    void on_btnActuatorMrMtpUpload_clicked();
    void on_btnActuatorFwMtpDownload_clicked();
    void on_btnActuatorFwMtpUpload_clicked();
    void on_btnActuatorMrMmpDownload_clicked();
    void on_btnActuatorMrMmpUpload_clicked();
    void on_btnActuatorFwMmpDownload_clicked();
    void on_btnActuatorFwMmpUpload_clicked();
    void on_btnActuatorSmpDownload_clicked();
    void on_btnActuatorSmpUpload_clicked();
    void on_btnActuatorStmpDownload_clicked();
    void on_btnActuatorStmpUpload_clicked();
    void on_btnActuatorMmttpDownload_clicked();
    void on_btnActuatorMmttpUpload_clicked();

private:
    Ui::OvOther2CheckParamForm *ui;
};

#endif // OVOTHER2CHECKPARAMFORM_H
