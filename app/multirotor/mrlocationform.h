#ifndef MRLOCATIONFORM_H
#define MRLOCATIONFORM_H

#include "dispatchedtelemetrydata.h"
#include "ovparampage.h"

class OvLiveChart;

namespace Ui {
class MRLocationForm;
}

// The horizontal loops of a multirotor (vehicle types 1 and 3): position to
// velocity (0x15), velocity to attitude (0x14) and that loop's acceleration
// limit (0x1C2, whose other eight bytes are carried unshown). Live charts of
// the north and east position error beside the target and current velocity.
// The limit, feed-forward and integral rows of the velocity-to-attitude loop
// are open only with the advanced feature; they are moved either way.
class MRLocationForm : public OvParamPage
{
    Q_OBJECT
public:
    // Its blocks; the installation wizard moves some of them as well.
    static QVector<OvParamBlock> blockTable();

    enum Block : int { LocationVelocity = 0, LocationAttitude = 1, HorVelocityAttitudeEx = 2 };

    MRLocationForm(QWidget *parent, MsgLooper *looper);
    ~MRLocationForm() override;

    void setProtocol(OVFcsProtocolBase *protocol) override;
    void retranslate() override;

    // The north and east charts; empty before the protocol.
    const QVector<OvLiveChart *> &charts() const { return m_charts; }

    // The object names of the rows the advanced feature governs.
    static QStringList advancedRows();

    // The distance in metres between the current position of a vehicle
    // type's telemetry image and its target (in the extended record's bytes
    // behind the high-rate record), along the meridian (`east` false) or the
    // parallel. False without a valid target or position.
    static bool positionError(const QByteArray &image, int vehicleType, bool east, double &metres);

public slots:
    void onDispatchTelemetry(DispatchedTelemetryData &data);

private slots:
    void on_btn_MRHVelCtrlDownload_clicked();
    void on_btn_MRHVelCtrlUpload_clicked();
    void on_btn_MRHVelAttrCtrlDownload_clicked();
    void on_btn_MRHVelAttrCtrlUpload_clicked();
    void on_btn_MRHVelAttExDownload_clicked();
    void on_btn_MRHVelAttExUpload_clicked();

private:
    Ui::MRLocationForm *ui;
    QVector<OvLiveChart *> m_charts;
};

#endif // MRLOCATIONFORM_H
