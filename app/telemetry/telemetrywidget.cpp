/*
 * Gets live telemetry from the looper thread to a page in the GUI thread, and turns the
 * controller's flight-state codes into translated texts. onReceive() walks a package's subframes
 * and checks each against the package bounds, the protocol's telemetry and airborne-data ids and
 * the page's sorted (id, length) list; it copies the first match into the mutex-guarded slot and
 * emits receiverTelemetry(). onReceiverTelemetry() copies the slot out under the same mutex and
 * calls handleTelemetry(). modeText() fills the mode, sub-mode and status strings and reaches
 * setListStatus(), landingStateText() or taxiLandingStateText() for the status. Those look up the
 * QT_TR_NOOP tables at the status minus the table's first status. onReceive() drops every package
 * while no protocol is set, so setProtocol() comes before registerWith().
 */
#include "telemetrywidget.h"

#include "msglooper.h"

#include "krprotocolbase.h"
#include "ovfcsprotocolbase.h"

#include <QtCore/QMutexLocker>
#include <QtGui/QWheelEvent>

#include <algorithm>
#include <cstring>

namespace {

// Mode-status lists: the text of status `first + i` is texts[i].
struct StatusList
{
    int first;
    int count;
    const char *const *texts;
};

// Status tables for modeText(). setListStatus() reads each one from the first status it is passed:
// FixedWingHome from 0, MultirotorHome from 1. QT_TR_NOOP only marks the source text for
// extraction; tr() translates it at lookup.
const char *const FixedWingHome[] = {QT_TR_NOOP("MsgFCSMHoming"), QT_TR_NOOP("MsgFHFSHover")};
const char *const MultirotorHome[] = {QT_TR_NOOP("MsgFHMSStart"), QT_TR_NOOP("MsgFHMSClimbing"),
                                      QT_TR_NOOP("MsgFHMSOrient"), QT_TR_NOOP("MsgFHMSHoming"),
                                      QT_TR_NOOP("MsgFHMSHovering")};
const char *const FixedWingWaypoint[] = {QT_TR_NOOP("MsgFPMFFlyingtoWaypoint"),
                                         QT_TR_NOOP("MsgFPMFHover")};
const char *const MultirotorWaypoint[] = {
    QT_TR_NOOP("MsgFPMMSlowHover"),        QT_TR_NOOP("MsgFPMMAdjustHeight"),
    QT_TR_NOOP("MsgFPMMAdjustOrient"),     QT_TR_NOOP("MsgFPMMFlyingtoWaypoint"),
    QT_TR_NOOP("MsgFPMMHoverWait"),        QT_TR_NOOP("MsgFPMMReadyHome"),
    QT_TR_NOOP("MsgFPMMHoming")};
const char *const MultirotorRoute[] = {QT_TR_NOOP("MsgFLMSHeadingControl"),
                                       QT_TR_NOOP("MsgFLMSLeteralOffsetControl")};
const char *const FixedWingRoute[] = {QT_TR_NOOP("MsgFLMSHeadingWaypoint"),
                                      QT_TR_NOOP("MsgGNCLeteralOffsetControl"),
                                      QT_TR_NOOP("MsgFLMSArriveWaypoint"),
                                      QT_TR_NOOP("MsgFLMSAdjustOrient")};
const char *const MultirotorTakeOff[] = {QT_TR_NOOP("MsgFTMSStartTakeOff"),
                                         QT_TR_NOOP("MsgFTMSCLimbing"), QT_TR_NOOP("MsgFTMSHover")};
const char *const QuadPlaneTakeOff[] = {QT_TR_NOOP("MsgFTQSTakeOff"), QT_TR_NOOP("MsgFTQSCLimbMR"),
                                        QT_TR_NOOP("MsgFTQSHover"), QT_TR_NOOP("MsgFTQSModeChanged"),
                                        QT_TR_NOOP("MsgFTQSClimbFW")};
// LandingStates is read from status 0 and TaxiLandingStates from status 1.
const char *const LandingStates[] = {QT_TR_NOOP("MsgFLMSSlowDown"), QT_TR_NOOP("MsgFLMSClambing"),
                                     QT_TR_NOOP("MsgFLMSHoming"),   QT_TR_NOOP("MsgFLMSHover"),
                                     QT_TR_NOOP("MsgFLMSDecline"),  QT_TR_NOOP("MsgFLMSLanded"),
                                     QT_TR_NOOP("MsgFLMSAimDir")};
const char *const TaxiLandingStates[] = {QT_TR_NOOP("MsgFLFSCruise"), QT_TR_NOOP("MsgFLFSRampDown"),
                                         QT_TR_NOOP("MsgFLFSThroughField"),
                                         QT_TR_NOOP("MsgFLFSDecline"), QT_TR_NOOP("MsgFLFSRool2Plan"),
                                         QT_TR_NOOP("MsgFLFSLanded")};

// The element count comes from the array type at compile time, so a table and the count passed
// with it cannot differ.
template <int N> constexpr int countOf(const char *const (&)[N]) { return N; }

} // namespace

