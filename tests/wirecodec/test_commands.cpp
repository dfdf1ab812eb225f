// Flight-controller command set of OVFcsProtocolBase: builders, reply
// parsers, records, telemetry predicates and static helpers.
#include "ovfcsprotocolbase.h"
#include "wiretestsupport.h"

#include <QtCore/QByteArray>
#include <QtCore/QMap>
#include <QtTest/QtTest>

#include <cstring>
#include <functional>
#include <thread>

namespace {

using wiretest::bytes;
using wiretest::makeFcsFrame;
using wiretest::seq;
using wiretest::u;

// A concrete flight-controller protocol before the vehicle classes exist.
class TestFcs : public wiretest::ConcreteProtocol<TestFcs, OVFcsProtocolBase>
{
public:
    // Protocol type 1 is set here, and fromBuffer and isExtern return fixed values, so the base
    // class's command set can be exercised on its own.
    TestFcs() { m_protocolType = 1; }
    bool fromBuffer(const uchar *, uchar) override { return false; }
    bool isExtern() const override { return false; }

    // Writes byte 3 of the outgoing frame buffer and of the receive accumulator, the offset where
    // isAirborneData looks for the id. telemetryPredicates sets the two to different ids to tell
    // which one each overload reads.
    void setBufferIds(uchar frameBufferId, uchar accumulatorId)
    {
        m_frameBuffer[3] = frameBufferId;
        m_receiveBuffer[3] = accumulatorId;
    }
    // Exposes the per-object heartbeat bytes, so tests can check that heartbeat() builds there and
    // that assign and clone copy them.
    const uchar *heartbeatTemplate() const { return m_heartbeat; }
};

// Writable view of a buffer the code under test fills.
uchar *u(QByteArray &b) { return reinterpret_cast<uchar *>(b.data()); }

// QByteArray::fromHex skips characters that are not hex digits, so the spaced strings below decode
// the same as unspaced ones.
QByteArray hex(const char *h) { return QByteArray::fromHex(h); }
// The 0x5A fill marks bytes the code under test left alone. A byte still 0x5A after a call was not
// written, or was written with that same value.
QByteArray sentinel(int n) { return QByteArray(n, char(0x5A)); }

// The eight-byte code for builders that demand one; when given a null pointer instead, they build
// nothing.
const QByteArray kAuth = hex("0102030405060708");

// ---- Builders by name --------------------------------------------------------

using Builder = std::function<const uchar *(TestFcs &, uchar &)>;

// Maps each row name of builders_data to a call on a fresh TestFcs, where the uchar& carries the
// length in and out. The source arrays are function statics, so the pointers passed to builders
// stay valid for every row. The 255-byte array leaves room for the oversize rows of 249 to 252
// bytes.
const QMap<QString, Builder> &builders()
{
    static const QByteArray rec26 = seq(26);
    static const QByteArray data5 = hex("0a0b0c0d0e");
    static const QByteArray big = seq(255);
    static const QMap<QString, Builder> map = {
        {"downloadCtrlPara 0x123 MR", [](TestFcs &p, uchar &l) { return p.downloadCtrlPara(0x123, 1, l); }},
        {"downloadCtrlPara 0x123 FW", [](TestFcs &p, uchar &l) { return p.downloadCtrlPara(0x123, 2, l); }},
        {"downloadCtrlPara 0x123 QP", [](TestFcs &p, uchar &l) { return p.downloadCtrlPara(0x123, 3, l); }},
        {"downloadCtrlPara 0x94 QP", [](TestFcs &p, uchar &l) { return p.downloadCtrlPara(0x94, 3, l); }},
        {"downloadCtrlPara masks id", [](TestFcs &p, uchar &l) { return p.downloadCtrlPara(0x7123, 1, l); }},
        {"downloadCtrlPara type 4", [](TestFcs &p, uchar &l) { return p.downloadCtrlPara(0x123, 4, l); }},
        {"uploadCtrlPara 0xF02 QP", [](TestFcs &p, uchar &l) { return p.uploadCtrlPara(0x0F02, 3, u(data5), 5, l); }},
        {"uploadCtrlPara empty", [](TestFcs &p, uchar &l) { return p.uploadCtrlPara(0x10, 2, nullptr, 0, l); }},
        {"uploadCtrlPara type 0", [](TestFcs &p, uchar &l) { return p.uploadCtrlPara(0x10, 0, u(data5), 5, l); }},
        {"uploadCtrlPara 249 bytes", [](TestFcs &p, uchar &l) { return p.uploadCtrlPara(0x10, 1, u(big), 249, l); }},
        {"uploadCtrlPara 250 bytes", [](TestFcs &p, uchar &l) { return p.uploadCtrlPara(0x10, 1, u(big), 250, l); }},
        {"uploadCtrlPara null data", [](TestFcs &p, uchar &l) { return p.uploadCtrlPara(0x10, 1, nullptr, 4, l); }},
        {"enterUpdateMode", [](TestFcs &p, uchar &l) { return p.enterUpdateMode(l); }},
        {"saveParam", [](TestFcs &p, uchar &l) { return p.saveParam(l); }},
        {"loadDefaultParam", [](TestFcs &p, uchar &l) { return p.loadDefaultParam(l); }},
        {"getPlaneMark", [](TestFcs &p, uchar &l) { return p.getPlaneMark(l); }},
        {"getFcsVersion", [](TestFcs &p, uchar &l) { return p.getFcsVersion(l); }},
        {"getFcsCompileTime", [](TestFcs &p, uchar &l) { return p.getFcsCompileTime(l); }},
        {"getFcsSn", [](TestFcs &p, uchar &l) { return p.getFcsSn(0x11, 0x22, l); }},
        {"calibrateCompass null", [](TestFcs &p, uchar &l) { return p.calibrateCompass(nullptr, l); }},
        {"calibrateCompass stop", [](TestFcs &p, uchar &l) { static const uchar z = 0; return p.calibrateCompass(&z, l); }},
        {"calibrateCompass record", [](TestFcs &p, uchar &l) { return p.calibrateCompass(u(rec26), l); }},
        {"SendMagCaliResult null", [](TestFcs &p, uchar &l) { return p.SendMagCaliResult(nullptr, l); }},
        {"SendMagCaliResult record", [](TestFcs &p, uchar &l) { return p.SendMagCaliResult(u(rec26), l); }},
        {"SendExMagCaliResult record", [](TestFcs &p, uchar &l) { return p.SendExMagCaliResult(u(rec26), l); }},
        {"closeNoFlyZone null", [](TestFcs &p, uchar &l) { return p.closeNoFlyZone(nullptr, l); }},
        {"setFlyMode null", [](TestFcs &p, uchar &l) { return p.setFlyMode(5, nullptr, l); }},
        {"setFlyMode bytes", [](TestFcs &p, uchar &l) { return p.setFlyMode(7, u(data5), l); }},
        {"setFlyMode too long", [](TestFcs &p, uchar &l) { return p.setFlyMode(7, u(big), l); }},
        {"uploadRoute", [](TestFcs &p, uchar &l) { return p.uploadRoute(1, 2, l); }},
        {"uploadWaypoint", [](TestFcs &p, uchar &l) { return p.uploadWaypoint(u(rec26), l); }},
        {"uploadWaypoint null", [](TestFcs &p, uchar &l) { return p.uploadWaypoint(nullptr, l); }},
        {"uploadWaypoint 251", [](TestFcs &p, uchar &l) { return p.uploadWaypoint(u(big), l); }},
        {"uploadWaypoint 252", [](TestFcs &p, uchar &l) { return p.uploadWaypoint(u(big), l); }},
        {"confirmUploadRoute", [](TestFcs &p, uchar &l) { return p.confirmUploadRoute(9, 8, l); }},
        {"downloadRoute", [](TestFcs &p, uchar &l) { return p.downloadRoute(3, l); }},
        {"downloadWaypoint", [](TestFcs &p, uchar &l) { return p.downloadWaypoint(1, 2, l); }},
        {"uploadHomingPoint", [](TestFcs &p, uchar &l) { return p.uploadHomingPoint(u(rec26), l); }},
        {"uploadHoveringWaypoint", [](TestFcs &p, uchar &l) { return p.uploadHoveringWaypoint(u(rec26), l); }},
        {"downloadHWaypoint", [](TestFcs &p, uchar &l) { return p.downloadHWaypoint(5, l); }},
        {"switchFlyMode 2 3", [](TestFcs &p, uchar &l) { return p.switchFlyMode(2, 3, l); }},
        {"switchFlyMode carry", [](TestFcs &p, uchar &l) { return p.switchFlyMode(1, 0x13, l); }},
        {"switchLineMode", [](TestFcs &p, uchar &l) { return p.switchLineMode(1, 2, 3, 4, l); }},
        {"setHeightCorrection -1.25", [](TestFcs &p, uchar &l) { return p.setHeightCorrection(-1.25f, l); }},
        {"setHeightCorrection huge", [](TestFcs &p, uchar &l) { return p.setHeightCorrection(5000.0f, l); }},
        {"setHeightCorrection -huge", [](TestFcs &p, uchar &l) { return p.setHeightCorrection(-1e9f, l); }},
        {"getHeightCorrection", [](TestFcs &p, uchar &l) { return p.getHeightCorrection(l); }},
        {"setSideOffsetCorrection", [](TestFcs &p, uchar &l) { return p.setSideOffsetCorrection(2.59f, l); }},
        {"getSideOffsetCorrection", [](TestFcs &p, uchar &l) { return p.getSideOffsetCorrection(l); }},
        {"nitroEngineFlameout", [](TestFcs &p, uchar &l) { return p.nitroEngineFlameout(0x0102, l, u(kAuth)); }},
        {"nitroEngineFlameout no code", [](TestFcs &p, uchar &l) { return p.nitroEngineFlameout(0x0102, l, nullptr); }},
        {"switchParachute open", [](TestFcs &p, uchar &l) { return p.switchParachute(true, l, u(kAuth)); }},
        {"switchParachute closed", [](TestFcs &p, uchar &l) { return p.switchParachute(false, l, u(kAuth)); }},
        {"switchParachute no code", [](TestFcs &p, uchar &l) { return p.switchParachute(true, l, nullptr); }},
        {"readPDRStatus", [](TestFcs &p, uchar &l) { return p.readPDRStatus(l); }},
        {"executePdrCmd", [](TestFcs &p, uchar &l) { return p.executePdrCmd(3, 0x1234, l); }},
        {"cleanAerialPointsInfo", [](TestFcs &p, uchar &l) { return p.cleanAerialPointsInfo(l); }},
        {"takePhoto", [](TestFcs &p, uchar &l) { return p.takePhoto(l); }},
        {"readAerialPointsStatus", [](TestFcs &p, uchar &l) { return p.readAerialPointsStatus(l); }},
        {"readAerialPointsInfo", [](TestFcs &p, uchar &l) { return p.readAerialPointsInfo(0x0102, l); }},
        {"forwardingData2Can", [](TestFcs &p, uchar &l) { return p.forwardingData2Can(u(data5), l); }},
        {"adjustGimbal -3.47 on", [](TestFcs &p, uchar &l) { return p.adjustGimbal(-3.47f, true, l); }},
        {"adjustGimbal 12.5 off", [](TestFcs &p, uchar &l) { return p.adjustGimbal(12.5f, false, l); }},
        {"enterExitSimulation", [](TestFcs &p, uchar &l) { return p.enterExitSimulation(u(data5), l); }},
        {"downloadInstAttAngle", [](TestFcs &p, uchar &l) { return p.downloadInstAttAngle(0, l); }},
        {"uploadInstAttAngle", [](TestFcs &p, uchar &l) { return p.uploadInstAttAngle(u(rec26), l); }},
        {"downloadInstGPSAerialPOS", [](TestFcs &p, uchar &l) { return p.downloadInstGPSAerialPOS(0x81, l); }},
        {"uploadInstGPSAerialPOS", [](TestFcs &p, uchar &l) { return p.uploadInstGPSAerialPOS(u(rec26), l); }},
        {"downloadMagDec", [](TestFcs &p, uchar &l) { return p.downloadMagDec(0, l); }},
        {"uploadMagDec", [](TestFcs &p, uchar &l) { return p.uploadMagDec(u(data5), l); }},
        {"downloadMagType", [](TestFcs &p, uchar &l) { return p.downloadMagType(0, l); }},
        {"uploadMagType", [](TestFcs &p, uchar &l) {
             // Distinct field values let the expected bytes c8 02 01 aa show type before reserved.
             tFCMagType t; t.type = 1; t.reserved = 0xAA;
             return p.uploadMagType(&t, l); }},
        {"uploadMagType null", [](TestFcs &p, uchar &l) { return p.uploadMagType(nullptr, l); }},
        {"downloadGPSRedMgr", [](TestFcs &p, uchar &l) { return p.downloadGPSRedMgr(0, l); }},
        {"uploadGPSRedMgr", [](TestFcs &p, uchar &l) {
             tFCGPSRedType t; t.type = 2; t.reserved = 0x33;
             return p.uploadGPSRedMgr(&t, l); }},
        {"downloadGNCComConfig", [](TestFcs &p, uchar &l) { return p.downloadGNCComConfig(3, l); }},
        {"uploadGNCComConfig", [](TestFcs &p, uchar &l) { return p.uploadGNCComConfig(u(rec26), l); }},
        {"downloadTachometer", [](TestFcs &p, uchar &l) { return p.downloadTachometer(0, l); }},
        {"uploadTachometer", [](TestFcs &p, uchar &l) { return p.uploadTachometer(u(rec26), l); }},
        {"downloadElectricStarter", [](TestFcs &p, uchar &l) { return p.downloadElectricStarter(0, l); }},
        {"uploadElectricStarter", [](TestFcs &p, uchar &l) { return p.uploadElectricStarter(u(rec26), l); }},
        {"getRouteMergeParam", [](TestFcs &p, uchar &l) { return p.getRouteMergeParam(l); }},
        {"setRouteMergeParam", [](TestFcs &p, uchar &l) { return p.setRouteMergeParam(7, l); }},
        {"readPWMVoltage", [](TestFcs &p, uchar &l) { return p.readPWMVoltage(l); }},
        {"setPWMVoltage", [](TestFcs &p, uchar &l) { return p.setPWMVoltage(u(rec26), l); }},
        {"getMulitPlaneFcsId", [](TestFcs &p, uchar &l) { return p.getMulitPlaneFcsId(l); }},
        {"setMulitPlaneFcsId", [](TestFcs &p, uchar &l) { return p.setMulitPlaneFcsId(9, l); }},
        {"setTelPeriod 500", [](TestFcs &p, uchar &l) { return p.setTelPeriod(500, l); }},
        {"getTelPeriod", [](TestFcs &p, uchar &l) { return p.getTelPeriod(l); }},
        {"packCANTransReq", [](TestFcs &p, uchar &l) { return p.packCANTransReq(u(data5), l); }},
        {"packPullCANInfo", [](TestFcs &p, uchar &l) { return p.packPullCANInfo(u(data5), l); }},
        {"packSetCANDevPref", [](TestFcs &p, uchar &l) { return p.packSetCANDevPref(u(rec26), l); }},
        {"packReadCANDevPref", [](TestFcs &p, uchar &l) { return p.packReadCANDevPref(2, l); }},
    };
    return map;
}

// ---- Parsers by name ---------------------------------------------------------

struct Parsed
{
    // A count, a status byte or a negative refusal, depending on the parser.
    int rc;
    QByteArray out; // what the parser left in its outputs
};

using Parser = std::function<Parsed(const TestFcs &, const uchar *, int capacity)>;

// Runs a record parser on a record pre-filled with 0x5A bytes and returns
// the record's bytes afterwards.
template <typename R>
Parsed viaRecord(const std::function<int(R *)> &f)
{
    // R must provide Size, fromBytes and toBytes. Because the record is loaded with the sentinel
    // first, a refused parse shows up as Size bytes of 0x5A. A successful parse shows exactly the
    // bytes copied from the subframe.
    R r;
    const QByteArray init = sentinel(R::Size);
    r.fromBytes(u(init));
    const int rc = f(&r);
    QByteArray out(R::Size, 0);
    r.toBytes(u(out));
    return {rc, out};
}

// status starts at 0x5A, so a parser that does not write through the pointer leaves that byte
// visible in out.
Parsed viaStatus(const std::function<int(uchar *)> &f)
{
    uchar status = 0x5A;
    const int rc = f(&status);
    return {rc, QByteArray(1, char(status))};
}

// For parsers whose whole answer is the return code; out stays empty.
Parsed statusOnly(int rc) { return {rc, QByteArray()}; }

// REC, ACK and ONLY wrap a member call into a Parser of the record, pointer-status or code-only
// shape, ignoring capacity. They are undefined after parsers() so the short names do not reach the
// tests.
#define REC(Type, call) [](const TestFcs &p, const uchar *s, int) { \
        return viaRecord<Type>([&](Type *r) { return p.call(s, r); }); }
