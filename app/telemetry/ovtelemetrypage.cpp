/*
 * Shows a vehicle's telemetry on a tabbed page. handleTelemetry matches each payload's id and
 * length against the layout's decoders and passes it to a show function; that function splits it
 * into the high-rate record and, for every kind but HighRate, one further block (extension, smart
 * battery, sensor state or additional information). Each record is compared with the one before,
 * field by field. A field that is due is either written at once or, normally, has its values
 * stored and marks the display pace of its tab; that pace's later draw calls applyTab to make and
 * set the text. Key values collect in m_keyItem, which keyTeleItemUpdated sends, and each record
 * is also copied into m_snapshot and sent by readyDispatchTelemetry. initFrame builds the paces
 * and field lists from the form's widgets; until it runs, the lists are empty and no table field
 * is shown.
 */
#include "ovtelemetrypage.h"

#include "datachartitem.h"
#include "krbytes.h"
#include "ovdisplaypace.h"
#include "ovlivechart.h"
#include "ovparampage.h"
#include "ovfloattext.h"
#include "ovutils.h"
#include "telemetryinfo.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QVarLengthArray>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QTabWidget>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Short alias of OvAllVehicles, used as the vehicle mask in the third column of the caption table.
const uint All = OvAllVehicles;

// The page texts every retranslate() sets, in the page's class context.
const QVector<OvText> &captionTable()
{
    // Each row pairs a widget's object name with its text ids and a vehicle mask. A name listed
    // twice, as groupBox_TelmetryStructure_HighFreq, carries different ids under disjoint masks
    // (OvFW against OvMR | OvQP), so each vehicle type gets its own wording. The function-local
    // static is built once, on the first call, and retranslate passes it to
    // OvParamPage::applyTexts with the layout's vehicle type.
    static const QVector<OvText> table = {
        {"tabWidget_Tel", {"LabBasicTelemetery", "LabExternalTelemetery", "LabAnalysisShake"}, All},

        // High-rate group.
        {"groupBox_TelmetryStructure_HighFreq", {"GpbTelemetryStructureHighFreq"}, OvFW},
        {"groupBox_TelmetryStructure_HighFreq", {"GpbTelemetryStructureHighFrequancy"}, OvMR | OvQP},
        {"label_TelStrHQ_linkCnt", {"LabLinkCounter"}, All},
        {"label_TelStrHQ_FCMode", {"LabFCMode"}, All},
        {"label_TelStrHQ_NavStatus", {"LabNavgationStatus"}, All},
        {"label_TelStrHQ_FCSubMode", {"LabFCSubMode"}, All},
        {"label_TelStrHQ_TarAttitudeAngle", {"LabTargetAttitudeAngle"}, All},
        {"label_TelStrHQ_FCModeStatus", {"LabFCModeStatus"}, OvFW | OvQP},
        {"label_TelStrHQ_AttitudeAngle", {"LabAttitudeAngle"}, All},
        {"label_TelStrHQ_FlightPhase", {"LabFlightPhase"}, All},
        {"label_TelStrHQ_AngleVelocity", {"LabAngleVelocity"}, All},
        {"label_TelStrHQ_LatLon", {"LabLocation"}, All},
        {"label_TelStrHQ_TargetVelocity", {"LabTargetVelocity"}, OvMR | OvQP},
        {"label_TelStrHQ_ManualControl", {"LabManualControl"}, OvMR},
        {"label_TelStrHQ_MotorControl", {"LabMotorControl"}, OvMR},
        {"label_TelStrHQ_TarAltitude", {"LabTargetAltitude"}, All},
        {"label_TelStrHQ_YokeControl", {"LabYokeControl"}, OvFW | OvQP},
        {"label_TelStrHQ_NEDTarVelocity", {"LabTargetVelocityNED"}, OvMR},
        {"label_TelStrHQ_CurrentAltitude", {"LabCurrentAltitude"}, All},
        {"label_TelStrHQ_FWFCOutput", {"LabFWFCOutput"}, OvFW | OvQP},
        {"label_TelStrHQ_MRFCOutput", {"LabMRFCOutput"}, OvMR | OvQP},
        {"label_TelStrHQ_NEDVelocity", {"LabVelocityNED"}, All},
        {"label_TelStrHQ_TarTurnRate", {"LabTargetTurnRate"}, OvMR},
        {"label_TelStrHQ_MotorOutput", {"LabMotorOutput"}, OvQP},
        {"label_TelStrHQ_TurnRate", {"LabTurnRate"}, OvMR},
        {"label_TelStrHQ_EngineSpeed", {"LabEngineSpeed"}, OvFW | OvQP},
        {"label_TelStrHQ_TarCAS", {"LabTargetCAS"}, OvFW | OvQP},
        {"label_TelStrHQ_TimeStamp", {"LabTime"}, All},
        {"label_TelStrHQ_CASandTAS", {"LabCASTAS"}, OvFW | OvQP},
        {"label_TelStrHQ_CPUUsage", {"LabCPUUsage"}, All},
        {"label_TelStrHQ_PDOP", {"LabPDOP"}, All},
        {"label_TelStrHQ_AltitudeDeviation", {"LabAltitudeAccuracy"}, All},
        {"label_TelStrHQ_DevStatusFlag", {"LabDeviceStatus"}, All},
        {"label_TelStrHQ_HorAcc", {"LabHorizontalLocACC"}, All},
        {"label_TelStrHQ_LateralDistance", {"LabLateralDistance"}, All},
        {"label_TelStrHQ_InfoCode1", {"LabInfoCode1"}, All},
        {"label_TelStrHQ_SatelliteNum", {"LabSatelliteNum"}, All},
        {"label_TelStrHQ_LateralVelocity", {"LabLateralVelocity"}, All},
        {"label_TelStrHQ_InfoCode2", {"LabInfoCode2"}, All},
        {"label_TelStrHQ_DistanceToGo", {"LabDistanceToGo"}, All},
        {"label_TelStrHQ_DistanceToTarget", {"LabDistanceToTarget"}, OvFW},
        {"label_TelStrHQ_DistanceToTarget", {"LabDistancetoTarget"}, OvQP},
        {"label_TelStrHQ_CameraCapCnt", {"LabCameraCnt"}, All},

        // Low-rate group.
        {"groupBox_TelmetryStructure_LowFreq", {"GpbTelemetryStructureLowFreq"}, OvFW | OvQP},
        {"groupBox_TelmetryStructure_LowFreq", {"GpbTelemetryStructureLowFrequancy"}, OvMR},
        {"label_TelStrLQ_TarAirlineNum", {"LabTargetAirlineNo"}, All},
        {"label_TelStrLQ_CircleNum", {"LabCircleNo"}, All},
        {"label_TelStrLQ_TarPositionNum", {"LabTargetPositionNo"}, All},
        {"label_TelStrLQ_SystemVoltage", {"LabSystemVoltage"}, All},
        {"label_TelStrLQ_TargetLatLon", {"LabTargetLocation"}, All},
        {"label_TelStrLQ_ActuatorVoltage", {"LabActuatorVoltage"}, OvFW | OvQP},
        {"label_TelStrLQ_BattaryVoltage", {"LabBattaryVoltage"}, OvMR},
        {"label_TelStrLQ_ActuatorDuration", {QT_TR_NOOP("LabActuatorDuration ")}, OvFW},
        {"label_TelStrLQ_ActuatorDuration", {"LabActuatorDuration"}, OvMR | OvQP},
        {"label_TelStrLQ_GroundLevel", {"LabGroundLevel"}, All},
        {"label_TelStrLQ_Temperature", {"LabTemperature"}, All},

        // Status lamps and smart battery.
        {"groupBox_AddInfo", {"GpbAdditionalInfo"}, All},
        {"label_SensorState", {"LabSensorState"}, All},
        {"groupBox_SmartBatteryInfo", {"GpbSmartBatteryInfo"}, OvFW | OvMR},
        {"groupBox_SmartBatteryInfo", {"LabSmartBatteryInfo"}, OvQP},
        {"label_SBCnt", {"LabCounter"}, All},
        {"label_SBVersionNo", {"LabVersionNo"}, All},
        {"label_SBNum", {"LabNumber"}, All},
        {"label_SBAmp", {"LabCircuitCurrent"}, All},
        {"label_SBSOC", {"LabSOC"}, All},
        {"label_SBCapacity", {"LabCapacity"}, All},
        {"label_SBTemp", {"LabTemperatureDeg"}, All},
        {"groupBox_SBSingleVolt", {"GpbSingleVoltage"}, OvFW | OvMR},
        {"groupBox_SBSingleVolt", {"LabSingleVoltage"}, OvQP},

        // External telemetry tab.
        {"groupBox_SensorInfoLF", {"GpbSensorInfoLowFrequancy"}, OvFW | OvQP},
        {"groupBox_SensorInfoLF", {"GpbExternalSensorInfoLowFrequncy"}, OvMR},
        {"label_ExSensorsValid", {"LabExternalSensorState"}, All},
        {"label_ExGPSFixMode", {"LabExternalGPSFixMode"}, All},
        {"label_MagRedundantState", {"LabCompassRedundantState"}, OvFW | OvQP},
        {"label_MagRedundantState", {"LabCompasssRedundantMode"}, OvMR},
        {"label_ExGPSPDOP", {"LabExternalGPSPDOP"}, OvFW | OvMR},
        {"label_ExGPSPDOP", {"LabPDOP"}, OvQP},
        {"label_MagRedundantSwitchState", {"LabCompassRedundantSwitchState"}, OvFW | OvQP},
        {"label_MagRedundantSwitchState", {"LabCompassRedundantState"}, OvMR},
        {"label_ExGPSHorAcc", {"LabExternalGPSHorizontalAccuracy"}, All},
        {"label_CompassState", {"LabCompassState"}, All},
        {"label_ExGPSVerAcc", {"LabExternalGPSVerticalAccuracy"}, All},
        {"label_GPSRedundantState", {"LabGPSRedundantState"}, OvFW | OvQP},
        {"label_GPSRedundantState", {"LabGPSRedundantMode"}, OvMR},
        {"label_ExGPSSatNum", {"LabExternalGPSSatelliteNumber"}, All},
        {"label_GPSRedundantSwitchState", {"LabGPSRedundantSwitchState"}, OvFW | OvQP},
        {"label_GPSRedundantSwitchState", {"LabGPSRedundantState"}, OvMR},
        {"label_ExGPSAlt", {"LabExternalGPSAltitude"}, All},
        {"label_RelAltimeter", {"LabRelativeAltimeter"}, All},
        {"label_ExGPSCnt", {"LabExternalGPSCount"}, All},
        {"label_RelAltimeterSignal", {"LabAltimeterSignal"}, All},
        {"label_RelAltimeterComp", {"LabCompensatedAltimeter"}, OvFW | OvMR},
        {"label_RelAltimeterComp", {"LabAltimeterCompensated"}, OvQP},
        {"groupBox_GPSAddInfoLF", {"GpbAdditinalInfoLowFrequncy"}, OvFW | OvMR},
        {"groupBox_GPSAddInfoLF", {"GpbAdditionalInfoLowFrequancy"}, OvQP},
        {"label_GPSAddReLoopCnt", {"LabRemainLoopCount"}, All},
        {"label_GPSAddVoyage", {"LabVoyage"}, All},
        {"label_GPSAddBuiltInFixMode", {"LabGPSFixMode"}, All},
        {"label_GPSAddBuiltInGPSAlt", {"LabGPSAltitude"}, All},
        {"label_GPSAddCurAcc", {"LabCurrentAcceleratorXYZ"}, All},
        {"label_GPSAddBuiltInGPSVerAcc", {"LabGPSVerticalAccuracy"}, All},

        // Vibration analysis tab.
        {"gpbGyroXYZ", {"GpbGyroXYZAnalyis"}, All},
        {"checkBox_Gypro", {QT_TR_NOOP("CbxAuto")}, All},
        {"label_GyproOscRange", {"LabRange"}, All},
        {"label_GyproOscRangeMax", {"LabMax"}, All},
        {"label_GyproOscRangeMin", {"LabMin"}, All},
        {"label_GyproOscValueMax", {"LabMax"}, All},
        {"label_GyproOscValueMin", {"LabMin"}, All},
        {"pushButton_Gypro_Set", {"BtnSet"}, All},
        {"label_GyproX", {"LabAngleVelocityX"}, All},
        {"label_GyproY", {"LabAngleVelocityY"}, All},
        {"label_GyproZ", {"LabAngleVelocityZ"}, All},
        {"gpbAccXYZ", {"GpbAccXYZAnalyis"}, All},
        {"checkBox_AccXYZ", {QT_TR_NOOP("CbxAuto")}, All},
        {"label_AccXYZOscRange", {"LabRange"}, All},
        {"label_AccXYZOscRangeMax", {"LabMax"}, All},
        {"label_AccXYZOscRangeMin", {"LabMin"}, All},
        {"label_AccXYZOscValueMax", {"LabMax"}, All},
        {"label_AccXYZOscValueMin", {"LabMin"}, All},
        {"pushButton_AccXYZ_Set", {"BtnSet"}, All},
        {"label_AngAccX", {"LabAngleVelocityAccX"}, All},
        {"label_AngAccY", {"LabAngleVelocityAccY"}, All},
        {"label_AngAccZ", {"LabAngleVelocityAccZ"}, All},
    };
    return table;
}

