/*
 * Describes the flight-profile sub-page as data for the parameter page base. There are five blocks
 * (profile, GNC mode, home-point defaults, glide, route merge), each with its record layout per
 * vehicle type, editors, buttons, lamp and log lines, plus a batch order and per-vehicle texts.
 * The base does the reading, writing and file work. This class adds the route merge's own
 * commands, a layout chosen once from the first known vehicle type, and one rule: the home-point
 * group is enabled only while byte 0 of the GNC record is 1 or 2. That rule is re-applied after a
 * protocol change, a device-info refresh, each shown GNC record and each pick in the home-point
 * combo.
 */
#include "basicprofileflightform.h"

#include "ui_basicprofileflightform.h"

#include "ovfcsprotocolbase.h"

using F = OvParamField;

namespace {

// Offsets in the flight profile of a fixed wing and of a quad-plane.
QMap<int, int> fwQp(int fw, int qp)
{
    // Type 1 has no entry, so a field given only these offsets has none in the multirotor's 2-byte
    // record. Example: fwQp(8, 12) puts the engine count at byte 8 for a fixed wing and at byte 12
    // for a quad-plane.
    return {{2, fw}, {3, qp}};
}

} // namespace

// A member rather than static because the route merge's parse lambdas capture this to reach the
// page's protocol.
QVector<OvParamBlock> BasicProfileFlightForm::blockTable()
{
    // XML: the profile's fields and "VerNo" straight in the page's element,
    // the other blocks as its children; JSON: every block an object of its
    // own in the shared object.
    OvParamBlock profile;
    profile.key = OvParamBlock::pageElement();
    profile.jsonKey = QStringLiteral("BasicProfileFlight");
    profile.titleKey = QStringLiteral("MsgBasicProfileFlight");
    profile.vehicleIds = {{1, 0x0000}, {2, 0x0020}, {3, 0x0080}};
    // Each length ends right after the type's last field: a fixed wing ends with the fall-off mode
    // at byte 31 (32 bytes), a quad-plane with the crash protection at 33 (34), a multirotor with
    // the parachute switch at byte 1 (2).
    profile.vehicleLengths = {{1, 2}, {2, 32}, {3, 34}};
    profile.group = QStringLiteral("groupBox_basicProfileFlight");
    profile.lamp = QStringLiteral("label_RxDataIcon");
    profile.downloadButton = QStringLiteral("btn_downloand");
    profile.uploadButton = QStringLiteral("btn_upload");
    profile.limitsPath = QStringLiteral("BasicProfileFlightForm");
    profile.log = OvParamLogLines::namedSpaced(QStringLiteral("Basic Profile of Flight control"));
    auto row = [](const QString &stem) {
        return QStringLiteral("spinBox_%1Value").arg(stem);
    };
    auto range = [](const QString &stem) {
        return QStringLiteral("label_%1ValueRange").arg(stem);
    };
    // Each field's second argument is its byte offset, which perVehicle replaces per vehicle type.
    // Fixed-wing trace: stall 0-3, cruise 4-7, engine count 8, tachometer frequency 9-10, weight
    // 11-14, thrust 15-18, turn mode 19, angle of attack 20-23, wing angle 24-27, then SBUS,
    // parachute, take-off and fall-off at 28-31. The quad-plane puts the transform velocity at
    // 8-11 and shifts what follows by 4. The parachute switch (types 1 and 2) and the crash
    // protection (type 3) share one combo; their types do not overlap, so each vehicle has only
    // one of them.
    profile.fields = {
        F::f32("StallDevation", 0).perVehicle(fwQp(0, 0))
            .doubleSpin(row("StallDeviation"), "StallSpeed", range("StallDeviation")),
        F::f32("CruiseVelocity", 0).perVehicle(fwQp(4, 4))
            .doubleSpin(row("CruiseVelocity"), "CruiseVelocity", range("CruiseVelocity")),
        F::f32("TransformVelocity", 0).perVehicle({{3, 8}})
            .doubleSpin(row("TransformVelocity"), "TransformVelocity", range("TransformVelocity")),
        F::u8("EngineNumber", 0).perVehicle(fwQp(8, 12))
            .spin(row("EngineNumber"), "EngineNumber", range("EngineNumber")),
        F::u16("RotateRrequecy", 0).perVehicle(fwQp(9, 13))
            .spin(row("RotateFrequency"), "TachometerFrequency", range("RotateFrequency")),
        F::f32("FlightWeight", 0).perVehicle(fwQp(11, 15))
            .doubleSpin(row("GNCWeight"), "FlightWeight", range("GNCWeight")),
        F::f32("EngineThrustMax", 0).perVehicle(fwQp(15, 19))
            .doubleSpin(row("EngineThrustMax"), "EngineThrustMax", range("EngineThrustMax")),
        F::u8("TurnMode", 0).perVehicle(fwQp(19, 23)).combo("cmb_TurnModeValue"),
        F::f32("FlyAngle", 0).perVehicle(fwQp(20, 24))
            .doubleSpin(row("AngleofAttack"), "AngleofAttack", range("AngleofAttack")),
        F::f32("WingAttchedAngle", 0).perVehicle(fwQp(24, 28))
            .doubleSpin(row("InstallAngleWing"), "InstalledAngleWing", range("InstallAngleWing")),
        F::u8("NeedSbusReceiver", 0).perVehicle({{1, 0}, {2, 28}, {3, 32}})
            .combo("cmb_UseSBUSValue").asFlag(),
        F::u8("NeedInstallParachute", 0).perVehicle({{1, 1}, {2, 29}})
            .combo("cmb_UseParachuteValue").asFlag(),
        // The quad-plane's parachute row chooses its crash protection.
        F::u8("CrashProtectMode", 0).perVehicle({{3, 33}}).combo("cmb_UseParachuteValue"),
        F::u8("TakeOffMode", 0).perVehicle({{2, 30}}).combo("cmb_TakeOffModeValue"),
        F::u8("FallOffMode", 0).perVehicle({{2, 31}}).combo("cmb_FallOffModeValue"),
    };

    OvParamBlock gnc = OvParamBlock::inGroup("GNCModeConfigure", "MsgGNCModeConfigure",
                                             OvAllVehicles, 0x0004, 18, "groupBox_GNCMode",
                                             "GNCMode");
    // Only the fixed wing and quad-plane get ids in this map; the multirotor has no entry.
    gnc.vehicleIds = {{2, 0x00A1}, {3, 0x0083}};
    gnc.log = OvParamLogLines::namedSpaced(QStringLiteral("GNC Mode Configure"));
    // Byte layout: home-point mode 0, land mode 1, then byte 2 whose meaning depends on the
    // vehicle, assemble control 3, the quad-plane's land action 4, its take-off mode 5 and its
    // recovery point type 6. The fixed-wing take-off entry at byte 2 has no editor, so the
    // parachuted-action combo is the one that shows that byte.
    gnc.fields = {
        F::u8("HomePointMode", 0).combo("cmb_HomePointModeValue"),
        F::u8("LandMode", 1).combo("cmb_LandModeValue"),
        // A multirotor keeps its take-off mode in byte 2, a quad-plane in
        // byte 5. A fixed wing writes byte 2 (its parachuted action) under
        // this name too, and reads it back from "PrchtedAction", which
        // follows.
        F::u8("TakeOffMode", 2).perVehicle({{1, 2}, {3, 5}}).combo("cmbTakeOffMode"),
        F::u8("TakeOffMode", 2).forVehicles(OvFW),
        F::u8("PrchtedAction", 2).forVehicles(OvFW | OvQP).combo("cmb_PrchtedActValue"),
        F::u8("AssembleControl", 3).forVehicles(OvFW | OvQP).combo("cmb_AssemCtrlValue"),
        F::u8("QPMRLandAction", 4).forVehicles(OvQP).combo("cmb_QPMRLandActionValue"),
        F::u8("RecoveryPointType", 6).forVehicles(OvQP).combo("cmbRecoveryPointType"),
    };

    OvParamBlock home = OvParamBlock::inGroup("HomePointDefaultParameter", "MsgHomePointDefaultPara",
                                              OvAllVehicles, 0x00F6, 16, "groupBox_HPTDefPara",
                                              "HPTDefPara");
    home.limitsPath = QStringLiteral("BasicProfileFlightForm");
    home.log = OvParamLogLines::namedSpaced(QStringLiteral("Home Point Default"));
    // Offsets: height 0-3, speed 4-5, radius 6-7, options 8, home direction 9. Byte 8 goes to
    // files whole as HeightProtection, while its two notInFiles editors each change one bit, so
    // the byte is not written twice; 0x03 has both bits set. Byte 9 has no editor; the
    // home-direction combo edits bit 0x02 of byte 8.
    home.fields = {
        // Millimetres and cm/s on the wire, metres and m/s in the editors.
        F::i32("RelativeHeight", 0).scaled(0.001)
            .spin("spinBox_HPTRelHeightValue", "HPTRelativeHeight", "label_HPTRelHeightRange"),
        F::u16("Velocity", 4).scaled(0.01)
            .spin("spinBox_HPTSpeedValue", "HPTVelocity", "label_HPTSpeedRange"),
        F::u16("Radius", 6).spin("spinBox_HPTRadiusValue", "HPTRaius", "label_HPTRadiusRange"),
        // The options byte travels whole; its first two bits have editors.
        F::u8("HeightProtection", 8).forVehicles(OvFW | OvQP),
        F::u8("HeightProtect", 8).bits(0x01).forVehicles(OvFW | OvQP)
            .combo("cmb_HPTHeightProtectValue").notInFiles(),
        F::u8("HomeDir", 8).bits(0x02).forVehicles(OvFW | OvQP)
            .combo("cmb_HPTHomeDirectionValue").notInFiles(),
        F::u8("HomeDirection", 9).forVehicles(OvFW | OvQP),
    };

    OvParamBlock glide = OvParamBlock::inGroup("FWGlideParameter", "MsgFWGlideParameter", OvQP,
                                               0x00AC, 16, "groupBox_GlidePara", "GlidePara");
    glide.limitsPath = QStringLiteral("BasicProfileFlightForm");
    glide.log = OvParamLogLines::namedSpaced(QStringLiteral("Glide"));
    // One float at offset 0; the quad-plane layout moves this group beside the route merge.
    glide.fields = {
        F::f32("GlideRatio", 0).doubleSpin("spinBox_GlideRValue", "GPGlideRatio", "label_GlideRRange"),
    };

    // The route merge: one value 1..9 through its own commands; the combo's
    // items are the values. Read and Set write no request line; it may be
    // set before it was read. Whatever byte the controller holds is read
    // (a controller never set holds 0): a value past the list is shown as
    // an item of its own, marked, and set back as it came until the
    // operator picks another; the files carry it too.
    OvParamBlock merge;
    merge.key = QStringLiteral("RouteMerge");
    merge.titleKey = QStringLiteral("MsgRouteMerge");
    merge.length = 1;
    // The one-byte record starts at 1, the first combo value, so an upload before any read sends 1
    // rather than 0; needsData false is what lets that upload go.
    merge.initial = QByteArray(1, char(1));
    merge.needsData = false;
    merge.group = QStringLiteral("goupbox_routemerge");
    merge.lamp = QStringLiteral("label_RouteMergeRxDataIcon");
    merge.downloadButton = QStringLiteral("btnReadRouteMerge");
    merge.uploadButton = QStringLiteral("btnSetRouteMerge");
    merge.log.downloadOk = QStringLiteral("Successful to Read Route Merge parameter[%s]");
    merge.log.downloadFailed = QStringLiteral("Failed to Read Route Merge parameter[%s]");
    merge.log.uploadResult = QStringLiteral("%s to Set Route Merge parameter[%s]");
    merge.fields = {F::u8("Range", 0).combo("cbxRMRouteMerge", {1, 2, 3, 4, 5, 6, 7, 8, 9})};
    merge.command.read = OvParamCommand::plainRead(&OVFcsProtocolBase::getRouteMergeParam);
    merge.command.write = [](OVFcsProtocolBase *p, int, const QByteArray &record) {
        // Anything but exactly one byte builds no command: an empty array comes back instead.
        if (record.size() != 1)
            return QByteArray();
        uchar len = 0;
        // The protocol builds the set command from the byte and reports its size through len;
        // bytes turns that pointer and length into the returned array.
        const uchar *sub = p->setRouteMergeParam(uchar(record.at(0)), len);
        return OvParamCommand::bytes(sub, len);
    };
    merge.command.readReplyId = OVFcsProtocolBase::ID_GET_ROUTE_MERGE;
    merge.command.writeReplyId = OVFcsProtocolBase::ID_SET_ROUTE_MERGE;
    merge.command.parseRead = [this](const uchar *sub, int, QByteArray &record) {
        uchar value = 0;
        // No protocol, or a reply the protocol rejects, gives -1 and leaves record as it was.
        if (!protocol() || protocol()->respondGetRouteMergeParam(sub, value) != 0)
            return -1;
        record = QByteArray(1, char(value));
        return 0;
    };
    merge.command.parseWrite = [this](const uchar *sub, int) {
        return protocol() ? protocol()->respondSetRouteMergeParam(sub) : -1;
    };

    // The batch runs these in batchTable's order instead, with the route merge third.
    return {profile, gnc, home, glide, merge};
}

