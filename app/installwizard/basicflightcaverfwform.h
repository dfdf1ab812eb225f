#ifndef BASICFLIGHTCAVERFWFORM_H
#define BASICFLIGHTCAVERFWFORM_H

#include "basicflightcaverbaseform.h"

namespace Ui {
class BasicFlightCaverFWForm;
}

// The installation wizard's basic-flight-limits step of a fixed-wing
// controller: the stick-mode pitch, roll and airspeed limits (0x21) and the
// automatic flight's climb and dive angles (0x33), bank limit (0x34) and
// throttle range (0x32), moved in that order by one button pair.
class BasicFlightCaverFWForm : public BasicFlightCaverBaseForm
{
    Q_OBJECT
public:
    // Transfer (table) order.
    enum Block : int { Yoke = 0, Height = 1, GuiCtrl = 2, AirSpeed = 3 };

    BasicFlightCaverFWForm(QWidget *parent, MsgLooper *looper);
    ~BasicFlightCaverFWForm() override;

    void retranslate() override;

    static QVector<OvParamBlock> blockTable();

private slots:
    void on_btn_Download_clicked();
    void on_btn_Upload_clicked();

private:
    Ui::BasicFlightCaverFWForm *ui;
};

#endif // BASICFLIGHTCAVERFWFORM_H
