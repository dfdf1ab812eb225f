/*
 * The multirotor telemetry page is built in the same order as the fixed-wing one: static
 * layoutTable() for the base constructor, then setupUi(), then initFrame(). Its high-rate record
 * is 100 bytes long. It carries motor commands, target angle rates and target velocities, and no
 * airspeeds or engine speeds. The translation key declared above is never read at run time.
 */
#include "mrtelemetrycfgpageform.h"
#include "ui_mrtelemetrycfgpageform.h"

#include <QtCore/QCoreApplication>

// The form's caption of the system voltage ends in a blank, a key of its own.
static const char *const SystemVoltageCaption =
    QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabSystemVoltage ");

MRTelemetryCfgPageForm::MRTelemetryCfgPageForm(QWidget *parent)
    : OvTelemetryPage(parent, layoutTable()), ui(new Ui::MRTelemetryCfgPageForm)
{
    // QT_TRANSLATE_NOOP only marks the key for the translation tools; Q_UNUSED silences the
    // warning for a constant nothing else reads.
    Q_UNUSED(SystemVoltageCaption);
    ui->setupUi(this);
    initFrame();
}

MRTelemetryCfgPageForm::~MRTelemetryCfgPageForm()
{
    delete ui;
}

OvTelemetryLayout MRTelemetryCfgPageForm::layoutTable()
{
    using F = OvTelField;
    using T = OvFieldType;
    using D = OvTelDecoder;

    OvTelemetryLayout l;
    // 1 is the multirotor type in the selection dialog's numbering.
    l.vehicleType = 1;
    l.highRateSize = 100;
    // The same record kinds as the fixed wing, under other identifiers; the airborne record keeps
    // 0xBB.
    l.decoders = {
        {0x09, 100, D::HighRate, 0},
        {0x0A, 122, D::Extended, 0},
        {0x0B, 123, D::SmartBattery, 0},
        {0x0C, 121, D::SensorState, 0},
        {0x48, 122, D::AdditionalInfo, 0},
        {0xBB, 145, D::Airborne, 1}, // airborne record, played back
    };
    // The record carries the mode status behind the mode: the display and a
    // retranslation both pass it.
    l.modeByte = 43;
    l.modeStatusByte = 44;
    // In the field list, the eight motor bytes 88-95 use Of200, so a raw 150 reads as 75 percent.
    // The last field, the CPU load at 99, is the final byte of the 100-byte record.
    l.flightPhaseByte = 45;
    // No airspeeds, RC sticks or engine speeds on a multirotor.
    l.fields = {
        F::counters("lineEdit_LinkCounterValue", "LabTelemetry", "LabRC"),
        F::formatted("lineEdit_TarAttitudeAngleValue", "P=%.01f,R=%.01f,Y=%.01f", T::I16, 0.1, {48, 50, 52}),
        F::formatted("lineEdit_AttitudeAngleValue", "P=%.01f,R=%.01f,Y=%.01f", T::I16, 0.1, {3, 5, 7}),
        F::formatted("lineEdit_TargetAngleVelocityValue", "X=%.01f,Y=%.01f,Z=%.01f", T::I16, 0.1, {54, 56, 58}),
        F::formatted("lineEdit_AngleVelocityValue", "X=%.01f,Y=%.01f,Z=%.01f", T::I16, 0.1, {9, 11, 13}),
        F::formatted("lineEdit_LatLonValue", "%.07f,%.07f", T::I32, 1e-7, {15, 19}),
        F::formatted("lineEdit_NEDTarVelocityValue", "N=%.02f,E=%.02f,D=%.02f", T::I16, 0.01, {74, 76, 78}),
        F::formatted("lineEdit_NEDVelocityValue", "N=%.02f,E=%.02f,D=%.02f", T::I16, 0.01, {27, 29, 31}),
        // Motors: 200 = full, shown in percent.
        F::sticks("lineEdit_MotorControlValue", {88, 89, 90, 91, 92, 93, 94, 95}, F::Of200),
        F::sticks("lineEdit_ManualControlValue", {80, 81, 82, 83}),
        F::outputs("lineEdit_MRFCOutputValue", 84),
        F::decimal("lineEdit_TarTurnRateValue", T::I16, {68}).changedOrZero(),
        F::decimal("lineEdit_TurnRateValue", T::I16, {33}).changedOrZero(),
        F::formatted("lineEdit_TarAltitudeValue", "%.03f", T::I32, 0.001, {70}).changedOrZero(),
        F::formatted("lineEdit_CurrentAltitudeValue", "%.03f", T::I32, 0.001, {23}).changedOrZero(),
        F::dateTime("lineEdit_TimeStampValue", 39).changedOrZero(),
        F::cpuLoad("progressBar_CPUUsageValue", "lineEdit_CPUUsageValue", 99).changedOrZero(),
        F::decimal("lineEdit_PDOP", T::U8, {35}).changedOrZero(),
        F::formatted("lineEdit_HorAccValue", "%.02f", T::U16, 0.01, {36}).changedOrZero(),
        F::decimal("lineEdit_StatelliteNumValue", T::U8, {38}).changedOrZero(),
        F::decimal("lineEdit_DistanceToGoValue", T::U16, {60}).changedOrZero(),
        F::formatted("lineEdit_AltitudeDeviationValue", "%.01f", T::I16, 0.1, {62}).changedOrZero(),
        F::formatted("lineEdit_LateralDistanceValue", "%.01f", T::I16, 0.1, {64}).changedOrZero(),
        F::formatted("lineEdit_LateralVelocityValue", "%.02f", T::I16, 0.01, {66}).changedOrZero(),
        F::flags("lineEdit_DeviceStatusFlagValue", 96).changedOrZero(),
        // Information codes: a first 0 is shown too, as on the other vehicles.
        F::decimal("lineEdit_InfoCode1Value", T::U8, {46}).changedOrZero(),
        F::decimal("lineEdit_InfoCode2Value", T::U8, {47}).changedOrZero(),
        F::decimal("lineEdit_CameraCapCntValue", T::U16, {97}).changedOrZero(),
    };
    // No airspeed key is set because the record carries none. Satellites repeat the field at 38,
    // and the four MR output bytes 84-87 end just before the motors at 88.
    OvTelKeyOffsets keys;
    keys.satellites = 38;
    keys.mrOutputs = 84;
    l.keys = highRateKeys(keys);
    // Here the extension block's second voltage fills lineEdit_BattaryVoltageValue.
    l.extension = extensionBlock("lineEdit_BattaryVoltageValue");
    l.battery = smartBatteryBlock();
    l.sensor = sensorStateBlock();
    l.additional = additionalInfoBlock();
    return l;
}
