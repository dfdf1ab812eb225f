#ifndef OVFCSPROTOCOLBASE_H
#define OVFCSPROTOCOLBASE_H

#include "krprotocolbase.h"
#include "ovfcsrecords.h"

// Common base of the three flight-controller protocols: one builder per
// request and one `respond...` parser per reply.
//
// Builders. Each builds a single subframe [id][n][payload] at the start of
// the calling thread's build buffer (KrProtocolBase::buildBuffer()) and
// returns it; the subframe length (n + 2) comes back through the last
// `uchar& len` argument. The heartbeat alone builds into the object's own
// template. A builder that takes a data pointer without a size reads the
// payload length from `len` on entry. A payload that cannot travel in one
// frame (more than MAX_SUBFRAME_PAYLOAD bytes), or a missing data pointer
// for a non-empty payload, builds nothing: nullptr and len 0. Builders that
// take a typed record always send exactly that record's size.
//
// Parsers take the subframe [id][n][payload] first and read nothing of the
// payload until the id and n have been checked. Unless stated otherwise they
// return -1 for a foreign id (or a null subframe), -2 for a payload length
// they do not accept, the device's status byte for a one-byte reply, and 0
// after filling their record. Outputs are written only on success (or, for
// a status reply, the status output only); a null record or status pointer
// where the reply needs one gives -1. Parsers that copy a variable
// number of bytes take the destination capacity and refuse (-2, nothing
// written) a payload that does not fit.
class WIRECODEC_EXPORT OVFcsProtocolBase : public KrProtocolBase
{
public:
    enum : int {
        // One subframe must fit the 253-byte subframe area of a frame.
        MAX_SUBFRAME_PAYLOAD = 251,
        HEARTBEAT_SIZE = 4,
        AUTH_CODE_SIZE = 8,
        RC_TELEMETRY_TYPE = 258 // protTypeFromId value of RC (yoke) telemetry
    };

    // Subframe ids of the command set.
    enum : uchar {
        ID_HEARTBEAT = 0x10,
        ID_SWITCH_FLY_MODE = 0x20,
        ID_SET_HEIGHT_CORR = 0x26,
        ID_GET_HEIGHT_CORR = 0x27,
        ID_SET_SIDE_CORR = 0x28,
        ID_GET_SIDE_CORR = 0x29,
        ID_NITRO_FLAMEOUT = 0x2A,
        ID_PARACHUTE = 0x2B,
        ID_CAN_TRANS_REQ = 0x5B,
        ID_CAN_PULL_INFO = 0x5C,
        ID_CAN_SET_PREF = 0x5D,
        ID_CAN_READ_PREF = 0x5E,
        ID_CAN_TRANS_RESP = 0x5F,
        ID_TACHOMETER_GET = 0x60,
        ID_TACHOMETER_SET = 0x61,
        ID_STARTER_GET = 0x6A,
        ID_STARTER_SET = 0x6B,
        ID_PWM_VOLTAGE_SET = 0x6C,
        ID_PWM_VOLTAGE_GET = 0x6D,
        ID_PLANE_MARK = 0x7B,
        ID_CLOSE_NO_FLY = 0x91,
        ID_SET_FLY_MODE = 0x92,
        ID_UPLOAD_ROUTE = 0xA0,
        ID_CONFIRM_ROUTE = 0xA1,
        ID_DOWNLOAD_ROUTE = 0xA2,
        ID_DOWNLOAD_WAYPOINT = 0xA3,
        ID_UPLOAD_WAYPOINT = 0xA4,
        ID_GET_ROUTE_MERGE = 0xA5,
        ID_SET_ROUTE_MERGE = 0xA6,
        ID_DOWNLOAD_HWAYPOINT = 0xAA,
        ID_UPLOAD_HOMING = 0xAB,
        ID_UPLOAD_HOVERING = 0xAC,
        ID_PDR_STATUS = 0xB4,
        ID_PDR_CMD = 0xB5,
        ID_CLEAN_AERIAL_POINTS = 0xBA,
        ID_AIRBORNE_DATA = 0xBB,
        ID_TAKE_PHOTO = 0xBD,
        ID_AERIAL_POINTS_STATUS = 0xBE,
        ID_AERIAL_POINTS_INFO = 0xBF,
        ID_CALIBRATE_COMPASS = 0xC0,
        ID_MAG_RAW = 0xC1,
        ID_MAG_CALI_RESULT = 0xC2,
        ID_MAG_DEC_SET = 0xC6,
        ID_MAG_DEC_GET = 0xC7,
        ID_MAG_TYPE_SET = 0xC8,
        ID_MAG_TYPE_GET = 0xC9,
        ID_FORWARD_CAN = 0xCA,
        ID_EX_MAG_RAW = 0xCB,
        ID_EX_MAG_CALI_RESULT = 0xCC,
        ID_SAVE_PARAM = 0xD0,
        ID_LOAD_DEFAULT_PARAM = 0xD1,
        ID_GPS_RED_SET = 0xD4,
        ID_GPS_RED_GET = 0xD5,
        ID_SET_TEL_PERIOD = 0xDA,
        ID_GET_TEL_PERIOD = 0xDB,
        ID_COM_CONFIG_SET = 0xDE,
        ID_COM_CONFIG_GET = 0xDF,
        ID_UPDATE_MODE = 0xE1,
        ID_FCS_VERSION = 0xE2,
        ID_FCS_COMPILE_TIME = 0xE3,
        ID_SET_FCS_ID = 0xE4,
        ID_GET_FCS_ID = 0xE5,
        ID_FCS_SN = 0xEA,
        ID_INST_ATT_SET = 0xF0,
        ID_INST_ATT_GET = 0xF1,
        ID_INST_GPS_SET = 0xF2,
        ID_INST_GPS_GET = 0xF3,
        ID_PARAM_UPLOAD_ACK = 0xFA,
        ID_PARAM_DATA = 0xFC,
        ID_PARAM_REQUEST = 0xFD,
        ID_SIMULATION = 0xFE
    };

