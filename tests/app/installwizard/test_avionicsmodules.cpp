// The installation guide's avionics modules, against the simulated CAN bus
// in-process and on a test clock: the poll on boards that carry modules,
// modules appearing and aging out, the window in which answers count, the
// warning for more than two modules, malformed answers, the cap on the
// table, and the channel and scope buttons.

#include "apptestsupport.h"
#include "installationguideform.h"
#include "pagerig.h"
#include "pages/sim_installguide.h"

#include "ovlogger.h"

#include "krbytes.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtTest/QtTest>

namespace {

using namespace apptest;
using Module = SimInstallGuide::Module;

// The guide on a board of `deviceCode`, its module poll on a clock the test
// moves.
struct Rig : PageRig<InstallationGuideForm>
{
    explicit Rig(int deviceCode)
        : PageRig(SimController::vehicleForDeviceCode(deviceCode), 0, 1, QStringLiteral("Guide"))
    {
        page.setClock([this] { return now; });
        announce(deviceCode);
    }
    // The 4 s tick of the poll.
    void tick() { QVERIFY(QMetaObject::invokeMethod(&page, "onQueryAvailableAMDevTimeout")); }
    // A tick, answered by the bus.
    void poll()
    {
        tick();
        link.pump();
    }
    // The CAN transfer requests sent since the last call (answered), as hex.
    QStringList canRequests()
    {
        link.pump();
        QStringList out;
        for (const QByteArray &r : qAsConst(link.sent))
            if (uchar(r.at(0)) == SimInstallGuide::CanTransfer)
                out << QString::fromLatin1(r.toHex(' '));
        link.sent.clear();
        return out;
    }
    QString text(const char *label) const { return w<QLabel>(label)->text(); }
    bool groupShown() const { return !w<QGroupBox>("group_AMCHSetting")->isHidden(); }

    qint64 now = 1000000;
};

// A module's device-information answer [5F][10][F0 00][node][10][serial]
// [major][minor][patch][channel].
QByteArray devInfo(int serial, int channel = 0, int payload = 10)
{
    QByteArray p = wiretest::bytes({0xF0, 0x00, 0x41, 0x10, serial & 0xFF, serial >> 8, 3, 1, 4, channel});
    p.resize(payload);
    return SimController::subframe(SimInstallGuide::CanResponse, p);
}

QString request(int node, int command, int serial, int value)
{
    return QString::fromLatin1(
        wiretest::bytes({0x5B, 10, 0xF0, 0x80, node, command, serial & 0xFF, serial >> 8, value, 0, 0, 0})
            .toHex(' '));
}

} // namespace

class TestAvionicsModules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pollOnBoardsWithModules_data();
    void pollOnBoardsWithModules();
    void modulesAppearAndAgeOut();
    void answersCountWithinASecond_data();
    void answersCountWithinASecond();
    void moreThanTwoModulesWarnOnce();
    void malformedAnswersAndTheCap();
    void channelAndScopeButtons();
    void undeterminedChannel();

private:
    SuiteFixture m_suite;
};

void TestAvionicsModules::initTestCase()
{
    QVERIFY(m_suite.start());
}

void TestAvionicsModules::pollOnBoardsWithModules_data()
{
    QTest::addColumn<int>("deviceCode");
    QTest::addColumn<bool>("modules");
    QTest::newRow("MR 41") << 41 << true;
    QTest::newRow("FW 42") << 42 << true;
    QTest::newRow("QP 82") << 82 << true;
    QTest::newRow("MR 33") << 33 << false;
    QTest::newRow("FW 24") << 24 << false;
}

// Boards that carry modules are asked every 4 s, the first time at the
// first tick; others never, and a board without them stops the poll.
void TestAvionicsModules::pollOnBoardsWithModules()
{
    QFETCH(int, deviceCode);
    QFETCH(bool, modules);
    Rig rig(deviceCode);
    SimInstallGuide::setModules(rig.link.sim, {});
    QCOMPARE(rig.page.moduleQueryRunning(), modules);
    QVERIFY(!rig.groupShown());
    QVERIFY(rig.canRequests().isEmpty());
    rig.tick();
    QCOMPARE(rig.canRequests(), modules ? QStringList({request(0x2E, 0x10, 0xFFFF, 0), request(0x41, 0x10, 0xFFFF, 0),
                                                       request(0x5C, 0x10, 0xFFFF, 0)})
                                        : QStringList());
    if (modules) {
        rig.announce(23);
        QVERIFY(!rig.page.moduleQueryRunning());
        QVERIFY(rig.page.moduleTable().isEmpty());
    }
}