// framePayload{} zeroes the slot, so it starts as id 0 and length 0 with an all-zero payload.
TelemetryWidget::TelemetryWidget(QWidget *parent)
    : KrPrivateWidget(parent, nullptr),
      protocol(nullptr),
      registeredLooper(nullptr),
      frameId(0),
      frameLength(0),
      framePayload{}
{
}

TelemetryWidget::~TelemetryWidget()
{
    // Once this returns the looper thread never calls onReceive() again.
    if (registeredLooper)
        registeredLooper->unregisterHandler(this);
}

void TelemetryWidget::setProtocol(OVFcsProtocolBase *p)
{
    protocol = p;
    // Emitted in the looper thread: the slot runs queued in the GUI thread.
    connect(this, &TelemetryWidget::receiverTelemetry, this, &TelemetryWidget::onReceiverTelemetry,
            Qt::UniqueConnection);
}

void TelemetryWidget::registerWith(MsgLooper *l)
{
    if (!l || registeredLooper == l)
        return;
    // Moving to another looper unregisters from the old one first, so the page is in one looper at
    // a time and the destructor knows which one to leave.
    if (registeredLooper)
        registeredLooper->unregisterHandler(this);
    registeredLooper = l;
    l->registerHandler(this);
}

// Does nothing here; a page overrides it to decode the parked subframe.
void TelemetryWidget::handleTelemetry(const uchar *, uchar, uchar)
{
}

void TelemetryWidget::setDecodable(const QVector<QPair<int, int>> &subframes)
{
    decodable.clear();
    for (const auto &s : subframes)
        decodable.append(quint16((s.first & 0xFF) << 8 | (s.second & 0xFF)));
    std::sort(decodable.begin(), decodable.end());
}

bool TelemetryWidget::decodes(uchar id, uchar length) const
{
    // An empty list accepts every pair. Otherwise the packed pair must be present: id 0x21 at
    // length 40 (0x2128) matches, but at length 41 (0x2129) it does not.
    return decodable.isEmpty()
           || std::binary_search(decodable.cbegin(), decodable.cend(), quint16(id << 8 | length));
}

