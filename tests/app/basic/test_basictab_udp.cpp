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
    apptest::checkDownloadAndUploadAll(vehicle, [](MsgLooper *looper) -> KrPrivateWidget * {
        return new BasicCfgPageForm(nullptr, looper, nullptr);
    }, deviceCode);
}

QTEST_MAIN(TestBasicTabUdp)
#include "test_basictab_udp.moc"
