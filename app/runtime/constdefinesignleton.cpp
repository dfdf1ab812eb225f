/*
 * Turns numeric flight status codes into translated display strings. Constant tables pair codes
 * with untranslated keys. Most methods find a key by a linear scan of the low byte, pass it
 * through tr() at call time, and fall back to the raw number, or to an empty string for photo
 * actions, when nothing matches. Composite texts start with the flight-phase text and join the
 * mode, sub-mode and state parts with " - " and " : ". The methods read only these constant
 * tables, so the shared instance from instance() holds no changing state.
 */
#include "constdefinesignleton.h"

#include <cstddef>

namespace {

// QT_TRANSLATE_NOOP only marks each key for extraction under the context ConstDefineSignleton and
// yields the literal unchanged. Translation happens later, when tr() receives the stored pointer.
#define CDS_TR(text) QT_TRANSLATE_NOOP("ConstDefineSignleton", text)

// One row of a lookup table. Rows are scanned in order and the first matching code wins.
struct CodeText
{
    int code;
    // Points at a string literal, so it stays valid for the whole program.
    const char *text;
};

// Phase codes 1 to 4. Any other low byte, 0 included, is reported as unknown with its number.
const CodeText kPhases[] = {
    {1, CDS_TR("MsgFlightPhaseGround")},
    {2, CDS_TR("MsgFlightPhaseTakeOff")},
    {3, CDS_TR("MsgFlightPhaseCruise")},
    {4, CDS_TR("MsgFlightPhaseLand")},
};

const CodeText kLandStates[] = {
    {0, CDS_TR("MsgFLMSSlowDown")},
    {1, CDS_TR("MsgFLMSClambing")},
    {2, CDS_TR("MsgFLMSHoming")},
    {3, CDS_TR("MsgFLMSHover")},
    {4, CDS_TR("MsgFLMSDecline")},
    {5, CDS_TR("MsgFLMSLanded")},
    {6, CDS_TR("MsgFLMSAimDir")},
};

// Source codes fit the 3-bit field that switchMarkText extracts. 0 and 4 to 7 have no entry.
const CodeText kSwitchSources[] = {
    {1, CDS_TR("MsgMarkGcs")},
    {2, CDS_TR("MsgMarkJoystick")},
    {3, CDS_TR("MsgMarkGNC")},
};

// Reason codes 1 to 21 fit the 5-bit field, which allows up to 31. 0 and 22 to 31 have no text.
const CodeText kSwitchReasons[] = {
    {1, CDS_TR("MsgMarkInitial")},
    {2, CDS_TR("MsgMarkManualSwitch")},
    {3, CDS_TR("MsgMarkLostRC")},
    {4, CDS_TR("MsgMarkJumpRoutes")},
    {5, CDS_TR("MsgMakeTakeOffDone")},
    {6, CDS_TR("MsgMarkParachute")},
    {7, CDS_TR("MsgMarkLandDone")},
    {8, CDS_TR("MsgMarkSysVoltTooLow")},
    {9, CDS_TR("MsgMarkSysVoltTooLowP2")},
    {10, CDS_TR("MsgMarkServoVoltTooLowP2")},
    {11, CDS_TR("MsgMarkBatteryTooLow")},
    {12, CDS_TR("MsgMarkBatTooLowP2")},
    {13, CDS_TR("MsgMarkLostDatalink")},
    {14, CDS_TR("MsgMarkATRKTooLarge")},
    {15, CDS_TR("MsgMarkUrgBrkWithYoke")},
    {16, CDS_TR("MsgMarkHoverDone")},
    {17, CDS_TR("MsgMarkEngFlamoutProt")},
    {18, CDS_TR("MsgMarkSwitchFwMode")},
    {19, CDS_TR("MsgMarkSwitchMrMode")},
    {20, CDS_TR("MsgMarkArrLandPoint")},
    {21, CDS_TR("MsgQpCrashProtect")},
};

// Mode 1 (waiting), by sub-mode.
const CodeText kWaitSubModes[] = {
    {0, CDS_TR("MsgFCSMGroundMantain")},
    {1, CDS_TR("MsgFCSMReadyToTakeOffRC")},
};

// Mode 2 (yoke), by sub-mode: the fixed-wing sub-modes 1..3 carry their own
// names on a fixed wing, the multirotor sub-modes 4..6 on a multirotor; every
// other vehicle type shows the suffixed names.
const CodeText kYokeOwnType[] = {
    {1, CDS_TR("MsgFCSMSurfaceRC")},
    {2, CDS_TR("MsgFCSMAtttitudeThrottleRC")},
    {3, CDS_TR("MsgFCSMAttitudeAirspeedRC")},
    {4, CDS_TR("MsgFCSMAttitudeRC")},
    {5, CDS_TR("MsgFCSMAttitudePositionRC")},
    {6, CDS_TR("MsgFCSMVelocityPositionRC")},
};
// Holds the suffixed names for sub-modes 1 to 6. flightStatusText chooses between this table and
// the one above by vehicle type.
const CodeText kYokeOtherType[] = {
    {1, CDS_TR("MsgFCSMSurfaceRCFW")},
    {2, CDS_TR("MsgFCSMAttitudeThrottleRCFW")},
    {3, CDS_TR("MsgFCSMAttitudeAirspeedRCFW")},
    {4, CDS_TR("MsgFCSMAttitudeRCMR")},
    {5, CDS_TR("MsgFCSMAttitudePositionRCMR")},
    {6, CDS_TR("MsgFCSMVelocityPositionRCMR")},
};

// Mode 3 (hover), by sub-mode.
const CodeText kHoverSubModes[] = {
    {1, CDS_TR("MsgFCSMHoverLeft")},
    {2, CDS_TR("MsgFCSMHoverRight")},
    {3, CDS_TR("MsgFCSMHoverEight")},
};

// Mode 4 (home), sub-mode 1, by state.
const CodeText kHomeStates[] = {
    {1, CDS_TR("MsgFHMSStart")},
    {2, CDS_TR("MsgFHMSClimbing")},
    {3, CDS_TR("MsgFHMSOrient")},
    {4, CDS_TR("MsgFHMSHoming")},
    {5, CDS_TR("MsgFHMSHovering")},
};

// Mode 5 (waypoint), by state of sub-mode 0 and of sub-mode 1.
const CodeText kWaypointFlyStates[] = {
    {0, CDS_TR("MsgFPMFFlyingtoWaypoint")},
    {1, CDS_TR("MsgFPMFHover")},
};
const CodeText kWaypointMoveStates[] = {
    {1, CDS_TR("MsgFPMMSlowHover")},
    {2, CDS_TR("MsgFPMMAdjustHeight")},
    {3, CDS_TR("MsgFPMMAdjustOrient")},
    {4, CDS_TR("MsgFPMMFlyingtoWaypoint")},
    {5, CDS_TR("MsgFPMMHoverWait")},
    {6, CDS_TR("MsgFPMMReadyHome")},
    {7, CDS_TR("MsgFPMMHoming")},
};

// Mode 6 (route), by state: multirotor and the other types.
const CodeText kRouteStatesMr[] = {
    {0, CDS_TR("MsgFLMSHeadingWaypoint")},
    {1, CDS_TR("MsgFLMSFlyToWaypoint")},
    {2, CDS_TR("MsgFLMSArriveWaypoint")},
    {3, CDS_TR("MsgFLMSAdjustOrient")},
};
// Only states 0 and 1 have text here, so higher states print as numbers.
const CodeText kRouteStatesOther[] = {
    {0, CDS_TR("MsgFLMSHeadingControl")},
    {1, CDS_TR("MsgFLMSLeteralOffsetControl")},
};

// Mode 7 (take-off), by state of sub-mode 1 and of sub-mode 4.
const CodeText kTakeOffStates[] = {
    {1, CDS_TR("MsgFTMSStartTakeOff")},
    {2, CDS_TR("MsgFTMSCLimbing")},
    {3, CDS_TR("MsgFTMSHover")},
};
// Used for take-off sub-mode 4. It has two more states than kTakeOffStates.
const CodeText kQpTakeOffStates[] = {
    {1, CDS_TR("MsgFTQSTakeOff")},
    {2, CDS_TR("MsgFTQSCLimbMR")},
    {3, CDS_TR("MsgFTQSHover")},
    {4, CDS_TR("MsgFTQSModeChanged")},
    {5, CDS_TR("MsgFTQSClimbFW")},
};

// Mode 8 (landing), sub-mode 6 (taxiing), by state.
const CodeText kTaxiLandStates[] = {
    {1, CDS_TR("MsgFLFSCruise")},
    {2, CDS_TR("MsgFLFSRampDown")},
    {3, CDS_TR("MsgFLFSThroughField")},
    {4, CDS_TR("MsgFLFSDecline")},
    {5, CDS_TR("MsgFLFSRool2Plan")},
    {6, CDS_TR("MsgFLFSLanded")},
};

// Code 0 has its own text here.
const CodeText kPhotoActions[] = {
    {0, CDS_TR("MsgNoneAction")},
    {1, CDS_TR("MsgEquidistantTakePhoto")},
    {2, CDS_TR("MsgIsochronousTakePhoto")},
    {3, CDS_TR("MsgStopTakePhoto")},
};

#undef CDS_TR

// N is deduced from the array, so the loop walks exactly the table's rows without a separate
// count.
template <std::size_t N>
const char *lookup(const CodeText (&table)[N], int code)
{
    for (const CodeText &entry : table) {
        if (entry.code == code)
            return entry.text;
    }
    // A miss returns nullptr, and every caller checks for it before calling tr().
    return nullptr;
}

int lowByte(int value)
{
    // Keeps bits 0-7, so 0x103 becomes 3 and -1 becomes 255.
    return value & 0xFF;
}

QString number(int value)
{
    return QString::number(value);
}

QString twoParts(const QString &phase, const QString &text)
{
    // The multi-argument arg() fills all placeholders in one pass, so a '%' inside a translated
    // part is not expanded again.
    return QStringLiteral("%1 - %2").arg(phase, text);
}

QString threeParts(const QString &phase, const QString &mode, const QString &third)
{
    return QStringLiteral("%1 - %2 : %3").arg(phase, mode, third);
}

// Parts P, M, X and Y give "P - M : X : Y".
QString fourParts(const QString &phase, const QString &mode, const QString &third,
                  const QString &fourth)
{
    return QStringLiteral("%1 - %2 : %3 : %4").arg(phase, mode, third, fourth);
}

} // namespace

