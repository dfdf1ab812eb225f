#ifndef OVOTHER2CAMERAPARAMFORM_H
#define OVOTHER2CAMERAPARAMFORM_H

#include "ovparampage.h"

namespace Ui {
class OvOther2CameraParamForm;
}

// The camera carried by the aircraft, every vehicle type: where it sits and
// how it is turned (0x0F03, 24 bytes: position in mm as i32, attitude in
// degrees as f32), on boards of hardware families 5 and 7 only, and the
// shortest interval between two shutter releases (0x0F0D, 6 bytes: u16 in
// ms, the other four bytes the controller's, carried unchanged). The batch
// moves the shutter first, then the installation.
class OvOther2CameraParamForm : public OvParamPage
{
    Q_OBJECT
public:
    enum Block : int { SetupPos = 0, Shutter = 1 };

    OvOther2CameraParamForm(QWidget *parent, MsgLooper *looper);
    ~OvOther2CameraParamForm() override;

    static QVector<OvParamBlock> blockTable();
    // Whether the connected controller's board has the installation block.
    static bool installationBoard();

    void retranslate() override;

protected:
    bool blockAvailable(int block) const override;

private slots:
    void on_btnActuatorCipaDownload_clicked();
    void on_btnActuatorCipaUpload_clicked();
    void on_btnActuatorCsDownload_clicked();
    void on_btnActuatorCsUpload_clicked();

private:
    Ui::OvOther2CameraParamForm *ui;
};

#endif // OVOTHER2CAMERAPARAMFORM_H
