/*
 * Automatic take-off and landing page with nine blocks. Each is made through keyBlock, with a
 * limits path under AutoLiftKeyParameterForm/, and gets its log lines through logLines; a batch
 * order and a text table complete the setup. The constructor installs blocks, batch items and
 * texts, applies only the combo entries and opens the take-off tab. The first setProtocol that
 * sees type 1 or 3 rearranges the take-off group once: type 1 hides the quad-plane-only rows, and
 * type 3 builds two titled boxes inside the group, whose titles the text table already carries.
 * Each download or upload button passes one block to the base.
 */
#include "autoliftkeyparaform.h"

#include "ui_autoliftkeyparaform.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

using F = OvParamField;

namespace {

OvParamBlock keyBlock(const char *key, const char *title, uint vehicles, uint id, int length,
                      const char *group, const char *widgets, const char *lamp,
                      const char *limits)
{
    OvParamBlock b = OvParamBlock::inGroup(key, title, vehicles, id, length, group, widgets, lamp);
    // Limits "TakeOff" gives the path "AutoLiftKeyParameterForm/TakeOff". The block key and the
    // path suffix need not agree; FWtoMRConvert uses "FWtoMRConvet".
    b.limitsPath = QStringLiteral("AutoLiftKeyParameterForm/") + QLatin1String(limits);
    return b;
}

// The five log lines: the request lines, the download results and the
// upload result each name the block in words of their own (the upload
// result with a blank before its mode).
OvParamLogLines logLines(const QString &request, const QString &downloaded, const QString &uploaded)
{
    // Only the upload result gets the trailing blank; the request and download texts pass through
    // as given.
    return OvParamLogLines::phrased(request, downloaded, uploaded + QLatin1Char(' '));
}

} // namespace