#define ACK(call) [](const TestFcs &p, const uchar *s, int) { \
        return viaStatus([&](uchar *st) { return p.call(s, st); }); }
#define ONLY(call) [](const TestFcs &p, const uchar *s, int) { return statusOnly(p.call(s)); }

// Keyed by the parser column of parsers_data. Many rows share one entry and differ only in
// subframe and capacity.
const QMap<QString, Parser> &parsers()
{
    static const QMap<QString, Parser> map = {
        {"respondCommand D0", [](const TestFcs &p, const uchar *s, int) { return statusOnly(p.respondCommand(s, 0xD0)); }},
        {"respondSaveParam", ONLY(respondSaveParam)},
        {"respondLoadDefaultParam", ONLY(respondLoadDefaultParam)},
        {"respondReadPlaneMark", [](const TestFcs &p, const uchar *s, int cap) {
             // capacity is both the buffer size and the limit passed as uchar, so rows keep it
             // below 256.
             QByteArray buf = sentinel(cap);
             const int rc = p.respondReadPlaneMark(s, u(buf), uchar(cap));
             return Parsed{rc, buf}; }},
        {"respondReadFcsVersion", REC(tVer, respondReadFcsVersion)},
        {"respondReadFcsCompileTime", REC(tFcsDateTime, respondReadFcsCompileTime)},
        {"respondCalibrationCompass", ONLY(respondCalibrationCompass)},
        {"respondMagneticRawData", REC(tMagRawData, respondMagneticRawData)},
        {"respondSendMagCaliResult", ONLY(respondSendMagCaliResult)},
        {"respondExMagneticRawData", REC(tMagRawData, respondExMagneticRawData)},
        {"respondSendExMagCaliResult", ONLY(respondSendExMagCaliResult)},
        {"respondCloseNoFlyZone", ONLY(respondCloseNoFlyZone)},
        {"respondSetFlyMode", ONLY(respondSetFlyMode)},
        {"respondUploadRoute", ONLY(respondUploadRoute)},
        {"respondUploadWaypoint", ONLY(respondUploadWaypoint)},
        {"respondConfirmUploadRoute", ONLY(respondConfirmUploadRoute)},
        {"respondDownloadRoute", [](const TestFcs &p, const uchar *s, int cap) {
             // tRoute is two bytes. The point buffer is sized by capacity and passed as null when
             // capacity is 0, so a row can show a parse that fills only the header. out is the two
             // record bytes followed by the point buffer.
             tRoute r;
             const QByteArray init = sentinel(2);
             r.fromBytes(u(init));
             QByteArray point = sentinel(qMax(cap, 0));
             const int rc = p.respondDownloadRoute(s, &r, cap > 0 ? u(point) : nullptr, cap);
             QByteArray out(2, 0);
             r.toBytes(u(out));
             return Parsed{rc, out + point}; }},
        {"respondDownloadWaypoint", REC(tWaypoint, respondDownloadWaypoint)},
        {"respondUploadHomingPoint", ONLY(respondUploadHomingPoint)},
        {"respondUploadHoveringWaypoint", ONLY(respondUploadHoveringWaypoint)},
        {"respondDownloadHWaypoint", REC(tHomingPoint, respondDownloadHWaypoint)},
        {"respondSwitchFlyMode", ONLY(respondSwitchFlyMode)},
        {"respondSwitchFlyMode record", REC(tSwitchFlyMode, respondSwitchFlyMode)},
        {"respondReadPDRStatus", REC(tPlaneDataRecord, respondReadPDRStatus)},
        {"respondReadAerialPointsStatus", REC(tAerialPointsStatus, respondReadAerialPointsStatus)},
        {"respondReadAerialPointsInfo", REC(tAerialPointsInfo, respondReadAerialPointsInfo)},
        {"respondInstAttAngle", REC(tFCInstallAttAngle, respondInstAttAngle)},
        {"respondUploadInstAttAngle", ACK(respondUploadInstAttAngle)},
        {"respondInstGPSAerialPOS", REC(tFCInstallGPSAerialPos, respondInstGPSAerialPOS)},
        {"respondInstGPSAerialPOSEx", REC(tFCInstallGPSAerialPosEx, respondInstGPSAerialPOSEx)},
        {"respondUploadInstGPSAerailPOS", REC(tFCInstallGPSAerialPosAck, respondUploadInstGPSAerailPOS)},
        {"respondDownloadMagDec", REC(tFCMagDec, respondDownloadMagDec)},
        {"respondUploadMagDec", ACK(respondUploadMagDec)},
        {"respondDownloadMagType", REC(tFCMagType, respondDownloadMagType)},
        {"respondUploadMagType", ACK(respondUploadMagType)},
        {"respondDownloadGPSRedMgr", REC(tFCGPSRedType, respondDownloadGPSRedMgr)},
        {"respondUploadGPSRedMgr", ACK(respondUploadGPSRedMgr)},
        {"respondGetGNCComConfig", REC(tGNCComConfigPara, respondGetGNCComConfig)},
        {"respondSetGNCComConfig", ACK(respondSetGNCComConfig)},
        {"respondTachometer", REC(tTachometerPara, respondTachometer)},
        {"respondUploadTachometer", ACK(respondUploadTachometer)},
        {"respondElectricStarter", REC(tEnableElecStarterPara, respondElectricStarter)},
        {"respondUploadElectricStarter", ACK(respondUploadElectricStarter)},
        {"respondGetRouteMergeParam", [](const TestFcs &p, const uchar *s, int) {
             // The output is a reference, so 0x5A survives in out when the parser refuses.
             uchar v = 0x5A;
             const int rc = p.respondGetRouteMergeParam(s, v);
             return Parsed{rc, QByteArray(1, char(v))}; }},
        {"respondSetRouteMergeParam", ONLY(respondSetRouteMergeParam)},
        {"respondReadPWMVoltage", REC(tGNCPWMVoltage, respondReadPWMVoltage)},
        {"respondSetPWMVoltage", ACK(respondSetPWMVoltage)},
        {"respondGetMulitPlaneFcsId", REC(tGetFcsDevIdAck, respondGetMulitPlaneFcsId)},
        {"respondSetMulitPlaneFcsId", ACK(respondSetMulitPlaneFcsId)},
        {"respondSetTelPeriod", ACK(respondSetTelPeriod)},
        {"respondGetTelPeriod", [](const TestFcs &p, const uchar *s, int) {
             // -7 marks an untouched output; out holds the period as decimal text.
             int period = -7;
             const int rc = p.respondGetTelPeriod(s, period);
             return Parsed{rc, QByteArray::number(period)}; }},
        {"respondReadCANDevPrefResponse", REC(tReadCANDevPrefAck, respondReadCANDevPrefResponse)},
        {"respondCANTransResponse", [](const TestFcs &p, const uchar *s, int cap) {
             // code and len start at 0x5A5A and buf at 0x5A. out joins them as code/len/buffer in
             // hex, so one comparison covers all three outputs.
             ushort code = 0x5A5A;
             ushort len = 0x5A5A;
             QByteArray buf = sentinel(cap);
             const int rc = p.respondCANTransResponse(s, code, u(buf), cap, len);
             return Parsed{rc, QByteArray::number(code, 16) + "/" + QByteArray::number(len, 16) + "/" + buf.toHex()}; }},
    };
    return map;
}

