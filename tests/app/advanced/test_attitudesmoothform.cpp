// The attitude smoothing page against the in-process controller: its groups,
// rows and batch items per vehicle type, whole records going back up with
// the rows a vehicle does not show, and its blocks through both file forms.

#include "apptestsupport.h"
#include "attitudesmoothform.h"
#include "pagerig.h"
#include "pagetestsupport.h"

#include <QtCore/QJsonDocument>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtTest/QtTest>

namespace {

using namespace apptest;
using Page = AttitudeSmoothForm;

struct Rig : PageRig<Page>
{
    explicit Rig(int vehicle, quint32 seed = 1) : PageRig(vehicle, 0, seed, QStringLiteral("AS")) {}
};

QStringList visibleGroups(Rig &rig)
{
    QStringList out;
    for (const char *g : {"groupBox_InfoCtrlPara", "groupBox_IMUFPara", "groupBox_IMULowPassFilter",
                          "groupBox_MRARFPara", "groupBox_MRILCtrlPara", "groupBox_TARLPara"})
        if (!rig.w<QGroupBox>(g)->isHidden())
            out << QString::fromLatin1(g).mid(9);
    return out;
}

} // namespace

class TestAttitudeSmoothForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void groupsRowsAndItemsPerVehicle_data();
    void groupsRowsAndItemsPerVehicle();
    void fileRoundTrip_data();
    void fileRoundTrip();
    void refusedUploadBox_data();
    void refusedUploadBox();

private:
    SuiteFixture m_suite;
};

void TestAttitudeSmoothForm::initTestCase()
{
    QVERIFY(m_suite.start());
}

void TestAttitudeSmoothForm::groupsRowsAndItemsPerVehicle_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QVector<uint>>("items");
    QTest::newRow("MR") << 1 << QStringList({"InfoCtrlPara", "IMUFPara", "IMULowPassFilter", "MRARFPara"})
                        << QVector<uint>({0xF3, 0xF4, 0xF8, 0xFB});
    QTest::newRow("FW") << 2 << QStringList({"InfoCtrlPara", "IMUFPara", "IMULowPassFilter", "TARLPara"})
                        << QVector<uint>({0xF3, 0xF4, 0xF8, 0xAD});
    QTest::newRow("QP") << 3
                        << QStringList({"InfoCtrlPara", "IMUFPara", "IMULowPassFilter", "MRARFPara", "TARLPara"})
                        << QVector<uint>({0xF3, 0xF4, 0xF8, 0xFB, 0xAD});
}

void TestAttitudeSmoothForm::groupsRowsAndItemsPerVehicle()
{
    QFETCH(int, vehicle);
    QFETCH(QStringList, groups);
    QFETCH(QVector<uint>, items);
    Rig rig(vehicle);
    QCOMPARE(visibleGroups(rig), groups);

    // The attitude smoothing group shows the rows of its airframe only; a
    // multirotor's rows take the places of the fixed-wing ones.
    const bool fwRows = vehicle != 1;
    const bool mrRows = vehicle != 2;
    for (const char *row : {"label_FWPitch", "spinBox_FWPitchValue", "label_FWRudderRange"})
        QCOMPARE(rig.w<QWidget>(row)->isHidden(), !fwRows);
    for (const char *row : {"label_MRPitch", "spinBox_MRAnglarRateValue", "label_MRRollUnit"})
        QCOMPARE(rig.w<QWidget>(row)->isHidden(), !mrRows);
    QCOMPARE(rig.w<QWidget>("spinBox_MRPitchValue")->y(), vehicle == 1 ? 40 : 123);
    QCOMPARE(rig.w<QWidget>("spinBox_MRAnglarRateValue")->y(), vehicle == 1 ? 100 : 183);
    QCOMPARE(rig.w<QPushButton>("btn_InfoUpload")->y(), vehicle == 3 ? 220 : 160);
    QCOMPARE(rig.w<QGroupBox>("groupBox_InfoCtrlPara")->height(), vehicle == 3 ? 261 : 200);

    // Download all: one item per shown group, in the group order.
    QCOMPARE(rig.page.blockCount(true), items.size());
    QCOMPARE(rig.page.blockCount(false), items.size());
    QVERIFY(!rig.page.execute(true, items.size()));
    rig.runBatch(true);
    QCOMPARE(rig.link.sent.size(), items.size());
    for (int i = 0; i < items.size(); ++i)
        QCOMPARE(rig.link.sent.at(i), downloadRequest(rig.link.protocol(), items.at(i), vehicle));
    QCOMPARE(rig.tasks.done.size(), items.size());
    QCOMPARE(rig.tasks.done.first(), QStringLiteral("AS: MsgAttitudeSmooth"));
    QVERIFY(rig.tasks.failed.isEmpty());

    // Upload all puts back whole records, the rows a vehicle hides included.
    QMap<uint, QByteArray> before;
    for (uint id : items) {
        before[id] = rig.link.sim.block(id);
        QByteArray other = before[id];
        for (char &c : other)
            c = char(~c);
        QVERIFY(rig.link.sim.setBlock(id, other));
    }
    rig.runBatch(false);
    for (uint id : items)
        QCOMPARE(rig.link.sim.block(id), before.value(id));
    QCOMPARE(rig.tasks.done.size(), 2 * items.size());
}

