// Block objects 0x0186..0x0F05.

#include "ovsynccatalogue.h"

using F = OvParamField;

namespace OvSyncCatalogue {

// Appends one entry per block object to out in ascending id order and never clears what out
// already holds. 0x0F01 is appended twice, once per form, so out gains two entries with that id.
void appendBlocks0186to0F05(QVector<OvSyncBlockEntry> &out)
{
    {
        // Each f32 spans 4 bytes, as the offsets show, so fields at 0, 4, 8 and 12 end at byte 16,
        // exactly the declared size.
        OvSyncBlockEntry b = block(0x0186, "Ov0186FWAirspeedToPitchCtrlParamSync", "FWAirspeedToPitchCtrlPara", 16, QP);
        b.titleKey = "MsgBkgFWAirspeedToPitch";
        b.fields = {F::f32("KP", 0), F::f32("KI", 4), F::f32("MaxPitch", 8), F::f32("MinPitch", 12)};
        out.append(b);
    }
    {
        // Bytes 4-11 are not carried.
        OvSyncBlockEntry b = block(0x0188, "Ov0188MRHorBrakeCtrlParamSync", "MRHorBrakeCtrlPara", 12, QP);
        b.titleKey = "MsgBkgMRHorBrake";
        b.fields = {F::f32("AccLimit", 0)};
        out.append(b);
    }
    {
        OvSyncBlockEntry b = block(0x018B, "Ov018BQPAirspeedCtrlPara2Sync", "QPAirspeedCtrlPara2", 14, QP);
        b.titleKey = "MsgBkgQPAirspeedCtrl2";
        // Offsets are packed with no padding: f32 at 0 and 4, u8 at 8 and 9, then the f32 K_NL at
        // the unaligned offset 10, which ends at the declared 14.
        b.fields = {F::f32("TarAccLimit", 0), F::f32("KD", 4), F::u8("CutoffFreq", 8),
                    F::u8("ThrMidPos", 9), F::f32("K_NL", 10)};
        out.append(b);
    }
    {
        OvSyncBlockEntry b = block(0x01C7, "Ov01C7MRTrackCtrlParamSync", "MRTrackCtrlPara", 30, MR);
        b.titleKey = "MsgBkgMRTrackCtrl";
        // Seven f32 fill bytes 0-27, and the two u8 take 28 and 29, which gives the declared 30
        // bytes.
        b.fields = {F::f32("KP1", 0),       F::f32("KP2", 4),          F::f32("KI", 8),
                    F::f32("VelLimit", 12), F::f32("LosTh0", 16),      F::f32("LosTh1", 20),
                    F::f32("AngRateTh", 24), F::u8("TargetVelCal", 28), F::u8("RemoteMode", 29)};
        out.append(b);
    }
    {
        // Bytes 10-17 are not carried.
        OvSyncBlockEntry b = block(0x01CF, "Ov01CFMRManualCtrlPara2Sync", "MRManualCtrlPara2", 18, MR);
        b.titleKey = "MsgBkgMRManualCtrl2";
        // The 2-byte u16 at 4 pushes TiltAngleTh to offset 6, so the mapped part ends at 10.
        b.fields = {F::f32("RelHeightTh", 0), F::u16("RelAltimeterSignalTh", 4),
                    F::f32("TiltAngleTh", 6)};
        out.append(b);
    }
    {
        // Bytes 8-19 are not carried.
        OvSyncBlockEntry b = block(0x01D0, "Ov01D0MRTarAttRateLimitParamSync", "MRTarAttRateLimitPara", 20, MR | QP);
        b.titleKey = "MsgBkgMRTarAttRateLimit";
        b.fields = {F::f32("PitchRateLimit", 0), F::f32("RollRateLimit", 4)};
        out.append(b);
    }
    {
        // Bytes 9-19 are not carried.
        OvSyncBlockEntry b = block(0x01D1, "Ov01D1MRAirlineCtrlParamSync", "MrAirlineCtrl", 20, MR);
        b.titleKey = "MsgBkgMRAirlineCtrl";
        b.fields = {F::f32("TarVelULimit_Slope0", 0), F::f32("TarVelULimit_Slope1", 4),
                    F::u8("YawYokeCtrl", 8)};
        out.append(b);
    }
    {
        // Bytes 5-8 are not carried.
        OvSyncBlockEntry b = block(0x01D2, "Ov01D2MRLandingGearCtrlParamSync", "MRLandingGearCtrlPara", 9, MR);
        b.titleKey = "MsgBkgMRLandingGear";
        // RateLimit follows the one-byte Enable directly and spans bytes 1-4.
        b.fields = {F::u8("Enable", 0), F::f32("RateLimit", 1)};
        out.append(b);
    }
    {
        OvSyncBlockEntry b = block(0x01D3, "Ov01D3MRVelUCtrlPara3Sync", "MRVelUCtrlPara3", 12, MR | QP);
        b.titleKey = "MsgBkgMRVelUCtrl3";
        // Marked excluded even though its three f32 fields cover all 12 bytes.
        b.excluded = true;
        b.fields = {F::f32("TarAccCutOffFreq", 0), F::f32("AccCutOffFreq", 4),
                    F::f32("ThrRateLimit", 8)};
        out.append(b);
    }
    {
        OvSyncBlockEntry b = block(0x01D4, "Ov01D4MRRateCtrlPara2Sync", "MRRateCtrlPara2", 12, MR | QP);
        b.titleKey = "MsgBkgMRRateCtrl2";
        b.excluded = true;
        b.fields = {F::f32("Pitch", 0), F::f32("Roll", 4), F::f32("Yaw", 8)};
        out.append(b);
    }
    {
        OvSyncBlockEntry b = block(0x01D5, "Ov01D5MRRateCtrlPara3Sync", "MRRateCtrlPara3", 5, MR | QP);
        b.titleKey = "MsgBkgMRRateCtrl3";
        b.excluded = true;
        // Enable at 0 plus the f32 VoltRef at 1-4 exactly fill the 5-byte object.
        b.fields = {F::u8("Enable", 0), F::f32("VoltRef", 1)};
        out.append(b);
    }
    {
        // Bytes 8-15 are not carried.
        OvSyncBlockEntry b = block(0x01D6, "Ov01D6MrAttrCtrl2ParamSync", "MrAttrCtrl2", 16, MR | QP);
        b.titleKey = "MsgBkgMRAttCtrl2";
        b.fields = {F::f32("errTh", 0), F::f32("errK", 4)};
        out.append(b);
    }
    {
        // Byte 6 is not carried.
        OvSyncBlockEntry b = block(0x02EF, "Ov02EFActuatorPosPinParamSync", "ActuatorPosPin", 9, AllVehicles);
        b.titleKey = "MsgBkgActuatorPosPin";
        // posMax, posMid and posMin fill bytes 0-5. unload starts at 7 and ends at the 9-byte
        // size.
        b.fields = {F::u16("posMax", 0), F::u16("posMid", 2), F::u16("posMin", 4),
                    F::u16("unload", 7)};
        out.append(b);
    }
    {
        // Bytes 1-12 are not carried.
        OvSyncBlockEntry b = block(0x0F00, "Ov0F00DataLinkProtectParaExSync", "DatalinkInfoEx", 13, MR);
        b.titleKey = "MsgBkgDataLinkProtectEx";
        b.fields = {F::u8("AirlineMode", 0)};
        out.append(b);
    }
    {
        // The factory builds this form for 0x0F01 on every vehicle type.
        // Bytes 2-14 are not carried.
        OvSyncBlockEntry b = block(0x0F01, "Ov0F01FWAltLandingProtectParamSync", "AltLanding", 15, FW);
        b.titleKey = "MsgBkgAltLandingProtect";
        b.excluded = true;
        // Only the first two flags are mapped, against four in the form below with the same id and
        // size.
        b.fields = {F::u8("BatLow", 0), F::u8("EngineStop", 1)};
        out.append(b);
    }
    {
        // Quad-plane form of 0x0F01; nothing creates it. Bytes 4-14 are not carried.
        OvSyncBlockEntry b = block(0x0F01, "Ov0F01QPAltLandingProtectPara", "AltLanding", 15, QP);
        b.titleKey = "MsgBkgAltLandingProtect";
        b.excluded = true;
        // In this file, only this entry clears inFactory, which sets it apart from the FW entry
        // with the same id.
        b.inFactory = false;
        b.fields = {F::u8("BatLow", 0), F::u8("EngineStop", 1), F::u8("Crash", 2),
                    F::u8("Convert", 3)};
        out.append(b);
    }
    {
        // Bytes 9-16 are not carried.
        OvSyncBlockEntry b = block(0x0F02, "Ov0F02SeekerParamSync", "GimbalFrame", 17, AllVehicles);
        b.titleKey = "MsgBkgSeekerGimbalFrame";
        b.excluded = true;
        // Type at 0 and the two f32 at 1 and 5 end at byte 9.
        b.fields = {F::u8("Type", 0), F::f32("TiltAngleRollFrame", 1),
                    F::f32("TiltAnglePitchFrame", 5)};
        out.append(b);
    }
    {
        OvSyncBlockEntry b = block(0x0F03, "Ov0F03CameraSetupPosParamSync", "CameraSetupPosPara", 24, AllVehicles);
        b.titleKey = "MsgBkgCameraSetupPos";
        // Three i32 at 0, 4 and 8 and three f32 at 12, 16 and 20 cover all 24 bytes.
        b.fields = {F::i32("PosX", 0),   F::i32("PosY", 4),  F::i32("PosZ", 8),
                    F::f32("Pitch", 12), F::f32("Roll", 16), F::f32("Yaw", 20)};
        out.append(b);
    }
    {
        // Six groups of an enable byte and a 16-bit time-out; bytes 18-26 are
        // not carried.
        OvSyncBlockEntry b = block(0x0F04, "Ov0F04DataLinkProtectPara2Sync", "DataLinkProtectPara2", 27, AllVehicles);
        b.titleKey = "MsgBkgDataLinkProtect2";
        b.excluded = true;
        const char *const groups[] = {"Line", "Point", "Track", "Home", "TakeOff", "Director"};
        // Each group takes three bytes, so the groups start at 0, 3, 6, 9, 12 and 15, and the last
        // TimeOut ends at byte 17.
        int offset = 0;
        for (const char *g : groups) {
            const QString name = QString::fromLatin1(g);
            // Names become Line_Enable, Line_TimeOut and so on, with each time-out one byte after
            // its enable.
            b.fields.append(F::u8(name + QStringLiteral("_Enable"), offset));
            b.fields.append(F::u16(name + QStringLiteral("_TimeOut"), offset + 1));
            // Steps past the 1-byte enable and the 2-byte time-out.
            offset += 3;
        }
        out.append(b);
    }
    {
        // Three voltage thresholds, then three delays.
        OvSyncBlockEntry b = block(0x0F05, "Ov0F05BatProtectCH3ParamSync", "VoltageCh3Protection", 18, AllVehicles);
        b.titleKey = "MsgBkgVoltCh3Protect";
        b.excluded = true;
        // VoltTh-0 to VoltTh-2 sit at 0, 4 and 8 and occupy bytes 0-11.
        for (int k = 0; k < 3; ++k)
            b.fields.append(F::f32(QStringLiteral("VoltTh-%1").arg(k), 4 * k));
        // Delay-0 to Delay-2 follow at 12, 14 and 16 and end at the 18-byte size.
        for (int k = 0; k < 3; ++k)
            b.fields.append(F::u16(QStringLiteral("Delay-%1").arg(k), 12 + 2 * k));
        out.append(b);
    }
}

} // namespace OvSyncCatalogue