// The modules' answers fill the table and the texts (the group shows at
// the next tick); each is asked for its scope; a module silent for more
// than 7999 ms is forgotten at a tick, and the group goes with the last.
void TestAvionicsModules::modulesAppearAndAgeOut()
{
    Rig rig(42);
    rig.poll();
    QCOMPARE(rig.page.moduleTable().keys(), QList<quint16>({0x1A2B, 0x2C3D}));
    QCOMPARE(rig.canRequests().count(request(0x41, 0x20, 0xFFFF, 0)), 2);
    QCOMPARE(rig.w<QLabel>("label_AM1Dev")->toolTip(), QStringLiteral("SN:1A2B\nV:1.2.3"));
    QCOMPARE(rig.text("label_AM1CurCHState"), QStringLiteral("LabCH1AM"));
    QCOMPARE(rig.w<QPushButton>("btn_SetAM1CH")->text(), QStringLiteral("BtnSetToCH2"));
    QCOMPARE(rig.text("label_AM1CurScopState"), QStringLiteral("LabAvionics"));
    QCOMPARE(rig.text("label_AM2CurCHState"), QStringLiteral("LabCH2AM"));
    QCOMPARE(rig.text("label_AM2CurScopeState"), QStringLiteral("LabUAV"));
    QCOMPARE(rig.w<QPushButton>("btn_SetAM2Scope")->text(), QStringLiteral("BtnSetAvionicsScope"));
    QVERIFY(!rig.groupShown());
    rig.now += 4000;
    rig.poll();
    QVERIFY(rig.groupShown());

    // The second module falls silent: 8000 ms after its last answer it is gone.
    SimInstallGuide::setModules(rig.link.sim, {SimInstallGuide::modules(rig.link.sim).first()});
    rig.now += 4000;
    rig.poll();
    QCOMPARE(rig.page.moduleTable().size(), 2);
    rig.now += 3999;
    rig.poll();
    QCOMPARE(rig.page.moduleTable().size(), 2);
    rig.now += 1;
    rig.poll();
    QCOMPARE(rig.page.moduleTable().keys(), QList<quint16>({0x1A2B}));
    QVERIFY(rig.w<QLabel>("label_AM2Dev")->isHidden());

    SimInstallGuide::setModules(rig.link.sim, {});
    rig.now += 8000;
    rig.poll();
    QVERIFY(rig.page.moduleTable().isEmpty());
    rig.now += 4000;
    rig.poll();
    QVERIFY(!rig.groupShown());
}

void TestAvionicsModules::answersCountWithinASecond_data()
{
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("taken");
    QTest::newRow("0.5 s") << 500 << true;
    QTest::newRow("0.999 s") << 999 << true;
    QTest::newRow("1 s") << 1000 << false;
    QTest::newRow("1.5 s") << 1500 << false;
}

void TestAvionicsModules::answersCountWithinASecond()
{
    QFETCH(int, after);
    QFETCH(bool, taken);
    Rig rig(47);
    SimInstallGuide::setModules(rig.link.sim, {});
    rig.poll();
    rig.now += after;
    rig.receive(devInfo(0x0777));
    QCOMPARE(rig.page.moduleTable().contains(0x0777), taken);
}

// Three modules: one box for the set, however often they answer; the two
// lowest serial numbers shown; no scope query. A fourth is a new set.
void TestAvionicsModules::moreThanTwoModulesWarnOnce()
{
    Rig rig(80);
    QVector<Module> three = {Module{0x3000, 1, 0, 0, 0, 0}, Module{0x1000, 1, 0, 0, 1, 0},
                             Module{0x2000, 1, 0, 0, 0, 1}};
    SimInstallGuide::setModules(rig.link.sim, three);
    DialogRecorder boxes;
    rig.poll();
    rig.canRequests();
    rig.now += 4000;
    rig.poll();
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.first().text, QStringLiteral("MsgMorethan2AMPlsCheck"));
    QCOMPARE(rig.w<QLabel>("label_AM1Dev")->toolTip(), QStringLiteral("SN:1000\nV:1.0.0"));
    QCOMPARE(rig.w<QLabel>("label_AM2Dev")->toolTip(), QStringLiteral("SN:2000\nV:1.0.0"));
    const QStringList sent = rig.canRequests();
    QVERIFY(!sent.contains(request(0x41, 0x20, 0xFFFF, 0)));

    three.append(Module{0x0500, 2, 0, 0, 0, 0});
    SimInstallGuide::setModules(rig.link.sim, three);
    rig.now += 4000;
    rig.poll();
    QCOMPARE(boxes.boxes.size(), 2);
}

