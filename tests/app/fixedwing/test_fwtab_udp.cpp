// The fixed-wing tab over a real link: download all and upload all of the
// fixed-wing container with its control pages, driven by its reports the way
// the main window drives a batch, against the simulated flight controller on
// 127.0.0.1, for fixed wings and quad-planes.

#include "stationpages.h"

#include "fwairspeedform.h"
#include "fwattitudeform.h"
#include "fwheightform.h"
#include "fwlocationform.h"
#include "ovfwheightdoubleloopctrlform.h"
#include "runlandingform.h"
#include "runtakeoffform.h"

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
    apptest::logInto(work.path());
    {
        apptest::ContainerOverUdp run(vehicle, [](MsgLooper *looper) -> KrPrivateWidget * {
            return new FWParaCfgPageForm(nullptr, looper);
        });
        QVERIFY(run.open());
        for (const char *page : {"FWAttitudeForm", "FWAirSpeedForm", "FWHeightForm",
                                 "OvFwHeightDoubleLoopCtrlForm", "FWLocationForm"})
            QVERIFY2(run.container->findChild<OvParamPage *>(page), page);
        // The runway pages are the fixed wing's only.
        for (const char *page : {"RunTakeOffForm", "RunLandingForm"})
            QCOMPARE(bool(run.container->findChild<OvParamPage *>(page)), vehicle == 2);

        apptest::checkDownloadAndUploadAll(run);
        if (QTest::currentTestFailed())
            return;
        // Attitude, airspeed, height, the three blocks of the double loop and
        // lateral guidance (its rudder pair one item of two blocks); on fixed
        // wings runway take-off and the four landing blocks too.
        int records = 0;
        run.differences(true, &records);
        QCOMPARE(run.driver->total, vehicle == 2 ? 6 + 7 : 6 + 2);
        QCOMPARE(records, vehicle == 2 ? 6 + 8 : 6 + 3);
    }
}

QTEST_MAIN(TestFwTabUdp)
#include "test_fwtab_udp.moc"