// The function-local static is created on the first call, initialised only once even with
// concurrent callers, and destroyed at program exit.
ConstDefineSignleton *ConstDefineSignleton::instance()
{
    static ConstDefineSignleton texts;
    return &texts;
}

// Has no QObject parent, so the static in instance() alone owns it.
ConstDefineSignleton::ConstDefineSignleton()
    : QObject(nullptr)
{
}

// Only the low byte counts, so 0x0103 reads as phase 3, and 9 gives the unknown text followed by
// ": 9".
QString ConstDefineSignleton::flightPhaseText(int phase) const
{
    const int code = lowByte(phase);
    if (const char *text = lookup(kPhases, code))
        return tr(text);
    return QStringLiteral("%1: %2").arg(tr("MsgFlightPhaseUnknown"), number(code));
}

// Builds "phase - land : manner : state". A state missing from kLandStates, such as 9, prints as
// 9.
QString ConstDefineSignleton::landStateText(int state, int phase, const QString &landManner) const
{
    const int code = lowByte(state);
    const char *text = lookup(kLandStates, code);
    return fourParts(flightPhaseText(phase), tr("MsgGNCLand"), landManner,
                     text ? tr(text) : number(code));
}

// Dispatches on the low bytes of flightMode, subMode and state. Unknown modes and some unmatched
// home states return generic.
QString ConstDefineSignleton::flightStatusText(int vehicleType, int flightMode, int subMode,
                                               int state, int phase) const
{
    const int mode = lowByte(flightMode);
    const int sub = lowByte(subMode);
    const int st = lowByte(state);
    // This text is the prefix of every result except mode 7 with an unlisted sub-mode. Landing
    // sub-modes 1 to 4 get the same text from landStateText.
    const QString p = flightPhaseText(phase);

    // The text of a code from a table, or the code itself as a number.
    auto textOr = [](const char *text, int code) { return text ? tr(text) : number(code); };
    // For example, phase P, mode 9, sub-mode 0 and state 2 give "P - 9 : 0 : 2".
    const QString generic = fourParts(p, number(mode), number(sub), number(st));

    switch (mode) {
    case 1:
        return threeParts(p, tr("MsgGNCWait"), textOr(lookup(kWaitSubModes, sub), sub));

    case 2: {
        // For sub-modes 1 to 3 the own-type table applies only when vehicleType is 2, and for any
        // other sub-mode only when it is 1. So type 2 with sub-mode 4 reads kYokeOtherType, and
        // sub-mode 0 or 7 matches neither table and prints as a number.
        const bool ownType = (sub >= 1 && sub <= 3) ? vehicleType == 2 : vehicleType == 1;
        const char *text = lookup(ownType ? kYokeOwnType : kYokeOtherType, sub);
        return threeParts(p, tr("MsgGNCYoke"), textOr(text, sub));
    }

    case 3:
        return threeParts(p, tr("MsgGNCHover"), textOr(lookup(kHoverSubModes, sub), sub));

    case 4: {
        const QString home = tr("MsgGNCHome");
        switch (sub) {
        case 0:
            // Type 2 shows states 0 and 1 as the same homing text, while other types split them
            // into homing and hover below.
            if (vehicleType == 2) {
                if (st == 0 || st == 1)
                    return threeParts(p, home, tr("MsgFCSMHoming"));
                return generic;
            }
            if (st == 0)
                return fourParts(p, home, tr("MsgFCSMHomingFW"), tr("MsgFHFSHoming"));
            if (st == 1)
                return fourParts(p, home, tr("MsgFCSMHomingFW"), tr("MsgFHFSHover"));
            return generic;
        case 1:
            if (const char *text = lookup(kHomeStates, st))
                return threeParts(p, home, tr(text));
            return generic;
        case 2:
            // Sub-mode 2 ignores the state.
            return threeParts(p, home, tr("MsgFCSMUrgentHomeFlameouted"));
        default:
            // Keeps the home text and prints sub-mode and state as numbers, whereas generic also
            // prints the mode number.
            return fourParts(p, home, number(sub), number(st));
        }
    }

    case 5: {
        const QString waypoint = tr("MsgFPSWaypoint");
        if (sub == 0)
            return threeParts(p, waypoint, textOr(lookup(kWaypointFlyStates, st), st));
        if (sub == 1)
            return threeParts(p, waypoint, textOr(lookup(kWaypointMoveStates, st), st));
        return fourParts(p, waypoint, number(sub), number(st));
    }

    case 6: {
        // Type 1 uses the four-state table and every other type the two-state one, so state 3 on
        // type 2 prints as 3.
        const char *text = vehicleType == 1 ? lookup(kRouteStatesMr, st)
                                            : lookup(kRouteStatesOther, st);
        return threeParts(p, tr("MsgGNCRoute"), textOr(text, st));
    }

    case 7: {
        const QString takeOff = tr("MsgFCSMTakeOff");
        switch (sub) {
        case 1:
            return threeParts(p, takeOff, textOr(lookup(kTakeOffStates, st), st));
        case 2:
            // Catapult and taxiing take-off carry no state part.
            return twoParts(p, tr("MsgFCSMCatapultTakeOff"));
        case 3:
            return twoParts(p, tr("MsgFCSMTaxiingTakeOff"));
        case 4:
            return threeParts(p, takeOff, textOr(lookup(kQpTakeOffStates, st), st));
        default:
            // Sub-mode 0 and sub-modes 5 and up return the bare take-off text, without the phase
            // prefix.
            return takeOff;
        }
    }

    case 8: {
        const QString land = tr("MsgGNCLand");
        switch (sub) {
        case 1:
            // Type 1 gets the unsuffixed manner key and every other type the MR-suffixed one.
            // landStateText then builds its own phase prefix from the unmasked phase.
            return landStateText(st, phase,
                                 vehicleType == 1 ? tr("MsgFCSMLevelLand") : tr("MsgFCSMLevelLandMR"));
        case 2:
            return landStateText(st, phase,
                                 vehicleType == 1 ? tr("MsgFCSMTopLand") : tr("MsgFCSMTopLandMR"));
        case 3:
            return landStateText(st, phase,
                                 vehicleType == 1 ? tr("MsgFCSMHomeLand") : tr("MsgFCSMHomeLandMR"));
        case 4:
            // Rule landing uses one manner for every vehicle type.
            return landStateText(st, phase, tr("MsgFCSMRuleLand"));
        case 5:
            return threeParts(p, land, tr("MsgFCSMParachuteLand"));
        case 6:
            // Taxi landing reads its own state table instead of kLandStates.
            return fourParts(p, land, tr("MsgFCSMTaxiingLand"),
                             textOr(lookup(kTaxiLandStates, st), st));
        default:
            return fourParts(p, land, number(sub), number(st));
        }
    }

    default:
        return generic;
    }
}

