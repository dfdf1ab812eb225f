#ifndef MRCONTROLLAYOUTFORM_H
#define MRCONTROLLAYOUTFORM_H

#include "ovparampage.h"

namespace Ui {
class MRControlLayoutForm;
}

// The multirotor layout sub-page of the basic configuration: the mixer
// layout (block 0x17: flight type and five mixer values), the Y3R geometry
// (block 0x08: three motor positions, their rotation directions, the servo
// tilt angle and four motor coefficients) and, on controllers with device
// code 80, the control assignment of the 32 D-BUS outputs (blocks
// 0x0E00..0x0E1F, five bytes each: function, motor number and three bytes
// the page carries), shown as one grid and moved by its buttons in one walk
// over the 32 outputs.
class MRControlLayoutForm : public OvParamPage
{
    Q_OBJECT
public:
    enum Block : int { Layout = 0, Y3R = 1, DBus = 2 };
    enum : int { DBusOutputs = 32, DBusDeviceCode = 80 };

    MRControlLayoutForm(QWidget *parent, MsgLooper *looper);
    ~MRControlLayoutForm() override;

    void retranslate() override;

    static QVector<OvParamBlock> blockTable();
    static QVector<OvText> textTable();
    // Function byte of each item of a D-BUS output's function combo.
    static QVector<int> dbusFunctions();

protected:
    bool blockAvailable(int block) const override;
    void recordShown(int block, int record) override;

private slots:
    void on_btn_downloand_clicked();
    void on_btn_upload_clicked();
    void on_btnY3CaDownloand_clicked();
    void on_btnY3CaUpload_clicked();
    void on_btnDBusCaDownload_clicked();
    void on_btnDBusCaUpload_clicked();
    void onDBusFunctionChosen();

private:
    // Motor captions: "Motor 1 coordinates" from two texts.
    void composeMotorCaptions();
    // The motor combo of an output is open only for a rotor function; the
    // function combo's tooltip names the function.
    void showDBusRow(int output);

    Ui::MRControlLayoutForm *ui;
};

#endif // MRCONTROLLAYOUTFORM_H
