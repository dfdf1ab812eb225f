/*
 * Builds the lateral guidance page from tables: three parameter blocks that the base page moves
 * and binds to widgets, and three live charts made from the shared fixed-wing series. The
 * constructor registers the blocks and makes one chart per spec. Every telemetry record goes to
 * all three charts with the current vehicle type, so each chart reads that record's offsets. The
 * yaw-rate buttons also move the integral-limit block chained after it.
 */
#include "fwlocationform.h"

#include "ui_fwlocationform.h"

#include "fwcharts.h"

using F = OvParamField;
using namespace FwCharts;

// The vector's order must match the Block enum, because the buttons and the chain below name
// blocks by index.
QVector<OvParamBlock> FWLocationForm::blockTable()
{
    // The guidance record is twelve floats at 4-byte steps, so 12 × 4 = 48 bytes.
    OvParamBlock gui = OvParamBlock::inGroup("GuiCtrl", "MsgFWGuiCtrl", OvFW | OvQP, 0x34, 48,
                                             "groupBox_FWGuiCtrlPara", "FWGuiCtrl", "FWGuiCtrlPara");
    gui.jsonKey = QStringLiteral("FWGuiCtrl");
    gui.limitsPath = QStringLiteral("FWLocationForm/LateralOffset");
    gui.log = OvParamLogLines::phrased(QStringLiteral("Gui-Control control parameter in FW Location"),
                                       QStringLiteral("Gui-Control parameter in FW Location"),
                                       QStringLiteral("Gui-Control parameter in FW Location"));
    gui.fields = {
        F::f32("ErrThreshold", 0).doubleSpinRow("ThrdLOCFWGui", "ThresholdofLOC"),
        F::f32("CircleKP", 4).doubleSpinRow("CKPFWGuiCtrl", "HoverKP"),
        F::f32("CircleKD", 8).doubleSpinRow("CKdFWGuiCtrl", "HoverKD"),
        F::f32("Course", 12).doubleSpinRow("CourseFWGui", "CuttingAngle"),
        F::f32("LineKP1", 16).doubleSpinRow("LKP1FWGuiCtrl", "LineKP1"),
        F::f32("LineKP2", 20).doubleSpinRow("LKP2FWGuiCtrl", "LineKP2"),
        F::f32("YawKP", 24).doubleSpinRow("YKPFWGuiCtrl", "YawKP"),
        F::f32("YawRateLimit", 28).doubleSpinRow("YawRateLimitFWGuiCtrl", "MaxTurnAngle"),
        F::f32("RollLimit", 32).doubleSpinRow("MaxRollFWGuiCtrl", "MaxRoll"),
        F::f32("KI", 36).doubleSpinRow("KIFWGuiCtrl", "Integral"),
        F::f32("KIThreshold", 40).doubleSpinRow("KIThrdFWGuiCtrl", "ThesholdofIntegrator"),
        F::f32("IntegralLimit", 44).doubleSpinRow("KILimitFWGuiCtrl", "IntegralLimit"),
    };

    // The rudder pair: 0x35 on the buttons, 0x28 chained after it, one
    // item. Both share the group box.
    OvParamBlock yaw = OvParamBlock::inGroup("FwYawRotate", "MsgFWYawRotate", OvFW | OvQP, 0x35, 8,
                                             "groupBox_FWYawRotateCtrlPara", "FWYawRotateCtrl");
    yaw.limitsPath = QStringLiteral("FWLocationForm/RudderTurn");
    yaw.log = OvParamLogLines::phrased(QStringLiteral("Yaw-Rate control parameter in FW Location"),
                                       QStringLiteral("Yaw-Rate parameter in FW Location"),
                                       QStringLiteral("Yaw-Rate parameter in FW Location"));
    yaw.fields = {
        F::f32("KP", 0).doubleSpinRow("KpFWYawRotateCtrl", "KP"),
        F::f32("KI", 4).doubleSpinRow("KIFWYawRotateCtrl", "KI"),
    };
    // Moving block 1 continues with block 2. Both count as one batch item, and its report goes
    // under the step whose reply ended the walk.
    yaw.walk.chain = {YawRotateILimit};
    yaw.walk.oneBatchItem = true;
    yaw.walk.reportUnderStep = true;

    // Bytes 4-15 are the controller's: carried as read, in no file.
    OvParamBlock limit;
    // This block is built by hand rather than with inGroup, so it gets a group box but no widget
    // stem or lamp base of its own.
    limit.key = QStringLiteral("FwYawRotateILimit");
    limit.titleKey = QStringLiteral("MsgFWYawRotateILimit");
    limit.vehicles = OvFW | OvQP;
    limit.id = 0x28;
    limit.length = 16;
    limit.group = QStringLiteral("groupBox_FWYawRotateCtrlPara");
    limit.limitsPath = QStringLiteral("FWLocationForm/RudderTurn");
    limit.jsonDirect = true; // a member of the document itself
    limit.log = OvParamLogLines::phrased(QStringLiteral("Yaw-Rate ILimit parameter in FW Location"),
                                         QStringLiteral("Yaw-Rate ILimit parameter in FW Location"),
                                         QStringLiteral("Yaw-Rate ILimit parameter in FW Location"));
    // Only ILimit, at offset 0, is shown out of the 16 bytes.
    limit.fields = {F::f32("ILimit", 0).doubleSpinRow("FwPnGuiCtrl", "ILimit")};

    return {gui, yaw, limit};
}

