// The aerial-photo point page against the simulated controller in-process:
// take a photo, the recorder state, a stored point by its index (and a
// status in place of the point), clearing after Yes only.

#include "apptestsupport.h"
#include "pagerig.h"
#include "pagetestsupport.h"
#include "posdatapageform.h"

#include "ovlogger.h"
#include "ovtwinklelabel.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>
#include <QtTest/QtTest>

namespace {

using namespace apptest;

struct Rig : PageRig<POSDataPageForm>
{
    // Builds the page for the given vehicle with the "Info" title.
    explicit Rig(int vehicle) : PageRig(vehicle, 0, 1, QStringLiteral("Info")) {}
    // Finds a QLineEdit by its object name.
    QString text(const char *edit) const { return w<QLineEdit>(edit)->text(); }
    // Falls back to 3 when the simulator has no "aerialPoints" property, so one photo reads as 4
    // and a declined clear still reads as 3.
    uint stored() const { return link.sim.property("aerialPoints").isValid() ? link.sim.property("aerialPoints").toUInt() : 3u; }
};

} // namespace

class TestPosDataPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void photoAndState_data();
    void photoAndState();
    void pointByIndex_data();
    void pointByIndex();
    void clearAfterYesOnly_data();
    void clearAfterYesOnly();

private:
    SuiteFixture m_suite;
};

void TestPosDataPage::initTestCase()
{
    QVERIFY(m_suite.start(kQuickTimeouts));
}

void TestPosDataPage::photoAndState_data()
{
    addVehicleRows();
}

// A photo is stored by the controller; the state shows capacity and count.
void TestPosDataPage::photoAndState()
{
    QFETCH(int, vehicle);
    Rig rig(vehicle);
    LogTap log;
    // The click only queues the request; sent stays empty until pump delivers exactly one frame,
    // bd 01 00.
    rig.click("btn_AirPhotoAction");
    QCOMPARE(rig.link.sent.size(), 0);
    QCOMPARE(rig.link.pump(), 1);
    QCOMPARE(rig.link.sent.at(0), QByteArray::fromHex("bd0100"));
    QCOMPARE(rig.lamp("label_AirPhotoActionRxDataIcon"), QColor(Qt::green));
    QCOMPARE(rig.stored(), 4u);
    rig.click("btn_LoadAirPhotoRecordState");
    rig.link.pump();
    // The count of 4 is the point just stored on top of the 3 already there.
    QCOMPARE(rig.text("lineEdit_TotalCapacityValue"), QStringLiteral("500"));
    QCOMPARE(rig.text("lineEdit_CurrentAirPhotoPointNumValue"), QStringLiteral("4"));
    // The "[Manual]" tag marks a download started by a button rather than by a batch.
    QCOMPARE(log.lines(), (QStringList{"Take an aerial photo", "Successful to take an aerial photo",
                                       "Download aerial-photo recorder state[Manual]",
                                       "Successful to download aerial-photo recorder state[Manual]"}));
}

void TestPosDataPage::pointByIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("shown"); // attitude, counter, location, time; empty: refused
    QTest::newRow("point 2") << 2
                             << QStringList{"2.0,-1.0,180.0", "6", "[30.1234569,120.1234565,200,-2]",
                                            "2021-06-15 10:20:30"};
    QTest::newRow("point 3") << 3
                             << QStringList{"3.0,-1.5,180.0", "9", "[30.1234570,120.1234564,300,-3]",
                                            "2021-06-15 10:20:30"};
    // No point 9: the controller answers with its status only.
    QTest::newRow("no such point") << 9 << QStringList{};
}

void TestPosDataPage::pointByIndex()
{
    QFETCH(int, index);
    QFETCH(QStringList, shown);
    Rig rig(1);
    DialogRecorder boxes;
    // A point shown before: a refused read must not leave it standing.
    rig.w<QSpinBox>("spinBox_AirPhotoIndexValue")->setValue(1);
    rig.click("btn_LoadAirPhotoPoint");
    rig.link.pump();
    QVERIFY(!rig.text("lineEdit_TimeValue").isEmpty());

    rig.w<QSpinBox>("spinBox_AirPhotoIndexValue")->setValue(index);
    rig.click("btn_LoadAirPhotoPoint");
    rig.link.pump();
    // The request is bf 02, then the index as one byte, then a zero byte; index 9 gives bf 02 09
    // 00.
    QCOMPARE(rig.link.sent.last(),
             QByteArray::fromHex("bf02") + QByteArray(1, char(index)) + QByteArray(1, '\0'));
    // Gives the event loop a moment to run before the fields are read.
    QTest::qWait(5);
    const QStringList texts{rig.text("lineEdit_AttAngleValue"), rig.text("lineEdit_Counter"),
                            rig.text("lineEdit_LocationValue"), rig.text("lineEdit_TimeValue")};
    if (shown.isEmpty()) {
        // For a refused point all four fields are empty and point 1's values are gone. The red
        // lamp and the single message box confirm the refusal.
        QCOMPARE(texts, (QStringList{"", "", "", ""}));
        QCOMPARE(rig.lamp("label_AirPhotoPIRxDataIcon"), QColor(Qt::red));
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.at(0).text, QStringLiteral("MsgAerialPointRefused"));
        return;
    }
    QCOMPARE(texts, shown);
    // After a successful read the spin box still shows the requested index.
    QCOMPARE(rig.w<QSpinBox>("spinBox_AirPhotoIndexValue")->value(), index);
    QCOMPARE(rig.lamp("label_AirPhotoPIRxDataIcon"), QColor(Qt::green));
    QCOMPARE(boxes.boxes.size(), 0);
}

void TestPosDataPage::clearAfterYesOnly_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<uint>("left");
    QTest::newRow("yes") << int(QMessageBox::Yes) << 0u;
    // Declining leaves the 3 points that stored() reports by default.
    QTest::newRow("no") << int(QMessageBox::No) << 3u;
}

void TestPosDataPage::clearAfterYesOnly()
{
    QFETCH(int, answer);
    QFETCH(uint, left);
    Rig rig(2);
    // The recorder answers every box with the button chosen for this row.
    DialogRecorder boxes{QMessageBox::StandardButton(answer)};
    LogTap log;
    rig.click("btn_ClearAirPhotoPoint");
    rig.link.pump();
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.at(0).text, QStringLiteral("MsgClearAerialPointsQuestion"));
    QCOMPARE(rig.stored(), left);
    // The log gets two lines only when the clear goes ahead; a declined clear logs nothing.
    QCOMPARE(log.lines().size(), left ? 0 : 2);
}

QTEST_MAIN(TestPosDataPage)
#include "test_posdatapage.moc"
