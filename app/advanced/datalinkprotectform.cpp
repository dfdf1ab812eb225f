/*
 * Describes the data-link protection page as four parameter blocks and shows or hides their rows
 * by vehicle type, firmware version and plane mark. blockTable lists the blocks in the order of
 * the Block enum, and the button slots pass those values to downloadBlock and uploadBlock;
 * textTable gives the combo and label texts per vehicle. The constructor registers both tables and
 * then calls showRows. showRows runs again after setProtocol and refreshDeviceInfo, because the
 * vehicle type and firmware it reads can change there. blockAvailable gates the two link blocks by
 * firmware, and updatePlaneMark rechecks only the director row.
 */
#include "datalinkprotectform.h"

#include "ui_datalinkprotectform.h"

#include "ovstratelinstance.h"

using F = OvParamField;

namespace {

constexpr int kFirstExVersion = 0x21100;   // 2.17.0: per-phase protection
constexpr int kLastInfoVersion = 0x213FF;  // 2.19.x: the single protection still there
constexpr int kHoverDropped = 0x21106;     // after 2.17.6 no home hover (FW, QP)
constexpr int kDirectorMR = 0x21303;       // 2.19.3
constexpr int kDirectorQP = 0x21109;       // 2.17.9
// Item value of the home-hover choice in cmb_JumpModeValue; showRows withholds it from fixed wings
// and quad-planes above 2.17.6.
constexpr int kJumpHover = 1;

// The six widgets of a phase's rows in the per-phase group.
QStringList phaseRow(const QString &phase, const QString &modeLabel)
{
    // For phase TakeOff this yields label_DLEXTakeOffTime, label_DLEXTakeOffTimeUnit,
    // spinBox_DLEXTakeOffTimeValue, label_DLEXTakeOffTimeRange, the given mode label and
    // cmb_DLEXTakeOffModeValue.
    const QString p = QStringLiteral("DLEX") + phase;
    return {QStringLiteral("label_%1Time").arg(p), QStringLiteral("label_%1TimeUnit").arg(p),
            QStringLiteral("spinBox_%1TimeValue").arg(p), QStringLiteral("label_%1TimeRange").arg(p),
            modeLabel, QStringLiteral("cmb_%1ModeValue").arg(p)};
}

const QStringList &takeOffRow()
{
    // Built once on first use and kept for the program's life, so the returned reference stays
    // valid.
    static const QStringList row = phaseRow(QStringLiteral("TakeOff"), QStringLiteral("label_ProtModeOnTakeOff"));
    return row;
}

const QStringList &directorRow()
{
    static const QStringList row = phaseRow(QStringLiteral("Director"), QStringLiteral("label_ProtModeOnDirector"));
    return row;
}

} // namespace

