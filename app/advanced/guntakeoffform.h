#ifndef GUNTAKEOFFFORM_H
#define GUNTAKEOFFFORM_H

#include "ovparampage.h"

namespace Ui {
class GunTakeoffForm;
}

// Launcher (gun) take-off of a fixed wing: climb-out height, pitch and
// throttle, the lift-off thresholds, the output and engine-start delays, the
// launch velocity and the throttle filter length, block 0x2C (29 bytes).
class GunTakeoffForm : public OvParamPage
{
    Q_OBJECT
public:
    enum Block : int { GunTakeoff = 0 };

    GunTakeoffForm(QWidget *parent, MsgLooper *looper);
    ~GunTakeoffForm() override;

    void retranslate() override;

    static QVector<OvParamBlock> blockTable();

private slots:
    void on_btn_GunTOInfoDownload_clicked();
    void on_btn_GunTOInfoUpload_clicked();

private:
    Ui::GunTakeoffForm *ui;
};

#endif // GUNTAKEOFFFORM_H
