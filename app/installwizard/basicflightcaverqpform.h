#ifndef BASICFLIGHTCAVERQPFORM_H
#define BASICFLIGHTCAVERQPFORM_H

#include "basicflightcaverbaseform.h"

namespace Ui {
class BasicFlightCaverQPForm;
}

// The installation wizard's basic-flight-limits step of a quad-plane: the
// eleven stick-mode limits of 0x81 (fixed-wing and multirotor sets and the
// transition speed) and the automatic flight's limits of the fixed-wing
// blocks 0x33, 0x34, 0x32 and the multirotor blocks 0x14, 0x11, 0x13, 0x15,
// moved in that order by one button pair.
class BasicFlightCaverQPForm : public BasicFlightCaverBaseForm
{
    Q_OBJECT
public:
    // Transfer (table) order.
    enum Block : int { Yoke = 0, Height = 1, GuiCtrl = 2, AirSpeed = 3, LocAttitude = 4, Attitude = 5, VVel = 6, LocVelocity = 7 };

    BasicFlightCaverQPForm(QWidget *parent, MsgLooper *looper);
    ~BasicFlightCaverQPForm() override;

    void retranslate() override;

    static QVector<OvParamBlock> blockTable();

private slots:
    void on_btn_Download_clicked();
    void on_btn_Upload_clicked();

private:
    Ui::BasicFlightCaverQPForm *ui;
};

#endif // BASICFLIGHTCAVERQPFORM_H
