#include "ovfirmwaredetector.h"

#include "msglooper.h"
#include "ovfirmwaremodels.h"
#include "ovstratelinstance.h"
#include "ovsubframes.h"

#include "krprotocolbase.h"
#include "krserialctrlconfig.h"
#include "krudpctrl.h"
#include "krudpctrlconfig.h"
#include "ovfcsprotocolbase.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QTimer>

OvFirmwareDetector::OvFirmwareDetector(QObject *parent)
    : QObject(parent),
      looper(nullptr),
      protocol(nullptr),
      lastReceiveTime(0),
      checkTimer(nullptr),
      looperStarted(false),
      failureReported(false),
      silentTicks(0),
      versionConfirmed(false),
      m_firmwareType(0),
      m_resultCode(1),
      m_linkUsable(false),
      m_unknownCodeShown(false),
      m_addressInvalid(false),
      m_linkOpenFailed(false)
{
    rxQueue.resize(256, 10);
    loadSystemConfig();
    startMsgLooper();
    startDetection();
}

OvFirmwareDetector::~OvFirmwareDetector()
{
    if (looper) {
        looper->unregisterHandler(this);
        // Ends the looper's thread (closing its link) before the settings
        // it borrows go away with this object.
        delete looper;
        looper = nullptr;
    }
    protocol = nullptr;
}

int OvFirmwareDetector::mapDeviceCodeToFirmwareType(unsigned char code)
{
    return OvFirmwareModels::vehicleType(code);
}

bool OvFirmwareDetector::readVersionReply(OVFcsProtocolBase *protocol, const uchar *sub,
                                          int subLen, tVer *version)
{
    if (!protocol || !sub || !version || subLen < 2 || sub[0] != OVFcsProtocolBase::ID_FCS_VERSION)
        return false;
    if (sub[1] != tVer::Size || subLen < 2 + int(tVer::Size))
        return false;
    tVer record;
    if (protocol->respondReadFcsVersion(sub, &record) < 0)
        return false;
    *version = record;
    return true;
}

namespace {

// `text` with `value` in place of its "%1"; a text without one (no
// translation loaded) is followed by the value, so the value is told in
// any case.
QString withValue(const QString &text, const QString &value)
{
    return text.contains(QLatin1String("%1")) ? text.arg(value)
                                              : QStringLiteral("%1: \"%2\"").arg(text, value);
}

} // namespace

QString OvFirmwareDetector::linkFaultText(LinkFault fault, const QString &subject,
                                          const QString &reason, bool choiceFollows)
{
    // The address, the port and the system's reason stand apart from the
    // translated words, so they are told even without a translation.
    QString what;
    QString hint;
    switch (fault) {
    case LinkFault::AddressInvalid:
        what = withValue(tr("MsgLinkAddressInvalid"), subject);
        hint = choiceFollows ? tr("MsgLinkAddressInvalidHint") : tr("MsgLinkAddressInvalidRetryHint");
        break;
    case LinkFault::UdpPortNotBound:
        what = QStringLiteral("%1 %2").arg(tr("MsgUdpLinkNotOpened"), subject);
        hint = choiceFollows ? tr("MsgUdpLinkNotOpenedHint") : tr("MsgUdpLinkNotOpenedRetryHint");
        break;
    case LinkFault::SerialNotOpened:
        what = QStringLiteral("%1 %2").arg(tr("MsgSerialLinkNotOpened"), subject);
        hint = choiceFollows ? tr("MsgSerialLinkNotOpenedHint") : tr("MsgSerialLinkNotOpenedRetryHint");
        break;
    }
    if (fault != LinkFault::AddressInvalid)
        what = QStringLiteral("%1: %2").arg(what, reason);
    return QStringLiteral("%1\n%2").arg(what, hint);
}

