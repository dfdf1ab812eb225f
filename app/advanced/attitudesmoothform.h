#ifndef ATTITUDESMOOTHFORM_H
#define ATTITUDESMOOTHFORM_H

#include "ovparampage.h"

namespace Ui {
class AttitudeSmoothForm;
}

// The attitude smoothing page of the advanced configuration: five blocks,
// each moved on its own.
//   Info    attitude smoothing 0xF3 (12 bytes): fixed-wing pitch, roll and
//           rudder, multirotor pitch, roll and angular rate; a multirotor
//           shows only its rows, a fixed wing only its own, a quad-plane all
//           (every type carries the whole block, in the files too)
//   IMUF    IMU measure filter 0xF4 (2 bytes)
//   IMULPF  IMU low-pass filter 0xF8 (24 bytes)
//   MRARF   multirotor angle-rate filter 0xFB (24 bytes; MR, QP)
//   TARL    target attitude-rate limit 0xAD (20 bytes; FW, QP)
// The multirotor in-loop control group of the form stays hidden: its block
// is never moved. In the XML file the blocks are elements of the page's
// element; in JSON they are direct members of the object the page is given
// (the attitude smoothing block as "AttitudeSmooth").
class AttitudeSmoothForm : public OvParamPage
{
    Q_OBJECT
public:
    enum Block : int { Info = 0, IMUF = 1, IMULPF = 2, MRARF = 3, TARL = 4 };

    AttitudeSmoothForm(QWidget *parent, MsgLooper *looper);
    ~AttitudeSmoothForm() override;

    // Lays the attitude smoothing group out for the vehicle type.
    void setProtocol(OVFcsProtocolBase *protocol) override;

    static QVector<OvParamBlock> blockTable();
    static QVector<OvText> textTable();

private slots:
    void on_btn_InfoDownload_clicked();
    void on_btn_InfoUpload_clicked();
    void on_btn_IMUFDownload_clicked();
    void on_btn_IMUFUpload_clicked();
    void on_btn_IMULPFDownload_clicked();
    void on_btn_IMULPFUpload_clicked();
    void on_btn_MRARFDownload_clicked();
    void on_btn_MRARFUpload_clicked();
    void on_btn_TARLDownload_clicked();
    void on_btn_TARLUpload_clicked();

private:
    // Hides the rows of one airframe and lifts the other's into their place.
    void applyLayout(int vehicleType);

    Ui::AttitudeSmoothForm *ui;
};

#endif // ATTITUDESMOOTHFORM_H
