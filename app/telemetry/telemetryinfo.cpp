/*
 * Turns flight-controller status bytes into display texts: navigation mode, mode name, mode with
 * sub-state, protection state and the active error flags. One shared instance is made on first
 * use. The texts are translation ids passed through tr(). Unknown values give an empty string,
 * except in modeName, which reports the number.
 */
#include "telemetryinfo.h"

#include <QtCore/QStringList>

TelemetryInfo *TelemetryInfo::instance()
{
    static TelemetryInfo info;
    return &info;
}

QString TelemetryInfo::navModeText(int status) const
{
    // Only bit 0 counts: status 3 gives GPS, status 2 gives AHRS.
    return (status & 1) ? QStringLiteral("GPS") : QStringLiteral("AHRS");
}

QString TelemetryInfo::modeName(uchar mode) const
{
    switch (mode) {
    case 1: return tr("FC_WAITING");
    case 3: return tr("FC_GYRO_STABILITY");
    case 4: return tr("FC_ATTI_REMOTE");
    case 5: return tr("FC_POS_ATTI_REMOTE");
    case 6: return tr("FC_POS_VEL_REMOTE");
    case 7: return tr("FC_HOME");
    case 8: return tr("FC_POINT");
    case 9: return tr("FC_LINE");
    case 10: return tr("FC_LAND");
    case 11: return tr("FC_FOLLOW");
    default:
        // Unlisted modes show the unknown text with the number; mode 12 gives that text, ": " and
        // 12.
        return QStringLiteral("%1: %2").arg(tr("MsgFCMUnknown")).arg(int(mode));
    }
}

QString TelemetryInfo::modeDetailName(uchar mode, uchar state) const
{
    // Unnamed modes give an empty string here rather than modeName's unknown-mode text.
    if (mode == 0 || mode == 2 || mode > 11)
        return QString();
    QString detail;
    switch (mode) {
    case 6:
        if (state == 0) detail = tr("FC_POS_JUNIOR");
        else if (state == 1) detail = tr("FC_POS_SENIOR");
        break;
    case 7:
        switch (state) {
        case 1: detail = tr("FC_HOME_STARTING"); break;
        case 2: detail = tr("FC_HOME_CLIMBING"); break;
        case 3: detail = tr("FC_HOME_AIMING"); break;
        case 4: detail = tr("FC_HOME_RETURNING"); break;
        case 5: detail = tr("FC_HOME_HOVERING"); break;
        case 6: detail = tr("FC_HOME_DECLINING"); break;
        case 7: detail = tr("FC_HOME_SHUTDOWN"); break;
        default: break;
        }
        break;
    case 8:
        if (state == 0) detail = tr("FC_POINT_SURROUND");
        else if (state == 2) detail = tr("FC_POINT_RETURNLOCK");
        break;
    case 10:
        if (state == 1) detail = tr("FC_LAND_STARTING");
        else if (state == 2) detail = tr("FC_LAND_DECLINING");
        else if (state == 3) detail = tr("FC_LAND_SHUTDOWN");
        break;
    case 11:
        if (state == 0) detail = tr("FC_FOLLOW_SURROUND");
        else if (state == 1) detail = tr("FC_FOLLOW_TRACING");
        break;
    // Modes 1, 3, 4, 5 and 9 have no sub-states and show the name alone.
    default:
        return modeName(mode);
    }
    // A state with no text still gets the separator: mode 7 with state 0 gives the home name
    // followed by " - ".
    return modeName(mode) + QStringLiteral(" - ") + detail;
}

QString TelemetryInfo::protectionStateName(uchar state, uchar value) const
{
    switch (state) {
    case 1: return tr("CL_NORMAL");
    case 2: return tr("CL_LC_RETURN");
    case 3: return tr("CL_LC_LAND");
    case 4: return tr("CL_LG_LANDING");
    // Only states 5 and 7 append the value after a colon.
    case 5: return tr("CL_LP_RETURN") + QStringLiteral(": %1").arg(int(value));
    case 6: return tr("CL_LP_RETRUNING");
    case 7: return tr("CL_LP_LAND") + QStringLiteral(": %1").arg(int(value));
    case 8: return tr("CL_LP_LANDING");
    case 9: return tr("CL_NOFLY_LAND");
    case 10: return tr("CL_SENSOR_BAD");
    default: return QString();
    }
}

QString TelemetryInfo::errorFlagsText(uchar flags) const
{
    QStringList active;
    // A flag is active when its bit is clear. For example, flags 0x10 list EF_LOST_CTRL and
    // EF_FM_UNLOC, joined by "; ".
    if (!(flags & 0x01))
        active << tr("EF_LOST_CTRL");
    if (!(flags & 0x10))
        active << tr("EF_FM_DISC");
    if (!(flags & 0x20))
        active << tr("EF_FM_UNLOC");
    return active.join(QStringLiteral("; "));
}
