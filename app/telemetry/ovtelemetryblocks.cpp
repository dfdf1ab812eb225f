// The blocks behind the high-rate record, the same on every vehicle type:
// offsets within the block, texts in the page's class context.
#include "ovtelemetrypage.h"

#include <limits>

namespace {

using Tel = OvTelField;
using K = OvTelKey;
using P = OvParamField;
using T = OvFieldType;

// The lowest colour threshold: every value reaches it, so the last colour of a list applies to
// anything below the other thresholds.
constexpr double Below = -std::numeric_limits<double>::infinity();

} // namespace

// Each key pairs a reader of one width at one offset with a setter that stores the value, cast to
// its member's type, in TelemetryKeyItem.
QVector<OvTelKey> OvTelemetryPage::highRateKeys(const OvTelKeyOffsets &at)
{
    QVector<OvTelKey> keys;
    // A negative offset leaves the satellites, the airspeed or either set of outputs out of the
    // list.
    if (at.satellites >= 0)
        keys << K::of(P::u8(QString(), at.satellites),
                      [](TelemetryKeyItem &k, double v) { k.satelliteCount = quint8(v); })
                    .orZero()
                    .quiet();
    if (at.airspeed >= 0)
        keys << K::of(P::u16(QString(), at.airspeed),
                      [](TelemetryKeyItem &k, double v) { k.airspeed = quint16(v); })
                    .orZero();
    // Attitude is always read: three I16 two bytes apart, so an offset of 3 reads bytes 3, 5 and
    // 7.
    for (int i = 0; i < 3; ++i)
        keys << K::of(P::i16(QString(), at.attitude + 2 * i),
                      [i](TelemetryKeyItem &k, double v) { k.attitude[i] = qint16(v); });
    // The offset test sits in the loop condition, so a negative offset adds none of the four;
    // otherwise bytes at, at+1, at+2 and at+3 are read.
    for (int i = 0; at.fwOutputs >= 0 && i < 4; ++i)
        keys << K::of(P::u8(QString(), at.fwOutputs + i),
                      [i](TelemetryKeyItem &k, double v) { k.fwOutputs[i] = quint8(v); });
    for (int i = 0; at.mrOutputs >= 0 && i < 4; ++i)
        keys << K::of(P::u8(QString(), at.mrOutputs + i),
                      [i](TelemetryKeyItem &k, double v) { k.mrOutputs[i] = quint8(v); });
    // List order: satellites, airspeed, the three attitude values, FW outputs, then MR outputs.
    return keys;
}

// Takes the widget name of the second voltage, so one block serves both vehicles' forms.
OvTelBlock OvTelemetryPage::extensionBlock(const char *voltage2Widget)
{
    OvTelBlock b;
    b.size = ExtensionSize;
    // Offsets run back to back from 0 to the I8 temperature at byte 21.
    b.fields = {
        // Route (bits 15-11) and waypoint (bits 10-0) of one word, shown
        // together whenever the word is.
        Tel::decimal("lineEdit_TarAirlineNumValue", T::U16, {0}).masked(0xF800).changedOrZero(),
        Tel::decimal("lineEdit_TarPositionNumValue", T::U16, {0}).masked(0x07FF).changedOrZero(),
        Tel::formatted("lineEdit_TargetLatLonValue", "%.07f,%.07f", T::I32, 1e-7, {2, 6}),
        Tel::duration("lineEdit_ActuatorDurationValue", 10).changedOrZero(),
        Tel::decimal("lineEdit_CircleNumValue", T::U8, {12}).changedOrZero(),
        Tel::formatted("lineEdit_SystemVoltageValue", "%.02f", T::U16, 0.01, {13}).changedOrZero(),
        Tel::formatted(QLatin1String(voltage2Widget), "%.02f", T::U16, 0.01, {15}).changedOrZero(),
        Tel::formatted("lineEdit_GroundLevelValue", "%.03f", T::I32, 0.001, {17}).changedOrZero(),
        // Whole degrees; a first 0 is shown too.
        Tel::decimal("lineEdit_TemperatureValue", T::I8, {21}).changedOrZero(),
    };
    // Taken when their lines are shown.
    b.keys = {
        K::of(P::u16(QString(), 10), [](TelemetryKeyItem &k, double v) { k.duration = quint16(v); })
            .orZero(),
        K::of(P::u16(QString(), 13), [](TelemetryKeyItem &k, double v) { k.voltage = quint16(v); }).orZero(),
    };
    // Both keys reread words of the lines above: the duration at 10 and the system voltage at 13,
    // not the vehicle-named voltage at 15.
    return b;
}

OvTelBlock OvTelemetryPage::smartBatteryBlock()
{
    OvTelBlock b;
    b.size = SmartBatterySize;
    // Worked example for the charge line: a raw 4520 times 0.01 shows "45.20%" ("%%" prints one
    // percent sign) and gets orange, being under 50 but at least 30.
    b.fields = {
        Tel::decimal("lineEdit_SBCntValue", T::U8, {0}).changedOrZero(),
        Tel::decimal("lineEdit_SBVersionNoValue", T::U8, {1}).changedOrZero(),
        Tel::decimal("lineEdit_SBNumValue", T::U8, {2}).changedOrZero(),
        Tel::formatted("lineEdit_SBAmpValue", "%.02f A", T::I16, 0.01, {3}).changedOrZero(),
        // Green from 50 %, orange from 30 %, red below: the percentage shown.
        Tel::formatted("lineEdit_SBSOCValue", "%.02f%%", T::U16, 0.01, {5})
            .coloured({{50, "background-color:rgb(0, 255, 0)"},
                       {30, "background-color:rgb(255, 143, 0)"},
                       {Below, "background-color:rgb(255, 0, 0)"}})
            .changedOrZero(),
        Tel::formatted("lineEdit_SBCapacityValue", "%.02f mAh", T::U16, 1, {7}).changedOrZero(),
        Tel::formatted("lineEdit_SBTempValue", "%.02f °C", T::I16, 0.01, {9}).changedOrZero(),
    };
    // Twelve cells of 0.02 V, each a field of its own.
    for (int cell = 1; cell <= 12; ++cell)
        b.fields.append(Tel::formatted(QStringLiteral("lineEdit_SBVolt%1_Value").arg(cell), "%.02f", T::U8,
                                     0.02, {10 + cell})
                            .changedOrZero());
    // The cells end the block at byte 22: cell n reads byte 10 + n, so a raw 210 in cell 12 shows
    // "4.20" in lineEdit_SBVolt12_Value.
    return b;
}

