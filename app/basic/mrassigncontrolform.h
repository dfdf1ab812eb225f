#ifndef MRASSIGNCONTROLFORM_H
#define MRASSIGNCONTROLFORM_H

#include "ovparampage.h"

namespace Ui {
class MRAssignControlForm;
}

// The multirotor actuator page of the basic configuration: the travel of the
// sixteen SBUS actuator outputs (blocks 0xDA..0xE9, one channel at a time
// behind the channel selector), the parachute actuator on PWM output 9
// (block 0xD8) and, on boards of hardware family 4 or 5, the output voltage
// of three PWM output groups, read and set through the command pair
// 0x6D/0x6C. Family 7 boards have no parachute output.
class MRAssignControlForm : public OvParamPage
{
    Q_OBJECT
public:
    enum Block : int { SbusActuator = 0, ParachuteActuator = 1, PwmVoltage = 2 };
    enum : int { SbusChannels = 16, PwmVoltageSize = 14 };

    MRAssignControlForm(QWidget *parent, MsgLooper *looper);
    ~MRAssignControlForm() override;

    void retranslate() override;

protected:
    bool blockAvailable(int block) const override;

private slots:
    void on_btn_ActuatorSBUSInfoDownload_clicked();
    void on_btn_ActuatorSBUSInfoUpload_clicked();
    void on_btn_ActuatorPWM9InfoDownload_clicked();
    void on_btn_ActuatorPWM9InfoUpload_clicked();
    void on_btn_PWMVOLTDownload_clicked();
    void on_btn_PWMVOLTUpload_clicked();

private:
    // The page's blocks; the voltage replies are parsed by its protocol.
    QVector<OvParamBlock> blockTable() const;

    Ui::MRAssignControlForm *ui;
};

#endif // MRASSIGNCONTROLFORM_H
