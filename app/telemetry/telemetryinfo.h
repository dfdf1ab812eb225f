#ifndef TELEMETRYINFO_H
#define TELEMETRYINFO_H

#include <QtCore/QObject>
#include <QtCore/QString>

// Texts of the controller's state codes that do not belong to one page: the
// navigation mode (telemetry pages and the main window's status bar) and the
// names of three of the controller's enumerations (modes with their detail
// states, protection states, error flags). One object per process; it is
// also the translation context "TelemetryInfo" of those names.
class TelemetryInfo : public QObject
{
    Q_OBJECT
public:
    // Created on first use (thread-safe), destroyed at program exit.
    static TelemetryInfo *instance();

    // "GPS" when bit 0 of the navigation status is set, else "AHRS".
    QString navModeText(int status) const;

    // The controller's mode; an unknown mode is named with its number.
    QString modeName(uchar mode) const;
    // The mode's name followed, for modes 6, 7, 8, 10 and 11, by " - " and
    // the name of the state where it has one; empty for an unknown mode.
    QString modeDetailName(uchar mode, uchar state) const;
    // Protection state; states 5 and 7 add ": <value>". Empty when unknown.
    QString protectionStateName(uchar state, uchar value) const;
    // The active error flags (a cleared bit 0, 4 or 5), joined by "; ".
    QString errorFlagsText(uchar flags) const;

private:
    TelemetryInfo() = default;
    Q_DISABLE_COPY(TelemetryInfo)
};

#endif // TELEMETRYINFO_H
