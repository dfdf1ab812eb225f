/*
 * Describes the vertical overload page's three parameter blocks, builds its two live charts and
 * places the algorithm group according to whether the airline block is available. blockTable gives
 * the blocks to the constructor, which passes them to OvParamPage and sets the page's texts.
 * setProtocol builds the charts on its first call only. After that, onDispatchTelemetry feeds both
 * charts and makes the throttle dial follow the second one. blockAvailable gates the airline block
 * by firmware, and arrange is called after both setProtocol and refreshDeviceInfo so the group
 * positions match that answer.
 */
#include "mrheightoverloadctrlform.h"

#include "ui_mrheightoverloadctrlform.h"

#include "mrcontrolblock.h"
#include "mrthrottledial.h"

using F = OvParamField;

QVector<OvParamBlock> MRHeightOverLoadCtrlForm::blockTable()
{
    // The section shared by both limits paths; each path is this prefix plus the block's own
    // element, e.g. "MRHeightOverLoadCtrlForm/OverloadCtrlPara".
    const QString limits = QStringLiteral("MRHeightOverLoadCtrlForm/");

    OvParamBlock alg = mrAlgorithmBlock("MsgOLCAlg", 0x1D);
    alg.log = OvParamLogLines::phrased(QStringLiteral("Overload control algorithm parameter in MR Height"),
                                       QStringLiteral("algorithm of overload control in MR height"),
                                       QStringLiteral("overload control algorithm parameter in MR height"));
    // Set after phrased() so that this upload line replaces the one phrased() produced; it takes
    // two %s arguments.
    alg.log.upload = QStringLiteral("Upload Overload control algorithm parameterin MR Height[%s][%s]");

    // Fields in the order of the files, which is not the byte order.
    OvParamBlock para = mrControlBlock("OLCPara", "MsgOLCPara", 0x1C, 32);
    para.group = QStringLiteral("groupBox_MROLCPara");
    para.useWidgets(QStringLiteral("MROLCPara"));
    para.limitsPath = limits + QStringLiteral("OverloadCtrlPara");
    para.log = OvParamLogLines::phrased(QStringLiteral("Overload control parameter in MR Height"),
                                        QStringLiteral("MR Overload control parameter in MR height"),
                                        QStringLiteral("Overload control parameter in MR height"));
    // Eight 4-byte floats at offsets 0 to 28 fill all 32 bytes of the block: 8 × 4 = 32.
    para.fields = {
        F::f32("KPVelAcc", 0).doubleSpinRow("KpVerAccOLC", "KPVelocityAcc"),
        F::f32("KPAccThr", 12).doubleSpinRow("KpAccThrOLC", "KPAccThr"),
        F::f32("MaxDownAcc", 4).doubleSpinRow("MaxDownAccOLC", "MaxDownAcc"),
        F::f32("MaxUpAcc", 8).doubleSpinRow("MaxUpAccOLC", "MaxUpAcc"),
        F::f32("KIAccThr", 16).doubleSpinRow("KIAccThrOLC", "KIAccThr"),
        F::f32("MinThr", 20).doubleSpinRow("MinThrOLC", "MinThr"),
        F::f32("MaxThr", 24).doubleSpinRow("MaxThrOLC", "MaxThr"),
        F::f32("ThrLowPassedFilterLimit", 28).doubleSpinRow("ThrLPFLimitOLC", "ThrLimitHertz"),
    };

    // Multirotors only; bytes 9-19 travel unshown. Without its limits the
    // downward limit keeps below zero.
    OvParamBlock airline = mrControlBlock("MrAirlineCtrl", "MsgMrAirlineCtrlPara", 0x1D1, 20);
    airline.vehicles = OvMR;
    airline.group = QStringLiteral("groupBox_MRAirlineCtrl");
    airline.useWidgets(QStringLiteral("MrAc"));
    airline.limitsPath = limits + QStringLiteral("MrAirlineCtrlPara");
    airline.jsonDirect = true;
    airline.log = OvParamLogLines::phrased(QStringLiteral("Airline control parameter in MR Height"),
                                           QStringLiteral("MR Airline control parameter in MR height"),
                                           QStringLiteral("Airline control parameter in MR height"));
    // A float at 0, a float at 4 and a byte at 8 cover bytes 0-8 of the 20. The upward limit falls
    // back to 0..5 in steps of 0.1, and the yaw switch is a combo whose two texts the constructor
    // sets.
    airline.fields = {
        F::f32("TarVelLimitDown", 0).doubleSpinRow("TarVelDownLimit", "TarVelLimit_Down").fallbackLimits(-5, 0, 1, 0.1),
        F::f32("TarVelLimitUp", 4).doubleSpinRow("TarVelUpLimit", "TarVelLimit_Up").fallbackLimits(0, 5, 1, 0.1),
        F::u8("YawYokeCtrl", 8).combo("cmb_EnableYawCtrl"),
    };
    // The order must match the Block enum (OLCAlg 0, OLCPara 1, MrAirlineCtrl 2), because the
    // button slots pass those values to downloadBlock and uploadBlock.
    return {alg, para, airline};
}