void TelemetryWidget::onReceive(const tdu1 *package, int len, bool ok)
{
    // Drops failed or empty packages, and every package that arrives before setProtocol().
    if (!ok || !package || len <= 0 || !protocol)
        return;
    // Every subframe is bounded by the package: one that claims more bytes
    // than the package holds ends the walk and is never copied.
    const int n = KrProtocolBase::getFrameNum(package, len);
    for (int i = 0; i < n; ++i) {
        uchar reported = 0;
        const uchar *p = KrProtocolBase::getFrameAt(package, len, uchar(i), reported);
        if (!p || p + 2 > package + len)
            return;
        const uchar id = p[0];
        const uchar length = p[1];
        // The payload follows the two header bytes. A subframe 10 bytes into a 50-byte package
        // with length 40 needs 52 bytes, so it ends the walk.
        if (p + 2 + length > package + len)
            return;
        // Ids that are neither telemetry nor airborne data are passed over, and the walk goes on
        // to the next subframe.
        if (!protocol->isTelemetryData(id) && !protocol->isAirborneData(id))
            continue;
        // A telemetry subframe the page has no decoder for does not hide a
        // decodable one behind it.
        if (!decodes(id, length))
            continue;
        {
            // length is at most 255, so the copy fits the 256-byte slot. The lock keeps the GUI
            // thread from reading id, length and payload while only some of them are written.
            QMutexLocker lock(&frameLock);
            frameId = id;
            frameLength = length;
            std::memcpy(framePayload, p + 2, length);
        }
        // Emitted after the lock is released. Only the first decodable subframe of a package is
        // parked; the rest of the package is not looked at.
        emit receiverTelemetry();
        return;
    }
}

void TelemetryWidget::onReceiverTelemetry()
{
    // The slot is copied into a stack buffer under the lock, so handleTelemetry() runs without the
    // lock and the looper can park the next subframe meanwhile. Emits that queue up before this
    // runs each read the newest slot content.
    uchar id = 0;
    uchar length = 0;
    uchar payload[sizeof framePayload];
    {
        QMutexLocker lock(&frameLock);
        id = frameId;
        length = frameLength;
        std::memcpy(payload, framePayload, length);
    }
    handleTelemetry(payload, length, id);
}

void TelemetryWidget::wheelEvent(QWheelEvent *event)
{
    // A wheel turn over the page never scrolls what holds it.
    event->accept();
}

int TelemetryWidget::vehicleType() const
{
    // Returns 0 without a protocol, so modeText() takes neither its type 1 nor its type 2 texts.
    return protocol ? protocol->protocolType() : 0;
}

QString TelemetryWidget::fallBack(int n)
{
    // For n = 5: the translation of MsgFCSMUnknown followed by ": 5".
    return QStringLiteral("%1: %2").arg(tr("MsgFCSMUnknown")).arg(n);
}

void TelemetryWidget::setListStatus(uchar t, const char *const *texts, int count, int first)
{
    // Status t maps to texts[t - first] when inside the table, otherwise to t as a number. With
    // MultirotorHome (first 1, five entries) status 3 gives MsgFHMSOrient, while 0 and 6 give "0"
    // and "6".
    const int i = int(t) - first;
    modeStatusString = i >= 0 && i < count ? tr(texts[i]) : QString::number(t);
}