#undef REC
#undef ACK
#undef ONLY

} // namespace

class TestCommands : public QObject
{
    Q_OBJECT

private slots:
    void builders_data();
    void builders();
    void builtBytesAreThisThreadsBuffer();
    void parsers_data();
    void parsers();
    void downloadCtrlPara_data();
    void downloadCtrlPara();
    void uploadCtrlPara_data();
    void uploadCtrlPara();
    void ctrlParaIds();
    void fcsSerialNumber();
    void corrections();
    void heartbeatCounterIsShared();
    void heartbeatCounterUnderThreads();
    void assignCopiesHeartbeatTemplate();
    void recordFieldLayouts();
    void telemetryPredicates();
    void protTypeFromId_data();
    void protTypeFromId();
    void protocoltTypeID_data();
    void protocoltTypeID();
    void firstFrameHelpers();
};

// ---- Builders ---------------------------------------------------------------

void TestCommands::builders_data()
{
    // lenIn is the length passed to the builder, and built says whether a pointer is expected.
    // lenOut is what len must hold after a refusal, because some refusals set it to 0 and others
    // leave it as passed.
    QTest::addColumn<QString>("builder");
    QTest::addColumn<int>("lenIn");
    QTest::addColumn<bool>("built");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<int>("lenOut"); // checked when nothing is built

    const QByteArray z8(8, 0);
    const QByteArray rec26 = seq(26);
    const QByteArray data5 = hex("0a0b0c0d0e");
    // For a built row, the expected length is simply the size of expected.
    auto row = [](const char *name, int lenIn, const QByteArray &expected) {
        QTest::newRow(name) << QString::fromLatin1(name) << lenIn << true << expected << int(expected.size());
    };
    auto none = [](const char *name, int lenIn, int lenOut) {
        QTest::newRow(name) << QString::fromLatin1(name) << lenIn << false << QByteArray() << lenOut;
    };

    // The block request is fd, length 2, then a word sent high byte first. Its top nibble encodes
    // the vehicle type and its low 12 bits the block id. Type 1 gives nibble 2, type 2 gives 1 and
    // type 3 gives 3, so 0x123 with type 1 becomes 21 23.
    row("downloadCtrlPara 0x123 MR", 0, hex("fd022123"));
    row("downloadCtrlPara 0x123 FW", 0, hex("fd021123"));
    row("downloadCtrlPara 0x123 QP", 0, hex("fd023123"));
    row("downloadCtrlPara 0x94 QP", 0, hex("fd023094"));
    // 0x7123 builds the same bytes as 0x123, so the id is masked to 12 bits.
    row("downloadCtrlPara masks id", 0, hex("fd022123"));
    // Type 4 has no nibble, so nothing is built and len keeps the 77 it came in with.
    none("downloadCtrlPara type 4", 77, 77);
    // The upload request is fc, a length of 2 plus the data size (7 for five bytes), the same
    // type/id word, then the data. The incoming len of 77 is replaced.
    row("uploadCtrlPara 0xF02 QP", 77, hex("fc073f02") + data5);
    // A null pointer with size 0 is accepted as an empty block of length 2.
    row("uploadCtrlPara empty", 9, hex("fc021010"));
    none("uploadCtrlPara type 0", 77, 77);
    // 249 data bytes give length 251 (fb). 250 bytes would need 252, so that row is refused with
    // len set to 0, as is null data with a non-zero size.
    row("uploadCtrlPara 249 bytes", 0, hex("fcfb2010") + seq(249));
    none("uploadCtrlPara 250 bytes", 5, 0);
    none("uploadCtrlPara null data", 5, 0);
    // enterUpdateMode alone has an empty body of length 0; the other plain requests carry one zero
    // byte.
    row("enterUpdateMode", 0, hex("e100"));
    row("saveParam", 0, hex("d00100"));
    row("loadDefaultParam", 0, hex("d10100"));
    row("getPlaneMark", 0, hex("7b0100"));
    row("getFcsVersion", 0, hex("e20100"));
    row("getFcsCompileTime", 0, hex("e30100"));
    // The two arguments become the two body bytes in order.
    row("getFcsSn", 0, hex("ea021122"));
    // A null record sends eight zero bytes whatever len was passed, and a record sends len bytes
    // of itself. The stop form sends only the single byte it points to.
    row("calibrateCompass null", 26, hex("c008") + z8);
    row("calibrateCompass stop", 1, hex("c00100"));
    row("calibrateCompass record", 26, hex("c01a") + rec26);
    row("SendMagCaliResult null", 0, hex("c208") + z8);
    row("SendMagCaliResult record", 26, hex("c21a") + rec26);
    row("SendExMagCaliResult record", 26, hex("cc1a") + rec26);
    // With null, six zero bytes are sent.
    row("closeNoFlyZone null", 0, hex("9106") + QByteArray(6, 0));
    // The body is the mode byte followed by the data. With null, that is eight zero bytes (length
    // 9); with data, len bytes of it (length 3 for two bytes). A len of 251 would need length 252,
    // so it is refused with len 0.
    row("setFlyMode null", 0, hex("920905") + z8);
    row("setFlyMode bytes", 2, hex("9203070a0b"));
    none("setFlyMode too long", 251, 0);
    row("uploadRoute", 0, hex("a0020102"));
    // The waypoint is sent as len bytes. 251 is the largest length that fits in the length byte;
    // 252 is refused with len 0, and so is a null waypoint.
    row("uploadWaypoint", 26, hex("a41a") + rec26);
    none("uploadWaypoint null", 3, 0);
    row("uploadWaypoint 251", 251, hex("a4fb") + seq(251));
    none("uploadWaypoint 252", 252, 0);
    row("confirmUploadRoute", 0, hex("a10100"));
    row("downloadRoute", 0, hex("a20103"));
    row("downloadWaypoint", 0, hex("a3020102"));
    row("uploadHomingPoint", 26, hex("ab1a") + rec26);
    row("uploadHoveringWaypoint", 26, hex("ac1a") + rec26);
    row("downloadHWaypoint", 0, hex("aa0100"));
    // The first argument goes into the high nibble and the second is added. So (1, 0x13) gives
    // 0x10 + 0x13 = 0x23, the same byte as (2, 3). The body is padded with zeros to ten bytes.
    row("switchFlyMode 2 3", 0, hex("200a23") + QByteArray(9, 0));
    row("switchFlyMode carry", 0, hex("200a23") + QByteArray(9, 0));
    // switchLineMode shares id 20: selector byte 60, the four argument bytes, then five zero bytes
    // to fill the ten-byte body.
    row("switchLineMode", 0, hex("200a600102030400000000 00"));
    // Corrections go out as little-endian int16 in tenths; -1.25 becomes -12, sent as f4 ff.
    row("setHeightCorrection -1.25", 0, hex("2602f4ff"));
    // Beyond the int16 range the value is not limited: its low 16 bits go.
    row("setHeightCorrection huge", 0, hex("2602ff7f"));
    row("setHeightCorrection -huge", 0, hex("26020080"));
    row("getHeightCorrection", 0, hex("270100"));
    // 2.59 becomes 25.9 tenths and is sent as 25 (19 00), so the fraction is cut off rather than
    // rounded.
    row("setSideOffsetCorrection", 0, hex("28021900"));
    row("getSideOffsetCorrection", 0, hex("290100"));
    // The 16-bit argument goes little-endian (0x0102 as 02 01), followed by the eight-byte code,
    // for length 10. Without a code nothing is built and len becomes 0.
    row("nitroEngineFlameout", 0, hex("2a0a0201") + kAuth);
    none("nitroEngineFlameout no code", 12, 0);
    // One byte, 1 for open and 0 for closed, then the code, for length 9.
    row("switchParachute open", 0, hex("2b0901") + kAuth);
    row("switchParachute closed", 0, hex("2b0900") + kAuth);
    none("switchParachute no code", 11, 0);
    row("readPDRStatus", 0, hex("b40100"));
    // The command byte, then 0x1234 little-endian as 34 12.
    row("executePdrCmd", 0, hex("b503033412"));
    row("cleanAerialPointsInfo", 0, hex("ba0100"));
    row("takePhoto", 0, hex("bd0100"));
    row("readAerialPointsStatus", 0, hex("be0100"));
    // 0x0102 goes little-endian as 02 01.
    row("readAerialPointsInfo", 0, hex("bf020201"));
    row("forwardingData2Can", 5, hex("ca05") + data5);
    // This shares id ca with forwardingData2Can. The ten-byte body starts with c0 when the flag is
    // true and c1 when false, then a zero byte. Next is the angle in tenths as little-endian
    // int16: -3.47 gives -34 (de ff) and 12.5 gives 125 (7d 00). Six zero bytes follow.
    row("adjustGimbal -3.47 on", 0, hex("ca0ac000deff000000000000"));
    row("adjustGimbal 12.5 off", 0, hex("ca0ac1007d00000000000000"));
    row("enterExitSimulation", 5, hex("fe05") + data5);
    row("downloadInstAttAngle", 0, hex("f10100"));
    // Record uploads send len bytes of the record, here the first 12 bytes of rec26.
    row("uploadInstAttAngle", 12, hex("f00c") + seq(12));
    row("downloadInstGPSAerialPOS", 0, hex("f30181"));
    row("uploadInstGPSAerialPOS", 17, hex("f211") + seq(17));
    row("downloadMagDec", 0, hex("c70100"));
    row("uploadMagDec", 2, hex("c6020a0b"));
    row("downloadMagType", 0, hex("c90100"));
    // Fixed records ignore the incoming len: 99 goes in and the two bytes of tFCMagType come out.
    // With null, nothing is built and len becomes 0.
    row("uploadMagType", 99, hex("c80201aa"));
    none("uploadMagType null", 2, 0);
    row("downloadGPSRedMgr", 0, hex("d50100"));
    row("uploadGPSRedMgr", 0, hex("d4020233"));
    row("downloadGNCComConfig", 0, hex("df0103"));
    row("uploadGNCComConfig", 13, hex("de0d") + seq(13));
    row("downloadTachometer", 0, hex("600100"));
    row("uploadTachometer", 6, hex("6106") + seq(6));
    row("downloadElectricStarter", 0, hex("6a0100"));
    row("uploadElectricStarter", 5, hex("6b05") + seq(5));
    row("getRouteMergeParam", 0, hex("a50100"));
    // The value byte is padded with zeros to a 16-byte body, the same layout as
    // setMulitPlaneFcsId.
    row("setRouteMergeParam", 0, hex("a61007") + QByteArray(15, 0));
    row("readPWMVoltage", 0, hex("6d0100"));
    row("setPWMVoltage", 14, hex("6c0e") + seq(14));
    row("getMulitPlaneFcsId", 0, hex("e50100"));
    row("setMulitPlaneFcsId", 0, hex("e41009") + QByteArray(15, 0));
    // 500 as little-endian 16 bits is f4 01.
    row("setTelPeriod 500", 0, hex("da02f401"));
    row("getTelPeriod", 0, hex("db0100"));
    row("packCANTransReq", 5, hex("5b05") + data5);
    row("packPullCANInfo", 5, hex("5c05") + data5);
    row("packSetCANDevPref", 8, hex("5d08") + seq(8));
    row("packReadCANDevPref", 0, hex("5e0102"));
}

