// The multirotor tab over a real link: download all and upload all of the
// multirotor container with its pages, driven by their reports the way the
// main window drives a batch, against the simulated flight controller on
// 127.0.0.1; then the whole tab's files.

#include "stationpages.h"

#include "mranglevelocityform.h"
#include "mrattitudeform.h"
#include "mrheightform.h"
#include "mrheightoverloadctrlform.h"
#include "mrlocationform.h"
#include "mrposoverloadctrlform.h"

#include <QtTest/QtTest>

class TestMrTabUdp : public QObject
{
    Q_OBJECT

private slots:
    void downloadAndUploadAll_data();
    void downloadAndUploadAll();
};

void TestMrTabUdp::downloadAndUploadAll_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::newRow("MR") << 1;
    QTest::newRow("QP") << 3;
}

void TestMrTabUdp::downloadAndUploadAll()
{
    QFETCH(int, vehicle);
    apptest::TempWorkDir work;
    apptest::logInto(work.path());
    apptest::ContainerOverUdp run(vehicle, [](MsgLooper *looper) -> KrPrivateWidget * {
        return new MRParaCfgPageForm(nullptr, looper);
    });
    auto *tab = qobject_cast<MRParaCfgPageForm *>(run.container.get());
    QVERIFY(tab);
    QVERIFY(tab->findChild<MRAngleVelocityForm *>());
    QVERIFY(tab->findChild<MRAttitudeForm *>());
    QVERIFY(tab->findChild<MRHeightForm *>());
    QVERIFY(tab->findChild<MRLocationForm *>());
    QVERIFY(tab->findChild<MRHeightOverLoadCtrlForm *>());
    QVERIFY(!tab->findChild<MRPosOverLoadCtrlForm *>());
    QVERIFY(run.open());

    // Attitude 1, angular rate 3 (controller 2.3.4), vertical velocity 2,
    // location 3, height overload 2 (no airline control before 2.19).
    apptest::checkDownloadAndUploadAll(run);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(run.driver->total, 11);
    QCOMPARE(run.driver->done.first(), QStringLiteral("Container: MsgSubPageAttitude: MsgMRAttitude"));

    // The tab's files: the pages' elements in the section, the attitude
    // object in the document; read back whole.
    QDomDocument doc;
    QDomElement section = doc.createElement("MRConfiguation");
    doc.appendChild(section);
    QVERIFY(tab->exportToXml(section, doc));
    QStringList elements;
    for (QDomElement e = section.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        elements << e.tagName();
    QCOMPARE(elements, (QStringList{"MRAttitude", "MRAngleVelocity", "MRHeight", "MRLocation", "MRHeightOverload"}));
    QVERIFY(section.firstChildElement("MRHeightOverload").firstChildElement("MrAirlineCtrl").isNull());
    QJsonObject root;
    QVERIFY(tab->exportToJson(root));
    QCOMPARE(root.keys(), (QStringList{"MRAngleVel", "MRAttitude", "MRHorVelocityAttitudeEx", "MRLocationVel",
                                       "MRLocationVelAttr", "MRRateCtrlEx", "MRRateGainSch", "OLCAlg", "OLCPara",
                                       "VVel", "VVelThr"}));
    QVERIFY(root.value("MRAttitude").toObject().contains("RollChannel"));
    QVERIFY(tab->importFromXml(section));
    QVERIFY2(tab->importFromJson(root), qPrintable(tab->importReport()));
    QCOMPARE(tab->importReport(), QString());
}

QTEST_MAIN(TestMrTabUdp)
#include "test_mrtab_udp.moc"