QVector<OvBatchItem> BasicProfileFlightForm::batchTable()
{
    // The glide ratio last, where the vehicle has it.
    return {{Profile, -1}, {GncMode, -1}, {RouteMerge, -1}, {HomePoint, -1}, {Glide, -1}};
}

QVector<OvText> BasicProfileFlightForm::textTable()
{
    // Shared so the fixed-wing lists can add a third item: gun launch for take-off, dynamic
    // recovery for fall-off.
    const QStringList twoTakeOffs = {QStringLiteral("LitTakeOffLaunch"), QStringLiteral("LitTakeOffRun")};
    const QStringList twoFallOffs = {QStringLiteral("LitFallOffPrcht"), QStringLiteral("LitFallOffRun")};
    // Each entry names a widget, its text keys and, optionally, the vehicle types it applies to;
    // an entry without types applies to all. A widget with several entries has disjoint type
    // masks, so one fits each vehicle: label_LandMode reads as land mode on a multirotor, dynamic
    // land on a fixed wing and retrieve mode on a quad-plane. Combo items come from here too, so
    // counts differ by type, e.g. three parachute choices on a quad-plane and two elsewhere.
    return {
        {"label_StallDevation", {"LabStallDevation"}},
        {"label_GNCWeight", {"LabGNCWeight"}},
        {"label_UseParachute", {"LabCrashProtectMode"}, OvQP},
        {"label_UseParachute", {"LabUseParachute"}, OvMR | OvFW},
        {"label_LandMode", {"LabLandMode"}, OvMR},
        {"label_LandMode", {"LabDynLand"}, OvFW},
        {"label_LandMode", {"LabRetrieveMode"}, OvQP},
        {"label_HPTRelHeightUnit", {"LabMeter"}},
        {"label_GNCWeightUnit", {QT_TR_NOOP("Labkilogram")}},
        {"label_EngineThrustMaxUnit", {QT_TR_NOOP("Labkilogram")}},
        {"cmb_UseParachuteValue", {"LitPrchtProtectNo", "LitPrchtProtectYes", "LitMRProtectTopLand"}, OvQP},
        {"cmb_UseParachuteValue", {"LitPrchtNo", "LitPrchtYes"}, OvMR | OvFW},
        {"cmb_UseSBUSValue", {"LitSBUSNo", "LitSBUSYes"}},
        {"cmb_TurnModeValue", {"LitTurnModeALL", "LitTurnModeELE"}},
        {"cmb_TakeOffModeValue", twoTakeOffs + QStringList{"LitTakeOffGun"}, OvFW},
        {"cmb_TakeOffModeValue", twoTakeOffs, OvMR | OvQP},
        {"cmb_FallOffModeValue", twoFallOffs + QStringList{"LitDynRecovery"}, OvFW},
        {"cmb_FallOffModeValue", twoFallOffs, OvMR | OvQP},
        {"cmb_HomePointModeValue", {"LitManulSet", "LitAutoCatch", "LitUseBeacon"}},
        {"cmb_LandModeValue", {"LitAutoCatch", "LitUseBeacon"}, OvMR},
        {"cmb_LandModeValue", {"LitHitNet", "LitPrcht"}, OvFW},
        {"cmb_LandModeValue", {"LitFixedPtRetrieve", "LitDynRetrieve"}, OvQP},
        {"cmbTakeOffMode", {"LitPointTakeOff", "LitUseGuidePoint"}, OvMR | OvQP},
        {"cmb_PrchtedActValue", {"LitStandBy", "LitSelfStabilizing"}, OvFW | OvQP},
        {"cmb_AssemCtrlValue", {"LitIndependent", "LitCombination"}, OvFW | OvQP},
        {"cmb_QPMRLandActionValue", {"LitLockHead", "LitStableHeadRate"}, OvQP},
        {"cmbRecoveryPointType", {"LitRecoveryDynPoint", "LitRecoveryStablePoint"}, OvQP},
        {"cmb_HPTHeightProtectValue", {"LitImmLift", "LitHeightProtect"}},
        {"cmb_HPTHomeDirectionValue", {"LitClockwise", "LitAnticlockwise"}},
    };
}

