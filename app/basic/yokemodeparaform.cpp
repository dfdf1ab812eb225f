/*
 * Builds the RC (yoke) parameter page from tables and arranges its widgets for the vehicle type.
 * blockTable describes six wire blocks, giving for each its ids, lengths, log lines and the fields
 * bound to editor widgets. batchTable and textTable add the batch order and the per-vehicle texts,
 * and the constructor hands all three to OvParamPage. setProtocol arranges the widgets once, for
 * vehicle type 1, 2 or 3, and then reapplies the texts and editors on every call. Each button
 * passes a Block index, which must match the order of blockTable, to the base class's download or
 * upload.
 */
#include "yokemodeparaform.h"

#include "ui_yokemodeparaform.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QVBoxLayout>

using F = OvParamField;

namespace {

// The stick limits of fixed wings and of multirotors: the stem of each row's
// widgets, the field and its limits element. A quad-plane has both sets,
// the multirotor set behind the fixed-wing one.
struct LimitRow
{
    // Stem of the row's widget names, e.g. "PitchLimit" gives spinBox_PitchLimitValue and
    // label_PitchLimitRange.
    const char *stem;
    // Field name, which is also the limits element; it may differ from the stem, as in the
    // multirotor rows.
    const char *field;
};
// Five 4-byte floats, placed by their index in this array: the k-th row lands at byte 4*k.
const LimitRow kFwRows[] = {{"PitchLimit", "PitchLimit"},
                            {"RollLimit", "RollLimit"},
                            {"AirSpeedMin", "AirSpeedMin"},
                            {"CruiseAirSpeed", "CruiseAirSpeed"},
                            {"AirSpeedMax", "AirSpeedMax"}};
// Same five-row shape as kFwRows, so the two sets line up row for row in the layouts.
const LimitRow kMrRows[] = {{"MRAttAnglelimit", "MRAttitudeAnglelimit"},
                            {"MRYawVelMax", "MRYawVelocityMax"},
                            {"MRAscentVelMax", "MRAscentVelocityMax"},
                            {"MRDescendVelMax", "MRDescendVelocityMax"},
                            {"MRLevelVelMax", "MRLevelVelocityMax"}};

// Every limit is a 32-bit float at base offset 0, and perVehicle supplies its real offset per
// vehicle type. The editor and range label names come from the stem, while the limits key is the
// field name.
F limitField(const LimitRow &row, const QMap<int, int> &offsets)
{
    return F::f32(QLatin1String(row.field), 0)
        .perVehicle(offsets)
        .doubleSpin(QStringLiteral("spinBox_%1Value").arg(QLatin1String(row.stem)),
                    QLatin1String(row.field), QStringLiteral("label_%1Range").arg(QLatin1String(row.stem)));
}

} // namespace

