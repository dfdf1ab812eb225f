/*
 * Implements stateless helpers: a depth-first search for a named JSON object, text forms of
 * durations, byte sizes and packed time stamps, airframe tags, and a haversine distance.
 * instance() returns a function-local static built on its first call.
 */
#include "ovutils.h"

#include <QtCore/QStringList>

#include <cmath>

OvUtils *OvUtils::instance()
{
    static OvUtils utils;
    return &utils;
}

namespace {

bool searchJsonObject(const QJsonObject &root, const QString &key, QJsonObject &result)
{
    // The key is tried at this level before any child, so a match here wins over a deeper one
    // under an earlier key.
    if (root.contains(key)) {
        const QJsonObject candidate = root.value(key).toObject();
        if (!candidate.isEmpty()) {
            result = candidate;
            return true;
        }
    }
    // QJsonObject iterates its members sorted by key, the order of keys().
    for (auto it = root.constBegin(); it != root.constEnd(); ++it) {
        // Only object members are descended into, so objects inside arrays are never reached.
        if (!it.value().isObject())
            continue;
        if (searchJsonObject(it.value().toObject(), key, result))
            return true;
    }
    return false;
}

} // namespace

QJsonObject OvUtils::findJsonObject(const QJsonObject &root, const QString &key, bool *found)
{
    QJsonObject result;
    const bool hit = searchJsonObject(root, key, result);
    if (found)
        *found = hit;
    return hit ? result : QJsonObject();
}

QString OvUtils::formatDuration(int seconds)
{
    const int hours = seconds / 3600;
    // Minutes within the hour come by subtraction: 3725 gives hours 1, minutes 62 - 60 = 2 and
    // seconds 5, so "01:02:05"; 360000 gives "100:00:00".
    const int minutes = seconds / 60 - hours * 60;
    return QString::asprintf("%02d:%02d:%02d", hours, minutes, seconds % 60);
}

QString OvUtils::formatElapsed(int seconds)
{
    const int hours = seconds / 3600;
    const int minutes = (seconds / 60) % 60;
    const int rest = seconds % 60;
    // Examples: 59 gives "59s", 65 gives "01:05", and 3605 gives "01:00:05".
    if (hours != 0)
        return QString::asprintf("%02d:%02d:%02d", hours, minutes, rest);
    if (minutes == 0)
        return QStringLiteral("%1s").arg(rest);
    return QString::asprintf("%02d:%02d", minutes, rest);
}

QString OvUtils::formatByteSize(quint32 bytes)
{
    if (bytes < 1024u)
        return QStringLiteral("%1B").arg(bytes);
    if (bytes < 1048576u)
        return QString::asprintf("%.01fKB", double(bytes) / 1024.0);
    if (bytes < 1073741824u)
        return QString::asprintf("%.01fMB", double(bytes) / 1048576.0);
    // A quint32 stays below 4 GiB, so this branch shows at most about 4.00GB. In the branches
    // above, 1536 bytes gives "1.5KB".
    return QString::asprintf("%.02fGB", double(bytes) / 1073741824.0);
}

QString OvUtils::formatPackedDateTime(quint32 packed)
{
    // Each field is shifted down and masked to its width. Values are printed as they come, with no
    // range check, so a month or day outside its calendar range shows as such.
    const int year = int((packed >> 26) & 0x3F) + 2010;
    const int month = int((packed >> 22) & 0x0F);
    const int day = int((packed >> 17) & 0x1F);
    const int hour = int((packed >> 12) & 0x1F);
    const int minute = int((packed >> 6) & 0x3F);
    const int second = int(packed & 0x3F);
    return QString::asprintf("%d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute,
                             second);
}

QString OvUtils::airframeTag(int vehicleType, bool shortForm)
{
    switch (vehicleType) {
    case 1:
        return shortForm ? QStringLiteral("Mr") : QStringLiteral("Orvane_Mr");
    case 2:
        return shortForm ? QStringLiteral("Fw") : QStringLiteral("Orvane_Fw");
    case 3:
        return shortForm ? QStringLiteral("Qp") : QStringLiteral("Orvane_Qp");
    default:
        // Any other type, including 0 and negatives, gets the generic tag whatever shortForm says.
        return QStringLiteral("OrvaneFcs");
    }
}

double OvUtils::greatCircleDistance(double lon1, double lat1, double lon2, double lat2)
{
    constexpr double EarthRadius = 6371004.0;
    constexpr double DegToRad = 3.14159265358979323846 / 180.0;
    const double phi1 = lat1 * DegToRad;
    const double phi2 = lat2 * DegToRad;
    // The differences are used only inside squared sines, so swapping the two points does not
    // change the result.
    const double dLambda = (lon1 - lon2) * DegToRad;
    const double sLat = std::sin((phi1 - phi2) / 2.0);
    const double sLon = std::sin(dLambda / 2.0);
    const double h = sLat * sLat + std::cos(phi1) * std::cos(phi2) * sLon * sLon;
    // Rounding can push h a hair above 1 for antipodal points.
    return 2.0 * EarthRadius * std::asin(std::sqrt(qBound(0.0, h, 1.0)));
}
