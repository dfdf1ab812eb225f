/*
 * The angular-rate page, described as data. blockTable() lists three parameter blocks with their
 * field names, byte offsets, editor rows, limits and log texts, and OvParamPage builds download,
 * upload and batch handling from them. The constructor sets the batch list, and
 * refreshDeviceInfo() replaces it once the firmware version is known. setProtocol() creates the
 * three per-axis charts once, and onDispatchTelemetry() feeds all of them the same high-rate
 * image. The button slots pass a block index, which must match the order blockTable() returns.
 */
#include "mranglevelocityform.h"

#include "ui_mranglevelocityform.h"

#include "mrcontrolblock.h"
#include "ovlivechart.h"
#include "ovstratelinstance.h"

using F = OvParamField;

namespace {

// An axis name and the byte offset of that axis's record within a block.
struct Axis
{
    const char *name;
    int offset;
};

} // namespace

QVector<OvParamBlock> MRAngleVelocityForm::blockTable()
{
    // The page's limits lie straight in its section.
    const QString limits = QStringLiteral("MRAngleVelForm");

    // Rate gains: roll at 0, pitch at 16, yaw at 32; the files list pitch
    // first. The integral limits are "ILimit..." in the files.
    OvParamBlock angle = mrControlBlock("MRAngleVel", "MsgMRAngleVel", 0x10, 48);
    // Block 0x10 has 48 bytes: three 16-byte axis records of four floats (KP +0, KI +4, integral
    // limit +8, KSoft +12). Yaw KSoft, for example, lies at 32 + 12 = 44.
    angle.group = QStringLiteral("groupBox_MRAngleVelPara");
    angle.useWidgets(QStringLiteral("MRAngleVelPara"), QStringLiteral("MRAngleVel"));
    angle.limitsPath = limits;
    angle.log = OvParamLogLines::named(QStringLiteral("MR Angle Velocity"));
    angle.log.uploadResult = QStringLiteral("%s to upload MR Angle Velocity control parameter[%s]");
    // The loop order decides the order of the fields; each field's byte position comes only from
    // axis.offset plus its own offset.
    for (const Axis &axis : {Axis{"Pitch", 16}, Axis{"Roll", 0}, Axis{"Yaw", 32}}) {
        const QString ax = QLatin1String(axis.name);
        // For Pitch, field("KILimit", "ILimit", 8) gives the file name "ILimitPitch" at offset 16
        // + 8 = 24. Its editor row is "KILimitPitchMRAngleVel" and its limits element is
        // "KILimitPitch".
        auto field = [&](const char *prefix, const char *filePrefix, int offset) {
            const QString stem = QLatin1String(prefix) + ax;
            return F::f32(QLatin1String(filePrefix) + ax, axis.offset + offset)
                .doubleSpinRow(stem + QStringLiteral("MRAngleVel"), stem);
        };
        angle.fields += {field("KP", "KP", 0), field("KI", "KI", 4),
                         field("KILimit", "ILimit", 8), field("KSoft", "KSoft", 12)};
    }

    // Block 0x1E has 36 bytes: three 12-byte axis records holding KD, Limit and TarLimit.
    OvParamBlock ex = mrControlBlock("MRRateCtrlEx", "MsgMRRateCtrlEx", 0x1E, 36);
    ex.group = QStringLiteral("groupBox_MRRateCtrlParaEx");
    ex.useWidgets(QStringLiteral("MRRateCtrlParaEx"));
    ex.limitsPath = limits;
    ex.log = OvParamLogLines::named(QStringLiteral("MR Angle Velocity Ex"));
    ex.log.uploadResult = QStringLiteral("%s to upload MR Angle Velocity Ex control parameter[%s]");
    for (const Axis &axis : {Axis{"Roll", 0}, Axis{"Pitch", 12}, Axis{"Yaw", 24}}) {
        const QString ax = QLatin1String(axis.name);
        // Roll's TarLimit becomes the file name "TarLimitRoll" at offset 8, with row
        // "TarLimitRollMRAREx" and limits element "RCETarLimitRoll".
        auto field = [&](const char *prefix, int offset) {
            const QString name = QLatin1String(prefix) + ax;
            return F::f32(name, axis.offset + offset)
                .doubleSpinRow(name + QStringLiteral("MRAREx"), QStringLiteral("RCE") + name);
        };
        ex.fields += {field("KD", 0), field("Limit", 4), field("TarLimit", 8)};
    }

    // Block 0x1C6 has 24 bytes: six floats at 4-byte steps. Row and limit names do not follow the
    // file names; "KPGain", for example, is edited in row "KPMRGainEx".
    OvParamBlock gain = mrControlBlock("MRRateGainSch", "MsgMRRateGainSch", 0x1C6, 24);
    gain.group = QStringLiteral("groupBox_MRAREGainSchPara");
    gain.useWidgets(QStringLiteral("MRAREGainSch"));
    gain.limitsPath = limits;
    gain.log = OvParamLogLines::named(QStringLiteral("MR Gain Schema"));
    gain.fields = {
        F::f32("RateLimit1", 0).doubleSpinRow("RateLimit1MRGainEx", "RCGSLimit1"),
        F::f32("RateLimit2", 4).doubleSpinRow("RateLimit2MRGainEx", "RCGSLimit2"),
        F::f32("KPGain", 8).doubleSpinRow("KPMRGainEx", "RCGSKP"),
        F::f32("AccLimit1", 12).doubleSpinRow("AccLimit1MRGainEx", "RCGSAccLimit1"),
        F::f32("AccLimit2", 16).doubleSpinRow("AccLimit2MRGainEx", "RCGSAccLimit2"),
        F::f32("KdGain", 20).doubleSpinRow("KDMRGainEx", "RCGSKD"),
    };
    // This order fixes the indices AngleVel = 0, RateCtrlEx = 1 and RateGainSch = 2 used by the
    // button slots.
    return {angle, ex, gain};
}

