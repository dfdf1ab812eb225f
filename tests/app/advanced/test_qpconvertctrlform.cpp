// The quad-plane conversion page against the in-process controller: a
// record whose floats lie unaligned behind a one-byte value, read and
// written byte for byte, and its "Convert" block through both file forms.

#include "apptestsupport.h"
#include "pagerig.h"
#include "pagetestsupport.h"
#include "qpconvertctrlform.h"

#include "krbytes.h"

#include <QtCore/QJsonDocument>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QSpinBox>
#include <QtTest/QtTest>

namespace {

using namespace apptest;
// Checks the quad-plane conversion page against the simulated controller. The test places a
// 21-byte record in the simulator, downloads it into the page by clicking a button and pumping the
// link, and then compares the kept bytes, the editors and, after an upload, the simulator's copy.
// The record helper lays the fields out so that three floats begin at the odd offsets 9, 13 and
// 17, after the one-byte wait. A second test writes the downloaded page to a file in XML or JSON
// form and reads it into a fresh rig. The suite fixture must start before either test runs.
constexpr uint kConvert = 0x96;

struct Rig : PageRig<QpConvertCtrlForm>
{
    explicit Rig(quint32 seed = 1) : PageRig(3, 0, seed, QStringLiteral("QP")) {}
    // Reads a floating editor by object name. Callers cast the result to float because the editor
    // holds a double, and a float widened to double and narrowed back compares exactly.
    double shown(const char *editor) { return w<QDoubleSpinBox>(editor)->value(); }
};

// Climb height and speed, the wait, then four floats from byte 9 on.
QByteArray record(float height, float speed, int wait, float throttle, float climbInc,
                  float pitch)
{
    // The record is 4 + 4 + 1 + 4 + 4 + 4 = 21 bytes, with the wait at byte 8 between the two
    // groups of floats. The wait is cut to one byte, so values above 255 wrap.
    QByteArray b(21, '\0');
    auto *p = reinterpret_cast<uchar *>(b.data());
    KrBytes::putF32(p, height);
    KrBytes::putF32(p + 4, speed);
    p[8] = uchar(wait);
    KrBytes::putF32(p + 9, throttle);
    KrBytes::putF32(p + 13, climbInc);
    KrBytes::putF32(p + 17, pitch);
    return b;
}

} // namespace

class TestQpConvertCtrlForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void unalignedFloatsReadAndWrittenExactly();
    void fileRoundTrip_data();
    void fileRoundTrip();

private:
    SuiteFixture m_suite;
};

void TestQpConvertCtrlForm::initTestCase()
{
    // If the fixture fails to start here, QtTest skips every test slot that follows.
    QVERIFY(m_suite.start());
}

void TestQpConvertCtrlForm::unalignedFloatsReadAndWrittenExactly()
{
    Rig rig;
    const QByteArray values = record(30.5f, 2.75f, 7, 1.234f, 0.1f, -3.75f);
    QVERIFY(rig.link.sim.setBlock(kConvert, values));
    LogTap log;
    rig.click("btn_QpConvertDownload");
    // One pump answers the single download request. The kept copy must then match the simulator's
    // 21 bytes byte for byte.
    QCOMPARE(rig.link.pump(), 1);
    QCOMPARE(rig.page.unit(0).kept, values);
    QCOMPARE(rig.w<QSpinBox>("spinBox_WaitTimeValue")->value(), 7);
    QCOMPARE(float(rig.shown("spinBox_TransThrottleValue")), 1.234f);
    QCOMPARE(float(rig.shown("spinBox_FWClimbHeightIncValue")), 0.1f);
    QCOMPARE(float(rig.shown("spinBox_FWClimbPitchValue")), -3.75f);

    // Untouched it goes back as it came; an edit moves its four bytes only.
    QVERIFY(rig.link.sim.setBlock(kConvert, QByteArray(21, '\0')));
    // The simulator's block was zeroed first, so whatever it holds after this upload can only have
    // come from the page.
    rig.click("btn_QpConvertUpload");
    rig.link.pump();
    QCOMPARE(rig.link.sim.block(kConvert), values);
    // Only the throttle float at byte 9 and the wait byte at byte 8 change; the other four fields
    // must still carry their downloaded bytes.
    rig.w<QDoubleSpinBox>("spinBox_TransThrottleValue")->setValue(55.5);
    rig.w<QSpinBox>("spinBox_WaitTimeValue")->setValue(9);
    rig.click("btn_QpConvertUpload");
    rig.link.pump();
    QCOMPARE(rig.link.sim.block(kConvert), record(30.5f, 2.75f, 9, 55.5f, 0.1f, -3.75f));
    // Each click writes a request line and a success line, tagged Manual, and they are compared
    // verbatim.
    QCOMPARE(log.lines(),
             QStringList({"Download Qp Convert parameter[Manual]",
                          "Successful to download QP Convert parameter[Manual]",
                          "Upload Qp Convert parameter[Permit][Manual]",
                          "Successful to upload QP Convert parameter [Manual]",
                          "Upload Qp Convert parameter[Permit][Manual]",
                          "Successful to upload QP Convert parameter [Manual]"}));
}

void TestQpConvertCtrlForm::fileRoundTrip_data()
{
    QTest::addColumn<bool>("json");
    QTest::newRow("XML") << false;
    QTest::newRow("JSON") << true;
}

void TestQpConvertCtrlForm::fileRoundTrip()
{
    QFETCH(bool, json);
    // A wait of 200 lies above 127, so the XML text "200" checked below shows the byte is read as
    // unsigned.
    const QByteArray values = record(30.5f, 2.75f, 200, 1.234f, 0.1f, -3.75f);
    Rig source;
    QVERIFY(source.link.sim.setBlock(kConvert, values));
    source.click("btn_QpConvertDownload");
    source.link.pump();

    PageFile file(QStringLiteral("QpConvertControl"));
    QVERIFY(file.write(source.page, json));
    QStringList names;
    if (json) {
        // QJsonObject returns its keys already sorted, and VerNo is among them.
        const QJsonObject block = file.root.value("Convert").toObject();
        names = block.keys();
        QCOMPARE(block.value("TransferThrottle").toString(), QStringLiteral("1.234"));
    } else {
        const QDomElement block = file.element.firstChildElement("Convert");
        for (QDomElement e = block.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            names << e.tagName();
        // The XML block has no VerNo child element, so VerNo is added and the list sorted, letting
        // both file forms be compared against one list.
        names << "VerNo";
        names.sort();
        QCOMPARE(block.firstChildElement("WaitTime").text(), QStringLiteral("200"));
    }
    QCOMPARE(names, QStringList({"FWClimbPitch", "FWIncreasedClimbHeight", "MRClimbHeight",
                                 "MRClimbSpeed", "TransferThrottle", "VerNo", "WaitTime"}));

    // A rig built with another seed and with its sync state cleared must still end up with the
    // source's 21 bytes after reading the file.
    Rig target(99);
    target.page.clearSyncState();
    QVERIFY(file.read(target.page, json));
    QCOMPARE(target.page.unit(0).kept, values);
}

// Builds main() for this test object. The moc include below supplies the Q_OBJECT code for a class
// defined in this source file.
QTEST_MAIN(TestQpConvertCtrlForm)
#include "test_qpconvertctrlform.moc"
