#ifndef BASICFLIGHTCAVERMRFORM_H
#define BASICFLIGHTCAVERMRFORM_H

#include "basicflightcaverbaseform.h"

namespace Ui {
class BasicFlightCaverMRForm;
}

// The installation wizard's basic-flight-limits step of a multirotor (and
// of any vehicle type without a step of its own): the stick-mode attitude,
// yaw-rate and speed limits (0x01) and the automatic flight's attitude limit
// of position hold (0x14), yaw-rate limit (0x11), climb and descent speeds
// (0x13) and horizontal speed limit (0x15), moved in that order by one
// button pair.
class BasicFlightCaverMRForm : public BasicFlightCaverBaseForm
{
    Q_OBJECT
public:
    // Transfer (table) order.
    enum Block : int { Yoke = 0, LocAttitude = 1, Attitude = 2, VVel = 3, LocVelocity = 4 };

    BasicFlightCaverMRForm(QWidget *parent, MsgLooper *looper);
    ~BasicFlightCaverMRForm() override;

    void retranslate() override;

    static QVector<OvParamBlock> blockTable();

private slots:
    void on_btn_Download_clicked();
    void on_btn_Upload_clicked();

private:
    Ui::BasicFlightCaverMRForm *ui;
};

#endif // BASICFLIGHTCAVERMRFORM_H