MRAngleVelocityForm::MRAngleVelocityForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::MRAngleVelocityForm)
{
    ui->setupUi(this);
    setBlocks(blockTable());
    // Until the controller's version is known the gain schedule stays out
    // of the batch.
    setBatchItems({{AngleVel, -1}, {RateCtrlEx, -1}});
    // A refused acknowledgement fails its batch item at once.
    badAckFailsBatchItem = true;
}

MRAngleVelocityForm::~MRAngleVelocityForm()
{
    delete ui;
}

void MRAngleVelocityForm::refreshDeviceInfo()
{
    // The base refresh runs first. The batch list is then replaced whole on every refresh, so a
    // change of controller in either direction is followed.
    OvParamPage::refreshDeviceInfo();
    // Controllers before 2.19.0 keep the gain schedule in the batch.
    if (OvStratelInstance::instance()->compareFirmwareVersion(2, 19, 0) < 0)
        setBatchItems({{AngleVel, -1}, {RateCtrlEx, -1}, {RateGainSch, -1}});
    else
        setBatchItems({{AngleVel, -1}, {RateCtrlEx, -1}});
}

void MRAngleVelocityForm::setProtocol(OVFcsProtocolBase *protocol)
{
    OvParamPage::setProtocol(protocol);
    // The charts are built only on the first protocol; later calls only hand the protocol to the
    // base class.
    if (!m_charts.isEmpty())
        return;
    // Per axis: target rate, measured rate and torque (output less 100) at
    // the offsets of the vehicle's high-rate record.
    const bool qp = vehicleType() == 3;
    for (int k = 0; k < 3; ++k) {
        // "XYZ"[k] picks the axis letter used in the widget and layout names.
        const QString axis = QString(QLatin1Char("XYZ"[k]));
        OvLiveChartSpec spec;
        spec.useWidgets(QStringLiteral("AngleVel") + axis);
        spec.layout = QStringLiteral("VLayout_AngleVelocity%1InfoOscillogram").arg(axis);
        spec.valueLabel = QStringLiteral("label_AngleVel%1VecValue").arg(axis);
        spec.readoutSeparator = QStringLiteral(","); // "[t,m,q]", no blanks
        spec.legends = QStringList{QStringLiteral("label_TargetAngleVelocity") + axis,
                                   QStringLiteral("label_AngleVelocity") + axis,
                                   QStringLiteral("label_Torque") + axis};
        spec.series = {OvChartSeries::i16((qp ? 58 : 54) + 2 * k, 0.1, 1),
                       OvChartSeries::i16(9 + 2 * k, 0.1, 2),
                       OvChartSeries::u8((qp ? 95 : 84) + k, 1, 3).plus(-100).asWhole()};
        m_charts.append(new OvLiveChart(this, spec));
    }
}

void MRAngleVelocityForm::onDispatchTelemetry(DispatchedTelemetryData &data)
{
    // Only a snapshot of this vehicle's high-rate record carries an image.
    const QByteArray image = data.highRateImage(vehicleType());
    // One extraction serves all three charts.
    for (OvLiveChart *chart : qAsConst(m_charts))
        chart->feed(image);
}

void MRAngleVelocityForm::retranslate()
{
    // changeTabName() runs last, so its tab names replace the ones retranslateUi() wrote.
    ui->retranslateUi(this);
    OvParamPage::retranslate();
    changeTabName();
}

void MRAngleVelocityForm::changeTabName()
{
    // The three names go to the tabs of "tabParaWidget" in tab order: basic, advanced, gain.
    applyTexts({{"tabParaWidget", {"TabBaisc", "TabAdvancedPara", "TabGainPara"}}});
}

// Each pair of buttons moves its own block alone through the base class, whatever the batch list
// holds.
void MRAngleVelocityForm::on_btn_MRAngleVelParaDownload_clicked() { downloadBlock(AngleVel); }
void MRAngleVelocityForm::on_btn_MRAngleVelParaUpload_clicked() { uploadBlock(AngleVel); }
void MRAngleVelocityForm::on_btn_MRRateCtrlParaExDownload_clicked() { downloadBlock(RateCtrlEx); }
void MRAngleVelocityForm::on_btn_MRRateCtrlParaExUpload_clicked() { uploadBlock(RateCtrlEx); }
void MRAngleVelocityForm::on_btn_MRAREGainSchDownload_clicked() { downloadBlock(RateGainSch); }
void MRAngleVelocityForm::on_btn_MRAREGainSchUpload_clicked() { uploadBlock(RateGainSch); }
