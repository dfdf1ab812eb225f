// The extension tab over a real link: download all and upload all of the
// extension container with its pages, driven by its reports the way the
// main window drives a batch, against the simulated flight controller on
// 127.0.0.1. One row per vehicle type, station switch and controller
// firmware the pages tell apart, naming the pages the tab must build.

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
    QTest::addColumn<QStringList>("pages");   // built by the tab (class names)

    const QString volt = QStringLiteral("OvOther2VoltmeterProParamForm");
    const QString obs = QStringLiteral("OvOther2MrObsAvoidForm");
    const QString missile = QStringLiteral("OvOther2MissileCtrlParamForm");
    const QString follow = QStringLiteral("OvOther2FollowFlightForm");
    QTest::newRow("MR") << 1 << false << QVector<int>{2, 19, 19} << QStringList{volt, obs};
    QTest::newRow("MR 2.19.20") << 1 << false << QVector<int>{2, 19, 20} << QStringList{volt, obs};
    QTest::newRow("FW") << 2 << false << QVector<int>{2, 3, 4} << QStringList{volt, follow};
    QTest::newRow("FW missile control") << 2 << true << QVector<int>{2, 3, 4}
                                        << QStringList{volt, missile, follow};
    QTest::newRow("QP") << 3 << false << QVector<int>{2, 3, 4} << QStringList{volt, follow};
    QTest::newRow("QP 2.19.0") << 3 << false << QVector<int>{2, 19, 0} << QStringList{volt, follow};
}

void TestExtensionTabUdp::downloadAndUploadAll()
{
    QFETCH(int, vehicle);
    QFETCH(bool, missile);
    QFETCH(QVector<int>, firmware);
    QFETCH(QStringList, pages);
    struct Switch
    {
        bool before = OvStratelInstance::instance()->missileCtrlFeature;
        ~Switch() { OvStratelInstance::instance()->missileCtrlFeature = before; }
    } keep;
    OvStratelInstance::instance()->missileCtrlFeature = missile;
    apptest::TempWorkDir work;
    OVLogger::instance()->setFileName(work.path() + "/log/Opr/test_Opr.log");
    {
        apptest::ContainerOverUdp run(vehicle, [](MsgLooper *looper) -> KrPrivateWidget * {
            auto *tab = new OvOther2ParamCfgPageForm(nullptr, looper);
            tab->initPages(nullptr);
            return tab;
        });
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