BasicProfileFlightForm::BasicProfileFlightForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::BasicProfileFlightForm)
{
    // Builds the widgets first, since blocks, batch items and texts refer to them by object name.
    ui->setupUi(this);
    // The flight dynamics group stands for no block of the controller.
    disableAndHide(ui->groupBox_FlightDynPara);
    setBlocks(blockTable());
    setBatchItems(batchTable());
    setTexts(textTable());
    // Disabled until a GNC record says mode 1 or 2; with no record yet, followHomePointMode would
    // decide the same.
    setHomePointGroupDisabled(true);
}

BasicProfileFlightForm::~BasicProfileFlightForm()
{
    delete ui;
}

void BasicProfileFlightForm::setProtocol(OVFcsProtocolBase *protocol)
{
    // Goes first so vehicleType() below reflects the new protocol.
    OvParamPage::setProtocol(protocol);
    // The texts and combo items of the vehicle type, and its layout (once,
    // for the first vehicle type known).
    applyTexts(textTable());
    refreshEditors();
    // The flag is set before the switch and cleared again for an unknown type (0 or anything past
    // 3), so a later call with a known type still lays the page out; once it is set, a change of
    // type moves nothing.
    if (!m_arranged) {
        m_arranged = true;
        switch (vehicleType()) {
        case 1: arrangeForMultirotor(); break;
        case 2: arrangeForFixedWing(); break;
        case 3: arrangeForQuadPlane(); break;
        default: m_arranged = false; break;
        }
    }
    // Last, so the home-point group matches the GNC record after texts and layout have changed.
    followHomePointMode();
}

