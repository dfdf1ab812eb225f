// Text forms and the JSON block lookup shared by the pages.

#include "ovutils.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtTest/QtTest>

#include <cmath>

namespace {

// Parses a row's JSON text into an object. A parse error stops the whole run through qFatal, so a
// mistyped row cannot pass as an empty object and make a not-found case succeed by accident.
QJsonObject json(const char *text)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(text), &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("bad test JSON: %s", qPrintable(error.errorString()));
    return doc.object();
}

// Packs a date and time into the bit layout the formatter reads: six bits of year field from bit
// 26, four of month from 22, five of day from 17, five of hour from 12, six of minute from 6 and
// six of second at the bottom. No field is masked, so a value wider than its slot would run into
// the one above; every row keeps within the widths, e.g. month 15 and minute 63.
quint32 packed(int yearField, int month, int day, int hour, int minute, int second)
{
    return (quint32(yearField) << 26) | (quint32(month) << 22) | (quint32(day) << 17)
        | (quint32(hour) << 12) | (quint32(minute) << 6) | quint32(second);
}

} // namespace

class TestOvUtils : public QObject
{
    Q_OBJECT

private slots:
    void singleInstance();
    void formatDuration_data();
    void formatDuration();
    void formatElapsed_data();
    void formatElapsed();
    void formatByteSize_data();
    void formatByteSize();
    void formatPackedDateTime_data();
    void formatPackedDateTime();
    void airframeTag_data();
    void airframeTag();
    void greatCircleDistance_data();
    void greatCircleDistance();
    void findJsonObject_data();
    void findJsonObject();
    void findJsonObjectWithoutFlag();
};

// instance() must return a non-null pointer, and the same pointer on every call.
void TestOvUtils::singleInstance()
{
    QVERIFY(OvUtils::instance() != nullptr);
    QCOMPARE(OvUtils::instance(), OvUtils::instance());
}

// Each part is padded to two digits, but hours are not wrapped at a day: 360000 s is 100 whole
// hours, printed as "100:00:00".
void TestOvUtils::formatDuration_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0 << "00:00:00";
    QTest::newRow("below a minute") << 59 << "00:00:59";
    QTest::newRow("mixed") << 3725 << "01:02:05";
    QTest::newRow("last second of a day") << 86399 << "23:59:59";
    QTest::newRow("hours not limited to two digits") << 360000 << "100:00:00";
}

void TestOvUtils::formatDuration()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    QCOMPARE(OvUtils::instance()->formatDuration(seconds), text);
}

// The shape follows the size: under a minute the bare seconds with "s", under an hour mm:ss, and
// from an hour on hh:mm:ss. For example, 7325 s is 2 h with 125 s left over, which is 2 min 5 s,
// giving "02:02:05".
void TestOvUtils::formatElapsed_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0 << "0s";
    QTest::newRow("seconds only, no padding") << 45 << "45s";
    QTest::newRow("one minute") << 60 << "01:00";
    QTest::newRow("minutes") << 125 << "02:05";
    QTest::newRow("one hour") << 3600 << "01:00:00";
    QTest::newRow("hour and seconds") << 3605 << "01:00:05";
    QTest::newRow("minutes wrap inside the hour") << 7325 << "02:02:05";
}

void TestOvUtils::formatElapsed()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    QCOMPARE(OvUtils::formatElapsed(seconds), text);
}

// Whole bytes below 1024, one decimal for KB and MB, and two for GB. The unit is picked from the
// raw count, so 1048575 B, which is 1023.999 KB, stays in KB and rounds to "1024.0KB". The largest
// quint32 is 3.99999999907 GB and shows as "4.00GB".
void TestOvUtils::formatByteSize_data()
{
    QTest::addColumn<quint32>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0u << "0B";
    QTest::newRow("largest in bytes") << 1023u << "1023B";
    QTest::newRow("one KB") << 1024u << "1.0KB";
    QTest::newRow("fraction of KB") << 1536u << "1.5KB";
    QTest::newRow("largest in KB") << 1048575u << "1024.0KB";
    QTest::newRow("one MB") << 1048576u << "1.0MB";
    QTest::newRow("one GB, two decimals") << 1073741824u << "1.00GB";
    QTest::newRow("largest value") << 4294967295u << "4.00GB";
}