    OVFcsProtocolBase();
    ~OVFcsProtocolBase() override;

    // Base assign, then the heartbeat template and spare byte when `other`
    // is a flight-controller protocol as well.
    KrProtocolBase *assign(KrProtocolBase *other) override;

    // ---- Virtual operations, in slot order -------------------------------
    virtual uchar packageBaseSize() const;   // 0 here
    virtual uchar packageExternSize() const; // 0 here
    virtual uchar pdrPackageSize() const;    // 0 here
    virtual int respondCommand(const uchar *sub, uchar id) const;
    virtual bool isTelemetryData(uchar id) const;
    virtual bool isTelemetryDataBase(uchar id) const;
    virtual bool isTelemetryDataExtern(uchar id) const;
    virtual bool isTelemetrySmartBattery(uchar id) const;
    virtual bool isAirborneData(uchar id) const;
    // First subframe id is 0xBB: false tests the frame buffer, true the
    // receive accumulator.
    virtual bool isAirborneData(bool fromAccumulator) const;
    virtual bool fromBuffer(const uchar *data, uchar len) = 0;
    virtual bool isExtern() const = 0;
    virtual bool isRouteOper(uchar id) const;

    // Device and identity.
    virtual const uchar *heartbeat(uchar arg, uchar &len);
    virtual const uchar *enterUpdateMode(uchar &len);
    virtual const uchar *saveParam(uchar &len);
    virtual int respondSaveParam(const uchar *sub) const;
    virtual const uchar *loadDefaultParam(uchar &len);
    virtual int respondLoadDefaultParam(const uchar *sub) const;
    virtual const uchar *getPlaneMark(uchar &len);
    // n <= size: the n payload bytes into buf, 0; n > size: -1, buf untouched.
    virtual int respondReadPlaneMark(const uchar *sub, uchar *buf, uchar size) const;
    virtual const uchar *getFcsVersion(uchar &len);
    virtual int respondReadFcsVersion(const uchar *sub, tVer *v) const;
    virtual const uchar *getFcsCompileTime(uchar &len);
    virtual int respondReadFcsCompileTime(const uchar *sub, tFcsDateTime *t) const;
    virtual const uchar *getFcsSn(uchar a, uchar b, uchar &len);
    // On success `text` receives a new[]-allocated copy of the payload plus
    // a terminating 0 (released by the caller with delete[]); nothing is
    // allocated on any other result.
    virtual int respondGetFcsSn(const uchar *sub, uchar *&text, uchar &len) const;

