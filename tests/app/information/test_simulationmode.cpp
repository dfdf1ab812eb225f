// The simulation switch against the simulated controller in-process: enter
// and leave with the guard codes, a refused or malformed enter taken back at
// once, a failed leave shown as still on, and the lines at the fatal level.

#include "apptestsupport.h"
#include "pagerig.h"
#include "pagetestsupport.h"
#include "simulationmodeform.h"

#include "ovlogger.h"
#include "ovtwinklelabel.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>
#include <QtTest/QtTest>

namespace {

using namespace apptest;
using Fault = SimController::ReplyFault;

struct Rig : PageRig<SimulationModeForm>
{
    explicit Rig(int vehicle) : PageRig(vehicle, 0, 1, QStringLiteral("Info")) {}
    QToolButton *button() const { return w<QToolButton>("btn_EnterExistSIMMode"); }
    bool simulating() const { return link.sim.property("simMode").toBool(); }
};

} // namespace

class TestSimulationMode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void switchInAndOut_data();
    void switchInAndOut();
    void textsOneKeyEach();

private:
    SuiteFixture m_suite;
};

void TestSimulationMode::initTestCase()
{
    QVERIFY(m_suite.start(kQuickTimeouts));
}

void TestSimulationMode::switchInAndOut_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<bool>("leaveAfter");
    QTest::addColumn<int>("fault"); // 0 none, 1 status 1, 2 a byte too long, 3 refused enter code
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("simulating");
    QTest::addColumn<bool>("shownOn");

    const QStringList enterOk{"Enter to Simulation", "Successful to Enter Simulation"};
    for (int vehicle = 1; vehicle <= 3; ++vehicle) {
        const QByteArray tag = QByteArray("MR FW QP").mid((vehicle - 1) * 3, 2);
        QTest::newRow((tag + ", enter").constData()) << vehicle << false << 0 << enterOk << true << true;
        QTest::newRow((tag + ", enter and leave").constData())
            << vehicle << true << 0
            << (enterOk + QStringList{"Exit to Simulation", "Successful to Exit Simulation"})
            << false << false;
    }
    // The controller refuses the code it does not know: the enter fails and
    // the leave goes out at once.
    QTest::newRow("wrong enter code")
        << 1 << false << 3
        << QStringList{"Enter to Simulation", "Failed to Enter Simulation", "Exit to Simulation",
                       "Successful to Exit Simulation"}
        << false << false;
    // Every acknowledgement fails: the leave too, so the controller may still
    // simulate and the button shows it on.
    QTest::newRow("status 1 to both")
        << 2 << false << 1
        << QStringList{"Enter to Simulation", "Failed to Enter Simulation", "Exit to Simulation",
                       "Failed to Exit Simulation"}
        << false << true;
    QTest::newRow("acknowledgement a byte long")
        << 3 << false << 2
        << QStringList{"Enter to Simulation", "Failed to Enter Simulation", "Exit to Simulation",
                       "Failed to Exit Simulation"}
        << false << true;
}

void TestSimulationMode::switchInAndOut()
{
    QFETCH(int, vehicle);
    QFETCH(bool, leaveAfter);
    QFETCH(int, fault);
    QFETCH(QStringList, lines);
    QFETCH(bool, simulating);
    QFETCH(bool, shownOn);
    Rig rig(vehicle);
    DialogRecorder boxes;
    if (fault == 1)
        rig.link.sim.setReplyFault(0xFE, Fault::statusOnly(1));
    else if (fault == 2)
        rig.link.sim.setReplyFault(0xFE, Fault::wrongLength(+1));
    LogTap log;
    const qint64 start = QFileInfo(OVLogger::instance()->fileName()).size();
    if (fault == 3) {
        // A code the controller does not know changes nothing there.
        const QByteArray request = QByteArray("\xFE\x06", 2) + QByteArray("WRONG!");
        rig.link.looper.sendRing.push(reinterpret_cast<const uchar *>(request.constData()), request.size());
        rig.link.pump();
        QVERIFY(!rig.simulating());
        // The page's enter refused, its leave accepted.
        rig.link.sim.setReplyFault(0xFE, Fault::statusOnly(1));
        rig.button()->click();
        rig.link.pump(1);
        rig.link.sim.setReplyFault(0xFE, Fault());
        rig.link.pump();
    } else {
        rig.button()->click();
        rig.link.pump();
        if (leaveAfter) {
            QVERIFY(rig.simulating());
            rig.button()->click();
            rig.link.pump();
        }
    }
    QTest::qWait(20);
    QCOMPARE(log.lines(), lines);
    QCOMPARE(rig.simulating(), simulating);
    QCOMPARE(rig.button()->isChecked(), shownOn);
    QCOMPARE(rig.button()->text(),
             QString::fromLatin1(shownOn ? "BtnExistSimulation" : "BtnEnterSimulation"));
    QFile file(OVLogger::instance()->fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    file.seek(start);
    QCOMPARE(file.readAll().count(":F> "), lines.size());
    QCOMPARE(rig.w<OvTwinkleLabel>("label_SIMModeRxDataIcon")->shownColor(),
             QColor(lines.last().startsWith("Successful") ? Qt::green : Qt::red));
    // The leave sent is the leave code.
    const QByteArray lastSent = rig.link.sent.last();
    QVERIFY(lastSent.contains(leaveAfter || fault ? SimulationModeForm::leaveCode()
                                                  : SimulationModeForm::enterCode()));
}

// Building and a language switch show the same keys.
void TestSimulationMode::textsOneKeyEach()
{
    Rig rig(1);
    const auto texts = [&rig] {
        return QStringList{rig.w<QGroupBox>("groupBox_SIMMode")->title(),
                           rig.w<QLabel>("label_SimulationMode")->text(), rig.button()->text()};
    };
    const QStringList built = texts();
    QCOMPARE(built, (QStringList{"GpbSimulationMode", "LabSimulation", "BtnEnterSimulation"}));
    rig.page.retranslate();
    QCOMPARE(texts(), built);
}

QTEST_MAIN(TestSimulationMode)
#include "test_simulationmode.moc"