QVector<OvParamBlock> AutoLiftKeyParaForm::blockTable()
{
    OvParamBlock takeOff = keyBlock("TakeOff", "MsgTakeOff", OvMR | OvQP, 0x0018, 9,
                                    "groupBox_TakeOffCtrlPara", "TakeOff", "TakeOff", "TakeOff");
    // For vehicle type 3 the block moves as 0x0090 of 21 bytes instead of 0x0018 of 9. The first
    // three fields end at byte 9 (f32 at 0, f32 at 4, u8 at 8), and the three forVehicles(OvQP)
    // floats at 9, 13 and 17 end at 21.
    takeOff.vehicleIds = {{3, 0x0090}};
    takeOff.vehicleLengths = {{3, 21}};
    takeOff.log = logLines(QStringLiteral("Auto TakeOff control parameter"),
                           QStringLiteral("Auto TakeOff control parameter"),
                           QStringLiteral("Auto TakeOff control parameter"));
    takeOff.fields = {
        F::f32("PresetHeight", 0).doubleSpin("spinBox_PresetHeightTakeOffValue", "PresetClimbHeight",
                                             "label_PresetHeightTakeOffRange"),
        F::f32("RiseVelocity", 4).doubleSpin("spinBox_RiseVelTakeOffValue", "ClimbVelocity",
                                             "label_RiseVelTakeOffRange"),
        F::u8("HoverTime", 8).spin("spinBox_HoverTimeTakeOffValue", "HoverTime",
                                   "label_HoverTimeTakeOffRange"),
        // The quad-plane's fixed-wing climb.
        F::f32("Throttle", 9).forVehicles(OvQP)
            .doubleSpin("spinBox_ThrTakeOffValue", "Throttle", "label_ThrTakeOffRange"),
        F::f32("FWHeight", 13).forVehicles(OvQP)
            .doubleSpin("spinBox_FWHeightTakeOffValue", "FWClimbHeight", "label_FWHeightTakeOffRange"),
        F::f32("FWAngle", 17).forVehicles(OvQP)
            .doubleSpin("spinBox_FWAngleTakeOffValue", "FWClimbAngle", "label_FWAngleTakeOffRange"),
    };

    OvParamBlock fallOff = keyBlock("FallOff", "MsgFallOff", OvMR | OvQP, 0x0019, 13,
                                    "groupBox_FallOffCtrlPara", "FallOff", "FallOff", "FallOff");
    // Only the id changes for type 3, to 0x0091. The 13-byte length stays, filled by an f32 at 0,
    // a u8 at 4 and f32 fields at 5 and 9.
    fallOff.vehicleIds = {{3, 0x0091}};
    fallOff.log = logLines(QStringLiteral("Auto FallOff control parameter"),
                           QStringLiteral("Auto FallOff control parameter"),
                           QStringLiteral("Auto FallOff control parameter"));
    fallOff.fields = {
        F::f32("HomingHeight", 0).doubleSpin("spinBox_HomingHegihtFallOffValue", "HomingClimbHeight",
                                             "label_HomingHegihtFallOffRange"),
        F::u8("HoverTime", 4).spin("spinBox_HomingHoveTimeFallOffValue", "HoverTime",
                                   "label_HomingHoveTimeFallOffRange"),
        F::f32("HomingVelocity", 5).doubleSpin("spinBox_HomingVelFallOffValue", "LandingVelocity",
                                               "label_HomingVelFallOffRange"),
        F::f32("HomingVelocity5m", 9).doubleSpin("spinBox_HomingVel5MFallOffValue", "LandingVel5M",
                                                 "label_HomingVel5MFallOffRange"),
    };

    // Quad-plane only, with a single id, so there is no vehicleIds entry; two f32 fields fill the
    // 8 bytes.
    OvParamBlock convert = keyBlock("FWtoMRConvert", "MsgFWtoMRConvert", OvQP, 0x0092, 8,
                                    "groupBox_FWMRConvtCtrlPara", "FWMRConvt", "FWMRConvt",
                                    "FWtoMRConvet");
    convert.log = logLines(QStringLiteral("FW to MR convert control parameter"),
                           QStringLiteral("FWtoMR Convet control parameter"),
                           QStringLiteral("FWtoMR Convert control parameter"));
    convert.fields = {
        F::f32("LateralOffsetThreshold", 0).doubleSpin("spinBox_LineErrThrdFWMRConvtValue",
                                                       "LateralOffsetThreshold",
                                                       "label_LineErrThrdFWMRConvtRange"),
        F::f32("HeightThreshold", 4).doubleSpin("spinBox_HeightThrdFWMRConvtValue", "HeightThreshold",
                                                "label_HeightThrdFWMRConvtRange"),
    };

    // 17 bytes: a u8 at 0, an f32 at 1, u8 fields at 5 and 6 and an f32 at 7, so the shown fields
    // end at byte 11.
    OvParamBlock takeOffEx2 = keyBlock("TakeOffEx2", "MsgTakeOffEx2", OvQP, 0x0097, 17,
                                       "groupBox_TakeOffEx2CtrlPara", "TakeOffEx2",
                                       "TakeOffEx2Info", "TakeOffEx2");
    takeOffEx2.log = logLines(QStringLiteral("Auto TakeOff Ex2 parameter"),
                              QStringLiteral("Auto TakeOff Ex2 control parameter"),
                              QStringLiteral("Auto TakeOff Ex2 control parameter"));
    takeOffEx2.fields = {
        F::u8("LockCAS", 0).combo("cmb_TakeOffEx2LockCASValue"),
        F::f32("TarCAS", 1).doubleSpin("spinBox_TarCASValue", "TargetCAS", "label_TarCASRange"),
        F::u8("LockYaw", 5).combo("cmb_TakeOffEx2LockYawValue"),
        F::u8("EnableThrustX", 6).combo("cmb_TOFE2FThrustRWValue"),
        F::f32("EnableThrustXHeightTh", 7).doubleSpin("spinBox_TOFE2FThrustRWHeightValue",
                                                      "ThrustHeight",
                                                      "label_TOFE2FThrustRWHeightRange"),
        // bytes 11..16 are the controller's own: carried, never shown
    };

    OvParamBlock autoLandEx = keyBlock("AutoLandEx", "MsgAutoLandEx", OvQP, 0x009E, 13,
                                       "groupBox_AutoLandParaEx", "TAPLE", "TAPLE", "AutoLandEx");
    autoLandEx.log = logLines(QStringLiteral("Auto Land External parameter"),
                              QStringLiteral("Auto Land External parameter"),
                              QStringLiteral("Auto Land External parameter"));
    autoLandEx.fields = {
        F::u8("EnableThrustX", 0).combo("cmb_APLEFTRSValue"),
        F::f32("EnableThrustXHeightTh", 1).doubleSpin("spinBox_APLEHeightValue", "ThrustHeight",
                                                      "label_APLEHeightRange"),
        // bytes 5..12 are the controller's own
    };

    OvParamBlock resistWind = keyBlock("FrontResistWind", "MsgFrontResistWind", OvQP, 0x009D, 20,
                                       "groupBox_FTRWPara", "FTRWPara", "FTRWPara",
                                       "FrontThrustResistWind");
    resistWind.log = logLines(QStringLiteral("Front Thrust Resist Wind parameter"),
                              QStringLiteral("Front Thrust Resist Wind parameter"),
                              QStringLiteral("Front Thrust Resist Wind parameter"));
    resistWind.fields = {
        F::f32("KP", 0).doubleSpin("spinBox_FTRWCoeffValue", "ResistWind", "label_FTRWCoeffRange"),
        F::f32("HeightLimit", 4).doubleSpin("spinBox_FTRWThrustThrdValue", "ThrustThrd",
                                            "label_FTRWThrustThrdRange"),
        // bytes 8..19 are the controller's own
    };

    // The six fields pack exactly into 13 bytes: u8 at 0, f32 at 1, u8 at 5, f32 at 6, u8 at 10
    // and u16 at 11 to 12.
    OvParamBlock autoLandEx2 = keyBlock("AutoLandEx2", "MsgAutoLandEx2", OvQP, 0x0181, 13,
                                        "groupBox_ALPE2Para", "ALPE2Para", "ALPE2Para", "AutoLandEx2");
    autoLandEx2.log = logLines(QStringLiteral("QP External Landing 3 parameter"),
                               QStringLiteral("QP Landing External 3 parameter"),
                               QStringLiteral("QP Landing External 3 parameter"));
    autoLandEx2.fields = {
        F::u8("AutoShutDownEngine", 0).combo("cmb_ALPAutoShutdownEngValue"),
        F::f32("HeightTh", 1).doubleSpin("spinBox_ALPE2HeightValue", "Height", "label_ALPE2HeightRange"),
        // Files of older stations lack the last four fields.
        F::u8("AutoStart", 5).combo("cmb_ALPAutoStartValue").optional(),
        F::f32("AutoStartHeightTh", 6)
            .spin("spinBox_ALPE2AutoStartHeightThValue", "AutoStartHeightTh",
                  "label_ALPE2AutoStartHeightThRange")
            .optional(),
        F::u8("CheckRPM", 10).combo("cmb_ALPCheckRPMValue").optional(),
        F::u16("EngineRPMTh", 11)
            .spin("spinBox_ALPE2EngineRPMThValue", "EngineRPMTh", "label_ALPE2EngineRPMThRange")
            .optional(),
    };

    // Shared by MR and QP like TakeOff and FallOff, with type 3 using id 0x0093. An f32 at 0 and a
    // u16 at 4 fill its 6 bytes.
    OvParamBlock threshold = keyBlock("AutoLandThreshold", "MsgAutoLandThreshold", OvMR | OvQP,
                                      0x001A, 6, "groupBox_AutoLandPara", "AutoLandThrd", "AutoLand",
                                      "AutoLandThreshold");
    threshold.vehicleIds = {{3, 0x0093}};
    threshold.log = logLines(QStringLiteral("Auto Land Threshold control parameter"),
                             QStringLiteral("Auto Land control parameter"),
                             QStringLiteral("Auto Land Threshold control parameter"));
    threshold.fields = {
        F::f32("LetDownHeightThreshold", 0).doubleSpin("spinBox_DesHeightThrdValue",
                                                       "LetDownheightThreshold",
                                                       "label_DesHeightThrdRange"),
        F::u16("AltimeterSignalThreshold", 4).spin("spinBox_RelAltSigThrdValue",
                                                   "AltimeterSignalThreshold",
                                                   "label_RelAltSigThrdRange"),
    };

    // The only block with an OvMR-only mask. In its scaled field, a stored 2500 shows as 2.5 in
    // the editor.
    OvParamBlock takeOffEx3 = keyBlock("MRAutoTakeOffEx3", "MsgMRAutoTakeOffEx3", OvMR, 0x01C9, 15,
                                       "groupBox_MRTOE3", "MRTOE3", "MRTOE3", "MRTakeOffEx3");
    takeOffEx3.log = logLines(QStringLiteral("MR Exteranl Take-Off 3 parameter"),
                              QStringLiteral("MR External Take-Off 3 parameter"),
                              QStringLiteral("MR External Take-Off 3 parameter"));
    takeOffEx3.fields = {
        F::u8("Mode", 0).combo("cmb_MRTOE3ModeValue"),
        // Kept in milliseconds, shown in seconds.
        F::u16("TiltClimbTime", 1).scaled(0.001)
            .doubleSpin("spinBox_MRTOE3HoldTimeValue", "TiltCimbTime", "label_MRTOE3HoldTimeRange"),
        // bytes 3..14 are the controller's own
    };

    // batchTable names these same nine blocks in an order of its own.
    return {takeOff, fallOff, convert, takeOffEx2, autoLandEx, resistWind, autoLandEx2, threshold,
            takeOffEx3};
}