    // Compass calibration.
    virtual const uchar *calibrateCompass(const uchar *p, uchar &len);
    virtual int respondCalibrationCompass(const uchar *sub) const;
    virtual int respondMagneticRawData(const uchar *sub, tMagRawData *d) const;
    virtual const uchar *SendMagCaliResult(const uchar *p, uchar &len);
    virtual int respondSendMagCaliResult(const uchar *sub) const;
    virtual int respondExMagneticRawData(const uchar *sub, tMagRawData *d) const;
    virtual const uchar *SendExMagCaliResult(const uchar *p, uchar &len);
    virtual int respondSendExMagCaliResult(const uchar *sub) const;

    virtual const uchar *closeNoFlyZone(const uchar *p, uchar &len);
    virtual int respondCloseNoFlyZone(const uchar *sub) const;
    virtual const uchar *setFlyMode(uchar mode, const uchar *p, uchar &len);
    virtual int respondSetFlyMode(const uchar *sub) const;

    // Routes and waypoints.
    virtual const uchar *uploadRoute(uchar a, uchar b, uchar &len);
    virtual int respondUploadRoute(const uchar *sub) const;
    virtual const uchar *uploadWaypoint(const uchar *p, uchar &len);
    virtual int respondUploadWaypoint(const uchar *sub) const;
    virtual const uchar *confirmUploadRoute(uchar a, uchar b, uchar &len);
    virtual int respondConfirmUploadRoute(const uchar *sub) const;
    virtual const uchar *downloadRoute(uchar a, uchar &len);
    // `point` (optional) receives the OV_ROUTE_POINT_SIZE route point bytes;
    // pointSize is its capacity (-2 and nothing written when too small).
    virtual int respondDownloadRoute(const uchar *sub, tRoute *r, uchar *point, int pointSize) const;
    virtual const uchar *downloadWaypoint(uchar a, uchar b, uchar &len);
    virtual int respondDownloadWaypoint(const uchar *sub, tWaypoint *w) const;
    virtual const uchar *uploadHomingPoint(const uchar *p, uchar &len);
    virtual int respondUploadHomingPoint(const uchar *sub) const;
    virtual const uchar *uploadHoveringWaypoint(const uchar *p, uchar &len);
    virtual int respondUploadHoveringWaypoint(const uchar *sub) const;
    virtual const uchar *downloadHWaypoint(int index, uchar &len);
    virtual int respondDownloadHWaypoint(const uchar *sub, tHomingPoint *h) const;

    // Flight mode and route-following mode.
    virtual const uchar *switchFlyMode(uchar a, uchar b, uchar &len);
    virtual const uchar *switchLineMode(uchar a, uchar b, uchar c, uchar d, uchar &len);
    virtual int respondSwitchFlyMode(const uchar *sub) const;
    virtual int respondSwitchFlyMode(const uchar *sub, tSwitchFlyMode *m) const;

    // Corrections (int16 in 0.1 units).
    virtual const uchar *setHeightCorrection(float v, uchar &len);
    virtual const uchar *getHeightCorrection(uchar &len);
    virtual int respondGetHeightCorrection(const uchar *sub, float &v) const;
    virtual const uchar *setSideOffsetCorrection(float v, uchar &len);
    virtual const uchar *getSideOffsetCorrection(uchar &len);
    virtual int respondGetSideOffsetCorrection(const uchar *sub, float &v) const;

    // Emergency commands. `code` points at the controller's 8-byte guard
    // code (AUTH_CODE_SIZE bytes), which the caller supplies; a null code
    // builds nothing (nullptr, len 0).
    virtual const uchar *nitroEngineFlameout(ushort value, uchar &len, const uchar *code);
    virtual const uchar *switchParachute(bool open, uchar &len, const uchar *code);

    // Data recorder and payload.
    virtual const uchar *readPDRStatus(uchar &len);
    virtual int respondReadPDRStatus(const uchar *sub, tPlaneDataRecord *r) const;
    virtual const uchar *executePdrCmd(uchar cmd, ushort arg, uchar &len);
    virtual const uchar *cleanAerialPointsInfo(uchar &len);
    virtual const uchar *takePhoto(uchar &len);
    virtual const uchar *readAerialPointsStatus(uchar &len);
    virtual int respondReadAerialPointsStatus(const uchar *sub, tAerialPointsStatus *s) const;
    virtual const uchar *readAerialPointsInfo(ushort index, uchar &len);
    virtual int respondReadAerialPointsInfo(const uchar *sub, tAerialPointsInfo *info) const;
    virtual const uchar *forwardingData2Can(const uchar *p, uchar &len);
    virtual const uchar *adjustGimbal(float angle, bool flag, uchar &len);
    virtual const uchar *enterExitSimulation(const uchar *p, uchar &len);

