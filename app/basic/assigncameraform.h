#ifndef ASSIGNCAMERAFORM_H
#define ASSIGNCAMERAFORM_H

#include "ovparampage.h"

namespace Ui {
class AssignCameraForm;
}

// The camera sub-page of the basic configuration: the trigger timing of the
// on-board camera (block 0x00F0, every vehicle), the PWM output that drives
// it (multirotors only: output 10, block 0x00D9, or output 15, block 0x00EF,
// on boards of hardware family 4 or 5; family 7 boards have no PWM outputs)
// and the camera yaw compensation (block 0x0F06, quad-planes only). The yaw
// group is never shown; its block travels through the parameter files, and
// only for controllers with device code 35.
class AssignCameraForm : public OvParamPage
{
    Q_OBJECT
public:
    enum Block : int { CameraInfo = 0, Actuator = 1, CameraYOC = 2 };

    AssignCameraForm(QWidget *parent, MsgLooper *looper);
    ~AssignCameraForm() override;

    void setProtocol(OVFcsProtocolBase *protocol) override;
    void refreshDeviceInfo() override;

    static QVector<OvParamBlock> blockTable();
    // Texts a language switch sets (the form's own stand until then).
    static QVector<OvText> textTable();

protected:
    bool blockAvailable(int block) const override;

private slots:
    void on_btn_CameraInfoDownload_clicked();
    void on_btn_CameraInfoUpload_clicked();
    void on_btn_ActuatorPWMInfoDownload_clicked();
    void on_btn_ActuatorPWMInfoUpload_clicked();
    void on_btn_CameraYOCInfoDownload_clicked();
    void on_btn_CameraYOCInfoUpload_clicked();

private:
    // Output number of the camera actuator on the connected board.
    int actuatorOutput() const;
    // What the device decides beyond the vehicle type: the output number
    // shown, and the yaw group, which stays hidden.
    void applyDeviceRules();

    Ui::AssignCameraForm *ui;
};

#endif // ASSIGNCAMERAFORM_H
