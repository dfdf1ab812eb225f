/*
 * Describes the airspeed-over-fuel parameters of a fixed wing to the generic parameter page, and
 * keeps the form's texts and lock state in line with it. blockTable builds one switch block and
 * six curve blocks; each gives the page its id, byte length, fields with their offsets and
 * widgets, file keys, limits and log lines. The constructor hands this table to OvParamPage, sets
 * the combo texts, then translates. Both buttons act on the switch block, whose walk chain carries
 * the transfer on through the six curves in order.
 */
#include "ovother2asfuelcurveform.h"

#include "ui_ovother2asfuelcurveform.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>

using F = OvParamField;

namespace {

// The curves in block order: their name in the form and their limits
// element.
const char *const kCurves[6][2] = {{"Stall", "StallAS"},   {"Cruise", "CruiseAS"},
                                   {"TakeOff", "TakeOffAS"}, {"SlowDown", "SlowDownAS"},
                                   {"Landing", "LandAS"},   {"Flap", "FlapAS"}};

} // namespace

QVector<OvParamBlock> OvOther2AsFuelCurveForm::blockTable()
{
    // The settings every one of the seven blocks shares: vehicle, group box, reception lamp, and
    // the places its file entries and limits are read from.
    auto common = [](OvParamBlock &b) {
        b.vehicles = OvFW;
        b.group = QStringLiteral("gpbFwAsFuelCurveParam");
        b.lamp = QStringLiteral("labFwAfcpActuatorRxDataIcon");
        b.jsonDirect = true;
        b.limitsPath = QStringLiteral("Other2AsFuelCurveForm");
    };

    OvParamBlock enable;
    common(enable);
    enable.key = QStringLiteral("EnableAsFuelCurvePara");
    enable.titleKey = QStringLiteral("MsgEnableAsFuelCurve");
    enable.id = 0x0201;
    enable.length = 1;
    enable.downloadButton = QStringLiteral("btnActuatorFwAfcpDownload");
    enable.uploadButton = QStringLiteral("btnActuatorFwAfcpUpload");
    // Only the buttons' walk writes a request line; batch items log replies.
    enable.log.downloadOk = QStringLiteral("Successful to download Enable AS Fuel Curve parameter[%s]");
    enable.log.downloadFailed = QStringLiteral("Failed to download download Enable AS Fuel Curve parameter[%s]");
    enable.log.uploadResult = QStringLiteral("%s to upload AS Fuel Curve parameter [%s]");
    // A single byte at offset 0, shown in the disable/enable combo.
    enable.fields = {F::u8("Enable", 0).combo("cmb_FwEacspValue")};
    // After the switch, the buttons' walk goes on through the six curves in block order; each step
    // waits up to 1000 ms and is tried up to four times.
    enable.walk.chain = {Stall, Cruise, TakeOff, SlowDown, Landing, Flap};
    enable.walk.timeoutMs = 1000;
    enable.walk.tries = 4;
    enable.walk.oneBatchItem = false;
    enable.walk.downloadLine = QStringLiteral("Download AS Fuel Curve parameter[%s]");
    enable.walk.uploadLine = QStringLiteral("Upload AS Fuel Curve parameter[%s][%s]");

    QVector<OvParamBlock> table = {enable};
    for (int k = 0; k < 6; ++k) {
        const QString name = QLatin1String(kCurves[k][0]);
        const QString limits = QLatin1String(kCurves[k][1]);
        OvParamBlock curve;
        common(curve);
        // key counts from 0 and jsonKey from 1, so the stall curve (k = 0) is "FeVelList_0" and
        // "FeVelList_1" in the JSON.
        curve.key = QStringLiteral("FeVelList_%1").arg(k);
        curve.jsonKey = QStringLiteral("FeVelList_%1").arg(k + 1);
        curve.titleKey = QStringLiteral("MsgAsFuelCurveSpeed");
        // k runs 0..5, giving ids 0x0202 (stall) to 0x0207 (flap).
        curve.id = 0x0202 + uint(k);
        // Four points of two 4-byte floats make 4 × 8 = 32 bytes.
        curve.length = 32;
        // The import report names the curve by its number.
        curve.reportNumber = k + 1;
        // The box names the refused curve by its index.
        curve.refusedBox = OvParamBox::info(QStringLiteral("%1(") + QString::number(k) + QLatin1Char(')'),
                                            {QStringLiteral("MsgUploadingAsFuelCurveFailed")});
        // The lines name the curve by its index.
        curve.log.downloadOk =
            QStringLiteral("Successful to download Enable AS Fuel Curve Speed[%1] parameter[%s]").arg(k);
        // arg() fills only the "%1" with the index; the "%s" markers stay in the text.
        curve.log.downloadFailed =
            QStringLiteral("Failed to download download Enable AS Fuel Curve Speed[%1] parameter[%s]").arg(k);
        curve.log.uploadResult = QStringLiteral("%s to upload AS Fuel Curve Speed[%1] parameter [%s]").arg(k);
        // In file order: Fuel_1, AS_1, Fuel_2, ...
        for (int p = 1; p <= 4; ++p) {
            const QString n = QString::number(p);
            // Point p has its fuel at byte 8 × (p - 1) and its airspeed four bytes later: point 3
            // uses bytes 16 and 20. For the cruise curve, point 2 binds
            // spinBox_FeVelCruiseSpeedFuel2 and spinBox_CruiseSpeedAsValue2, with limits under
            // "CruiseAS/Fuel" and "CruiseAS/AS".
            curve.fields << F::f32("Fuel_" + n, 8 * (p - 1))
                                .doubleSpin(QStringLiteral("spinBox_FeVel%1SpeedFuel%2").arg(name, n),
                                            limits + "/Fuel", QStringLiteral("label_FeVel%1SpeedFuelRange").arg(name))
                                .fallbackLimits(0, 100, 1, 1)
                         << F::f32("AS_" + n, 8 * (p - 1) + 4)
                                .doubleSpin(QStringLiteral("spinBox_%1SpeedAsValue%2").arg(name, n),
                                            limits + "/AS", QStringLiteral("label_FeVel%1SpeedAsRange").arg(name))
                                .fallbackLimits(10, 50, 1, 1);
        }
        table << curve;
    }
    return table;
}

