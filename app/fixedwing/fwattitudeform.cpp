/*
 * Sets up the fixed-wing attitude page: a 48-byte control-surface block made of two 24-byte
 * channel groups, the hidden Dutch-roll block, and three live charts that every telemetry record
 * goes to. Two local helpers produce the field lists and chart panels so that pitch and roll, and
 * the three axes, share one layout. The advanced rows follow the switch both ways on each
 * setProtocol. The Dutch-roll group is hidden again after every protocol set and every device-info
 * refresh.
 */
#include "fwattitudeform.h"

#include "ui_fwattitudeform.h"

using F = OvParamField;
using S = OvChartSeries;

namespace {

// One channel of the control-surface block: six gains from `at`, held by the
// channel's element (object) in the files. The XML form lists KI before KD.
QVector<OvParamField> channelFields(const char *channel, int at)
{
    const QString ch = QString::fromLatin1(channel);
    const QString limits = ch + QStringLiteral("Channel/");
    // For "Pitch" this gives widget bases such as KpPitchChannel, the limits path PitchChannel/KP
    // and the group PitchChannel.
    const auto row = [&](const char *base) { return QLatin1String(base) + ch + QStringLiteral("Channel"); };
    const QString group = ch + QStringLiteral("Channel");
    // Relative offsets are KP 0, KD 4, KI 8, ILimit 12, KMax_Adapt 16 and KMin_Adapt 20, making 24
    // bytes, so Roll's KI moved by at(24) lands at 32 and the two channels fill 48. List order is
    // file order, not offset order.
    return {
        F::f32("KP", 0).at(at).doubleSpinRow(row("Kp"), limits + "KP").in(group),
        F::f32("KI", 8).at(at).doubleSpinRow(row("KI"), limits + "KI").in(group),
        F::f32("KD", 4).at(at).doubleSpinRow(row("Kd"), limits + "KD").in(group),
        F::f32("ILimit", 12).at(at).doubleSpinRow(row("KILimit"), limits + "IntegralLimit").in(group),
        F::f32("KMax_Adapt", 16).at(at)
            .doubleSpinRow(row("KMaxAdapt"), limits + "MaxAdaptiveCoefficient").in(group),
        F::f32("KMin_Adapt", 20).at(at)
            .doubleSpinRow(row("KMinAdapt"), limits + "MinAdaptiveCoefficient").in(group),
    };
}

// One chart panel: target angle, current angle, angular rate and the
// control-surface deflection (byte - 100, whole) as the fourth series.
OvLiveChartSpec panel(char axis, const char *layout, const char *readout, const QStringList &legends,
                      int target, int current, int rate, int deflectionFw, int deflectionQp)
{
    const uint both = OvFW | OvQP;
    OvLiveChartSpec c;
    c.layout = QString::fromLatin1(layout);
    c.useWidgets(QStringLiteral("AttAngle") + QLatin1Char(axis));
    c.valueLabel = QString::fromLatin1(readout);
    c.legends = legends;
    // The angle series scale the i16 value by 0.1, so 452 charts as 45.2. The deflection byte
    // minus 100 gives 30 for a raw 130 and -30 for a raw 70.
    c.series = {
        S::i16(target, 0.1, 1).forVehicles(both),
        S::i16(current, 0.1, 2).forVehicles(both),
        S::i16(rate, 0.1, 3).forVehicles(both),
        S::u8(deflectionFw, 1.0, 4).plus(-100).asWhole()
            .perVehicle({{2, deflectionFw}, {3, deflectionQp}}),
    };
    return c;
}

} // namespace

QVector<OvParamBlock> FWAttitudeForm::blockTable()
{
    OvParamBlock surface = OvParamBlock::inGroup("Attitude", "MsgFWAttitude", OvFW | OvQP, 0x30, 48,
                                                 "groupBox_AttitudeControlSurfacePara", "AttCtrlSurfPara");
    surface.jsonKey = QStringLiteral("FWAttitude");
    surface.limitsPath = QStringLiteral("FWAttitudeForm/AttitudeControlSufrace");
    surface.log.download = QStringLiteral("Download Control-Surface parameter in FW Attitude[%s]");
    surface.log.downloadOk =
        QStringLiteral("Successful to download Control-Surface parameter in FW Attitude[%s]");
    surface.log.downloadFailed =
        QStringLiteral("Failed to download Control-Surface parameter in FW Attitude[%s]");
    surface.log.upload = QStringLiteral("Upload Control-Surface parameter in FW Attitude[%s][%s]");
    surface.log.uploadResult =
        QStringLiteral("%s to upload Control-Surface control parameter in FW Attitude[%s]");
    surface.fields = channelFields("Pitch", 0) + channelFields("Roll", 24);

    OvParamBlock dutch = OvParamBlock::inGroup("DutchRoll", "MsgFWDutchRoll", OvFW | OvQP, 0x31, 8,
                                               "groupBox_DutchRollInhibitionPara", "DutchRollInhibition");
    dutch.jsonKey = QStringLiteral("FWDutchRoll");
    dutch.limitsPath = QStringLiteral("FWAttitudeForm/DutchRoll");
    dutch.log.download = QStringLiteral("Download Dutch-Roll parameter in FW Attitude[%s]");
    dutch.log.downloadOk = QStringLiteral("Successful to download Dutch-Roll parameter in FW Attitude[%s]");
    dutch.log.downloadFailed = QStringLiteral("Failed to download Dutch-Roll parameter in FW Attitude[%s]");
    dutch.log.upload = QStringLiteral("Upload Dutch-Roll control parameter in FW Attitude[%s][%s]");
    dutch.log.uploadResult = QStringLiteral("%s to upload Dutch-Roll control parameter in FW Attitude[%s]");
    // xmlAs gives these fields the XML names Kp and Kd, while their field keys stay KP and KD.
    dutch.fields = {
        F::f32("KP", 0).xmlAs("Kp").doubleSpinRow("KpDutchRollInhibition", "KP"),
        F::f32("KD", 4).xmlAs("Kd").doubleSpinRow("KdDutchRollInhibition", "KD"),
    };
    // Hidden: no batch item, never restored from a file, written for the
    // record (VerNo 0 until read).
    dutch.inBatch = false;
    dutch.fileImport = false;

    return {surface, dutch};
}

