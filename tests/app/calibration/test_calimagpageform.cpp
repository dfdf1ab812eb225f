// The calibration page on a controller in-process: commands and their
// acknowledgements, sample routing to the display and the workers, results,
// declination and send, failures, oscillograph, compass states and layouts,
// and its English texts.

#include "apptestsupport.h"
#include "calimagpageform.h"
#include "fakelink.h"
#include "pagetestsupport.h"

#include "compasscorrectitem.h"
#include "datachartitem.h"
#include "krbytes.h"
#include "ovlogger.h"

#include <QtCore/QTranslator>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtTest/QtTest>

namespace {

using namespace apptest;

// Drives a CaliMagPageForm wired to a FakeLink through Qt Test, all in one process. Each test
// builds a Rig, clicks the page's buttons by object name and feeds it subframes from sampleSub and
// ackSub through the link's looper. It then checks what the page queued in the send ring, what it
// emitted, logged or showed in dialogs, and the state of its widgets and worker threads.
// CompassCase rows let one test body run for the built-in and the external compass, and
// sampleResult's encoded bytes are compared with the payload the page sends. sampleSub lays out an
// 8-byte subframe: the id, a length of 6, then x, y and z as int16 values written by
// KrBytes::putI16.
QByteArray sampleSub(int id, int x, int y, int z)
{
    // Two header bytes followed by three 16-bit axes at offsets 2, 4 and 6.
    QByteArray sub(8, '\0');
    sub[0] = char(id);
    sub[1] = 6;
    auto *p = reinterpret_cast<uchar *>(sub.data()) + 2;
    KrBytes::putI16(p, qint16(x));
    KrBytes::putI16(p + 2, qint16(y));
    KrBytes::putI16(p + 4, qint16(z));
    return sub;
}

// The acknowledged id, a one-byte length and the status; in these tests status 0 is accepted,
// while 2 and 3 are refusals.
QByteArray ackSub(int id, int status)
{
    return wiretest::bytes({id, 1, status});
}

// Command 0xC0 with one payload byte, 1 to start and 0 to stop; calibration and both oscillograph
// buttons queue this same pair.
const QByteArray kStart = wiretest::bytes({0xC0, 1, 1});
const QByteArray kStop = wiretest::bytes({0xC0, 1, 0});

// The page wired as the main window wires it, on a controller in-process.
struct Rig
{
    // setCompassState is called only for a state other than 1, so a default rig keeps whatever
    // state the page starts with.
    explicit Rig(bool inWizard = false, int compassState = 1)
        : link(1), page(nullptr, &link.looper, inWizard)
    {
        // The protocol is set before any click can queue a command, and registering with the
        // looper is what lets dispatched packages reach the page.
        page.setProtocol(link.protocol());
        link.looper.registerHandler(&page);
        if (compassState != 1)
            page.setCompassState(compassState);
    }

    // Finds a child by object name and aborts the whole test binary if none of type T has that
    // name, so a renamed widget fails loudly instead of dereferencing null.
    template <class T> T *w(const QString &name)
    {
        T *widget = page.findChild<T *>(name);
        if (!widget)
            qFatal("no widget %s", qPrintable(name));
        return widget;
    }
    void click(const QString &button) { w<QAbstractButton>(button)->click(); }
    QString text(const QString &label) { return w<QLabel>(label)->text(); }

    // What the page has queued for the controller since the last call.
    QList<QByteArray> sent()
    {
        QList<QByteArray> out;
        // Pops until the ring returns an empty array; several tests call sent() and ignore the
        // result just to discard the start command.
        for (QByteArray m = link.looper.sendRing.pop(); !m.isEmpty(); m = link.looper.sendRing.pop())
            out << m;
        return out;
    }
    // The package is dispatched as if its check had passed; firstSubframeIsNotActedOn passes false
    // directly to cover a failed check.
    void receive(const QByteArray &subframes) { link.looper.dispatchPackage(packageOf(subframes), true); }

    // Declared before page, so it is built first and destroyed after the page that holds a pointer
    // to its looper.
    FakeLink link;
    CaliMagPageForm page;
};

// One compass's names and ids.
struct CompassCase
{
    int compass;
    // Appended to widget object names: empty for the built-in compass, _Ex for the external one.
    QString suffix;
    // Subframe id that carries this compass's raw samples.
    int sampleId;
    // Id of the result frame the page sends, and of the acknowledgement that answers it.
    int resultId;
    // sendLog and ackLog are the log lines expected on sending and on acknowledgement; refusal is
    // the dialog text shown when the controller refuses.
    QString sendLog;
    QString ackLog;
    QString refusal;
};

// Every value other than External falls through to the built-in case.
CompassCase compassCase(int compass)
{
    if (compass == CaliMagPageForm::External)
        return {compass, QStringLiteral("_Ex"), 0xCB, 0xCC,
                QStringLiteral("Send External Magnetic Data Calibrated to your GNC"),
                QStringLiteral("Successful to send the External Magetic Data Calibrated to your GNC"),
                QStringLiteral("MsgSendingExeternalSoftHardMagFailed")};
    return {compass, QString(), 0xC1, 0xC2, QStringLiteral("Send Magnetic data calibrated to your GNC"),
            QStringLiteral("Successful to send the Magetic Data Calibrated to your GNC"),
            QStringLiteral("MsgSendingSoftHardMagFailed")};
}

// Returns the worker the page owns for the compass, so a test can emit that worker's signals as if
// the worker had finished or failed.
CaliMagWorkTask &worker(Rig &rig, int compass)
{
    return compass == CaliMagPageForm::External ? rig.page.externalWorker() : rig.page.builtInWorker();
}

// The soft-iron matrix is stored row by row; the tests expect 10000 shown as 1, 5000 as 0.5, -2500
// as -0.25 and 11000 as 1.1, so each value is shown divided by 10000.
tHSMagCaliPara sampleResult()
{
    tHSMagCaliPara r;
    r.hardIron[0] = 120;
    r.hardIron[1] = -45;
    r.hardIron[2] = 7;
    const qint16 m[9] = {10000, 0, 0, 5000, 9000, 0, -2500, 300, 11000};
    for (int i = 0; i < 9; ++i)
        r.softIron[i] = m[i];
    return r;
}

// Strips the id and length bytes; the tests check the length is 26, so what remains is compared
// with tHSMagCaliPara::bytes().
QByteArray resultPayload(const QByteArray &sent)
{
    return sent.mid(2);
}

// Reads the signed 16-bit field at payload offset 24. It is in tenths of a degree: 3276.7 reads
// back as 32767, and -3.57 reads back as -35.
int declinationOf(const QByteArray &payload)
{
    return qint16(KrBytes::getU16(reinterpret_cast<const uchar *>(payload.constData()) + 24));
}

} // namespace