void TelemetryWidget::modeText(uchar mode, uchar modeStatus)
{
    // Mode 0x52 gives controller mode h = 5 and sub-mode s = 2.
    const int h = mode >> 4;
    const int s = mode & 0x0F;
    const uchar t = modeStatus;
    const int type = vehicleType();
    // fw is only type 2 and mr only type 1; type 3, or no protocol, is neither.
    const bool fw = type == 2;
    const bool mr = type == 1;
    const QString number = QString::number(t);
    // Passes each table with its compile-time count, so every list call below names only the first
    // status.
    auto list = [this, t](const auto &texts, int first) {
        setListStatus(t, texts, countOf(texts), first);
    };

    switch (h) {
    case 1: modeString = tr("MsgGNCWait"); break;
    case 2: modeString = tr("MsgGNCYoke"); break;
    case 3: modeString = tr("MsgGNCHover"); break;
    case 4: modeString = tr("MsgGNCHome"); break;
    case 5: modeString = tr("MsgFPSWaypoint"); break;
    case 6: modeString = tr("MsgGNCRoute"); break;
    case 7: modeString = tr("MsgGNCTakeOff"); break;
    case 8: modeString = tr("MsgGNCLand"); break;
    default:
        // A controller mode without a text: named with its number.
        modeString = QStringLiteral("%1: %2").arg(tr("MsgFCMUnknown")).arg(h);
        // An unknown mode sets the sub-mode and status as well. 0x93 gives mode "…: 9", sub-mode
        // "…: 3" and the status as a number.
        subModeString = fallBack(s);
        modeStatusString = number;
        return;
    }

    // The sub-mode; a sub-mode without a text gets the fall-back form and
    // the status as a number unless a case below says otherwise.
    subModeString = fallBack(s);
    modeStatusString = number;
    switch (h) {
    case 1:
        if (s == 0)
            subModeString = tr("MsgFCSMGroundMantain");
        else if (s == 1)
            subModeString = tr("MsgFCSMReadyToTakeOffRC");
        break;
    case 2:
        switch (s) {
        // Sub-modes 1 to 3 choose by fw and 4 to 6 by mr. A type that fails the test takes the
        // second text of the pair.
        case 1: subModeString = fw ? tr("MsgFCSMSurfaceRC") : tr("MsgFCSMSurfaceRCFW"); break;
        case 2:
            subModeString = fw ? tr("MsgFCSMAtttitudeThrottleRC") : tr("MsgFCSMAttitudeThrottleRCFW");
            break;
        case 3:
            subModeString = fw ? tr("MsgFCSMAttitudeAirspeedRC") : tr("MsgFCSMAttitudeAirspeedRCFW");
            break;
        case 4: subModeString = mr ? tr("MsgFCSMAttitudeRC") : tr("MsgFCSMAttitudeRCMR"); break;
        case 5:
            subModeString = mr ? tr("MsgFCSMAttitudePositionRC") : tr("MsgFCSMAttitudePositionRCMR");
            break;
        case 6:
            subModeString = mr ? tr("MsgFCSMVelocityPositionRC") : tr("MsgFCSMVelocityPositionRCMR");
            break;
        default: break;
        }
        break;
    case 3:
        if (s == 1)
            subModeString = tr("MsgFCSMHoverLeft");
        else if (s == 2)
            subModeString = tr("MsgFCSMHoverRight");
        else if (s == 3)
            subModeString = tr("MsgFCSMHoverEight");
        break;
    case 4:
        // Sub-mode 0 reads FixedWingHome from status 0, and sub-mode 1 reads MultirotorHome from
        // status 1, whatever the vehicle type. 0x41 with status 5 gives MsgFHMSHovering.
        if (s == 0) {
            subModeString = fw ? tr("MsgGNCHome") : tr("MsgFCSMHomingFW");
            list(FixedWingHome, 0);
        } else if (s == 1) {
            subModeString = tr("MsgGNCHome");
            list(MultirotorHome, 1);
        } else if (s == 2) {
            // No status of its own: nothing of an earlier mode stays.
            subModeString = tr("MsgFCSMUrgentHomeFlameouted");
            modeStatusString.clear();
        }
        break;
    case 5:
        // 0x51 with status 7 gives MsgFPMMHoming, the last of MultirotorWaypoint's seven entries.
        if (s == 0) {
            subModeString = fw ? tr("MsgFPSWaypoint") : tr("MsgFPSWaypointFW");
            list(FixedWingWaypoint, 0);
        } else if (s == 1) {
            subModeString = tr("MsgFPSWaypoint");
            list(MultirotorWaypoint, 1);
        }
        break;
    case 6:
        subModeString = tr("MsgGNCRoute");
        // The route table is chosen by vehicle type alone, whatever the sub-mode; any type but 1
        // uses FixedWingRoute.
        if (mr)
            list(MultirotorRoute, 0);
        else
            list(FixedWingRoute, 0);
        break;
    case 7:
        if (s == 1) {
            subModeString = tr("MsgFCSMTakeOffMR");
            list(MultirotorTakeOff, 1);
        } else if (s == 2 || s == 3) {
            subModeString = s == 2 ? tr("MsgFCSMCatapultTakeOff") : tr("MsgFCSMTaxiingTakeOff");
            modeStatusString.clear();
        } else if (s == 4) {
            subModeString = tr("MsgFCSMTakeOff");
            // QuadPlaneTakeOff starts at status 1, so status 4 gives MsgFTQSModeChanged.
            list(QuadPlaneTakeOff, 1);
        }
        break;
    case 8:
        switch (s) {
        // Sub-modes 1 to 4 share LandingStates. Parachute landing keeps the numeric status. An
        // unknown sub-mode is written with the number in brackets, unlike fallBack()'s colon form.
        case 1:
            subModeString = mr ? tr("MsgFCSMLevelLand") : tr("MsgFCSMLevelLandMR");
            landingStateText(t);
            break;
        case 2:
            subModeString = mr ? tr("MsgFCSMTopLand") : tr("MsgFCSMTopLandMR");
            landingStateText(t);
            break;
        case 3:
            subModeString = mr ? tr("MsgFCSMHomeLand") : tr("MsgFCSMHomeLandMR");
            landingStateText(t);
            break;
        case 4:
            subModeString = tr("MsgFCSMRuleLand");
            landingStateText(t);
            break;
        case 5:
            subModeString = tr("MsgFCSMParachuteLand");
            break;
        case 6:
            subModeString = tr("MsgFCSMTaxiingLand");
            // Can overwrite all three strings when the status is outside its table.
            taxiLandingStateText(t);
            break;
        default:
            subModeString = QStringLiteral("%1(%2)").arg(tr("MsgFCSMUnknown")).arg(s);
            break;
        }
        break;
    default:
        break;
    }
}