// The lamps the navigation status drives: its bit, the lamp, the text and
// colour with the bit set and with it clear.
struct Lamp
{
    // A single bit of the navigation status byte; each lamp tests only its own bit, and bits 0x01,
    // 0x02 and 0x08 drive no lamp.
    quint8 bit;
    const char *lamp;
    const char *setText;
    // The lamp's colour with the bit set; with the bit clear the colour flips. So 0x04 shows green
    // when set, and the over-range, interference and calibration lamps show red when set and green
    // when clear.
    bool setGreen;
    const char *clearText;
};
// Walked in this order by showNavigation for the lamps and by tableTextIds for the text ids.
const Lamp Lamps[] = {
    {0x04, "label_GPSPosQuality", "LabGPSPositionQualityHigh", true, "LabGPSPositionQualityLow"},
    {0x10, "label_GyrosOverRange", "LabGyroscopesHasbeenOverRange", false, "LabGyroscopesNotOverRange"},
    {0x20, "label_MagPosOverRange", "LabMagPosHasbeenOverRange", false, "LabMagPosnotOverRange"},
    {0x40, "label_MagInterfere", "LabMagInterfereOccurs", false, "LabMagInterfereNotOccurs"},
    {0x80, "label_MagNeedCali", "LabMagNeedCalibration", false, "LabMagDoesNotNeedCalibration"},
};
// The relative altitude of the key item: the record's current altitude
// (int32, mm, the same bytes on every vehicle) less the extension part's
// ground level.
constexpr int CurrentAltitudeAt = 23;
// An offset inside the extension part, so in the whole payload it is read at highRateSize + 17,
// while CurrentAltitudeAt is counted from the start of the record.
constexpr int GroundLevelAt = 17;

