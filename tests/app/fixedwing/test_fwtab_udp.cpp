// The fixed-wing tab over a real link: download all and upload all of the
// fixed-wing container with its control pages, driven by its reports the way
// the main window drives a batch, against the simulated flight controller on
// 127.0.0.1, for fixed wings and quad-planes.

#include "stationpages.h"

#include "fwairspeedform.h"
#include "fwattitudeform.h"
#include "fwheightform.h"
#include "ovfwheightdoubleloopctrlform.h"

#include <QtTest/QtTest>

class TestFwTabUdp : public QObject
{
    Q_OBJECT

private slots:
    void downloadAndUploadAll_data();
    void downloadAndUploadAll();
};

void TestFwTabUdp::downloadAndUploadAll_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::newRow("FW") << 2;
    QTest::newRow("QP") << 3;
}

void TestFwTabUdp::downloadAndUploadAll()
{
    QFETCH(int, vehicle);
    apptest::TempWorkDir work;
    OVLogger::instance()->setFileName(work.path() + "/log/Opr/test_Opr.log");
    {
        apptest::ContainerOverUdp run(vehicle, [](MsgLooper *looper) -> KrPrivateWidget * {
            return new FWParaCfgPageForm(nullptr, looper);
        });
        QVERIFY(run.open());
        for (const char *page : {"FWAttitudeForm", "FWAirSpeedForm", "FWHeightForm",
                                 "OvFwHeightDoubleLoopCtrlForm"})
            QVERIFY2(run.container->findChild<OvParamPage *>(page), page);

        apptest::checkDownloadAndUploadAll(run);
        if (QTest::currentTestFailed())
            return;
        // Attitude, airspeed, height and the three blocks of the double loop.
        int records = 0;
        run.differences(true, &records);
        QCOMPARE(run.driver->total, 6);
        QCOMPARE(records, 6);
    }
}

QTEST_MAIN(TestFwTabUdp)
#include "test_fwtab_udp.moc"
