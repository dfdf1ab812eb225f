/*
 * Runs the installation step: six parameter blocks, the avionics modules on the CAN bus and the
 * flight light. The blocks are table entries for OvParamPage, each with a command built by ownPair
 * or antennaCommand that packs requests and checks replies by subframe length. Module discovery
 * runs on a 4 s timer started by refreshDeviceInfo: each tick drops modules unseen too long and
 * queries the three module nodes, opening a 1 s window in which answers count. handleOwnSubframe
 * routes the relay's replies to onCANTransResponse, which updates m_modules and redraws the two
 * module rows. The flight light record is packed from three button groups and sent through the
 * same relay, and its acknowledgement flashes a lamp.
 */
#include "installationguideform.h"

#include "ui_installationguideform.h"

#include "msglooper.h"
#include "ovdialogservice.h"
#include "ovflcustomcolormgrform.h"
#include "ovtwinklelabel.h"

#include "krbytes.h"
#include "ovfcsprotocolbase.h"
#include "ovfcsrecords.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimer>
#include <QtWidgets/QButtonGroup>

#include <algorithm>
#include <iterator>

using F = OvParamField;

namespace {

// ---- Command pairs ------------------------------------------------------------------

using ReadBuilder = const uchar *(OVFcsProtocolBase::*)(uchar, uchar &);
using WriteBuilder = std::function<const uchar *(OVFcsProtocolBase *, const uchar *, uchar &)>;

// A setting of the guide's own: read [id][1][0] -> [id][size][record],
// written [wid][size][record] -> [wid][1][status].
OvParamCommand ownPair(ReadBuilder read, const WriteBuilder &write, uchar readId, uchar writeId,
                       int size)
{
    // The read ignores the record number because these settings hold one record; the reply is
    // accepted only when it carries exactly size bytes.
    OvParamCommand c;
    c.read = [read](OVFcsProtocolBase *p, int) {
        uchar len = 0;
        const uchar *sub = (p->*read)(0, len); // sets len
        return OvParamCommand::bytes(sub, len);
    };
    c.write = [write, size](OVFcsProtocolBase *p, int, const QByteArray &bytes) {
        // A record of the wrong length gives an empty request instead of a truncated one.
        if (bytes.size() != size)
            return QByteArray();
        uchar len = uchar(size);
        const uchar *sub = write(p, reinterpret_cast<const uchar *>(bytes.constData()), len);
        return OvParamCommand::bytes(sub, len);
    };
    c.readReplyId = readId;
    c.writeReplyId = writeId;
    c.parseRead = OvParamCommand::fixedRecord(size);
    // The write reply's sub[1] must be 1 and sub[2] is the status: [wid][1][0] returns 0, while a
    // reply of any other length returns -1.
    c.parseWrite = [](const uchar *sub, int subLen) { return subLen == 3 && sub[1] == 1 ? int(sub[2]) : -1; };
    return c;
}

} // namespace

// The antenna pair: written [F2][17][record] -> [F2][2][antenna][status],
// the record naming its antenna in byte 0. The guide reads each antenna
// apart, [F3][1][0x80 + k] -> [F3][17][record k], one record per antenna;
// unaddressed, [F3][1][0] asks for the antenna the controller reports, one
// record whatever antenna it names.
OvParamCommand InstallationGuideForm::antennaCommand(bool addressed)
{
    // The antenna record is 17 bytes: Id at byte 0, three i32 at 1, 5 and 9, two i16 at 13 and 15.
    constexpr int size = tFCInstallGPSAerialPos::Size;
    OvParamCommand c;
    c.read = [addressed](OVFcsProtocolBase *p, int record) {
        uchar len = 0;
        // Addressed reads ask for 0x80 plus the record, so record 1 (the external antenna) is
        // requested as 0x81.
        const uchar *sub = p->downloadInstGPSAerialPOS(uchar(addressed ? 0x80 + record : 0), len); // sets len
        return OvParamCommand::bytes(sub, len);
    };
    c.write = [addressed](OVFcsProtocolBase *p, int record, const QByteArray &bytes) {
        // When addressed, the record's byte 0 must name the record being written: record 1 whose
        // byte 0 is 0 gives an empty request.
        if (bytes.size() != size || (addressed && uchar(bytes.at(0)) != record))
            return QByteArray();
        uchar len = size;
        const uchar *sub = p->uploadInstGPSAerialPOS(reinterpret_cast<const uchar *>(bytes.constData()), len);
        return OvParamCommand::bytes(sub, len);
    };
    c.readReplyId = OVFcsProtocolBase::ID_INST_GPS_GET;
    c.writeReplyId = OVFcsProtocolBase::ID_INST_GPS_SET;
    // A record naming no antenna of the two fails the one awaited.
    c.parseRead = [addressed](const uchar *sub, int subLen, QByteArray &record) {
        if (subLen != size + 2 || sub[1] != size || sub[2] > 1)
            return -1;
        record = QByteArray(reinterpret_cast<const char *>(sub) + 2, size);
        // Addressed, the antenna byte picks the record: [F3][17][1]... fills record 1; unaddressed
        // every valid reply fills record 0.
        return addressed ? int(sub[2]) : 0;
    };
    c.parseWrite = [](const uchar *sub, int subLen) {
        // The status is sub[3]; sub[2] must name antenna 0 or 1.
        return subLen == 4 && sub[1] == 2 && sub[2] <= 1 ? int(sub[3]) : -1;
    };
    return c;
}