void BasicProfileFlightForm::refreshDeviceInfo()
{
    OvParamPage::refreshDeviceInfo(); // shows the groups again
    // A home-point mode other than 1 or 2 disables the home-point group again.
    followHomePointMode();
}

void BasicProfileFlightForm::retranslate()
{
    ui->retranslateUi(this);
    // The designer's strings come first; the base then puts the page's own per-vehicle texts over
    // them.
    OvParamPage::retranslate();
}

bool BasicProfileFlightForm::profileReplySeen() const
{
    return unit(Profile).hasData;
}

void BasicProfileFlightForm::recordShown(int block, int)
{
    // Only a shown GNC record can change the home-point mode, so other blocks are ignored.
    if (block == GncMode)
        followHomePointMode();
}

void BasicProfileFlightForm::setHomePointGroupDisabled(bool disabled)
{
    // Its editors and buttons with it; a batch moves the block all the same.
    ui->groupBox_HPTDefPara->setEnabled(!disabled);
}

void BasicProfileFlightForm::followHomePointMode()
{
    const QByteArray &gnc = unit(GncMode).working;
    // Byte 0 is the home-point mode; an empty working copy counts as 0. Modes 1 and 2, the combo's
    // auto-catch and beacon items, enable the group; 0 (manual setting) and any other value
    // disable it.
    const int mode = gnc.isEmpty() ? 0 : uchar(gnc.at(0));
    setHomePointGroupDisabled(mode != 1 && mode != 2);
}

