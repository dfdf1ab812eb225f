#ifndef OVFIRMWAREDETECTOR_H
#define OVFIRMWAREDETECTOR_H

#include "imsghandler.h"
#include "telemetryqueue.h"

#include "krconfiglib.h"
#include "ovfcsrecords.h"

#include <QtCore/QObject>
#include <QtCore/QString>

#include <atomic>

class MsgLooper;
class OVFcsProtocolBase;
class QTimer;

// Finds out at start-up which vehicle type (1 MR, 2 FW, 3 QP) the connected
// flight controller runs. It opens the configured link with a looper of its
// own, guesses the type from the first telemetry subframe and confirms it
// with a firmware-version request whose reply carries the device code.
//
// Results (sigDetectResult): 0 when a version reply has confirmed the type
// (stored in OvStratelInstance); 1, once, when the link stays silent: six
// consecutive check ticks (500 ms apart) without a good package for more than
// 3000 ms, or at once when the settings name no usable link, or on the first
// tick after the link could not be opened (the local port in use, a serial
// port that is missing, a controller address that is not an IPv4 address).
// resultText() then says which of these it was.
//
// A type is confirmed only by a full 4-byte version record whose device code
// is listed; a status-only reply or an unlisted code keeps detection going.
class OvFirmwareDetector : public QObject, public IMsgHandler
{
    Q_OBJECT
public:
    enum : int {
        CheckIntervalMs = 500,
        SilenceMs = 3000,
        SilentTicksToFail = 6,
        LooperStartDelayMs = 800
    };

    explicit OvFirmwareDetector(QObject *parent = nullptr);
    ~OvFirmwareDetector() override;

    // What the operator is told of a failed detection: why the link could
    // not be opened (linkFaultText()); else that the controller did not
    // answer. Empty while no failure.
    QString resultText() const;

    // Why the link the settings name could not be opened.
    enum class LinkFault {
        AddressInvalid,  // the controller address is no IPv4 address
        UdpPortNotBound, // the local UDP port could not be bound
        SerialNotOpened, // the serial device could not be opened
    };
    // The text of the warning that says so, the same at start-up and when
    // the main window opens the link: a sentence naming the address, the
    // local port or the serial device (`subject`) of the link settings
    // (sysconfig.xml) with the system's `reason` (none for an address),
    // and on a line of its own what mends that case (free or change the
    // local UDP port, correct the address, connect or choose the serial
    // port), ending with the vehicle-type choice by hand while
    // `choiceFollows`, else with opening the link again under Link settings.
    static QString linkFaultText(LinkFault fault, const QString &subject, const QString &reason,
                                 bool choiceFollows);
    int firmwareType() const { return m_firmwareType; }
    unsigned char resultCode() const { return m_resultCode; }
    const tVer &version() const { return m_version; }
    MsgLooper *msgLooper() const { return looper; }

    // Vehicle type of a device code (the firmware model table); 0 for a code
    // that is not listed.
    static int mapDeviceCodeToFirmwareType(unsigned char code);
    // A firmware-version reply subframe that carries a full record: the
    // record in `version`, true. False (nothing written) for a status-only
    // or short reply, or another subframe.
    static bool readVersionReply(OVFcsProtocolBase *protocol, const uchar *sub, int subLen,
                                 tVer *version);

    void onReceive(const tdu1 *pBuffer, int len, bool ok) override;

public slots:
    void onTerminate();

signals:
    void sigDevFirmwareType(int type);
    void sigDetectResult(unsigned char code);
    // Once per detection: a version reply named a device code the firmware
    // model table does not list (start-up tells the operator).
    void sigUnknownDevice(unsigned char deviceCode);
    void readyReadGNCMsg();
    void readyTerminateLooper();
    void openGNCUdpDriver(QString host, int hostPort, int localPort);
    void openGNCSerialDriver(QString com, int baud, int dataBits, int parity, int stopBits);
    void closeGNCDriver();

private slots:
    void onDLStateChekcTimeOut();
    void onStartMsgLoopService();
    void onDownloadGNCFIRMInfo();
    void onReadGNCMsg();
    void onDetectFirmware(int type);
    void onLinkOpenFailed(bool udp, QString reason);
    void onLinkOpened(bool udp, bool opened);

private:
    Q_DISABLE_COPY(OvFirmwareDetector)

    bool loadSystemConfig();
    void startMsgLooper();
    void startDetection();
    void reportFailure();
    void handleSubframe(const uchar *sub, int subLen);

    MsgLooper *looper;
    OVFcsProtocolBase *protocol;
    std::atomic<qint64> lastReceiveTime;
    QTimer *checkTimer;
    bool looperStarted;
    bool failureReported;
    int silentTicks;
    bool versionConfirmed;
    TelemetryQueue rxQueue;
    int m_firmwareType;
    tVer m_version;
    KrConfigLib sysConfig;
    unsigned char m_resultCode;
    // False when the settings give no link the detector can open.
    bool m_linkUsable;
    bool m_unknownCodeShown;
    // Why the link could not be opened, told with the failure: the settings'
    // address is not one (m_addressInvalid), or the last open the looper
    // answered failed (m_linkOpenFailed, with the link's own reason).
    bool m_addressInvalid;
    bool m_linkOpenFailed;
    QString m_openFailReason;
    QString m_pendingFailReason;
};

#endif // OVFIRMWAREDETECTOR_H
