#ifndef EXAMPLEPAGEFORM_H
#define EXAMPLEPAGEFORM_H

#include "ovparampage.h"

namespace Ui {
class ExamplePageForm;
}

// A parameter page written the way every station page is: its form, its
// block table and its button slots. It carries three shapes of block: a
// single block with bytes it does not show (battery protection 0x00FE), a
// block whose id and length depend on the vehicle (vertical velocity, 0x0013
// for multirotors and quad-planes, 0x0184 for fixed wings), and a record set
// of four actuator channels (0x00D0..0x00D3) shown through one channel
// selector. The transfers that take more than one request: a set of four
// SBUS travel channels (0x00DA..0x00DD) whose buttons walk every channel
// with a reply time-out and a progress bar, each channel its own batch item;
// a chained item, camera trigger timing (0x00F0) then capture parameters
// (0x0F0D) on one button pair and one batch item; three serial ports moved
// by a per-record command pair (read 0xDF, write 0xDE); the read-only
// firmware version (0xE2); and two actions, restore defaults (0xD1, with a
// reply) and take a photo (0xBD, none).
class ExamplePageForm : public OvParamPage
{
    Q_OBJECT
public:
    enum Block : int {
        BatProt = 0,
        VertVel = 1,
        Actuator = 2,
        Travel = 3,
        Trigger = 4,
        CapPara = 5,
        Port = 6,
        Version = 7
    };
    enum Action : int { Restore = 0, Photo = 1 };

    ExamplePageForm(QWidget *parent, MsgLooper *looper);
    ~ExamplePageForm() override;

    void retranslate() override;

    QVector<OvParamBlock> blockTable() const;
    static QVector<OvParamAction> actionTable();
    void setSeesFirstSubframe(bool on) { seesFirstSubframe = on; }

private slots:
    void on_btn_BatProtDownload_clicked();
    void on_btn_BatProtUpload_clicked();
    void on_btn_VertVelDownload_clicked();
    void on_btn_VertVelUpload_clicked();
    void on_btn_ActuatorDownload_clicked();
    void on_btn_ActuatorUpload_clicked();
    void on_btn_TravelDownload_clicked();
    void on_btn_TravelUpload_clicked();
    void on_btn_CameraDownload_clicked();
    void on_btn_CameraUpload_clicked();
    void on_btn_PortDownload_clicked();
    void on_btn_PortUpload_clicked();
    void on_btn_VersionDownload_clicked();
    void on_btn_Restore_clicked();
    void on_btn_Photo_clicked();

private:
    Ui::ExamplePageForm *ui;
};

#endif // EXAMPLEPAGEFORM_H