    // Parameter blocks. vehicleType 1 MR, 2 FW, 3 QP; other types build
    // nothing (nullptr, len unchanged).
    virtual const uchar *downloadCtrlPara(uint blockId, uint vehicleType, uchar &len);
    // Reply 0xFC: -1 foreign id or foreign type code, -2 when n <= 1 or the
    // n - 2 block bytes exceed dataSize; else blockId, vehicleType and data
    // are written and n - 2 returned. Nothing is written on any failure.
    virtual int respondDownloadCtrlPara(uint &blockId, uint &vehicleType, const uchar *sub,
                                        uchar *data, int dataSize) const;
    virtual int respondDownloadCtrlParaId(const uchar *sub) const;
    virtual int respondUploadCtrlParaId(const uchar *sub) const;
    virtual const uchar *uploadCtrlPara(uint blockId, uint vehicleType, const uchar *data, uchar n,
                                        uchar &len);
    // Reply 0xFA: -1 foreign id or type code, -2 n != 4, -3 echo not 0xFC;
    // else blockId, vehicleType, *status written and 1 returned.
    virtual int respondUploadCtrlPara(uint &blockId, uint &vehicleType, const uchar *sub,
                                      uchar *status) const;

    // Installation.
    virtual const uchar *downloadInstAttAngle(uchar a, uchar &len);
    virtual int respondInstAttAngle(const uchar *sub, tFCInstallAttAngle *r) const;
    virtual const uchar *uploadInstAttAngle(const uchar *p, uchar &len);
    virtual int respondUploadInstAttAngle(const uchar *sub, uchar *status) const;
    virtual const uchar *downloadInstGPSAerialPOS(uchar a, uchar &len);
    virtual int respondInstGPSAerialPOS(const uchar *sub, tFCInstallGPSAerialPos *r) const;
    virtual int respondInstGPSAerialPOSEx(const uchar *sub, tFCInstallGPSAerialPosEx *r) const;
    virtual const uchar *uploadInstGPSAerialPOS(const uchar *p, uchar &len);
    virtual int respondUploadInstGPSAerailPOS(const uchar *sub, tFCInstallGPSAerialPosAck *r) const;

    // Compass settings.
    virtual const uchar *downloadMagDec(uchar a, uchar &len);
    virtual int respondDownloadMagDec(const uchar *sub, tFCMagDec *r) const;
    virtual const uchar *uploadMagDec(const uchar *p, uchar &len);
    virtual int respondUploadMagDec(const uchar *sub, uchar *status) const;
    virtual const uchar *downloadMagType(uchar a, uchar &len);
    virtual int respondDownloadMagType(const uchar *sub, tFCMagType *r) const;
    virtual const uchar *uploadMagType(const tFCMagType *p, uchar &len);
    virtual int respondUploadMagType(const uchar *sub, uchar *status) const;
    virtual const uchar *downloadGPSRedMgr(uchar a, uchar &len);
    virtual int respondDownloadGPSRedMgr(const uchar *sub, tFCGPSRedType *r) const;
    virtual const uchar *uploadGPSRedMgr(const tFCGPSRedType *p, uchar &len);
    virtual int respondUploadGPSRedMgr(const uchar *sub, uchar *status) const;

