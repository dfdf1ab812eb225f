#ifndef STATIONPAGES_H
#define STATIONPAGES_H

// The station's page containers for the suites that look at every page:
// each built as the main window builds it, over the in-process controller
// (forEachPage) or over a real UDP link (ContainerOverUdp).

#include "apptestsupport.h"
#include "batchdriver.h"
#include "fakelink.h"
#include "pagetestsupport.h"

#include "advancedcfgpageform.h"
#include "basiccfgpageform.h"
#include "fwparacfgpageform.h"
#include "gncparaconfigmainwindow.h"
#include "mrparacfgpageform.h"
#include "msglooper.h"
#include "otherinfopageform.h"
#include "ovother2paramcfgpageform.h"
#include "ovparampage.h"
#include "ovstratelinstance.h"

#include "krprotocolpluginfactory.h"
#include "krudpctrlconfig.h"
#include "ovfcsprotocolbase.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtCore/QVector>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <functional>
#include <memory>

namespace apptest {

using ContainerFactory = KrPrivateWidget *(*)(MsgLooper *looper);

struct StationContainer
{
    const char *name;
    GNCParaConfigMainWindow::Container id; // its row in the main window (vehicle types)
    ContainerFactory build;

    bool appliesTo(int vehicle) const
    {
        for (const GNCParaConfigMainWindow::ContainerRow &row : GNCParaConfigMainWindow::containers())
            if (row.id == id)
                return GNCParaConfigMainWindow::rowApplies(row, vehicle);
        return false;
    }
};

// Every container of parameter pages the station has, built as the main
// window builds it. A new container is one line here.
inline const QVector<StationContainer> &stationContainers()
{
    using W = GNCParaConfigMainWindow;
    static const QVector<StationContainer> all = {
        {"Basic", W::BasicContainer,
         [](MsgLooper *l) -> KrPrivateWidget * { return new BasicCfgPageForm(nullptr, l, nullptr); }},
        {"Advanced", W::AdvancedContainer,
         [](MsgLooper *l) -> KrPrivateWidget * { return new AdvancedCfgPageForm(nullptr, l); }},
        {"MR", W::MRContainer,
         [](MsgLooper *l) -> KrPrivateWidget * { return new MRParaCfgPageForm(nullptr, l); }},
        {"FW", W::FWContainer,
         [](MsgLooper *l) -> KrPrivateWidget * { return new FWParaCfgPageForm(nullptr, l); }},
        {"Extension", W::ExtensionContainer, [](MsgLooper *l) -> KrPrivateWidget * {
             auto *c = new OvOther2ParamCfgPageForm(nullptr, l);
             c->initPages(nullptr);
             return c;
         }},
        {"Information", W::InformationContainer,
         [](MsgLooper *l) -> KrPrivateWidget * { return new OtherInfoPageForm(nullptr, l); }},
    };
    return all;
}

// The device codes the simulator knows for a vehicle type (one or more per
// hardware family).
inline QVector<int> deviceCodesOf(int vehicle)
{
    QVector<int> codes;
    for (int code = 0; code < 256; ++code)
        if (SimController::vehicleForDeviceCode(code) == vehicle)
            codes << code;
    return codes;
}

// The parameter pages a container built (nested ones included), in
// creation order.
inline QList<OvParamPage *> paramPages(KrPrivateWidget *container)
{
    QList<OvParamPage *> pages = container->findChildren<OvParamPage *>();
    if (auto *self = qobject_cast<OvParamPage *>(container))
        pages.prepend(self);
    return pages;
}

// Builds every container the vehicle has against the in-process controller
// (with every build switch on, so the tilt-rotor and missile pages too) and
// visits each parameter page built. A device code other than 0 is announced as the
// connected controller's, with the given firmware, and every page's device
// information refreshed before the visit.
// Every page the station has, the switched ones too (tilt-rotor and missile
// control), while it lives; the switches as they were afterwards.
struct EveryPageSwitchedOn
{
    EveryPageSwitchedOn()
        : tilt(OvStratelInstance::instance()->tiltRotorFeature()),
          missile(OvStratelInstance::instance()->missileCtrlFeature)
    {
        OvStratelInstance::instance()->setTiltRotorFeature(true);
        OvStratelInstance::instance()->missileCtrlFeature = true;
    }
    ~EveryPageSwitchedOn()
    {
        OvStratelInstance::instance()->setTiltRotorFeature(tilt);
        OvStratelInstance::instance()->missileCtrlFeature = missile;
    }
    const bool tilt;
    const bool missile;
};

inline void forEachPage(int vehicle,
                        const std::function<void(OvParamPage &page, const QString &container)> &visit,
                        int deviceCode = 0, int major = 2, int minor = 3, int patch = 4)
{
    OvStratelInstance *state = OvStratelInstance::instance();
    const tVer firmware = state->firmwareVersion();
    if (deviceCode)
        setDevice(deviceCode, major, minor, patch);
    {
        const EveryPageSwitchedOn everyPage;
        FakeLink link(vehicle, deviceCode);
        for (const StationContainer &c : stationContainers()) {
            if (!c.appliesTo(vehicle))
                continue;
            std::unique_ptr<KrPrivateWidget> container(c.build(&link.looper));
            container->setTitle(QString::fromLatin1(c.name));
            const QList<OvParamPage *> pages = paramPages(container.get());
            for (OvParamPage *page : pages) {
                if (deviceCode)
                    page->refreshDeviceInfo();
                visit(*page, QString::fromLatin1(c.name));
            }
        }
    }
    state->setFirmwareVersion(firmware);
}

// One container over a real link: the simulator on 127.0.0.1 (SimPeer), a
// MsgLooper with its thread and UDP socket, the container built on it and a
// BatchDriver as its batch handler.
//
//     apptest::ContainerOverUdp run(vehicle, apptest::stationContainers().at(0).build);
//     QVERIFY(run.open());
//     QVERIFY(run.runBatch(true));                 // download all
//     QCOMPARE(run.differences(), QStringList());  // pages == controller
class ContainerOverUdp
{
public:
    ContainerOverUdp(int vehicle, ContainerFactory build, int deviceCode = 0)
        : stationPort(testports::claimUdpPort()), sim(vehicle, stationPort, deviceCode)
    {
        link.host = QStringLiteral("127.0.0.1");
        link.hostPort = sim.port();
        link.localPort = stationPort;
        setDevice(sim.controller.deviceCode());
        // The simulator answers at once: a send tick of 10 ms instead of the
        // link's 100 ms keeps a whole container's batches short.
        looper.configure(nullptr, PROTOCOL_TYPE(vehicle), COMM_DEVICE_TYPE_UDP, &link, 1, nullptr, 100);
        m_probe.reset(dynamic_cast<OVFcsProtocolBase *>(
            KrProtocolPluginFactory::instance()->createInstance(PROTOCOL_TYPE(vehicle))));
        container.reset(build(&looper));
        container->setTitle(QStringLiteral("Container"));
        task = dynamic_cast<DownUpTaskItem *>(container.get());
        driver.reset(new BatchDriver(task));
        if (task)
            task->setTaskHandler(driver.get());
        for (OvParamPage *page : paramPages(container.get()))
            page->refreshDeviceInfo();
    }
    ~ContainerOverUdp()
    {
        // The pages leave the looper before it goes.
        container.reset();
    }