// Each private slot is one Qt Test case, and a slot with a _data twin runs once per row of that
// table.
class CaliMagPageTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void startAndStopOneCompass();
    void twoCompassesKeepTheirStateDuringARun();
    void pointCountChoosesTheMode_data();
    void pointCountChoosesTheMode();
    void acceptedResultIsSentAndAcknowledged_data();
    void acceptedResultIsSentAndAcknowledged();
    void rejectedResultCannotBeSent();
    void declinationIsChecked_data();
    void declinationIsChecked();
    void fullStoreStopsOnceWithOneBox();
    void stopThenStartAtOnce();
    void calibrateAckOnlyForThePageThatAsked();
    void firstSubframeIsNotActedOn();
    void oscillographShowsWithoutCalibrating();
    void sampleDisplay();
    void oscillographRange_data();
    void oscillographRange();
    void layoutsByCompassState_data();
    void layoutsByCompassState();
    void retranslateSetsThePageTexts();
    void englishTextsFit();

private:
    // Started once in initTestCase; if the start fails there, Qt Test skips every other case.
    SuiteFixture m_suite;
};

void CaliMagPageTest::initTestCase()
{
    QVERIFY(m_suite.start());
}

// Start must queue exactly kStart, run only the built-in worker and lock the point-count combo.
// Stop must queue kStop and end both the worker and the stream.
void CaliMagPageTest::startAndStopOneCompass()
{
    Rig rig;
    QSignalSpy shown(&rig.page, &CaliMagPageForm::updateRawMagDataUI);
    QSignalSpy fed(&rig.page, &CaliMagPageForm::sendRawDataToWorkThrd);
    QSignalSpy exShown(&rig.page, &CaliMagPageForm::updateExRawMagDataUI);
    LogTap log;

    rig.click("btn_CaliMagParaStartEnd");
    QCOMPARE(rig.sent(), QList<QByteArray>{kStart});
    QVERIFY(rig.page.builtInWorker().isRunning());
    QVERIFY(!rig.page.externalWorker().isRunning());
    QCOMPARE(rig.w<QToolButton>("btn_CaliMagParaStartEnd")->text(), QStringLiteral("BtnStop"));
    QVERIFY(!rig.w<QComboBox>("cmb_CollectPointNum")->isEnabled());

    // Only the built-in stream counts with one compass.
    rig.receive(sampleSub(0xC1, 100, -20, 35) + sampleSub(0xCB, 1, 2, 3));
    QCOMPARE(shown.count(), 1);
    QCOMPARE(fed.count(), 1);
    QCOMPARE(exShown.count(), 0);

    rig.click("btn_CaliMagParaStartEnd");
    QCOMPARE(rig.sent(), QList<QByteArray>{kStop});
    QVERIFY(!rig.page.builtInWorker().isRunning());
    QVERIFY(!rig.page.builtInStreamOn());
    // Sent after Stop: shown stays at 1, so samples are dropped once the stream is off.
    rig.receive(sampleSub(0xC1, 300, 20, 35));
    QCOMPARE(shown.count(), 1);
    // Only the two command lines appear, because no acknowledgement was received.
    QCOMPARE(log.lines(), QStringList({"Start Calibrating Magnetic", "Stop to Calibrate Magnetic"}));
}

// In state 2 a single Start runs both workers; compass-state updates that arrive mid-run are held
// until Stop.
void CaliMagPageTest::twoCompassesKeepTheirStateDuringARun()
{
    Rig rig(false, 2);
    QVERIFY(!rig.w<QGroupBox>("groupBox_ExternalCompass")->isHidden());
    QSignalSpy shown(&rig.page, &CaliMagPageForm::updateRawMagDataUI);
    QSignalSpy exFed(&rig.page, &CaliMagPageForm::sendExRawDataToWorkThrd);

    rig.click("btn_CaliMagParaStartEnd");
    QCOMPARE(rig.sent(), QList<QByteArray>{kStart});
    QVERIFY(rig.page.builtInWorker().isRunning());
    QVERIFY(rig.page.externalWorker().isRunning());

    // Telemetry says the external compass went away, then no compass at
    // all: the run keeps its layout and its samples.
    rig.page.onUpdateCompassState(1);
    rig.page.setCompassState(0);
    // Neither update took effect during the run: compassState is still 2.
    QCOMPARE(rig.page.compassState, 2);
    QVERIFY(!rig.w<QGroupBox>("groupBox_ExternalCompass")->isHidden());
    rig.receive(sampleSub(0xC1, 10, 20, 30) + sampleSub(0xCB, 40, 50, 60));
    QCOMPARE(shown.count(), 1);
    QCOMPARE(exFed.count(), 1);

    // Once stopped, the last state holds: no compass, nothing to start.
    rig.click("btn_CaliMagParaStartEnd");
    // Stopping applies the last state received, 0, which disables Start; the later update to 1
    // enables it again and hides the external group.
    QCOMPARE(rig.page.compassState, 0);
    QVERIFY(!rig.w<QToolButton>("btn_CaliMagParaStartEnd")->isEnabled());
    rig.page.onUpdateCompassState(1);
    QVERIFY(rig.w<QToolButton>("btn_CaliMagParaStartEnd")->isEnabled());
    QVERIFY(rig.w<QGroupBox>("groupBox_ExternalCompass")->isHidden());
}