QVector<OvParamBlock> DatalinkProtectForm::blockTable()
{
    // Block 0xF2 has three bytes: a 16-bit broken-link time-out at byte 0 and the jump mode byte
    // at 2.
    OvParamBlock info = OvParamBlock::inGroup("DatalinkInfo", "MsgDatalinkInfo", OvAllVehicles, 0x00F2,
                                              3, "groupBox_InfoCtrlPara", "Info");
    info.limitsPath = QStringLiteral("DatalinkProtectForm");
    info.log = OvParamLogLines::phrased(QStringLiteral("Datalink Protection parameter"),
                                        QStringLiteral("Datalink Protection control parameter"),
                                        QStringLiteral("Datalink Protection parameter "));
    info.fields = {
        F::u16("TimeOut", 0).spinRow("TimeOut", "BrokenTimeOut"),
        // The items carry the values they stand for: 0 none, 1 home hover,
        // 2 home and land.
        F::u8("JumpMode", 2).combo("cmb_JumpModeValue", {0, kJumpHover, 2}),
    };

    OvParamBlock ex = OvParamBlock::inGroup("DataLinkProtectPara2", "MsgDatalinkInfoEx", OvAllVehicles,
                                            0x0F04, 27, "groupBox_DLEInfoPara", "DLEXInfo");
    ex.limitsPath = QStringLiteral("DatalinkProtectForm");
    ex.log = OvParamLogLines::phrased(QStringLiteral("Datalink Protection External parameter"),
                                      QStringLiteral("Datalink Protection External parameter"),
                                      QStringLiteral("Datalink Protection External parameter "));
    // Per phase a mode byte and a 16-bit time-out in seconds; the files
    // name the time-out first. Bytes 18..26 are the controller's own.
    const QStringList phases = {"Route", "Point", "Track", "Home", "TakeOff", "Director"};
    for (int k = 0; k < phases.size(); ++k) {
        // The route phase is named Line in the files but DLEXRoute on the widgets; the other
        // phases use one name for both.
        const QString file = k == 0 ? QStringLiteral("Line") : phases.at(k);
        const QString stem = QStringLiteral("DLEX") + phases.at(k);
        // Each phase takes three bytes, with the mode at 3k and the time-out at 3k + 1: Route uses
        // bytes 0..2, Director (k = 5) bytes 15..17.
        ex.fields.append(F::u16(file + QStringLiteral("_TimeOut"), 3 * k + 1).spinRow(stem + QStringLiteral("Time"),
                                                                                      stem + QStringLiteral("Time")));
        ex.fields.append(F::u8(file + QStringLiteral("_Enable"), 3 * k)
                             .combo(QStringLiteral("cmb_%1ModeValue").arg(stem)));
    }

    OvParamBlock engine = OvParamBlock::inGroup("EngineStatusEvalPara",
                                                QT_TRANSLATE_NOOP("DatalinkProtectForm", "ErrEngineStatusEvalPara"), OvQP,
                                                0x0F14, 17, "groupBox_ThrottleLimitPara", "Tlp");
    engine.limitsPath = QStringLiteral("EngineStatusEvalForm");
    engine.log = OvParamLogLines::phrased(QStringLiteral("Engine Status Eval parameter"),
                                          QStringLiteral("Engine Status Eval parameter"),
                                          QStringLiteral("Engine Status Eval parameter "));
    engine.fields = {F::u8("Enable", 0).combo("cmb_ThrottleLimitEnable")};
    // Two stages of four values; the first stage's range labels carry no number.
    for (int n = 1; n <= 2; ++n) {
        const QString stage = QString::number(n);
        // Stage 1 range labels read label_ThrottleLimitRange and so on, stage 2 ones
        // label_ThrottleLimitRange2, while spin boxes and limit keys carry the number in both
        // stages.
        const QString label = n == 1 ? QString() : stage;
        // Stage 1 starts at byte 1 and stage 2 at byte 9; with four two-byte values each, stage
        // 2's last value ends at byte 16, filling the 17-byte record.
        const int base = 1 + 8 * (n - 1);
        const struct { const char *file, *editor, *limit; } values[] = {
            {"ThrottleTh_", "ThrottleLimit", "EseThtottleTh"},
            {"EvalTime_", "EvalTime", "EseEvalTime"},
            {"LimitTime_", "LimitTime", "EseLimitTime"},
            {"LimitThrottle_", "LimitThrottle", "EseLimitThrottle"},
        };
        for (int k = 0; k < 4; ++k) {
            const QString editor = QLatin1String(values[k].editor);
            engine.fields.append(F::u16(QLatin1String(values[k].file) + stage, base + 2 * k)
                                     .spin(QStringLiteral("spinBox_%1Value%2").arg(editor, stage),
                                           QLatin1String(values[k].limit) + stage,
                                           QStringLiteral("label_%1Range%2").arg(editor, label)));
        }
    }

    OvParamBlock slide = OvParamBlock::inGroup("FwTakeOffDlProtectPara",
                                               QT_TRANSLATE_NOOP("DatalinkProtectForm", "ErrFwTakeOffSlideDlProt"), OvFW,
                                               0x0200, 24, "groupBox_FwSlideToDlProParam", "FwStdp");
    slide.limitsPath = QStringLiteral("FwTakeOffDlProtectPara");
    slide.log = OvParamLogLines::phrased(QStringLiteral("FW Slide TakeOff DL Protect parameter"),
                                         QStringLiteral("FW TakeOff Slide DL Protect parameter"),
                                         QStringLiteral("FW TakeOff Slide DL Protect parameter "));
    slide.fields = {
        F::f32("CASTh", 0).doubleSpinRow("DecisionAs", "FwTodpDecAs"),
        F::f32("Brake", 4).doubleSpinRow("BrakeQuan", "FwTodpBrakeQuan"),
        F::f32("Throttle", 8).doubleSpinRow("TakeoffFuel", "FwTodpTakeOffFuel"),
        // bytes 12..23 are the controller's own
    };

    // The returned order must match the Block enum (Info, InfoEx, EngineStatus, SlideTakeOff),
    // since the button slots name blocks by those values.
    QVector<OvParamBlock> blocks = {info, ex, engine, slide};
    for (OvParamBlock &b : blocks)
        b.jsonDirect = true;
    return blocks;
}

