// Calibrating both compasses end to end against the simulated controller
// in-process: the stream switched on, samples from the controller's seeded
// ellipsoids on its telemetry ticks, coverage progress octant by octant,
// accepted results close to the ellipsoids, the run ending by itself with
// the stream switched off, declination, send after the run, the controller
// keeping what it received, the acknowledgements. Also the simulator's
// calibration commands on their own.

#include "apptestsupport.h"
#include "calibrationcheck.h"
#include "calimagpageform.h"
#include "fakelink.h"
#include "pagetestsupport.h"
#include "pages/sim_calimag.h"

#include "ovlogger.h"
#include "ovsubframes.h"

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtTest/QtTest>

namespace {

using namespace apptest;

// Subframes of one id in the frames of a telemetry tick (after the leading one).
int countIds(const QList<QByteArray> &frames, int id)
{
    int n = 0;
    for (const QByteArray &f : frames)
        ovForEachSubframe(f, 1, [&n, id](const uchar *sub, int) {
            n += sub[0] == id ? 1 : 0;
            return true;
        });
    return n;
}

QByteArray command(const QByteArray &sub)
{
    return SimFrameLink().wrap(sub);
}

struct Station
{
    Station(int vehicle, quint32 seed) : link(vehicle, 0, seed), page(nullptr, &link.looper, false)
    {
        page.setProtocol(link.protocol());
        link.looper.registerHandler(&page);
        page.setCompassState(2);
    }
    template <class T> T *w(const QString &name) { return page.findChild<T *>(name); }
    // One telemetry tick of the controller reaches the station.
    void tick()
    {
        for (const QByteArray &frame : link.sim.telemetryFrames())
            link.looper.dispatchPackage(frame, true);
    }

    FakeLink link;
    CaliMagPageForm page;
};

// The progress a coverage run shows: 12 per covered octant, then 100.
void verifyCoverageProgress(const QSignalSpy &values)
{
    int last = 0;
    for (const QList<QVariant> &v : values) {
        const int p = v.at(0).toInt();
        QVERIFY2(p == 100 || (p % 12 == 0 && p <= 84), qPrintable(QString::number(p)));
        QVERIFY2(p >= last, qPrintable(QStringLiteral("%1 after %2").arg(p).arg(last)));
        last = p;
    }
    QCOMPARE(last, 100);
    QVERIFY2(values.count() >= 2, "no progress before the end");
}

} // namespace

class CalibrationSimTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void simulatorCommands();
    void calibrateBothCompasses_data();
    void calibrateBothCompasses();

private:
    SuiteFixture m_suite;
};

void CalibrationSimTest::initTestCase()
{
    QVERIFY(m_suite.start());
}

void CalibrationSimTest::simulatorCommands()
{
    SimController sim(1, SimController::defaultDeviceCode(1), SimController::Version{2, 3, 4}, 7);
    QCOMPARE(SimRegistry::pages().conflicts(), QStringList());
    // Off at start.
    QCOMPARE(countIds(sim.telemetryFrames(), 0xC1), 0);

    // A switch of the wrong length is refused and changes nothing.
    QList<QByteArray> replies = sim.handleFrame(command(wiretest::bytes({0xC0, 2, 1, 0})));
    QCOMPARE(countIds(replies, 0xC0), 1);
    QVERIFY(replies.at(0).contains(wiretest::bytes({0xC0, 1, SimController::StatusWrongLength})));
    QCOMPARE(countIds(sim.telemetryFrames(), 0xC1), 0);

    // On: every tick carries samples of both compasses; off: none.
    replies = sim.handleFrame(command(wiretest::bytes({0xC0, 1, 1})));
    QVERIFY(replies.at(0).contains(wiretest::bytes({0xC0, 1, 0})));
    const QList<QByteArray> frames = sim.telemetryFrames();
    QCOMPARE(countIds(frames, 0xC1), int(SimCaliMag::SamplesPerTick));
    QCOMPARE(countIds(frames, 0xCB), int(SimCaliMag::SamplesPerTick));
    sim.handleFrame(command(wiretest::bytes({0xC0, 1, 0})));
    QCOMPARE(countIds(sim.telemetryFrames(), 0xCB), 0);

    // A result is answered and kept as received; a short one is refused.
    QByteArray result(26, '\0');
    for (int i = 0; i < 26; ++i)
        result[i] = char(i * 7);
    replies = sim.handleFrame(command(QByteArray("\xCC\x1A", 2) + result));
    QVERIFY(replies.at(0).contains(wiretest::bytes({0xCC, 1, 0})));
    QCOMPARE(sim.record(0xCC), result);
    replies = sim.handleFrame(command(QByteArray("\xC2\x02\x01\x02", 4)));
    QVERIFY(replies.at(0).contains(wiretest::bytes({0xC2, 1, SimController::StatusWrongLength})));
    QCOMPARE(sim.record(0xC2), QByteArray(26, '\0'));

    // The same seed gives the same samples.
    SimController twin(1, SimController::defaultDeviceCode(1), SimController::Version{2, 3, 4}, 7);
    twin.handleFrame(command(wiretest::bytes({0xC0, 1, 1})));
    SimController again(1, SimController::defaultDeviceCode(1), SimController::Version{2, 3, 4}, 7);
    again.handleFrame(command(wiretest::bytes({0xC0, 1, 1})));
    QCOMPARE(twin.telemetryFrames(), again.telemetryFrames());
}

