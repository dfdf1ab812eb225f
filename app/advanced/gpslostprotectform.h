#ifndef GPSLOSTPROTECTFORM_H
#define GPSLOSTPROTECTFORM_H

#include "ovparampage.h"

namespace Ui {
class GPSLostProtectForm;
}

// What the aircraft does when it loses GPS, one block whose id, length and
// layout follow the vehicle type: multirotors 0x03 (6 bytes: switch,
// action, hold time, height limit), fixed wings and quad-planes 0x25
// (9 bytes: mode, roll limit, height limit, yaw hold time). Each layout has
// its own box inside the page's group.
class GPSLostProtectForm : public OvParamPage
{
    Q_OBJECT
public:
    enum Block : int { GPSLost = 0 };

    GPSLostProtectForm(QWidget *parent, MsgLooper *looper);
    ~GPSLostProtectForm() override;

    void setProtocol(OVFcsProtocolBase *protocol) override;
    void retranslate() override;

    static QVector<OvParamBlock> blockTable();
    static QVector<OvText> textTable();

private slots:
    void on_btn_GPSLostDownload_clicked();
    void on_btn_GPSLostUpload_clicked();

private:
    Ui::GPSLostProtectForm *ui;
};

#endif // GPSLOSTPROTECTFORM_H
