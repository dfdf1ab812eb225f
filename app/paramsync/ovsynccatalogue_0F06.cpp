// Block objects of this range.

#include "ovsynccatalogue.h"

using F = OvParamField;

namespace OvSyncCatalogue {

// Appends the entries for objects 0x0F06 to 0x0F19 to out in id order. Fields sit back to back, at
// unaligned offsets where the layout puts them there.
void appendBlocks0F06to0F19(QVector<OvSyncBlockEntry> &out)
{
    {
        // Bytes 9-16 are not carried. The camera page writes the same object.
        OvSyncBlockEntry b = block(0x0F06, "Ov0F06CameraYawCtrlParamSync", "CameraYOC", 17, AllVehicles);
        b.titleKey = "MsgBkgCameraYawCtrl";
        // CtrlRange sits at 1 and MaxRate at 5, after the 1-byte Enable, so the mapped part ends
        // at byte 9.
        b.fields = {F::u8("Enable", 0), F::f32("CtrlRange", 1), F::f32("MaxRate", 5)};
        out.append(b);
    }
    {
        // Bytes 10-18 are not carried.
        OvSyncBlockEntry b = block(0x0F07, "Ov0F07FwTorqueXYFilterParamSync", "FwTorqueXYFilter", 19, FW | QP);
        b.titleKey = "MsgBkgFWTorqueFilter";
        // Each axis is an enable byte followed by its f32 cut-off: X takes 0-4 and Y takes 5-9.
        b.fields = {F::u8("EnableX", 0), F::f32("CutoffFreqX", 1), F::u8("EnableY", 5),
                    F::f32("CutoffFreqY", 6)};
        out.append(b);
    }
    // The motor test blocks of both vehicle kinds share one layout.
    const QVector<F> motorTest = {F::u8("Enable", 0).asFlag(), F::u8("Type", 1),
                                  F::f32("Volt_Std", 2),       F::f32("Thr_Ref", 6),
                                  F::f32("Thr_Th", 10),        F::i32("RPM_Ref", 14),
                                  F::i16("RPM_Th", 18),        F::u8("Volt_RefCh", 20),
                                  F::f32("Volt_Th", 21)};
    {
        // motorTest is assigned by value, so this entry and 0x0F09 each hold their own list. Its
        // nine fields run to Volt_Th at 21-24, which matches the 25 bytes declared for both.
        OvSyncBlockEntry b = block(0x0F08, "Ov0F08MRMotorTestParamSync", "MRMotorTestPara", 25, MR | QP);
        b.titleKey = "MsgBkgMRMotorTest";
        b.fields = motorTest;
        out.append(b);
    }
    {
        // Has the same layout as 0x0F08 under a different id, name and title, with FW | QP in
        // place of MR | QP.
        OvSyncBlockEntry b = block(0x0F09, "Ov0F09FWMotorTestParamSync", "FWMotorTestPara", 25, FW | QP);
        b.titleKey = "MsgBkgFWMotorTest";
        b.fields = motorTest;
        out.append(b);
    }
    {
        // Bytes 2-12 are not carried.
        OvSyncBlockEntry b = block(0x0F0A, "Ov0F0APoseStampedParamSync", "PoseStamped", 13, AllVehicles);
        b.titleKey = "MsgBkgPoseStamped";
        b.fields = {F::u8("horPosType", 0), F::u8("undMode", 1)};
        out.append(b);
    }
    // So do the motor monitor blocks.
    const QVector<F> motorMonitor = {F::f32("ThrError_Th", 0), F::f32("RPM_ThrTh", 4),
                                     F::i16("RPM_Th", 8), F::u8("Volt_RefCh", 10),
                                     F::f32("Volt_Th", 11)};
    {
        // The shared monitor list puts the two f32 at 0 and 4, the i16 RPM_Th at 8, Volt_RefCh at
        // 10 and Volt_Th at 11-14, which gives the 15 bytes declared here and for 0x0F0C.
        OvSyncBlockEntry b = block(0x0F0B, "Ov0F0BFWMotorMonitorParamSync", "FWMotorMonitorPara", 15, FW | QP);
        b.titleKey = "MsgBkgFWMotorMonitor";
        b.fields = motorMonitor;
        out.append(b);
    }
    {
        OvSyncBlockEntry b = block(0x0F0C, "Ov0F0CMRMotorMonitorParamSync", "MRMotorMonitorPara", 15, MR | QP);
        b.titleKey = "MsgBkgMRMotorMonitor";
        b.fields = motorMonitor;
        out.append(b);
    }
    {
        // Bytes 2-5 are not carried.
        OvSyncBlockEntry b = block(0x0F0D, "Ov0F0DCapPara2Sync", "CameraCapPara2", 6, AllVehicles);
        b.titleKey = "MsgBkgCameraCap2";
        b.fields = {F::u16("MinShutterTime", 0)};
        out.append(b);
    }
    {
        OvSyncBlockEntry b = block(0x0F0E, "Ov0F0EServoMonitorParamSync", "ServoMonitorPara", 18, FW | QP);
        b.titleKey = "MsgBkgServoMonitor";
        // The u16 EnableMark at 0 shifts the four f32 thresholds to 2, 6, 10 and 14, ending
        // exactly at 18.
        b.fields = {F::u16("EnableMark", 0), F::f32("CtrlError_Th", 2), F::f32("Current_Th", 6),
                    F::f32("Volt_Th", 10), F::f32("Temp_Th", 14)};
        out.append(b);
    }
    {
        // Bytes 2-9 are not carried.
        OvSyncBlockEntry b = block(0x0F0F, "Ov0F0FStructMonitorParamSync", "StructMonitorPara", 10, AllVehicles);
        b.titleKey = "MsgBkgStructMonitor";
        b.fields = {F::u16("EnableMark", 0)};
        out.append(b);
    }
    {
        // Bytes 6-17 are not carried.
        OvSyncBlockEntry b = block(0x0F10, "Ov0F10FWTerrainFollowParamSync", "FWTerrainFollowPara", 18, FW | QP);
        b.titleKey = "MsgBkgFWTerrainFollow";
        // Three u16 at 0, 2 and 4 map bytes 0-5.
        b.fields = {F::u16("RelHeightTh", 0), F::u16("RelHeightTh_Landing", 2), F::u16("RollTh", 4)};
        out.append(b);
    }
    {
        // Bytes 2-17 are not carried.
        OvSyncBlockEntry b = block(0x0F11, "Ov0F11FWDynRecoveryProtectParamSync", "DynRecoveryProtect", 18, QP);
        b.titleKey = "MsgBkgDynRecoveryProtect";
        b.fields = {F::u8("CHErrTh_Hover", 0), F::u8("CHErrTh_Target", 1)};
        out.append(b);
    }
    {
        OvSyncBlockEntry b = block(0x0F12, "Ov0F12MotorTestTimeParamSync", "MotorTestTime", 4, QP);
        b.titleKey = "MsgBkgMotorTestTime";
        // Two u16 at 0 and 2 fill all 4 bytes.
        b.fields = {F::u16("WaitTime", 0), F::u16("ProcessTime", 2)};
        out.append(b);
    }
    {
        OvSyncBlockEntry b = block(0x0F13, "Ov0F13FWAttRateCtrlPara2Sync", "FWAttRateCtrlPara2", 10, FW | QP);
        b.titleKey = "MsgBkgFWAttRateCtrl2";
        // The signed 16-bit Rate_CutoffFreq takes 0-1, then the two f32 at 2 and 6 end at the
        // 10-byte size.
        b.fields = {F::i16("Rate_CutoffFreq", 0), F::f32("KP_ErrOpenTh", 2), F::f32("DU_Limit", 6)};
        out.append(b);
    }
    {
        // Two groups of four thresholds, at 1 and 9, numbered _1 and _2.
        OvSyncBlockEntry b = block(0x0F14, "Ov0F14ThrottleStatusParamSync", "EngineStatusEvalPara", 17, QP);
        b.titleKey = "MsgBkgEngineStatusEval";
        // Enable alone occupies byte 0, so the first group starts at 1.
        b.fields = {F::u8("Enable", 0)};
        for (int n = 1; n <= 2; ++n) {
            // Each group holds four u16 at base, base+2, base+4 and base+6, so LimitThrottle_2
            // lands at 15-16, the last two bytes of 17.
            const int base = 1 + 8 * (n - 1);
            b.fields.append(F::u16(QStringLiteral("ThrottleTh_%1").arg(n), base));
            b.fields.append(F::u16(QStringLiteral("EvalTime_%1").arg(n), base + 2));
            b.fields.append(F::u16(QStringLiteral("LimitTime_%1").arg(n), base + 4));
            b.fields.append(F::u16(QStringLiteral("LimitThrottle_%1").arg(n), base + 6));
        }
        out.append(b);
    }
    {
        OvSyncBlockEntry b = block(0x0F15, "Ov0F15LeverArmCompParamSync", "LeverArmCompPara", 12, AllVehicles);
        b.titleKey = "MsgBkgLeverArmComp";
        b.excluded = true;
        b.fields = {F::f32("X", 0), F::f32("Y", 4), F::f32("Z", 8)};
        out.append(b);
    }
    {
        // Bytes 11-22 are not carried.
        OvSyncBlockEntry b = block(0x0F16, "Ov0F16ImuFilterParamSync", "ImuFilter", 23, AllVehicles);
        b.titleKey = "MsgBkgImuFilter";
        b.fields = {F::u8("sensorConfig", 0), F::u8("lpConfig", 1), F::u8("openNotchFilter", 2),
                    F::f32("notchCenterFreq", 3), F::f32("notchWidthFreq", 7)};
        out.append(b);
    }
    {
        // Five groups of two int16 triples, each triple a JSON array.
        OvSyncBlockEntry b = block(0x0F17, "Ov0F17SaeCameraCaliParamSync", "SaeCameraCali", 60, QP);
        b.titleKey = "MsgBkgSaeCameraCali";
        // Each n gets a 12-byte slice starting at 12*(n-1): Euler at +0, +2, +4 and Pos at +6, +8,
        // +10. For n = 5 the slice starts at 48 and ends at 60, the declared size.
        for (int n = 1; n <= 5; ++n) {
            const QString euler = QStringLiteral("Euler%1").arg(n);
            const QString pos = QStringLiteral("Pos%1").arg(n);
            // The index is appended to the group name, so Euler1 with k = 2 becomes Euler12, while
            // element() receives Euler1 and 2 separately.
            for (int k = 0; k < 3; ++k)
                b.fields.append(F::i16(euler + QString::number(k), 12 * (n - 1) + 2 * k).element(euler, k));
            // Pos offsets are the Euler ones plus 6. For n = 2 and k = 1 that is 12 + 6 + 2 = 20.
            for (int k = 0; k < 3; ++k)
                b.fields.append(F::i16(pos + QString::number(k), 12 * (n - 1) + 6 + 2 * k).element(pos, k));
        }
        out.append(b);
    }
    {
        OvSyncBlockEntry b = block(0x0F18, "Ov0F18GimbalSetupParamSync", "GimbalSetup", 24, QP);
        b.titleKey = "MsgBkgGimbalSetup";
        // Unlike 0x0F17, this block uses f32 and one unnumbered group: Euler0 to Euler2 at 0, 4
        // and 8, under element group Euler.
        for (int k = 0; k < 3; ++k)
            b.fields.append(F::f32(QStringLiteral("Euler%1").arg(k), 4 * k).element(QStringLiteral("Euler"), k));
        // The pos group takes 12-23. Its names are lower-case pos0 to pos2, unlike the Pos names
        // of 0x0F17.
        for (int k = 0; k < 3; ++k)
            b.fields.append(F::f32(QStringLiteral("pos%1").arg(k), 12 + 4 * k).element(QStringLiteral("pos"), k));
        out.append(b);
    }
    {
        OvSyncBlockEntry b = block(0x0F19, "Ov0F19PosVectorCtrlParamSync", "PosVectorCtrl", 17, FW);
        b.titleKey = "MsgBkgPosVectorCtrl";
        // Four f32 at 0-15 and hoverDir at 16 fill all 17 bytes.
        b.fields = {F::f32("speed", 0), F::f32("relHeight", 4), F::f32("diveDistance", 8),
                    F::f32("radius", 12), F::u8("hoverDir", 16)};
        out.append(b);
    }
}

} // namespace OvSyncCatalogue