QString ConstDefineSignleton::switchMarkText(int mark) const
{
    // Bits 5-7 hold the source and bits 0-4 the reason. For example, mark 0x43 gives source 2 and
    // reason 3, that is the MsgMarkJoystick and MsgMarkLostRC texts.
    const int source = (mark >> 5) & 0x07;
    const int reason = mark & 0x1F;

    QString text;
    // An unknown source such as 0 shows the unknown text with the number in parentheses.
    if (const char *sourceText = lookup(kSwitchSources, source))
        text = tr(sourceText);
    else
        text = QStringLiteral("%1(%2)").arg(tr("MsgMarkUnknown"), number(source));

    text += QStringLiteral(" | ");
    // An unknown reason adds nothing, so the result then ends with the separator.
    if (const char *reasonText = lookup(kSwitchReasons, reason))
        text += tr(reasonText);
    return text;
}

// Route 3, waypoint 5 and loop count 1 give "<route>: 3, <waypoint>: 5, <looper>: 1", where the
// labels are translated.
QString ConstDefineSignleton::routeWaypointText(int route, int waypoint, int loopCount) const
{
    return QStringLiteral("%1: %2, %3: %4, %5: %6")
        .arg(tr("MsgRoute"), number(route), tr("MsgWaypoint"), number(waypoint), tr("MsgLooper"),
             number(loopCount));
}

