/*
 * The height page: two parameter blocks described as data (height to vertical speed, and vertical
 * speed to throttle), two live charts and a throttle dial. advancedRows() names the widgets of the
 * integral and extra terms, and setProtocol() enables them according to advancedFeature on every
 * call. Telemetry is used only when the message holds this vehicle's high-rate area; both charts
 * are then fed, and the dial follows the second chart.
 */
#include "mrheightform.h"

#include "ui_mrheightform.h"

#include "mrcontrolblock.h"
#include "mrthrottledial.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>

using F = OvParamField;

namespace {

// A block of the page: its group, lamp and buttons "<base>", its limits
// element `key` and its log lines naming `what` ("MR Height" in the
// requests, "MR height" in the results).
OvParamBlock heightBlock(const char *key, const char *titleKey, uint id, int length,
                         const char *base, const char *what)
{
    // For base "MRHeightVVel" this yields group "groupBox_MRHeightVVelPara" and limits path
    // "MRHeightForm/VVel"; the last two log lines get the same text.
    OvParamBlock b = mrControlBlock(key, titleKey, id, length);
    b.group = QStringLiteral("groupBox_%1Para").arg(QLatin1String(base));
    b.useWidgets(QLatin1String(base));
    // b.key was set by mrControlBlock, so the limits path follows the key given here.
    b.limitsPath = QStringLiteral("MRHeightForm/") + b.key;
    const QString w = QLatin1String(what);
    const QString result = QStringLiteral("%1 parameter in MR height").arg(w);
    b.log = OvParamLogLines::phrased(QStringLiteral("%1 parameter in MR Height").arg(w), result, result);
    return b;
}

} // namespace

QVector<OvParamBlock> MRHeightForm::blockTable()
{
    // Fields in the order of the files (and of the rows): name, offset, the
    // editor row and the limits element.
    OvParamBlock vvel = heightBlock("VVel", "MsgVVel", 0x13, 28, "MRHeightVVel", "Height&Vertical Speed");
    // The order is that of the rows, not of the offsets: MaxLimit at 24 comes before MinLimit at
    // 20. The seven floats cover bytes 0 to 27 of the 28-byte block.
    vvel.fields = {
        F::f32("KP", 0).doubleSpinRow("KpMRHeightVVel", "KP"),
        F::f32("KD", 4).doubleSpinRow("KdMRHeightVVel", "KD"),
        F::f32("MaxLimit", 24).doubleSpinRow("MaxLimitMRHeightVVel", "MaxAscentVelocity"),
        F::f32("MinLimit", 20).doubleSpinRow("MinLimitMRHeightVVel", "MaxDescendVelocity"),
        F::f32("KI", 8).doubleSpinRow("KIMRHeightVVel", "KI"),
        F::f32("KIThreshold", 12).doubleSpinRow("KILimitMRHeightVVel", "IntegralThresold"),
        F::f32("IntegralLimit", 16).doubleSpinRow("LimitMRHeightVVel", "IntegralLimit"),
    };
    OvParamBlock thr = heightBlock("VVelThr", "MsgVVelThr", 0x12, 40, "MRHeightVVelThr",
                                   "Vertical Speed&Throttle");
    // The ten floats at offsets 0 to 36 fill all 40 bytes, again listed out of offset order.
    thr.fields = {
        F::f32("KP", 0).doubleSpinRow("KpMRHeightVVelThr", "KP"),
        F::f32("KD", 4).doubleSpinRow("KdMRHeightVVelThr", "KD"),
        F::f32("MaxThr", 24).doubleSpinRow("MaxLimitMRHeightVVelThr", "MaxThrottle"),
        F::f32("MidThr", 28).doubleSpinRow("MidLimitMRHeightVVelThr", "MidThrottle"),
        F::f32("MinThr", 20).doubleSpinRow("MinLimitMRHeightVVelThr", "MinThrottle"),
        F::f32("MinErrKP", 32).doubleSpinRow("LEPAnttenMRHeightVVelThr", "LEPAttenuationCoefficient"),
        F::f32("KI", 8).doubleSpinRow("KIMRHeightVVelThr", "KI"),
        F::f32("KIThreshold", 12).doubleSpinRow("KILimitMRHeightVVelThr", "IntegralThresold"),
        F::f32("KILimit", 16).doubleSpinRow("LimitMRHeightVVelThr", "IntegralLimit"),
        F::f32("PropDivide", 36).doubleSpinRow("KPDivThrdMRHeightVVelThr", "ProportionalThresold"),
    };
    return {vvel, thr};
}

QStringList MRHeightForm::advancedRows()
{
    QStringList names;
    // Eight row stems, each giving a label, a unit label, a spin box and a range label: 32 widget
    // names.
    for (const char *stem : {"KIMRHeightVVel", "KILimitMRHeightVVel", "LimitMRHeightVVel",
                             "LEPAnttenMRHeightVVelThr", "KIMRHeightVVelThr", "KILimitMRHeightVVelThr",
                             "LimitMRHeightVVelThr", "KPDivThrdMRHeightVVelThr"}) {
        const QString s = QLatin1String(stem);
        names << QStringLiteral("label_") + s << QStringLiteral("label_%1Unit").arg(s)
              << QStringLiteral("spinBox_%1Value").arg(s) << QStringLiteral("label_%1Range").arg(s);
    }
    return names;
}

