// The advanced tab over a real link: download all and upload all of the
// advanced configuration container with its take-off and landing pages,
// driven by its reports the way the main window drives a batch, against the
// simulated flight controller on 127.0.0.1.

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
    QTest::addColumn<int>("pages");
    QTest::newRow("MR") << 1 << 2; // take-off and landing keys, dynamic landing
    QTest::newRow("FW") << 2 << 2; // catapult and gun take-off
    QTest::newRow("QP") << 3 << 3; // keys, dynamic landing, alternate landing
}

void TestAdvancedTabUdp::downloadAndUploadAll()
{
    QFETCH(int, vehicle);
    QFETCH(int, pages);
    apptest::TempWorkDir work;
    OVLogger::instance()->setFileName(work.path() + "/log/Opr/test_Opr.log");
    {
        apptest::ContainerOverUdp run(vehicle, [](MsgLooper *looper) -> KrPrivateWidget * {
            return new AdvancedCfgPageForm(nullptr, looper);
        });
        QVERIFY(apptest::paramPages(run.container.get()).size() >= pages);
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

QTEST_MAIN(TestAdvancedTabUdp)
#include "test_advancedtab_udp.moc"