QVector<OvLiveChartSpec> FWAttitudeForm::chartSpecs()
{
    // The list order must match the Chart enum (roll X, pitch Y, yaw Z), since chart(which)
    // indexes m_charts in this order.
    return {
        panel('X', "VLayout_RollInfoOscillogram", "label_RollAttitudeVecValue",
              {"label_TargetRoll", "label_CurrentRoll", "label_AngleVelocityX", "label_AIL"},
              54, 5, 9, 78, 91),
        panel('Y', "VLayout_PitchInfoOscillogram", "label_PitchAttitudeecValue",
              {"label_TargetPitch", "label_CurrentPitch", "label_AngleVelocityY", "label_ELE"},
              52, 3, 11, 79, 92),
        panel('Z', "VLayout_YawInfoOscillogram", "label_YawAttitudeVecValue",
              {"label_TargetYaw", "label_CurrentYaw", "label_AngleVelocityZ", "label_RUD"},
              56, 7, 13, 80, 93),
    };
}

QStringList FWAttitudeForm::advancedRows()
{
    QStringList names;
    // This yields 2 channels x 4 bases x 4 widgets = 32 names, such as label_KIPitchChannel,
    // spinBox_KIPitchChannelValue, label_KIPitchChannelUnit and label_KIPitchChannelRange. The KP
    // and KD rows are never listed and are left as the base sets them.
    for (const char *channel : {"Pitch", "Roll"})
        for (const char *base : {"KI", "KILimit", "KMaxAdapt", "KMinAdapt"}) {
            const QString n = QStringLiteral("%1%2Channel").arg(QLatin1String(base), QLatin1String(channel));
            names << QStringLiteral("label_") + n << QStringLiteral("spinBox_%1Value").arg(n)
                  << QStringLiteral("label_%1Unit").arg(n) << QStringLiteral("label_%1Range").arg(n);
        }
    return names;
}

FWAttitudeForm::FWAttitudeForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::FWAttitudeForm)
{
    ui->setupUi(this);
    setBlocks(blockTable());
    for (const OvLiveChartSpec &spec : chartSpecs())
        m_charts.append(new OvLiveChart(this, spec));
}

FWAttitudeForm::~FWAttitudeForm()
{
    delete ui;
}

void FWAttitudeForm::setProtocol(OVFcsProtocolBase *protocol)
{
    OvParamPage::setProtocol(protocol);
    // Unlike the airspeed page, the flag is applied both ways here, so turning the switch off
    // closes these rows again.
    setWidgetsEnabled(advancedRows(), advancedFeature);
    // This runs after the base call, so the Dutch-roll group ends hidden and its buttons disabled
    // whatever that call changed.
    hideDutchRoll();
}

void FWAttitudeForm::refreshDeviceInfo()
{
    OvParamPage::refreshDeviceInfo();
    // Hidden again after the base refresh, for the same reason as in setProtocol.
    hideDutchRoll();
}

void FWAttitudeForm::hideDutchRoll()
{
    disableAndHide(ui->groupBox_DutchRollInhibitionPara);
    // The buttons are disabled as well, so a click cannot start a transfer of the hidden block.
    ui->btn_DutchRollInhibitionDownload->setEnabled(false);
    ui->btn_DutchRollInhibitionUpload->setEnabled(false);
}

void FWAttitudeForm::retranslate()
{
    ui->retranslateUi(this);
    OvParamPage::retranslate();
}

void FWAttitudeForm::onDispatchTelemetry(DispatchedTelemetryData &data)
{
    // Each chart is fed on its own; unlike the airspeed page, one chart refusing a record does not
    // stop the others.
    for (OvLiveChart *chart : qAsConst(m_charts))
        chart->feed(data, vehicleType());
}

void FWAttitudeForm::on_btn_AttCtrlSurfParaDownload_clicked() { downloadBlock(Attitude); }
void FWAttitudeForm::on_btn_AttCtrlSurfParaUpload_clicked() { uploadBlock(Attitude); }
// These slots stay bound, but the operator cannot trigger them while hideDutchRoll keeps their
// buttons disabled.
void FWAttitudeForm::on_btn_DutchRollInhibitionDownload_clicked() { downloadBlock(DutchRoll); }
void FWAttitudeForm::on_btn_DutchRollInhibitionUpload_clicked() { uploadBlock(DutchRoll); }
