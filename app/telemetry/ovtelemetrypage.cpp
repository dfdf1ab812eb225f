#include "ovtelemetrypage.h"

#include "datachartitem.h"
#include "ovlivechart.h"
#include "ovparampage.h"
#include "ovfloattext.h"
#include "ovutils.h"
#include "telemetryinfo.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>

#include <cmath>
#include <cstring>

namespace {

const uint All = OvAllVehicles;

// The page texts every retranslate() sets, in the page's class context.
const QVector<OvText> &captionTable()
{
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
    quint8 bit;
    const char *lamp;
    const char *setText;
    bool setGreen;
    const char *clearText;
};
const Lamp Lamps[] = {
    {0x04, "label_GPSPosQuality", "LabGPSPositionQualityHigh", true, "LabGPSPositionQualityLow"},
    {0x10, "label_GyrosOverRange", "LabGyroscopesHasbeenOverRange", false, "LabGyroscopesNotOverRange"},
    {0x20, "label_MagPosOverRange", "LabMagPosHasbeenOverRange", false, "LabMagPosnotOverRange"},
    {0x40, "label_MagInterfere", "LabMagInterfereOccurs", false, "LabMagInterfereNotOccurs"},
    {0x80, "label_MagNeedCali", "LabMagNeedCalibration", false, "LabMagDoesNotNeedCalibration"},
};
const char *const GreenLamp = "background-color:rgb(119, 208, 66)";
const char *const RedLamp = "background-color:rgb(219, 83, 37)";

// The additional-information block, offsets within the block.
const QVector<OvTelField> &additionalInfoTable()
{
    using F = OvTelField;
    using T = OvFieldType;
    static const QVector<OvTelField> table = {
        F::decimal("lineEdit_GPSAddReLoopCnt", T::U8, {0}).changedOrZero(),
        F::formatted("lineEdit_GPSAddVoyage", "%.03f", T::U32, 0.001, {1}).changedOrZero(),
        F::decimal("lineEdit_GPSAddBuiltInFixMode", T::U8, {5}).changedOrZero(),
        F::formatted("lineEdit_GPSAddBuiltInGPSAlt", "%.03f", T::I32, 0.001, {6}).changedOrZero(),
        F::formatted("lineEdit_GPSAddBuiltInGPSVerAcc", "%.02f", T::U16, 0.01, {10}).changedOrZero(),
        F::formatted("lineEdit_GPSAddCurAcc", "X=%.02f,Y=%.02f,Z=%.02f", T::I16, 0.01, {12, 14, 16}),
    };
    return table;
}

// The vibration charts: angular rates of the high-rate record, accelerations
// of the additional-information block.
OvLiveChartSpec gyroSpec()
{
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
    return v < 0 ? QStringLiteral("-") + QString::number(-v).rightJustified(2, QLatin1Char('0'))
                 : QString::number(v).rightJustified(3, QLatin1Char('0'));
}

int stickValue(OvTelField::Stick stick, double raw)
{
    switch (stick) {
    case OvTelField::Of200: return int(std::trunc(raw / 200.0 * 100.0));
    case OvTelField::Halved: return int(raw) >> 1;
    case OvTelField::Centred: break;
    }
    return int(raw) - 100;
}

QByteArray bytesOf(const uchar *p, int n)
{
    return QByteArray(reinterpret_cast<const char *>(p), n);
}

} // namespace

OvTelemetryPage::OvTelemetryPage(QWidget *parent, const OvTelemetryLayout &layout)
    : TelemetryWidget(parent),
      m_layout(layout),
      m_lastHighRate(layout.highRateSize, '\0'),
      m_lastAdditionalInfo(AdditionalInfoSize, '\0'),
      m_peakCpuLoad(0),
      m_keyItem(),
      m_snapshot(),
      m_gyroChart(nullptr),
      m_accChart(nullptr)
{
    // The looper thread parks only what a decoder takes.
    QVector<QPair<int, int>> decodable;
    for (const OvTelDecoder &d : m_layout.decoders)
        decodable.append({d.id, d.length});
    setDecodable(decodable);
}

OvTelemetryPage::~OvTelemetryPage() = default;

void OvTelemetryPage::initFrame()
{
    m_highRate = resolve(m_layout.fields);
    m_additional = resolve(additionalInfoTable());
    for (const char *lamp : {"label_HFRxStateIcon", "label_LFRxStateIcon",
                             "label_SensorInfoLFRxStateIcon", "label_AddInfoLFRxStateIcon"})
        if (auto *w = findChild<QWidget *>(QLatin1String(lamp)))
            w->hide();
    // The charts are the page's children and go with it.
    m_gyroChart = new OvLiveChart(this, gyroSpec());
    m_accChart = new OvLiveChart(this, accSpec());
}