OvOther2AsFuelCurveForm::OvOther2AsFuelCurveForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::OvOther2AsFuelCurveForm)
{
    ui->setupUi(this);
    setBlocks(blockTable());
    const QVector<OvText> texts = {{"cmb_FwEacspValue", {"CmFuncDisable", "CmFuncEnable"}}};
    setTexts(texts);
    applyTexts(texts);
    retranslate();
}

OvOther2AsFuelCurveForm::~OvOther2AsFuelCurveForm()
{
    delete ui;
}

void OvOther2AsFuelCurveForm::retranslate()
{
    // retranslateUi puts back the form's own texts, so the point labels are written after it and
    // after the base page.
    ui->retranslateUi(this);
    OvParamPage::retranslate();
    for (const auto &curve : kCurves) {
        for (int p = 1; p <= 4; ++p) {
            const QString name = QLatin1String(curve[0]);
            // For example, the landing curve's fourth point looks for labFeVelLandingSpeedFuel4
            // and writes the "LabFuel" translation followed by "4".
            if (auto *fuel = findChild<QLabel *>(QStringLiteral("labFeVel%1SpeedFuel%2").arg(name).arg(p)))
                fuel->setText(tr("LabFuel") + QString::number(p));
            if (auto *as = findChild<QLabel *>(QStringLiteral("labFeVel%1SpeedAs%2").arg(name).arg(p)))
                as->setText(tr("LabAs") + QString::number(p));
        }
    }
}

void OvOther2AsFuelCurveForm::setBatchMode(int mode)
{
    OvParamPage::setBatchMode(mode);
    // Editing is allowed only in Manual mode; every other mode locks the switch and every curve
    // spin box in the group.
    ui->cmb_FwEacspValue->setEnabled(mode == Manual);
    for (QDoubleSpinBox *box : ui->gpbFwAsFuelCurveParam->findChildren<QDoubleSpinBox *>())
        box->setEnabled(mode == Manual);
}

// Both buttons start at the switch block; its walk chain covers the six curves.
void OvOther2AsFuelCurveForm::on_btnActuatorFwAfcpDownload_clicked() { downloadBlock(Enable); }
void OvOther2AsFuelCurveForm::on_btnActuatorFwAfcpUpload_clicked() { uploadBlock(Enable); }