MRHeightForm::MRHeightForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::MRHeightForm)
{
    ui->setupUi(this);
    setBlocks(blockTable());
    // The language's own texts where the form's differ.
    setTexts({
        {"label_KdMRHeightVVelThr", {"LabDescendingFeedForward"}},
        {"label_KpMRHeightVVelThrlUnit", {"LabPercentPerMeterPerSec"}},
        {"label_KdMRHeightVVelThrUnit", {"LabPercentPerTwoMeterPerSec"}},
        {"label_LEPAnttenMRHeightVVelThr", {"LabAscentFeedForward"}},
        {"label_LEPAnttenMRHeightVVelThrUnit", {"LabPercentPerTwoMeterPerSec"}},
        {"label_TargetVelocity", {"LabTargetVelocity"}},
    });
    // A refused acknowledgement ends its batch item here as well.
    badAckFailsBatchItem = true;

    // retranslate() renews the dial's title and checks m_gauge for null first.
    m_gauge = AcceleratorHUDWidget::throttleDial(this, ui->MrFcMeterWidgetLayout, tr("LabThrottle"));
}

MRHeightForm::~MRHeightForm()
{
    delete ui;
}

void MRHeightForm::setProtocol(OVFcsProtocolBase *protocol)
{
    OvParamPage::setProtocol(protocol);
    // This sits before the early return, so advancedFeature takes effect on every protocol change,
    // even once the charts exist.
    for (const QString &name : advancedRows())
        if (QWidget *w = findChild<QWidget *>(name))
            w->setEnabled(advancedFeature);
    if (!m_charts.isEmpty())
        return;

    // Offsets of the vehicle's high-rate record.
    const bool qp = vehicleType() == 3;
    const OvChartSeries heightError = OvChartSeries::i16(qp ? 66 : 62, 0.1, 1);
    // A factor of 0.01 turns a raw 250 into 2.5.
    const OvChartSeries speed = OvChartSeries::i16(31, 0.01, 2).shown(2);
    const OvChartSeries targetSpeed = OvChartSeries::i16(qp ? 84 : 78, 0.01, 1).shown(2);
    const OvChartSeries throttle = OvChartSeries::u8(qp ? 98 : 87, 0.5, 3).asWhole();

    OvLiveChartSpec upper;
    upper.useWidgets(QStringLiteral("HeightAngle"));
    upper.layout = QStringLiteral("VLayout_HeightVInfoOscillogram");
    upper.valueLabel = QStringLiteral("label_HeightVelVecValue");
    upper.legends = QStringList{QStringLiteral("label_DiffHeight"), QStringLiteral("label_CurrentVelocity"),
                                QStringLiteral("label_TargetVelocity")};
    // The target speed is series 1 in the lower chart but series 3 in the upper one, so a copy
    // changes only its series number.
    OvChartSeries targetOnThree = targetSpeed;
    targetOnThree.series = 3;
    upper.series = {heightError, speed, targetOnThree};
    // Target and current height are i32 with factor 0.001, so a raw 12345 reads 12.345; the
    // height-error readout reuses the chart's first series.
    upper.readouts = {
        {QStringLiteral("label_TargetHeightValue"), OvChartSeries::i32(qp ? 74 : 70, 0.001, 1)},
        {QStringLiteral("label_CurrentHeightValue"), OvChartSeries::i32(23, 0.001, 1)},
        {QStringLiteral("label_DiffHeightValue"), heightError},
    };
    m_charts.append(new OvLiveChart(this, upper));

    OvLiveChartSpec lower;
    lower.useWidgets(QStringLiteral("VelThr"));
    lower.layout = QStringLiteral("VLayout_VelocityThrInfoOscillogram");
    lower.valueLabel = QStringLiteral("label_VelocityThrVecValue");
    lower.legends = QStringList{QStringLiteral("label_TargetVelocity2"), QStringLiteral("label_CurrentVelocity2"),
                                QStringLiteral("label_Throttle")};
    lower.series = {targetSpeed, speed, throttle};
    m_charts.append(new OvLiveChart(this, lower));
}

void MRHeightForm::onDispatchTelemetry(DispatchedTelemetryData &data)
{
    // A message without this vehicle's high-rate area is skipped whole, dial included.
    if (!data.highRateArea(vehicleType(), nullptr))
        return;
    for (OvLiveChart *chart : qAsConst(m_charts))
        chart->feed(data, vehicleType());
    // value(1) gives the lower chart, or a null pointer while the charts do not exist yet.
    followThrottle(m_gauge, m_charts.value(1));
}

void MRHeightForm::retranslate()
{
    ui->retranslateUi(this);
    OvParamPage::retranslate();
    // The dial's title is not part of the form, so retranslateUi() leaves it alone.
    if (m_gauge)
        m_gauge->setTitle(tr("LabThrottle"));
}

// Each pair of buttons moves its own block alone.
void MRHeightForm::on_btn_MRHeightVVelDownload_clicked() { downloadBlock(VVel); }
void MRHeightForm::on_btn_MRHeightVVelUpload_clicked() { uploadBlock(VVel); }
void MRHeightForm::on_btn_MRHeightVVelThrDownload_clicked() { downloadBlock(VVelThr); }
void MRHeightForm::on_btn_MRHeightVVelThrUpload_clicked() { uploadBlock(VVelThr); }
