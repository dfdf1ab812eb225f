// Process-wide state: device family table, version comparison, plane-mark
// text, and the update reminder's file information it carries.
#include "ovfirmremfileinfo.h"
#include "ovstratelinstance.h"

#include <QtTest/QtTest>

// Registers tVer with Qt's meta-type system. compareFirmwareVersion_data can then put whole stored
// versions in a data column, and QFETCH can read them back.
Q_DECLARE_METATYPE(tVer)

namespace {

// A state of its own for each test, untouched by the others.
class FreshState final : public OvStratelInstance
{
};

// Builds a version by truncating each int to uchar, so each stored field lies in 0..255. Values
// outside that range appear only as compared arguments, never through this helper.
tVer version(int deviceCode, int major, int minor, int patch)
{
    tVer v;
    v.deviceCode = uchar(deviceCode);
    v.major = uchar(major);
    v.minor = uchar(minor);
    v.patch = uchar(patch);
    return v;
}

int sign(int v)
{
    // Reduces compareFirmwareVersion's result to 1, 0 or -1, so the tests pin only its sign and
    // not how far apart the versions are.
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

} // namespace

class TestProcessState : public QObject
{
    Q_OBJECT

private slots:
    void freshStateKnowsNothing();
    void instanceIsProcessWide();
    void deviceFamily_data();
    void deviceFamily();
    void familyTestsAgreeWithFamilyForEveryCode();
    void compareFirmwareVersion_data();
    void compareFirmwareVersion();
    void planeMarkText_data();
    void planeMarkText();
    void planeMarkIsCopied();
};

void TestProcessState::freshStateKnowsNothing()
{
    // A state of its own, not the singleton, so nothing instanceIsProcessWide set can leak in.
    FreshState s;
    QVERIFY(!s.advancedFeature());
    QVERIFY(!s.tiltRotorFeature());
    QVERIFY(!s.advDevFeature());
    QVERIFY(!s.importSerialParam);
    QVERIFY(!s.missileCtrlFeature);
    QVERIFY(!s.planeMarkValid);
    QCOMPARE(s.firmwareType(), 0);
    QCOMPARE(s.hardwareType(), 0);
    // An unset stored version compares equal to 0.0.0.
    QCOMPARE(s.compareFirmwareVersion(0, 0, 0), 0);
    // With no mark set, planeMarkValid stays false and the text is "--". The all-zero mark in
    // planeMarkText_data shows that a formatted empty mark would read "0: 0-0-0, 2000 - 0"
    // instead.
    QCOMPARE(s.planeMarkText(), QStringLiteral("--"));
    QCOMPARE(s.firmRemFileInfo.timeStamp, qint64(-1));
    QVERIFY(s.firmRemFileInfo.items.isEmpty());
    // Every byte of the mark array starts at zero.
    for (uchar b : s.planeMark)
        QCOMPARE(int(b), 0);
}

void TestProcessState::instanceIsProcessWide()
{
    // Works on the process-wide object, so what it sets here stays for the rest of the run. That
    // is why the other tests build FreshState objects.
    OvStratelInstance *state = OvStratelInstance::instance();
    QVERIFY(state);
    QCOMPARE(OvStratelInstance::instance(), state);

    state->setFirmwareType(2);
    state->setAdvancedFeature(true);
    // Device code 80 lies in the 80–82 range that deviceFamily maps to family 7. hardwareType() is
    // therefore derived from the version's device code, not set on its own.
    state->setFirmwareVersion(version(80, 1, 2, 3));
    QCOMPARE(OvStratelInstance::instance()->firmwareType(), 2);
    QVERIFY(OvStratelInstance::instance()->advancedFeature());
    QCOMPARE(OvStratelInstance::instance()->hardwareType(), 7);
    QVERIFY(OvStratelInstance::instance()->isHardwareType7());
}

void TestProcessState::deviceFamily_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("family");

    // Each family range is sampled at its first and last code and at the codes just outside it,
    // e.g. 5, 6, 8 and 9 around family 6. Codes 12–21 and 27–32 give 0, and 22 on its own gives
    // family 2.
    const QVector<QPair<int, int>> rows = {
        {0, 0},  {5, 0},  {6, 6},  {8, 6},  {9, 2},  {11, 2}, {12, 0}, {21, 0},
        {22, 2}, {23, 1}, {26, 1}, {27, 0}, {32, 0}, {33, 3}, {35, 3}, {36, 0},
        {41, 5}, {43, 5}, {44, 0}, {47, 4}, {49, 4}, {50, 0}, {79, 0}, {80, 7},
        {82, 7}, {83, 0}, {255, 0},
    };
    for (const auto &row : rows)
        QTest::addRow("code %d", row.first) << row.first << row.second;
}

void TestProcessState::deviceFamily()
{
    QFETCH(int, code);
    QFETCH(int, family);
    FreshState s;
    // Only the device code is varied; the version numbers stay 1.0.0 for every row.
    s.setFirmwareVersion(version(code, 1, 0, 0));
    QCOMPARE(s.hardwareType(), family);
}