void CaliMagPageTest::pointCountChoosesTheMode_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("progress");
    // 150 samples on a line: two octants in coverage mode (24), half of
    // the 300 samples in fixed-count mode (50).
    QTest::newRow("automatic") << 0 << 24;
    QTest::newRow("300 samples") << 1 << 50;
}

// The combo's index picks between the coverage mode and the fixed 300-sample mode, and the two
// modes report different progress for the same 150 samples.
void CaliMagPageTest::pointCountChoosesTheMode()
{
    QFETCH(int, index);
    QFETCH(int, progress);
    Rig rig;
    QComboBox *combo = rig.w<QComboBox>("cmb_CollectPointNum");
    QCOMPARE(combo->count(), 2);
    combo->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, so the test emits it itself to run the page's
    // handler.
    emit combo->activated(index);
    rig.click("btn_CaliMagParaStartEnd");
    QByteArray subs;
    for (int i = 0; i < 150; ++i) {
        // x runs from -800 to 839 in steps of 11 while y and z stay 0, so every sample lies on one
        // line.
        subs += sampleSub(0xC1, i * 11 - 800, 0, 0);
        if (subs.size() >= 25 * 8) {
            rig.receive(subs);
            subs.clear();
        }
    }
    rig.receive(subs);
    // The worker computes progress on its own thread, so the bar is polled for up to three
    // seconds.
    QTRY_COMPARE_WITH_TIMEOUT(rig.w<QProgressBar>("progBar_Collection")->value(), progress, 3000);
    // Stops the run so the worker is not left running when the rig goes out of scope.
    rig.click("btn_CaliMagParaStartEnd");
}

void CaliMagPageTest::acceptedResultIsSentAndAcknowledged_data()
{
    QTest::addColumn<int>("compass");
    QTest::newRow("built-in") << int(CaliMagPageForm::BuiltIn);
    QTest::newRow("external") << int(CaliMagPageForm::External);
}

// For each compass, an accepted result is shown, sent with the typed declination and acknowledged
// once. A refusal brings up one box, an acknowledgement after Stop is ignored, and a new run
// starts cleared.
void CaliMagPageTest::acceptedResultIsSentAndAcknowledged()
{
    QFETCH(int, compass);
    const CompassCase c = compassCase(compass);
    Rig rig(false, 2);
    DialogRecorder boxes;
    // The spy watches only the display signal of the compass in this row.
    QSignalSpy shown(&rig.page, compass == CaliMagPageForm::External
                                    ? &CaliMagPageForm::updateExRawMagDataUI
                                    : &CaliMagPageForm::updateRawMagDataUI);
    rig.click("btn_CaliMagParaStartEnd");
    // Discards kStart so that the later sent() call sees only the result frame.
    rig.sent();
    QPushButton *send = rig.w<QPushButton>("btn_CaliMagResultParaSend" + c.suffix);
    QLineEdit *declination = rig.w<QLineEdit>("label_MagDeclinationValue" + c.suffix);
    // With no result yet, Send starts disabled.
    QVERIFY(!send->isEnabled());

    // An accepted result fills the labels in green, sets the declination to 0 and enables both
    // Send and the declination edit.
    emit worker(rig, compass).magCalibratedResult(sampleResult(), true);
    const QString ex = c.suffix;
    QCOMPARE(rig.text("label_HardMagParaValue" + ex + "_1"), QStringLiteral("120"));
    QCOMPARE(rig.text("label_HardMagParaValue" + ex + "_2"), QStringLiteral("-45"));
    // Label suffixes are row then column: _21 shows softIron[3], which is 5000, displayed as 0.5.
    QCOMPARE(rig.text("label_SoftMagParaValue" + ex + "_11"), QStringLiteral("1"));
    QCOMPARE(rig.text("label_SoftMagParaValue" + ex + "_21"), QStringLiteral("0.5"));
    QCOMPARE(rig.text("label_SoftMagParaValue" + ex + "_31"), QStringLiteral("-0.25"));
    QCOMPARE(rig.text("label_SoftMagParaValue" + ex + "_33"), QStringLiteral("1.1"));
    QVERIFY(rig.w<QLabel>("label_SoftMagParaValue" + ex + "_22")->styleSheet().contains("rgba(0,255,0,255)"));
    QCOMPARE(declination->text(), QStringLiteral("0"));
    QVERIFY(send->isEnabled());
    QVERIFY(declination->isEnabled());

    // After an accepted result the compass's samples change nothing.
    rig.receive(sampleSub(c.sampleId, 5, 6, 7));
    QCOMPARE(shown.count(), 0);

    // selectAll makes the typed text replace the 0 rather than append to it.
    declination->selectAll();
    QTest::keyClicks(declination, "-3.57");
    LogTap log;
    send->click();
    const QList<QByteArray> sent = rig.sent();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(quint8(sent.at(0).at(0)), quint8(c.resultId));
    QCOMPARE(int(sent.at(0).at(1)), 26);
    // The expected frame is the sample result with its declination field set to -35, which is
    // -3.57 truncated to tenths.
    QByteArray expected = sampleResult().bytes();
    KrBytes::putI16(reinterpret_cast<uchar *>(expected.data()) + 24, -35);
    QCOMPARE(resultPayload(sent.at(0)), expected);
    // resultSent stays false until the controller acknowledges the result.
    QVERIFY(!rig.page.resultSent);

    rig.receive(ackSub(c.resultId, 0));
    QVERIFY(rig.page.resultSent);
    // A repeated acknowledgement is not awaited: nothing more.
    rig.receive(ackSub(c.resultId, 0));
    QCOMPARE(log.lines(), QStringList({c.sendLog, c.ackLog}));

    // Refused by the controller: one box.
    send->click();
    rig.sent();
    rig.receive(ackSub(c.resultId, 3));
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.at(0).text, c.refusal);

    // Sent, then stopped: the late acknowledgement is ignored.
    send->click();
    rig.click("btn_CaliMagParaStartEnd");
    QVERIFY(!send->isEnabled());
    rig.receive(ackSub(c.resultId, 3));
    QCOMPARE(boxes.boxes.size(), 1);

    // A new run starts without a sent result.
    rig.click("btn_CaliMagParaStartEnd");
    QVERIFY(!rig.page.resultSent);
    QCOMPARE(rig.text("label_HardMagParaValue" + ex + "_1"), QStringLiteral("0"));
    rig.click("btn_CaliMagParaStartEnd");
}