void TestOvUtils::formatByteSize()
{
    QFETCH(quint32, bytes);
    QFETCH(QString, text);
    QCOMPARE(OvUtils::formatByteSize(bytes), text);
}

// The year prints as 2010 plus the top field, so 14 gives 2024 and 63 gives 2073. A zero value
// prints zero month and day rather than being refused.
void TestOvUtils::formatPackedDateTime_data()
{
    QTest::addColumn<quint32>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero is 2010 with zero fields") << 0u << "2010-00-00 00:00:00";
    QTest::newRow("typical") << packed(14, 6, 1, 12, 30, 5) << "2024-06-01 12:30:05";
    QTest::newRow("fields at their widths") << packed(63, 12, 31, 23, 59, 59)
                                           << "2073-12-31 23:59:59";
    // No range test: out-of-range fields are printed as they come.
    QTest::newRow("no range test") << packed(0, 15, 31, 31, 63, 63) << "2010-15-31 31:63:63";
}

void TestOvUtils::formatPackedDateTime()
{
    QFETCH(quint32, value);
    QFETCH(QString, text);
    QCOMPARE(OvUtils::formatPackedDateTime(value), text);
}

// Only types 1 to 3 have their own tags. Every other value, including 0, 4 and negatives, gives
// the same fallback text in both the long and the short form.
void TestOvUtils::airframeTag_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("longForm");
    QTest::addColumn<QString>("shortForm");
    QTest::newRow("unknown 0") << 0 << "OrvaneFcs" << "OrvaneFcs";
    QTest::newRow("multirotor") << 1 << "Orvane_Mr" << "Mr";
    QTest::newRow("fixed wing") << 2 << "Orvane_Fw" << "Fw";
    QTest::newRow("quad plane") << 3 << "Orvane_Qp" << "Qp";
    QTest::newRow("unknown 4") << 4 << "OrvaneFcs" << "OrvaneFcs";
    QTest::newRow("negative") << -1 << "OrvaneFcs" << "OrvaneFcs";
}

void TestOvUtils::airframeTag()
{
    QFETCH(int, type);
    QFETCH(QString, longForm);
    QFETCH(QString, shortForm);
    QCOMPARE(OvUtils::airframeTag(type, false), longForm);
    QCOMPARE(OvUtils::airframeTag(type, true), shortForm);
}

// Expected distances come from a sphere of radius 6371004 m, where one degree of arc is
// radius·π/180, about 111195 m. Antipodes and pole to pole are half a great circle, radius·π. At
// 60° latitude cos is 0.5, so a 0.001° east step covers half the arc it would on the equator.
void TestOvUtils::greatCircleDistance_data()
{
    const double pi = 3.14159265358979323846;
    const double radius = 6371004.0;
    QTest::addColumn<double>("lon1");
    QTest::addColumn<double>("lat1");
    QTest::addColumn<double>("lon2");
    QTest::addColumn<double>("lat2");
    QTest::addColumn<double>("metres");
    QTest::newRow("same point") << 116.4 << 39.9 << 116.4 << 39.9 << 0.0;
    QTest::newRow("one degree of latitude") << 10.0 << 0.0 << 10.0 << 1.0 << radius * pi / 180.0;
    QTest::newRow("one degree of longitude on the equator")
        << 0.0 << 0.0 << 1.0 << 0.0 << radius * pi / 180.0;
    // Longitude shrinks with cos(latitude) for short distances.
    QTest::newRow("short east step at 60 degrees")
        << 0.0 << 60.0 << 0.001 << 60.0 << radius * pi / 180.0 * 0.001 * 0.5;
    QTest::newRow("antipodes") << 0.0 << 0.0 << 180.0 << 0.0 << radius * pi;
    QTest::newRow("pole to pole") << 0.0 << 90.0 << 0.0 << -90.0 << radius * pi;
}