    // Controller devices and identity.
    virtual const uchar *downloadGNCComConfig(uchar a, uchar &len);
    virtual int respondGetGNCComConfig(const uchar *sub, tGNCComConfigPara *r) const;
    virtual const uchar *uploadGNCComConfig(const uchar *p, uchar &len);
    virtual int respondSetGNCComConfig(const uchar *sub, uchar *status) const;
    virtual const uchar *downloadTachometer(uchar a, uchar &len);
    virtual int respondTachometer(const uchar *sub, tTachometerPara *r) const;
    virtual const uchar *uploadTachometer(const uchar *p, uchar &len);
    virtual int respondUploadTachometer(const uchar *sub, uchar *status) const;
    virtual const uchar *downloadElectricStarter(uchar a, uchar &len);
    virtual int respondElectricStarter(const uchar *sub, tEnableElecStarterPara *r) const;
    virtual const uchar *uploadElectricStarter(const uchar *p, uchar &len);
    virtual int respondUploadElectricStarter(const uchar *sub, uchar *status) const;
    virtual const uchar *getRouteMergeParam(uchar &len);
    virtual int respondGetRouteMergeParam(const uchar *sub, uchar &value) const;
    virtual const uchar *setRouteMergeParam(uchar value, uchar &len);
    virtual int respondSetRouteMergeParam(const uchar *sub) const;
    virtual const uchar *readPWMVoltage(uchar &len);
    virtual int respondReadPWMVoltage(const uchar *sub, tGNCPWMVoltage *r) const;
    virtual const uchar *setPWMVoltage(const uchar *p, uchar &len);
    virtual int respondSetPWMVoltage(const uchar *sub, uchar *status) const;
    virtual const uchar *getMulitPlaneFcsId(uchar &len);
    virtual int respondGetMulitPlaneFcsId(const uchar *sub, tGetFcsDevIdAck *r) const;
    virtual const uchar *setMulitPlaneFcsId(uchar value, uchar &len);
    virtual int respondSetMulitPlaneFcsId(const uchar *sub, uchar *status) const;
    virtual const uchar *setTelPeriod(ushort period, uchar &len);
    virtual int respondSetTelPeriod(const uchar *sub, uchar *status) const;
    virtual const uchar *getTelPeriod(uchar &len);
    virtual int respondGetTelPeriod(const uchar *sub, int &period) const;

    // CAN routing and forwarding. Reply 0x5F: -1 foreign id; -2 when n < 2
    // or n > dataSize (nothing written); else len = n, the payload into
    // data, code = its first uint16, 0.
    virtual int respondCANTransResponse(const uchar *sub, ushort &code, uchar *data, int dataSize,
                                        ushort &len) const;
    virtual const uchar *packCANTransReq(const uchar *p, uchar &len);
    virtual int respondReadCANDevPrefResponse(const uchar *sub, tReadCANDevPrefAck *r) const;
    virtual const uchar *packReadCANDevPref(uchar channel, uchar &len);
    virtual const uchar *packSetCANDevPref(const uchar *p, uchar &len);
    virtual const uchar *packPullCANInfo(const uchar *p, uchar &len);

    // ---- Static helpers ---------------------------------------------------
    static bool isHeartbeat(uchar id);
    // Vehicle type that sends a telemetry id (1, 2, 3; 258 for RC
    // telemetry; 0 when unknown).
    static int protTypeFromId(uchar id);
    // Vehicle type of a whole raw frame (see the implementation for the
    // exact rules); 0 when the frame is not a good flight-controller frame.
    static int protocoltTypeID(const uchar *frame, int len);
    static bool isFirstFrameTelemetry(const uchar *frame);
    static bool isFirstFrameABD(const uchar *frame);
    static uchar firstFrameId(const uchar *frame);
    static uchar firstFrameLen(const uchar *frame);

    // Parameter-block type code of a vehicle type (1 -> 2, 2 -> 1, 3 -> 3),
    // and back; 0 for anything else.
    static uint typeCodeFromVehicle(uint vehicleType);
    static uint vehicleFromTypeCode(uint typeCode);

    // The process-wide heartbeat counter (the value the next heartbeat sends).
    static uchar heartbeatCounter();

protected:
    // Builds [id][n][payload] with the length checks described above.
    const uchar *buildPayload(uchar id, const uchar *payload, int n, uchar &len);
    // [id][len][len bytes at p]: p may be null only for an empty payload.
    const uchar *buildCallerBytes(uchar id, const uchar *p, uchar &len);
    // As buildCallerBytes, but a null p sends `zeros` zero bytes.
    const uchar *buildCallerBytesOrZeros(uchar id, const uchar *p, int zeros, uchar &len);

    // Shared parser shapes.
    int parseStatusOnly(const uchar *sub, uchar id) const;          // n = 1 -> status, else -1
    int parseAckOut(const uchar *sub, uchar id, uchar *status) const; // n = 1 -> *status, 0
    int parseFixed(const uchar *sub, uchar id, int size, const uchar *&payload) const;

    uchar m_heartbeat[HEARTBEAT_SIZE];
    uchar m_spare;
};

#endif // OVFCSPROTOCOLBASE_H
