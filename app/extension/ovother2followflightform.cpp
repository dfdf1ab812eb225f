/*
 * Builds the target-following page from two static tables. blockTable describes the tracking block
 * and the fast-tracking radius block: command, size, field offsets, editors, limits and log lines.
 * chartSpecs describes three oscillograms by widget names and record offsets. The constructor
 * hands the blocks to OvParamPage, which drives download, upload and file import and export, and
 * builds one OvLiveChart per spec. onDispatchTelemetry then feeds every chart each telemetry
 * packet with the current vehicle type, and m_importing lets blockInFile tell an import from an
 * export.
 */
#include "ovother2followflightform.h"

#include "ui_ovother2followflightform.h"

#include "ovother2paramcfgpageform.h"
#include "ovstratelinstance.h"

#include <QtCore/QScopedValueRollback>

using F = OvParamField;
using Tab = OvOther2ParamCfgPageForm;
using S = OvChartSeries;

namespace {

// A value the fixed-wing and quad-plane records hold at their own offsets.
S both(const S &s, int fw, int qp)
{
    // The keys 2 and 3 pair with the fw and qp offsets, so both(s, 62, 68) reads offset 62 under
    // key 2 and 68 under key 3.
    return s.perVehicle({{2, fw}, {3, qp}});
}

// Every widget name is the same pattern with the chart number, so area(2, ...) binds
// "vlFFOscillogram2", "ChkFFOsc2Auto", "leFFOsc2MaxValue" and so on; legends and series pair up by
// position.
OvLiveChartSpec area(int n, const QStringList &legends, const QVector<S> &series)
{
    OvLiveChartSpec c;
    c.layout = QStringLiteral("vlFFOscillogram%1").arg(n);
    c.autoBox = QStringLiteral("ChkFFOsc%1Auto").arg(n);
    c.maxEdit = QStringLiteral("leFFOsc%1MaxValue").arg(n);
    c.minEdit = QStringLiteral("leFFOsc%1MinValue").arg(n);
    c.setButton = QStringLiteral("btnFFOsc%1Set").arg(n);
    c.maxLabel = QStringLiteral("labFFOsc%1MaxValue").arg(n);
    c.minLabel = QStringLiteral("labFFOsc%1MinValue").arg(n);
    c.valueLabel = QStringLiteral("labFFOsc%1VecValue").arg(n);
    c.legends = legends;
    c.series = series;
    return c;
}

} // namespace

