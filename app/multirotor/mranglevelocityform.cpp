#include "mranglevelocityform.h"

#include "ui_mranglevelocityform.h"

#include "ovlivechart.h"
#include "ovstratelinstance.h"

using F = OvParamField;

namespace {

struct Axis
{
    const char *name;
    int offset;
};

// A float field of the page with its spin box, limits element and range
// label: "spinBox_<stem>Value", "label_<stem>Range".
F floatField(const QString &name, int offset, const QString &stem, const QString &limit)
{
    return F::f32(name, offset)
        .doubleSpin(QStringLiteral("spinBox_%1Value").arg(stem), limit,
                    QStringLiteral("label_%1Range").arg(stem));
}

OvParamBlock rateBlock(const char *key, const char *titleKey, uint id, int length, const char *base)
{
    OvParamBlock b;
    b.key = QLatin1String(key);
    b.titleKey = QLatin1String(titleKey);
    b.vehicles = OvMR | OvQP;
    b.id = id;
    b.length = length;
    b.useWidgets(QLatin1String(base));
    // The page's limits lie straight in its section.
    b.limitsPath = QStringLiteral("MRAngleVelForm");
    return b;
}

} // namespace

QVector<OvParamBlock> MRAngleVelocityForm::blockTable()
{
    // Rate gains: roll at 0, pitch at 16, yaw at 32; the files list pitch
    // first. The integral limits are "ILimit..." in the files.
    OvParamBlock angle = rateBlock("MRAngleVel", "MsgMRAngleVel", 0x10, 48, "MRAngleVelPara");
    angle.group = QStringLiteral("groupBox_MRAngleVelPara");
    angle.lamp = QStringLiteral("label_MRAngleVelRxDataIcon");
    angle.log = OvParamLogLines::named(QStringLiteral("MR Angle Velocity"));
    angle.log.uploadResult = QStringLiteral("%s to upload MR Angle Velocity control parameter[%s]");
    for (const Axis &axis : {Axis{"Pitch", 16}, Axis{"Roll", 0}, Axis{"Yaw", 32}}) {
        const QString ax = QLatin1String(axis.name);
        auto field = [&](const char *prefix, const char *filePrefix, int offset) {
            const QString stem = QLatin1String(prefix) + ax;
            return floatField(QLatin1String(filePrefix) + ax, axis.offset + offset,
                              stem + QStringLiteral("MRAngleVel"), stem);
        };
        angle.fields += {field("KP", "KP", 0), field("KI", "KI", 4),
                         field("KILimit", "ILimit", 8), field("KSoft", "KSoft", 12)};
    }

    OvParamBlock ex = rateBlock("MRRateCtrlEx", "MsgMRRateCtrlEx", 0x1E, 36, "MRRateCtrlParaEx");
    ex.group = QStringLiteral("groupBox_MRRateCtrlParaEx");
    ex.log = OvParamLogLines::named(QStringLiteral("MR Angle Velocity Ex"));
    ex.log.uploadResult = QStringLiteral("%s to upload MR Angle Velocity Ex control parameter[%s]");
    for (const Axis &axis : {Axis{"Roll", 0}, Axis{"Pitch", 12}, Axis{"Yaw", 24}}) {
        const QString ax = QLatin1String(axis.name);
        auto field = [&](const char *prefix, int offset) {
            const QString name = QLatin1String(prefix) + ax;
            return floatField(name, axis.offset + offset, name + QStringLiteral("MRAREx"),
                              QStringLiteral("RCE") + name);
        };
        ex.fields += {field("KD", 0), field("Limit", 4), field("TarLimit", 8)};
    }

    OvParamBlock gain = rateBlock("MRRateGainSch", "MsgMRRateGainSch", 0x1C6, 24, "MRAREGainSch");
    gain.group = QStringLiteral("groupBox_MRAREGainSchPara");
    gain.log = OvParamLogLines::named(QStringLiteral("MR Gain Schema"));
    gain.fields = {
        floatField(QStringLiteral("RateLimit1"), 0, QStringLiteral("RateLimit1MRGainEx"), QStringLiteral("RCGSLimit1")),
        floatField(QStringLiteral("RateLimit2"), 4, QStringLiteral("RateLimit2MRGainEx"), QStringLiteral("RCGSLimit2")),
        floatField(QStringLiteral("KPGain"), 8, QStringLiteral("KPMRGainEx"), QStringLiteral("RCGSKP")),
        floatField(QStringLiteral("AccLimit1"), 12, QStringLiteral("AccLimit1MRGainEx"), QStringLiteral("RCGSAccLimit1")),
        floatField(QStringLiteral("AccLimit2"), 16, QStringLiteral("AccLimit2MRGainEx"), QStringLiteral("RCGSAccLimit2")),
        floatField(QStringLiteral("KdGain"), 20, QStringLiteral("KDMRGainEx"), QStringLiteral("RCGSKD")),
    };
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
    if (!m_charts.isEmpty())
        return;
    // Per axis: target rate, measured rate and torque (output less 100) at
    // the offsets of the vehicle's high-rate record.
    const bool qp = vehicleType() == 3;
    for (int k = 0; k < 3; ++k) {
        const QString axis = QString(QLatin1Char("XYZ"[k]));
        OvLiveChartSpec spec;
        spec.useWidgets(QStringLiteral("AngleVel") + axis);
        spec.layout = QStringLiteral("VLayout_AngleVelocity%1InfoOscillogram").arg(axis);
        spec.valueLabel = QStringLiteral("label_AngleVel%1VecValue").arg(axis);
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
    for (OvLiveChart *chart : qAsConst(m_charts))
        chart->feed(image);
}

void MRAngleVelocityForm::retranslate()
{
    ui->retranslateUi(this);
    OvParamPage::retranslate();
    changeTabName();
}

void MRAngleVelocityForm::changeTabName()
{
    applyTexts({{"tabParaWidget", {"TabBaisc", "TabAdvancedPara", "TabGainPara"}}});
}

void MRAngleVelocityForm::on_btn_MRAngleVelParaDownload_clicked() { downloadBlock(AngleVel); }
void MRAngleVelocityForm::on_btn_MRAngleVelParaUpload_clicked() { uploadBlock(AngleVel); }
void MRAngleVelocityForm::on_btn_MRRateCtrlParaExDownload_clicked() { downloadBlock(RateCtrlEx); }
void MRAngleVelocityForm::on_btn_MRRateCtrlParaExUpload_clicked() { uploadBlock(RateCtrlEx); }
void MRAngleVelocityForm::on_btn_MRAREGainSchDownload_clicked() { downloadBlock(RateGainSch); }
void MRAngleVelocityForm::on_btn_MRAREGainSchUpload_clicked() { uploadBlock(RateGainSch); }
