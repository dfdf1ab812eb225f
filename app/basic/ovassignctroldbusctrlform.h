#ifndef OVASSIGNCTROLDBUSCTRLFORM_H
#define OVASSIGNCTROLDBUSCTRLFORM_H

#include "ovparampage.h"

namespace Ui {
class OvAssignCtrolDBusCtrlForm;
}

// The D-BUS tab of the fixed-wing and quad-plane actuator page: the control
// assignment of the 32 D-BUS outputs, one 25-byte record per output (blocks
// 0x0E00..0x0E1F), shown at once as a grid. A record holds the output's
// function (byte 0), the motor or servo number (byte 1), three reserved
// bytes, and five float mixing coefficients: roll, pitch, yaw and flap,
// shown in percent, and a reserved one. The coefficients are editable only
// for a fixed-wing servo, the number only for a rotor or a tilt servo.
//
// The tab belongs to AssignControlForm: that page builds it, passes it the
// packages it receives, counts its records among its batch items and
// writes its file sections ("DBUS_1".."DBUS_32", straight in the page's
// element and object) with its own. Its records take part in nothing while
// the board has no D-BUS outputs (setInUse()).
class OvAssignCtrolDBusCtrlForm : public OvParamPage
{
    Q_OBJECT
public:
    enum Block : int { DBus = 0 };
    enum : int { Outputs = 32, RecordSize = 25 };
    // Function codes of byte 0.
    enum Function : int {
        Unused = 0,
        FwServo = 1,
        FwThrottle = 2,
        MrRotor = 3,
        TrServo = 4,
        Parachute = 5,
        EngineStarter = 6,
        MissionServo = 7,
        LandingGear = 8
    };

    OvAssignCtrolDBusCtrlForm(QWidget *parent, MsgLooper *looper);
    ~OvAssignCtrolDBusCtrlForm() override;

    void retranslate() override;
    void setBatchMode(int mode) override;

    // Whether the connected board has D-BUS outputs; the owning page says.
    void setInUse(bool inUse);
    bool inUse() const { return m_inUse; }

    static QVector<OvParamBlock> blockTable();

protected:
    bool blockAvailable(int block) const override;
    void recordShown(int block, int record) override;

private slots:
    void on_btnDBusCaDownload_clicked();
    void on_btnDBusCaUpload_clicked();

private:
    QVector<OvText> textTable() const;
    // Enables a row's editors by its function (and whether editing is on).
    void applyFunctionRule(int row);
    void setHeaders();

    Ui::OvAssignCtrolDBusCtrlForm *ui;
    bool m_inUse;
    bool m_editorsOn;
};

#endif // OVASSIGNCTROLDBUSCTRLFORM_H