// Whole style sheets for a lamp label; setIfOther compares them text for text with the label's
// current sheet and skips a lamp whose sheet already matches.
const char *const GreenLamp = "background-color:rgb(119, 208, 66)";
const char *const RedLamp = "background-color:rgb(219, 83, 37)";

// The vibration charts: angular rates of the high-rate record, accelerations
// of the additional-information block.
OvLiveChartSpec gyroSpec()
{
    // The three series sit at offsets 9, 11 and 13 of the high-rate record, two bytes apart, each
    // with scale 0.1; showHighRateTelemetry feeds this chart the whole record after every
    // high-rate update.
    OvLiveChartSpec s;
    s.layout = QStringLiteral("VLayout_GyproInfoOscillogram");
    s.autoBox = QStringLiteral("checkBox_Gypro");
    s.maxEdit = QStringLiteral("lineEdit_GyproMaxSet");
    s.minEdit = QStringLiteral("lineEdit_GyproMinSet");
    s.setButton = QStringLiteral("pushButton_Gypro_Set");
    s.maxLabel = QStringLiteral("label_GyproMaxValue");
    s.minLabel = QStringLiteral("label_GyproMinValue");
    s.valueLabel = QStringLiteral("label_GyproVecValue");
    s.legends = QStringList{"label_GyproX", "label_GyproY", "label_GyproZ"};
    s.series = {OvChartSeries::i16(9, 0.1, 1), OvChartSeries::i16(11, 0.1, 2),
                OvChartSeries::i16(13, 0.1, 3)};
    return s;
}

OvLiveChartSpec accSpec()
{
    // Unlike the gyro chart, these offsets (12, 14 and 16, scale 0.01) count from the start of the
    // additional-information block, because showAdditionalInfo feeds the chart only
    // m_additional.last and not the record.
    OvLiveChartSpec s;
    s.layout = QStringLiteral("VLayout_AccXYZInfoOscillogram");
    s.autoBox = QStringLiteral("checkBox_AccXYZ");
    s.maxEdit = QStringLiteral("lineEdit_AccXYZMaxSet");
    s.minEdit = QStringLiteral("lineEdit_AccXYZMinSet");
    s.setButton = QStringLiteral("pushButton_AccXYZ_Set");
    s.maxLabel = QStringLiteral("label_AccXYZMaxValue");
    s.minLabel = QStringLiteral("label_AccXYZMinValue");
    s.valueLabel = QStringLiteral("label_AngAccXYZVecValue");
    s.legends = QStringList{"label_AngAccX", "label_AngAccY", "label_AngAccZ"};
    s.series = {OvChartSeries::i16(12, 0.01, 1).shown(2), OvChartSeries::i16(14, 0.01, 2).shown(2),
                OvChartSeries::i16(16, 0.01, 3).shown(2)};
    return s;
}

// A stick value: width 3, fill '0', the sign before the zeros.
QString stickText(int v)
{
    // Both branches come to three characters for small values: 7 gives "007" and -7 gives "-07".
    // rightJustified does not truncate, so -123 gives "-123" and 1234 gives "1234".
    return v < 0 ? QStringLiteral("-") + QString::number(-v).rightJustified(2, QLatin1Char('0'))
                 : QString::number(v).rightJustified(3, QLatin1Char('0'));
}

int stickValue(OvTelField::Stick stick, double raw)
{
    // Of200 maps raw to a percentage of 200, truncated toward zero: 150 gives 75 and -150 gives
    // -75. Halved shifts right by one, so 201 gives 100. Centred, the fall-through below,
    // subtracts 100, so 100 gives 0 and 0 gives -100.
    switch (stick) {
    case OvTelField::Of200: return int(std::trunc(raw / 200.0 * 100.0));
    case OvTelField::Halved: return int(raw) >> 1;
    case OvTelField::Centred: break;
    }
    return int(raw) - 100;
}

QByteArray bytesOf(const uchar *p, int n)
{
    // A deep copy of n bytes; the show functions below work on this copy, so later steps do not
    // read the caller's payload again.
    return QByteArray(reinterpret_cast<const char *>(p), n);
}

} // namespace