// The returned order is the Block enum order (Yoke=0 ... SbusTask=5), which the buttons, the batch
// and the enum all use as indices.
QVector<OvParamBlock> YokeModeParaForm::blockTable()
{
    // XML element "Info", JSON object "YokeMode".
    OvParamBlock yoke = OvParamBlock::inGroup("Info", "MsgYokeMode", OvAllVehicles, 0x0001, 20,
                                              "groupBox_InfoCtrlPara", "Info");
    // The file formats name this block differently: XML uses the group "Info" passed above, JSON
    // uses this key.
    yoke.jsonKey = QStringLiteral("YokeMode");
    // The message id is 0x0001 unless the vehicle type is listed here: type 2 uses 0x0021 and type
    // 3 uses 0x0081.
    yoke.vehicleIds = {{2, 0x0021}, {3, 0x0081}};
    // The default of 20 bytes holds five floats. A quad-plane's 44 bytes hold both five-float sets
    // (0..39) and the transition speed at 40.
    yoke.vehicleLengths = {{3, 44}};
    // Where the editors' limits are looked up; the field names above are its elements.
    yoke.limitsPath = QStringLiteral("YokeModeParaForm/YokeMode");
    // Three phrasings of the same block name, for the three kinds of log line.
    yoke.log = OvParamLogLines::phrased(QStringLiteral("Yoke Mode control parameter"),
                                        QStringLiteral("Yoke Mode control parameter"),
                                        QStringLiteral("RC Mode parameter"));
    // The fixed-wing rows sit at 4*k on types 2 and 3, e.g. AirSpeedMin (k=2) at byte 8.
    for (int k = 0; k < 5; ++k)
        yoke.fields << limitField(kFwRows[k], {{2, 4 * k}, {3, 4 * k}});
    // On a multirotor the rows start at 0. On a quad-plane they come after the five fixed-wing
    // floats, e.g. MRLevelVelMax (k=4) at 20+16=36.
    for (int k = 0; k < 5; ++k)
        yoke.fields << limitField(kMrRows[k], {{1, 4 * k}, {3, 20 + 4 * k}});
    // Only a quad-plane offset is given: the last four bytes of the 44-byte record.
    yoke.fields << F::f32("QPTranferVelocity", 0).perVehicle({{3, 40}})
                       .doubleSpin("spinBox_QPTranVelValue", "QPTranferVelocity", "label_QPTranVelRange");

    OvParamBlock lost = OvParamBlock::inGroup("RCLostProtection", "MsgRCLostProtection",
                                              OvAllVehicles, 0x00F7, 12,
                                              "groupBox_YokeLostProtect", "YokeLostProtect");
    // This block has its own limits entry, separate from the stick limits.
    lost.limitsPath = QStringLiteral("YokeModeParaForm/YokeLostProtect");
    lost.log = OvParamLogLines::phrased(QStringLiteral("RC Lost Protection parameter"),
                                        QStringLiteral("Yoke Lost Protect parameter"),
                                        QStringLiteral("RC Lost Protect parameter"));
    // Replaces only the download-failure line of the phrased set; the other lines stay as phrased.
    lost.log.downloadFailed = QStringLiteral("Failed to download Yoke Lost Protect  parameter[%s]");
    // Milliseconds on the wire, seconds in the editor, to the millisecond.
    lost.fields = {F::u32("BrokenTime", 0).scaled(0.001)
                       .doubleSpin("spinBox_BrokenTimeValue", "BrokenTime", "label_BrokenTimeRange")
                       .fallbackLimits(0, 99.99, 3, 0.01)};

    // Offered to multirotors only; on the others the FW RC configuration block takes its place in
    // the batch.
    OvParamBlock location = OvParamBlock::inGroup("RCLocation", "MsgRCLocation", OvMR, 0x0002, 13,
                                                  "groupBox_LocModePara", "RCLocMode");
    location.log = OvParamLogLines::phrased(QStringLiteral("RC Location Mode parameter"),
                                            QStringLiteral("Yoke Location Mode parameter"),
                                            QStringLiteral("RC Location Mode parameter"));
    // One byte each at offsets 0 and 1, stored as the combo's index; the item texts come from
    // textTable.
    location.fields = {F::u8("FixModeType", 0).combo("cmb_RCLocModeValue"),
                       F::u8("RTFEnable", 1).combo("cmb_RCLMBarSwtValue")};

    // The RC filter is never shown, and no batch moves it (a controller
    // need not answer it). Multirotor files carry it: never read, it is
    // written without values ("VerNo" 0), and an import of values fills it.
    OvParamBlock filter = OvParamBlock::inGroup("RCFilter", "MsgRCFilter", OvMR, 0x001B, 8,
                                                QString(), "YokeFilter");
    filter.inBatch = false;
    filter.limitsPath = QStringLiteral("YokeModeParaForm/YokeFilter");
    filter.log = OvParamLogLines::phrased(QStringLiteral("RC Filter parameter"),
                                          QStringLiteral("Yoke Filter parameter"),
                                          QStringLiteral("RC Filter parameter"));
    // Four single bytes at 0..3. Their limits elements are the short names (Roll, Pitch, Yaw,
    // RUD), not the field names.
    filter.fields = {
        F::u8("RollFilter", 0).spin("spinBox_YFRollFilterValue", "Roll", "label_YFRollFilterRange"),
        F::u8("PitchFilter", 1).spin("spinBox_YFPitchFilterValue", "Pitch", "label_YFPitchFilterRange"),
        F::u8("YawFilter", 2).spin("spinBox_YFYawFilterValue", "Yaw", "label_YFYawFilterRange"),
        F::u8("RUDFilter", 3).spin("spinBox_YFRUDFilterValue", "RUD", "label_YFRUDFilterRange"),
    };

    // The vehicle mask is the complement of the RC location block's OvMR.
    OvParamBlock fwrc = OvParamBlock::inGroup("FWRCConfiguration", "MsgFWRCConfiguration",
                                              OvFW | OvQP, 0x00A2, 13, "groupBox_FWRCCfgPara",
                                              "FWRCCfg");
    fwrc.log = OvParamLogLines::phrased(QStringLiteral("RC Config parameter"),
                                        QStringLiteral("Yoke Config parameter"),
                                        QStringLiteral("RC Config parameter"));
    fwrc.fields = {F::u8("ManualControlEnable", 0).combo("cmb_SurfaceRCValue"),
                   F::u8("EngineEnable", 1).combo("cmb_EngineValue"),
                   // Files from before the left switch keep its value.
                   F::u8("LeftSwtFunc", 2).combo("cmb_LeftSwtFuncValue").optional()};

    // Offered to all vehicle types; only its fifth dead zone is limited to quad-planes.
    OvParamBlock sbus = OvParamBlock::inGroup("SBUSRCTaskConfig", "MsgSBUSRCTaskConfig",
                                              OvAllVehicles, 0x00FC, 13,
                                              "groupBox_SBUSRCTaskCfgPara", "SBUSRCTC");
    sbus.limitsPath = QStringLiteral("YokeModeParaForm/SBUSRCTaskConfig");
    // Uses a single name for every log line instead of three phrasings, then overrides the upload
    // line.
    sbus.log = OvParamLogLines::named(QStringLiteral("SBUS RC Task Config"));
    sbus.log.upload = QStringLiteral("Upload SBUS RC Task Conifg parameter[%s][%s]");
    sbus.fields = {F::u8("BackupMode", 0).combo("cmb_SBUSRCTCBackUpValue")};
    // The backup mode takes byte 0, and dead zone ch takes byte ch. For example ch=3 gives
    // CH3DeadZone, spinBox_SBUSRCTCDZCh3Value and limits element DeadZoneCH3.
    for (int ch = 1; ch <= 5; ++ch) {
        F f = F::u8(QStringLiteral("CH%1DeadZone").arg(ch), ch)
                  .spin(QStringLiteral("spinBox_SBUSRCTCDZCh%1Value").arg(ch),
                        QStringLiteral("DeadZoneCH%1").arg(ch),
                        QStringLiteral("label_SBUSRCTCDZCh%1Range").arg(ch));
        // Channel 5 exists for quad-planes only; the multirotor and fixed-wing layouts hide its
        // widgets to match.
        sbus.fields << (ch == 5 ? f.forVehicles(OvQP) : f);
    }

    // This order must stay the Block enum order.
    return {yoke, lost, location, filter, fwrc, sbus};
}

