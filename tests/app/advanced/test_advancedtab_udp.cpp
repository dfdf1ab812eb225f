// The advanced tab over a real link: download all and upload all of the
// advanced configuration container with its pages (take-off and landing,
// flight phase, attitude smoothing, serial ports, quad-plane conversion,
// payload), driven by its reports the way the main window drives a batch,
// against the simulated flight controller on 127.0.0.1.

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
    QTest::newRow("MR") << 1; // take-off and landing keys, dynamic landing, ...
    QTest::newRow("FW") << 2; // catapult and gun take-off, flight phase, ...
    QTest::newRow("QP") << 3; // keys, dynamic and alternate landing, conversion, ...
}

void TestAdvancedTabUdp::downloadAndUploadAll()
{
    QFETCH(int, vehicle);
    apptest::checkDownloadAndUploadAll(vehicle, [](MsgLooper *looper) -> KrPrivateWidget * {
        return new AdvancedCfgPageForm(nullptr, looper);
    });
}

QTEST_MAIN(TestAdvancedTabUdp)
#include "test_advancedtab_udp.moc"
