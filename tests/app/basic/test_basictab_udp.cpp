// The basic tab over a real link: a batch download of every item of the basic
// configuration container, driven the way the main window drives it, against
// the simulated flight controller on 127.0.0.1.

#include "apptestsupport.h"
#include "pagetestsupport.h"

#include "basiccfgpageform.h"
#include "msglooper.h"
#include "ovparampage.h"

#include "krudpctrlconfig.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>

namespace {

// Starts each item when the previous one is done; retries a failed item.
class BatchDriver : public DownUpTask
{
public:
    explicit BatchDriver(BasicCfgPageForm *container) : m_container(container) {}

    void start()
    {
        m_container->setBatchMode(DownUpTaskItem::DownloadAll);
        total = m_container->blockCount(true);
        index = 0;
        if (total > 0)
            m_container->execute(true, 0);
    }
    void onBatchItemDone(bool download, const QString &title) override
    {
        QVERIFY(download);
        titles.append(title);
        if (++index < total)
            m_container->execute(true, index);
        else
            m_container->setBatchMode(DownUpTaskItem::Manual);
    }
    void onBatchItemFailed(bool, const QString &) override
    {
        ++failures;
        m_container->execute(true, index);
    }
    bool finished() const { return total > 0 && index >= total; }

    int total = 0;
    int index = 0;
    int failures = 0;
    QStringList titles;

private:
    BasicCfgPageForm *m_container;
};

} // namespace

class TestBasicTabUdp : public QObject
{
    Q_OBJECT

private slots:
    void batchDownloadOfTheBasicTab_data();
    void batchDownloadOfTheBasicTab();
};

void TestBasicTabUdp::batchDownloadOfTheBasicTab_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::newRow("MR") << 1;
    QTest::newRow("FW") << 2;
    QTest::newRow("QP") << 3;
}

void TestBasicTabUdp::batchDownloadOfTheBasicTab()
{
    QFETCH(int, vehicle);
    apptest::TempWorkDir work;
    OVLogger::instance()->setFileName(work.path() + "/log/Opr/test_Opr.log");
    apptest::setDevice(SimController::defaultDeviceCode(vehicle));

    const quint16 stationPort = apptest::freeUdpPort();
    apptest::SimPeer sim(vehicle, stationPort);
    QVERIFY(sim.started);
    KrUdpCtrlConfig link;
    link.host = QStringLiteral("127.0.0.1");
    link.hostPort = sim.port();
    link.localPort = stationPort;

    MsgLooper looper;
    looper.configure(this, PROTOCOL_TYPE(vehicle), COMM_DEVICE_TYPE_UDP, &link, 1, nullptr, 0);
    {
        BasicCfgPageForm basic(nullptr, &looper, nullptr);
        basic.setTitle(QStringLiteral("Basic"));
        BatchDriver driver(&basic);
        basic.setTaskHandler(&driver);
        basic.updateGNCVerType();

        QSignalSpy opened(&looper, &MsgLooper::openPlaneComm);
        looper.startService(true);
        QTRY_VERIFY_WITH_TIMEOUT(opened.count() >= 1, 3000);
        QVERIFY(opened.at(0).at(1).toBool());

        driver.start();
        QVERIFY(driver.total > 0);
        QTRY_VERIFY_WITH_TIMEOUT(driver.finished(), 20000);
        QCOMPARE(driver.titles.size(), driver.total);
        QCOMPARE(driver.failures, 0);

        // Every parameter block a page holds now equals the aircraft's.
        int blocks = 0;
        for (int i = 0; i < basic.builtCount(); ++i) {
            auto *page = qobject_cast<OvParamPage *>(basic.builtPage(i));
            QVERIFY(page);
            for (int b = 0; b < page->blocks().size(); ++b) {
                if (!page->isAvailable(b) || !page->blocks().at(b).inBatch
                    || page->blocks().at(b).command.isSet())
                    continue;
                for (int r = 0; r < page->blocks().at(b).records; ++r) {
                    const auto &unit = page->unit(b, r);
                    QVERIFY2(unit.hasData, page->metaObject()->className());
                    QCOMPARE(unit.kept, sim.controller.block(page->blockId(b, r)));
                    ++blocks;
                }
            }
        }
        QVERIFY(blocks > 0);
        // Pages unregister before the looper goes.
    }
    QCOMPARE(looper.handlerCount(), 0);
}

QTEST_MAIN(TestBasicTabUdp)
#include "test_basictab_udp.moc"