// A rejected result is still displayed, but in red; it cannot be sent, and since the built-in
// compass was the only one, it ends the run.
void CaliMagPageTest::rejectedResultCannotBeSent()
{
    Rig rig;
    QSignalSpy fed(&rig.page, &CaliMagPageForm::sendRawDataToWorkThrd);
    rig.click("btn_CaliMagParaStartEnd");
    // accepted=false also shows label_MagDecInfo and leaves the declination edit disabled.
    emit rig.page.builtInWorker().magCalibratedResult(sampleResult(), false);
    QCOMPARE(rig.text("label_HardMagParaValue_1"), QStringLiteral("120"));
    QVERIFY(rig.w<QLabel>("label_HardMagParaValue_1")->styleSheet().contains("rgba(255,0,0,255)"));
    QVERIFY(!rig.w<QPushButton>("btn_CaliMagResultParaSend")->isEnabled());
    QVERIFY(!rig.w<QLineEdit>("label_MagDeclinationValue")->isEnabled());
    QVERIFY(!rig.w<QLabel>("label_MagDecInfo")->isHidden());
    // The worker's result ended the run (its only compass): the page is
    // stopped and the stream off, as after Stop.
    auto *startStop = rig.w<QToolButton>("btn_CaliMagParaStartEnd");
    QVERIFY(!startStop->isChecked());
    QCOMPARE(startStop->text(), QStringLiteral("BtnStart"));
    QVERIFY(rig.w<QToolButton>("btn_ShowStopOsc")->isEnabled());
    QVERIFY(!rig.page.builtInStreamOn());
    // kStop was queued by the result alone, with no click on Stop.
    QCOMPARE(rig.sent(), QList<QByteArray>({kStart, kStop}));
    rig.receive(sampleSub(0xC1, 1, 2, 3));
    QCOMPARE(fed.count(), 0);
    // Nothing of the rejected result is kept for sending.
    QCOMPARE(rig.page.builtInCalibration().bytes(), tHSMagCaliPara().bytes());
    // Starting a new run hides the info label again.
    rig.click("btn_CaliMagParaStartEnd");
    QVERIFY(rig.w<QLabel>("label_MagDecInfo")->isHidden());
    rig.click("btn_CaliMagParaStartEnd");
}

void CaliMagPageTest::declinationIsChecked_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("sent"); // the value sent, or 99999 for a refusal
    QTest::newRow("out of the int16 range") << "3276.8" << 99999;
    QTest::newRow("not a number") << "abc" << 99999;
    QTest::newRow("empty") << "" << 99999;
    QTest::newRow("largest") << "3276.7" << 32767;
    QTest::newRow("smallest") << "-3276.8" << -32768;
    QTest::newRow("truncated toward zero") << "-3.57" << -35;
}

// Whatever the edit holds when Send is clicked is either sent in tenths or refused with one box,
// and a refusal queues nothing.
void CaliMagPageTest::declinationIsChecked()
{
    QFETCH(QString, text);
    QFETCH(int, sent);
    Rig rig;
    DialogRecorder boxes;
    rig.click("btn_CaliMagParaStartEnd");
    rig.sent();
    emit rig.page.builtInWorker().magCalibratedResult(sampleResult(), true);
    // The result ended the run; its result is sent after it.
    QCOMPARE(rig.sent(), QList<QByteArray>{kStop});
    QLineEdit *edit = rig.w<QLineEdit>("label_MagDeclinationValue");
    edit->selectAll();
    // Typing 12.5 first ensures the edit holds text, so the empty row really clears it with
    // Delete.
    QTest::keyClicks(edit, "12.5");
    edit->selectAll();
    // keyClicks with an empty string would type nothing, so Delete on the whole selection is used
    // to empty the edit.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
    QCOMPARE(edit->text(), text);
    rig.click("btn_CaliMagResultParaSend");
    const QList<QByteArray> out = rig.sent();
    // 99999 is the table's marker for a refusal, not a value that can be sent.
    if (sent == 99999) {
        QCOMPARE(out.size(), 0);
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.at(0).text, QStringLiteral("MsgMagDeclinationInvalid"));
    } else {
        QCOMPARE(out.size(), 1);
        QCOMPARE(boxes.boxes.size(), 0);
        // -3.57 becomes -35 rather than -36, and 3276.7 becomes 32767, which fits; 3276.8 is
        // refused.
        QCOMPARE(declinationOf(resultPayload(out.at(0))), sent);
    }
}