void TestCommands::builders()
{
    QFETCH(QString, builder);
    QFETCH(int, lenIn);
    QFETCH(bool, built);
    QFETCH(QByteArray, expected);
    QFETCH(int, lenOut);

    // A row naming no builder fails here rather than calling an empty std::function.
    QVERIFY2(::builders().contains(builder), qPrintable(builder));

    TestFcs proto;
    // len is in-out. The builder reads the payload length from it and writes back the built size,
    // or on refusal either 0 or the unchanged input.
    uchar len = uchar(lenIn);
    const uchar *out = ::builders().value(builder)(proto, len);
    if (!built) {
        QVERIFY(out == nullptr);
        QCOMPARE(int(len), lenOut);
        return;
    }
    QVERIFY(out != nullptr);
    QCOMPARE(int(len), expected.size());
    // Comparing spaced hex makes a failure show which byte differs.
    QCOMPARE(bytes(out, len).toHex(' '), expected.toHex(' '));
}

void TestCommands::builtBytesAreThisThreadsBuffer()
{
    // A build on another thread leaves this thread's result intact.
    TestFcs proto;
    uchar len = 0;
    // mine points into the build buffer. It is checked after another thread has run 100 builds on
    // the same object, so that thread's builds must not touch this thread's buffer.
    const uchar *mine = proto.saveParam(len);
    QVERIFY(mine);
    std::thread other([&proto] {
        uchar l = 0;
        for (int i = 0; i < 100; ++i)
            proto.setTelPeriod(ushort(i), l);
    });
    other.join();
    QCOMPARE(bytes(mine, len), hex("d00100"));

    // The heartbeat builds into the object's template, not the build buffer.
    uchar hl = 0;
    // The heartbeat is assembled in the object's own four-byte template and returned from there. A
    // later getFcsVersion build leaves it intact, with byte 0 at 0x10 and byte 3 holding the
    // argument.
    const uchar *hb = proto.heartbeat(0x42, hl);
    QCOMPARE(hb, proto.heartbeatTemplate());
    proto.getFcsVersion(len);
    QCOMPARE(hb[0], uchar(0x10));
    QCOMPARE(hb[3], uchar(0x42));
}