namespace {

// For uploads that take a typed record: the raw bytes are decoded with fromBytes into a local
// Record before the call.
template <class Record>
WriteBuilder typedWrite(const uchar *(OVFcsProtocolBase::*upload)(const Record *, uchar &))
{
    return [upload](OVFcsProtocolBase *p, const uchar *bytes, uchar &len) {
        Record r;
        r.fromBytes(bytes);
        return (p->*upload)(&r, len);
    };
}

// For uploads that take the raw bytes as they stand.
WriteBuilder plainWrite(const uchar *(OVFcsProtocolBase::*upload)(const uchar *, uchar &))
{
    return [upload](OVFcsProtocolBase *p, const uchar *bytes, uchar &len) { return (p->*upload)(bytes, len); };
}

// ---- CAN bus ------------------------------------------------------------------------

constexpr quint16 kModuleRecord = 0x80F0;
// The two record codes open every outgoing record; the module record is kModuleRecordSize bytes,
// the light record 12.
constexpr quint16 kLightRecord = 0x80F1;
constexpr int kModuleRecordSize = 10;
// Every reply of the relay carries this many bytes, checked before any byte is read.
constexpr int kResponseSize = 10;
constexpr quint8 kLightNode = 0x24;
constexpr quint8 kLightCommand = 0x10;
constexpr quint8 kLightAck = 0x11;
const quint8 kModuleNodes[] = {0x2E, 0x41, 0x5C};
// Scope queries go to this one node; scope changes go to it and the last module node.
constexpr quint8 kScopeNode = 0x41;
enum : quint8 { DevInfo = 0x10, SetChannel = 0x11, ScopeQuery = 0x20, SetScope = 0x21 };

// A module answering 50 ms after a query at t is still kept at the ticks t+4000 and t+8000 (ages
// 3950 and 7950), and is dropped at t+12000 if it never answers again.
constexpr int kQueryIntervalMs = 4000;
// DevInfo and ScopeQuery answers count only this long after the last query round was sent.
constexpr int kQueryWindowMs = 1000;
constexpr qint64 kForgetAfterMs = 7999;

// ---- Flight light -------------------------------------------------------------------

// Button ids of the three rows.
enum : int { FlightMode = 0, StateMode = 1, Red = 2, Green = 3, White = 4, Custom = 5, Steady = 6, Flash = 7 };
// The default and fallback custom colour.
constexpr uint kRed = 0xFF0000;
const QString kStatePicture = QStringLiteral("border-image: url(:/images/basicconfig/zelvornstatemode.png);");
const QString kFlightPicture = QStringLiteral("border-image: url(:/images/basicconfig/zelvornflightmode.png);");

} // namespace