// When the worker's sample store fills, the run fails exactly once: one critical box, one kStop,
// and the stream and worker stopped.
void CaliMagPageTest::fullStoreStopsOnceWithOneBox()
{
    Rig rig;
    DialogRecorder boxes;
    rig.click("btn_CaliMagParaStartEnd");
    rig.sent();
    // Samples on a plane strip never cover every octant: the store fills.
    QByteArray subs;
    for (int i = 0; i < CaliMagWorkTask::MaxSamples + 40; ++i) {
        // z stays 0 throughout; x steps by 11 across 2000 columns from -11000, and y rises by 11
        // for each new row.
        subs += sampleSub(0xC1, (i % 2000) * 11 - 11000, (i / 2000) * 11, 0);
        if (subs.size() >= 25 * 8) {
            rig.receive(subs);
            subs.clear();
        }
    }
    rig.receive(subs);
    // The failure happens on the worker's thread, so the dialog count is polled for up to five
    // seconds.
    QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes.size(), 1, 5000);
    QCOMPARE(boxes.boxes.at(0).kind, OvDialogService::Kind::Critical);
    QCOMPARE(boxes.boxes.at(0).text, QStringLiteral("MsgCalibrationFailed"));
    QVERIFY(!rig.w<QToolButton>("btn_CaliMagParaStartEnd")->isChecked());
    QVERIFY(!rig.page.builtInStreamOn());
    QVERIFY(!rig.page.builtInWorker().isRunning());
    // The only command queued after the start is the single kStop caused by the failure.
    QCOMPARE(rig.sent(), QList<QByteArray>{kStop});

    // A failure report that comes late does not start the run again.
    emit rig.page.builtInWorker().magCaliFailed();
    // Waits 150 ms so that any queued handling of the late signal runs before the checks.
    QTest::qWait(150);
    QCOMPARE(boxes.boxes.size(), 1);
    QVERIFY(!rig.w<QToolButton>("btn_CaliMagParaStartEnd")->isChecked());
    QCOMPARE(rig.sent(), QList<QByteArray>());
}

// Stop joins both worker threads before it returns, and a result posted during the first run is
// not applied to the next one.
void CaliMagPageTest::stopThenStartAtOnce()
{
    Rig rig(false, 2);
    CaliMagWorkTask &task = rig.page.builtInWorker();
    // Counting finished proves that the thread actually ended during Stop.
    QSignalSpy ended(&task, &QThread::finished);
    rig.click("btn_CaliMagParaStartEnd");
    // A result of this run still on its way when the operator stops...
    QMetaObject::invokeMethod(&rig.page, "onMagCalibratedResult", Qt::QueuedConnection,
                              Q_ARG(tHSMagCaliPara, sampleResult()), Q_ARG(bool, true));
    // Stop runs while the queued onMagCalibratedResult call is still posted and not yet delivered.
    rig.click("btn_CaliMagParaStartEnd");
    // ...the workers have ended when Stop returns,...
    QVERIFY(!task.isRunning());
    QVERIFY(!rig.page.externalWorker().isRunning());
    QCOMPARE(ended.count(), 1);
    rig.click("btn_CaliMagParaStartEnd");
    QVERIFY(task.isRunning());
    QVERIFY(rig.page.externalWorker().isRunning());
    // ...and the next run does not take the old result for its own.
    QCoreApplication::processEvents();
    QCOMPARE(rig.text("label_HardMagParaValue_1"), QStringLiteral("0"));
    QVERIFY(!rig.w<QPushButton>("btn_CaliMagResultParaSend")->isEnabled());
    rig.click("btn_CaliMagParaStartEnd");
    // Two full start/stop pairs, one per run.
    QCOMPARE(rig.sent(), QList<QByteArray>({kStart, kStop, kStart, kStop}));
}

// Two pages on one looper each log only the acknowledgements of the commands they sent themselves.
// An acknowledgement nobody waits for is ignored, and a refused one logs no success line.
void CaliMagPageTest::calibrateAckOnlyForThePageThatAsked()
{
    // The main window's page and the wizard's share one link.
    Rig rig;
    // A wizard-mode page that never clicks; if it logged any acknowledgement, an extra line would
    // appear.
    CaliMagPageForm wizardPage(nullptr, &rig.link.looper, true);
    wizardPage.setProtocol(rig.link.protocol());
    rig.link.looper.registerHandler(&wizardPage);

    LogTap log;
    rig.click("btn_CaliMagParaStartEnd");
    // Status 0 answers the start, giving one success line rather than one per registered page.
    rig.receive(ackSub(0xC0, 0));
    rig.click("btn_CaliMagParaStartEnd");
    rig.receive(ackSub(0xC0, 0));
    // An acknowledgement nobody waits for, and a refused one.
    rig.receive(ackSub(0xC0, 0));
    rig.click("btn_CaliMagParaStartEnd");
    // Status 2 refuses the start, so that run's log has only its command lines.
    rig.receive(ackSub(0xC0, 2));
    rig.click("btn_CaliMagParaStartEnd");
    QCOMPARE(log.lines(), QStringList({"Start Calibrating Magnetic",
                                       "Successful to start to Magnetic calibration",
                                       "Stop to Calibrate Magnetic",
                                       "Successful to stop to Magnetic calibration",
                                       "Start Calibrating Magnetic", "Stop to Calibrate Magnetic"}));
    // Unregistered before wizardPage goes out of scope, which happens before the rig's looper is
    // destroyed.
    rig.link.looper.unregisterHandler(&wizardPage);
}

