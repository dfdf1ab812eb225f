#ifndef INSTALLATIONGUIDEFORM_H
#define INSTALLATIONGUIDEFORM_H

#include "ovparampage.h"

#include <QtCore/QMap>
#include <QtCore/QVector>

#include <functional>
#include <memory>

namespace Ui {
class InstallationGuideForm;
}

class OvFLCustomColorMgrForm;
class QButtonGroup;
class QTimer;

// The installation guide, first page of the basic configuration for every
// vehicle type, on two tabs.
//
// GNC: six blocks, each in a group box of its own. Five travel as command
// pairs of their own: the installation attitude (0xF1 / 0xF0, three floats
// in degrees), the positions of the built-in and the external GPS antenna
// (0xF3 [0x80 + k] / 0xF2, one 17-byte record per antenna naming itself in
// byte 0, picked in the antenna combo box), the magnetic declination
// (0xC7 / 0xC6, 0.1 degree), the compass type (0xC9 / 0xC8) and the GPS
// redundancy (0xD5 / 0xD4), the last two a mode byte and a byte of the
// controller's own carried back as read. The lever arm is parameter block
// 0x0F15; fixed wings have none. In the files every block is a section of
// its own, each antenna too ("GPSAerialPostion", "ExGNSSAerialPostion", one
// VerNo for both).
//
// Avionics: the flight light (mode, colour, state; one command record to
// the light through the controller's CAN transfer, acknowledged on the
// lamp) and, on boards that carry them, the avionics modules on the CAN
// bus: asked for every 4 s, their answers taken within 1 s of a query,
// forgotten when silent for 8 s; the two lowest serial numbers shown with
// their channel and scope, each of which a button switches.
class InstallationGuideForm : public OvParamPage
{
    Q_OBJECT
public:
    enum Block : int { Attitude = 0, Antenna = 1, MagDec = 2, MagType = 3, GpsRed = 4, LeverArm = 5 };

    // An avionics module as its answers describe it.
    struct AMDevInfo
    {
        quint16 serial = 0;
        quint8 major = 0;
        quint8 minor = 0;
        quint8 patch = 0;
        quint8 channel = 0; // 0 CH1, 1 CH2, else unknown
        quint8 scope = 0;   // 0 avionics, else UAV
        qint64 lastSeen = 0; // ms, the page's clock
    };

    // Modules the page keeps at the most (serials beyond are not taken).
    static constexpr int MaxModules = 8;

    InstallationGuideForm(QWidget *parent, MsgLooper *looper);
    ~InstallationGuideForm() override;

    static QVector<OvParamBlock> blockTable();
    // The antenna's command pair: each antenna read apart (addressed, one
    // record per antenna), or the one the controller answers with.
    static OvParamCommand antennaCommand(bool addressed);

    void retranslate() override;
    bool exportToXml(QDomElement &parent, QDomDocument &doc) override;
    void refreshDeviceInfo() override;

    // The modules known, by serial number.
    const QMap<quint16, AMDevInfo> &moduleTable() const { return m_modules; }
    bool moduleQueryRunning() const;
    // The clock of the module poll, in ms (the system clock unless a test
    // gives one).
    void setClock(std::function<qint64()> now);

    // The flight-light command record an upload sends now: what the three
    // button rows show, with the custom colour when that is checked.
    QByteArray flightLightRecord() const;
    uint customColor() const { return m_customColor; }

protected:
    bool handleOwnSubframe(const uchar *sub, int subLen) override;

private slots:
    void on_btn_InstAttAngleDownload_clicked();
    void on_btn_InstAttAngleUpload_clicked();
    void on_btn_InstGPSAerialPOSDownload_clicked();
    void on_btn_InstGPSAerialPOSUpload_clicked();
    void on_btn_MagDecDownload_clicked();
    void on_btn_MagDecUpload_clicked();
    void on_btn_MagTypeDownload_clicked();
    void on_btn_MagTypeUpload_clicked();
    void on_btn_GPSRedMgrDownload_clicked();
    void on_btn_GPSRedMgrUpload_clicked();
    void on_btn_SetAM1CH_clicked();
    void on_btn_SetAM2CH_clicked();
    void on_btn_SetAM1Scope_clicked();
    void on_btn_SetAM2Scope_clicked();
    void onUpdateAMDevReqTimeout();
    void onQueryAvailableAMDevTimeout();
    void on_btnTabGNCPara_clicked();
    void on_btnTabAvionics_clicked();
    void onFlightLightModeBtnGroupClicked(int id);
    void on_btn_FlightLightUpload_clicked();
    void on_btnCustomColor_clicked(bool checked);
    void on_btn_LacParaDownload_clicked();
    void on_btn_LacParaUpload_clicked();

private:
    static QVector<OvText> textTable();
    void initFlightLightGroups();
    // Runs the colour dialog (made on first use); the colour chosen, or
    // none when it was cancelled.
    uint pickCustomColor(bool *valid, bool *cancelled);
    void applyFlightLightAck(const uchar *reply);

    void startAMQuery();
    void queryAMDevInfo(quint8 node);
    void queryAMScope(quint8 node);
    void sendAMRequest(quint8 node, quint8 command, quint16 serial, quint8 value);
    void sendCanRecord(const QByteArray &record);
    bool queryWindowOpen() const;
    void onCANTransResponse(const uchar *sub, int len);
    void takeDeviceInfo(const uchar *answer);
    void updateAMDisplay(bool quiet);
    void setModuleChannel(int index);
    void setModuleScope(int index);

    Ui::InstallationGuideForm *ui;
    QButtonGroup *m_lightModes;
    QButtonGroup *m_lightColors;
    QButtonGroup *m_lightStates;
    std::unique_ptr<OvFLCustomColorMgrForm> m_colorDialog;
    uint m_customColor;

    QMap<quint16, AMDevInfo> m_modules;
    QTimer *m_queryTimer;
    QTimer *m_windowTimer;
    qint64 m_queryAt; // start of the open query window; < 0: closed
    std::function<qint64()> m_clock;
    QList<quint16> m_warnedModules; // the set the last "more than two" box named
};

#endif // INSTALLATIONGUIDEFORM_H