QVector<OvParamBlock> InstallationGuideForm::blockTable()
{
    using P = OVFcsProtocolBase;

    // Three f32 angles at bytes 0, 4 and 8 of the record.
    OvParamBlock attitude = OvParamBlock::inGroup("AttitudeAngle", "MsgAttitudeAngle", OvAllVehicles, 0,
                                                  tFCInstallAttAngle::Size, "group_InstAttAngle", "InstAttAngle");
    attitude.limitsPath = QStringLiteral("InstallationGuideForm/AttitudeAngle");
    attitude.log.download = QStringLiteral("Download Install Attitude Angle control Parameter[%s]");
    attitude.log.downloadOk = QStringLiteral("Successful to download Install Attitude Angle control parameter[%s]");
    attitude.log.upload = QStringLiteral("Upload Install Attitude Angle control parameter[%s][%s]");
    attitude.log.uploadResult = QStringLiteral("%s to upload Install Attitude Angle control parameter[%s]");
    attitude.fields = {
        F::f32("Pitch", 0).doubleSpin("spinBox_PitchInstAttAgnleValue", "Pitch", "label_PitchInstAttAngleRange")
            .fallbackLimits(-180, 180, 2, 0.01),
        F::f32("Roll", 4).doubleSpin("spinBox_RollInstAttAgnleValue", "Roll", "label_RollInstAttAngleRange")
            .fallbackLimits(-180, 180, 2, 0.01),
        F::f32("Yaw", 8).doubleSpin("spinBox_YawInstAttAngleValue", "Yaw", "label_YawInstAttAngleRange")
            .fallbackLimits(-180, 180, 2, 0.01),
    };
    attitude.command = ownPair(&P::downloadInstAttAngle, plainWrite(&P::uploadInstAttAngle), P::ID_INST_ATT_GET,
                               P::ID_INST_ATT_SET, tFCInstallAttAngle::Size);

    // Both antennas in one group, picked by the antenna combo box; each a
    // file section of its own, its "Id" the antenna the section holds.
    OvParamBlock antenna = OvParamBlock::inGroup("GPSAerialPostion", "MsgGPSAerialPostion", OvAllVehicles, 0,
                                                 tFCInstallGPSAerialPos::Size, "group_InstGPSAerialPOS",
                                                 "InstGPSAerialPOS", "InstGPSAerialPos");
    // Two records, one per antenna, chosen in the combo box; recordKeys gives each its own file
    // section.
    antenna.records = 2;
    antenna.selector = QStringLiteral("cmb_IdGPSAerialPOSValue");
    antenna.recordKeys = {{"GPSAerialPostion", "MsgGPSAerialPostion"},
                          {"ExGNSSAerialPostion", "MsgExGNSSAerialPostion"}};
    antenna.limitsPath = QStringLiteral("InstallationGuideForm/GPSAerialPostion");
    antenna.log.firstNumber = 0;
    antenna.log.download = QStringLiteral("Download Install Id[%d] GPS Aerial Position Parameter[%s]");
    antenna.log.downloadOk = QStringLiteral("Successful to download Id[%d] Install GPS Aerial Postion control parameter[%s]");
    antenna.log.upload = QStringLiteral("Upload Install Id[%d] GPS Aerial Position parameter[%s][%s]");
    antenna.log.uploadResult = QStringLiteral("%s to upload Install GPS Aerial Postion control parameter[%s]");
    antenna.fields = {
        F::u8("Id", 0).recordNumber(),
        F::i32("XFront", 1).scaled(0.001)
            .doubleSpinRow("XFInstGPSAerialPOS", "X-Front").fallbackLimits(-100, 100, 3, 0.001),
        F::i32("YRight", 5).scaled(0.001)
            .doubleSpinRow("YRInstGPSAerialPOS", "Y-Right").fallbackLimits(-100, 100, 3, 0.001),
        F::i32("ZDown", 9).scaled(0.001)
            .doubleSpinRow("ZDInstGPSAerialPOS", "Z-Down").fallbackLimits(-100, 100, 3, 0.001),
        F::i16("Direction", 13).scaled(0.01)
            .doubleSpinRow("DirectionAerialPOS", "Direction").fallbackLimits(-180, 180, 2, 0.01),
        F::i16("HLAng", 15).scaled(0.01)
            .doubleSpinRow("PitchAerialPOS", "HLAng").fallbackLimits(-90, 90, 2, 0.01),
    };
    // Addressed, so each antenna is read with its own request.
    antenna.command = antennaCommand(true);

    OvParamBlock declination = OvParamBlock::inGroup("MagneticDeclination", "MsgMagneticDeclination", OvAllVehicles,
                                                     0, tFCMagDec::Size, "group_MagDec", "MagDec");
    declination.limitsPath = QStringLiteral("InstallationGuideForm/MagneticDeclination");
    declination.refusedText = QStringLiteral("MsgUploadingMagDecFailed");
    declination.log.download = QStringLiteral("Download Intstall Magnetic Declination parameter[%s]");
    declination.log.downloadOk = QStringLiteral("Successful to download Install Magnetic Declination parameter[%s]");
    declination.log.upload = QStringLiteral("Upload Install Magnetic Declination parameter[%s][%s]");
    declination.log.uploadResult = QStringLiteral("%s to upload Install Magnetic Declination parameter[%s]");
    declination.fields = {
        F::i16("MagneticDeclination", 0).scaled(0.1)
            .doubleSpinRow("MagDec", "MagneticDeclination").fallbackLimits(-180, 180, 1, 0.1),
    };
    // The declination's i16 fills the whole record.
    declination.command = ownPair(&P::downloadMagDec, plainWrite(&P::uploadMagDec), P::ID_MAG_DEC_GET,
                                  P::ID_MAG_DEC_SET, tFCMagDec::Size);

    // Byte 1 of the compass type and the GPS redundancy is the
    // controller's: carried back as read, in no file.
    OvParamBlock compass = OvParamBlock::inGroup("CompassType", "MsgCompassType", OvAllVehicles, 0,
                                                 tFCMagType::Size, "group_MagType", "MagType");
    compass.log.download = QStringLiteral("Download Compass Type parameter[%s]");
    compass.log.downloadOk = QStringLiteral("Successful to download Install Compass Type paramete [%s]");
    compass.log.upload = QStringLiteral("Upload Compass Type parameter[%s][%s]");
    compass.log.uploadResult = QStringLiteral("%s to upload Install Compass Type control parameter [%s]");
    compass.fields = {F::u8("CompassType", 0).combo("cmb_MagTypeValue")};
    // typedWrite decodes the bytes into tFCMagType before uploading.
    compass.command = ownPair(&P::downloadMagType, typedWrite(&P::uploadMagType), P::ID_MAG_TYPE_GET,
                              P::ID_MAG_TYPE_SET, tFCMagType::Size);

    OvParamBlock redundancy = OvParamBlock::inGroup("GPSRedundantManagement", "MsgGPSRedundantManagement",
                                                    OvAllVehicles, 0, tFCGPSRedType::Size, "group_GPSRedMgr",
                                                    "GPSRedMgr");
    redundancy.jsonDirect = true;
    redundancy.log.download = QStringLiteral("Download GPS Redundancy Management parameter[%s]");
    redundancy.log.downloadOk = QStringLiteral("Successful to download Install GPS Redundancy Management paramete [%s]");
    redundancy.log.upload = QStringLiteral("Upload GPS Redundancy Management parameter[%s][%s]");
    redundancy.log.uploadResult = QStringLiteral("%s to upload Install GPS Redundancy Management parameter [%s]");
    redundancy.fields = {F::u8("Type", 0).combo("cmb_GPSRedMgrTypeValue")};
    redundancy.command = ownPair(&P::downloadGPSRedMgr, typedWrite(&P::uploadGPSRedMgr), P::ID_GPS_RED_GET,
                                 P::ID_GPS_RED_SET, tFCGPSRedType::Size);

    // The lever arm, in metres; fixed wings have none (their XML files still
    // carry the section, see exportToXml()).
    OvParamBlock lever = OvParamBlock::inGroup("LeverArmCompPara", QT_TR_NOOP("ErrLeverArmCompPara"), OvMR | OvQP, 0x0F15, 12,
                                               "group_LeverArmCompPara", "LacPara");
    lever.jsonDirect = true;
    lever.limitsPath = QStringLiteral("InstallationGuideForm/LeverArmCompPara");
    lever.refusedText = QStringLiteral("MsgUploadLacCCfgParaFailed");
    lever.log.download = QStringLiteral("Download level ARM Comp parameter[%s]");
    lever.log.downloadOk = QStringLiteral("Successful to download lever ARM Comp parameter[%s]");
    lever.log.downloadFailed = QStringLiteral("Failed to download lever ARM Comp parameter[%s]");
    lever.log.upload = QStringLiteral("Upload level ARM Comp parameter[%s][%s]");
    lever.log.uploadResult = QStringLiteral("%s to upload lever ARM Comp parameter[%s]");
    lever.fields = {
        F::f32("X", 0).doubleSpin("spinBox_LeverArmCompParaXFront", "X-Front", "label_XFrontRange")
            .fallbackLimits(-10, 10, 3, 0.001),
        F::f32("Y", 4).doubleSpin("spinBox_LeverArmCompParaYRight", "Y-Right", "label_YRightRange")
            .fallbackLimits(-10, 10, 3, 0.001),
        F::f32("Z", 8).doubleSpin("spinBox_LeverArmCompParaZDown", "Z-Down", "label_ZDownRange")
            .fallbackLimits(-10, 10, 3, 0.001),
    };

    // exportToXml reads blocks().at(LeverArm), and the buttons pass the block names as indices, so
    // this order is what those names refer to.
    return {attitude, antenna, declination, compass, redundancy, lever};
}