// Uses the combo index as the mode, the same rule followHomePointMode applies to the record.
void BasicProfileFlightForm::on_cmb_HomePointModeValue_activated(int index)
{
    // Runs before the working copy takes the choice.
    setHomePointGroupDisabled(index != 1 && index != 2);
}

// ---- Layouts ----------------------------------------------------------------------

void BasicProfileFlightForm::arrangeForMultirotor()
{
    // The profile holds the SBUS and parachute switches; only SBUS is shown.
    for (QWidget *w : std::initializer_list<QWidget *>{
             ui->label_UseParachute, ui->label_UseParachuteUnit, ui->cmb_UseParachuteValue,
             ui->label_UseParachuteValueRange, ui->label_StallDevation, ui->label_StallDeviationUnit,
             ui->spinBox_StallDeviationValue, ui->label_StallDeviationValueRange,
             ui->label_CruiseVelocity, ui->label_CruiseVelocityUnit, ui->spinBox_CruiseVelocityValue,
             ui->label_CruiseVelocityValueRange, ui->label_EngineNumber, ui->label_EngineNumberUnit,
             ui->spinBox_EngineNumberValue, ui->label_EngineNumberValueRange,
             ui->label_RotateRrequecy, ui->label_RotateFrequencyUnit,
             ui->spinBox_RotateFrequencyValue, ui->label_RotateFrequencyValueRange,
             ui->label_GNCWeight, ui->label_GNCWeightUnit, ui->spinBox_GNCWeightValue,
             ui->label_GNCWeightValueRange, ui->label_EngineThrustMax, ui->label_EngineThrustMaxUnit,
             ui->spinBox_EngineThrustMaxValue, ui->label_EngineThrustMaxValueRange,
             ui->label_TurnMode, ui->label_TurnModeUnit, ui->cmb_TurnModeValue,
             ui->label_TurnModeValueRange, ui->label_AngleofAttack, ui->label_AngleofAttackUnit,
             ui->spinBox_AngleofAttackValue, ui->label_AngleofAttackValueRange,
             ui->label_InstallAngleWing, ui->label_InstallAngleWingUnit,
             ui->spinBox_InstallAngleWingValue, ui->label_InstallAngleWingValueRange,
             ui->label_TakeOffMode, ui->label_TakeOffModeUnit, ui->cmb_TakeOffModeValue,
             ui->label_TakeOffModeValueRange, ui->label_FallOffMode, ui->label_FallOffModeUnit,
             ui->cmb_FallOffModeValue, ui->label_FallOffModeValueRange,
             ui->label_TransformVelocity, ui->label_TransformVelcotiyUnit,
             ui->spinBox_TransformVelocityValue, ui->label_TransformVelocityValueRange})
        disableAndHide(w);
    // With only the SBUS row left, the lamp and buttons move up to y 100 and the group shrinks to
    // 150 pixels high.
    ui->label_RxDataIcon->move(90, 100);
    ui->btn_downloand->move(145, 100);
    ui->btn_upload->move(245, 100);
    ui->groupBox_basicProfileFlight->setGeometry(10, 10, 451, 150);

    // Home-point mode, land mode and take-off mode; the group ends below
    // them, so the rows of the other types go.
    for (QWidget *w : std::initializer_list<QWidget *>{
             ui->label_PrchtedAct, ui->cmb_PrchtedActValue, ui->label_AssemCtrl,
             ui->cmb_AssemCtrlValue, ui->label_QPMRLandAction, ui->cmb_QPMRLandActionValue,
             ui->labRecoveryPointType, ui->cmbRecoveryPointType})
        w->hide();
    // The take-off row moves up to y 76, into the place of the hidden rows; those rows were only
    // hidden, not disabled, unlike the profile rows above.
    ui->labTakeOffMode->move(10, 76);
    ui->cmbTakeOffMode->move(140, 76);
    ui->label_GNCModeRxDataIcon->move(50, 120);
    ui->btn_GNCModeDownload->move(100, 120);
    ui->btn_GNCModeUpload->move(200, 120);
    ui->groupBox_GNCMode->setFixedSize(331, 180);

    // Height, speed and radius only.
    for (QWidget *w : std::initializer_list<QWidget *>{
             ui->label_HPTHeightProtect, ui->cmb_HPTHeightProtectValue,
             ui->label_HPTHomeDirection, ui->cmb_HPTHomeDirectionValue})
        w->hide();
    // Height protection and home direction have fixed-wing and quad-plane offsets only, so the
    // multirotor hides them and shortens the group to 175.
    ui->label_HPTDefParaRxDataIcon->move(50, 120);
    ui->btn_HPTDefParaDownload->move(100, 120);
    ui->btn_HPTDefParaUpload->move(200, 120);
    ui->groupBox_HPTDefPara->setFixedSize(331, 175);
}