// Worked through the masks in blockTable: a multirotor gets TakeOff, FallOff, AutoLandThreshold
// and MRAutoTakeOffEx3, four items. A quad-plane gets the other eight, including the three blocks
// it shares. No block here carries FW. Every entry pairs its block with -1.
QVector<OvBatchItem> AutoLiftKeyParaForm::batchTable()
{
    // A vehicle type's batch skips the blocks it lacks: multirotors run the
    // first three and their external take-off, quad-planes the rest.
    return {{TakeOff, -1},         {FallOff, -1},    {AutoLandThreshold, -1},
            {FWtoMRConvert, -1},   {MRAutoTakeOffEx3, -1}, {TakeOffEx2, -1},
            {AutoLandEx, -1},      {FrontResistWind, -1},  {AutoLandEx2, -1}};
}

QVector<OvText> AutoLiftKeyParaForm::comboTexts()
{
    // Two entry pairs: unlock/lock for the two lock combos and disabled/enabled for the six switch
    // combos.
    const QStringList lock = {QStringLiteral("LitUnLock"), QStringLiteral("LitLock")};
    const QStringList onOff = {QStringLiteral("LitDisabled"), QStringLiteral("LitEnabled")};
    return {
        {"cmb_TakeOffEx2LockCASValue", lock},
        {"cmb_TakeOffEx2LockYawValue", lock},
        {"cmb_TOFE2FThrustRWValue", onOff},
        {"cmb_APLEFTRSValue", onOff},
        {"cmb_MRTOE3ModeValue", onOff},
        {"cmb_ALPAutoShutdownEngValue", onOff},
        {"cmb_ALPAutoStartValue", onOff},
        {"cmb_ALPCheckRPMValue", onOff},
    };
}