    // Starts the looper with the link open; false when the link did not open.
    bool open(int ms = 3000)
    {
        // The looper's thread may announce the open before this thread
        // waits for it: the answer is queued here and waited for by value.
        bool answered = false;
        bool opened = false;
        QObject here;
        QObject::connect(
            &looper, &MsgLooper::openPlaneComm, &here,
            [&](bool, bool ok) {
                answered = true;
                opened = ok;
            },
            Qt::QueuedConnection);
        looper.startService(true);
        return sim.started && QTest::qWaitFor([&] { return answered; }, ms) && opened;
    }

    // Download or upload of all the container's items, driven by the
    // reports; true when every item was done.
    bool runBatch(bool download, int ms = 20000)
    {
        if (!task)
            return false;
        driver->start(download);
        QElapsedTimer t;
        t.start();
        while (!driver->finished() && t.elapsed() < ms)
            QTest::qWait(10);
        return driver->succeeded();
    }

    // Every record a page moves in a batch in that direction, compared with
    // the controller's: one line per record that differs or holds no data,
    // empty when all agree. `count` receives the number compared.
    QStringList differences(bool upload = false, int *count = nullptr)
    {
        QStringList out;
        int n = 0;
        for (OvParamPage *page : paramPages(container.get())) {
            for (int b = 0; b < page->blocks().size(); ++b) {
                const OvParamBlock &block = page->blocks().at(b);
                if (!page->isAvailable(b) || !block.inBatch || (upload && !block.uploadInBatch))
                    continue;
                for (int r : page->recordsMoved(b)) {
                    const OvParamPage::Unit &unit = page->unit(b, r);
                    const QByteArray controller = controllerBytes(*page, b, r);
                    if (controller.isNull() && block.command.isSet())
                        continue; // an own command the controller keeps no record of
                    ++n;
                    if (!unit.hasData || unit.kept != controller)
                        out << QStringLiteral("%1 %2 record %3")
                                   .arg(QLatin1String(page->metaObject()->className()), block.key)
                                   .arg(r + 1);
                }
            }
        }
        if (count)
            *count = n;
        return out;
    }