void TestAttitudeSmoothForm::fileRoundTrip_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<bool>("json");
    QTest::addColumn<QStringList>("keys");
    const QStringList common = {"IMUFilter", "IMULowPassedFilter"};
    for (bool json : {false, true}) {
        const QString info = json ? "AttitudeSmooth" : "AttitudeSmoothInfo";
        const char *form = json ? "JSON" : "XML";
        QTest::newRow(qPrintable(QStringLiteral("MR %1").arg(form)))
            << 1 << json << QStringList({info, common[0], common[1], "MRAngRateFilter"});
        QTest::newRow(qPrintable(QStringLiteral("FW %1").arg(form)))
            << 2 << json << QStringList({info, common[0], common[1], "TargetAttitudeRateLimit"});
        QTest::newRow(qPrintable(QStringLiteral("QP %1").arg(form)))
            << 3 << json
            << QStringList({info, common[0], common[1], "MRAngRateFilter", "TargetAttitudeRateLimit"});
    }
}

void TestAttitudeSmoothForm::fileRoundTrip()
{
    QFETCH(int, vehicle);
    QFETCH(bool, json);
    QFETCH(QStringList, keys);
    Rig source(vehicle, 1);
    source.runBatch(true);

    PageFile file(QStringLiteral("AttitudeSmooth"));
    QVERIFY(file.write(source.page, json));
    QStringList written;
    if (json) {
        written = file.root.keys();
        QCOMPARE(file.root.value("IMUFilter").toObject().value("VerNo").toInt(), 1);
        keys.sort();
    } else {
        for (QDomElement e = file.element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            written << e.tagName();
        QCOMPARE(file.element.firstChildElement("IMUFilter").attribute("VerNo"), QStringLiteral("1"));
    }
    QCOMPARE(written, keys);

    // Every block read back, the whole attitude smoothing record (rows
    // not shown included); of the filter and limit blocks only what the
    // file holds, the rest staying as the page had it.
    Rig target(vehicle, 99);
    target.page.clearSyncState();
    QVERIFY(json ? target.page.importFromJsonReport(file.root, true)
                 : target.page.importFromXml(file.element));
    QVERIFY2(target.page.errorText.isEmpty(), qPrintable(target.page.errorText));
    const int carried[] = {12, 2, 24, 12, 8};
    for (int b = Page::Info; b <= Page::TARL; ++b) {
        if (!target.page.isAvailable(b))
            continue;
        const QByteArray got = target.page.unit(b).kept;
        QCOMPARE(got.left(carried[b]), source.page.unit(b).kept.left(carried[b]));
        QCOMPARE(got.mid(carried[b]), QByteArray(got.size() - carried[b], '\0'));
        QVERIFY(target.page.unit(b).hasData);
    }

    if (json) {
        // The blocks are direct members of the object the page is given: one
        // found only deeper in the file is missing.
        QJsonObject nested = file.root;
        nested.remove("AttitudeSmooth");
        nested.insert("Other", QJsonObject{{"AttitudeSmooth", file.root.value("AttitudeSmooth")}});
        Rig third(vehicle, 7);
        third.page.clearSyncState();
        QVERIFY(!third.page.importFromJsonReport(nested, true));
        QCOMPARE(third.page.errorText, third.page.indent + QStringLiteral("MsgAttitudeSmooth\n"));
        QVERIFY(!third.page.unit(Page::Info).hasData);
    }
}

// A refused upload names its block after the failure text of its group:
// the smoothing block its own, every filter block the other.
void TestAttitudeSmoothForm::refusedUploadBox_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("text");
    QTest::newRow("smoothing") << "btn_InfoUpload" << "MsgUploadingParaFailed:MsgAttitudeSmooth";
    QTest::newRow("IMU filter") << "btn_IMUFUpload" << "MsgUploadParaFailed:MsgIMUFilter";
    QTest::newRow("IMU low pass") << "btn_IMULPFUpload" << "MsgUploadParaFailed:MsgIMULowPassedFilter";
    QTest::newRow("angle rate filter") << "btn_MRARFUpload" << "MsgUploadParaFailed:MsgMRAngRateFilter";
}

void TestAttitudeSmoothForm::refusedUploadBox()
{
    QFETCH(QString, button);
    QFETCH(QString, text);
    Rig rig(1);
    rig.runBatch(true);
    rig.link.sim.setUploadStatus(4);
    DialogRecorder boxes;
    rig.click(button.toLatin1().constData());
    rig.link.pump();
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.at(0).title, QStringLiteral("MsgInfo"));
    QCOMPARE(boxes.boxes.at(0).text, text + QStringLiteral("\nMsgControllerRefusedStatus 4"));
}

QTEST_MAIN(TestAttitudeSmoothForm)
#include "test_attitudesmoothform.moc"