void TelemetryWidget::landingStateText(uchar state)
{
    // Statuses 0 to 6 are named; status 5 gives MsgFLMSLanded, and 7 or above gives the number.
    setListStatus(state, LandingStates, countOf(LandingStates), 0);
}

void TelemetryWidget::taxiLandingStateText(uchar state)
{
    // Only statuses 1 to 6 are named. Any other, such as 0 or 7, also replaces the mode and
    // sub-mode with their unknown texts and leaves the status as a number.
    if (state >= 1 && state <= countOf(TaxiLandingStates)) {
        setListStatus(state, TaxiLandingStates, countOf(TaxiLandingStates), 1);
        return;
    }
    modeString = tr("MsgFCMUnknown");
    subModeString = tr("MsgFCSMUnknown");
    modeStatusString = QString::number(state);
}

QString TelemetryWidget::flightPhaseText(uchar phase)
{
    // The text is stored in flightPhaseString as well as returned, so flightPhaseTextString()
    // gives the last phase set. Any phase outside 1 to 4 is unknown.
    switch (phase) {
    case 1: flightPhaseString = tr("MsgFCPGround"); break;
    case 2: flightPhaseString = tr("MsgFCPTakeOff"); break;
    case 3: flightPhaseString = tr("MsgFCPCruise"); break;
    case 4: flightPhaseString = tr("MsgFCPLand"); break;
    default: flightPhaseString = tr("MsgFCPUnknown"); break;
    }
    return flightPhaseString;
}

QString TelemetryWidget::gpsFixText(uchar fix) const
{
    // Bits 0–6 are the fix kind and bit 7 picks the high or low suffix. Kinds 0 and 6 return a
    // fixed text with no suffix. 0x83 gives the 3D text, " | " and the high text; 0x05 gives the
    // RTK text and the low text. Kinds without a case (1, 7 and up) leave base empty, so the
    // result starts with " | ".
    const int k = fix & 0x7F;
    if (k == 0)
        return tr("LabGpsUnlocate");
    if (k == 6)
        return tr("LabGpsRtkHiLocate");
    QString base;
    switch (k) {
    case 2: base = tr("LabGps2DLocate"); break;
    case 3: base = tr("LabGps3DLocate"); break;
    case 4: base = tr("LabGpsPseudoDPLocate"); break;
    case 5: base = tr("LabGpsRtkLocate"); break;
    default: break;
    }
    return base + QStringLiteral(" | %1").arg((fix & 0x80) ? tr("LabGpsHiLocate") : tr("LabGpsLowLocate"));
}
