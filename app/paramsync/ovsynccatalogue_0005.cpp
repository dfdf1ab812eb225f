// Block objects 0x0005..0x0185.

#include "ovsynccatalogue.h"

using F = OvParamField;

namespace OvSyncCatalogue {

void appendBlocks0005to0185(QVector<OvSyncBlockSpec> &out)
{
    {
        // Bytes 5-12 are not carried.
        OvSyncBlockSpec b = block(0x0005, "Ov0005MRThrustCurveParamSync", "MRThrustCurvePara", 13, MR | QP);
        b.fields = {F::u8("Enable", 0).asFlag(), F::f32("K", 1)};
        out.append(b);
    }
    {
        // "Pos": three rows of two int16 at 4r + 2c, a JSON array of six numbers.
        OvSyncBlockSpec b = block(0x0008, "Ov0008MRY3RParamSync", "MRY3RPara", 33, MR);
        b.special = OvSyncBlockSpec::PosArray;
        b.fields = {F::u8("Dir", 12), F::f32("ServoTiltAngle", 13), F::f32("Kp", 17),
                    F::f32("Kq", 21), F::f32("Kh", 25), F::f32("Ka", 29)};
        out.append(b);
    }
    {
        // Pitch group at 0, roll group at 32, same layout.
        OvSyncBlockSpec b = block(0x0027, "Ov0027FWAttRateTWLCtrlParamSync", "FWAttRateTWLCtrl", 64, FW | QP);
        const QVector<F> group = {F::f32("KP_AttToRate", 0), F::f32("RateLimit", 4),
                                  F::f32("KP", 8),           F::f32("KD", 12),
                                  F::f32("KI", 16),          F::u16("ILimit", 20),
                                  F::i16("CutoffFreq", 22),  F::f32("KMax_Adapt", 24),
                                  F::f32("KMin_Adapt", 28)};
        for (const F &f : group)
            b.fields.append(f.in(QStringLiteral("PitchChannel")));
        for (const F &f : group)
            b.fields.append(f.at(32).in(QStringLiteral("RollChannel")));
        out.append(b);
    }
    {
        // One object per channel; the JSON key is the channel name.
        OvSyncBlockSpec b = block(0x00D0, "Ov00D0PwmSBusActuatorParamSync", "", 9, AllVehicles);
        b.lastId = 0x00EF;
        b.fields = {F::u16("PosMax", 0), F::u16("PosMid", 2), F::u16("PosMin", 4),
                    F::u8("Reverse", 6).asFlag(), F::u16("Unload", 7)};
        out.append(b);
    }
    // TODO(catalogue): the other blocks of this range.
}

} // namespace OvSyncCatalogue