QVector<OvLiveChartSpec> FWLocationForm::chartSpecs()
{
    // The order must match the Chart enum, because chart(which) indexes this vector and returns a
    // null pointer outside 0 to 2. Target turn rate is series 3 in the first panel and series 1 in
    // the other two.
    return {
        panel("LineAngle", "VLayout_GuiPitchInfoOscillogram", "label_LineAngleVelVecValue",
              {"label_LatDeflectionDistance", "label_LatDeflectionVelocity", "label_TargetTurnAngleVelocity"},
              {lateralOffset(1), lateralVelocity(2), targetTurnRate(3)}),
        panel("RollInfo", "VLayout_GuiRollInfoOscillogram", "label_TurnAngleRollVecValue",
              {"label_TargetTurnAngleVelocity2", "label_CurrentTurnAngleVelocity", "label_TargetRoll"},
              {targetTurnRate(1), turnRate(2), targetRoll(3)}),
        panel("YawInfo", "VLayout_YawRotateInfoOscillogram", "label_TurnAngleVelRUDVecValue",
              {"label_TargetTurnAngleVelocity3", "label_CurrentTurnAngleVelocity2", "label_RudderDivergence"},
              {targetTurnRate(1), turnRate(2), rudder(3)}),
    };
}

QStringList FWLocationForm::advancedRows()
{
    QStringList names;
    // Each of the eight stems yields four widget names, 32 in all. For example, KIFWGuiCtrl gives
    // label_KIFWGuiCtrl, spinBox_KIFWGuiCtrlValue, label_KIFWGuiCtrlUnit and
    // label_KIFWGuiCtrlRange.
    for (const char *stem : {"ThrdLOCFWGui", "CourseFWGui", "YKPFWGuiCtrl", "YawRateLimitFWGuiCtrl",
                             "KIFWGuiCtrl", "KIThrdFWGuiCtrl", "KILimitFWGuiCtrl", "KIFWYawRotateCtrl"}) {
        const QString s = QString::fromLatin1(stem);
        names << QStringLiteral("label_") + s << QStringLiteral("spinBox_%1Value").arg(s)
              << QStringLiteral("label_%1Unit").arg(s) << QStringLiteral("label_%1Range").arg(s);
    }
    return names;
}

FWLocationForm::FWLocationForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::FWLocationForm)
{
    // The Designer widgets must exist before the blocks and charts look them up by name.
    ui->setupUi(this);
    setBlocks(blockTable());
    for (const OvLiveChartSpec &spec : chartSpecs())
        m_charts.append(new OvLiveChart(this, spec));
}

FWLocationForm::~FWLocationForm()
{
    delete ui;
}

void FWLocationForm::setProtocol(OVFcsProtocolBase *protocol)
{
    OvParamPage::setProtocol(protocol);
    // This is applied again on each protocol change, so the advanced rows follow advancedFeature.
    setWidgetsEnabled(advancedRows(), advancedFeature);
}

void FWLocationForm::retranslate()
{
    ui->retranslateUi(this);
    OvParamPage::retranslate();
}

void FWLocationForm::onDispatchTelemetry(DispatchedTelemetryData &data)
{
    // qAsConst keeps the range loop from detaching the shared vector.
    for (OvLiveChart *chart : qAsConst(m_charts))
        chart->feed(data, vehicleType());
}

void FWLocationForm::on_btn_FWGuiCtrlDownload_clicked() { downloadBlock(GuiCtrl); }
void FWLocationForm::on_btn_FWGuiCtrlUpload_clicked() { uploadBlock(GuiCtrl); }
// Only the yaw-rate block has buttons of the rudder pair, and its chain carries the integral-limit
// block along with it.
void FWLocationForm::on_btn_FWYawRotateCtrlDownload_clicked() { downloadBlock(YawRotate); }
void FWLocationForm::on_btn_FWYawRotateCtrlUpload_clicked() { uploadBlock(YawRotate); }