// Lists blocks by enum index. Filter is left out, in line with its inBatch = false.
QVector<OvBatchItem> YokeModeParaForm::batchTable()
{
    // The third item is the RC location on multirotors, the fixed-wing RC
    // configuration on the others.
    return {{Yoke, -1}, {LostProtect, -1}, {Location, -1}, {FwRcConfig, -1}, {SbusTask, -1}};
}

// Each entry names a widget, its text ids and, optionally, the vehicle types it applies to. A
// combo gets its ids in index order, so index 0 of cmb_SBUSRCTCBackUpValue shows LitDisable.
QVector<OvText> YokeModeParaForm::textTable()
{
    // Index 0 is disable and index 1 is enable, matching the byte values the combos store.
    const QStringList onOff = {QStringLiteral("LitDisable"), QStringLiteral("LitEnable")};
    return {
        {"label_MRAttAnglelimit", {"LabEularLimit"}, OvMR},
        {"label_MRYawVelMax", {"LabYawVMax"}, OvMR},
        {"label_MRAscentVelMax", {"LabAscentVMax"}, OvMR},
        {"label_MRDescendVelMax", {"LabDescendVMax"}, OvMR},
        {"label_MRLevelVelMax", {"LabLevelVMax"}, OvMR},
        {"groupBox_FWGroup", {"GpbFWGroup"}, OvQP},
        {"groupBox_MRGroup", {"GpbMRGroup"}, OvQP},
        {"cmb_RCLocModeValue", {"LitVelPosRC", "LitAttPosRC"}},
        {"cmb_RCLMBarSwtValue", {"LitClose", "LitOpen"}},
        {"cmb_SBUSRCTCBackUpValue", onOff},
        {"cmb_SurfaceRCValue", onOff, OvFW | OvQP},
        {"cmb_EngineValue", onOff, OvFW | OvQP},
        {"cmb_LeftSwtFuncValue", {"LitSpeedPosRc", "LitAttrPosRc"}, OvFW | OvQP},
    };
}