QVector<OvText> DatalinkProtectForm::textTable()
{
    const QString none = QStringLiteral("LitNonProtect");
    // cmb_JumpModeValue has two entries chosen by vehicle mask, so multirotors get their own
    // wording for the three jump modes; the last two entries relabel the take-off row for fixed
    // wings only.
    return {
        {"cmb_JumpModeValue", {"LitNonWholeProtect", "LitHomeHoverMR", "LitRuleHomeLand"}, OvMR},
        {"cmb_JumpModeValue", {"LitNonWholeProtect", "LitHomeHover", "LitHomeLand"}, OvFW | OvQP},
        {"cmb_DLEXRouteModeValue", {none, "LitHome"}},
        {"cmb_DLEXPointModeValue", {none, "LitHome"}},
        {"cmb_DLEXTrackModeValue", {none, "LitHome"}},
        {"cmb_DLEXHomeModeValue", {none, "LitLand"}},
        {"cmb_DLEXTakeOffModeValue", {none, "LitEnableProtection"}},
        {"cmb_DLEXDirectorModeValue", {none, "LitLand"}},
        {"cmb_ThrottleLimitEnable", {"LitClose", "LitOpen"}},
        // A fixed wing takes off sliding.
        {"label_DLEXTakeOffTime", {"LabProtTimeOnSlideTakeOff"}, OvFW},
        {"label_ProtModeOnTakeOff", {"LabProtModeOnSlideTakeOff"}, OvFW},
    };
}

DatalinkProtectForm::DatalinkProtectForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::DatalinkProtectForm)
{
    ui->setupUi(this);
    // A garbled acknowledgement fails the batch item at once.
    badAckFailsBatchItem = true;
    // Texts are applied before showRows, so the jump-mode combo already holds its items when
    // showRows withholds one.
    setBlocks(blockTable());
    setTexts(textTable());
    applyTexts(textTable());
    setLimitPointTexts();
    showRows();
}

DatalinkProtectForm::~DatalinkProtectForm()
{
    delete ui;
}

void DatalinkProtectForm::setProtocol(OVFcsProtocolBase *protocol)
{
    OvParamPage::setProtocol(protocol);
    // A quad-plane has no slide take-off: its throttle limits move up.
    if (vehicleType() == 3)
        ui->groupBox_ThrottleLimitPara->move(427, 4);
    // Rows are rechecked because the vehicle type may differ with the new protocol.
    showRows();
}

void DatalinkProtectForm::retranslate()
{
    // The limit-point labels are built from one translated word plus a digit, so they are set
    // again after retranslateUi.
    ui->retranslateUi(this);
    setLimitPointTexts();
    OvParamPage::retranslate();
}

void DatalinkProtectForm::refreshDeviceInfo()
{
    OvParamPage::refreshDeviceInfo();
    // New device info can bring a firmware version or board type, and both decide row visibility.
    showRows();
}

void DatalinkProtectForm::updatePlaneMark()
{
    // A new plane mark affects only the director row.
    setRowVisible(directorRow(), directorRowSupported());
}

int DatalinkProtectForm::packedVersion() const
{
    // Example: 2.19.3 gives 2 * 65536 + 19 * 256 + 3 = 0x21303; major is taken mod 10, so 12.19.3
    // packs the same.
    return (firmwareVersion.major % 10) * 65536 + firmwareVersion.minor * 256 + firmwareVersion.patch;
}