// Both high-rate buffers start zero-filled and at the record's size. The first record is therefore
// compared against all zeros: any non-zero value counts as changed, and a zero value is shown only
// under ChangedOrZero. m_record is sized here so that showHighRateTelemetry can memcpy into it
// without allocating.
OvTelemetryPage::OvTelemetryPage(QWidget *parent, const OvTelemetryLayout &layout)
    : TelemetryWidget(parent),
      m_layout(layout),
      m_lastHighRate(layout.highRateSize, '\0'),
      m_record(layout.highRateSize, '\0'),
      m_peakCpuLoad(0),
      m_keyItem(),
      m_snapshot(),
      m_gyroChart(nullptr),
      m_accChart(nullptr)
{
    // The looper thread parks only what a decoder takes.
    QVector<QPair<int, int>> decodable;
    // Each pair is exactly the (id, length) that decoderFor later tests, so a payload parked by
    // the looper always finds its decoder.
    for (const OvTelDecoder &d : m_layout.decoders)
        decodable.append({d.id, d.length});
    setDecodable(decodable);
}

OvTelemetryPage::~OvTelemetryPage() = default;

// Must run before any record arrives. resolve reads m_paces to place each field, so the paces are
// built first and the field lists after them.
void OvTelemetryPage::initFrame()
{
    // A pace per tab: a tab draws while it is on screen.
    if (auto *tabs = findChild<QTabWidget *>(QStringLiteral("tabWidget_Tel")))
        for (int i = 0; i < tabs->count(); ++i)
            m_paces.append(new OvDisplayPace(tabs->widget(i), nullptr));
    // The page's own pace goes last; resolve falls back to the last entry for a widget that lies
    // in no tab.
    m_paces.append(new OvDisplayPace(this, nullptr));
    // Each draw lambda captures its own pace, so applyTab applies only the dirty fields tied to
    // the tab that is drawing.
    for (OvDisplayPace *pace : qAsConst(m_paces))
        pace->setDraw([this, pace] { applyTab(pace); });

    m_highRate = resolve(m_layout.fields);
    m_extension = resolve(m_layout.extension);
    m_battery = resolve(m_layout.battery);
    m_sensor = resolve(m_layout.sensor);
    m_additional = resolve(m_layout.additional);
    // These four receive-state icons are hidden, and no code here shows them again.
    for (const char *lamp : {"label_HFRxStateIcon", "label_LFRxStateIcon",
                             "label_SensorInfoLFRxStateIcon", "label_AddInfoLFRxStateIcon"})
        if (auto *w = findChild<QWidget *>(QLatin1String(lamp)))
            w->hide();
    // The charts are the page's children and go with it.
    m_gyroChart = new OvLiveChart(this, gyroSpec());
    m_accChart = new OvLiveChart(this, accSpec());
}

// s.field points into m_layout's vectors, so the layout must not change after initFrame or these
// pointers dangle. A field whose widget is missing is still appended with a null widget; it is
// warned about once here and later draws nothing.
QVector<OvTelemetryPage::Shown> OvTelemetryPage::resolve(const QVector<OvTelField> &fields) const
{
    QVector<Shown> shown;
    for (const OvTelField &f : fields) {
        Shown s;
        s.field = &f;
        s.widget = findChild<QWidget *>(f.widget);
        s.edit = qobject_cast<QLineEdit *>(s.widget);
        // At most one of edit and bar is non-null. A field whose widget is neither type never
        // shows text, because apply and showAtOnce need one of them.
        s.bar = qobject_cast<QProgressBar *>(s.widget);
        if (!f.peakWidget.isEmpty())
            s.peak = findChild<QLineEdit *>(f.peakWidget);
        if (!s.widget)
            qWarning("%s: no widget \"%s\" for a telemetry field", metaObject()->className(),
                     qPrintable(f.widget));
        // The pace of the tab it lies in; the page's own at last.
        s.pace = m_paces.value(m_paces.size() - 1);
        for (OvDisplayPace *pace : m_paces)
            if (s.widget && pace->display() != this && pace->display()->isAncestorOf(s.widget)) {
                s.pace = pace;
                break;
            }
        shown.append(s);
    }
    return shown;
}

// last starts zero-filled at the block's size, so the first block is compared against zeros in the
// same way as the first record.
OvTelemetryPage::ShownBlock OvTelemetryPage::resolve(const OvTelBlock &block) const
{
    ShownBlock b;
    b.block = &block;
    b.shown = resolve(block.fields);
    b.last = QByteArray(block.size, '\0');
    return b;
}

// Linear search in which both id and length must match, so one id sent at two lengths can map to
// two different decoders, or to none.
const OvTelDecoder *OvTelemetryPage::decoderFor(uchar id, uchar length) const
{
    for (const OvTelDecoder &d : m_layout.decoders)
        if (d.id == id && d.length == length)
            return &d;
    return nullptr;
}

// A null payload is dropped along with unknown ids. holds(block) requires the decoder's length to
// cover the record plus the block its kind reads. If highRateSize were 64 and ExtensionSize 32, an
// Extended decoder of length 90 would be skipped silently, since 90 < 96. Airborne needs the
// extension as well, because its battery block comes after it.
void OvTelemetryPage::handleTelemetry(const uchar *payload, uchar length, uchar id)
{
    // Another id, or a known one at another length: dropped without a word.
    const OvTelDecoder *d = payload ? decoderFor(id, length) : nullptr;
    if (!d)
        return;
    // A layout's decoder never reads past its length.
    const int h = m_layout.highRateSize;
    auto holds = [d, h](int block) { return d->length >= h + block; };
    switch (d->kind) {
    case OvTelDecoder::HighRate:
        if (holds(0))
            showHighRateTelemetry(payload, d->replay);
        break;
    case OvTelDecoder::Extended:
        if (holds(ExtensionSize))
            showExtendedTelemetry(payload, d->replay);
        break;
    case OvTelDecoder::SmartBattery:
        if (holds(SmartBatterySize))
            showSmartBatteryTelemetry(payload, d->replay);
        break;
    case OvTelDecoder::Airborne:
        if (holds(ExtensionSize + SmartBatterySize))
            showAirborneRecord(payload, d->replay);
        break;
    case OvTelDecoder::SensorState:
        if (holds(SensorStateSize))
            showSensorState(payload, d->replay);
        break;
    case OvTelDecoder::AdditionalInfo:
        if (holds(AdditionalInfoSize))
            showAdditionalInfo(payload, d->replay);
        break;
    }
}