MRHeightOverLoadCtrlForm::MRHeightOverLoadCtrlForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::MRHeightOverLoadCtrlForm)
{
    // The widgets must exist before setBlocks and setTexts, which refer to them by object name.
    ui->setupUi(this);
    setBlocks(blockTable());
    const QVector<OvText> combos = {
        {"cmb_OLCAlgValue", {"LitVelCtrlAlg", "LitOLCAlg"}},
        {"cmb_EnableYawCtrl", {"LitDisable", "LibEnable"}},
    };
    // The language's own texts where the form's differ; the acceleration
    // chart of a quad-plane shows the height error and vertical speeds.
    setTexts(combos + QVector<OvText>{
        {"label_ThrLPFLimitOLC", {"LabThrLowPassedFilterLimit"}},
        {"label_TarAcc", {"LabTargetACC"}, OvMR},
        {"label_CurrentAcc", {"LabCurrentACC"}, OvMR},
        {"label_Throttle2", {"LabThrottle"}, OvMR},
        {"label_TarAcc", {"LabDiffHeight"}, OvQP},
        {"label_CurrentAcc", {"LabCurrentVelocity"}, OvQP},
        {"label_Throttle2", {"LabTargetVeloctiy"}, OvQP},
    });
    // Only the combo entries are applied at once, filling the two combo boxes with their items.
    applyTexts(combos);
    badAckFailsBatchItem = true;

    // The dial is kept in m_gauge so that retranslate can retitle it and onDispatchTelemetry can
    // drive it.
    m_gauge = AcceleratorHUDWidget::throttleDial(this, ui->MrFcMeterWidgetLayout, tr("LabThrottle"));
}

MRHeightOverLoadCtrlForm::~MRHeightOverLoadCtrlForm()
{
    // Only the Ui object is deleted here; the widgets it set up are children of the page.
    delete ui;
}

bool MRHeightOverLoadCtrlForm::blockAvailable(int block) const
{
    // The base rule is checked first, so a block it rules out stays out whatever the firmware. For
    // the airline block, version 2.18.x gives false, while 2.19.0 and 3.0 give true.
    if (!OvParamPage::blockAvailable(block))
        return false;
    // The airline control came with firmware 2.19.0 (the patch not counted).
    if (block == MrAirlineCtrl)
        return firmwareVersion.major > 2 || (firmwareVersion.major == 2 && firmwareVersion.minor > 18);
    return true;
}

void MRHeightOverLoadCtrlForm::arrange()
{
    // The x position stays 10; y is 456 to sit below the airline group, or 320 to take its place.
    ui->groupBox_MROLCAlgPara->move(10, isAvailable(MrAirlineCtrl) ? 456 : 320);
}

void MRHeightOverLoadCtrlForm::refreshDeviceInfo()
{
    // The base refresh runs first so that isAvailable sees the new firmware before arrange moves
    // the group.
    OvParamPage::refreshDeviceInfo();
    arrange();
}