void CalibrationSimTest::calibrateBothCompasses_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<uint>("seed");
    // Offsets (in field radii) of the built-in and external compass.
    QTest::newRow("multirotor, offsets 1.6 R and 0.7 R") << 1 << 1u;
    QTest::newRow("fixed wing, offsets 9.5 R and 8.4 R") << 2 << 9u;
    QTest::newRow("quad-plane, offsets 9.9 R and 2.2 R") << 3 << 3u;
}

void CalibrationSimTest::calibrateBothCompasses()
{
    QFETCH(int, vehicle);
    QFETCH(uint, seed);
    Station s(vehicle, seed);
    DialogRecorder boxes;
    LogTap log;
    QSignalSpy progress(s.w<QProgressBar>("progBar_Collection"), &QProgressBar::valueChanged);
    QSignalSpy exProgress(s.w<QProgressBar>("progBar_Collection_Ex"), &QProgressBar::valueChanged);

    s.w<QToolButton>("btn_CaliMagParaStartEnd")->click();
    QCOMPARE(s.link.pump(), 1);
    QCOMPARE(s.link.sim.record(SimCaliMag::Calibrate), QByteArray(1, '\1'));

    // The controller streams on its ticks until both workers have a result.
    QPushButton *send = s.w<QPushButton>("btn_CaliMagResultParaSend");
    QPushButton *exSend = s.w<QPushButton>("btn_CaliMagResultParaSend_Ex");
    // One controller tick per worker tick, as on a real link (both run at
    // about 10 Hz): a loaded machine that starves the workers must not let
    // samples pile up until one look sees every octant at once.
    int workerTicks = 0;
    for (CaliMagWorkTask *worker : {&s.page.builtInWorker(), &s.page.externalWorker()})
        connect(worker, &CaliMagWorkTask::magCaliProg, this, [&workerTicks] { ++workerTicks; },
                Qt::QueuedConnection);
    QElapsedTimer clock;
    clock.start();
    while (!(send->isEnabled() && exSend->isEnabled()) && clock.elapsed() < 60000) {
        const int before = workerTicks;
        s.tick();
        QElapsedTimer wait;
        wait.start();
        while (workerTicks == before && wait.elapsed() < 1000)
            QTest::qWait(5);
    }
    QVERIFY2(send->isEnabled() && exSend->isEnabled(), "no accepted result for both compasses");
    QCOMPARE(boxes.boxes.size(), 0);

    // Full coverage on both compasses ended the run by itself: the page is
    // in its stopped state and switches the controller's stream off.
    auto *startStop = s.w<QToolButton>("btn_CaliMagParaStartEnd");
    QVERIFY(!startStop->isChecked());
    QCOMPARE(startStop->text(), QStringLiteral("BtnStart"));
    QVERIFY(s.w<QToolButton>("btn_ShowStopOsc")->isEnabled());
    QVERIFY(s.w<QToolButton>("btn_ShowStopOsc_Ex")->isEnabled());
    QVERIFY(!s.page.builtInStreamOn() && !s.page.externalStreamOn());
    s.link.pump();
    QCOMPARE(s.link.sim.record(SimCaliMag::Calibrate), QByteArray(1, '\0'));
    QCOMPARE(countIds(s.link.sim.telemetryFrames(), 0xC1), 0);
    verifyCoverageProgress(progress);
    verifyCoverageProgress(exProgress);

    for (bool external : {false, true}) {
        const SimCaliMag::Ellipsoid e = SimCaliMag::ellipsoid(seed, external);
        verifyCalibration(external ? s.page.externalCalibration() : s.page.builtInCalibration(), e.a,
                          e.offset, e.radius);
    }

    // The declination goes into the record that is sent; the controller
    // keeps exactly what the page sent and acknowledges it.
    auto declination = [&s](const char *edit, const char *text) {
        QLineEdit *e = s.w<QLineEdit>(edit);
        e->selectAll();
        QTest::keyClicks(e, text);
    };
    declination("label_MagDeclinationValue", "2.57");
    declination("label_MagDeclinationValue_Ex", "-1.3");
    send->click();
    QCOMPARE(s.link.pump(), 1);
    QCOMPARE(s.link.sim.record(SimCaliMag::Result), s.page.builtInCalibration().bytes());
    QCOMPARE(int(s.page.builtInCalibration().declination), 25);
    QVERIFY(s.page.resultSent);
    exSend->click();
    QCOMPARE(s.link.pump(), 1);
    QCOMPARE(s.link.sim.record(SimCaliMag::ExResult), s.page.externalCalibration().bytes());
    QCOMPARE(int(s.page.externalCalibration().declination), -13);
    QVERIFY(s.page.resultSent);
    QCOMPARE(boxes.boxes.size(), 0);
    // After the run, each send has its line and its acknowledgement's line,
    // as during one.
    QCOMPARE(log.lines(), QStringList({"Start Calibrating Magnetic",
                                       "Successful to start to Magnetic calibration",
                                       "Stop to Calibrate Magnetic",
                                       "Successful to stop to Magnetic calibration",
                                       "Send Magnetic data calibrated to your GNC",
                                       "Successful to send the Magetic Data Calibrated to your GNC",
                                       "Send External Magnetic Data Calibrated to your GNC",
                                       "Successful to send the External Magetic Data Calibrated to your GNC"}));
}

QTEST_MAIN(CalibrationSimTest)
#include "test_calibration_sim.moc"
