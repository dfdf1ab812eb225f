#ifndef OVOTHER2FOLLOWFLIGHTFORM_H
#define OVOTHER2FOLLOWFLIGHTFORM_H

#include "dispatchedtelemetrydata.h"
#include "ovlivechart.h"
#include "ovparampage.h"

namespace Ui {
class OvOther2FollowFlightForm;
}

// Target following of a fixed wing or quad-plane: the tracking gains,
// waiting times and image-frame dead zones (0x00AA, 27 bytes) and the hover
// radius of fast tracking (0x0187, 16 bytes of floats shown in whole
// metres). Boards of family 7 and firmware from 2.19.0 on have no fast
// tracking: its group and batch item go, the files keep the block (an
// import asks for it only where the board has it). Three oscillograms follow
// the lateral loop from the vehicle's high-rate record.
class OvOther2FollowFlightForm : public OvParamPage
{
    Q_OBJECT
public:
    enum Block : int { Track = 0, FastTrack = 1 };

    OvOther2FollowFlightForm(QWidget *parent, MsgLooper *looper);
    ~OvOther2FollowFlightForm() override;

    static QVector<OvParamBlock> blockTable();
    static QVector<OvLiveChartSpec> chartSpecs();

    void retranslate() override;
    bool importFromXml(const QDomElement &parent) override;
    bool importFromJson(const QJsonObject &root) override;
    bool importFromXmlReport(const QDomElement &parent, bool apply) override;
    bool importFromJsonReport(const QJsonObject &root, bool apply) override;
    OvLiveChart *chart(int which) const { return m_charts.value(which); }

public slots:
    void onDispatchTelemetry(DispatchedTelemetryData &data);

protected:
    bool blockAvailable(int block) const override;
    bool blockInFile(int block, bool json) const override;

private slots:
    void on_btnFtcpDownload_clicked();
    void on_btnFtcpUpload_clicked();
    void on_btnFftcpDownload_clicked();
    void on_btnFftcpUpload_clicked();

private:
    Ui::OvOther2FollowFlightForm *ui;
    QVector<OvLiveChart *> m_charts;
    bool m_importing = false;
};

#endif // OVOTHER2FOLLOWFLIGHTFORM_H
