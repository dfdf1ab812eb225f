/*
 * The attitude page: one 36-byte parameter block of three 12-byte channel records, moved and
 * stored by OvParamPage. JSON import first searches the whole document for the "MRAttitude" object
 * and hands only that object to the base class. execute() lets the block run once per batch, as
 * task 0 only. setProtocol() builds the roll, pitch and yaw charts once, and the constructor hides
 * the integral rows that the form has but the block lacks.
 */
#include "mrattitudeform.h"

#include "ui_mrattitudeform.h"

#include "mrcontrolblock.h"
#include "ovlivechart.h"
#include "ovutils.h"

using F = OvParamField;

namespace {

// The channels in block order: the channel's name in the limits file and
// the offset of its record.
struct Channel
{
    const char *name;
    int offset;
};
// The record offsets step by ChannelSize: 0, 12, 24.
const Channel kChannels[] = {{"Pitch", 0}, {"Roll", 12}, {"Yaw", 24}};

} // namespace

QVector<OvParamBlock> MRAttitudeForm::blockTable()
{
    // XML: fields and "VerNo" in the page's element "MRAttitude"; JSON: in
    // the object the container stores as "MRAttitude".
    OvParamBlock att = mrControlBlock("MRAttitude", "MsgMRAttitude", 0x11, AttitudeSize);
    att.key = OvParamBlock::pageElement();
    att.group = QStringLiteral("groupBox_AttitudeAngleVelocityPara");
    att.lamp = QStringLiteral("label_RxDataIcon");
    att.downloadButton = QStringLiteral("btn_download");
    att.uploadButton = QStringLiteral("btn_upload");
    att.limitsPath = QStringLiteral("MRAttitudeForm");
    att.log = OvParamLogLines::named(QStringLiteral("MR Attitude"));
    // Each channel gets its own section in the report, with a title key.
    att.reportParts = {{QStringLiteral("PitchChannel"), QStringLiteral("MsgPitchChannel")},
                       {QStringLiteral("RollChannel"), QStringLiteral("MsgRollChannel")},
                       {QStringLiteral("YawChannel"), QStringLiteral("MsgYawChannel")}};
    for (const Channel &c : kChannels) {
        const QString ch = QLatin1String(c.name);
        const QString group = ch + QStringLiteral("Channel");
        // For Roll, the "Kd" editor gets row "KdRollChannel" and limits path "Roll/KD". The field
        // is placed at the channel's record and filed in the group "RollChannel".
        auto editor = [&](const char *stem, const char *limit, const F &f) {
            return f.at(c.offset)
                .doubleSpinRow(QLatin1String(stem) + group, ch + QLatin1Char('/') + QLatin1String(limit))
                .in(group);
        };
        att.fields += {editor("Kp", "KP", F::f32(QStringLiteral("KP"), 0)),
                       editor("Kd", "KD", F::f32(QStringLiteral("KD"), 4)),
                       editor("Limit", "Limit", F::f32(QStringLiteral("Limit"), 8))};
    }
    return {att};
}

MRAttitudeForm::MRAttitudeForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::MRAttitudeForm)
{
    ui->setupUi(this);
    setBlocks(blockTable());
    // The three limit labels share one text. The loops below then hide each integral row widget by
    // name, for example "spinBox_KIPitchChannelValue", and skip names with no widget: 24 names in
    // all.
    setTexts({
        {"label_LimitPitchChannel", {"LabAngleVelocityLimit"}},
        {"label_LimitRollChannel", {"LabAngleVelocityLimit"}},
        {"label_LimitYawChannel", {"LabAngleVelocityLimit"}},
    });
    // The integral rows carry no field of the block.
    for (const Channel &c : kChannels)
        for (const char *stem : {"KI", "KILimit"})
            for (const char *part : {"label_%1%2Channel", "label_%1%2ChannelUnit",
                                     "spinBox_%1%2ChannelValue", "label_%1%2ChannelRange"})
                if (QWidget *w = findChild<QWidget *>(
                        QString::fromLatin1(part).arg(QLatin1String(stem), QLatin1String(c.name))))
                    disableAndHide(w);
}

MRAttitudeForm::~MRAttitudeForm()
{
    delete ui;
}

void MRAttitudeForm::setProtocol(OVFcsProtocolBase *protocol)
{
    OvParamPage::setProtocol(protocol);
    if (!m_charts.isEmpty())
        return;
    // Roll (X), pitch (Y), yaw (Z): target angle, current angle and target
    // angular velocity at the offsets of the vehicle's high-rate record.
    const int shift = vehicleType() == 3 ? 4 : 0;
    struct Axis
    {
        const char *stem, *name;
        int current, target, rate;
    };
    // Each entry gives stem, name, then the offsets of current angle, target angle and target
    // rate.
    const Axis axes[] = {{"AttAngleX", "Roll", 5, 50, 54},
                         {"AttAngleY", "Pitch", 3, 48, 56},
                         {"AttAngleZ", "Yaw", 7, 52, 58}};
    for (const Axis &a : axes) {
        const QString name = QLatin1String(a.name);
        // The stem's last letter gives the axis letter for the rate legend: "AttAngleX" yields
        // "X".
        const QString axis = QLatin1String(a.stem).right(1);
        OvLiveChartSpec spec;
        spec.useWidgets(QLatin1String(a.stem));
        spec.layout = QStringLiteral("VLayout_%1InfoOscillogram").arg(name);
        spec.valueLabel = QStringLiteral("label_%1AngleVecValue").arg(name);
        spec.legends = QStringList{QStringLiteral("label_Target") + name,
                                   QStringLiteral("label_Current") + name,
                                   QStringLiteral("label_TargetAngleVelocity") + axis};
        spec.series = {OvChartSeries::i16(a.target + shift, 0.1, 1),
                       OvChartSeries::i16(a.current, 0.1, 2),
                       OvChartSeries::i16(a.rate + shift, 0.1, 3)};
        m_charts.append(new OvLiveChart(this, spec));
    }
}

void MRAttitudeForm::onDispatchTelemetry(DispatchedTelemetryData &data)
{
    // Only a snapshot of this vehicle's high-rate record carries an image.
    for (OvLiveChart *chart : qAsConst(m_charts))
        chart->feed(data, vehicleType());
}

void MRAttitudeForm::retranslate()
{
    ui->retranslateUi(this);
    OvParamPage::retranslate();
}

// taskIndex is the base class's position in the running batch. Any position but 0 ends this page's
// part, and block 0 always runs whatever index is passed.
bool MRAttitudeForm::execute(bool download, int)
{
    // Once the block is done, the batch has nothing more of this page.
    if (taskIndex != 0)
        return false;
    return OvParamPage::execute(download, 0);
}

QJsonObject MRAttitudeForm::attitudeObject(const QJsonObject &root)
{
    bool found = false;
    // When no object of that name exists at any depth, found stays false and the base import
    // receives an empty object.
    const QJsonObject o = OvUtils::findJsonObject(root, QStringLiteral("MRAttitude"), &found);
    return found ? o : QJsonObject();
}

bool MRAttitudeForm::importFromJson(const QJsonObject &root)
{
    return OvParamPage::importFromJson(attitudeObject(root));
}

bool MRAttitudeForm::importFromJsonReport(const QJsonObject &root, bool apply)
{
    return OvParamPage::importFromJsonReport(attitudeObject(root), apply);
}

// Both buttons move the page's single block.
void MRAttitudeForm::on_btn_download_clicked() { downloadBlock(Attitude); }
void MRAttitudeForm::on_btn_upload_clicked() { uploadBlock(Attitude); }