void TestProcessState::familyTestsAgreeWithFamilyForEveryCode()
{
    FreshState s;
    // Walks every uchar device code, so each isHardwareTypeN() predicate is checked against
    // hardwareType() on all 256 values, including the gaps the table rows skip.
    for (int code = 0; code < 256; ++code) {
        s.setFirmwareVersion(version(code, 0, 0, 0));
        const int family = s.hardwareType();
        // Slot 0 is a placeholder so tests[n] lines up with family n. A code of family 0 must
        // answer false to all seven predicates.
        const bool tests[8] = {false,
                               s.isHardwareType1(),
                               s.isHardwareType2(),
                               s.isHardwareType3(),
                               s.isHardwareType4(),
                               s.isHardwareType5(),
                               s.isHardwareType6(),
                               s.isHardwareType7()};
        for (int n = 1; n <= 7; ++n) {
            if (tests[n] != (family == n))
                QFAIL(qPrintable(QStringLiteral("code %1: family %2 but isHardwareType%3() is %4")
                                     .arg(code)
                                     .arg(family)
                                     .arg(n)
                                     .arg(tests[n])));
        }
    }
}

void TestProcessState::compareFirmwareVersion_data()
{
    QTest::addColumn<tVer>("stored");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("patch");
    QTest::addColumn<int>("expected"); // 1 newer, 0 equal, -1 older

    // 12.3.4 is newer than both 2.3.4 and 2.3.5, so fields compare as numbers, not text. The major
    // 12 > 2 decides before the patch is looked at.
    QTest::newRow("12.3.4 vs 2.3.4") << version(1, 12, 3, 4) << 2 << 3 << 4 << 1;
    QTest::newRow("12.3.4 vs 2.3.5") << version(1, 12, 3, 4) << 2 << 3 << 5 << 1;
    QTest::newRow("2.3.4 vs 12.3.4") << version(1, 2, 3, 4) << 12 << 3 << 4 << -1;
    QTest::newRow("12.3.4 vs 12.3.4") << version(1, 12, 3, 4) << 12 << 3 << 4 << 0;
    QTest::newRow("12.3.4 vs 12.3.5") << version(1, 12, 3, 4) << 12 << 3 << 5 << -1;
    // A higher minor wins whatever the patch: 3 > 2 outweighs 4 < 200.
    QTest::newRow("12.3.4 vs 12.2.200") << version(1, 12, 3, 4) << 12 << 2 << 200 << 1;
    QTest::newRow("1.2.0 vs 1.1.255") << version(1, 1, 2, 0) << 1 << 1 << 255 << 1;
    QTest::newRow("1.255.255 vs 2.0.0") << version(1, 1, 255, 255) << 2 << 0 << 0 << -1;
    // The compared arguments are ints and are not folded into a byte. So stored 255.255.255 is
    // older than 256.0.0, and stored 0.0.0 is newer than -1.0.0.
    QTest::newRow("255.255.255 vs 256.0.0") << version(1, 255, 255, 255) << 256 << 0 << 0 << -1;
    QTest::newRow("0.0.0 vs -1.0.0") << version(1, 0, 0, 0) << -1 << 0 << 0 << 1;
    // The stored device code 80 differs from the 1 used in the other rows, yet the result is still
    // equal.
    QTest::newRow("device code plays no part") << version(80, 3, 0, 0) << 3 << 0 << 0 << 0;
}

void TestProcessState::compareFirmwareVersion()
{
    QFETCH(tVer, stored);
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, patch);
    QFETCH(int, expected);
    FreshState s;
    s.setFirmwareVersion(stored);
    QCOMPARE(sign(s.compareFirmwareVersion(major, minor, patch)), expected);
}

void TestProcessState::planeMarkText_data()
{
    QTest::addColumn<QByteArray>("mark");
    QTest::addColumn<QString>("text");

    // Fixed 16-byte marks against their expected text. The all-ones and all-zero rows fix each
    // field's text at both ends of its range.
    QTest::newRow("fields") << QByteArray::fromHex("01020300000005070a00ffffffffffff")
                            << QStringLiteral("3: 1-2-10, 2005 - 7");
    QTest::newRow("little-endian") << QByteArray::fromHex("0b0c7856341215093412000000000000")
                                   << QStringLiteral("305419896: 11-12-4660, 2021 - 9");
    QTest::newRow("all ones") << QByteArray(16, char(0xFF))
                              << QStringLiteral("4294967295: 255-255-65535, 2255 - 255");
    QTest::newRow("all zero") << QByteArray(16, '\0') << QStringLiteral("0: 0-0-0, 2000 - 0");
}

void TestProcessState::planeMarkText()
{
    QFETCH(QByteArray, mark);
    QFETCH(QString, text);
    FreshState s;
    // setPlaneMark takes a raw byte pointer and also sets planeMarkValid.
    s.setPlaneMark(reinterpret_cast<const uchar *>(mark.constData()));
    QVERIFY(s.planeMarkValid);
    QCOMPARE(s.planeMarkText(), text);
}

void TestProcessState::planeMarkIsCopied()
{
    FreshState s;
    // The same first ten bytes as the "fields" row, but bytes 10–15 are 9 instead of 0xFF. The
    // text still matches that row, so those bytes play no part in it.
    uchar mark[16] = {1, 2, 3, 0, 0, 0, 5, 7, 10, 0, 9, 9, 9, 9, 9, 9};
    s.setPlaneMark(mark);
    // Changing the caller's buffer after the call must not reach the stored mark, so setPlaneMark
    // has to copy the bytes. Byte 15 is checked to see that the copy reached the end.
    mark[0] = 99;
    QCOMPARE(int(s.planeMark[0]), 1);
    QCOMPARE(int(s.planeMark[15]), 9);
    QCOMPARE(s.planeMarkText(), QStringLiteral("3: 1-2-10, 2005 - 7"));
}


QTEST_GUILESS_MAIN(TestProcessState)
#include "test_processstate.moc"