QVector<OvTelemetryPage::Shown> OvTelemetryPage::resolve(const QVector<OvTelField> &fields) const
{
    QVector<Shown> shown;
    for (const OvTelField &f : fields) {
        Shown s{&f, findChild<QWidget *>(f.widget), nullptr};
        if (!f.peakWidget.isEmpty())
            s.peak = findChild<QLineEdit *>(f.peakWidget);
        if (!s.widget)
            qWarning("%s: no widget \"%s\" for a telemetry field", metaObject()->className(),
                     qPrintable(f.widget));
        shown.append(s);
    }
    return shown;
}

const OvTelDecoder *OvTelemetryPage::decoderFor(uchar id, uchar length) const
{
    for (const OvTelDecoder &d : m_layout.decoders)
        if (d.id == id && d.length == length)
            return &d;
    return nullptr;
}

void OvTelemetryPage::handleTelemetry(const uchar *payload, uchar length, uchar id)
{
    // Another id, or a known one at another length: dropped without a word.
    const OvTelDecoder *d = payload ? decoderFor(id, length) : nullptr;
    if (!d || d->length < m_layout.highRateSize)
        return;
    switch (d->kind) {
    case OvTelDecoder::AdditionalInfo:
        if (d->length >= m_layout.highRateSize + AdditionalInfoSize)
            showAdditionalInfo(payload, d->replay);
        break;
    case OvTelDecoder::HighRate:
    case OvTelDecoder::Extended:
    case OvTelDecoder::SmartBattery:
    case OvTelDecoder::SensorState:
        // The blocks behind the record of the other subframes have displays
        // of their own; every one of them starts with the record.
        showHighRateTelemetry(payload, d->replay);
        break;
    }
}

QString OvTelemetryPage::caption(const QString &id) const
{
    return QCoreApplication::translate(metaObject()->className(), id.toUtf8().constData());
}

void OvTelemetryPage::setText(const char *widget, const QString &text)
{
    if (auto *edit = findChild<QLineEdit *>(QLatin1String(widget)))
        edit->setText(text);
}

QString OvTelemetryPage::fieldText(const OvTelField &f, const QByteArray &record) const
{
    QVector<double> raw;
    for (const OvParamField &v : f.values)
        raw.append(v.read(record));
    auto scaled = [&f, &raw](int i) { return i < raw.size() ? raw.at(i) * f.values.at(i).scale : 0.0; };

    switch (f.kind) {
    case OvTelField::Formatted:
        return QString::asprintf(f.format.toLatin1().constData(), scaled(0), scaled(1), scaled(2));
    case OvTelField::Decimal: {
        QString text = f.format;
        // Whole values in full; a float field's NaN or infinity by name.
        for (double v : qAsConst(raw))
            text = text.arg(OvFloatText::numberText(v));
        return text;
    }
    case OvTelField::Sticks: {
        QString text = f.format;
        for (double v : qAsConst(raw))
            text = text.arg(stickText(stickValue(f.stick, v)));
        return text;
    }
    case OvTelField::Outputs:
        return f.format.arg(stickText(int(raw.value(0)) - 100), stickText(int(raw.value(1)) - 100),
                            stickText(int(raw.value(2)) - 100),
                            QString::number(raw.value(3) * 0.5, 'g', 6));
    case OvTelField::Flags: {
        const int byte = int(raw.value(0));
        QStringList bits;
        for (int b = 7; b >= 0; --b)
            bits << QString::number((byte >> b) & 1);
        return bits.join(QLatin1Char('-'));
    }
    case OvTelField::DateTime:
        return OvUtils::instance()->formatPackedDateTime(quint32(raw.value(0)));
    case OvTelField::Counters:
        return QStringLiteral("%1:%2,%3:%4")
            .arg(caption(f.captions.value(0)), QString::number(qint64(raw.value(0))),
                 caption(f.captions.value(1)), QString::number(qint64(raw.value(1))));
    case OvTelField::CpuLoad:
        return QString::number(qint64(raw.value(0)));
    }
    return QString();
}

void OvTelemetryPage::showFields(const QVector<Shown> &shown, const QByteArray &record,
                                 const QByteArray &previous)
{
    for (const Shown &s : shown) {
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
        if (f.kind == OvTelField::CpuLoad) {
            const int load = int(f.values.first().read(record));
            if (auto *bar = qobject_cast<QProgressBar *>(s.widget))
                bar->setValue(load);
            if (load > m_peakCpuLoad) {
                m_peakCpuLoad = quint8(load);
                if (s.peak)
                    s.peak->setText(QString::number(load));
            }
            continue;
        }
        if (auto *edit = qobject_cast<QLineEdit *>(s.widget))
            edit->setText(fieldText(f, record));
    }
}