// setupUi must come first because every later step looks up widgets. Blocks are set before batch
// items, which refer to them by index.
YokeModeParaForm::YokeModeParaForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::YokeModeParaForm)
{
    ui->setupUi(this);
    // The filter block has no group box of its own, and its widgets are never shown.
    disableAndHide(ui->groupBox_YokeFilterPara);
    setBlocks(blockTable());
    setBatchItems(batchTable());
    // The texts and combo items follow with the vehicle type (setProtocol).
    setTexts(textTable());
    // Opens on the basic tab with its button styled as the active one.
    on_btnTabBasicPara_clicked();
}

YokeModeParaForm::~YokeModeParaForm()
{
    delete ui;
}

// Layout and texts depend on vehicleType(), which is only known once a protocol is set.
void YokeModeParaForm::setProtocol(OVFcsProtocolBase *protocol)
{
    // Runs first so that vehicleType() already reflects the new protocol.
    OvParamPage::setProtocol(protocol);
    // Arranged once, for the first vehicle type known.
    if (!m_arranged) {
        m_arranged = true;
        switch (vehicleType()) {
        case 1: layoutMultirotor(); break;
        case 2: layoutFixedWing(); break;
        case 3: layoutQuadPlane(); break;
        // Unknown type: nothing is arranged, so a later protocol with a known type can still
        // arrange the page.
        default: m_arranged = false; break;
        }
    }
    // Runs after the layout, because on a quad-plane the two sub-boxes named in textTable only
    // exist from then on.
    applyTexts(textTable());
    refreshEditors();
}

void YokeModeParaForm::retranslate()
{
    // Resets the designer texts first; the base class then lays its own texts over them.
    ui->retranslateUi(this);
    OvParamPage::retranslate();
}

void YokeModeParaForm::on_btnTabBasicPara_clicked()
{
    // Page 0 of the stacked widget is the basic tab and page 1 the advanced tab.
    ui->stackedWidget->setCurrentIndex(0);
    setTabButtonStyle(ui->btnTabBasicPara, true);
    setTabButtonStyle(ui->btnTabAdvPara, false);
}

void YokeModeParaForm::on_btnTabAdvPara_clicked()
{
    ui->stackedWidget->setCurrentIndex(1);
    setTabButtonStyle(ui->btnTabBasicPara, false);
    setTabButtonStyle(ui->btnTabAdvPara, true);
}

// ---- Layouts ----------------------------------------------------------------------

QVector<QVector<QWidget *>> YokeModeParaForm::fixedWingRows() const
{
    // Each row is name, unit, editor, range. The layouts use this order as grid columns and as x
    // positions.
    return {{ui->label_PitchLimit, ui->label_PitchLimitUnit, ui->spinBox_PitchLimitValue,
             ui->label_PitchLimitRange},
            {ui->label_RollLimit, ui->label_RollLimitUnit, ui->spinBox_RollLimitValue,
             ui->label_RollLimitRange},
            {ui->label_AirSpeedMin, ui->label_AirSpeedMinUnit, ui->spinBox_AirSpeedMinValue,
             ui->label_AirSpeedMinRange},
            {ui->label_CruiseAirSpeed, ui->label_CruiseAirSpeedUnit, ui->spinBox_CruiseAirSpeedValue,
             ui->label_CruiseAirSpeedRange},
            {ui->label_AirSpeedMax, ui->label_AirSpeedMaxUnit, ui->spinBox_AirSpeedMaxValue,
             ui->label_AirSpeedMaxRange}};
}