// Translates in the context of the runtime class name and caches the result until retranslate
// clears m_captions. An id with no translation caches whatever QCoreApplication::translate returns
// for it.
QString OvTelemetryPage::caption(const QString &id) const
{
    auto it = m_captions.constFind(id);
    if (it == m_captions.constEnd())
        it = m_captions.insert(id, QCoreApplication::translate(metaObject()->className(),
                                                               id.toUtf8().constData()));
    return it.value();
}

// A second cache for the tables' char ids; on a miss it goes through the QString overload, which
// translates and fills its own cache.
QString OvTelemetryPage::caption(const char *id) const
{
    auto it = m_tableCaptions.constFind(id);
    if (it == m_tableCaptions.constEnd())
        it = m_tableCaptions.insert(id, caption(QLatin1String(id)));
    return it.value();
}

// Collects every text id the field tables and lamps can show, in the order they are walked.
// removeAll(QString()) also drops empty ids, because a null and an empty QString compare equal,
// and removeDuplicates keeps the first occurrence.
QStringList OvTelemetryPage::tableTextIds() const
{
    QStringList ids;
    for (const QVector<OvTelField> *fields : {&m_layout.fields, &m_layout.extension.fields, &m_layout.battery.fields,
                                              &m_layout.sensor.fields, &m_layout.additional.fields}) {
        for (const OvTelField &f : *fields) {
            ids << f.texts;
            for (const OvTelBit &b : f.bits)
                ids << QLatin1String(b.set) << QLatin1String(b.clear);
        }
    }
    for (const Lamp &l : Lamps)
        ids << QLatin1String(l.setText) << QLatin1String(l.clearText);
    ids.removeAll(QString());
    ids.removeDuplicates();
    return ids;
}

// Caches each findChild result by name, a null one included, so a widget that was missing at the
// first lookup is never looked up again. The cached object is cast to T on each return.
template <class T> T *OvTelemetryPage::named(const char *name)
{
    auto it = m_named.constFind(name);
    if (it == m_named.constEnd())
        it = m_named.insert(name, findChild<T *>(QLatin1String(name)));
    return qobject_cast<T *>(it.value());
}

void OvTelemetryPage::setText(const char *widget, const QString &text)
{
    setIfOther(named<QLineEdit>(widget), text);
}

// A null edit is ignored. The text is written only when it differs, unless the pace asks for every
// change to be drawn.
void OvTelemetryPage::setIfOther(QLineEdit *edit, const QString &text)
{
    if (edit && (OvDisplayPace::drawEveryChange() || edit->text() != text))
        edit->setText(text);
}

// Text and style sheet are compared and set separately, so a lamp that keeps its text but changes
// colour only gets its sheet replaced.
void OvTelemetryPage::setIfOther(QLabel *label, const QString &text, const char *style)
{
    if (!label)
        return;
    const bool always = OvDisplayPace::drawEveryChange();
    if (always || label->text() != text)
        label->setText(text);
    if (always || label->styleSheet() != QLatin1String(style))
        label->setStyleSheet(QLatin1String(style));
}

// Reads at most MaxValues values into raw; values past that are ignored. The returned count bounds
// every later use of raw.
int OvTelemetryPage::readValues(const OvTelField &f, const QByteArray &record, double *raw)
{
    const int n = std::min(int(f.values.size()), int(OvTelField::MaxValues));
    for (int i = 0; i < n; ++i)
        raw[i] = f.values.at(i).read(record);
    return n;
}

// With a mask, every value is cut to the masked bits and shifted down before any kind formats it:
// mask 0x30 on value 0x25 gives 0x20 >> 4 = 2. A zero mask leaves the values as they are. scaled
// and value return 0 for an index at or past n, so the fixed-arity kinds still work on fields with
// fewer values.
QString OvTelemetryPage::fieldText(const OvTelField &f, const double *values, int n) const
{
    double masked[OvTelField::MaxValues];
    for (int i = 0; i < n; ++i)
        masked[i] = f.mask ? double((quint32(qint64(values[i])) & f.mask) >> qCountTrailingZeroBits(f.mask))
                           : values[i];
    const double *raw = masked;
    auto scaled = [&f, raw, n](int i) { return i < n ? raw[i] * f.values.at(i).scale : 0.0; };
    auto value = [raw, n](int i) { return i < n ? raw[i] : 0.0; };

    switch (f.kind) {
    case OvTelField::Formatted:
        // The format always receives three doubles, so its conversions must take doubles; unused
        // slots get 0.0.
        return QString::asprintf(f.printf.constData(), scaled(0), scaled(1), scaled(2));
    case OvTelField::Decimal: {
        QString text = f.format;
        // Whole values in full; a float field's NaN or infinity by name.
        for (int i = 0; i < n; ++i)
            text = text.arg(OvFloatText::numberText(raw[i]));
        return text;
    }
    // Each value fills the next %n of the format in turn, after the stick's conversion and
    // stickText.
    case OvTelField::Sticks: {
        QString text = f.format;
        for (int i = 0; i < n; ++i)
            text = text.arg(stickText(stickValue(f.stick, raw[i])));
        return text;
    }
    // Raw values, not scaled ones. Raw 150 gives "050", raw 40 gives "-60", and a fourth value of
    // 37 gives "18.5".
    case OvTelField::Outputs:
        return f.format.arg(stickText(int(value(0)) - 100), stickText(int(value(1)) - 100),
                            stickText(int(value(2)) - 100),
                            QString::number(value(3) * 0.5, 'g', 6));
    // Bit 7 first: byte 0xA5 gives "1-0-1-0-0-1-0-1".
    case OvTelField::Flags: {
        const int byte = int(value(0));
        QStringList bits;
        for (int b = 7; b >= 0; --b)
            bits << QString::number((byte >> b) & 1);
        return bits.join(QLatin1Char('-'));
    }
    case OvTelField::DateTime:
        return OvUtils::instance()->formatPackedDateTime(quint32(value(0)));
    case OvTelField::Duration:
        return OvUtils::instance()->formatDuration(int(value(0)));
    // Joins two captions, each with its count; a missing text id falls back to an empty id passed
    // to caption.
    case OvTelField::Counters:
        return QStringLiteral("%1:%2,%3:%4")
            .arg(caption(f.texts.value(0)), QString::number(qint64(value(0))),
                 caption(f.texts.value(1)), QString::number(qint64(value(1))));
    case OvTelField::CpuLoad:
        return QString::number(qint64(value(0)));
    // One caption for each listed bit, the set or the clear text depending on that bit in the
    // word, joined with "|".
    case OvTelField::States: {
        const quint32 word = quint32(value(0));
        QStringList texts;
        for (const OvTelBit &b : f.bits)
            texts << caption((word & b.bit) ? b.set : b.clear);
        return texts.join(QLatin1Char('|'));
    }
    case OvTelField::Choice: {
        // A value without a text leaves the line as it is.
        const QString id = f.texts.value(int(value(0)));
        return id.isEmpty() ? QString() : caption(id);
    }
    case OvTelField::GpsFix: {
        const int fix = int(value(0));
        // Low seven bits zero picks text 0. Otherwise bit 7 picks text 2, and its absence picks
        // text 1: 0x80 gives 0, 0x01 gives 1 and 0x81 gives 2.
        return caption(f.texts.value((fix & 0x7F) == 0 ? 0 : (fix & 0x80) ? 2 : 1));
    }
    }
    // Reached only for a kind the switch does not list; the null string is treated as leaving the
    // widget alone.
    return QString();
}