bool DatalinkProtectForm::versionKnown() const
{
    // All three parts zero counts as not yet read.
    return firmwareVersion.major || firmwareVersion.minor || firmwareVersion.patch;
}

bool DatalinkProtectForm::blockAvailable(int block) const
{
    if (!OvParamPage::blockAvailable(block))
        return false;
    // Nothing is gated while the controller's version is not known.
    if (!versionKnown())
        return true;
    // Block 0xF2 is offered only up to 2.19.x (0x213FF) and 0xF04 from 2.17.0, so 2.17.0 through
    // 2.19.x offer both and 2.20.0 (0x21400) only the per-phase block.
    if (block == Info)
        return packedVersion() <= kLastInfoVersion;
    if (block == InfoEx)
        return packedVersion() >= kFirstExVersion;
    return true;
}

bool DatalinkProtectForm::directorRowSupported() const
{
    // Controllers whose plane mark says otherwise have no director, unless
    // their board is of family 1 (device codes 23-26).
    const OvStratelInstance *state = OvStratelInstance::instance();
    // A valid mark with a nonzero first byte hides the row unless hardwareType is 1; with no
    // version yet, a passing mark alone decides.
    const bool mark = !state->planeMarkValid || state->planeMark[0] == 0 || hardwareType == 1;
    if (!mark || !versionKnown())
        return mark;
    // Multirotors need 2.19.3 and quad-planes 2.17.9; fixed wings and any other type pass once the
    // mark passes.
    if (vehicleType() == 1)
        return packedVersion() >= kDirectorMR;
    if (vehicleType() == 3)
        return packedVersion() >= kDirectorQP;
    return true;
}

void DatalinkProtectForm::showRows()
{
    const bool known = versionKnown();
    const bool wing = vehicleType() == 2 || vehicleType() == 3;
    // For a fixed wing or quad-plane on 2.17.7 (0x21107) or later the home-hover item is withheld;
    // otherwise an empty list is passed, so none is withheld.
    withholdItems(QStringLiteral("cmb_JumpModeValue"),
                  wing && known && packedVersion() > kHoverDropped ? QVector<int>{kJumpHover}
                                                                   : QVector<int>{});
    // The fixed wing's slide take-off row from 2.18 on.
    const tVer &v = firmwareVersion;
    // Hidden only for a fixed wing with known firmware of 2.17.x or older: 2.17.9 hides it, 2.18.0
    // shows it. This check reads the raw major, not the packed value.
    setRowVisible(takeOffRow(), vehicleType() != 2 || !known || v.major > 2
                                    || (v.major == 2 && v.minor > 17));
    setRowVisible(directorRow(), directorRowSupported());
}

void DatalinkProtectForm::setRowVisible(const QStringList &row, bool visible)
{
    // Names with no matching child widget are skipped.
    for (const QString &name : row)
        if (QWidget *w = findChild<QWidget *>(name))
            w->setVisible(visible);
}

void DatalinkProtectForm::setLimitPointTexts()
{
    ui->labLimitPoint1->setText(tr("LabLimitPoint") + QLatin1Char('1'));
    ui->labLimitPoint2->setText(tr("LabLimitPoint") + QLatin1Char('2'));
}

// Each button pair moves one block, named by its Block value.
void DatalinkProtectForm::on_btn_InfoDownload_clicked() { downloadBlock(Info); }
void DatalinkProtectForm::on_btn_InfoUpload_clicked() { uploadBlock(Info); }
void DatalinkProtectForm::on_btn_DLEXInfoDownload_clicked() { downloadBlock(InfoEx); }
void DatalinkProtectForm::on_btn_DLEXInfoUpload_clicked() { uploadBlock(InfoEx); }
void DatalinkProtectForm::on_btn_TlpDownload_clicked() { downloadBlock(EngineStatus); }
void DatalinkProtectForm::on_btn_TlpUpload_clicked() { uploadBlock(EngineStatus); }
void DatalinkProtectForm::on_btn_FwStdpDownload_clicked() { downloadBlock(SlideTakeOff); }
void DatalinkProtectForm::on_btn_FwStdpUpload_clicked() { uploadBlock(SlideTakeOff); }