void OvTelemetryPage::showNavigation(quint8 status)
{
    m_keyItem.navStatus = status;
    setText("lineEdit_NavStatusValue", TelemetryInfo::instance()->navModeText(status));
    for (const Lamp &l : Lamps) {
        auto *lamp = findChild<QLabel *>(QLatin1String(l.lamp));
        if (!lamp)
            continue;
        const bool set = (status & l.bit) != 0;
        lamp->setText(caption(QLatin1String(set ? l.setText : l.clearText)));
        const bool green = set ? l.setGreen : !l.setGreen;
        lamp->setStyleSheet(QLatin1String(green ? GreenLamp : RedLamp));
    }
}

void OvTelemetryPage::showModeTexts()
{
    setText("lineEdit_FCModeValue", modeString);
    setText("lineEdit_FCSubModeValue", subModeString);
    setText("lineEdit_FCModeStatusValue", modeStatusString);
}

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

void OvTelemetryPage::showHighRateTelemetry(const uchar *payload, uchar replay)
{
    if (!payload)
        return;
    const int size = m_layout.highRateSize;
    const QByteArray record = bytesOf(payload, size);
    const QByteArray &previous = m_lastHighRate;
    auto byteAt = [](const QByteArray &r, int i) { return i >= 0 ? quint8(r.at(i)) : quint8(0); };
    bool changed = false;

    if (m_keyItem.replay != replay) {
        m_keyItem.replay = replay;
        changed = true;
    }

    // Navigation status and its lamps: changed or zero.
    const quint8 nav = byteAt(record, 2);
    if (nav != byteAt(previous, 2) || nav == 0) {
        showNavigation(nav);
        changed = true;
    }

    // Mode texts: when the mode or its status changed.
    const int modeAt = m_layout.modeByte;
    const int statusAt = m_layout.modeStatusByte;
    if (modeAt >= 0
        && (byteAt(record, modeAt) != byteAt(previous, modeAt)
            || byteAt(record, statusAt) != byteAt(previous, statusAt))) {
        modeText(byteAt(record, modeAt), byteAt(record, statusAt));
        showModeTexts();
        m_keyItem.controllerMode = byteAt(record, modeAt) >> 4;
        const QByteArray name = modeString.toUtf8();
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

    showFields(m_highRate, record, previous);

    for (const OvTelKey &k : m_layout.keys) {
        const double now = k.value.read(record);
        const bool due = now != k.value.read(previous)
                         || (k.rule == OvTelRule::ChangedOrZero && now == 0);
        if (!due || !k.store)
            continue;
        k.store(m_keyItem, now);
        changed = changed || k.marks;
    }

    if (changed)
        emit keyTeleItemUpdated(m_keyItem);

    m_lastHighRate = record;
    if (m_gyroChart)
        m_gyroChart->feed(m_lastHighRate);

    std::memcpy(snapshotArea(), record.constData(), size_t(size));
    m_snapshot.source = snapshotSource();
    emit readyDispatchTelemetry(m_snapshot);
}

void OvTelemetryPage::showAdditionalInfo(const uchar *payload, uchar replay)
{
    if (!payload)
        return;
    const int size = m_layout.highRateSize;
    const QByteArray buffer = bytesOf(payload, size + AdditionalInfoSize);
    showHighRateTelemetry(reinterpret_cast<const uchar *>(buffer.constData()), replay);

    const QByteArray block = buffer.mid(size, AdditionalInfoSize);
    showFields(m_additional, block, m_lastAdditionalInfo);
    m_lastAdditionalInfo = block;
    if (m_accChart)
        m_accChart->feed(m_lastAdditionalInfo);
}

void OvTelemetryPage::retranslate()
{
    OvParamPage::applyTexts(this, captionTable(), m_layout.vehicleType);

    // Before the first record the mode fields stay empty.
    auto *mode = findChild<QLineEdit *>(QStringLiteral("lineEdit_FCModeValue"));
    if (!mode || mode->text().trimmed().isEmpty())
        return;
    auto byteAt = [this](int i) {
        return i >= 0 && i < m_lastHighRate.size() ? quint8(m_lastHighRate.at(i)) : quint8(0);
    };
    modeText(byteAt(m_layout.modeByte), byteAt(m_layout.modeStatusByte));
    showModeTexts();
    setText("lineEdit_FlightPhaseValue", flightPhaseText(byteAt(m_layout.flightPhaseByte)));
}