QVector<OvText> AutoLiftKeyParaForm::textTable()
{
    // The quad-plane's take-off boxes exist once the page knows the vehicle.
    return comboTexts() + QVector<OvText>{
        {"groupBox_TakeOffMR", {"GpbMRGroup"}, OvQP},
        {"groupBox_TakeOffFW", {"GpbFWGroup"}, OvQP},
    };
}

AutoLiftKeyParaForm::AutoLiftKeyParaForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::AutoLiftKeyParaForm)
{
    ui->setupUi(this);
    setBlocks(blockTable());
    setBatchItems(batchTable());
    setTexts(textTable());
    // Only the combo entries can be applied now, because groupBox_TakeOffMR and groupBox_TakeOffFW
    // are created later, by arrangeForQuadPlane.
    applyTexts(comboTexts());
    // Starts on the take-off page with its tab button styled as the active one.
    on_btnTabTakeOffPara_clicked();
}

AutoLiftKeyParaForm::~AutoLiftKeyParaForm()
{
    delete ui;
}

void AutoLiftKeyParaForm::setProtocol(OVFcsProtocolBase *protocol)
{
    // Base first, then vehicleType() is read for the arrangement below.
    OvParamPage::setProtocol(protocol);
    // The groups are arranged once, for the first vehicle type known.
    if (m_arranged)
        return;
    // Type 2 or any other type leaves m_arranged false, so a later protocol of type 1 or 3 still
    // arranges the group. Once arranged, a changed type never rearranges, which keeps
    // arrangeForQuadPlane from putting a second layout on the same group.
    if (vehicleType() == 1) {
        arrangeForMultirotor();
        m_arranged = true;
    } else if (vehicleType() == 3) {
        arrangeForQuadPlane();
        m_arranged = true;
    }
}