// The returned order, track then fast, matches the Block values Track = 0 and FastTrack = 1 that
// the button slots pass on.
QVector<OvParamBlock> OvOther2FollowFlightForm::blockTable()
{
    // 27 bytes: three floats at 0, 4 and 8, four u16 at 12 to 19, three u8 at 20 to 22 and an
    // unaligned float at 23, ending exactly at 23 + 4 = 27.
    OvParamBlock track = Tab::pageBlock("FwTrackCtrlPara", "MsgFwTrackCtrlPara", OvFW | OvQP, 0x00AA,
                                        27, "gbpFwTrackCtrlParam", "Ftcp");
    track.limitsPath = QStringLiteral("Other2FollowFlightForm/FwTrackCtrl");
    // The upload phrase carries a trailing blank, unlike the other two.
    track.log = OvParamLogLines::phrased(QStringLiteral("FW Track Ctrl parameter"),
                                         QStringLiteral("FW Track Ctrl parameter"),
                                         QStringLiteral("FW Track Ctrl parameter "));
    track.refusedText = QStringLiteral("MsgUploadingFollowFlightFailed");
    track.fields = {
        F::f32("KP", 0).doubleSpin("dsbFtcpKpValue", "KP", "labFtcpKpRange"),
        F::f32("KPn", 4).doubleSpin("dsbFtcpKpnValue", "KPN", "labFtcpKpnRange"),
        F::f32("FrameYawToTurnRate", 8).doubleSpin("dsbFtcpKpF2trValue", "FrameYawToTurnRate", "labFtcpKpF2trRange"),
        F::u16("WaitTimeSearch", 12).spin("sbFtcpDllwtSearchValue", "SearchWaitTime", "labFtcpDllwtSearchRange"),
        F::u16("WaitTimeFollow", 14).spin("sbFtcpDllwtFollowValue", "FollowWaitTime", "labFtcpDllwtFollowRange"),
        F::u16("TargetLostWaitTime", 16).spin("sbFtcpTlwtsValue", "TargetLostWaitTime", "labFtcpTlwtRange"),
        F::u16("HoverWaitTime", 18).spin("sbFtcpHwtValue", "HoverWaitTime", "labFtcpHwtRange"),
        F::u8("PitchFrameDeadZoneTh", 20).spin("sbFtcpFdztValue", "PitchFrameDeadZoneTh", "labFtcpFdztRange"),
        F::u8("YawFrameDeadZonePoint", 21).spin("sbFtcpYfdzor1Value", "YawFrameDeadZoneRange1", "labFtcpYfdzor1Range"),
        F::u8("YawFrameDeadZoneAngle", 22).spin("sbFtcpYfdzor2Value", "YawFrameDeadZoneRange2", "labFtcpYfdzor2Range"),
        F::f32("YawFrameDeadZoneOpt", 23).doubleSpin("dsbFtcpKpYfdzoValue", "YawFrameDeadZoneOpt", "labFtcpKpYfdzoRange"),
    };

    // Floats shown in whole metres (m/s).
    OvParamBlock fast = Tab::pageBlock("FwFastTrackCtrlPara", "MsgFwFastTrackCtrlPara", OvFW | OvQP,
                                       0x0187, 16, "gbpFwFastTrackCtrlParam", "Fftcp");
    fast.limitsPath = QStringLiteral("Other2FollowFlightForm/FwFastTrackCtrl");
    fast.log = OvParamLogLines::phrased(QStringLiteral("FW Fast Track Ctrl parameter"),
                                        QStringLiteral("FW Fast Track Ctrl parameter"),
                                        QStringLiteral("FW Fast Track Ctrl parameter "));
    fast.refusedText = QStringLiteral("MsgUploadingFwFastTrackCtrlFailed");
    // The floats are bound to integer spin boxes rather than double spins, which is what keeps
    // them in whole metres; four floats of 4 bytes fill the 16.
    fast.fields = {
        F::f32("Radius", 0).spin("sbFftcpRadiusValue", "Radius", "labFftcpRadiusRange"),
        F::f32("MinRadius", 4).spin("sbFftcpMinRadiusValue", "MinRadius", "labFftcpMinRadiusRange"),
        F::f32("MaxRadius", 8).spin("sbFftcpMaxRadiusValue", "MaxRadius", "labFftcpMaxRadiusRange"),
        F::f32("RadiusChangeRate", 12).spin("sbFftcpRcrValue", "RadiusChangeRate", "labFftcpRcrRange"),
    };
    return {track, fast};
}

QVector<OvLiveChartSpec> OvOther2FollowFlightForm::chartSpecs()
{
    // Offsets in the fixed-wing and the quad-plane high-rate record: side
    // distance 62/68, side speed 64/70, target turn rate 66/72, current turn
    // rate 33, target roll 54, yaw throttle (the fourth controller output of
    // a fixed wing) 81/94, halved.
    const S targetTurn = both(S::i16(0, 0.1, 1), 66, 72);
    // The current turn rate sits at 33 in both records; targetTurn and currentTurn are reused in
    // charts 2 and 3.
    const S currentTurn = both(S::i16(0, 0.1, 2), 33, 33);
    return {
        area(1, {"labFFOsc1SideDis", "labFFOsc1SideSpeed", "labFFOsc1TargetTurnDegRate"},
             {both(S::i16(0, 0.1, 1), 62, 68), both(S::i16(0, 0.01, 2).shown(2), 64, 70),
              both(S::i16(0, 0.1, 3), 66, 72)}),
        area(2, {"labFFOsc2TargetTurnDegRate", "labFFOsc2CurTurnDegRate", "labFFOsc2TargetRollAngle"},
             {targetTurn, currentTurn, both(S::i16(0, 0.1, 3), 54, 54)}),
        area(3, {"labFFOsc3TargetTurnDegRate", "labFFOsc3CurTurnDegRate", "labFFOsc3YawThrottle"},
             {targetTurn, currentTurn, both(S::u8(0, 0.5, 3).asWhole(), 81, 94)}),
    };
}

