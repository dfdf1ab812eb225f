/*
 * The fixed-wing telemetry page is built in a fixed order. layoutTable() is static, so its table
 * can go to the OvTelemetryPage constructor before the form exists. setupUi() then creates the
 * widgets the table names by object name, and initFrame() runs last. The table gives byte offsets
 * inside the 90-byte high-rate record, each field read at its type's width, scaled and formatted.
 */
#include "fwtelemetrycfgpageform.h"
#include "ui_fwtelemetrycfgpageform.h"

FWTelemetryCfgPageForm::FWTelemetryCfgPageForm(QWidget *parent)
    : OvTelemetryPage(parent, layoutTable()), ui(new Ui::FWTelemetryCfgPageForm)
{
    ui->setupUi(this);
    initFrame();
}

FWTelemetryCfgPageForm::~FWTelemetryCfgPageForm()
{
    delete ui;
}

OvTelemetryLayout FWTelemetryCfgPageForm::layoutTable()
{
    using F = OvTelField;
    using T = OvFieldType;
    using D = OvTelDecoder;

    OvTelemetryLayout l;
    // 2 is the fixed-wing type, as in the selection dialog's 1 MR, 2 FW, 3 QP.
    l.vehicleType = 2;
    l.highRateSize = 90;
    // Each row gives a record and its size. Every size here is exactly 10 less than the same
    // kind's size in the multirotor table, the same difference as between the two high-rate sizes.
    l.decoders = {
        {0x01, 90, D::HighRate, 0},
        {0x02, 112, D::Extended, 0},
        {0x03, 113, D::SmartBattery, 0},
        {0x04, 111, D::SensorState, 0},
        {0x40, 112, D::AdditionalInfo, 0},
        {0xBB, 135, D::Airborne, 1}, // airborne record, played back
    };
    l.modeByte = 47;
    l.modeStatusByte = 48;
    l.flightPhaseByte = 49;
    // Worked example: an I16 of 123 at bytes 3-4, times 0.1, shows "P=12.3" on the attitude line.
    // A field with several offsets reads one value per offset, e.g. LatLon reads two I32 at 15 and
    // 19. Bytes 86 to 89 hold the device flags, the U16 camera count and the CPU load, which is
    // the record's last byte.
    l.fields = {
        F::counters("lineEdit_LinkCounterValue", "LabTelemetry", "LabYoke"),
        F::formatted("lineEdit_TarAttitudeAngleValue", "P=%.01f,R=%.01f,Y=%.01f", T::I16, 0.1, {52, 54, 56}),
        F::formatted("lineEdit_AttitudeAngleValue", "P=%.01f,R=%.01f,Y=%.01f", T::I16, 0.1, {3, 5, 7}),
        F::formatted("lineEdit_AngleVelocityValue", "X=%.01f,Y=%.01f,Z=%.01f", T::I16, 0.1, {9, 11, 13}),
        F::formatted("lineEdit_LatLonValue", "%.07f,%.07f", T::I32, 1e-7, {15, 19}),
        F::formatted("lineEdit_TarAltitudeValue", "%.03f", T::I32, 0.001, {68}).changedOrZero(),
        F::formatted("lineEdit_CurrentAltitudeValue", "%.03f", T::I32, 0.001, {23}).changedOrZero(),
        F::formatted("lineEdit_NEDVelocityValue", "N=%.02f,E=%.02f,D=%.02f", T::I16, 0.01, {27, 29, 31}),
        F::formatted("lineEdit_TarCASValue", "%.02f", T::U16, 0.01, {72}).changedOrZero(),
        F::formatted("lineEdit_CASandTASValue", "CAS:%.02f,TAS:%.02f", T::U16, 0.01, {35, 37}),
        F::sticks("lineEdit_YokeControl", {74, 75, 76, 77}),
        F::outputs("lineEdit_FWFCOutputValue", 78),
        F::decimal("lineEdit_EngineSpeedValue", T::U16, {82, 84}, "%1,%2"),
        F::dateTime("lineEdit_TimeStampValue", 43).changedOrZero(),
        F::cpuLoad("progressBar_CPUUsageValue", "lineEdit_CPUUsageValue", 89).changedOrZero(),
        F::decimal("lineEdit_PDOP", T::U8, {39}).changedOrZero(),
        F::formatted("lineEdit_HorAccValue", "%.02f", T::U16, 0.01, {40}).changedOrZero(),
        F::decimal("lineEdit_StatelliteNumValue", T::U8, {42}).changedOrZero(),
        F::decimal("lineEdit_DistanceToGoValue", T::U16, {58}).changedOrZero(),
        F::formatted("lineEdit_AltitudeDeviationValue", "%.01f", T::I16, 0.1, {60}).changedOrZero(),
        F::formatted("lineEdit_LateralDistanceValue", "%.01f", T::I16, 0.1, {62}).changedOrZero(),
        F::formatted("lineEdit_LateralVelocityValue", "%.02f", T::I16, 0.01, {64}).changedOrZero(),
        F::decimal("lineEdit_InfoCode1Value", T::U8, {50}).changedOrZero(),
        F::decimal("lineEdit_InfoCode2Value", T::U8, {51}).changedOrZero(),
        F::flags("lineEdit_DeviceStatusFlagValue", 86).changedOrZero(),
        F::decimal("lineEdit_CameraCapCntValue", T::U16, {87}).changedOrZero(),
    };
    // The keys reuse offsets of the fields above: satellites at 42, airspeed at the CAS word 35,
    // and four output bytes from 78, which end just before the engine speeds at 82.
    OvTelKeyOffsets keys;
    keys.satellites = 42;
    keys.airspeed = 35;
    keys.fwOutputs = 78;
    l.keys = highRateKeys(keys);
    // The extension block is shared; only the widget of its second voltage differs by vehicle.
    l.extension = extensionBlock("lineEdit_ActuatorVoltageValue");
    l.battery = smartBatteryBlock();
    l.sensor = sensorStateBlock();
    l.additional = additionalInfoBlock();
    return l;
}