// A sample framed by SimFrameLink, or one whose package failed its check, must not reach the
// display; the same sample through packageOf must.
void CaliMagPageTest::firstSubframeIsNotActedOn()
{
    Rig rig;
    QSignalSpy shown(&rig.page, &CaliMagPageForm::updateRawMagDataUI);
    rig.click("btn_CaliMagParaStartEnd");
    SimFrameLink framer;
    rig.link.looper.dispatchPackage(framer.wrap(sampleSub(0xC1, 1, 2, 3)), true);
    QCOMPARE(shown.count(), 0);
    // A frame that failed its check is not looked at either.
    rig.link.looper.dispatchPackage(packageOf(sampleSub(0xC1, 1, 2, 3)), false);
    QCOMPARE(shown.count(), 0);
    rig.receive(sampleSub(0xC1, 1, 2, 3));
    QCOMPARE(shown.count(), 1);
    rig.click("btn_CaliMagParaStartEnd");
}

// The oscillograph buttons stream samples to the display without feeding the workers, and one Stop
// ends both streams.
void CaliMagPageTest::oscillographShowsWithoutCalibrating()
{
    Rig rig(false, 2);
    QSignalSpy shown(&rig.page, &CaliMagPageForm::updateRawMagDataUI);
    QSignalSpy fed(&rig.page, &CaliMagPageForm::sendRawDataToWorkThrd);
    QSignalSpy exShown(&rig.page, &CaliMagPageForm::updateExRawMagDataUI);
    QSignalSpy exFed(&rig.page, &CaliMagPageForm::sendExRawDataToWorkThrd);
    QToolButton *osc = rig.w<QToolButton>("btn_ShowStopOsc");
    QToolButton *exOsc = rig.w<QToolButton>("btn_ShowStopOsc_Ex");

    osc->click();
    exOsc->click();
    // Each oscillograph button queues its own kStart.
    QCOMPARE(rig.sent(), QList<QByteArray>({kStart, kStart}));
    QCOMPARE(osc->text(), QStringLiteral("BtnStopOscillograph"));
    // Start is disabled while an oscillograph is running, and no worker is started.
    QVERIFY(!rig.w<QToolButton>("btn_CaliMagParaStartEnd")->isEnabled());
    QVERIFY(!rig.page.builtInWorker().isRunning());
    rig.receive(sampleSub(0xC1, 1, 2, 3) + sampleSub(0xCB, 4, 5, 6));
    QCOMPARE(shown.count(), 1);
    QCOMPARE(exShown.count(), 1);
    QCOMPARE(fed.count() + exFed.count(), 0);

    // The stop command ends both streams: both oscillographs end.
    osc->click();
    QVERIFY(!exOsc->isChecked());
    QCOMPARE(exOsc->text(), QStringLiteral("BtnShowOscillograph"));
    QCOMPARE(rig.sent(), QList<QByteArray>({kStop, kStop}));
    // With both oscillographs ended, calibration can be started again.
    QVERIFY(rig.w<QToolButton>("btn_CaliMagParaStartEnd")->isEnabled());
    rig.receive(sampleSub(0xC1, 1, 2, 3) + sampleSub(0xCB, 4, 5, 6));
    QCOMPARE(shown.count(), 1);
    QCOMPARE(exShown.count(), 1);
}

// A sample appears as a vector text, as one point on each of the three plots, and in the max and
// min labels.
void CaliMagPageTest::sampleDisplay()
{
    Rig rig;
    rig.click("btn_CaliMagParaStartEnd");
    rig.receive(sampleSub(0xC1, 100, -20, 35));
    QCOMPARE(rig.text("label_OscParaVecValue"), QStringLiteral("[100, -20, 35]"));
    // Each plot takes a pair of axes: XY gets (x, y), YZ gets (y, z) and XZ gets (x, z) from the
    // sample (100, -20, 35).
    const char *plots[3] = {"widget_XYFlat", "widget_YZFlat", "widget_XZFlat"};
    const QPointF points[3] = {{100, -20}, {-20, 35}, {100, 35}};
    for (int i = 0; i < 3; ++i) {
        CompassCorrectItem *plot = rig.w<CompassCorrectItem>(plots[i]);
        QCOMPARE(plot->samples(), QVector<QPointF>{points[i]});
    }
    // Max and min are taken over all three components of the sample: 100 and -20.
    QCOMPARE(rig.text("label_CaliMagMaxValue"), QStringLiteral("100"));
    QCOMPARE(rig.text("label_CaliMagMinValue"), QStringLiteral("-20"));
    // A new run clears the plots.
    rig.click("btn_CaliMagParaStartEnd");
    rig.click("btn_CaliMagParaStartEnd");
    QCOMPARE(rig.w<CompassCorrectItem>("widget_XYFlat")->samples().size(), 0);
    rig.click("btn_CaliMagParaStartEnd");
}

void CaliMagPageTest::oscillographRange_data()
{
    QTest::addColumn<int>("compass");
    QTest::newRow("built-in") << int(CaliMagPageForm::BuiltIn);
    QTest::newRow("external") << int(CaliMagPageForm::External);
}

