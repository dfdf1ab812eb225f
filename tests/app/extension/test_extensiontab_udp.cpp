// The extension tab over a real link: download all and upload all of the
// extension container with its pages, driven by its reports the way the
// main window drives a batch, against the simulated flight controller on
// 127.0.0.1. One row per vehicle type, station switch, controller firmware
// and device code the pages tell apart, naming the pages the tab must build.

#include "stationpages.h"

#include <QtTest/QtTest>

class TestExtensionTabUdp : public QObject
{
    Q_OBJECT

private slots:
    void downloadAndUploadAll_data();
    void downloadAndUploadAll();
};

void TestExtensionTabUdp::downloadAndUploadAll_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<bool>("missile");        // the terminal-guidance switch
    QTest::addColumn<QVector<int>>("firmware"); // the controller's: major, minor, patch
    QTest::addColumn<int>("code");            // device code; 0: the simulator's own
    QTest::addColumn<QStringList>("pages");   // built by the tab (class names)

    const QString volt = QStringLiteral("OvOther2VoltmeterProParamForm");
    const QString obs = QStringLiteral("OvOther2MrObsAvoidForm");
    const QString missile = QStringLiteral("OvOther2MissileCtrlParamForm");
    const QString follow = QStringLiteral("OvOther2FollowFlightForm");
    const QString camera = QStringLiteral("OvOther2CameraParamForm");
    const QString check = QStringLiteral("OvOther2CheckParamForm");
    const QString fuel = QStringLiteral("OvOther2AsFuelCurveForm");
    const QStringList flight = {QStringLiteral("OvOther2Flight1ParamForm"), QStringLiteral("OvOther2Flight2ParamForm"),
                                QStringLiteral("OvOther2Flight3ParamForm")};
    QTest::newRow("MR") << 1 << false << QVector<int>{2, 19, 19} << 0 << QStringList{volt, obs, camera, check} + flight;
    QTest::newRow("MR 2.19.20") << 1 << false << QVector<int>{2, 19, 20} << 0 << QStringList{volt, obs};
    // Family 5: the camera's installation; the multirotor motor checks.
    QTest::newRow("MR code 41") << 1 << false << QVector<int>{2, 3, 4} << 41 << QStringList{camera, check};
    QTest::newRow("FW") << 2 << false << QVector<int>{2, 3, 4} << 0 << QStringList{volt, follow, camera, fuel};
    QTest::newRow("FW missile control") << 2 << true << QVector<int>{2, 3, 4} << 0
                                        << QStringList{volt, missile, follow, fuel};
    QTest::newRow("FW code 80") << 2 << false << QVector<int>{2, 3, 4} << 80 << QStringList{camera, fuel};
    QTest::newRow("QP") << 3 << false << QVector<int>{2, 3, 4} << 0 << QStringList{volt, follow, check} + flight;
    QTest::newRow("QP 2.19.0") << 3 << false << QVector<int>{2, 19, 0} << 0 << QStringList{volt, follow} + flight;
    // Every check block; the structure monitor alone on code 81.
    QTest::newRow("QP code 49") << 3 << false << QVector<int>{2, 3, 4} << 49 << QStringList{camera, check};
    QTest::newRow("QP code 81") << 3 << false << QVector<int>{2, 3, 4} << 81 << QStringList{camera, check};
}

void TestExtensionTabUdp::downloadAndUploadAll()
{
    QFETCH(int, vehicle);
    QFETCH(bool, missile);
    QFETCH(QVector<int>, firmware);
    QFETCH(int, code);
    QFETCH(QStringList, pages);
    struct Switch
    {
        bool before = OvStratelInstance::instance()->missileCtrlFeature;
        ~Switch() { OvStratelInstance::instance()->missileCtrlFeature = before; }
    } keep;
    OvStratelInstance::instance()->missileCtrlFeature = missile;
    apptest::TempWorkDir work;
    apptest::logInto(work.path());
    {
        apptest::ContainerOverUdp run(vehicle, [](MsgLooper *looper) -> KrPrivateWidget * {
            auto *tab = new OvOther2ParamCfgPageForm(nullptr, looper);
            tab->initPages(nullptr);
            return tab;
        }, code);
        apptest::setDevice(run.sim.controller.deviceCode(), firmware.at(0), firmware.at(1), firmware.at(2));
        for (OvParamPage *page : apptest::paramPages(run.container.get()))
            page->refreshDeviceInfo();
        QVERIFY(run.open());
        for (const QString &page : qAsConst(pages))
            QVERIFY2(run.container->findChild<OvParamPage *>(page), qPrintable(page));
        apptest::checkDownloadAndUploadAll(run);
    }
}

QTEST_MAIN(TestExtensionTabUdp)
#include "test_extensiontab_udp.moc"