// ---- Generic parsers -----------------------------------------------------------

void TestCommands::parsers_data()
{
    QTest::addColumn<QString>("parser");
    QTest::addColumn<QByteArray>("subframe");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("out");

    // capacity defaults to 0, which parsers without an output buffer ignore.
    auto row = [](const char *tag, const char *parser, const QByteArray &s, int rc, const QByteArray &out,
                  int capacity = 0) {
        QTest::newRow(tag) << QString::fromLatin1(parser) << s << capacity << rc << out;
    };
    const QByteArray none;

    // Generic acknowledgement and one-byte replies.
    row("command ok", "respondCommand D0", hex("d00103"), 3, none);
    row("command two bytes", "respondCommand D0", hex("d0020000"), -2, none);
    row("command foreign", "respondCommand D0", hex("d10100"), -1, none);
    row("save ok", "respondSaveParam", hex("d00100"), 0, none);
    row("save long", "respondSaveParam", hex("d0020000"), -1, none);
    row("load default", "respondLoadDefaultParam", hex("d10104"), 4, none);
    row("calibrate", "respondCalibrationCompass", hex("c00101"), 1, none);
    row("calibrate foreign", "respondCalibrationCompass", hex("c20101"), -1, none);
    row("mag result", "respondSendMagCaliResult", hex("c20100"), 0, none);
    row("ex mag result", "respondSendExMagCaliResult", hex("cc0102"), 2, none);
    row("no-fly", "respondCloseNoFlyZone", hex("910103"), 3, none);
    row("fly mode", "respondSetFlyMode", hex("920100"), 0, none);
    row("fly mode long", "respondSetFlyMode", hex("92020000"), -1, none);
    row("upload route", "respondUploadRoute", hex("a00100"), 0, none);
    row("upload waypoint", "respondUploadWaypoint", hex("a40101"), 1, none);
    row("confirm route", "respondConfirmUploadRoute", hex("a10100"), 0, none);
    row("homing", "respondUploadHomingPoint", hex("ab0100"), 0, none);
    row("hovering", "respondUploadHoveringWaypoint", hex("ac0105"), 5, none);
    row("route merge set", "respondSetRouteMergeParam", hex("a60100"), 0, none);
    row("route merge set long", "respondSetRouteMergeParam", hex("a6020000"), -2, none);

    // Plane mark: capacity bounds the copy.
    row("plane mark", "respondReadPlaneMark", hex("7b03414243"), 0, hex("414243") + sentinel(13), 16);
    row("plane mark exact", "respondReadPlaneMark", hex("7b03414243"), 0, hex("414243"), 3);
    row("plane mark too big", "respondReadPlaneMark", hex("7b03414243"), -1, sentinel(2), 2);
    row("plane mark foreign", "respondReadPlaneMark", hex("7c03414243"), -1, sentinel(16), 16);

    // Version and build time.
    row("version", "respondReadFcsVersion", hex("e20402010307"), 0, hex("02010307"));
    row("version zero status", "respondReadFcsVersion", hex("e20100"), -2, sentinel(4));
    row("version status", "respondReadFcsVersion", hex("e20105"), 5, sentinel(4));
    row("version bad length", "respondReadFcsVersion", hex("e203010203"), -1, sentinel(4));
    row("version foreign", "respondReadFcsVersion", hex("e30402010307"), -1, sentinel(4));
    // The build time needs exactly seven bytes; six are refused with -1.
    row("build time", "respondReadFcsCompileTime", hex("e307e807050c0e1e2d"), 0, hex("e807050c0e1e2d"));
    row("build time zero status", "respondReadFcsCompileTime", hex("e30100"), -2, sentinel(7));
    row("build time bad length", "respondReadFcsCompileTime", hex("e306e807050c0e1e"), -1, sentinel(7));

    // Copy-k records and their refusals.
    row("mag raw", "respondMagneticRawData", hex("c1060100ffff0080"), 0, hex("0100ffff0080"));
    row("mag raw short", "respondMagneticRawData", hex("c1050100ffff00"), -1, sentinel(6));
    row("mag raw external id", "respondMagneticRawData", hex("cb060100ffff0080"), -1, sentinel(6));
    row("ex mag raw", "respondExMagneticRawData", hex("cb06010002000300"), 0, hex("010002000300"));
    row("inst att", "respondInstAttAngle", hex("f10c") + hex("0000c03f000000c00000b442"), 0,
        hex("0000c03f000000c00000b442"));
    row("inst att status only", "respondInstAttAngle", hex("f10100"), -1, sentinel(12));
    row("inst gps", "respondInstGPSAerialPOS", hex("f311") + seq(17), 0, seq(17));
    row("inst gps short", "respondInstGPSAerialPOS", hex("f310") + seq(16), -1, sentinel(17));
    row("inst gps ex", "respondInstGPSAerialPOSEx", hex("f311") + seq(17, 9), 0, seq(17, 9));
    // The upload acknowledgement record is two bytes, so a 17-byte body the size of the position
    // record is refused.
    row("inst gps ack", "respondUploadInstGPSAerailPOS", hex("f2020100"), 0, hex("0100"));
    row("inst gps ack 17", "respondUploadInstGPSAerailPOS", hex("f211") + seq(17), -1, sentinel(2));
    row("mag dec", "respondDownloadMagDec", hex("c702f6ff"), 0, hex("f6ff"));
    row("mag type", "respondDownloadMagType", hex("c9020201"), 0, hex("0201"));
    row("mag type 3 bytes", "respondDownloadMagType", hex("c903020100"), -1, sentinel(2));
    row("gps red", "respondDownloadGPSRedMgr", hex("d5020100"), 0, hex("0100"));
    row("com config", "respondGetGNCComConfig", hex("df0d") + seq(13), 0, seq(13));
    row("com config 12", "respondGetGNCComConfig", hex("df0c") + seq(12), -1, sentinel(13));
    row("tachometer", "respondTachometer", hex("6006") + seq(6), 0, seq(6));
    row("starter", "respondElectricStarter", hex("6a05") + seq(5), 0, seq(5));
    row("pwm voltage", "respondReadPWMVoltage", hex("6d0e") + seq(14), 0, seq(14));
    row("waypoint", "respondDownloadWaypoint", hex("a31a") + seq(26), 0, seq(26));
    // Status replies to record parsers return the status byte, 3 here, and leave the record as
    // sentinel.
    row("waypoint status", "respondDownloadWaypoint", hex("a30103"), 3, sentinel(26));
    row("waypoint short", "respondDownloadWaypoint", hex("a319") + seq(25), -1, sentinel(26));
    row("homing point", "respondDownloadHWaypoint", hex("aa1a") + seq(26, 3), 0, seq(26, 3));
    row("homing point status", "respondDownloadHWaypoint", hex("aa0101"), 1, sentinel(26));
    row("pdr", "respondReadPDRStatus", hex("b40a") + seq(10), 0, seq(10));
    row("pdr status", "respondReadPDRStatus", hex("b40102"), 2, sentinel(10));
    row("pdr short", "respondReadPDRStatus", hex("b409") + seq(9), -1, sentinel(10));
    row("points status", "respondReadAerialPointsStatus", hex("be0410000300"), 0, hex("10000300"));
    row("points status byte", "respondReadAerialPointsStatus", hex("be0104"), 4, sentinel(4));
    row("points info", "respondReadAerialPointsInfo", hex("bf1d") + seq(29), 0, seq(29));
    row("points info short", "respondReadAerialPointsInfo", hex("bf1c") + seq(28), -1, sentinel(29));
    row("fcs id", "respondGetMulitPlaneFcsId", hex("e510") + seq(16), 0, seq(16));
    // A wrong length gives -2 here and for the CAN preference reply, unlike the -1 of the records
    // above.
    row("fcs id 15", "respondGetMulitPlaneFcsId", hex("e50f") + seq(15), -2, sentinel(16));
    row("fcs id foreign", "respondGetMulitPlaneFcsId", hex("e410") + seq(16), -1, sentinel(16));
    row("can pref", "respondReadCANDevPrefResponse", hex("5e08") + seq(8), 0, seq(8));
    row("can pref 7", "respondReadCANDevPrefResponse", hex("5e07") + seq(7), -2, sentinel(8));
    row("can pref foreign", "respondReadCANDevPrefResponse", hex("5d08") + seq(8), -1, sentinel(8));

    // ackOut: the status goes through the pointer; anything else leaves it.
    row("ack inst att", "respondUploadInstAttAngle", hex("f00103"), 0, hex("03"));
    row("ack inst att long", "respondUploadInstAttAngle", hex("f0020300"), -1, hex("5a"));
    row("ack mag dec", "respondUploadMagDec", hex("c60100"), 0, hex("00"));
    row("ack mag type", "respondUploadMagType", hex("c80101"), 0, hex("01"));
    row("ack gps red", "respondUploadGPSRedMgr", hex("d40102"), 0, hex("02"));
    row("ack com config", "respondSetGNCComConfig", hex("de0100"), 0, hex("00"));
    row("ack com config foreign", "respondSetGNCComConfig", hex("df0100"), -1, hex("5a"));
    row("ack tachometer", "respondUploadTachometer", hex("610100"), 0, hex("00"));
    row("ack starter", "respondUploadElectricStarter", hex("6b0101"), 0, hex("01"));
    row("ack pwm voltage", "respondSetPWMVoltage", hex("6c0100"), 0, hex("00"));
    row("ack pwm voltage 2", "respondSetPWMVoltage", hex("6c020000"), -1, hex("5a"));
    row("ack fcs id", "respondSetMulitPlaneFcsId", hex("e40100"), 0, hex("00"));
    row("ack tel period", "respondSetTelPeriod", hex("da0107"), 0, hex("07"));

    // Route: header, one skipped byte, 25 point bytes.
    const QByteArray route = hex("1122ee") + seq(25) + hex("ff");
    // The record takes the header bytes 11 22, ee is skipped, and 25 point bytes follow; the
    // trailing ff lands in neither. A 24-byte point buffer is refused with -2 before anything is
    // written, while capacity 0 fills only the header.
    row("route", "respondDownloadRoute", hex("a21d") + route, 0, hex("1122") + seq(25), 25);
    row("route no point buffer", "respondDownloadRoute", hex("a21d") + route, 0, hex("1122"), 0);
    row("route small point buffer", "respondDownloadRoute", hex("a21d") + route, -2, sentinel(2 + 24), 24);
    row("route status", "respondDownloadRoute", hex("a20102"), 2, sentinel(2 + 25), 25);
    // A length byte of 28 is refused with -1 and nothing is written.
    row("route short", "respondDownloadRoute", hex("a21c") + route.left(28), -1, sentinel(2 + 25), 25);

    // Flight-mode switch.
    const QByteArray flags = hex("0203") + hex("0100000000000001");
    // The mask form ignores the two leading bytes and turns the eight flag bytes into bits. The
    // first and last flags are 1, giving 0x01 | 0x80 = 0x81.
    row("switch mask", "respondSwitchFlyMode", hex("200a") + flags, 0x81, none);
    row("switch status", "respondSwitchFlyMode", hex("200105"), 5, none);
    row("switch bad length", "respondSwitchFlyMode", hex("2003000000"), -1, none);
    row("switch record", "respondSwitchFlyMode record", hex("200a") + flags, 2, flags);
    // The record form shifts a one-byte status into the second byte, so 5 becomes 0x500. It
    // answers a bad length with -2 where the mask form gives -1.
    row("switch record status", "respondSwitchFlyMode record", hex("200105"), 0x500, sentinel(10));
    row("switch record bad length", "respondSwitchFlyMode record", hex("2003000000"), -2, sentinel(10));

    // Route merge value and telemetry period.
    row("route merge", "respondGetRouteMergeParam", hex("a510") + hex("07") + QByteArray(15, 0), 0, hex("07"));
    row("route merge 15", "respondGetRouteMergeParam", hex("a50f") + QByteArray(15, 0), -2, hex("5a"));
    row("route merge foreign", "respondGetRouteMergeParam", hex("a610") + QByteArray(16, 0), -1, hex("5a"));
    // f4 01 is 500. A status reply returns the status and leaves the period at its -7 sentinel.
    row("tel period", "respondGetTelPeriod", hex("db02f401"), 0, "500");
    row("tel period status", "respondGetTelPeriod", hex("db0107"), 7, "-7");
    row("tel period bad length", "respondGetTelPeriod", hex("db03000000"), -2, "-7");

    // CAN transfer response: bounded by the destination.
    row("can response", "respondCANTransResponse", hex("5f03341207"), 0, "1234/3/341207" + sentinel(1).toHex(), 4);
    row("can response exact", "respondCANTransResponse", hex("5f03341207"), 0, "1234/3/341207", 3);
    row("can response too big", "respondCANTransResponse", hex("5f03341207"), -2, "5a5a/5a5a/5a5a", 2);
    row("can response no code", "respondCANTransResponse", hex("5f0134"), -2, "5a5a/5a5a/5a5a5a5a", 4);
    row("can response foreign", "respondCANTransResponse", hex("5e03341207"), -1, "5a5a/5a5a/5a5a5a5a", 4);
}