QString OvFirmwareDetector::resultText() const
{
    if (m_resultCode != 1)
        return QString();
    if (m_addressInvalid) {
        if (auto *udp = dynamic_cast<KrUdpCtrlConfig *>(sysConfig.ctrlConfig))
            return linkFaultText(LinkFault::AddressInvalid, udp->host, QString(), true);
    }
    if (m_linkOpenFailed) {
        if (sysConfig.ctrlType == COMM_DEVICE_TYPE_UDP) {
            if (auto *udp = dynamic_cast<KrUdpCtrlConfig *>(sysConfig.ctrlConfig))
                return linkFaultText(LinkFault::UdpPortNotBound, QString::number(udp->localPort),
                                     m_openFailReason, true);
        } else if (auto *serial = dynamic_cast<KrSerialCtrlConfig *>(sysConfig.ctrlConfig)) {
            return linkFaultText(LinkFault::SerialNotOpened, serial->com, m_openFailReason, true);
        }
    }
    return tr("MsgNeedConnectGNC");
}

bool OvFirmwareDetector::loadSystemConfig()
{
    return sysConfig.loadFromFile(QDir::currentPath() + QStringLiteral("/sysconfig.xml"),
                                  KrConfigLib::XML);
}

void OvFirmwareDetector::startMsgLooper()
{
    looper = new MsgLooper;
    const int protocolType = sysConfig.protocolType;
    const bool fcsFamily = protocolType >= PROTOCOL_TYPE_MR && protocolType <= PROTOCOL_TYPE_QP;
    // The detector speaks the flight-controller command set; another
    // protocol type in the settings falls back to the multirotor variant,
    // whose version request and reply are the same for every vehicle.
    looper->configure(this, PROTOCOL_TYPE(fcsFamily ? protocolType : PROTOCOL_TYPE_MR),
                      COMM_DEVICE_TYPE(sysConfig.ctrlType), sysConfig.ctrlConfig,
                      sysConfig.yokeCtrlType, sysConfig.yokeCtrlConfig, 0);
    protocol = dynamic_cast<OVFcsProtocolBase *>(looper->protocol);

    connect(this, &OvFirmwareDetector::readyTerminateLooper, looper, &MsgLooper::onTerminateLooper);
    connect(this, &OvFirmwareDetector::openGNCUdpDriver, looper, &MsgLooper::onOpenPlaneUdp);
    connect(this, &OvFirmwareDetector::openGNCSerialDriver, looper, &MsgLooper::onOpenPlaneSerial);
    connect(this, &OvFirmwareDetector::closeGNCDriver, looper, &MsgLooper::onClosePlaneComm);
    // The looper's answers to the opens (its own at start and the request
    // below), queued from its thread in the order it gave them.
    connect(looper, &MsgLooper::openPlaneCommFailed, this, &OvFirmwareDetector::onLinkOpenFailed);
    connect(looper, &MsgLooper::openPlaneComm, this, &OvFirmwareDetector::onLinkOpened);
}

void OvFirmwareDetector::startDetection()
{
    looper->registerHandler(this);
    connect(this, &OvFirmwareDetector::readyReadGNCMsg, this, &OvFirmwareDetector::onReadGNCMsg,
            Qt::QueuedConnection);
    connect(this, &OvFirmwareDetector::sigDevFirmwareType, this,
            &OvFirmwareDetector::onDetectFirmware);

    checkTimer = new QTimer(this);
    connect(checkTimer, &QTimer::timeout, this, &OvFirmwareDetector::onDLStateChekcTimeOut);
    checkTimer->start(CheckIntervalMs);

    // Open the link of the kind the settings configure. Without usable link
    // settings there is nothing to open and the first tick reports failure.
    if (protocol && sysConfig.ctrlConfig) {
        if (sysConfig.ctrlType == COMM_DEVICE_TYPE_UDP) {
            if (auto *udp = dynamic_cast<KrUdpCtrlConfig *>(sysConfig.ctrlConfig)) {
                // The link would open, but nothing could be sent to an
                // address that is none: say so at once instead of waiting
                // for an answer that cannot come.
                m_addressInvalid = !KrUdpCtrl::parseHostAddress(udp->host);
                m_linkUsable = !m_addressInvalid;
                if (m_linkUsable)
                    emit openGNCUdpDriver(udp->host, udp->hostPort, udp->localPort);
            }
        } else if (sysConfig.ctrlType == COMM_DEVICE_TYPE_SERIAL) {
            if (auto *serial = dynamic_cast<KrSerialCtrlConfig *>(sysConfig.ctrlConfig)) {
                m_linkUsable = true;
                emit openGNCSerialDriver(serial->com, serial->baud, serial->databits,
                                         serial->parity, serial->stopbits);
            }
        }
    }
    if (m_linkUsable)
        QTimer::singleShot(LooperStartDelayMs, this, &OvFirmwareDetector::onStartMsgLoopService);
}