void TestOvUtils::greatCircleDistance()
{
    QFETCH(double, lon1);
    QFETCH(double, lat1);
    QFETCH(double, lon2);
    QFETCH(double, lat2);
    QFETCH(double, metres);
    const double d = OvUtils::greatCircleDistance(lon1, lat1, lon2, lat2);
    // The tolerance is 1 mm plus a relative 1e-9, which allows for rounding in the trigonometry
    // over half the globe. On failure both values are printed to six decimals.
    QVERIFY2(std::fabs(d - metres) < 1e-3 + metres * 1e-9,
             qPrintable(QStringLiteral("%1 vs %2").arg(d, 0, 'f', 6).arg(metres, 0, 'f', 6)));
    // Symmetric in its two points.
    QVERIFY(std::fabs(OvUtils::greatCircleDistance(lon2, lat2, lon1, lat1) - d) < 1e-6);
}

// The key looked for is "B". A match among the root's own keys wins before any descent, which is
// why the first row gives v:1 even though "A" sorts first. An empty object under the key does not
// count as found. Descent follows QJsonObject's sorted key order, so "A"'s deep match beats "C"'s
// shallow one. Non-object values and arrays are skipped, and a miss returns an empty object.
void TestOvUtils::findJsonObject_data()
{
    QTest::addColumn<QByteArray>("root");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("at the root")
        << QByteArray(R"({"B":{"v":1},"A":{"B":{"v":2}}})") << true << QByteArray(R"({"v":1})");
    QTest::newRow("inside another object")
        << QByteArray(R"({"A":{"B":{"v":2}}})") << true << QByteArray(R"({"v":2})");
    QTest::newRow("empty object at the root does not stop the search")
        << QByteArray(R"({"B":{},"C":{"B":{"v":3}}})") << true << QByteArray(R"({"v":3})");
    QTest::newRow("depth first in key order")
        << QByteArray(R"({"C":{"B":{"v":"shallow"}},"A":{"X":{"B":{"v":"deep"}}}})") << true
        << QByteArray(R"({"v":"deep"})");
    QTest::newRow("number under the key") << QByteArray(R"({"B":5})") << false << QByteArray("{}");
    QTest::newRow("only an empty object") << QByteArray(R"({"A":{"B":{}}})") << false
                                          << QByteArray("{}");
    QTest::newRow("arrays are not searched")
        << QByteArray(R"({"A":[{"B":{"v":4}}]})") << false << QByteArray("{}");
    QTest::newRow("key is case-sensitive") << QByteArray(R"({"b":{"v":5}})") << false
                                           << QByteArray("{}");
    QTest::newRow("empty root") << QByteArray("{}") << false << QByteArray("{}");
}

void TestOvUtils::findJsonObject()
{
    QFETCH(QByteArray, root);
    QFETCH(bool, found);
    QFETCH(QByteArray, expected);

    // The flag is written in both directions, whatever it held before.
    bool flag = !found;
    const QJsonObject result = OvUtils::findJsonObject(json(root.constData()), QStringLiteral("B"),
                                                       &flag);
    QCOMPARE(flag, found);
    // Both sides go through json(), so the check compares parsed objects and not texts; "{}" is
    // the expected result on a miss.
    QCOMPARE(result, json(expected.constData()));
}

// A null flag pointer must be accepted in both the found and the missing case, with a miss still
// returning an empty object.
void TestOvUtils::findJsonObjectWithoutFlag()
{
    const QJsonObject root = json(R"({"A":{"B":{"v":2}}})");
    QCOMPARE(OvUtils::findJsonObject(root, QStringLiteral("B"), nullptr), json(R"({"v":2})"));
    QVERIFY(OvUtils::findJsonObject(root, QStringLiteral("Z"), nullptr).isEmpty());
}

// No application object is created, since none of these functions needs widgets or an event loop.
QTEST_APPLESS_MAIN(TestOvUtils)
#include "test_ovutils.moc"