// Three bytes of bit flags, then the external receiver's fix byte, then external GPS and altimeter
// readings.
OvTelBlock OvTelemetryPage::sensorStateBlock()
{
    // Four entries, one per value of the two-bit switching code; the empty fourth belongs to code
    // 3.
    const QStringList compassModes = {"LabSwitchToBuiltInCompassManually",
                                      "LabSwitchToExternalCompassManually", "LabAutomaticSwitch", ""};
    const QStringList gpsModes = {"LabSwitchToBuiltInGPSManually", "LabSwitchToExternalGPSManually",
                                  "LabAutomaticSwitch", ""};
    OvTelBlock b;
    // The fields end with the U16 at byte 19, so they cover bytes 0 to 20.
    b.size = SensorStateSize;
    // Bytes 0 to 2 are tested whole: each refreshes every line it feeds.
    b.fields = {
        Tel::states("lineEdit_ExSensorsValid", 0,
                  {{0x01, "LabExternalCompassOnline", "LabExternalCompassOffline"},
                   {0x02, "LabExternalGPSOnline", "LabExternalGPSOffline"},
                   {0x04, "LabAltimeterOnline", "LabAltimeterOffline"}})
            .changedOrZero(),
        Tel::states("lineEdit_CompassState", 1,
                  {{0x01, "LabBuiltInCompassInterference", "LabBuiltInCompassNonInterference"},
                   {0x02, "LabExternalCompassInterference", "LabExternalCompassNonInterference"}})
            .changedOrZero(),
        Tel::states("lineEdit_MagRedundantSwitchState", 1, {{0x10, "LabUseExternalCompass", "LabUseBuiltInCompass"}})
            .changedOrZero(),
        // Switching mode in bits 5-6; code 3 keeps the line.
        Tel::choice("lineEdit_MagRedundantState", 1, compassModes).masked(0x60).changedOrZero(),
        Tel::states("lineEdit_GPSRedundantSwitchState", 2, {{0x10, "LabUseExternalGPS", "LabUseBuiltInGPS"}})
            .changedOrZero(),
        Tel::choice("lineEdit_GPSRedundantState", 2, gpsModes).masked(0x60).changedOrZero(),
        // The external receiver's fix: no fix code in bits 0-6, else the
        // quality of bit 7; on every block.
        Tel::gpsFix("lineEdit_ExGPSFixMode", 3, "LabUnLocated", "LabNormalQuiltyLocated", "LabHighQuiltyLocated"),
        Tel::decimal("lineEdit_ExGPSPDOP", T::U8, {4}).changedOrZero(),
        Tel::formatted("lineEdit_ExGPSHorAcc", "%.02f", T::U16, 0.01, {5}).changedOrZero(),
        Tel::formatted("lineEdit_ExGPSVerAcc", "%.02f", T::U16, 0.01, {7}).changedOrZero(),
        Tel::decimal("lineEdit_ExGPSSatNum", T::U8, {9}).changedOrZero(),
        Tel::formatted("lineEdit_ExGPSAlt", "%.06f", T::I32, 0.001, {10}).changedOrZero(),
        Tel::decimal("lineEdit_ExGPSCnt", T::U8, {14}).changedOrZero(),
        Tel::formatted("lineEdit_RelAltimeter", "%.02f", T::U16, 0.01, {15}).changedOrZero(),
        Tel::decimal("lineEdit_RelAltimeterSignal", T::U16, {17}).changedOrZero(),
        Tel::formatted("lineEdit_RelAltimeterComp", "%.02f", T::U16, 0.01, {19}).changedOrZero(),
    };
    return b;
}

OvTelBlock OvTelemetryPage::additionalInfoBlock()
{
    OvTelBlock b;
    b.size = AdditionalInfoSize;
    // Offsets run back to back up to the three I16 accelerations at 12, 14 and 16; a raw -150
    // there shows as -1.50.
    b.fields = {
        Tel::decimal("lineEdit_GPSAddReLoopCnt", T::U8, {0}).changedOrZero(),
        Tel::formatted("lineEdit_GPSAddVoyage", "%.03f", T::U32, 0.001, {1}).changedOrZero(),
        Tel::decimal("lineEdit_GPSAddBuiltInFixMode", T::U8, {5}).changedOrZero(),
        Tel::formatted("lineEdit_GPSAddBuiltInGPSAlt", "%.03f", T::I32, 0.001, {6}).changedOrZero(),
        Tel::formatted("lineEdit_GPSAddBuiltInGPSVerAcc", "%.02f", T::U16, 0.01, {10}).changedOrZero(),
        Tel::formatted("lineEdit_GPSAddCurAcc", "X=%.02f,Y=%.02f,Z=%.02f", T::I16, 0.01, {12, 14, 16}),
    };
    return b;
}
