// The payload page against the in-process controller: the gimbal frame's
// tilt angles with the type byte and the eight bytes it does not show, and
// its "GimbalFrame" block through both file forms.

#include "apptestsupport.h"
#include "ovpayloadparaform.h"
#include "pagerig.h"
#include "pagetestsupport.h"

#include "krbytes.h"

#include <QtCore/QJsonDocument>
#include <QtWidgets/QDoubleSpinBox>
#include <QtTest/QtTest>

namespace {

using namespace apptest;
// The gimbal frame block's id, used both to seed the simulator and to read back what an upload
// stored.
constexpr uint kGimbalFrame = 0xF02;

struct Rig : PageRig<OvPayLoadParaForm>
{
    // The rig tags this page "PL"; the seed only separates the source page from the target page.
    explicit Rig(int vehicle, quint32 seed = 1) : PageRig(vehicle, 0, seed, QStringLiteral("PL")) {}
};

// The frame is 17 bytes: byte 0 is the type, bytes 1 to 4 the roll float, bytes 5 to 8 the pitch
// float, and bytes 9 to 16 eight copies of tail. The whole array starts filled with tail, and the
// three fields overwrite its head.
QByteArray frame(int type, float roll, float pitch, char tail)
{
    QByteArray b(17, tail);
    b[0] = char(type);
    KrBytes::putF32(reinterpret_cast<uchar *>(b.data()) + 1, roll);
    KrBytes::putF32(reinterpret_cast<uchar *>(b.data()) + 5, pitch);
    return b;
}

} // namespace

class TestOvPayLoadParaForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void gimbalFrame_data();
    void gimbalFrame();

private:
    SuiteFixture m_suite;
};

void TestOvPayLoadParaForm::initTestCase()
{
    QVERIFY(m_suite.start());
}

void TestOvPayLoadParaForm::gimbalFrame_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<bool>("json");
    // Each vehicle type is paired with one file form, so three rows cover both forms across the
    // three vehicles.
    QTest::newRow("MR XML") << 1 << false;
    QTest::newRow("FW JSON") << 2 << true;
    QTest::newRow("QP XML") << 3 << false;
}

void TestOvPayLoadParaForm::gimbalFrame()
{
    QFETCH(int, vehicle);
    QFETCH(bool, json);
    Rig rig(vehicle);
    QVERIFY(rig.link.sim.setBlock(kGimbalFrame, frame(3, 12.345f, -5.f, '\x11')));
    LogTap log;
    rig.click("btn_GFDownload");
    QCOMPARE(rig.link.pump(), 1);
    // 12.345 is not exact in a float. Casting the spin box's double back to float checks that the
    // display kept the same float.
    QCOMPARE(float(rig.w<QDoubleSpinBox>("spinBox_GFRollTiltAngValue")->value()), 12.345f);

    // The pitch edit goes up with the type and the tail as they came.
    rig.w<QDoubleSpinBox>("spinBox_GFPitchTiltAngValue")->setValue(7.5);
    rig.click("btn_GFUpload");
    rig.link.pump();
    // Only the pitch changes (-5 to 7.5); type 3 and the eight 0x11 bytes go back as they came
    // down.
    QCOMPARE(rig.link.sim.block(kGimbalFrame), frame(3, 12.345f, 7.5f, '\x11'));
    QCOMPARE(log.lines(), QStringList({"Download Pyaload Gimbal Frame parameter[Manual]",
                                       "Successful to download Payload Gimbal Frame parameter[Manual]",
                                       "Upload Pyaload Gimbal Frame parameter[Permit][Manual]",
                                       "Successful to upload Gimbal Frame parameter[Manual]"}));

    // The container hands over its "Payload" element.
    PageFile file(QStringLiteral("Payload"));
    QVERIFY(file.write(rig.page, json));
    if (json) {
        const QJsonObject block = file.root.value("GimbalFrame").toObject();
        // QJsonObject::keys returns the keys sorted. The list shows exactly the two angles, the
        // type and the version, with nothing for the eight tail bytes.
        QCOMPARE(block.keys(), QStringList({"TiltAnglePitchFrame", "TiltAngleRollFrame", "Type", "VerNo"}));
        QCOMPARE(block.value("Type").toString(), QStringLiteral("3"));
    } else {
        QCOMPARE(file.element.firstChildElement("GimbalFrame").firstChildElement("TiltAngleRollFrame").text(),
                 QStringLiteral("12.345"));
    }
    Rig target(vehicle, 99);
    target.page.clearSyncState();
    QVERIFY(file.read(target.page, json));
    // The file restores the first 9 bytes (type, roll and pitch); the 8 tail bytes are the
    // target's own zeros.
    QCOMPARE(target.page.unit(0).kept, frame(3, 12.345f, 7.5f, '\0').left(9) + QByteArray(8, '\0'));
}

QTEST_MAIN(TestOvPayLoadParaForm)
#include "test_ovpayloadparaform.moc"