void TestCommands::parsers()
{
    QFETCH(QString, parser);
    QFETCH(QByteArray, subframe);
    QFETCH(int, capacity);
    QFETCH(int, result);
    QFETCH(QByteArray, out);

    QVERIFY2(::parsers().contains(parser), qPrintable(parser));
    const TestFcs proto;
    const Parsed got = ::parsers().value(parser)(proto, u(subframe), capacity);
    QCOMPARE(got.rc, result);
    QCOMPARE(got.out.toHex(' '), out.toHex(' '));
}

// ---- Parameter blocks --------------------------------------------------------------

void TestCommands::downloadCtrlPara_data()
{
    QTest::addColumn<QByteArray>("subframe");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("result");
    QTest::addColumn<uint>("blockId");
    QTest::addColumn<uint>("vehicleType");
    QTest::addColumn<QByteArray>("data");

    const uint keep = 0xDEAD;
    // rc is the number of data bytes copied, the body length minus the two-byte word: 6 - 2 = 4.
    // The data lands at the start of the buffer and the rest keeps its a5 fill. The word decodes
    // with the request's nibble table, so 2f02 is type 1 and block 0xF02.
    QTest::newRow("mr block") << hex("fc062f02a1b2c3d4") << 8 << 4 << 0xF02u << 1u << hex("a1b2c3d4a5a5a5a5");
    QTest::newRow("fw block") << hex("fc03123477") << 8 << 1 << 0x234u << 2u << hex("77a5a5a5a5a5a5a5");
    // The space inside the hex string is skipped by fromHex.
    QTest::newRow("qp exact fit") << hex("fc063094010203 04") << 4 << 4 << 0x094u << 3u << hex("01020304");
    QTest::newRow("empty block") << hex("fc023094") << 4 << 0 << 0x094u << 3u << hex("a5a5a5a5");
    // A capacity of 3 cannot take 4 bytes, so the result is -2 and id, type and buffer keep their
    // initial values.
    QTest::newRow("does not fit") << hex("fc062f02a1b2c3d4") << 3 << -2 << keep << keep << hex("a5a5a5");
    // Nibbles 4 and 0 name no vehicle type and give -1.
    QTest::newRow("foreign type code") << hex("fc064f02a1b2c3d4") << 8 << -1 << keep << keep << hex("a5a5a5a5a5a5a5a5");
    QTest::newRow("type code 0") << hex("fc060f02a1b2c3d4") << 8 << -1 << keep << keep << hex("a5a5a5a5a5a5a5a5");
    // A one-byte body is too short for the word and gives -2.
    QTest::newRow("too short") << hex("fc012f") << 8 << -2 << keep << keep << hex("a5a5a5a5a5a5a5a5");
    QTest::newRow("foreign id") << hex("fd022f02") << 8 << -1 << keep << keep << hex("a5a5a5a5a5a5a5a5");
}

void TestCommands::downloadCtrlPara()
{
    QFETCH(QByteArray, subframe);
    QFETCH(int, capacity);
    QFETCH(int, result);
    QFETCH(uint, blockId);
    QFETCH(uint, vehicleType);
    QFETCH(QByteArray, data);

    const TestFcs proto;
    // 0xDEAD is outside the 12-bit id range, so a refused parse that wrote nothing is visible.
    uint id = 0xDEAD;
    uint vt = 0xDEAD;
    QByteArray buf(capacity, char(0xA5));
    QCOMPARE(proto.respondDownloadCtrlPara(id, vt, u(subframe), u(buf), capacity), result);
    QCOMPARE(id, blockId);
    QCOMPARE(vt, vehicleType);
    QCOMPARE(buf.toHex(' '), data.toHex(' '));
}

void TestCommands::uploadCtrlPara_data()
{
    QTest::addColumn<QByteArray>("subframe");
    QTest::addColumn<int>("result");
    QTest::addColumn<uint>("blockId");
    QTest::addColumn<uint>("vehicleType");
    QTest::addColumn<int>("status");

    const uint keep = 0xDEAD;
    // The acknowledgement is fa, length 4, the echoed request id fc, the type/id word, then the
    // device's status. A parsed reply returns 1 whatever the status, so a refusal such as status 3
    // is read from st.
    QTest::newRow("fw accepted") << hex("fa04fc112300") << 1 << 0x123u << 2u << 0;
    QTest::newRow("mr refused") << hex("fa04fc2f0203") << 1 << 0xF02u << 1u << 3;
    QTest::newRow("qp") << hex("fa04fc309400") << 1 << 0x094u << 3u << 0;
    // An echo other than fc gives -3, a length other than 4 gives -2, and an unknown nibble or a
    // reply id other than fa gives -1; none of these writes an output.
    QTest::newRow("wrong echo") << hex("fa04fd112300") << -3 << keep << keep << 0x5A;
    QTest::newRow("wrong length") << hex("fa03fc1123") << -2 << keep << keep << 0x5A;
    QTest::newRow("foreign type code") << hex("fa04fc512300") << -1 << keep << keep << 0x5A;
    QTest::newRow("foreign id") << hex("fc04fc112300") << -1 << keep << keep << 0x5A;
}

void TestCommands::uploadCtrlPara()
{
    QFETCH(QByteArray, subframe);
    QFETCH(int, result);
    QFETCH(uint, blockId);
    QFETCH(uint, vehicleType);
    QFETCH(int, status);

    const TestFcs proto;
    uint id = 0xDEAD;
    uint vt = 0xDEAD;
    uchar st = 0x5A;
    QCOMPARE(proto.respondUploadCtrlPara(id, vt, u(subframe), &st), result);
    QCOMPARE(id, blockId);
    QCOMPARE(vt, vehicleType);
    QCOMPARE(int(st), status);
}