void BasicProfileFlightForm::arrangeForFixedWing()
{
    for (QWidget *w : std::initializer_list<QWidget *>{
             ui->label_TransformVelocity, ui->label_TransformVelcotiyUnit,
             ui->spinBox_TransformVelocityValue, ui->label_TransformVelocityValueRange})
        disableAndHide(w);
    // The fixed wing keeps every profile row but the quad-plane's transform velocity, so the lamp
    // and buttons stay low at y 420 in a group 466 high.
    ui->label_RxDataIcon->move(145, 420);
    ui->btn_downloand->move(200, 420);
    ui->btn_upload->move(300, 420);
    ui->groupBox_basicProfileFlight->setGeometry(10, 10, 451, 466);

    // The multirotor/quad-plane take-off combo has no fixed-wing offset, so it goes with the
    // quad-plane-only rows.
    for (QWidget *w : std::initializer_list<QWidget *>{
             ui->label_QPMRLandAction, ui->cmb_QPMRLandActionValue, ui->labTakeOffMode,
             ui->cmbTakeOffMode, ui->labRecoveryPointType, ui->cmbRecoveryPointType})
        w->hide();
}

void BasicProfileFlightForm::arrangeForQuadPlane()
{
    // Take-off and fall-off exist only at the fixed-wing offsets 30 and 31, so the quad-plane
    // disables and hides them.
    for (QWidget *w : std::initializer_list<QWidget *>{
             ui->label_TakeOffMode, ui->label_TakeOffModeUnit, ui->cmb_TakeOffModeValue,
             ui->label_TakeOffModeValueRange, ui->label_FallOffMode, ui->label_FallOffModeUnit,
             ui->cmb_FallOffModeValue, ui->label_FallOffModeValueRange})
        disableAndHide(w);
    // The transform velocity takes the take-off row's place.
    ui->label_TransformVelocity->move(10, 345);
    ui->label_TransformVelcotiyUnit->move(170, 345);
    ui->spinBox_TransformVelocityValue->move(210, 345);
    ui->label_TransformVelocityValueRange->move(318, 345);
    ui->label_RxDataIcon->move(145, 390);
    ui->btn_downloand->move(200, 390);
    ui->btn_upload->move(300, 390);
    ui->groupBox_basicProfileFlight->setGeometry(10, 10, 451, 441);

    // The profile group ends at y 451 (10 + 441), so the glide and route merge groups start at
    // 461, ten pixels below it, side by side.
    ui->groupBox_GlidePara->move(467, 461);
    ui->goupbox_routemerge->move(10, 461);
}

