// The basic tab over a real link: download all and upload all of the basic
// configuration container, driven by its reports the way the main window
// drives a batch, against the simulated flight controller on 127.0.0.1.

#include "stationpages.h"

#include <QtTest/QtTest>

class TestBasicTabUdp : public QObject
{
    Q_OBJECT

private slots:
    void downloadAndUploadAll_data();
    void downloadAndUploadAll();
};

void TestBasicTabUdp::downloadAndUploadAll_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<int>("deviceCode"); // 0: the simulator's default board
    QTest::newRow("MR") << 1 << 0;
    QTest::newRow("FW") << 2 << 0;
    QTest::newRow("FW family 4") << 2 << 48;
    QTest::newRow("FW D-BUS") << 2 << 81;
    QTest::newRow("QP") << 3 << 0;
    QTest::newRow("QP D-BUS") << 3 << 82;
}

void TestBasicTabUdp::downloadAndUploadAll()
{
    QFETCH(int, vehicle);
    QFETCH(int, deviceCode);
    apptest::TempWorkDir work;
    OVLogger::instance()->setFileName(work.path() + "/log/Opr/test_Opr.log");
    {
        apptest::ContainerOverUdp run(vehicle, [](MsgLooper *looper) -> KrPrivateWidget * {
            return new BasicCfgPageForm(nullptr, looper, nullptr);
        }, deviceCode);
        QVERIFY(run.open());

        // Every record a page holds after downloading all is the aircraft's.
        QVERIFY(run.runBatch(true));
        QCOMPARE(run.driver->done.size(), run.driver->total);
        QCOMPARE(run.driver->failures, 0);
        int records = 0;
        QStringList differ = run.differences(false, &records);
        QVERIFY2(differ.isEmpty(), qPrintable(differ.join(", ")));
        QVERIFY(records > 0);

        // Uploading all writes them back over a changed aircraft.
        run.scrambleController();
        QVERIFY(!run.differences(true).isEmpty());
        QVERIFY(run.runBatch(false));
        QCOMPARE(run.driver->failures, 0);
        differ = run.differences(true, &records);
        QVERIFY2(differ.isEmpty(), qPrintable(differ.join(", ")));
        QVERIFY(records > 0);
    }
}

QTEST_MAIN(TestBasicTabUdp)
#include "test_basictab_udp.moc"
