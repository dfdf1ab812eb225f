#ifndef ROTATEELETRICSTARTERFORM_H
#define ROTATEELETRICSTARTERFORM_H

#include "ovparampage.h"

namespace Ui {
class RotateEletricStarterForm;
}

// The engine page of fixed wings and quad-planes: the tachometer input (own
// commands 0x60/0x61, 6 bytes) and the electric starter (0x6A/0x6B, 5
// bytes), the tachometer source with its start and flame hold times (0xF9,
// 9 bytes), the engine control type (0xF25, 25 bytes) and the ECU engine
// control throttles (0xF24, 36 bytes).
//
// What the connected controller has decides the groups, the batch items and
// the file blocks alike (blockAvailable()): boards with device code 81 or 82
// have no tachometer input and no electric starter (their files carry both
// all the same, as every fixed wing's and quad-plane's do); the ECU throttles come
// with quad-plane firmware 2.19.0 and fixed-wing firmware 2.20.0, the engine
// control type with quad-plane firmware after 2.19.50 and fixed-wing
// firmware 2.20.0. While the version is unknown neither is there.
class RotateEletricStarterForm : public OvParamPage
{
    Q_OBJECT
public:
    // File (table) order.
    enum Block : int { TachSource = 0, Tachometer = 1, Starter = 2, EngineType = 3, EcuControl = 4 };

    RotateEletricStarterForm(QWidget *parent, MsgLooper *looper);
    ~RotateEletricStarterForm() override;

    void retranslate() override;

    QVector<OvParamBlock> blockTable();
    static QVector<OvBatchItem> batchTable();
    static QVector<OvText> textTable();

    // The firmware rules, on the controller the process state knows.
    bool supportsQpEcuControl() const;
    bool supportsQpEngineType() const;
    bool supportsFwEngineControl() const;

protected:
    bool blockAvailable(int block) const override;
    bool blockInFile(int block, bool json) const override;

private slots:
    void on_btn_TachometerDownload_clicked();
    void on_btn_TachometerUpload_clicked();
    void on_btn_StartEngineDownload_clicked();
    void on_btn_StartEngineUpload_clicked();
    void on_btn_TachSrcDownload_clicked();
    void on_btn_TachSrcUpload_clicked();
    void on_btn_ECTDownload_clicked();
    void on_btn_ECTUpload_clicked();
    void on_btn_ECUECDownload_clicked();
    void on_btn_ECUECUpload_clicked();

private:
    Ui::RotateEletricStarterForm *ui;
};

#endif // ROTATEELETRICSTARTERFORM_H
