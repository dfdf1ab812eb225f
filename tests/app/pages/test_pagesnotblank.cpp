// No page of the main window is left blank: for each vehicle type on every
// board the simulator knows, the window is built once (with the switched
// pages too), the board announced with an old and a new firmware, and every
// page of every container either shows something to read or set (a group
// box or an editor) or one line that says what the board lacks. A new page
// or container joins by being built.

#include "apptestsupport.h"
#include "pagetestsupport.h"

#include "gncparaconfigmainwindow.h"
#include "ovpagecontainer.h"
#include "ovstratelinstance.h"

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtTest/QtTest>

namespace {

// Whether `page` shows an editor or a group box of its own when it is the
// current page (a button alone, a Read beside nothing, does not count).
bool showsSomething(QWidget *page)
{
    for (QWidget *w : page->findChildren<QWidget *>()) {
        const bool content = qobject_cast<QGroupBox *>(w) || qobject_cast<QAbstractSpinBox *>(w)
                             || qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w)
                             || qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)
                             || qobject_cast<QAbstractItemView *>(w);
        if (content && w->isVisibleTo(page))
            return true;
    }
    return false;
}

// Whether `page` shows the line that says what the board lacks (a page's
// own, or one of a part it shows).
bool saysWhy(QWidget *page)
{
    for (QLabel *line : page->findChildren<QLabel *>(QStringLiteral("label_ovUnavailable")))
        if (line->isVisibleTo(page) && !line->text().trimmed().isEmpty())
            return true;
    return false;
}

} // namespace

class TestPagesNotBlank : public QObject
{
    Q_OBJECT

private slots:
    void everyPageShowsSomethingOrSaysWhy_data();
    void everyPageShowsSomethingOrSaysWhy();
};

void TestPagesNotBlank::everyPageShowsSomethingOrSaysWhy_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<int>("deviceCode");
    for (int vehicle = 1; vehicle <= 3; ++vehicle)
        for (int code = 0; code < 256; ++code)
            if (SimController::vehicleForDeviceCode(code) == vehicle)
                QTest::newRow(qPrintable(QStringLiteral("%1 board %2")
                                             .arg(QLatin1String(vehicle == 1   ? "MR"
                                                                : vehicle == 2 ? "FW"
                                                                               : "QP"))
                                             .arg(code)))
                    << vehicle << code;
}

void TestPagesNotBlank::everyPageShowsSomethingOrSaysWhy()
{
    QFETCH(int, vehicle);
    QFETCH(int, deviceCode);
    apptest::TempWorkDir work;
    apptest::DialogRecorder boxes;
    const quint16 stationPort = apptest::freeUdpPort();
    apptest::SimPeer sim(vehicle, stationPort, deviceCode);
    QVERIFY(apptest::writeFile(work.path() + "/sysconfig.xml",
                               apptest::sysconfigXml(vehicle, sim.port(), stationPort)));
    OvStratelInstance *state = OvStratelInstance::instance();
    const tVer firmwareBefore = state->firmwareVersion();
    const bool tiltBefore = state->tiltRotorFeature();
    const bool missileBefore = state->missileCtrlFeature;
    state->setFirmwareType(vehicle);
    // Every page the station has, the switched ones too.
    state->setTiltRotorFeature(true);
    state->missileCtrlFeature = true;
    GNCParaConfigMainWindow window;
    state->setTiltRotorFeature(tiltBefore);
    state->missileCtrlFeature = missileBefore;

    QStringList blank;
    int pages = 0;
    // An old firmware and one newer than any gate.
    for (int major : {2, 99}) {
        apptest::setDevice(deviceCode, major);
        window.onUpdateGNCVerType();
        for (OvPageContainer *container : window.findChildren<OvPageContainer *>()) {
            for (int i = 0; i < container->builtCount(); ++i) {
                KrPrivateWidget *page = container->builtPage(i);
                if (!page)
                    continue;
                ++pages;
                if (!showsSomething(page) && !saysWhy(page))
                    blank << QStringLiteral("%1/%2 (firmware %3)")
                                 .arg(container->objectName(),
                                      QLatin1String(page->metaObject()->className()))
                                 .arg(major);
            }
        }
    }
    state->setFirmwareVersion(firmwareBefore);
    QCOMPARE(blank, QStringList());
    QVERIFY(pages > 0); // the window built its containers
}

QTEST_MAIN(TestPagesNotBlank)
#include "test_pagesnotblank.moc"
