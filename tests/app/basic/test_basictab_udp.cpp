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
    QTest::newRow("MR") << 1;
    QTest::newRow("FW") << 2;
    QTest::newRow("QP") << 3;
}

void TestBasicTabUdp::downloadAndUploadAll()
{
    QFETCH(int, vehicle);
    apptest::checkDownloadAndUploadAll(vehicle, [](MsgLooper *looper) -> KrPrivateWidget * {
        return new BasicCfgPageForm(nullptr, looper, nullptr);
    });
}

QTEST_MAIN(TestBasicTabUdp)
#include "test_basictab_udp.moc"
