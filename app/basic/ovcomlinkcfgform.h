#ifndef OVCOMLINKCFGFORM_H
#define OVCOMLINKCFGFORM_H

#include "ovparampage.h"

#include <QtCore/QVector>

namespace Ui {
class OvComLinkCfgForm;
}

// The communication link page of the basic configuration: the controller's
// telemetry rate (read with 0xDB, written with 0xDA as a period in ms, shown
// and saved in the parameter files as a rate in Hz from a short list; a
// period the list does not offer is shown marked and written back as read) and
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
    // The batch reports of this page carry its title alone.
    bool execute(bool download, int index) override;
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
    void transfer(int block, bool download);

    Ui::OvComLinkCfgForm *ui;
    QVector<int> m_telRates;
};

#endif // OVCOMLINKCFGFORM_H