// Maps index 1, 2 and 3 to the codes 4, 6 and 8 that jumpModeText names. Any other index gives 0,
// which jumpModeText shows as the no-jump text.
int ConstDefineSignleton::jumpModeCode(int index) const
{
    switch (index) {
    case 1:
        return 4;
    case 2:
        return 6;
    case 3:
        return 8;
    default:
        return 0;
    }
}

QString ConstDefineSignleton::jumpModeText(int flightMode) const
{
    switch (flightMode) {
    case 4:
        return tr("MsgGNCHomeMode");
    case 6:
        return tr("MsgGNCRouteMode");
    case 8:
        return tr("MsgGNCLandMode");
    default:
        return tr("MsgGNCNotJump");
    }
}

// Any non-zero value selects the first text, not only 1.
QString ConstDefineSignleton::liftText(int slope) const
{
    return slope ? tr("MsgSlopeLift") : tr("MsgImmediateLift");
}

QString ConstDefineSignleton::turnText(int onPoint) const
{
    return onPoint ? tr("MsgTurnOnPoint") : tr("MsgTurnCoOrdination");
}

QString ConstDefineSignleton::waypointPhotoText(int take) const
{
    return take ? tr("MsgImmediateTakePhoto") : tr("MsgNoneAction");
}

QString ConstDefineSignleton::photoActionText(int action) const
{
    if (const char *text = lookup(kPhotoActions, action))
        return tr(text);
    // Unlike the other lookups, a miss here returns an empty string instead of the number.
    return QString();
}