QVector<QVector<QWidget *>> YokeModeParaForm::multirotorRows() const
{
    return {{ui->label_MRAttAnglelimit, ui->label_MRAttAnglelimitUnit,
             ui->spinBox_MRAttAnglelimitValue, ui->label_MRAttAnglelimitRange},
            {ui->label_MRYawVelMax, ui->label_MRYawVelMaxUnit, ui->spinBox_MRYawVelMaxValue,
             ui->label_MRYawVelMaxRange},
            {ui->label_MRAscentVelMax, ui->label_MRAscentVelMaxUnit,
             ui->spinBox_MRAscentVelMaxValue, ui->label_MRAscentVelMaxRange},
            {ui->label_MRDescendVelMax, ui->label_MRDescendVelMaxUnit,
             ui->spinBox_MRDescendVelMaxValue, ui->label_MRDescendVelMaxRange},
            {ui->label_MRLevelVelMax, ui->label_MRLevelVelMaxUnit, ui->spinBox_MRLevelVelMaxValue,
             ui->label_MRLevelVelMaxRange}};
}

// The transition-speed row exists only in the quad-plane's record.
QVector<QWidget *> YokeModeParaForm::transitionRow() const
{
    return {ui->label_QPTranVel, ui->label_QPTranVelUnit, ui->spinBox_QPTranVelValue,
            ui->label_QPTranVelRange};
}

// The fifth dead zone is quad-plane only, so the multirotor and fixed-wing layouts call this.
void YokeModeParaForm::hideFifthDeadZone()
{
    for (QWidget *w : std::initializer_list<QWidget *>{
             ui->label_SBUSRCTCDZCh5, ui->spinBox_SBUSRCTCDZCh5Value, ui->label_SBUSRCTCDZCh5Range})
        w->hide();
}

// Hides every fixed-wing and transition widget so they take no input. The multirotor rows are then
// moved into the slots the fixed-wing rows held in the designer.
void YokeModeParaForm::layoutMultirotor()
{
    QVector<QVector<QWidget *>> hidden = fixedWingRows();
    hidden << transitionRow();
    for (const QVector<QWidget *> &row : qAsConst(hidden))
        for (QWidget *w : row)
            disableAndHide(w);
    // The multirotor rows move up to the top of the group.
    const QVector<QVector<QWidget *>> rows = multirotorRows();
    // x of the name, unit, editor and range columns. Row r goes to y = 30 + 30*r, so the fifth row
    // sits at y=150, above the buttons at 200.
    const int columns[] = {10, 139, 205, 297};
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < 4; ++c)
            rows.at(r).at(c)->move(columns[c], 30 + 30 * r);
    ui->label_InfoRxDataIcon->move(130, 200);
    ui->btn_InfoDownload->move(180, 200);
    ui->btn_InfoUpload->move(280, 200);
    // Shrinks the group to fit five rows and the button line.
    ui->groupBox_InfoCtrlPara->setGeometry(10, 10, 391, 260);
    hideFifthDeadZone();
}

// The fixed-wing rows keep their designer positions; only the multirotor, transition and
// left-switch widgets go.
void YokeModeParaForm::layoutFixedWing()
{
    // A fixed wing has no left switch function; the file still carries its
    // byte.
    QVector<QVector<QWidget *>> hidden = multirotorRows();
    hidden << transitionRow() << QVector<QWidget *>{ui->label_LeftSwtFunc, ui->cmb_LeftSwtFuncValue};
    for (const QVector<QWidget *> &row : qAsConst(hidden))
        for (QWidget *w : row)
            disableAndHide(w);
    ui->label_InfoRxDataIcon->move(130, 210);
    ui->btn_InfoDownload->move(180, 210);
    ui->btn_InfoUpload->move(280, 210);
    // Slightly wider than the multirotor group, with the buttons at y=210.
    ui->groupBox_InfoCtrlPara->setGeometry(10, 10, 421, 260);
    // Places the FW RC configuration box to the right of the stick-limit group.
    ui->groupBox_FWRCCfgPara->setGeometry(440, 146, 341, 171);
    hideFifthDeadZone();
}