// Combo items in the order listed, two antennas, four compass types, five redundancy modes; the
// custom colour button gets its text here too.
QVector<OvText> InstallationGuideForm::textTable()
{
    return {
        {"cmb_IdGPSAerialPOSValue", {"LitBuiltInGPS", "LitExternalGPS"}},
        {"cmb_MagTypeValue", {"LitBuiltInCompass", "LitExternalCompass", "LitDualRedundancyMode", "LitDirectAntDualRed"}},
        {"cmb_GPSRedMgrTypeValue",
         {"LitBuiltInGPS", "LitExternalGPS", "LitDualRedundancyMode", "LitBuiltInGPSPriority",
          "LitExternalGPSPriority"}},
        {"btnCustomColor", {QT_TR_NOOP("btnCusstomColor")}},
    };
}

InstallationGuideForm::InstallationGuideForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper),
      ui(new Ui::InstallationGuideForm),
      m_lightModes(nullptr),
      m_lightColors(nullptr),
      m_lightStates(nullptr),
      m_customColor(kRed),
      m_queryTimer(nullptr),
      m_windowTimer(nullptr),
      m_queryAt(-1),
      m_clock([] { return QDateTime::currentMSecsSinceEpoch(); })
{
    ui->setupUi(this);
    // The combo boxes hold their items before the records are shown.
    applyTexts(textTable());
    // setTexts comes after setBlocks so the block table exists when the texts are registered.
    setBlocks(blockTable());
    setTexts(textTable());
    // Opens on the GNC parameter tab.
    on_btnTabGNCPara_clicked();
    initFlightLightGroups();
    updateAMDisplay(true); // no module known yet
}

InstallationGuideForm::~InstallationGuideForm()
{
    delete ui;
}

void InstallationGuideForm::retranslate()
{
    ui->retranslateUi(this);
    OvParamPage::retranslate();
    // Redraws the module rows in the new language without raising the too-many-modules warning.
    updateAMDisplay(true);
    // The colour dialog exists only after the first custom colour pick.
    if (m_colorDialog)
        m_colorDialog->retranslate();
}

bool InstallationGuideForm::exportToXml(QDomElement &parent, QDomDocument &doc)
{
    OvParamPage::exportToXml(parent, doc);
    // A fixed wing has no lever arm, yet its XML files carry the section as
    // every board's do: without data (VerNo 0), which no import takes.
    if (!isAvailable(LeverArm))
        writeXmlRecord(parent, doc, blocks().at(LeverArm).key, unit(LeverArm));
    return true;
}

