// The advanced tab over a real link: download all and upload all of the
// advanced configuration container with its pages (take-off and landing,
// flight phase, attitude smoothing, serial ports, quad-plane conversion,
// payload, the protections), driven by its reports the way the main window
// drives a batch, against the simulated flight controller on 127.0.0.1; on
// the firmware versions and boards whose blocks differ (the data link's
// single and per-phase protection, the power page's voltage channel 3).

#include "datalinkprotectform.h"
#include "powerprotectionparaform.h"
#include "stationpages.h"

#include <QtTest/QtTest>

class TestAdvancedTabUdp : public QObject
{
    Q_OBJECT

private slots:
    void downloadAndUploadAll_data();
    void downloadAndUploadAll();
};

void TestAdvancedTabUdp::downloadAndUploadAll_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<int>("deviceCode"); // 0: the simulator's default board
    QTest::addColumn<int>("minor");      // of firmware 2.x; -1: not announced
    QTest::addColumn<int>("linkBlocks"); // data-link blocks moved
    QTest::addColumn<int>("powerBlocks");
    QTest::newRow("MR") << 1 << 0 << -1 << 1 << 3; // take-off and landing keys, dynamic landing, ...
    QTest::newRow("FW") << 2 << 0 << -1 << 2 << 1; // catapult and gun take-off, flight phase, ...
    QTest::newRow("QP") << 3 << 0 << -1 << 2 << 2; // keys, dynamic and alternate landing, conversion, ...
    QTest::newRow("MR 2.18, board 47") << 1 << 47 << 18 << 2 << 4;
    QTest::newRow("FW 2.20") << 2 << 0 << 20 << 2 << 2;
    QTest::newRow("QP 2.17, board 49") << 3 << 49 << 17 << 3 << 3;
}

void TestAdvancedTabUdp::downloadAndUploadAll()
{
    QFETCH(int, vehicle);
    QFETCH(int, deviceCode);
    QFETCH(int, minor);
    QFETCH(int, linkBlocks);
    QFETCH(int, powerBlocks);
    apptest::TempWorkDir work;
    apptest::logInto(work.path());
    apptest::ContainerOverUdp run(vehicle, [](MsgLooper *looper) -> KrPrivateWidget * {
        return new AdvancedCfgPageForm(nullptr, looper);
    }, deviceCode);
    if (minor >= 0) {
        apptest::setDevice(run.sim.controller.deviceCode(), 2, minor, 0);
        for (OvParamPage *page : apptest::paramPages(run.container.get()))
            page->refreshDeviceInfo();
    }
    auto *link = run.container->findChild<DatalinkProtectForm *>();
    auto *power = run.container->findChild<PowerProtectionParaForm *>();
    QVERIFY(link && power);
    QCOMPARE(link->blockCount(true), linkBlocks);
    QCOMPARE(power->blockCount(true), powerBlocks);
    QVERIFY(run.open());
    apptest::checkDownloadAndUploadAll(run);
}

QTEST_MAIN(TestAdvancedTabUdp)
#include "test_advancedtab_udp.moc"