void TestCommands::ctrlParaIds()
{
    const TestFcs proto;
    // These return just the block id, or 0 for a reply that is too short, has a wrong echo or
    // length, or is a null pointer.
    QCOMPARE(proto.respondDownloadCtrlParaId(u(hex("fc062f02a1b2c3d4"))), 0xF02);
    QCOMPARE(proto.respondDownloadCtrlParaId(u(hex("fc0130"))), 0);
    QCOMPARE(proto.respondUploadCtrlParaId(u(hex("fa04fc112300"))), 0x123);
    QCOMPARE(proto.respondUploadCtrlParaId(u(hex("fa04fd112300"))), 0);
    QCOMPARE(proto.respondUploadCtrlParaId(u(hex("fa03fc1123"))), 0);
    QCOMPARE(proto.respondDownloadCtrlParaId(nullptr), 0);
    QCOMPARE(proto.respondUploadCtrlParaId(nullptr), 0);
}

void TestCommands::fcsSerialNumber()
{
    const TestFcs proto;
    uchar *text = nullptr;
    uchar len = 0;

    // On success the parser allocates len + 1 bytes with a terminating zero and hands ownership to
    // the caller, who frees them with delete[].
    QCOMPARE(proto.respondGetFcsSn(u(hex("ea03414243")), text, len), 0);
    QVERIFY(text != nullptr);
    QCOMPARE(int(len), 3);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(text)), QByteArray("ABC"));
    QCOMPARE(int(text[3]), 0);
    delete[] text;

    // Status reply and foreign id allocate nothing and leave text as it was.
    text = nullptr;
    // A one-byte reply returns its status and sets len to 1 without allocating. A foreign id
    // returns -1 and leaves both len and text alone.
    QCOMPARE(proto.respondGetFcsSn(u(hex("ea0104")), text, len), 4);
    QVERIFY(text == nullptr);
    QCOMPARE(int(len), 1);
    len = 9;
    QCOMPARE(proto.respondGetFcsSn(u(hex("e903414243")), text, len), -1);
    QVERIFY(text == nullptr);
    QCOMPARE(int(len), 9);
}

void TestCommands::corrections()
{
    const TestFcs proto;
    float v = 99.0f;
    // Values come back as little-endian int16 tenths: f4 ff is -12, read as -1.2, and 19 00 is 25,
    // read as 2.5.
    QCOMPARE(proto.respondGetHeightCorrection(u(hex("2702f4ff")), v), 0);
    QCOMPARE(v, -1.2f);
    QCOMPARE(proto.respondGetSideOffsetCorrection(u(hex("29021900")), v), 0);
    QCOMPARE(v, 2.5f);

    v = 99.0f;
    // Every failure leaves v at 99: a status reply returns 3, a three-byte body returns -2, and
    // the other correction's id returns -1.
    QCOMPARE(proto.respondGetHeightCorrection(u(hex("270103")), v), 3);
    QCOMPARE(proto.respondGetHeightCorrection(u(hex("2703000000")), v), -2);
    QCOMPARE(proto.respondGetHeightCorrection(u(hex("2902f4ff")), v), -1);
    QCOMPARE(proto.respondGetSideOffsetCorrection(u(hex("2702f4ff")), v), -1);
    QCOMPARE(v, 99.0f);
}

// ---- Heartbeat ----------------------------------------------------------------------

void TestCommands::heartbeatCounterIsShared()
{
    TestFcs a;
    TestFcs b;
    uchar len = 0;
    // The heartbeat is 10 02, the counter byte, then the argument. The counter is static across
    // all objects and holds the next value to send. After a's beat, b's beat carries first + 1 and
    // the counter reads first + 2.
    const uchar first = a.heartbeat(7, len)[2];
    QCOMPARE(int(len), 4);
    const uchar *hb = b.heartbeat(9, len);
    QCOMPARE(bytes(hb, len).toHex(' '), (hex("1002") + char(uchar(first + 1)) + char(9)).toHex(' '));
    QCOMPARE(OVFcsProtocolBase::heartbeatCounter(), uchar(first + 2));

    // The counter wraps at 256.
    for (int i = 0; i < 256; ++i)
        a.heartbeat(0, len);
    // 256 beats bring the uchar counter back round to first + 2, so the next beat sends that value
    // again.
    QCOMPARE(a.heartbeat(0, len)[2], uchar(first + 2));
}

void TestCommands::heartbeatCounterUnderThreads()
{
    // Two threads each beat 20000 times on their own objects and share only the static counter.
    // 40000 % 256 is evaluated first and gives 64, so the counter must end at before + 64 modulo
    // 256, and any lost increment would show.
    const uchar before = OVFcsProtocolBase::heartbeatCounter();
    auto beat = [] {
        TestFcs p;
        uchar len = 0;
        for (int i = 0; i < 20000; ++i)
            p.heartbeat(0, len);
    };
    std::thread t1(beat);
    std::thread t2(beat);
    t1.join();
    t2.join();
    // 40000 increments, none lost.
    QCOMPARE(OVFcsProtocolBase::heartbeatCounter(), uchar(before + 40000 % 256));
}

void TestCommands::assignCopiesHeartbeatTemplate()
{
    TestFcs src;
    uchar len = 0;
    src.heartbeat(0x77, len);
    TestFcs dst;
    // assign and clone must both carry over the template, including the argument byte written by
    // src.heartbeat(0x77).
    dst.assign(&src);
    QCOMPARE(bytes(dst.heartbeatTemplate(), 4), bytes(src.heartbeatTemplate(), 4));

    // clone returns a new object that the caller deletes.
    KrProtocolBase *copy = src.clone();
    QCOMPARE(bytes(static_cast<TestFcs *>(copy)->heartbeatTemplate(), 4), bytes(src.heartbeatTemplate(), 4));
    delete copy;
}

// ---- Records ---------------------------------------------------------------------------

void TestCommands::recordFieldLayouts()
{
    const TestFcs proto;

    // Fields are read in declaration order, little-endian. 00 c2 01 00 is 0x0001C200, which is
    // 115200.
    tGNCComConfigPara com;
    QCOMPARE(proto.respondGetGNCComConfig(u(hex("df0d030182 00c20100 01 02 aabbccdd")), &com), 0);
    QCOMPARE(int(com.comIndex), 3);
    QCOMPARE(int(com.receiveFeature), 1);
    QCOMPARE(int(com.sendFeature), 0x82);
    QCOMPARE(com.baudRate, 115200);
    QCOMPARE(int(com.portType), 1);
    QCOMPARE(int(com.invLevel), 2);
    QCOMPARE(int(com.reserved[3]), 0xDD);

    tFCInstallGPSAerialPos gps;
    // e8030000 is 1000, 18fcffff is -1000, 2c01 is 300 and 9cff is -100, all little-endian two's
    // complement.
    QCOMPARE(proto.respondInstGPSAerialPOS(u(hex("f311 01 e8030000 18fcffff 00000000 2c01 9cff")), &gps), 0);
    QCOMPARE(int(gps.antennaId), 1);
    QCOMPARE(gps.x, 1000);
    QCOMPARE(gps.y, -1000);
    QCOMPARE(gps.z, 0);
    QCOMPARE(gps.direction, qint16(300));
    QCOMPARE(gps.pitch, qint16(-100));

    tFCInstallAttAngle att;
    // Floats are IEEE single precision, little-endian, so 0000c03f is 1.5.
    QCOMPARE(proto.respondInstAttAngle(u(hex("f10c 0000c03f 000000c0 0000b442")), &att), 0);
    QCOMPARE(att.pitch, 1.5f);
    QCOMPARE(att.roll, -2.0f);
    QCOMPARE(att.yaw, 90.0f);

    tMagRawData mag;
    // 00 80 is the int16 minimum, -32768.
    QCOMPARE(proto.respondMagneticRawData(u(hex("c106 0100 ffff 0080")), &mag), 0);
    QCOMPARE(mag.x, qint16(1));
    QCOMPARE(mag.y, qint16(-1));
    QCOMPARE(mag.z, qint16(-32768));

    tFcsDateTime t;
    // The first field takes two little-endian bytes; each later field takes one.
    QCOMPARE(proto.respondReadFcsCompileTime(u(hex("e307 e807 05 0c 0e 1e 2d")), &t), 0);
    QCOMPARE(int(t.year), 2024);
    QCOMPARE(int(t.month), 5);
    QCOMPARE(int(t.day), 12);
    QCOMPARE(int(t.second), 45);

    tReadCANDevPrefAck can;
    QCOMPARE(proto.respondReadCANDevPrefResponse(u(hex("5e08 02 01 3412 01 00 c800")), &can), 0);
    QCOMPARE(int(can.channel), 2);
    QCOMPARE(int(can.canId), 0x1234);
    QCOMPARE(int(can.telPeriod), 200);

    tPlaneDataRecord pdr;
    // 00010000 little-endian is 256, and 3200 is 50.
    QCOMPARE(proto.respondReadPDRStatus(u(hex("b40a 00010000 10000000 3200")), &pdr), 0);
    QCOMPARE(pdr.capacity, 256u);
    QCOMPARE(pdr.recorded, 16u);
    QCOMPARE(int(pdr.frequency), 50);

    tAerialPointsInfo pt;
    // 80969800 is 10000000, 00e1f505 is 100000000 and feffffff is -2.
    QCOMPARE(proto.respondReadAerialPointsInfo(
                 u(hex("bf1d 0700 0a00 f6ff 6400 80969800 00e1f505 01000000 feffffff 78563412 09")), &pt),
             0);
    QCOMPARE(int(pt.index), 7);
    QCOMPARE(pt.attitude[1], qint16(-10));
    QCOMPARE(pt.location[0], 10000000);
    QCOMPARE(pt.location[1], 100000000);
    QCOMPARE(pt.location[3], -2);
    QCOMPARE(pt.photoTime, 0x12345678u);
    QCOMPARE(int(pt.counter), 9);

    tGetFcsDevIdAck ids;
    QCOMPARE(proto.respondGetMulitPlaneFcsId(u(hex("e510") + seq(16)), &ids), 0);
    QCOMPARE(ids.id[0], 0x04030201u);
    QCOMPARE(ids.id[3], 0x100F0E0Du);

    // A record written back sends the bytes it was read from.
    tTachometerPara tach;
    // fromBytes followed by toBytes round-trips the bytes unchanged, so a record read from a reply
    // can be sent back as it was read.
    const QByteArray tachBytes = hex("02 0a 11223344");
    tach.fromBytes(u(tachBytes));
    QCOMPARE(int(tach.pinConfig), 2);
    QCOMPARE(int(tach.filter), 10);
    QByteArray back(tTachometerPara::Size, 0);
    tach.toBytes(u(back));
    QCOMPARE(back, tachBytes);
}

