#ifndef OVCOMLINKCFGFORM_H
#define OVCOMLINKCFGFORM_H

#include "ovparampage.h"

#include <QtCore/QVector>

namespace Ui {
class OvComLinkCfgForm;
}

// The communication link page of the basic configuration: the controller's
// telemetry period (read with 0xDB, written with 0xDA, in ms), shown as a
// rate in Hz from a short list and saved in the parameter files as a whole
// rate; a period that no offered rate stands for exactly is shown marked and
// written back as read, and one no whole rate gives back is in the files
// without values) and
// its multi-aircraft id switch (read with 0xE5, written with 0xE4; not saved
// in the files, and not part of a batch upload). Neither setting needs a
// download before it may be written.
class OvComLinkCfgForm : public OvParamPage
{
    Q_OBJECT
public:
    enum Block : int { TelPeriod = 0, MultiPlaneId = 1 };

    OvComLinkCfgForm(QWidget *parent, MsgLooper *looper);
    ~OvComLinkCfgForm() override;

    void retranslate() override;
    // What is read is always shown.
    bool importFromXmlReport(const QDomElement &parent, bool show) override;
    bool importFromJsonReport(const QJsonObject &root, bool show) override;

    // The offered telemetry rates in Hz, in list order.
    const QVector<int> &telRates() const { return m_telRates; }

protected:
    void recordShown(int block, int record) override;

private slots:
    void on_btn_TelPeriodInfoDownload_clicked();
    void on_btn_TelPeriodInfoUpload_clicked();
    void on_btn_MultiPlaneInfoDownload_clicked();
    void on_btn_MultiPlaneInfoUpload_clicked();
    void onMultiPlaneChosen();

private:
    QVector<OvParamBlock> blockTable();
    // Fills the rate list for the advanced-device switch and shows the
    // working rate in it.
    void fillRateList();

    Ui::OvComLinkCfgForm *ui;
    QVector<int> m_telRates;
};

#endif // OVCOMLINKCFGFORM_H