// The automatic check box switches a compass's chart between automatic and manual range, and Set
// applies the typed limits.
void CaliMagPageTest::oscillographRange()
{
    QFETCH(int, compass);
    const CompassCase c = compassCase(compass);
    Rig rig(false, 2);
    // The form's two charts are the oscillographs; none is added.
    QCOMPARE(rig.page.findChildren<DataChartItem *>().size(), 2);
    DataChartItem *chart = rig.w<DataChartItem>("widget_HardMagParaOsc" + c.suffix);
    QCheckBox *autoBox = rig.w<QCheckBox>("checkBox_CaliMag" + c.suffix);
    QLineEdit *maxEdit = rig.w<QLineEdit>("lineEdit_CaliMagMaxSet" + c.suffix);
    QLineEdit *minEdit = rig.w<QLineEdit>("lineEdit_CaliMagMinSet" + c.suffix);
    QPushButton *set = rig.w<QPushButton>("pushButton_CaliMag_Set" + c.suffix);

    // Automatic at first, the manual controls resting.
    QVERIFY(autoBox->isChecked() && chart->isAutoRange());
    QVERIFY(!maxEdit->isEnabled() && !minEdit->isEnabled() && !set->isEnabled());

    // Cleared after typing, without Set: the edits' limits with the span of
    // the form's texts; Set makes the span the edits' own.
    maxEdit->setText("50");
    minEdit->setText("-50");
    autoBox->setChecked(false);
    QVERIFY(!chart->isAutoRange());
    QVERIFY(maxEdit->isEnabled() && minEdit->isEnabled() && set->isEnabled());
    QCOMPARE(chart->manualMax(), 50.0);
    QCOMPARE(chart->manualMin(), -50.0);
    // Before Set, the span is not yet 50 - (-50).
    QCOMPARE(chart->range(), 160.0);
    set->click();
    // After Set, the span is 50 - (-50) = 100.
    QCOMPARE(chart->range(), 100.0);
    QVERIFY(!chart->isAutoRange());

    // The compass's samples reach its own chart and readouts.
    rig.click("btn_ShowStopOsc" + c.suffix);
    rig.receive(sampleSub(c.sampleId, 7, -8, 9));
    QCOMPARE(rig.text("label_OscParaVecValue" + c.suffix), QStringLiteral("[7, -8, 9]"));
    // Series 2 holds the sample's y component, -8.
    QCOMPARE(chart->series(2), QVector<double>{-8});
    QCOMPARE(rig.text("label_CaliMagMaxValue" + c.suffix), QStringLiteral("9"));
    QCOMPARE(rig.text("label_CaliMagMinValue" + c.suffix), QStringLiteral("-8"));
    rig.click("btn_ShowStopOsc" + c.suffix);
}

void CaliMagPageTest::layoutsByCompassState_data()
{
    QTest::addColumn<bool>("inWizard");
    QTest::addColumn<int>("state");
    QTest::addColumn<QSize>("group");
    QTest::addColumn<int>("plot");
    QTest::addColumn<QSize>("osc");
    QTest::addColumn<bool>("external");
    QTest::newRow("one compass, main window") << false << 1 << QSize(571, 551) << 161 << QSize(499, 240) << false;
    QTest::newRow("one compass, wizard") << true << 1 << QSize(491, 551) << 141 << QSize(411, 221) << false;
    QTest::newRow("two compasses, main window") << false << 2 << QSize(491, 321) << 122 << QSize(411, 91) << true;
    QTest::newRow("two compasses, wizard") << true << 2 << QSize(491, 321) << 122 << QSize(411, 91) << true;
}

// Each pairing of wizard mode and compass count gives fixed sizes, and the external controls are
// shown and enabled only with two compasses. In state 0 nothing can be started.
void CaliMagPageTest::layoutsByCompassState()
{
    QFETCH(bool, inWizard);
    QFETCH(int, state);
    QFETCH(QSize, group);
    QFETCH(int, plot);
    QFETCH(QSize, osc);
    QFETCH(bool, external);
    Rig rig(inWizard);
    // The wizard page is 80 px narrower than the main-window page.
    QCOMPARE(rig.page.size(), inWizard ? QSize(824, 562) : QSize(904, 562));
    // From the other layout and back, so both directions are covered.
    rig.page.onUpdateCompassState(3 - state);
    rig.page.onUpdateCompassState(state);
    QCOMPARE(rig.w<QGroupBox>("groupBox_BuiltInCompass")->size(), group);
    for (const char *frame : {"frame_XYFlat", "frame_YZFlat", "frame_XZFlat"})
        QCOMPARE(rig.w<QFrame>(frame)->size(), QSize(plot, plot));
    QCOMPARE(rig.w<QFrame>("frame_HardMagParaOsc")->size(), osc);
    QCOMPARE(rig.w<QGroupBox>("groupBox_CaliMagParaInfo")->size(), QSize(301, 281));
    QCOMPARE(!rig.w<QGroupBox>("groupBox_ExternalCompass")->isHidden(), external);
    QCOMPARE(!rig.w<QGroupBox>("groupBox_CaliMagParaInfo_Ex")->isHidden(), external);
    QCOMPARE(rig.w<QToolButton>("btn_ShowStopOsc_Ex")->isEnabled(), external);
    QCOMPARE(rig.w<QCheckBox>("checkBox_CaliMag_Ex")->isEnabled(), external);
    QVERIFY(rig.w<QToolButton>("btn_CaliMagParaStartEnd")->isEnabled());

    // Every widget of the compass group stays inside it, apart from the others.
    QWidget *box = rig.w<QGroupBox>("groupBox_BuiltInCompass");
    // Only direct children are checked: each against the group's rect and against every sibling,
    // so each pair is compared twice, once in each order.
    const QList<QWidget *> kids = box->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *a : kids) {
        // QVERIFY2 names the offending widget so that a failure points to it.
        QVERIFY2(box->rect().contains(a->geometry()), qPrintable(a->objectName()));
        for (QWidget *b : kids)
            QVERIFY2(a == b || !a->geometry().intersects(b->geometry()),
                     qPrintable(a->objectName() + " overlaps " + b->objectName()));
    }

    // No compass: nothing can be started.
    rig.page.onUpdateCompassState(0);
    for (const char *name : {"btn_CaliMagParaStartEnd", "btn_ShowStopOsc", "btn_ShowStopOsc_Ex",
                             "checkBox_CaliMag", "checkBox_CaliMag_Ex", "pushButton_CaliMag_Set"})
        QVERIFY2(!rig.w<QWidget>(name)->isEnabled(), name);
    QVERIFY(!rig.w<QComboBox>("cmb_CollectPointNum")->isEnabled());
}