// An answer of the wrong length or record type is dropped before anything
// is taken; the table keeps a few modules however many serials the bus
// names.
void TestAvionicsModules::malformedAnswersAndTheCap()
{
    Rig rig(43);
    SimInstallGuide::setModules(rig.link.sim, {});
    rig.poll();
    rig.receive(devInfo(0x0101, 0, 9));
    rig.receive(devInfo(0x0102, 0, 11));
    QByteArray otherType = devInfo(0x0103);
    otherType[2] = char(0xF2);
    rig.receive(otherType);
    QVERIFY(rig.page.moduleTable().isEmpty());

    DialogRecorder boxes;
    for (int serial = 1; serial <= 3 * InstallationGuideForm::MaxModules; ++serial)
        rig.receive(devInfo(serial));
    QCOMPARE(rig.page.moduleTable().size(), int(InstallationGuideForm::MaxModules));
    QVERIFY(rig.page.moduleTable().contains(1));
    // A warning for each set of three and more, none for serials not taken.
    QCOMPARE(boxes.boxes.size(), InstallationGuideForm::MaxModules - 2);
}

// Channel: to all three nodes, CH1 to CH2; scope: to 0x41 and 0x5C. The
// texts follow the modules' answers, which count at any time; an answer
// naming no known module changes nothing.
void TestAvionicsModules::channelAndScopeButtons()
{
    Rig rig(49);
    rig.poll();
    rig.canRequests();
    rig.now += 3000; // long after the query window
    rig.click("btn_SetAM1CH");
    QCOMPARE(rig.canRequests(), QStringList({request(0x2E, 0x11, 0x1A2B, 1), request(0x41, 0x11, 0x1A2B, 1),
                                             request(0x5C, 0x11, 0x1A2B, 1)}));
    QCOMPARE(rig.text("label_AM1CurCHState"), QStringLiteral("LabCH2AM"));
    QCOMPARE(rig.w<QPushButton>("btn_SetAM1CH")->text(), QStringLiteral("BtnSetToCH1"));

    rig.click("btn_SetAM2Scope");
    QCOMPARE(rig.canRequests(), QStringList({request(0x41, 0x21, 0x2C3D, 0), request(0x5C, 0x21, 0x2C3D, 0)}));
    QCOMPARE(rig.text("label_AM2CurScopeState"), QStringLiteral("LabAvionics"));

    QByteArray stranger = devInfo(0x4444);
    stranger[5] = 0x11; // a channel answer
    rig.receive(stranger);
    QCOMPARE(rig.page.moduleTable().size(), 2);
    QCOMPARE(rig.page.moduleTable().value(0x1A2B).channel, quint8(1));
}

// A channel that is neither CH1 nor CH2 cannot be switched: module 1's
// button goes, module 2's stays in its row, disabled.
void TestAvionicsModules::undeterminedChannel()
{
    Rig rig(41);
    SimInstallGuide::setModules(rig.link.sim, {Module{0x0100, 1, 0, 0, 7, 0}, Module{0x0200, 1, 0, 0, 7, 0}});
    rig.poll();
    QCOMPARE(rig.text("label_AM1CurCHState"), QStringLiteral("LabUnkownCHAM"));
    QCOMPARE(rig.text("label_AM2CurCHState"), QStringLiteral("LabUnkownCHAM"));
    QVERIFY(rig.w<QPushButton>("btn_SetAM1CH")->isHidden());
    QVERIFY(!rig.w<QPushButton>("btn_SetAM2CH")->isHidden());
    QVERIFY(!rig.w<QPushButton>("btn_SetAM2CH")->isEnabled());
    rig.canRequests();
    QMetaObject::invokeMethod(&rig.page, "on_btn_SetAM2CH_clicked");
    QVERIFY(rig.canRequests().isEmpty());
}

QTEST_MAIN(TestAvionicsModules)
#include "test_avionicsmodules.moc"