// The change test compares the unmasked values of the record, so a change outside a field's mask
// still makes the field due; the mask only affects its text. EveryCall fields skip the test
// entirely. ChangedOrZero fields are also due while all their values are zero.
void OvTelemetryPage::showFields(QVector<Shown> &shown, const QByteArray &record,
                                 const QByteArray &previous)
{
    const bool everyChange = OvDisplayPace::drawEveryChange();
    QVarLengthArray<OvDisplayPace *, 4> due;
    for (Shown &s : shown) {
        const OvTelField &f = *s.field;
        if (f.rule != OvTelRule::EveryCall) {
            bool changed = false;
            bool zero = true;
            for (const OvParamField &v : f.values) {
                const double now = v.read(record);
                changed = changed || now != v.read(previous);
                zero = zero && now == 0;
            }
            if (!changed && !(f.rule == OvTelRule::ChangedOrZero && zero))
                continue;
        }
        if (everyChange) {
            showAtOnce(s, record);
            continue;
        }
        // The values only; the text is made when the tab draws (at most 25
        // times a second), from the latest values then.
        double raw[OvTelField::MaxValues];
        const int n = readValues(f, record, raw);
        // Skipped only when the values match, nothing is pending and the widget still shows what
        // apply last put there. A field whose text another writer changed is marked dirty again
        // and redrawn.
        if (s.made && !s.dirty && std::equal(raw, raw + n, s.raw)) {
            // The same values: shown again only where something else
            // changed the widget.
            if (shows(s))
                continue;
        }
        std::copy(raw, raw + n, s.raw);
        s.made = true;
        // The peak only rises. peakRose tells apply to rewrite the peak line on the next draw.
        if (f.kind == OvTelField::CpuLoad && int(raw[0]) > m_peakCpuLoad) {
            m_peakCpuLoad = quint8(raw[0]);
            s.peakRose = true;
        }
        s.dirty = true;
        if (!due.contains(s.pace))
            due.append(s.pace);
    }
    for (OvDisplayPace *pace : due)
        pace->request();
}

// Clearing made keeps the deferred path from trusting s.raw or s.text, which this path does not
// update. Text and style are written even when unchanged.
void OvTelemetryPage::showAtOnce(Shown &s, const QByteArray &record)
{
    const OvTelField &f = *s.field;
    s.made = false;
    double raw[OvTelField::MaxValues];
    const int n = readValues(f, record, raw);
    // Sets the bar directly, and the peak line only when this load exceeds the stored peak.
    if (f.kind == OvTelField::CpuLoad) {
        const int load = int(raw[0]);
        if (s.bar)
            s.bar->setValue(load);
        if (load > m_peakCpuLoad) {
            m_peakCpuLoad = quint8(load);
            if (s.peak)
                s.peak->setText(QString::number(load));
        }
        return;
    }
    if (!s.edit)
        return;
    const QString text = fieldText(f, raw, n);
    if (text.isNull())
        return;
    // The first band whose from the scaled value reaches is used, so bands must be listed from the
    // highest from down. With bands at 80 and 50, a value of 65 takes the second. A value below
    // every band leaves the style as it was.
    if (!f.bands.isEmpty()) {
        const double value = raw[0] * f.values.first().scale;
        for (const OvTelBand &band : f.bands)
            if (value >= band.from) {
                s.edit->setStyleSheet(QLatin1String(band.style));
                break;
            }
    }
    s.edit->setText(text);
}

// Whether the widget still shows what apply last gave it. A field with no widget counts as shown,
// so it is never requested again for unchanged values.
bool OvTelemetryPage::shows(const Shown &s) const
{
    if (s.field->kind == OvTelField::CpuLoad)
        return !s.bar || s.bar->value() == int(s.raw[0]);
    return !s.edit || s.edit->text() == s.text;
}

// dirty is cleared first, so even an early return for a missing edit or a null text does not leave
// the field to be re-applied at every draw.
void OvTelemetryPage::apply(Shown &s)
{
    s.dirty = false;
    const OvTelField &f = *s.field;
    const int n = std::min(int(f.values.size()), int(OvTelField::MaxValues));
    if (f.kind == OvTelField::CpuLoad) {
        const int load = int(s.raw[0]);
        if (s.bar && s.bar->value() != load) {
            // A bar repaints itself at once on a new value; this way it
            // waits for the window's next paint with the other fields.
            s.bar->setUpdatesEnabled(false);
            s.bar->setValue(load);
            s.bar->setUpdatesEnabled(true);
        }
        // The peak's line only when the peak rose.
        if (s.peakRose && s.peak)
            s.peak->setText(QString::number(m_peakCpuLoad));
        // Cleared even without a peak widget, so a later rise is the only thing that makes the
        // line be written again.
        s.peakRose = false;
        return;
    }
    if (!s.edit)
        return;
    const QString text = fieldText(f, s.raw, n);
    if (text.isNull())
        return; // a value without a text leaves the line alone
    // Recorded only for a non-null text; shows compares the widget against it to detect an outside
    // change.
    s.text = text;
    if (!f.bands.isEmpty()) {
        // The band of the value as shown (raw x scale).
        const double value = s.raw[0] * f.values.first().scale;
        for (const OvTelBand &band : f.bands)
            if (value >= band.from) {
                if (s.edit->styleSheet() != QLatin1String(band.style))
                    s.edit->setStyleSheet(QLatin1String(band.style));
                break;
            }
    }
    if (s.edit->text() != text)
        s.edit->setText(text);
}

