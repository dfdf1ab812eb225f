#ifndef CONSTDEFINESIGNLETON_H
#define CONSTDEFINESIGNLETON_H

#include <QtCore/QObject>
#include <QtCore/QString>

// Display texts of the flight controller's state codes: flight phase, flight
// mode with its sub-modes and states, the mode-switch mark, route counters,
// lift and turn manners, photo actions and jump targets. Every text is
// translated in this class's context. Arguments called bytes use only their
// low 8 bits. Vehicle types: 1 multirotor, 2 fixed wing, 3 quad-plane.
class ConstDefineSignleton : public QObject
{
    Q_OBJECT

public:
    static ConstDefineSignleton *instance();

    QString flightPhaseText(int phase) const;
    QString flightStatusText(int vehicleType, int flightMode, int subMode, int state,
                             int phase) const;
    QString landStateText(int state, int phase, const QString &landManner) const;
    QString switchMarkText(int mark) const;
    QString routeWaypointText(int route, int waypoint, int loopCount) const;
    int jumpModeCode(int index) const;
    QString jumpModeText(int flightMode) const;
    QString liftText(int slope) const;
    QString turnText(int onPoint) const;
    QString waypointPhotoText(int take) const;
    QString photoActionText(int action) const;

private:
    ConstDefineSignleton();
    Q_DISABLE_COPY(ConstDefineSignleton)
};

#endif // CONSTDEFINESIGNLETON_H