void InstallationGuideForm::on_btn_InstAttAngleDownload_clicked() { downloadBlock(Attitude); }
void InstallationGuideForm::on_btn_InstAttAngleUpload_clicked() { uploadBlock(Attitude); }
void InstallationGuideForm::on_btn_InstGPSAerialPOSDownload_clicked() { downloadBlock(Antenna); }
void InstallationGuideForm::on_btn_InstGPSAerialPOSUpload_clicked() { uploadBlock(Antenna); }
void InstallationGuideForm::on_btn_MagDecDownload_clicked() { downloadBlock(MagDec); }
void InstallationGuideForm::on_btn_MagDecUpload_clicked() { uploadBlock(MagDec); }
void InstallationGuideForm::on_btn_MagTypeDownload_clicked() { downloadBlock(MagType); }
void InstallationGuideForm::on_btn_MagTypeUpload_clicked() { uploadBlock(MagType); }
void InstallationGuideForm::on_btn_GPSRedMgrDownload_clicked() { downloadBlock(GpsRed); }
void InstallationGuideForm::on_btn_GPSRedMgrUpload_clicked() { uploadBlock(GpsRed); }
void InstallationGuideForm::on_btn_LacParaDownload_clicked() { downloadBlock(LeverArm); }
void InstallationGuideForm::on_btn_LacParaUpload_clicked() { uploadBlock(LeverArm); }

void InstallationGuideForm::on_btnTabGNCPara_clicked()
{
    ui->stkWidget->setCurrentIndex(0);
    setTabButtonStyle(ui->btnTabGNCPara, true);
    setTabButtonStyle(ui->btnTabAvionics, false);
}

void InstallationGuideForm::on_btnTabAvionics_clicked()
{
    ui->stkWidget->setCurrentIndex(1);
    setTabButtonStyle(ui->btnTabGNCPara, false);
    setTabButtonStyle(ui->btnTabAvionics, true);
}

bool InstallationGuideForm::handleOwnSubframe(const uchar *sub, int subLen)
{
    // sub[0] is the subframe id; only relay responses are taken here, any other id returns false.
    if (sub[0] != OVFcsProtocolBase::ID_CAN_TRANS_RESP)
        return false;
    onCANTransResponse(sub, subLen);
    return true;
}

// ---- Avionics modules -----------------------------------------------------------------

void InstallationGuideForm::setClock(std::function<qint64()> now)
{
    // The timers' age checks and the query window both read this clock.
    m_clock = std::move(now);
}

bool InstallationGuideForm::moduleQueryRunning() const
{
    // False before the timers are created by a device that supports modules.
    return m_queryTimer && m_queryTimer->isActive();
}

void InstallationGuideForm::refreshDeviceInfo()
{
    OvParamPage::refreshDeviceInfo();
    // A device without modules loses the known list and the open window, and the cycle stops;
    // updateAMDisplay then hides the module group since the list is empty.
    if (!supportsAvionicsModules(firmwareVersion.deviceCode)) {
        m_modules.clear();
        m_queryAt = -1;
        updateAMDisplay(true);
        if (m_queryTimer)
            m_queryTimer->stop();
        return;
    }
    ui->group_AMCHSetting->show();
    updateAMDisplay(true);
    // Created once, parented to the page so Qt deletes them with it; the window timer is
    // single-shot.
    if (!m_queryTimer) {
        m_queryTimer = new QTimer(this);
        m_queryTimer->setInterval(kQueryIntervalMs);
        connect(m_queryTimer, &QTimer::timeout, this, &InstallationGuideForm::onQueryAvailableAMDevTimeout);
        m_windowTimer = new QTimer(this);
        m_windowTimer->setSingleShot(true);
        m_windowTimer->setInterval(kQueryWindowMs);
        connect(m_windowTimer, &QTimer::timeout, this, &InstallationGuideForm::onUpdateAMDevReqTimeout);
    }
    // QTimer::start restarts a running timer, so a repeated refresh would shift the 4 s cycle
    // without this check.
    if (!m_queryTimer->isActive())
        m_queryTimer->start();
    ui->btnTabGNCPara->show();
    ui->btnTabAvionics->show();
    ui->group_flightLight->show();
}

void InstallationGuideForm::onQueryAvailableAMDevTimeout()
{
    if (!supportsAvionicsModules(firmwareVersion.deviceCode)) {
        ui->group_AMCHSetting->hide();
        return;
    }
    // Visibility is taken from the list before pruning, so a module dropped on this tick still
    // shows until the next one.
    ui->group_AMCHSetting->setVisible(!m_modules.isEmpty());
    const qint64 now = m_clock();
    // The forget example at kQueryIntervalMs applies here: pruning runs before the new queries are
    // sent.
    for (auto it = m_modules.begin(); it != m_modules.end();) {
        if (now - it->lastSeen > kForgetAfterMs)
            it = m_modules.erase(it);
        else
            ++it;
    }
    startAMQuery();
}

void InstallationGuideForm::onUpdateAMDevReqTimeout()
{
    // Closing by timer is a second guard; queryWindowOpen also checks the elapsed time itself.
    m_queryAt = -1;
}

void InstallationGuideForm::startAMQuery()
{
    for (quint8 node : kModuleNodes)
        queryAMDevInfo(node);
    // Stamped after sending, so the window starts with the last request.
    m_queryAt = m_clock();
    if (m_windowTimer)
        m_windowTimer->start();
}

bool InstallationGuideForm::queryWindowOpen() const
{
    // With queries at 10000, an answer at 10999 counts and one at 11000 does not; -1 means closed.
    return m_queryAt >= 0 && m_clock() - m_queryAt < kQueryWindowMs;
}

