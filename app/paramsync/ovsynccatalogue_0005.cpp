// Block objects 0x0005..0x0185.

#include "ovsynccatalogue.h"

using F = OvParamField;

namespace OvSyncCatalogue {

// Appends this range's entries in ascending id, though entries() sorts the whole table anyway.
// Each field's second argument is its byte offset, and the offsets below step by one after a u8,
// by two after a u16 or i16, and by four after an f32.
void appendBlocks0005to0185(QVector<OvSyncBlockEntry> &out)
{
    {
        // Bytes 5-12 are not carried.
        OvSyncBlockEntry b = block(0x0005, "Ov0005MRThrustCurveParamSync", "MRThrustCurvePara", 13, MR | QP);
        b.titleKey = "MsgBkgMRThrustCurve";
        b.fields = {F::u8("Enable", 0).asFlag(), F::f32("K", 1)};
        out.append(b);
    }
    {
        // "Pos": three rows of two int16 at 4r + 2c, a JSON array of six
        // numbers written column by column.
        OvSyncBlockEntry b = block(0x0008, "Ov0008MRY3RParamSync", "MRY3RPara", 33, MR);
        b.titleKey = "MsgBkgMRY3R";
        // k = 0, 1, 2 give offsets 0, 4, 8 (column 0 of rows 0..2), and k = 3, 4, 5 give 2, 6, 10
        // (column 1). So array index k runs down one column before the next, and bytes 0..11 are
        // covered.
        for (int k = 0; k < 6; ++k)
            b.fields.append(F::i16(QStringLiteral("Pos%1").arg(k), 4 * (k % 3) + 2 * (k / 3))
                                .element(QStringLiteral("Pos"), k));
        // After the 12 Pos bytes come Dir at 12 and then five floats at 13, 17, 21, 25 and 29; the
        // last ends at 33, the block's size.
        b.fields += {F::u8("Dir", 12), F::f32("ServoTiltAngle", 13), F::f32("Kp", 17),
                     F::f32("Kq", 21), F::f32("Kh", 25), F::f32("Ka", 29)};
        out.append(b);
    }
    {
        // No factory builds this one.
        OvSyncBlockEntry b = block(0x0013, "Ov0013MRHeightVVelCtrlParamSync", "VVel", 28, MR | QP);
        b.titleKey = "MsgBkgMRHeightVVelCtrl";
        // Excluded and left out of the factory: find() skips it, yet title() still reaches it
        // through titled()'s fallback.
        b.excluded = true;
        b.inFactory = false;
        // Seven floats at 0..27 fill the 28 bytes.
        b.fields = {F::f32("KP", 0),
                    F::f32("KD", 4),
                    F::f32("KI", 8),
                    F::f32("KIThreshold", 12),
                    F::f32("IntegralLimit", 16),
                    F::f32("MinLimit", 20),
                    F::f32("MaxLimit", 24)};
        out.append(b);
    }
    {
        // Pitch group at 0, roll group at 32, same layout.
        OvSyncBlockEntry b = block(0x0027, "Ov0027FWAttRateTWLCtrlParamSync", "FWAttRateTWLCtrl", 64, FW | QP);
        b.titleKey = "MsgBkgFWAttRateCtrl";
        // The nine fields end at 28 + 4 = 32, where the roll group starts; two such groups fill
        // the 64 bytes.
        const QVector<F> group = {F::f32("KP_AttToRate", 0), F::f32("RateLimit", 4),
                                  F::f32("KP", 8),           F::f32("KD", 12),
                                  F::f32("KI", 16),          F::u16("ILimit", 20),
                                  F::i16("CutoffFreq", 22),  F::f32("KMax_Adapt", 24),
                                  F::f32("KMin_Adapt", 28)};
        for (const F &f : group)
            b.fields.append(f.in(QStringLiteral("PitchChannel")));
        // The same nine descriptions are appended a second time with at(32) and the RollChannel
        // name, so both channels carry identical field names.
        for (const F &f : group)
            b.fields.append(f.at(32).in(QStringLiteral("RollChannel")));
        out.append(b);
    }
    {
        // Fixed wings only: a quad-plane keeps the hover direction and speed
        // at bytes 14..16, on its dynamic-landing page.
        OvSyncBlockEntry b = block(0x003E, "Ov003EFWDynRecoveryCtrlPara", "NetCatchInfo", 18, FW);
        b.titleKey = "MsgBkgFWDynRecovery";
        // Seven fields cover all 18 bytes: three u16 at 0..5, floats at 6 and 10, and u16 at 14
        // and 16. The mask holds FW alone.
        b.fields = {F::u16("Radius", 0),
                    F::u16("RelativeHeight", 2),
                    F::u16("Distance", 4),
                    F::f32("RelativeVelocity", 6),
                    F::f32("ResumeHeight", 10),
                    F::u16("YokeToLineErrLimit", 14),
                    F::u16("YokeToTarHeightLimit", 16)};
        out.append(b);
    }
    {
        // Bytes 2-19 are not carried.
        OvSyncBlockEntry b = block(0x00A4, "Ov00A4FWDynRecoveryCtrlParaEx", "DynRecoveryEx", 20, FW | QP);
        b.titleKey = "MsgBkgDynRecoveryEx";
        b.fields = {F::u16("TransferHeight", 0)};
        out.append(b);
    }
    {
        OvSyncBlockEntry b = block(0x00AA, "Ov00AAFWTrackCtrlParamSync", "FwTrackCtrlPara", 27, FW | QP);
        b.titleKey = "MsgBkgFWTrackCtrl";
        // Covers all 27 bytes with no gap; the last float starts at 23, straight after three
        // single bytes at 20..22, so it is not four-byte aligned.
        b.fields = {F::f32("KP", 0),
                    F::f32("KPn", 4),
                    F::f32("FrameYawToTurnRate", 8),
                    F::u16("WaitTimeSearch", 12),
                    F::u16("WaitTimeFollow", 14),
                    F::u16("TargetLostWaitTime", 16),
                    F::u16("HoverWaitTime", 18),
                    F::u8("PitchFrameDeadZoneTh", 20),
                    F::u8("YawFrameDeadZonePoint", 21),
                    F::u8("YawFrameDeadZoneAngle", 22),
                    F::f32("YawFrameDeadZoneOpt", 23)};
        out.append(b);
    }
    {
        // Bytes 4-15 are not carried.
        OvSyncBlockEntry b = block(0x00AC, "Ov00ACFWAltLandingCtrlParamSync", "FWGlideParameter", 16, FW | QP);
        b.titleKey = "MsgBkgFWAltLandingCtrl";
        b.fields = {F::f32("GlideRatio", 0)};
        out.append(b);
    }
    {
        // Bytes 5-7 are not carried.
        OvSyncBlockEntry b = block(0x00AF, "Ov00AFFwThrRateLimitParamSync", "FwThrRateLimit", 8, FW | QP);
        b.titleKey = "MsgBkgFWThrRateLimit";
        b.fields = {F::f32("RateLimit", 0), F::u8("EngineType", 4)};
        out.append(b);
    }
    {
        // One object per channel; the JSON key is the channel name. 0x00EA
        // continues the SBUS numbering, so every channel has a name of its
        // own, and stands at the file's root.
        OvSyncBlockEntry b = block(0x00D0, "Ov00D0PwmSBusActuatorParamSync", "", 9, AllVehicles);
        // Because lastId is beyond id, the factory builds the channel class for every id up to
        // 0x00EF.
        b.lastId = 0x00EF;
        // The runs hold 10, 16, 1 and 5 ids, 32 in all, exactly 0x00D0..0x00EF with no gap. 0x00DA
        // is SBUS1, 0x00E9 is SBUS16, 0x00EB is PWM11 and 0x00EF is PWM15.
        b.channels = {{0x00D0, 0x00D9, "PWM", 1, "ActuatorPWMInfo", "MsgBkgOutputChannel"},
                      {0x00DA, 0x00E9, "SBUS", 1, "MRActuatorSBUSInfo", "MsgBkgSBUSOutput"},
                      {0x00EA, 0x00EA, "SBUS", 17, "", "MsgBkgSBUSOutput"},
                      {0x00EB, 0x00EF, "PWM", 11, "ActuatorPWMInfo", "MsgBkgOutputChannel"}};
        // Nine bytes, all covered: three u16 at 0..5, Reverse at 6 and Unload at 7..8.
        b.fields = {F::u16("PosMax", 0), F::u16("PosMid", 2), F::u16("PosMin", 4),
                    F::u8("Reverse", 6).asFlag(), F::u16("Unload", 7)};
        out.append(b);
    }
    {
        // Bytes 5-10 are not carried.
        OvSyncBlockEntry b = block(0x00FA, "Ov00FAInnerLoopConfigmSync", "InnerLoopConfig", 11, AllVehicles);
        b.titleKey = "MsgBkgInnerLoopConfig";
        b.fields = {F::u8("MRMode", 0),      F::u8("FWMode", 1),
                    F::u8("FWAttRateFF", 2), F::u8("MR_AttRateFF", 3),
                    F::u8("HybCtrlMode", 4)};
        out.append(b);
    }
    {
        // Bytes 12-23 are not carried.
        OvSyncBlockEntry b = block(0x00FB, "Ov00FBMRDAngRateFilterConfigSync", "MRAngRateFilter", 24, AllVehicles);
        b.titleKey = "MsgBkgMRAngRateFilter";
        b.fields = {F::f32("MRARFXHertz", 0), F::f32("MRARFYHertz", 4), F::f32("MRARFZHertz", 8)};
        out.append(b);
    }
    {
        // Bytes 6-12 are not carried.
        OvSyncBlockEntry b = block(0x00FC, "Ov00FCSBusTaskConfigSync", "SBUSRCTaskConfig", 13, AllVehicles);
        b.titleKey = "MsgBkgSBUSTaskConfig";
        b.fields = {F::u8("BackupMode", 0),  F::u8("CH1DeadZone", 1),
                    F::u8("CH2DeadZone", 2), F::u8("CH3DeadZone", 3),
                    F::u8("CH4DeadZone", 4), F::u8("CH5DeadZone", 5)};
        out.append(b);
    }
    {
        // Bytes 3-12 are not carried.
        OvSyncBlockEntry b = block(0x00FE, "Ov00FEBatProtectParamSync", "BatteryProtectConfig", 13, AllVehicles);
        b.titleKey = "MsgBkgBatProtect";
        // mode takes byte 0, so CruisePow occupies bytes 1..2.
        b.fields = {F::u8("mode", 0), F::u16("CruisePow", 1)};
        out.append(b);
    }
    {
        // Bytes 1-12 are not carried.
        OvSyncBlockEntry b = block(0x00FF, "Ov00FFAirlineCtrlConfigParamSync", "AirlineCtrl", 13, MR);
        b.titleKey = "MsgBkgAirlineCtrlConfig";
        b.fields = {F::u8("missionMode", 0)};
        out.append(b);
    }
    {
        // Bytes 1-15 are not carried.
        OvSyncBlockEntry b = block(0x0180, "Ov0180QPDynRecoveryCtrlParamSync", "DLYLandYaw", 16, QP);
        b.titleKey = "MsgBkgQPLandYaw";
        // Excluded but left in the factory: unlike 0x0013, find() still returns it.
        b.excluded = true;
        b.fields = {F::u8("LandYaw", 0)};
        out.append(b);
    }
    {
        OvSyncBlockEntry b = block(0x0181, "Ov0181QPLandingCtrlPara3Sync", "AutoLandEx2", 13, QP);
        b.titleKey = "MsgBkgQPLandingEngine";
        // Excluded too, and like 0x0180 still built by the factory.
        b.excluded = true;
        // Covers all 13 bytes: single bytes at 0, 5 and 10 separate two floats, and a u16 at
        // 11..12 ends the block.
        b.fields = {F::u8("AutoShutDownEngine", 0),
                    F::f32("HeightTh", 1),
                    F::u8("AutoStart", 5),
                    F::f32("AutoStartHeightTh", 6),
                    F::u8("CheckRPM", 10),
                    F::u16("EngineRPMTh", 11)};
        out.append(b);
    }
    {
        // Stored under a key of its own: "CameraYOC" belongs to 0x0F06.
        OvSyncBlockEntry b = block(0x0184, "Ov0184FwVelUCtrlParamSync", "FwVelUCtrl", 24, FW);
        b.titleKey = "MsgBkgFWVelUCtrl";
        // Six floats fill the 24 bytes exactly.
        b.fields = {F::f32("KP", 0),
                    F::f32("KD", 4),
                    F::f32("KI", 8),
                    F::f32("Limit", 12),
                    F::f32("DiveAngleLimit", 16),
                    F::f32("ClimbAngleLimit", 20)};
        out.append(b);
    }
    {
        OvSyncBlockEntry b = block(0x0185, "Ov0185QPManualCtrlPara2Sync", "QPManualCtrlPara2", 37, QP);
        b.titleKey = "MsgBkgQPManualCtrl2";
        // Six floats fill 0..23 and MR_VelXLimit 24..27; the byte at 28 moves the last two floats
        // to 29 and 33, ending at 37.
        b.fields = {F::f32("FW_YawRateLimit", 0),
                    F::f32("FW_VelUp", 4),
                    F::f32("FW_VelDown", 8),
                    F::f32("FW_GlideCASMin", 12),
                    F::f32("FW_GlideCASMid", 16),
                    F::f32("FW_GlideCASMax", 20),
                    F::f32("MR_VelXLimit", 24),
                    F::u8("MR_SaftyMode", 28),
                    F::f32("MR_HeightTh1", 29),
                    F::f32("MR_HeightTh2", 33)};
        out.append(b);
    }
}

} // namespace OvSyncCatalogue