// ---- Buttons ------------------------------------------------------------------------

void BasicProfileFlightForm::on_btn_downloand_clicked() { downloadBlock(Profile); }
// Each button hands its block to the base's download or upload; setupUi connects these slots by
// their on_<object>_<signal> names, so renaming a widget means renaming its slot.
void BasicProfileFlightForm::on_btn_upload_clicked() { uploadBlock(Profile); }
void BasicProfileFlightForm::on_btn_GNCModeDownload_clicked() { downloadBlock(GncMode); }
void BasicProfileFlightForm::on_btn_GNCModeUpload_clicked() { uploadBlock(GncMode); }
void BasicProfileFlightForm::on_btn_HPTDefParaDownload_clicked() { downloadBlock(HomePoint); }
void BasicProfileFlightForm::on_btn_HPTDefParaUpload_clicked() { uploadBlock(HomePoint); }
void BasicProfileFlightForm::on_btn_GlideParaDownload_clicked() { downloadBlock(Glide); }
void BasicProfileFlightForm::on_btn_GlideParaUpload_clicked() { uploadBlock(Glide); }
void BasicProfileFlightForm::on_btnReadRouteMerge_clicked() { downloadBlock(RouteMerge); }
void BasicProfileFlightForm::on_btnSetRouteMerge_clicked() { uploadBlock(RouteMerge); }
