#ifndef FWHEIGHTFORM_H
#define FWHEIGHTFORM_H

#include "dispatchedtelemetrydata.h"
#include "ovlivechart.h"
#include "ovparampage.h"

namespace Ui {
class FWHeightForm;
}

// The fixed-wing height loop (block 0x33): the gains and pitch limits that
// turn a height error into a pitch command, and the integrator switch; beside
// it a live chart of height difference, vertical speed and target pitch with
// the target height, current height and height difference as readouts. The
// integral rows are open only under the advanced-feature switch.
class FWHeightForm : public OvParamPage
{
    Q_OBJECT
public:
    enum Block : int { Height = 0 };

    FWHeightForm(QWidget *parent, MsgLooper *looper);
    ~FWHeightForm() override;

    void setProtocol(OVFcsProtocolBase *protocol) override;
    void retranslate() override;

    static QVector<OvParamBlock> blockTable();
    static OvLiveChartSpec chartSpec();
    // The rows the advanced-feature switch opens.
    static QStringList advancedRows();

    OvLiveChart *chart() const { return heightAngleChart; }

public slots:
    void onDispatchTelemetry(DispatchedTelemetryData &data);

private slots:
    void on_btn_FWHeightParaDownload_clicked();
    void on_btn_FWHeightParaUpload_clicked();

private:
    Ui::FWHeightForm *ui;
    OvLiveChart *heightAngleChart;
};

#endif // FWHEIGHTFORM_H