void OvFirmwareDetector::onStartMsgLoopService()
{
    if (looperStarted)
        return;
    looper->startService(true);
    looperStarted = true;
}

void OvFirmwareDetector::onTerminate()
{
    emit closeGNCDriver();
    emit readyTerminateLooper();
    if (checkTimer)
        checkTimer->stop();
}

void OvFirmwareDetector::onReceive(const tdu1 *pBuffer, int len, bool ok)
{
    if (!ok || !pBuffer || len <= 0 || len > 0xFFFF)
        return;
    if (rxQueue.push(pBuffer, quint16(len)))
        emit readyReadGNCMsg();
    lastReceiveTime = QDateTime::currentMSecsSinceEpoch();
}

void OvFirmwareDetector::reportFailure()
{
    m_resultCode = 1;
    failureReported = true;
    silentTicks = 0;
    emit sigDetectResult(1);
}

void OvFirmwareDetector::onLinkOpenFailed(bool, QString reason)
{
    m_pendingFailReason = reason;
}

void OvFirmwareDetector::onLinkOpened(bool, bool opened)
{
    // The reason belongs to the answer it led.
    m_linkOpenFailed = !opened;
    m_openFailReason = opened ? QString() : m_pendingFailReason;
    m_pendingFailReason.clear();
}

void OvFirmwareDetector::onDLStateChekcTimeOut()
{
    // Without a link nothing can answer: no need to wait for the silence.
    if (!m_linkUsable || m_linkOpenFailed) {
        if (!failureReported)
            reportFailure();
        return;
    }

    const qint64 silence = QDateTime::currentMSecsSinceEpoch() - lastReceiveTime.load();
    if (silence > SilenceMs) {
        versionConfirmed = false;
        if (failureReported)
            return;
        if (++silentTicks < SilentTicksToFail)
            return;
        reportFailure();
        return;
    }

    // Only consecutive silent ticks end detection.
    silentTicks = 0;
    if (!versionConfirmed)
        onDownloadGNCFIRMInfo();
}

void OvFirmwareDetector::onDownloadGNCFIRMInfo()
{
    if (!protocol)
        return;
    uchar len = 0;
    const uchar *request = protocol->getFcsVersion(len);
    if (request && len > 0)
        looper->sendRing.push(request, len);
}

void OvFirmwareDetector::onReadGNCMsg()
{
    const QByteArray package = rxQueue.pop();
    if (package.isEmpty())
        return;
    ovForEachSubframe(package, 0, [this](const uchar *sub, int subLen) {
        handleSubframe(sub, subLen);
        return true;
    });
}

void OvFirmwareDetector::handleSubframe(const uchar *sub, int subLen)
{
    const uchar id = sub[0];

    // First guess from the vehicle's own telemetry.
    if (m_firmwareType == 0 && protocol && protocol->isTelemetryData(id)) {
        const int type = OVFcsProtocolBase::protTypeFromId(id);
        if (type >= 1 && type <= 3) {
            m_firmwareType = type;
            m_resultCode = 0;
        } else {
            m_resultCode = 1;
        }
    }

    // Only a full version record can say what the controller is.
    tVer version;
    if (!readVersionReply(protocol, sub, subLen, &version))
        return;
    m_version = version;

    const int type = mapDeviceCodeToFirmwareType(version.deviceCode);
    if (type == 0) {
        // An unknown device: report it once and keep asking.
        if (!m_unknownCodeShown) {
            m_unknownCodeShown = true;
            emit sigUnknownDevice(version.deviceCode);
        }
        return;
    }
    m_firmwareType = type;
    versionConfirmed = true;
    OvStratelInstance::instance()->setFirmwareVersion(version);
    emit sigDevFirmwareType(type);
}

void OvFirmwareDetector::onDetectFirmware(int type)
{
    OvStratelInstance::instance()->setFirmwareType(type);
    m_resultCode = 0;
    emit sigDetectResult(0);
}