void InstallationGuideForm::queryAMDevInfo(quint8 node)
{
    // Queries carry serial 0xFFFF, where the set commands carry the module's own serial.
    sendAMRequest(node, DevInfo, 0xFFFF, 0);
}

void InstallationGuideForm::queryAMScope(quint8 node)
{
    sendAMRequest(node, ScopeQuery, 0xFFFF, 0);
}

void InstallationGuideForm::sendAMRequest(quint8 node, quint8 command, quint16 serial, quint8 value)
{
    // Layout: code in bytes 0-1, node 2, command 3, serial 4-5, value 6; bytes 7-9 stay zero.
    QByteArray record(kModuleRecordSize, '\0');
    uchar *p = reinterpret_cast<uchar *>(record.data());
    KrBytes::putU16(p, kModuleRecord);
    p[2] = node;
    p[3] = command;
    KrBytes::putU16(p + 4, serial);
    p[6] = value;
    sendCanRecord(record);
}

void InstallationGuideForm::sendCanRecord(const QByteArray &record)
{
    // Without a protocol or a looper the record is dropped without notice.
    if (!protocol() || !looper)
        return;
    uchar len = uchar(record.size());
    const uchar *sub = protocol()->packCANTransReq(reinterpret_cast<const uchar *>(record.constData()), len);
    const QByteArray request = OvParamCommand::bytes(sub, len);
    // A request the protocol could not build is dropped instead of being queued empty.
    if (!request.isEmpty())
        looper->sendRing.push(request);
}

void InstallationGuideForm::onCANTransResponse(const uchar *sub, int len)
{
    // Every answer of the bus is ten bytes: checked before anything is taken.
    if (!protocol() || len != kResponseSize + 2 || sub[1] != kResponseSize)
        return;
    uchar answer[kResponseSize];
    ushort code = 0;
    ushort n = 0;
    // Decoding must succeed, fill all ten bytes and carry one of the two record codes; anything
    // else is ignored.
    if (protocol()->respondCANTransResponse(sub, code, answer, kResponseSize, n) != 0 || n != kResponseSize
        || (code != 0x00F0 && code != 0x00F1))
        return;
    // The answer mirrors the request layout: node in byte 2, command in 3, serial in 4-5.
    const quint8 node = answer[2];
    const quint8 command = answer[3];
    // The light node is not one of the module nodes, so its acknowledgement is handled before the
    // module filter.
    if (node == kLightNode && command == kLightAck) {
        applyFlightLightAck(answer + 2);
        return;
    }
    if (std::find(std::begin(kModuleNodes), std::end(kModuleNodes), node) == std::end(kModuleNodes))
        return;
    const quint16 serial = KrBytes::getU16(answer + 4);
    const auto known = m_modules.find(serial);
    switch (command) {
    // Device information counts only inside the query window; late answers are ignored, so a
    // module that answers late ages out.
    case DevInfo:
        if (queryWindowOpen())
            takeDeviceInfo(answer);
        break;
    case ScopeQuery:
        if (!queryWindowOpen())
            break;
        if (known != m_modules.end())
            known->scope = answer[6];
        updateAMDisplay(false);
        break;
    case SetChannel:
    case SetScope:
        // Set replies carry the new value in byte 7 and are taken whether or not a window is open.
        if (known != m_modules.end())
            (command == SetChannel ? known->channel : known->scope) = answer[7];
        updateAMDisplay(true);
        break;
    default:
        break;
    }
}

void InstallationGuideForm::takeDeviceInfo(const uchar *answer)
{
    // The serial is the key, so repeated answers from one module renew its entry instead of adding
    // another.
    const quint16 serial = KrBytes::getU16(answer + 4);
    auto it = m_modules.find(serial);
    if (it == m_modules.end()) {
        // The bus decides how many serials come; the page keeps a few.
        if (m_modules.size() >= MaxModules)
            return;
        AMDevInfo m;
        m.serial = serial;
        // The channel is taken only when the module is first seen; after that only set replies
        // change it.
        m.channel = answer[9];
        it = m_modules.insert(serial, m);
    }
    // Version bytes 6, 7 and 8 and the time seen are renewed on every answer.
    it->major = answer[6];
    it->minor = answer[7];
    it->patch = answer[8];
    it->lastSeen = m_clock();
    updateAMDisplay(false);
    // The scope is asked for only while at most two modules are known, the number of rows.
    if (m_modules.size() <= 2)
        queryAMScope(kScopeNode);
}