// setupUi runs first so the named editors and layouts exist before the blocks and charts are bound
// to them.
OvOther2FollowFlightForm::OvOther2FollowFlightForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::OvOther2FollowFlightForm)
{
    ui->setupUi(this);
    setBlocks(blockTable());
    for (const OvLiveChartSpec &spec : chartSpecs())
        m_charts.append(new OvLiveChart(this, spec));
}

OvOther2FollowFlightForm::~OvOther2FollowFlightForm()
{
    delete ui;
}

// The base check comes first; only FastTrack gets the extra test. It needs a board family other
// than 7 and firmware older than 2.19.0, so 2.18.x keeps the block and 2.19.0 drops it.
bool OvOther2FollowFlightForm::blockAvailable(int block) const
{
    if (!OvParamPage::blockAvailable(block))
        return false;
    if (block != FastTrack)
        return true;
    const OvStratelInstance *state = OvStratelInstance::instance();
    return state->hardwareType() != 7 && state->compareFirmwareVersion(2, 19, 0) < 0;
}

// The base blockAvailable is called, not this class's override, so the board and firmware test
// never hides a block from an export.
bool OvOther2FollowFlightForm::blockInFile(int block, bool) const
{
    // Both blocks are written whatever the board shows; an import reads
    // (and asks for) fast tracking only where the board has it.
    return OvParamPage::blockAvailable(block) && (!m_importing || isAvailable(block));
}

// The rollback sets m_importing for the duration of the base import and restores the previous
// value on any return, so blockInFile sees the import only while it runs.
bool OvOther2FollowFlightForm::importFromXmlReport(const QDomElement &parent, bool apply)
{
    const QScopedValueRollback<bool> importing(m_importing, true);
    return OvParamPage::importFromXmlReport(parent, apply);
}

bool OvOther2FollowFlightForm::importFromJsonReport(const QJsonObject &root, bool apply)
{
    const QScopedValueRollback<bool> importing(m_importing, true);
    return OvParamPage::importFromJsonReport(root, apply);
}

// Routing through the report variant with apply set means this path raises m_importing too.
bool OvOther2FollowFlightForm::importFromXml(const QDomElement &parent)
{
    return importFromXmlReport(parent, true);
}

bool OvOther2FollowFlightForm::importFromJson(const QJsonObject &root)
{
    return importFromJsonReport(root, true);
}

void OvOther2FollowFlightForm::retranslate()
{
    ui->retranslateUi(this);
    OvParamPage::retranslate();
}

// Each chart picks its per-vehicle offsets from the vehicle type passed here.
void OvOther2FollowFlightForm::onDispatchTelemetry(DispatchedTelemetryData &data)
{
    for (OvLiveChart *chart : qAsConst(m_charts))
        chart->feed(data, vehicleType());
}

// Qt's connectSlotsByName, run by setupUi, wires these on_<object>_clicked slots to the buttons.
void OvOther2FollowFlightForm::on_btnFtcpDownload_clicked() { downloadBlock(Track); }
void OvOther2FollowFlightForm::on_btnFtcpUpload_clicked() { uploadBlock(Track); }
void OvOther2FollowFlightForm::on_btnFftcpDownload_clicked() { downloadBlock(FastTrack); }
void OvOther2FollowFlightForm::on_btnFftcpUpload_clicked() { uploadBlock(FastTrack); }
