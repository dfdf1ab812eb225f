#ifndef OVOTHER2FLIGHT2PARAMFORM_H
#define OVOTHER2FLIGHT2PARAMFORM_H

#include "ovparampage.h"

namespace Ui {
class OvOther2Flight2ParamForm;
}

// Flight parameters, second page. On a quad-plane: the fixed-wing attitude
// rate control (0x27, 64 bytes: a pitch and a roll channel of 32 bytes, held
// by "PitchChannel" and "RollChannel" in the files), the airspeed control
// (0x18B, 14 bytes, its last float unaligned) and the horizontal brake
// (0x188, 12 bytes). On both types: the target attitude-rate limits (0x1D0,
// 20 bytes) and the thrust curve (0x05, 13 bytes). On a multirotor the
// quad-plane groups are hidden and the other two take the top of the page.
// JSON blocks are direct members of the object the page is given. The two
// spin boxes take their limits from "Flight2_AirSpeed2Th" and
// "Flight2_MRThrustCurve".
class OvOther2Flight2ParamForm : public OvParamPage
{
    Q_OBJECT
public:
    enum Block : int { AttRateCtrl = 0, AirspeedCtrl = 1, HorBrake = 2, TarAttRateLimit = 3, ThrustCurve = 4 };

    OvOther2Flight2ParamForm(QWidget *parent, MsgLooper *looper);
    ~OvOther2Flight2ParamForm() override;

    static QVector<OvParamBlock> blockTable();

    void retranslate() override;

private slots:
    void on_btnActuatorArcDownload_clicked();
    void on_btnActuatorArcUpload_clicked();
    void on_btnActuatorAscDownload_clicked();
    void on_btnActuatorAscUpload_clicked();
    void on_btnActuatorAbcDownload_clicked();
    void on_btnActuatorAbcUpload_clicked();
    void on_btnActuatorMrTarlDownload_clicked();
    void on_btnActuatorMrTarlUpload_clicked();
    void on_btnActuatorMrTcpDownload_clicked();
    void on_btnActuatorMrTcpUpload_clicked();

private:
    Ui::OvOther2Flight2ParamForm *ui;
};

#endif // OVOTHER2FLIGHT2PARAMFORM_H