// Hides the twelve widgets of the throttle, fixed-wing height and fixed-wing angle rows, which are
// the forVehicles(OvQP) fields. It then pulls the icon and buttons up to y = 150 and resizes the
// group to 400 × 200.
void AutoLiftKeyParaForm::arrangeForMultirotor()
{
    // Three rows of take-off, the buttons below them.
    const std::initializer_list<QWidget *> fixedWingRows = {
        ui->label_ThrTakeOff,      ui->label_ThrTakeOffUnit,      ui->spinBox_ThrTakeOffValue,
        ui->label_ThrTakeOffRange, ui->label_FWHeightTakeOff,     ui->label_FWHeightTakeOffUnit,
        ui->spinBox_FWHeightTakeOffValue, ui->label_FWHeightTakeOffRange, ui->label_FWAngleTakeOff,
        ui->label_FWAngleTakeOffUnit, ui->spinBox_FWAngleTakeOffValue, ui->label_FWAngleTakeOffRange};
    for (QWidget *w : fixedWingRows)
        disableAndHide(w);
    ui->label_TakeOffRxDataIcon->move(140, 150);
    ui->btn_TakeOffDownload->move(180, 150);
    ui->btn_TakeOffUpload->move(280, 150);
    ui->groupBox_TakeOffCtrlPara->setGeometry(10, 10, 400, 200);
}

// The group becomes a 385 × 351 box at (10, 30), and its new vertical layout stacks a multirotor
// box, a fixed-wing box and a button row. Adding the existing widgets to the new grids reparents
// them into the boxes, so the same widget objects are reused rather than recreated.
void AutoLiftKeyParaForm::arrangeForQuadPlane()
{
    QGroupBox *takeOff = ui->groupBox_TakeOffCtrlPara;
    takeOff->setGeometry(10, 30, 385, 351);
    // Passing the group as parent installs the layout on it, which is why this method may run only
    // once per form.
    auto *outer = new QVBoxLayout(takeOff);

    // The object names match the two OvQP entries of textTable, and the title is translated with
    // this object's class name as the context.
    auto box = [this, takeOff](const char *name, const char *title) {
        auto *g = new QGroupBox(takeOff);
        g->setObjectName(QLatin1String(name));
        g->setTitle(QCoreApplication::translate(metaObject()->className(), title));
        g->setAlignment(Qt::AlignCenter);
        return g;
    };
    // Places cell c of row r at grid column c. Each row's last cell, the range label, is fixed to
    // 80 pixels wide.
    auto rows = [](QGroupBox *g, const QVector<QVector<QWidget *>> &cells) {
        auto *grid = new QGridLayout(g);
        for (int r = 0; r < cells.size(); ++r) {
            for (int c = 0; c < cells.at(r).size(); ++c)
                grid->addWidget(cells.at(r).at(c), r, c);
            // The range column gives up what the two boxes' frames take.
            cells.at(r).last()->setFixedWidth(80);
        }
    };
    // Preset height, rise velocity and hover time, the same order as their offsets 0, 4 and 8.
    m_mrGroup = box("groupBox_TakeOffMR", "GpbMRGroup");
    rows(m_mrGroup, {{ui->label_PresetHeightTakeOff, ui->label_PresetHeightTakeOffUnit,
                      ui->spinBox_PresetHeightTakeOffValue, ui->label_PresetHeightTakeOffRange},
                     {ui->label_RiseVelTakeOff, ui->label_RiseVelTakeOffUnit,
                      ui->spinBox_RiseVelTakeOffValue, ui->label_RiseVelTakeOffRange},
                     {ui->label_HoverTimeTakeOff, ui->label_HoverTimeTakeOffUnit,
                      ui->spinBox_HoverTimeTakeOffValue, ui->label_HoverTimeTakeOffRange}});
    m_fwGroup = box("groupBox_TakeOffFW", "GpbFWGroup");
    // The fixed-wing box shows angle before height, while the fields hold height at 13 and angle
    // at 17; the grid order affects display only.
    rows(m_fwGroup, {{ui->label_ThrTakeOff, ui->label_ThrTakeOffUnit, ui->spinBox_ThrTakeOffValue,
                      ui->label_ThrTakeOffRange},
                     {ui->label_FWAngleTakeOff, ui->label_FWAngleTakeOffUnit,
                      ui->spinBox_FWAngleTakeOffValue, ui->label_FWAngleTakeOffRange},
                     {ui->label_FWHeightTakeOff, ui->label_FWHeightTakeOffUnit,
                      ui->spinBox_FWHeightTakeOffValue, ui->label_FWHeightTakeOffRange}});
    outer->addWidget(m_mrGroup);
    outer->addWidget(m_fwGroup);
    // The stretch comes first, so the icon and both buttons sit at the right end of the row under
    // the two boxes.
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ui->label_TakeOffRxDataIcon);
    buttons->addWidget(ui->btn_TakeOffDownload);
    buttons->addWidget(ui->btn_TakeOffUpload);
    outer->addLayout(buttons);
}