// Called from a pace's draw. It walks all five lists and applies only the dirty fields tied to
// that pace, leaving other tabs' fields pending until their own tab draws.
void OvTelemetryPage::applyTab(OvDisplayPace *pace)
{
    for (QVector<Shown> *list : {&m_highRate, &m_extension.shown, &m_battery.shown, &m_sensor.shown,
                                 &m_additional.shown})
        for (Shown &s : *list)
            if (s.dirty && s.pace == pace)
                apply(s);
}

// A key is due only when its value changed, or when it is zero under ChangedOrZero; no other rule
// is checked here. Keys without a store function are skipped. The result is true when any stored
// key is marked, which tells the caller to send m_keyItem.
bool OvTelemetryPage::storeKeys(const QVector<OvTelKey> &keys, const QByteArray &record,
                                const QByteArray &previous)
{
    bool marked = false;
    for (const OvTelKey &k : keys) {
        const double now = k.value.read(record);
        const bool due = now != k.value.read(previous)
                         || (k.rule == OvTelRule::ChangedOrZero && now == 0);
        if (!due || !k.store)
            continue;
        k.store(m_keyItem, now);
        marked = marked || k.marks;
    }
    return marked;
}

// Fields and keys are both compared with b.last, so it is replaced only after both have been
// compared. The marked result of storeKeys is dropped here, and each caller decides on its own
// whether to send.
void OvTelemetryPage::showBlock(ShownBlock &b, const QByteArray &block)
{
    showFields(b.shown, block, b.last);
    storeKeys(b.block->keys, block, b.last);
    b.last = block;
}

// Status 0x14 lights the GPS lamp green with its high-quality text and the gyroscope lamp red with
// its over-range text, while the three compass lamps show their clear texts in green.
void OvTelemetryPage::showNavigation(quint8 status)
{
    m_keyItem.navStatus = status;
    setText("lineEdit_NavStatusValue", TelemetryInfo::instance()->navModeText(status));
    for (const Lamp &l : Lamps) {
        auto *lamp = named<QLabel>(l.lamp);
        if (!lamp)
            continue;
        const bool set = (status & l.bit) != 0;
        const bool green = set ? l.setGreen : !l.setGreen;
        setIfOther(lamp, caption(set ? l.setText : l.clearText), green ? GreenLamp : RedLamp);
    }
}

// Writes the strings that modeText fills in, so modeText must be called before this.
void OvTelemetryPage::showModeTexts()
{
    setText("lineEdit_FCModeValue", modeString);
    setText("lineEdit_FCSubModeValue", subModeString);
    setText("lineEdit_FCModeStatusValue", modeStatusString);
}

// Vehicle type 1 selects the MR area, 2 the FW area, and any other value the QP area.
// snapshotSource and extendedSource use the same mapping, so the area and its source always agree.
quint8 *OvTelemetryPage::snapshotArea()
{
    switch (m_layout.vehicleType) {
    case 1: return m_snapshot.mrArea;
    case 2: return m_snapshot.fwArea;
    default: return m_snapshot.qpArea;
    }
}

int OvTelemetryPage::snapshotSource() const
{
    switch (m_layout.vehicleType) {
    case 1: return DispatchedTelemetryData::MRHighRate;
    case 2: return DispatchedTelemetryData::FWHighRate;
    default: return DispatchedTelemetryData::QPHighRate;
    }
}

int OvTelemetryPage::extendedSource() const
{
    switch (m_layout.vehicleType) {
    case 1: return DispatchedTelemetryData::MRExtended;
    case 2: return DispatchedTelemetryData::FWExtended;
    default: return DispatchedTelemetryData::QPExtended;
    }
}

// Copies highRateSize bytes, so payload must hold at least that many; handleTelemetry's length
// check and the copying callers ensure this. byteAt returns 0 for a negative offset, which is how
// layouts turn off an optional byte, but it does not check the upper bound.
void OvTelemetryPage::showHighRateTelemetry(const uchar *payload, uchar replay)
{
    if (!payload)
        return;
    const int size = m_layout.highRateSize;
    // Into the page's own buffer: showing a record allocates nothing.
    std::memcpy(m_record.data(), payload, size_t(size));
    const QByteArray &record = m_record;
    const QByteArray &previous = m_lastHighRate;
    auto byteAt = [](const QByteArray &r, int i) { return i >= 0 ? quint8(r.at(i)) : quint8(0); };
    bool changed = false;

    // A change of the replay mark alone is enough to send m_keyItem.
    if (m_keyItem.replay != replay) {
        m_keyItem.replay = replay;
        changed = true;
    }

    // Navigation status and its lamps: changed or zero.
    const quint8 nav = byteAt(record, 2);
    // Byte 2 drives the navigation texts and lamps. They are redrawn while the byte is zero as
    // well as when it changes, so the first all-zero record still sets them.
    if (nav != byteAt(previous, 2) || nav == 0) {
        showNavigation(nav);
        changed = true;
    }

    // Mode texts: when the mode or its status changed.
    const int modeAt = m_layout.modeByte;
    const int statusAt = m_layout.modeStatusByte;
    // A negative modeByte turns the mode texts off. The status byte is read through byteAt, so a
    // negative statusAt reads as 0.
    if (modeAt >= 0
        && (byteAt(record, modeAt) != byteAt(previous, modeAt)
            || byteAt(record, statusAt) != byteAt(previous, statusAt))) {
        modeText(byteAt(record, modeAt), byteAt(record, statusAt));
        showModeTexts();
        // The upper nibble of the mode byte: 0x35 gives controller mode 3.
        m_keyItem.controllerMode = byteAt(record, modeAt) >> 4;
        const QByteArray name = modeString.toUtf8();
        // The name is copied only when it is non-empty and leaves room for at least one zero byte.
        // The memset first clears any longer name left over from before.
        if (!name.isEmpty() && name.size() < int(sizeof m_keyItem.modeName)) {
            std::memset(m_keyItem.modeName, 0, sizeof m_keyItem.modeName);
            std::memcpy(m_keyItem.modeName, name.constData(), size_t(name.size()));
        }
        changed = true;
    }

    // Flight phase: changed or zero.
    const int phaseAt = m_layout.flightPhaseByte;
    if (phaseAt >= 0 && (byteAt(record, phaseAt) != byteAt(previous, phaseAt) || byteAt(record, phaseAt) == 0))
        setText("lineEdit_FlightPhaseValue", flightPhaseText(byteAt(record, phaseAt)));

    // Runs after the special bytes above and before the swap, because both it and storeKeys
    // compare with previous.
    showFields(m_highRate, record, previous);

    if (storeKeys(m_layout.keys, record, previous))
        changed = true;

    if (changed)
        emit keyTeleItemUpdated(m_keyItem);

    // record and previous are references to these members, so their meaning flips here; neither is
    // read after this line. m_lastHighRate now holds this record, and m_record keeps the old bytes
    // until the next memcpy overwrites them, so no buffer is allocated.
    m_lastHighRate.swap(m_record);
    if (m_gyroChart)
        m_gyroChart->feed(m_lastHighRate);

    // Sent once for every high-rate record, including those that arrive inside the other kinds,
    // which send their own snapshot afterwards.
    std::memcpy(snapshotArea(), m_lastHighRate.constData(), size_t(size));
    m_snapshot.source = snapshotSource();
    emit readyDispatchTelemetry(m_snapshot);
}