// retranslate replaces the form's own texts, keeps the combo's choice, and labels the start button
// Stop during a run.
void CaliMagPageTest::retranslateSetsThePageTexts()
{
    Rig rig;
    // Before retranslate the widgets carry the form's own texts, which differ from the ones
    // retranslate sets.
    QCOMPARE(rig.w<QToolButton>("btn_CaliMagParaStartEnd")->text(), QStringLiteral("BtnOpen"));
    QCOMPARE(rig.w<QCheckBox>("checkBox_CaliMag")->text(), QStringLiteral("CbxnAuto"));
    rig.page.retranslate();
    QCOMPARE(rig.w<QToolButton>("btn_CaliMagParaStartEnd")->text(), QStringLiteral("BtnStart"));
    QCOMPARE(rig.w<QCheckBox>("checkBox_CaliMag")->text(), QStringLiteral("CBxAuto"));
    QCOMPARE(rig.w<QCheckBox>("checkBox_CaliMag_Ex")->text(), QStringLiteral("CBxAuto"));
    QCOMPARE(rig.page.windowTitle(), QStringLiteral("MsgCaliMagForm"));
    // The choice of the combo survives a retranslation.
    QComboBox *combo = rig.w<QComboBox>("cmb_CollectPointNum");
    // Setting the index and emitting activated stores the choice in the page as a user selection
    // would.
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    rig.page.retranslate();
    QCOMPARE(combo->currentIndex(), 1);
    QCOMPARE(combo->itemText(0), QStringLiteral("CmbAuto"));
    // During a run the button offers Stop.
    rig.click("btn_CaliMagParaStartEnd");
    rig.page.retranslate();
    QCOMPARE(rig.w<QToolButton>("btn_CaliMagParaStartEnd")->text(), QStringLiteral("BtnStop"));
    rig.click("btn_CaliMagParaStartEnd");
}

// With the English translation installed, every visible text must fit its widget in all four
// layouts. The case is skipped if the .qm file is not next to the executable.
void CaliMagPageTest::englishTextsFit()
{
    const QString qm = QCoreApplication::applicationDirPath() + "/stratel_en_US.qm";
    QTranslator english;
    if (!english.load(qm))
        QSKIP("the English translation is not built");
    QCoreApplication::installTranslator(&english);
    // Four rigs: main window and wizard, each with one and with two compasses.
    for (bool wizard : {false, true}) {
        for (int state : {1, 2}) {
            Rig rig(wizard, state);
            rig.page.retranslate();
            // The longer text of each two-state button.
            rig.w<QToolButton>("btn_ShowStopOsc")->setText(
                QCoreApplication::translate("CaliMagPageForm", "BtnStopOscillograph"));
            // Hidden widgets and widgets not visible from the page are skipped, since their width
            // is not what the user sees.
            for (QWidget *w : rig.page.findChildren<QWidget *>()) {
                if (w->isHidden() || !w->isVisibleTo(&rig.page))
                    continue;
                QString text;
                // Each widget type loses a fixed number of pixels from its width, reserved for
                // what is drawn beside its text.
                int room = w->width();
                if (auto *l = qobject_cast<QLabel *>(w)) {
                    text = l->text();
                } else if (auto *c = qobject_cast<QCheckBox *>(w)) {
                    text = c->text();
                    // The check box loses 22 px, for its indicator.
                    room -= 22;
                } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
                    text = b->text();
                    // Other buttons lose 8 px.
                    room -= 8;
                } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
                    text = g->title();
                    // Group titles lose 16 px.
                    room -= 16;
                } else if (auto *cb = qobject_cast<QComboBox *>(w)) {
                    // The combo's text ends up as its last item wider than the width minus 24 px.
                    for (int i = 0; i < cb->count(); ++i)
                        if (cb->fontMetrics().horizontalAdvance(cb->itemText(i)) > cb->width() - 24)
                            text = cb->itemText(i);
                    // Setting room to 0 makes any item found too wide fail the check below, while
                    // a combo whose items all fit is skipped because its text is empty.
                    room = 0;
                }
                if (text.isEmpty())
                    continue;
                QVERIFY2(w->fontMetrics().horizontalAdvance(text) <= room,
                         qPrintable(QStringLiteral("%1: \"%2\" needs %3 px, has %4")
                                        .arg(w->objectName(), text)
                                        .arg(w->fontMetrics().horizontalAdvance(text))
                                        .arg(room)));
            }
        }
    }
    // Removed before english goes out of scope, so the application no longer holds the translator
    // when it is destroyed.
    QCoreApplication::removeTranslator(&english);
}

// Creates the application object that widget tests need and runs every private slot in declaration
// order.
QTEST_MAIN(CaliMagPageTest)
#include "test_calimagpageform.moc"