// ---- Predicates and static helpers ---------------------------------------------------------

void TestCommands::telemetryPredicates()
{
    const TestFcs proto;
    // Ids 1, 5 and 9 are base, 2, 6 and 10 extern, and 3, 7 and 11 smart battery, following the
    // 1-4, 5-8 and 9-12 groups of protTypeFromId.
    const QList<int> telemetry = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 64, 65, 66, 68, 72, 73, 75, 76};
    const QList<int> base = {1, 5, 9, 73, 75, 76};
    const QList<int> ext = {2, 6, 10};
    const QList<int> battery = {3, 7, 11};
    // Each of the 256 id values is checked against every predicate's list, so adding an id to a
    // predicate or dropping one fails the test.
    for (int id = 0; id < 256; ++id) {
        const uchar u = uchar(id);
        QCOMPARE(proto.isTelemetryData(u), telemetry.contains(id));
        QCOMPARE(proto.isTelemetryDataBase(u), base.contains(id));
        QCOMPARE(proto.isTelemetryDataExtern(u), ext.contains(id));
        QCOMPARE(proto.isTelemetrySmartBattery(u), battery.contains(id));
        // isRouteOper covers a0 to a4, the ids used by uploadRoute, confirmUploadRoute,
        // downloadRoute, downloadWaypoint and uploadWaypoint.
        QCOMPARE(proto.isAirborneData(u), id == 0xBB);
        QCOMPARE(proto.isRouteOper(u), id >= 0xA0 && id <= 0xA4);
        // isHeartbeat is static and true only for 0x10, the heartbeat's first byte.
        QCOMPARE(OVFcsProtocolBase::isHeartbeat(u), id == 0x10);
    }
    // TestFcs reports zero for all three package sizes.
    QCOMPARE(int(proto.packageBaseSize()), 0);
    QCOMPARE(int(proto.packageExternSize()), 0);
    QCOMPARE(int(proto.pdrPackageSize()), 0);

    // false tests the frame buffer, true the receive accumulator.
    TestFcs buffers;
    // Byte 3 of the frame buffer answers isAirborneData(false) and byte 3 of the accumulator
    // answers isAirborneData(true), so swapping the ids swaps the results.
    buffers.setBufferIds(0xBB, 0x09);
    QVERIFY(buffers.isAirborneData(false));
    QVERIFY(!buffers.isAirborneData(true));
    buffers.setBufferIds(0x09, 0xBB);
    QVERIFY(!buffers.isAirborneData(false));
    QVERIFY(buffers.isAirborneData(true));
}

void TestCommands::protTypeFromId_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("type");
    // The rows test the ends of each range: 1-4 give 2, 5-8 give 3, 9-12 give 1 and 13-15 give
    // RC_TELEMETRY_TYPE. A few ids from 64 to 76 are mapped singly, and the rest, including 16,
    // 0xBB and 0xFC, give 0.
    const int rc = OVFcsProtocolBase::RC_TELEMETRY_TYPE;
    const QList<QPair<int, int>> rows = {
        {0, 0}, {1, 2}, {4, 2}, {5, 3}, {8, 3}, {9, 1}, {12, 1}, {13, rc}, {15, rc}, {16, 0}, {63, 0},
        {64, 2}, {65, rc}, {66, rc}, {67, 0}, {68, 3}, {72, 1}, {73, 1}, {74, 0}, {75, 3}, {76, 2},
        {77, 0}, {0xBB, 0}, {0xFC, 0}, {255, 0}};
    for (const auto &r : rows)
        QTest::newRow(qPrintable(QString::number(r.first))) << r.first << r.second;
}

void TestCommands::protTypeFromId()
{
    QFETCH(int, id);
    QFETCH(int, type);
    QCOMPARE(OVFcsProtocolBase::protTypeFromId(uchar(id)), type);
}

void TestCommands::protocoltTypeID_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<int>("len"); // -1: the frame's size
    QTest::addColumn<int>("type");

    const QByteArray mrTel = makeFcsFrame(hex("0903010203"));
    QByteArray badCrc = mrTel;
    // Flipping the low bit of the last byte makes the CRC check fail.
    badCrc[badCrc.size() - 1] = char(badCrc.at(badCrc.size() - 1) ^ 0x01);
    QByteArray badHeader = mrTel;
    // Replacing byte 0 means the header no longer matches.
    badHeader[0] = char(0xAC);

    QTest::newRow("mr telemetry") << mrTel << -1 << 1;
    QTest::newRow("fw telemetry") << makeFcsFrame(hex("0103010203")) << -1 << 2;
    QTest::newRow("qp telemetry") << makeFcsFrame(hex("4b03010203")) << -1 << 3;
    QTest::newRow("rc telemetry") << makeFcsFrame(hex("0d03010203")) << -1 << 258;
    QTest::newRow("unknown id") << makeFcsFrame(hex("7003010203")) << -1 << 0;
    // For parameter replies the type comes from the nibble of the word after the length byte, with
    // the ctrl-para table: 2 gives 1, 1 gives 2, 3 gives 3, and 5 gives 0.
    QTest::newRow("param reply mr") << makeFcsFrame(hex("fc042f020102")) << -1 << 1;
    QTest::newRow("param reply fw") << makeFcsFrame(hex("fc03123401")) << -1 << 2;
    QTest::newRow("param reply qp") << makeFcsFrame(hex("fc023094")) << -1 << 3;
    QTest::newRow("param reply foreign code") << makeFcsFrame(hex("fc025094")) << -1 << 0;
    // A body too short for the word, or a length byte that runs past the frame, gives -2.
    QTest::newRow("param reply too short") << makeFcsFrame(hex("fc0130")) << -1 << -2;
    QTest::newRow("param reply overruns frame") << makeFcsFrame(hex("fc09309401")) << -1 << -2;
    // A body of a single id byte still names the sender; a parameter reply
    // without its length byte is too short.
    QTest::newRow("id-only body") << makeFcsFrame(hex("09")) + hex("0000") << -1 << 1;
    QTest::newRow("param reply id only") << makeFcsFrame(hex("fc")) + hex("0000") << -1 << -2;
    QTest::newRow("bad crc") << badCrc << -1 << 0;
    QTest::newRow("bad header") << badHeader << -1 << 0;
    // len is how many bytes the caller holds. One fewer than the frame needs gives 0, as do 7
    // bytes and a null pointer.
    QTest::newRow("held less than L + 3") << mrTel << mrTel.size() - 1 << 0;
    QTest::newRow("len 7") << makeFcsFrame(hex("0900")) << 7 << 0;
    QTest::newRow("null") << QByteArray() << 10 << 0;
}

void TestCommands::protocoltTypeID()
{
    QFETCH(QByteArray, frame);
    QFETCH(int, len);
    QFETCH(int, type);
    // A default-constructed QByteArray is null and is passed as a null pointer; a len of -1 stands
    // for the frame's full size.
    const uchar *p = frame.isNull() ? nullptr : u(frame);
    QCOMPARE(OVFcsProtocolBase::protocoltTypeID(p, len < 0 ? frame.size() : len), type);
}

void TestCommands::firstFrameHelpers()
{
    const QByteArray tel = makeFcsFrame(hex("0f03010203"));
    const QByteArray abd = makeFcsFrame(hex("bb03010203"));
    const QByteArray cmd = makeFcsFrame(hex("1003010203"));
    // 0f is in the telemetry id set and 10, the heartbeat, is not; isFirstFrameABD tests the first
    // subframe for bb.
    QVERIFY(OVFcsProtocolBase::isFirstFrameTelemetry(u(tel)));
    QVERIFY(!OVFcsProtocolBase::isFirstFrameTelemetry(u(cmd)));
    QVERIFY(OVFcsProtocolBase::isFirstFrameABD(u(abd)));
    QVERIFY(!OVFcsProtocolBase::isFirstFrameABD(u(tel)));
    // Id and length come from the first subframe, whose length byte is 03 in the body passed to
    // makeFcsFrame.
    QCOMPARE(int(OVFcsProtocolBase::firstFrameId(u(abd))), 0xBB);
    QCOMPARE(int(OVFcsProtocolBase::firstFrameLen(u(abd))), 3);
}

QTEST_APPLESS_MAIN(TestCommands)
#include "test_commands.moc"