// Works on a copy of the record plus the extension. The extension's fields, keys and snapshot part
// follow the high-rate pass, and m_keyItem is always sent afterwards.
void OvTelemetryPage::showExtendedTelemetry(const uchar *payload, uchar replay)
{
    if (!payload)
        return;
    const int size = m_layout.highRateSize;
    const QByteArray buffer = bytesOf(payload, size + ExtensionSize);
    const QByteArray part = buffer.mid(size, ExtensionSize);

    // The mark and the height over the ground level before the record is
    // shown; the item is sent below in any case.
    m_keyItem.replay = replay;
    const auto *bytes = reinterpret_cast<const uchar *>(buffer.constData());
    // Both words are read unsigned and subtracted before the cast, so the difference wraps into a
    // signed value: 1000 less 1500 gives -500.
    m_keyItem.relativeAltitude = qint32(KrBytes::getU32(bytes + CurrentAltitudeAt)
                                        - KrBytes::getU32(bytes + size + GroundLevelAt));
    // Sent with the record and the extension part shown before.
    showHighRateTelemetry(bytes, replay);

    showBlock(m_extension, part);
    emit keyTeleItemUpdated(m_keyItem);

    // The extension goes right after the record in the same area, and a second snapshot is sent
    // with the extended source.
    std::memcpy(snapshotArea() + size, part.constData(), size_t(ExtensionSize));
    m_snapshot.source = extendedSource();
    emit readyDispatchTelemetry(m_snapshot);
}

void OvTelemetryPage::showSmartBatteryTelemetry(const uchar *payload, uchar replay)
{
    // The battery block follows the record directly.
    showBattery(payload, replay, m_layout.highRateSize);
}

void OvTelemetryPage::showAirborneRecord(const uchar *payload, uchar replay)
{
    // The battery block follows the record and the extension; the extension bytes are not shown on
    // this path.
    showBattery(payload, replay, m_layout.highRateSize + ExtensionSize);
}

// Keys stored from the battery block are not sent here; they reach listeners with the next
// keyTeleItemUpdated that another path sends.
void OvTelemetryPage::showBattery(const uchar *payload, uchar replay, int blockAt)
{
    if (!payload)
        return;
    const QByteArray record = bytesOf(payload, m_layout.highRateSize);
    const QByteArray block = bytesOf(payload + blockAt, SmartBatterySize);
    showHighRateTelemetry(reinterpret_cast<const uchar *>(record.constData()), replay);
    showBlock(m_battery, block);
}

void OvTelemetryPage::showSensorState(const uchar *payload, uchar replay)
{
    if (!payload)
        return;
    const int size = m_layout.highRateSize;
    const QByteArray buffer = bytesOf(payload, size + SensorStateSize);
    showHighRateTelemetry(reinterpret_cast<const uchar *>(buffer.constData()), replay);

    const QByteArray block = buffer.mid(size, SensorStateSize);
    // The external sensors' byte, when it is shown again: whether an
    // external compass is online (bit 0).
    const quint8 online = quint8(block.at(0));
    if (online != quint8(m_sensor.last.at(0)) || online == 0)
        emit updateCompassState((online & 0x01) ? 2 : 1);
    showBlock(m_sensor, block);
}

void OvTelemetryPage::showAdditionalInfo(const uchar *payload, uchar replay)
{
    if (!payload)
        return;
    const int size = m_layout.highRateSize;
    const QByteArray buffer = bytesOf(payload, size + AdditionalInfoSize);
    showHighRateTelemetry(reinterpret_cast<const uchar *>(buffer.constData()), replay);

    showBlock(m_additional, buffer.mid(size, AdditionalInfoSize));
    // Fed after showBlock, so the chart sees the block just shown.
    if (m_accChart)
        m_accChart->feed(m_additional.last);
}

// Sets every caption for the layout's vehicle type and clears both text caches. Clearing made
// removes the same-values shortcut, so the next record redraws every field in the new language;
// nothing is redrawn before that record arrives.
void OvTelemetryPage::retranslate()
{
    OvParamPage::applyTexts(this, captionTable(), m_layout.vehicleType);
    // Texts are made again in the new language as their fields come.
    m_captions.clear();
    m_tableCaptions.clear();
    for (QVector<Shown> *list : {&m_highRate, &m_extension.shown, &m_battery.shown, &m_sensor.shown,
                                 &m_additional.shown})
        for (Shown &s : *list)
            s.made = false;

    // Before the first record the mode fields stay empty.
    auto *mode = findChild<QLineEdit *>(QStringLiteral("lineEdit_FCModeValue"));
    if (!mode || mode->text().trimmed().isEmpty())
        return;
    // Unlike the byteAt in showHighRateTelemetry, this one checks both bounds and reads the last
    // record kept in m_lastHighRate.
    auto byteAt = [this](int i) {
        return i >= 0 && i < m_lastHighRate.size() ? quint8(m_lastHighRate.at(i)) : quint8(0);
    };
    modeText(byteAt(m_layout.modeByte), byteAt(m_layout.modeStatusByte));
    showModeTexts();
    setText("lineEdit_FlightPhaseValue", flightPhaseText(byteAt(m_layout.flightPhaseByte)));
}