void MRHeightOverLoadCtrlForm::setProtocol(OVFcsProtocolBase *protocol)
{
    OvParamPage::setProtocol(protocol);
    // The group is rearranged on every call, but the charts are built only once. A later protocol
    // keeps the series chosen for the vehicle type seen at the first call.
    arrange();
    if (!m_charts.isEmpty())
        return;

    // Offsets of the vehicle's high-rate record.
    const bool qp = vehicleType() == 3;
    // Each series reads a raw integer at a byte offset and scales it, e.g. a raw speed of 150
    // times 0.01 gives 1.50. perVehicle picks the offset by type: the target speed is at 78 for
    // type 1 and 84 for type 3.
    const OvChartSeries speed = OvChartSeries::i16(31, 0.01, 2).shown(2);
    const OvChartSeries targetSpeed = OvChartSeries::i16(78, 0.01, 1).perVehicle({{1, 78}, {3, 84}}).shown(2);
    // A raw throttle of 120 times 0.5 gives 60.
    const OvChartSeries throttle = OvChartSeries::u8(87, 0.5, 3).perVehicle({{1, 87}, {3, 98}}).asWhole();
    const OvChartSeries heightError = OvChartSeries::i16(62, 0.1, 1).perVehicle({{1, 62}, {3, 66}});

    OvLiveChartSpec acc;
    acc.useWidgets(QStringLiteral("AccThr"));
    acc.layout = QStringLiteral("VLayout_AccThrInfoOscillogram");
    acc.valueLabel = QStringLiteral("label_TarAccCurACCThrValue");
    acc.legends = QStringList{QStringLiteral("label_TarAcc"), QStringLiteral("label_CurrentAcc"),
                              QStringLiteral("label_Throttle2")};
    // On a quad-plane the target speed is copied with its series slot set to 3 so it draws third,
    // after the height error and the speed. The constructor's per-vehicle texts relabel the
    // legends to match.
    if (qp) {
        OvChartSeries targetOnThree = targetSpeed;
        targetOnThree.series = 3;
        acc.series = {heightError, speed, targetOnThree};
    } else {
        // Target and measured vertical acceleration.
        acc.series = {OvChartSeries::i16(68, 0.01, 1).shown(2), OvChartSeries::i16(33, 0.01, 2).shown(2),
                      throttle};
    }
    m_charts.append(new OvLiveChart(this, acc));

    OvLiveChartSpec vel;
    vel.useWidgets(QStringLiteral("VelThr"));
    vel.layout = QStringLiteral("VLayout_VelocityThrInfoOscillogram");
    vel.valueLabel = QStringLiteral("label_VelocityThrVecValue");
    vel.legends = QStringList{QStringLiteral("label_TargetVelocity2"), QStringLiteral("label_CurrentVelocity2"),
                              QStringLiteral("label_Throttle")};
    vel.series = {targetSpeed, speed, throttle};
    // The heights are 32-bit values in thousandths (raw 12345 gives 12.345). The current height is
    // at 23 for both vehicle types.
    vel.readouts = {
        {QStringLiteral("label_TargetHeightValue"), OvChartSeries::i32(70, 0.001, 1).perVehicle({{1, 70}, {3, 74}})},
        {QStringLiteral("label_CurrentHeightValue"), OvChartSeries::i32(23, 0.001, 1)},
        {QStringLiteral("label_DiffHeightValue"), heightError},
    };
    // This chart sits at index 1, which onDispatchTelemetry hands to followThrottle.
    m_charts.append(new OvLiveChart(this, vel));
}

void MRHeightOverLoadCtrlForm::onDispatchTelemetry(DispatchedTelemetryData &data)
{
    // The vehicle type is passed so that each perVehicle series reads its offset for that type.
    for (OvLiveChart *chart : qAsConst(m_charts))
        chart->feed(data, vehicleType());
    // value(1) yields nullptr, not an out-of-range access, while the charts are not yet built.
    followThrottle(m_gauge, m_charts.value(1));
}

void MRHeightOverLoadCtrlForm::retranslate()
{
    ui->retranslateUi(this);
    OvParamPage::retranslate();
    // The dial is not part of the Ui object, so its title is set here; m_gauge is checked before
    // use.
    if (m_gauge)
        m_gauge->setTitle(tr("LabThrottle"));
}

// Qt connects these slots by their on_<object>_<signal> names, and each one passes its block's
// enum value.
void MRHeightOverLoadCtrlForm::on_btn_MROLCAlgDownload_clicked() { downloadBlock(OLCAlg); }
void MRHeightOverLoadCtrlForm::on_btn_MROLCAlgUpload_clicked() { uploadBlock(OLCAlg); }
void MRHeightOverLoadCtrlForm::on_btn_MROLCParaDownload_clicked() { downloadBlock(OLCPara); }
void MRHeightOverLoadCtrlForm::on_btn_MROLCParaUpload_clicked() { uploadBlock(OLCPara); }
void MRHeightOverLoadCtrlForm::on_btn_MrAcDownload_clicked() { downloadBlock(MrAirlineCtrl); }
void MRHeightOverLoadCtrlForm::on_btn_MrAcUpload_clicked() { uploadBlock(MrAirlineCtrl); }
