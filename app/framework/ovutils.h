#ifndef OVUTILS_H
#define OVUTILS_H

#include <QtCore/QJsonObject>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

// Small helpers shared by the pages, the main window and the telemetry
// views: the recursive block lookup of the JSON parameter file and a few
// text forms. Nothing here keeps state, so every operation may be called
// from any thread, through instance() or directly.
class OvUtils
{
public:
    static OvUtils *instance();

    // The first non-empty object stored under `key` in `root` or, depth
    // first in key order, in any object below it. An empty object under the
    // key does not count and does not stop the search. `found` (may be null)
    // tells whether one was found; the result is empty otherwise.
    static QJsonObject findJsonObject(const QJsonObject &root, const QString &key, bool *found);

    // "hh:mm:ss"; the hours are not limited to two digits.
    static QString formatDuration(int seconds);
    // "hh:mm:ss" from one hour on, "mm:ss" from one minute on, else "<s>s".
    static QString formatElapsed(int seconds);
    // "1023B", "1.5KB", "1.0MB", "1.00GB".
    static QString formatByteSize(quint32 bytes);
    // The controller's packed time stamp (year-2010:6 month:4 day:5 hour:5
    // minute:6 second:6, from the top bit) as "yyyy-MM-dd hh:mm:ss".
    static QString formatPackedDateTime(quint32 packed);
    // Airframe tag of a vehicle type: 1 multirotor, 2 fixed wing, 3 quad plane.
    static QString airframeTag(int vehicleType, bool shortForm);
    // Haversine distance in metres between two points given in degrees.
    static double greatCircleDistance(double lon1, double lat1, double lon2, double lat2);

private:
    OvUtils() = default;
    Q_DISABLE_COPY(OvUtils)
};

#endif // OVUTILS_H
