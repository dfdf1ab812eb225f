#include "mrlocationform.h"

#include "ui_mrlocationform.h"

#include "mrcontrolblock.h"
#include "mrhorizontalchart.h"

#include <cmath>

using F = OvParamField;

namespace {

// A block of the page: its group box "groupBox_<base>Para", its buttons
// "btn_<base>..." and lamp "label_<lampBase>RxDataIcon", its limits element
// below the page's section and its log lines, which name `request` in the
// requests and `named` in the results.
OvParamBlock locationBlock(const char *key, const char *jsonKey, const char *titleKey, uint id, int length,
                           const char *base, const char *lampBase, const char *limits, const char *request,
                           const char *named)
{
    OvParamBlock b = mrControlBlock(key, titleKey, id, length);
    b.jsonKey = QLatin1String(jsonKey);
    b.group = QStringLiteral("groupBox_%1Para").arg(QLatin1String(base));
    b.useWidgets(QLatin1String(base), QLatin1String(lampBase));
    b.limitsPath = QStringLiteral("MRLocationForm/") + QLatin1String(limits);
    const QString result = QStringLiteral("%1 parameter in MR Location").arg(QLatin1String(named));
    b.log = OvParamLogLines::phrased(QStringLiteral("%1 parameter in MR Location").arg(QLatin1String(request)),
                                     result, result);
    return b;
}

// Metres per degree along a great circle.
constexpr double kMetresPerDegree = 111194.9965430368;

} // namespace

QVector<OvParamBlock> MRLocationForm::blockTable()
{
    // Fields in the order of the files, which is not the byte order; the
    // limits elements are spelled as the limits file has them.
    OvParamBlock velocity = locationBlock("LocationVelocity", "MRLocationVel", "MsgMRLocationVel", 0x15, 12,
                                          "MRHVelCtrl", "MRHVelCtrlPara", "MRLoctioanVelocity",
                                          "Location&Velocity", "Location&Velocity");
    velocity.fields = {
        F::f32("KP", 0).doubleSpinRow("KPMRHVelCtrl", "KP"),
        F::f32("KD", 4).doubleSpinRow("KdMRHVelCtrl", "KD"),
        F::f32("Limit", 8).doubleSpinRow("LimitMRHVelCtrl", "Limit"),
    };
    // The lines of 0x14, and the result lines of 0x1C2, say "Height": they
    // are the station's fixed log texts and stay as they are.
    OvParamBlock attitude = locationBlock("LocationAttitude", "MRLocationVelAttr", "MsgMRLocationVelAttr", 0x14,
                                          28, "MRHVelAttrCtrl", "MRHVelAttrCtrl", "MRLoctioanAttitude",
                                          "Height&Velocity", "Height&Velocity");
    attitude.fields = {
        F::f32("KP", 0).doubleSpinRow("KpMRHVelAttrCtrl", "KP"),
        F::f32("KD", 20).doubleSpinRow("KdMRHVelAttrCtrl", "KD"),
        F::f32("Limit", 16).doubleSpinRow("LimitMRHVelAttrCtrl", "Limit"),
        F::f32("FeedForword", 24).jsonAs(QStringLiteral("FF")).doubleSpinRow("FFMRHVelAttrCtrl", "FeedForward"),
        F::f32("KI", 4).doubleSpinRow("KIMRHVelAttrCtrl", "KI"),
        F::f32("KIOpenLimit", 8).doubleSpinRow("KIThrdMRHVelAttrCtrl", "IntegralThresold"),
        F::f32("KILimit", 12).doubleSpinRow("KILimitMRHVelAttrCtrl", "IntegralLimit"),
    };
    OvParamBlock extension = locationBlock("MRHorVelocityAttitudeEx", "MRHorVelocityAttitudeEx",
                                           "MsgMRHorVelocityAttitudeEx", 0x1C2, 12, "MRHVelAttEx",
                                           "MRHVelAttExPara", "MRHVelocityAttitudeEx", "Velocity&Attitude Ex",
                                           "Height&Velocity Ex");
    // Bytes 4-11 travel unshown with every upload.
    extension.fields = {F::f32("AccLimit", 0).doubleSpinRow("AccLimitMRHVelAttEx", "AccLimit")};
    return {velocity, attitude, extension};
}