void InstallationGuideForm::updateAMDisplay(bool quiet)
{
    if (m_modules.isEmpty()) {
        ui->group_AMCHSetting->hide();
        // Forgetting the warned set means a later crowd of modules warns again.
        m_warnedModules.clear();
        return;
    }
    // Row i shows the i-th entry of the map's order, the same order setModuleChannel and
    // setModuleScope use, so button i acts on the module of row i.
    const QList<quint16> serials = m_modules.keys();
    // With serials A, B, C the warning shows once; adding D warns again; going back to two resets
    // it, so a third module warns anew.
    if (serials.size() <= 2) {
        m_warnedModules.clear();
    } else if (!quiet && serials != m_warnedModules) {
        // Once for each set of modules, not with every answer.
        m_warnedModules = serials;
        OvDialogService::information(nullptr, tr("MsgInfo"), tr("MsgMorethan2AMPlsCheck"), QMessageBox::Ok);
    }

    struct Widgets
    {
        QLabel *device;
        QLabel *channel;
        QPushButton *setChannel;
        QLabel *scope;
        QPushButton *setScope;
    };
    const Widgets shown[2] = {
        {ui->label_AM1Dev, ui->label_AM1CurCHState, ui->btn_SetAM1CH, ui->label_AM1CurScopState, ui->btn_SetAM1Scope},
        {ui->label_AM2Dev, ui->label_AM2CurCHState, ui->btn_SetAM2CH, ui->label_AM2CurScopeState, ui->btn_SetAM2Scope},
    };
    const QList<AMDevInfo> modules = m_modules.values();
    for (int i = 0; i < 2; ++i) {
        const Widgets &w = shown[i];
        // Rows past the number of modules are hidden.
        const bool present = i < modules.size();
        for (QWidget *widget : {static_cast<QWidget *>(w.device), static_cast<QWidget *>(w.channel),
                                static_cast<QWidget *>(w.scope), static_cast<QWidget *>(w.setScope)})
            widget->setVisible(present);
        if (!present) {
            w.setChannel->hide();
            continue;
        }
        const AMDevInfo &m = modules.at(i);
        // Serial 0x1A2B, version 1.2.3 shows as "SN:1A2B" over "V:1.2.3".
        w.device->setToolTip(QStringLiteral("SN:%1\nV:%2.%3.%4")
                                 .arg(QString::number(m.serial, 16).toUpper())
                                 .arg(m.major)
                                 .arg(m.minor)
                                 .arg(m.patch));
        // Channel 0 shows CH1 and offers CH2, channel 1 the reverse; any other value is unknown.
        if (m.channel <= 1) {
            w.channel->setText(m.channel == 0 ? tr("LabCH1AM") : tr("LabCH2AM"));
            w.setChannel->setText(m.channel == 0 ? tr("BtnSetToCH2") : tr("BtnSetToCH1"));
            enableAndShow(w.setChannel);
        } else {
            w.channel->setText(tr("LabUnkownCHAM"));
            // Module 1 loses its button; module 2's row stays whole, the
            // button disabled.
            w.setChannel->setEnabled(false);
            w.setChannel->setVisible(i == 1);
        }
        // Any nonzero scope shows UAV and offers the avionics scope; zero the reverse.
        w.scope->setText(m.scope != 0 ? tr("LabUAV") : tr("LabAvionics"));
        w.setScope->setText(m.scope != 0 ? tr("BtnSetAvionicsScope") : tr("BtnSetUAVScope"));
    }
}

void InstallationGuideForm::setModuleChannel(int index)
{
    const QList<AMDevInfo> modules = m_modules.values();
    // A missing row or an unknown channel sends nothing, since there is no other channel to switch
    // to.
    if (index >= modules.size() || modules.at(index).channel > 1)
        return;
    const AMDevInfo &m = modules.at(index);
    for (quint8 node : kModuleNodes)
        sendAMRequest(node, SetChannel, m.serial, m.channel == 0 ? 1 : 0);
}

void InstallationGuideForm::setModuleScope(int index)
{
    const QList<AMDevInfo> modules = m_modules.values();
    if (index >= modules.size())
        return;
    const AMDevInfo &m = modules.at(index);
    // Zero asks for 1, any nonzero scope for 0.
    for (quint8 node : {quint8(0x41), quint8(0x5C)})
        sendAMRequest(node, SetScope, m.serial, m.scope == 0 ? 1 : 0);
}

void InstallationGuideForm::on_btn_SetAM1CH_clicked() { setModuleChannel(0); }
void InstallationGuideForm::on_btn_SetAM2CH_clicked() { setModuleChannel(1); }
void InstallationGuideForm::on_btn_SetAM1Scope_clicked() { setModuleScope(0); }
void InstallationGuideForm::on_btn_SetAM2Scope_clicked() { setModuleScope(1); }

// ---- Flight light ---------------------------------------------------------------------

void InstallationGuideForm::initFlightLightGroups()
{
    // Each group is exclusive and checks its default button when made; setChecked emits no
    // idClicked, so that default reaches no handler.
    const auto group = [this](const QVector<QPair<QAbstractButton *, int>> &buttons, QAbstractButton *checked) {
        auto *g = new QButtonGroup(this);
        g->setExclusive(true);
        for (const auto &b : buttons)
            g->addButton(b.first, b.second);
        checked->setChecked(true);
        return g;
    };
    m_lightModes = group({{ui->rbtnFlightMode, FlightMode}, {ui->rbtnStateMode, StateMode}}, ui->rbtnStateMode);
    connect(m_lightModes, &QButtonGroup::idClicked, this,
            &InstallationGuideForm::onFlightLightModeBtnGroupClicked);
    // Called directly because checking the state-mode button did not emit idClicked.
    onFlightLightModeBtnGroupClicked(StateMode);
    m_lightColors = group({{ui->rbtnRed, Red}, {ui->rbtnGreen, Green}, {ui->rbtnWhite, White},
                           {ui->btnCustomColor, Custom}},
                          ui->rbtnRed);
    m_lightStates = group({{ui->rbtnAlwayBright, Steady}, {ui->rbtnFlash, Flash}}, ui->rbtnAlwayBright);
}

