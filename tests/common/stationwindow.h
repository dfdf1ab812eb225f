#ifndef STATIONWINDOW_H
#define STATIONWINDOW_H

// The main window as the station builds it, for the suites that look at
// every page of every container on every board the simulator knows: one
// row per board (addBoardRows()), the window built for the row's vehicle
// type with every page the station has (the switched ones too), the board
// announced with an old firmware and with one newer than any gate.
//
//     apptest::StationWindow station(vehicle, deviceCode);
//     QVERIFY(station.ready());
//     for (int major : apptest::StationWindow::firmwareMajors()) {
//         station.announce(major);
//         for (const apptest::StationPage &p : station.pages()) ...
//     }

#include "apptestsupport.h"
#include "pagetestsupport.h"
#include "stationpages.h"

#include "gncparaconfigmainwindow.h"
#include "ovpagecontainer.h"
#include "ovstratelinstance.h"

#include <QtCore/QVector>
#include <QtTest/QTest>

#include <memory>

namespace apptest {

// Data columns "vehicle" and "deviceCode": a row per board the simulator
// knows, for each vehicle type ("MR board 41").
inline void addBoardRows()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<int>("deviceCode");
    for (int vehicle = 1; vehicle <= 3; ++vehicle)
        for (int code : deviceCodesOf(vehicle))
            QTest::newRow(qPrintable(QStringLiteral("%1 board %2")
                                         .arg(QLatin1String(vehicle == 1   ? "MR"
                                                            : vehicle == 2 ? "FW"
                                                                           : "QP"))
                                         .arg(code)))
                << vehicle << code;
}

// A page a container built, and the container.
struct StationPage
{
    OvPageContainer *container;
    KrPrivateWidget *page;

    // "<container>/<page class>".
    QString name() const
    {
        return QStringLiteral("%1/%2").arg(container->objectName(),
                                           QLatin1String(page->metaObject()->className()));
    }
};

class StationWindow
{
public:
    // The simulator's board runs `firmware` and holds `store`.
    StationWindow(int vehicle, int deviceCode, SimController::Version firmware = SimController::Version{2, 3, 4},
                  SimController::Store store = SimController::Store::Seeded)
        : m_deviceCode(deviceCode), m_stationPort(testports::claimUdpPort()),
          m_sim(vehicle, m_stationPort, deviceCode, firmware, store)
    {
        OvStratelInstance *state = OvStratelInstance::instance();
        m_firmwareBefore = state->firmwareVersion();
        m_ready = writeFile(m_work.path() + "/sysconfig.xml",
                            sysconfigXml(vehicle, m_sim.port(), m_stationPort));
        state->setFirmwareType(vehicle);
        const EveryPageSwitchedOn everyPage;
        m_window.reset(new GNCParaConfigMainWindow);
    }
    ~StationWindow()
    {
        m_window.reset();
        OvStratelInstance::instance()->setFirmwareVersion(m_firmwareBefore);
    }

    // The firmware versions each board is announced with: an old one and
    // one newer than any gate.
    static QVector<int> firmwareMajors() { return {2, 99}; }

    bool ready() const { return m_ready; }
    GNCParaConfigMainWindow &window() { return *m_window; }

    // The board announced as the connected controller's, with firmware
    // `major`.3.4, and every page's device information refreshed.
    void announce(int major)
    {
        setDevice(m_deviceCode, major);
        m_window->onUpdateGNCVerType();
    }

    // Every page each container of the window built, in order.
    QVector<StationPage> pages() const
    {
        QVector<StationPage> out;
        for (OvPageContainer *container : m_window->findChildren<OvPageContainer *>())
            for (int i = 0; i < container->builtCount(); ++i)
                if (KrPrivateWidget *page = container->builtPage(i))
                    out.append({container, page});
        return out;
    }

private:
    int m_deviceCode;
    TempWorkDir m_work;
    DialogRecorder m_boxes;
    quint16 m_stationPort;
    SimPeer m_sim;
    tVer m_firmwareBefore{};
    bool m_ready = false;
    std::unique_ptr<GNCParaConfigMainWindow> m_window;
};

} // namespace apptest

#endif // STATIONWINDOW_H
