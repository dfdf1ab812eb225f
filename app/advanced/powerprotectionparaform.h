#ifndef POWERPROTECTIONPARAFORM_H
#define POWERPROTECTIONPARAFORM_H

#include "ovparampage.h"

namespace Ui {
class PowerProtectionParaForm;
}

// Power and voltage protection: power thresholds, system and rudder voltage
// thresholds and their delays (0xF1, every vehicle type), the low-power III
// protection (0x06, multirotors and quad-planes) and its emergency landing
// (0x07, multirotors), and the voltage channel 3 protection (0xF05) on
// boards of device codes 47-49 and on firmware 2.12.0 and newer. Times are
// kept in milliseconds and shown in seconds.
class PowerProtectionParaForm : public OvParamPage
{
    Q_OBJECT
public:
    enum Block : int { Power = 0, LowPower3 = 1, LowPower3Land = 2, VoltageCh3 = 3 };

    PowerProtectionParaForm(QWidget *parent, MsgLooper *looper);
    ~PowerProtectionParaForm() override;

    void retranslate() override;

    static QVector<OvParamBlock> blockTable();
    static QVector<OvText> textTable();

protected:
    // One gate for view, batch and files: the voltage channel 3 block.
    bool blockAvailable(int block) const override;

private slots:
    void on_btn_PPDownload_clicked();
    void on_btn_PPUpload_clicked();
    void on_btn_LPP3Download_clicked();
    void on_btn_LPP3Upload_clicked();
    void on_btn_LPIIILDownload_clicked();
    void on_btn_LPIIILUpload_clicked();
    void on_btn_VCH3PDownload_clicked();
    void on_btn_VCH3PUpload_clicked();

private:
    Ui::PowerProtectionParaForm *ui;
};

#endif // POWERPROTECTIONPARAFORM_H
