#ifndef MRHEIGHTFORM_H
#define MRHEIGHTFORM_H

#include "dispatchedtelemetrydata.h"
#include "ovlivechart.h"
#include "ovparampage.h"

class AcceleratorHUDWidget;

namespace Ui {
class MRHeightForm;
}

// The vertical loops of a multirotor (vehicle types 1 and 3): height to
// vertical speed (0x13 "VVel") and vertical speed to throttle (0x12
// "VVelThr"). Live charts of height error and vertical speeds and of
// vertical speeds and throttle, three height readouts and a throttle dial.
// The integral, ascent feed-forward and proportional-threshold rows are
// enabled only with the advanced feature; they are moved either way.
class MRHeightForm : public OvParamPage
{
    Q_OBJECT
public:
    // Its blocks; the installation wizard moves some of them as well.
    static QVector<OvParamBlock> blockTable();

    enum Block : int { VVel = 0, VVelThr = 1 };

    MRHeightForm(QWidget *parent, MsgLooper *looper);
    ~MRHeightForm() override;

    void setProtocol(OVFcsProtocolBase *protocol) override;
    void retranslate() override;

    // The upper (height error, vertical speeds) and lower (vertical speeds,
    // throttle) charts; empty before the protocol.
    const QVector<OvLiveChart *> &charts() const { return m_charts; }
    AcceleratorHUDWidget *throttleGauge() const { return m_gauge; }

    // The object names of the rows the advanced feature governs.
    static QStringList advancedRows();

public slots:
    void onDispatchTelemetry(DispatchedTelemetryData &data);

private slots:
    void on_btn_MRHeightVVelDownload_clicked();
    void on_btn_MRHeightVVelUpload_clicked();
    void on_btn_MRHeightVVelThrDownload_clicked();
    void on_btn_MRHeightVVelThrUpload_clicked();

private:
    Ui::MRHeightForm *ui;
    QVector<OvLiveChart *> m_charts;
    AcceleratorHUDWidget *m_gauge = nullptr; // the page's child
};

#endif // MRHEIGHTFORM_H