// Instead of fixed positions, stacks vertically the fixed-wing box, the multirotor box, the
// transition row and the button row. Adding a widget to a layout reparents it into that layout's
// widget.
void YokeModeParaForm::layoutQuadPlane()
{
    QGroupBox *yoke = ui->groupBox_InfoCtrlPara;
    // Taller than the other layouts (481) to hold both sets of five rows.
    yoke->setGeometry(10, 2, 425, 481);
    auto *outer = new QVBoxLayout(yoke);

    // Builds a titled sub-box with a grid whose cells follow the row and column order of the given
    // rows. The title is translated with this class's name as context.
    auto subGroup = [this, yoke](const char *name, const char *title,
                                 const QVector<QVector<QWidget *>> &rows) {
        auto *g = new QGroupBox(yoke);
        g->setObjectName(QLatin1String(name));
        g->setTitle(QCoreApplication::translate(metaObject()->className(), title));
        g->setAlignment(Qt::AlignCenter);
        auto *grid = new QGridLayout(g);
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows.at(r).size(); ++c)
                grid->addWidget(rows.at(r).at(c), r, c);
        return g;
    };
    // The pointers are kept so the boxes outlive this call as members; their object names match
    // textTable.
    m_fwGroup = subGroup("groupBox_FWGroup", "GpbFWGroup", fixedWingRows());
    m_mrGroup = subGroup("groupBox_MRGroup", "GpbMRGroup", multirotorRows());
    outer->addWidget(m_fwGroup);
    outer->addWidget(m_mrGroup);
    auto *transition = new QGridLayout;
    const QVector<QWidget *> row = transitionRow();
    for (int c = 0; c < row.size(); ++c)
        transition->addWidget(row.at(c), 0, c);
    outer->addLayout(transition);
    auto *buttons = new QGridLayout;
    // The stretch in column 0 pushes the icon and both buttons to the right edge. Column 1 stays
    // empty.
    buttons->setColumnStretch(0, 1);
    buttons->addWidget(ui->label_InfoRxDataIcon, 0, 2);
    buttons->addWidget(ui->btn_InfoDownload, 0, 3);
    buttons->addWidget(ui->btn_InfoUpload, 0, 4);
    outer->addLayout(buttons);

    ui->groupBox_FWRCCfgPara->setGeometry(440, 146, 341, 171);
    // Of the three layouts, only the quad-plane shows the left-switch function.
    enableAndShow(ui->label_LeftSwtFunc);
    enableAndShow(ui->cmb_LeftSwtFuncValue);
}

// ---- Buttons ------------------------------------------------------------------------

void YokeModeParaForm::on_btn_InfoDownload_clicked() { downloadBlock(Yoke); }
// Each button passes its Block index; the base class finds the block by that index in blockTable
// order.
void YokeModeParaForm::on_btn_InfoUpload_clicked() { uploadBlock(Yoke); }
void YokeModeParaForm::on_btn_YokeLostProtectDownload_clicked() { downloadBlock(LostProtect); }
void YokeModeParaForm::on_btn_YokeLostProtectUpload_clicked() { uploadBlock(LostProtect); }
void YokeModeParaForm::on_btn_RCLocModeDownload_clicked() { downloadBlock(Location); }
void YokeModeParaForm::on_btn_RCLocModeUpload_clicked() { uploadBlock(Location); }
void YokeModeParaForm::on_btn_YokeFilterDownload_clicked() { downloadBlock(Filter); }
void YokeModeParaForm::on_btn_YokeFilterUpload_clicked() { uploadBlock(Filter); }
void YokeModeParaForm::on_btn_FWRCCfgDownload_clicked() { downloadBlock(FwRcConfig); }
void YokeModeParaForm::on_btn_FWRCCfgUpload_clicked() { uploadBlock(FwRcConfig); }
void YokeModeParaForm::on_btn_SBUSRCTCDownload_clicked() { downloadBlock(SbusTask); }
void YokeModeParaForm::on_btn_SBUSRCTCUpload_clicked() { uploadBlock(SbusTask); }
