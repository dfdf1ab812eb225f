// The basic tab over a real link: download all and upload all of the basic
// configuration container, driven by its reports the way the main window
// drives a batch, against the simulated flight controller on 127.0.0.1.

#include "installationguideform.h"
#include "mrcontrollayoutform.h"
#include "stationpages.h"
#include "trctrlallocparaform.h"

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
    // Groups and pages only some controllers and settings have too.
    apptest::addStationVariantRows();
}

void TestBasicTabUdp::downloadAndUploadAll()
{
    QFETCH(int, vehicle);
    QFETCH(int, deviceCode);
    QFETCH(bool, tiltRotor);
    apptest::TempWorkDir work;
    apptest::logInto(work.path());
    OvStratelInstance::instance()->setTiltRotorFeature(tiltRotor);
    {
        apptest::ContainerOverUdp run(vehicle, [](MsgLooper *looper) -> KrPrivateWidget * {
            return new BasicCfgPageForm(nullptr, looper, nullptr);
        }, deviceCode);
        QVERIFY(run.open());
        // The D-BUS outputs and the tilt-rotor page take part where they exist.
        auto *layout = run.container->findChild<MRControlLayoutForm *>();
        QCOMPARE(layout ? layout->blockCount(true) : 0, vehicle != 1 ? 0 : deviceCode == 80 ? 34 : 2);
        QCOMPARE(run.container->findChild<TRCtrlAllocParaForm *>() != nullptr, tiltRotor);
        // The installation guide: its lever arm on all but fixed wings.
        auto *guide = run.container->findChild<InstallationGuideForm *>();
        QCOMPARE(guide ? guide->blockCount(true) : 0, vehicle == 2 ? 6 : 7);
        apptest::checkDownloadAndUploadAll(run);
    }
    OvStratelInstance::instance()->setTiltRotorFeature(false);
}

QTEST_MAIN(TestBasicTabUdp)
#include "test_basictab_udp.moc"
