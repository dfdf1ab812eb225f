#ifndef DATALINKPROTECTFORM_H
#define DATALINKPROTECTFORM_H

#include "ovparampage.h"

namespace Ui {
class DatalinkProtectForm;
}

// Data-link loss protection: the broken-link time-out and jump mode (0xF2,
// firmware before 2.20.0), a time-out and mode per flight phase (0xF04,
// firmware 2.17.0 and newer), the quad-plane's engine status evaluation
// (0xF14) and the fixed wing's slide take-off protection (0x200). Rows
// follow the firmware too: the fixed wing's take-off row from 2.18 on, the
// director row by version, plane mark and device code; fixed wings and
// quad-planes newer than 2.17.6 no longer offer "home hover".
class DatalinkProtectForm : public OvParamPage
{
    Q_OBJECT
public:
    enum Block : int { Info = 0, InfoEx = 1, EngineStatus = 2, SlideTakeOff = 3 };

    DatalinkProtectForm(QWidget *parent, MsgLooper *looper);
    ~DatalinkProtectForm() override;

    void setProtocol(OVFcsProtocolBase *protocol) override;
    void retranslate() override;
    void refreshDeviceInfo() override;

    static QVector<OvParamBlock> blockTable();
    static QVector<OvText> textTable();

public slots:
    // The controller's plane mark was read: the director row again.
    void updatePlaneMark();

protected:
    // One gate for view, batch and files: the firmware of both link blocks.
    bool blockAvailable(int block) const override;

private slots:
    void on_btn_InfoDownload_clicked();
    void on_btn_InfoUpload_clicked();
    void on_btn_DLEXInfoDownload_clicked();
    void on_btn_DLEXInfoUpload_clicked();
    void on_btn_TlpDownload_clicked();
    void on_btn_TlpUpload_clicked();
    void on_btn_FwStdpDownload_clicked();
    void on_btn_FwStdpUpload_clicked();

private:
    // (major mod 10) * 65536 + minor * 256 + patch; 0 while not known.
    int packedVersion() const;
    bool versionKnown() const;
    bool directorRowSupported() const;
    void showRows();
    void setRowVisible(const QStringList &row, bool visible);
    void setLimitPointTexts();

    Ui::DatalinkProtectForm *ui;
};

#endif // DATALINKPROTECTFORM_H
