#ifndef OVCANROUTESETTINGFORM_H
#define OVCANROUTESETTINGFORM_H

#include "ovparampage.h"

#include <QtCore/QByteArray>

namespace Ui {
class OvCANRouteSettingForm;
}

// The CAN routing page, second page of the information tab: the routing
// preferences of the controller's CAN channels 0-4 (read with 0x5E naming the
// channel, set with 0x5D; the 8-byte record names its channel in byte 0, the
// page keeps the 7 bytes after it per channel), and the pull of one bus
// device's information record by its CAN id (0x5C, acknowledged with a
// status; the record comes as 0x5F and is shown as hexadecimal text when it
// is the device asked for). Nothing of it is in a batch or a parameter file.
//
// The CAN ids and the telemetry period are 16-bit values: a number that does
// not fit (or a period below 200 ms) is refused with a box, never cut to fit.
class OvCANRouteSettingForm : public OvParamPage
{
    Q_OBJECT
public:
    enum Block : int { Preference = 0 };
    enum Field : int { Enable = 0, CanId = 1, MixFlag = 2, Encrypt = 3, TelPeriod = 4 };
    enum Action : int { Pull = 0 };

    OvCANRouteSettingForm(QWidget *parent, MsgLooper *looper);
    ~OvCANRouteSettingForm() override;

    static QVector<OvParamBlock> blockTable();
    static QVector<OvText> textTable();

    void retranslate() override;

    // The pull request record of the last pull (CAN id, mix, encryption,
    // four zeros).
    const QByteArray &pullRecord() const { return m_pullRecord; }

protected:
    bool handleOwnSubframe(const uchar *sub, int subLen) override;

private slots:
    void on_btn_ReadCANPref_clicked();
    void on_btn_SetCANPref_clicked();
    void on_btn_PullCANDevInfo_clicked();

private:
    // A 16-bit number typed into a line edit; false for anything else.
    static bool readU16(const QString &text, quint16 &value);
    void refuse(const char *textId);

    Ui::OvCANRouteSettingForm *ui;
    QByteArray m_pullRecord;
};

#endif // OVCANROUTESETTINGFORM_H
