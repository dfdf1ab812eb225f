#ifndef EXAMPLEPAGEFORM_H
#define EXAMPLEPAGEFORM_H

#include "ovparampage.h"

namespace Ui {
class ExamplePageForm;
}

// A parameter page written the way every station page is: its form, its
// tables and its button slots. It carries these shapes of block: a single
// block with bytes it does not show and a field only controllers from
// firmware 2.19.20 on have (battery protection 0x00FE), a block
// whose id and length depend on the vehicle (vertical velocity, 0x0013 for
// multirotors and quad-planes, 0x0184 for fixed wings), a record set of four
// actuator channels (0x00D0..0x00D3) shown through one channel selector, a
// block of bit fields, a line edit over a field that moves with the vehicle
// type and radio buttons (options, 0x0F0D), and a grid of four channels
// shown at once (0x00DA..0x00DD). Its batch runs in an order of its own.
// The transfers that take more than one request: a set of four SBUS travel
// channels (0x00DE..0x00E1) whose buttons walk every channel with a reply
// time-out and a progress bar, each channel its own batch item; a chained
// item, camera trigger timing (0x00F0) then the structure monitor (0x0F0F)
// on one button pair and one batch item; three serial ports moved by a
// per-record command pair (read 0xDF, write 0xDE); the read-only firmware
// version (0xE2); the telemetry period (0xDB/0xDA), a period the list and
// the files show as a rate; two actions, restore defaults (0xD1, with a reply) and
// take a photo (0xBD, none); and a walk of its own over two travel channels
// (writeTravelUnload()). Boards of family 4 lack a travel channel and an
// action item; boards of family 6 lack the options block, which the files
// carry on every board.
class ExamplePageForm : public OvParamPage
{
    Q_OBJECT
public:
    enum Block : int {
        BatProt = 0,
        VertVel = 1,
        Actuator = 2,
        Options = 3,
        Gain = 4,
        Travel = 5,
        Trigger = 6,
        Monitor = 7,
        Port = 8,
        Version = 9,
        TelRate = 10
    };
    enum Action : int { Restore = 0, Photo = 1, Clear = 2 };

    ExamplePageForm(QWidget *parent, MsgLooper *looper);
    // The same form driven by another block table (for tests of the engine).
    ExamplePageForm(QWidget *parent, MsgLooper *looper, const QVector<OvParamBlock> &table);
    ~ExamplePageForm() override;

    void retranslate() override;

    static QVector<OvParamBlock> blockTable();
    static QVector<OvBatchItem> batchTable();
    static QVector<OvText> textTable();
    static QVector<OvParamAction> actionTable();

    // Boards of hardware family 4 have no third travel channel and move the
    // fourth first: a family rule over the records of a set.
    QVector<int> recordsMoved(int block) const override;
    // Nor do they offer action 3 of the battery protection.
    void refreshDeviceInfo() override;
    // Boards of hardware family 6 have no options block; the files carry it
    // on every board all the same (without values there while unread), and
    // such a board takes it from a file that holds it, missing it in none.
    bool blockAvailable(int block) const override;
    bool blockInFile(int block, bool json) const override;

    // One unload value written into the first two travel channels, each
    // keeping its other values: a walk of the page's own over records it
    // prepared (two tries each, result on the travel lamp).
    bool writeTravelUnload(int unload);
    // A preset of the page's own: the maximum of the selected travel
    // channel, shown at once whether the channel was read or not.
    void presetTravelMax(int value);

    using OvParamPage::setBatchItems;
    using OvParamPage::setTexts;
    using OvParamPage::setClock;
    void setSeesFirstSubframe(bool on) { seesFirstSubframe = on; }

private slots:
    void on_btn_BatProtDownload_clicked();
    void on_btn_BatProtUpload_clicked();
    void on_btn_VertVelDownload_clicked();
    void on_btn_VertVelUpload_clicked();
    void on_btn_ActuatorDownload_clicked();
    void on_btn_ActuatorUpload_clicked();
    void on_btn_OptionsDownload_clicked();
    void on_btn_OptionsUpload_clicked();
    void on_btn_GainDownload_clicked();
    void on_btn_GainUpload_clicked();
    void on_btn_TravelDownload_clicked();
    void on_btn_TravelUpload_clicked();
    void on_btn_CameraDownload_clicked();
    void on_btn_CameraUpload_clicked();
    void on_btn_PortDownload_clicked();
    void on_btn_PortUpload_clicked();
    void on_btn_VersionDownload_clicked();
    void on_btn_TelRateDownload_clicked();
    void on_btn_TelRateUpload_clicked();
    void on_btn_Restore_clicked();
    void on_btn_Photo_clicked();
    void on_btn_Clear_clicked();

private:
    Ui::ExamplePageForm *ui;
};

#endif // EXAMPLEPAGEFORM_H