    // Changes every parameter block on the controller (for checking that an
    // upload writes them all back). Own command records stay: a write may
    // store only part of its record.
    void scrambleController()
    {
        for (uint id : sim.controller.blockIds()) {
            QByteArray bytes = sim.controller.block(id);
            for (char &c : bytes)
                c = char(uchar(c) ^ 0x5A);
            sim.controller.setBlock(id, bytes);
        }
    }

    quint16 stationPort;
    SimPeer sim;
    KrUdpCtrlConfig link;
    MsgLooper looper;
    std::unique_ptr<KrPrivateWidget> container;
    DownUpTaskItem *task = nullptr;
    std::unique_ptr<BatchDriver> driver;

private:
    // What the controller holds for a page's record: the block, or what the
    // page would read from an own command's reply now (asked of the
    // simulator directly, with a protocol object of the test's own); null
    // when it holds or answers nothing.
    QByteArray controllerBytes(OvParamPage &page, int block, int record)
    {
        if (!page.blocks().at(block).command.isSet())
            return sim.controller.block(page.blockId(block, record));
        const OvParamCommand &c = page.blocks().at(block).command;
        if (!m_probe)
            return QByteArray();
        const QByteArray request = c.read(m_probe.get(), record);
        if (request.isEmpty())
            return QByteArray();
        SimFrameLink framer;
        for (const QByteArray &frame : sim.controller.handleFrame(framer.wrap(request))) {
            for (const QByteArray &sub : SimFrameLink::subframes(frame).mid(1)) {
                QByteArray bytes;
                if (uchar(sub.at(0)) == c.readReplyId
                    && c.parseRead(reinterpret_cast<const uchar *>(sub.constData()), sub.size(), bytes) == record)
                    return bytes;
            }
        }
        return QByteArray();
    }

    std::unique_ptr<OVFcsProtocolBase> m_probe;
};

// Download all, then upload all over a changed controller, both driven by
// the reports: every item is done and every record the pages move equals the
// controller's afterwards. Call from a test function (it verifies as it goes).
inline void checkDownloadAndUploadAll(ContainerOverUdp &run)
{
    QVERIFY(run.runBatch(true));
    QCOMPARE(run.driver->done.size(), run.driver->total);
    QCOMPARE(run.driver->failures, 0);
    int records = 0;
    QStringList differ = run.differences(false, &records);
    QVERIFY2(differ.isEmpty(), qPrintable(differ.join(", ")));
    QVERIFY(records > 0);

    run.scrambleController();
    QVERIFY(!run.differences(true).isEmpty());
    QVERIFY(run.runBatch(false));
    QCOMPARE(run.driver->failures, 0);
    differ = run.differences(true, &records);
    QVERIFY2(differ.isEmpty(), qPrintable(differ.join(", ")));
    QVERIFY(records > 0);
}

// The same for one container built over UDP, the operation log in a
// temporary working directory.
inline void checkDownloadAndUploadAll(int vehicle, ContainerFactory build)
{
    TempWorkDir work;
    logInto(work.path());
    ContainerOverUdp run(vehicle, build);
    QVERIFY(run.open());
    checkDownloadAndUploadAll(run);
}

} // namespace apptest

#endif // STATIONPAGES_H