void AutoLiftKeyParaForm::retranslate()
{
    ui->retranslateUi(this);
    OvParamPage::retranslate();
}

// Page 0 of the stacked widget is take-off and page 1 is landing. The paired style calls leave
// exactly one tab button marked active.
void AutoLiftKeyParaForm::on_btnTabTakeOffPara_clicked()
{
    ui->stackedWidget->setCurrentIndex(0);
    setTabButtonStyle(ui->btnTabTakeOffPara, true);
    setTabButtonStyle(ui->btnTabLandPara, false);
}

void AutoLiftKeyParaForm::on_btnTabLandPara_clicked()
{
    ui->stackedWidget->setCurrentIndex(1);
    setTabButtonStyle(ui->btnTabTakeOffPara, false);
    setTabButtonStyle(ui->btnTabLandPara, true);
}

// Button names need not match block names: TAPLE moves AutoLandEx, FTRWPara moves FrontResistWind,
// ALPE2Para moves AutoLandEx2 and MRTOE3 moves MRAutoTakeOffEx3.
void AutoLiftKeyParaForm::on_btn_TakeOffDownload_clicked() { downloadBlock(TakeOff); }
void AutoLiftKeyParaForm::on_btn_FallOffDownload_clicked() { downloadBlock(FallOff); }
void AutoLiftKeyParaForm::on_btn_AutoLandThrdDownload_clicked() { downloadBlock(AutoLandThreshold); }
void AutoLiftKeyParaForm::on_btn_FWMRConvtDownload_clicked() { downloadBlock(FWtoMRConvert); }
void AutoLiftKeyParaForm::on_btn_TakeOffEx2Download_clicked() { downloadBlock(TakeOffEx2); }
void AutoLiftKeyParaForm::on_btn_TAPLEDownload_clicked() { downloadBlock(AutoLandEx); }
void AutoLiftKeyParaForm::on_btn_FTRWParaDownload_clicked() { downloadBlock(FrontResistWind); }
void AutoLiftKeyParaForm::on_btn_MRTOE3Download_clicked() { downloadBlock(MRAutoTakeOffEx3); }
void AutoLiftKeyParaForm::on_btn_ALPE2ParaDownload_clicked() { downloadBlock(AutoLandEx2); }
// The upload slots mirror the download slots, block for block.
void AutoLiftKeyParaForm::on_btn_TakeOffUpload_clicked() { uploadBlock(TakeOff); }
void AutoLiftKeyParaForm::on_btn_FallOffUpload_clicked() { uploadBlock(FallOff); }
void AutoLiftKeyParaForm::on_btn_AutoLandThrdUpload_clicked() { uploadBlock(AutoLandThreshold); }
void AutoLiftKeyParaForm::on_btn_FWMRConvtUpload_clicked() { uploadBlock(FWtoMRConvert); }
void AutoLiftKeyParaForm::on_btn_TakeOffEx2Upload_clicked() { uploadBlock(TakeOffEx2); }
void AutoLiftKeyParaForm::on_btn_TAPLEUpload_clicked() { uploadBlock(AutoLandEx); }
void AutoLiftKeyParaForm::on_btn_FTRWParaUpload_clicked() { uploadBlock(FrontResistWind); }
void AutoLiftKeyParaForm::on_btn_MRTOE3Upload_clicked() { uploadBlock(MRAutoTakeOffEx3); }
void AutoLiftKeyParaForm::on_btn_ALPE2ParaUpload_clicked() { uploadBlock(AutoLandEx2); }