QStringList MRLocationForm::advancedRows()
{
    QStringList names;
    for (const char *stem : {"LimitMRHVelAttrCtrl", "FFMRHVelAttrCtrl", "KIMRHVelAttrCtrl",
                             "KIThrdMRHVelAttrCtrl", "KILimitMRHVelAttrCtrl"}) {
        const QString s = QLatin1String(stem);
        names << QStringLiteral("label_") + s << QStringLiteral("label_%1Unit").arg(s)
              << QStringLiteral("spinBox_%1Value").arg(s) << QStringLiteral("label_%1Range").arg(s);
    }
    return names;
}

MRLocationForm::MRLocationForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::MRLocationForm)
{
    ui->setupUi(this);
    setBlocks(blockTable());
    // The batch moves the velocity-to-attitude loop first.
    setBatchItems({{LocationAttitude, -1}, {LocationVelocity, -1}, {HorVelocityAttitudeEx, -1}});
    // The language's own text where the form's differs.
    setTexts({{"label_KdMRHVelAttrCtrl", {"LabDifferentianal"}}});
    badAckFailsBatchItem = true;
}

MRLocationForm::~MRLocationForm()
{
    delete ui;
}

bool MRLocationForm::positionError(const QByteArray &image, int vehicleType, bool east, double &metres)
{
    // The target lies in the extended record's bytes behind the high-rate
    // record: latitude at 2, longitude at 6 (1e-7 degree).
    const int extension = vehicleType == 1   ? DispatchedTelemetryData::MRHighRateSize
                          : vehicleType == 3 ? DispatchedTelemetryData::QPHighRateSize
                                             : -1;
    if (extension < 0 || image.size() < extension + 10)
        return false;
    const auto degrees = [&image](int offset) { return F::i32(QString(), offset).read(image) * 1e-7; };
    const double latitude = degrees(15);
    const double longitude = degrees(19);
    const double targetLatitude = degrees(extension + 2);
    const double targetLongitude = degrees(extension + 6);
    // Nothing at all there: no extended record has brought a target yet.
    if (targetLatitude == 0.0 && targetLongitude == 0.0)
        return false;
    if (!east) {
        if (std::fabs(latitude) >= 90.0 || std::fabs(targetLatitude) >= 90.0)
            return false;
        metres = std::fabs(latitude - targetLatitude) * kMetresPerDegree;
        return true;
    }
    if (std::fabs(longitude) >= 180.0 || std::fabs(targetLongitude) >= 180.0)
        return false;
    metres = std::fabs(std::cos(latitude * 3.1415926536 / 180.0) * (longitude - targetLongitude) * kMetresPerDegree);
    return true;
}

void MRLocationForm::setProtocol(OVFcsProtocolBase *protocol)
{
    OvParamPage::setProtocol(protocol);
    setWidgetsEnabled(advancedRows(), advancedFeature);
    if (!m_charts.isEmpty())
        return;

    // Per axis (north, east): the position error, the target velocity and
    // the velocity.
    const int vehicle = vehicleType();
    for (bool east : {false, true}) {
        const auto error = [vehicle, east](const QByteArray &image, double &metres) {
            return positionError(image, vehicle, east, metres);
        };
        m_charts.append(new OvLiveChart(this, mrHorizontalChart(east, OvChartSeries::computed(error, 1))));
    }
}

void MRLocationForm::onDispatchTelemetry(DispatchedTelemetryData &data)
{
    // Only a snapshot of this vehicle's high-rate record is drawn.
    for (OvLiveChart *chart : qAsConst(m_charts))
        chart->feed(data, vehicleType());
}

void MRLocationForm::retranslate()
{
    ui->retranslateUi(this);
    OvParamPage::retranslate();
}

void MRLocationForm::on_btn_MRHVelCtrlDownload_clicked() { downloadBlock(LocationVelocity); }
void MRLocationForm::on_btn_MRHVelCtrlUpload_clicked() { uploadBlock(LocationVelocity); }
void MRLocationForm::on_btn_MRHVelAttrCtrlDownload_clicked() { downloadBlock(LocationAttitude); }
void MRLocationForm::on_btn_MRHVelAttrCtrlUpload_clicked() { uploadBlock(LocationAttitude); }
void MRLocationForm::on_btn_MRHVelAttExDownload_clicked() { downloadBlock(HorVelocityAttitudeEx); }
void MRLocationForm::on_btn_MRHVelAttExUpload_clicked() { uploadBlock(HorVelocityAttitudeEx); }
