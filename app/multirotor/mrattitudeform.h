#ifndef MRATTITUDEFORM_H
#define MRATTITUDEFORM_H

#include "dispatchedtelemetrydata.h"
#include "ovparampage.h"

class OvLiveChart;

namespace Ui {
class MRAttitudeForm;
}

// The attitude loop of a multirotor (vehicle types 1 and 3): proportional
// gain, differential gain and angular-velocity limit of the pitch, roll and
// yaw channels in one block (0x11, three channel records of 12 bytes), and
// live charts of target and current angle and target angular velocity per
// axis. In the files the block lies in the page's element "MRAttitude", one
// element (JSON object) per channel.
class MRAttitudeForm : public OvParamPage
{
    Q_OBJECT
public:
    // Its blocks; the installation wizard moves some of them as well.
    static QVector<OvParamBlock> blockTable();

    enum Block : int { Attitude = 0 };
    enum : int { ChannelSize = 12, AttitudeSize = 36 };

    MRAttitudeForm(QWidget *parent, MsgLooper *looper);
    ~MRAttitudeForm() override;

    void setProtocol(OVFcsProtocolBase *protocol) override;
    void retranslate() override;

    // One batch item; the index is not looked at. False once the block is
    // done in this batch.
    bool execute(bool download, int index) override;
    // The container hands the whole document; the block lies in the object
    // "MRAttitude" (found at any depth).
    bool importFromJson(const QJsonObject &root) override;
    bool importFromJsonReport(const QJsonObject &root, bool apply) override;

    // The roll (X), pitch (Y) and yaw (Z) charts; empty before the protocol.
    const QVector<OvLiveChart *> &charts() const { return m_charts; }

public slots:
    void onDispatchTelemetry(DispatchedTelemetryData &data);

private slots:
    void on_btn_download_clicked();
    void on_btn_upload_clicked();

private:
    static QJsonObject attitudeObject(const QJsonObject &root);

    Ui::MRAttitudeForm *ui;
    QVector<OvLiveChart *> m_charts;
};

#endif // MRATTITUDEFORM_H
