#ifndef OVOTHER2ASFUELCURVEFORM_H
#define OVOTHER2ASFUELCURVEFORM_H

#include "ovparampage.h"

namespace Ui {
class OvOther2AsFuelCurveForm;
}

// Airspeed over fuel of a fixed wing: the switch of the controller's
// automatic speed calculation (0x0201, 1 byte) and six curves (0x0202..
// 0x0207: stall, cruise, take-off, slow-down, landing and flap speed), each
// four points of fuel (f32, %) and airspeed (f32, m/s). One button pair
// moves all seven blocks in turn, each sent up to four times a second
// apart; a batch moves them as seven items. An upload waits until every
// block was read. In the files a curve is "FeVelList_<index>" in XML (0..5)
// and "FeVelList_<number>" in JSON (1..6, a direct member only); a block a
// file lacks is reported, a curve with its number.
class OvOther2AsFuelCurveForm : public OvParamPage
{
    Q_OBJECT
public:
    enum Block : int { Enable = 0, Stall, Cruise, TakeOff, SlowDown, Landing, Flap };

    OvOther2AsFuelCurveForm(QWidget *parent, MsgLooper *looper);
    ~OvOther2AsFuelCurveForm() override;

    static QVector<OvParamBlock> blockTable();

    // The point labels read "<Fuel|AS><n>".
    void retranslate() override;
    // The switch and the curve editors are locked with the buttons while a
    // batch runs.
    void setBatchMode(int mode) override;

private slots:
    void on_btnActuatorFwAfcpDownload_clicked();
    void on_btnActuatorFwAfcpUpload_clicked();

private:
    Ui::OvOther2AsFuelCurveForm *ui;
};

#endif // OVOTHER2ASFUELCURVEFORM_H