void InstallationGuideForm::onFlightLightModeBtnGroupClicked(int id)
{
    // The operator's colour and state count in flight mode only.
    const bool flight = id == FlightMode;
    // Outside flight mode every colour and state control is disabled.
    for (QWidget *w : {static_cast<QWidget *>(ui->labelLightColor), static_cast<QWidget *>(ui->labelLightState),
                       static_cast<QWidget *>(ui->rbtnRed), static_cast<QWidget *>(ui->rbtnGreen),
                       static_cast<QWidget *>(ui->rbtnWhite), static_cast<QWidget *>(ui->btnCustomColor),
                       static_cast<QWidget *>(ui->rbtnAlwayBright), static_cast<QWidget *>(ui->rbtnFlash)})
        w->setEnabled(flight);
    ui->labelFlightState->setStyleSheet(flight ? kFlightPicture : kStatePicture);
}

QByteArray InstallationGuideForm::flightLightRecord() const
{
    // Flags: colour code in bits 0-2, state in 3-4, mode in 5-6.
    const bool flightMode = m_lightModes->checkedId() == FlightMode;
    // Flight mode is code 1 and state mode 3; mode 2 is used only for a custom colour sent as its
    // red, green and blue bytes.
    int mode = flightMode ? 1 : 3;
    int colour = 0;
    uint rgb = 0x646464; // 100, 100, 100 unless the colour travels in them
    switch (m_lightColors->checkedId()) {
    case Green:
        colour = 3;
        break;
    case White:
        colour = 7;
        break;
    case Custom: {
        static const QMap<uint, int> palette = {
            {0xFF0000, 0}, {0xFFA500, 1}, {0xFFFF00, 2}, {0x0000FF, 5}, {0xA020F0, 6}};
        // A palette colour is sent as its code; any other colour is sent as RGB in flight mode and
        // falls back to code 0 in state mode.
        if (palette.contains(m_customColor)) {
            colour = palette.value(m_customColor);
        } else if (flightMode) {
            mode = 2; // the colour itself, in red, green and blue
            rgb = m_customColor & 0xFFFFFF;
        }
        break;
    }
    default: // red
        break;
    }
    const int state = m_lightStates->checkedId() == Flash ? 2 : 1;
    QByteArray record(12, '\0');
    uchar *p = reinterpret_cast<uchar *>(record.data());
    KrBytes::putU16(p, kLightRecord);
    p[2] = kLightNode;
    p[3] = kLightCommand;
    // Flight mode, green, flashing: 3 | 2 << 3 | 1 << 5 = 51 (0x33); state mode, red, steady: 0 |
    // 1 << 3 | 3 << 5 = 104 (0x68).
    p[4] = uchar(colour | state << 3 | mode << 5);
    p[5] = uchar(rgb >> 16);
    p[6] = uchar(rgb >> 8);
    p[7] = uchar(rgb);
    KrBytes::putU16(p + 8, 600);
    KrBytes::putU16(p + 10, 250);
    return record;
}

void InstallationGuideForm::on_btn_FlightLightUpload_clicked()
{
    sendCanRecord(flightLightRecord());
}

void InstallationGuideForm::applyFlightLightAck(const uchar *reply)
{
    // reply is the answer from byte 2, so reply[2] is answer byte 4; zero shows green, anything
    // else red.
    ui->label_FlightLightRxDataIcon->setColor(reply[2] == 0 ? Qt::green : Qt::red);
    ui->label_FlightLightRxDataIcon->flash();
}

uint InstallationGuideForm::pickCustomColor(bool *valid, bool *cancelled)
{
    // Created once without a parent and kept in m_colorDialog, so later picks reuse it and
    // retranslate reaches it.
    if (!m_colorDialog)
        m_colorDialog.reset(new OvFLCustomColorMgrForm(nullptr));
    // Accepted, validity is what the dialog reports; cancelled, red is returned as valid.
    if (m_colorDialog->exec() == QDialog::Accepted) {
        *cancelled = false;
        return m_colorDialog->customColor(valid);
    }
    *valid = true;
    *cancelled = true;
    return kRed;
}

void InstallationGuideForm::on_btnCustomColor_clicked(bool)
{
    bool valid = false;
    bool cancelled = false;
    const uint colour = pickCustomColor(&valid, &cancelled);
    // An invalid colour is reported; either way red is restored and its button checked.
    if (cancelled || !valid) {
        if (!cancelled)
            OvDialogService::information(nullptr, tr("MsgInfo"), tr("MsgInvalidCustomColor"), QMessageBox::Ok);
        m_customColor = kRed;
        ui->rbtnRed->setChecked(true);
        return;
    }
    // Red, white or green checks its own button, so flightLightRecord sends that fixed code; any
    // other colour leaves the selection as the click left it.
    m_customColor = colour;
    // A colour of the row shows as its own button, and is sent as it.
    if (colour == kRed)
        ui->rbtnRed->setChecked(true);
    else if (colour == 0xFFFFFF)
        ui->rbtnWhite->setChecked(true);
    else if (colour == 0x00FF00)
        ui->rbtnGreen->setChecked(true);
}
