/*
 * Describes the position overload page's algorithm and parameter blocks and builds its north and
 * east charts. The constructor hands blockTable's blocks to OvParamPage and sets the combo and
 * unit texts. setProtocol builds the charts on its first call only. Each chart's error series
 * takes the target minus the current velocity from the raw record integers, and
 * onDispatchTelemetry feeds both charts.
 */
#include "mrposoverloadctrlform.h"

#include "ui_mrposoverloadctrlform.h"

#include "mrcontrolblock.h"
#include "mrhorizontalchart.h"

using F = OvParamField;

QVector<OvParamBlock> MRPosOverLoadCtrlForm::blockTable()
{
    // The XML elements are those of the height overload page, each in its
    // page's own element; in the flat JSON document they are named apart.
    OvParamBlock alg = mrAlgorithmBlock("MsgOLCAlg", 0x1C0);
    alg.jsonKey = QStringLiteral("MRPosOLCAlg");
    alg.log = OvParamLogLines::phrased(QStringLiteral("Overload control algorithm parameter in MR Position"),
                                       QStringLiteral("algorithm of overload control in MR POSition"),
                                       QStringLiteral("Overload control algorithm parameter in MR Position"));
    // Set after phrased() so that it replaces that upload line; it takes two %s arguments.
    alg.log.upload = QStringLiteral("Upload Overload control algorithm parameterin MR Position[%s][%s]");

    // The files name the fields in byte order; three limits elements are
    // named apart from them.
    OvParamBlock para = mrControlBlock("OLCPara", "MsgOLCPara", 0x1C1, 24);
    para.jsonKey = QStringLiteral("MRPosOLCPara");
    para.group = QStringLiteral("groupBox_MROLCPara");
    para.useWidgets(QStringLiteral("MROLCPara"));
    para.limitsPath = QStringLiteral("MRPosOverLoadCtrlForm/OverloadCtrlPara");
    para.log = OvParamLogLines::phrased(QStringLiteral("Overload control parameter in MR Position"),
                                        QStringLiteral("MR Overload control parameter in MR POSition"),
                                        QStringLiteral("Overload control parameter in MR Postion"));
    // Six 4-byte floats at offsets 0 to 20 fill all 24 bytes of the block: 6 × 4 = 24.
    para.fields = {
        F::f32("Forward", 0).doubleSpinRow("FFOLC", "Forward"),
        F::f32("KPVelAcc", 4).doubleSpinRow("KpVelAccOLC", "KPVelAcc"),
        F::f32("AcceleterLimit", 8).doubleSpinRow("AccLimitOLC", "AccLimit"),
        F::f32("KpAccAtt", 12).doubleSpinRow("KpAccAttOLC", "KPAccAtt"),
        F::f32("KIAccAtt", 16).doubleSpinRow("KIAccAttOLC", "KIAccAtt"),
        F::f32("AttitudeLimit", 20).doubleSpinRow("AttLimitOLC", "AttLimit"),
    };
    return {alg, para};
}

MRPosOverLoadCtrlForm::MRPosOverLoadCtrlForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::MRPosOverLoadCtrlForm)
{
    ui->setupUi(this);
    setBlocks(blockTable());
    const QVector<OvText> combo = {{"cmb_OLCAlgValue", {"LitVelCtrlAlg", "LitOLCAlg"}}};
    // The language's own texts where the form's differ.
    setTexts(combo + QVector<OvText>{
        {"label_KpVelAccOLCUnit", {"LabMeterPerSecTWOPerMeterPerSec"}},
        {"label_KpAccAttOLCUnit", {"LabDegPerMeterPerSecTWO"}},
    });
    // Only the combo entry is applied at once; the unit labels are in setTexts only.
    applyTexts(combo);
    badAckFailsBatchItem = true;
}

MRPosOverLoadCtrlForm::~MRPosOverLoadCtrlForm()
{
    delete ui;
}

void MRPosOverLoadCtrlForm::setProtocol(OVFcsProtocolBase *protocol)
{
    OvParamPage::setProtocol(protocol);
    if (!m_charts.isEmpty())
        return;

    // Per axis (north, east): the velocity error, worked out on the raw
    // integers, the target velocity and the velocity. A multirotor shows the
    // error with one digit.
    const bool qp = vehicleType() == 3;
    // k = 0 is north and k = 1 is east. The target is at 74/76 on a multirotor or 80/82 on a
    // quad-plane, and the current velocity is at 27/29.
    for (int k = 0; k < 2; ++k) {
        const F target = F::i16(QString(), (qp ? 80 : 74) + 2 * k);
        const F current = F::i16(QString(), 27 + 2 * k);
        const auto error = [target, current](const QByteArray &image, double &value) {
            // Only the target's end is checked, because its offset, 74 or more, always lies past
            // the current velocity's 27 or 29.
            if (image.size() < target.offset + 2)
                return false;
            // The raw integers are subtracted before scaling, e.g. target 250 and current 180 give
            // 70 × 0.01 = 0.70.
            value = (target.read(image) - current.read(image)) * 0.01;
            return true;
        };
        // k == 1 selects the east widgets.
        m_charts.append(new OvLiveChart(this, mrHorizontalChart(k == 1, OvChartSeries::computed(error, 1).shown(qp ? 2 : 1))));
    }
}

void MRPosOverLoadCtrlForm::onDispatchTelemetry(DispatchedTelemetryData &data)
{
    // The vehicle type picks the target offset of the per-vehicle series inside mrHorizontalChart.
    for (OvLiveChart *chart : qAsConst(m_charts))
        chart->feed(data, vehicleType());
}

void MRPosOverLoadCtrlForm::retranslate()
{
    // The Ui texts are reset first, then the base retranslates what it manages.
    ui->retranslateUi(this);
    OvParamPage::retranslate();
}

// Qt connects these slots by name; each passes its block's enum value, 0 or 1, matching
// blockTable's order.
void MRPosOverLoadCtrlForm::on_btn_MROLCAlgDownload_clicked() { downloadBlock(OLCAlg); }
void MRPosOverLoadCtrlForm::on_btn_MROLCAlgUpload_clicked() { uploadBlock(OLCAlg); }
void MRPosOverLoadCtrlForm::on_btn_MROLCParaDownload_clicked() { downloadBlock(OLCPara); }
void MRPosOverLoadCtrlForm::on_btn_MROLCParaUpload_clicked() { uploadBlock(OLCPara); }
