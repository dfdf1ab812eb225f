// The installation guide's flight light against the simulated light
// in-process: the command record for what the three button rows show (the
// custom colour picked in its dialog among them), the light's
// acknowledgement on the lamp, and the colour dialog's checks.

#include "apptestsupport.h"
#include "installationguideform.h"
#include "ovflcustomcolormgrform.h"
#include "pagerig.h"
#include "pages/sim_installguide.h"

#include "ovlogger.h"
#include "ovtwinklelabel.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtTest/QtTest>

namespace {

using namespace apptest;

const char *const kDialogColours[] = {"rBtnOrange", "rBtnYellow", "rBtnBlue", "rBtnPurple"};

// Answers an open colour dialog: a colour button (-1: none), the text typed
// (null: as it is), then OK or Cancel.
void answerDialog(OvFLCustomColorMgrForm &d, int button, const QString &typed, bool ok)
{
    // Indexes kDialogColours, so 0 is orange and 3 is purple; a negative value leaves every colour
    // button untouched.
    if (button >= 0)
        d.findChild<QAbstractButton *>(kDialogColours[button])->click();
    // Only a null string leaves the field's text as it is; any other string, an empty one
    // included, replaces it.
    if (!typed.isNull())
        d.findChild<QLineEdit *>("leCurColorValue")->setText(typed);
    // With OK the dialog checks the entry; a rejected entry shows a box and keeps the dialog open,
    // which colourDialog relies on.
    d.findChild<QAbstractButton *>(ok ? "btnOK" : "btnCancel")->click();
}

struct Rig : PageRig<InstallationGuideForm>
{
    // Vehicle type 1 and seed 1, the argument order the guide's other tests name.
    Rig() : PageRig(1, 0, 1, QStringLiteral("Guide")) {}

    // The custom colour button, its dialog answered with `typed` and OK
    // ("cancel": Cancel; "orange": the orange button).
    void pickCustom(const QString &typed)
    {
        // Queued before the click: a zero-delay timer fires only once the event loop runs, so it
        // can find the dialog the click opens and answer it. "orange" clicks button 0, text
        // starting with '#' is typed, "cancel" presses Cancel, and everything else presses OK.
        QTimer::singleShot(0, [typed] {
            // Only a visible dialog is answered, so a hidden one left by an earlier row is
            // skipped.
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *d = qobject_cast<OvFLCustomColorMgrForm *>(w))
                    if (d->isVisible())
                        answerDialog(*d, typed == "orange" ? 0 : -1, typed.startsWith('#') ? typed : QString(),
                                     typed != "cancel");
        });
        click("btnCustomColor");
    }
    OvTwinkleLabel *lamp() const { return w<OvTwinkleLabel>("label_FlightLightRxDataIcon"); }
};

// The defaults give a valid answer from node 0x24 to command 0x11; the acknowledgement rows change
// one argument at a time to show what is ignored.
QByteArray ack(int result, int node = 0x24, int command = 0x11, int payload = 10)
{
    QByteArray p = wiretest::bytes({0xF1, 0x00, node, command, result, 0, 0, 0, 0, 0});
    // A payload of 9 drops the last zero byte, making the "nine bytes" row a reply too short to be
    // taken.
    p.resize(payload);
    return SimController::subframe(SimInstallGuide::CanResponse, p);
}

} // namespace

class TestFlightLight : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void uploadRecord_data();
    void uploadRecord();
    void acknowledgement_data();
    void acknowledgement();
    void colourDialog_data();
    void colourDialog();
    void cancelForgetsTheChoice();

private:
    SuiteFixture m_suite;
};

void TestFlightLight::initTestCase()
{
    QVERIFY(m_suite.start());
}

void TestFlightLight::uploadRecord_data()
{
    QTest::addColumn<bool>("flight");
    QTest::addColumn<QString>("colour");  // a colour button, or what the dialog is answered with
    QTest::addColumn<bool>("flash");
    QTest::addColumn<bool>("backToState"); // state mode again before the upload
    QTest::addColumn<QString>("shown");    // the colour button checked then
    QTest::addColumn<QString>("sent");     // bytes 4-7 of the record

    // The same red gives 0x68 in state mode but 0x28 in flight mode ("custom cancelled"), so byte
    // 4 depends on the mode as well as the colour.
    QTest::newRow("as built: state mode, red, steady") << false << "" << false << false << "rbtnRed" << "68 64 64 64";
    QTest::newRow("flight, green, flashing") << true << "rbtnGreen" << true << false << "rbtnGreen" << "33 64 64 64";
    QTest::newRow("flight, white, steady") << true << "rbtnWhite" << false << false << "rbtnWhite" << "2f 64 64 64";
    // Bytes 5-7 carry the colour's own value only for a typed custom colour; the orange button
    // still sends 64 64 64.
    QTest::newRow("flight, custom #123456") << true << "#123456" << false << false << "btnCustomColor"
                                            << "48 12 34 56";
    QTest::newRow("flight, custom orange") << true << "orange" << false << false << "btnCustomColor"
                                           << "29 64 64 64";
    // A typed colour that equals a button is shown and sent as that button, not as a custom one.
    QTest::newRow("custom #00FF00 shows and sends green") << true << "#00FF00" << false << false << "rbtnGreen"
                                                          << "2b 64 64 64";
    QTest::newRow("custom cancelled: red") << true << "cancel" << false << false << "rbtnRed" << "28 64 64 64";
    // State mode wins over the earlier custom pick: the custom button stays checked, but the
    // record is the as-built one.
    QTest::newRow("custom #123456, then state mode") << true << "#123456" << false << true << "btnCustomColor"
                                                     << "68 64 64 64";
}

// The record sent is what the rows show; the light takes it and says so.
void TestFlightLight::uploadRecord()
{
    QFETCH(bool, flight);
    QFETCH(QString, colour);
    QFETCH(bool, flash);
    QFETCH(bool, backToState);
    QFETCH(QString, shown);
    QFETCH(QString, sent);
    Rig rig;
    // The colour buttons are disabled until flight mode is chosen.
    QVERIFY(!rig.w<QRadioButton>("rbtnGreen")->isEnabled());
    if (flight)
        rig.click("rbtnFlightMode");
    QVERIFY(rig.w<QRadioButton>("rbtnGreen")->isEnabled() == flight);
    if (colour.startsWith("rbtn"))
        rig.click(colour.toLatin1().constData());
    else if (!colour.isEmpty())
        rig.pickCustom(colour);
    if (flash)
        rig.click("rbtnFlash");
    if (backToState)
        rig.click("rbtnStateMode");
    QVERIFY(rig.w<QAbstractButton>(shown.toLatin1().constData())->isChecked());

    rig.click("btn_FlightLightUpload");
    // The upload and the light's answer must make a single exchange.
    QCOMPARE(rig.link.pump(), 1);
    const QByteArray record = SimInstallGuide::flightLight(rig.link.sim);
    // Only bytes 4-7 vary between rows; the head and the tail of the record are the same for every
    // choice.
    QCOMPARE(QString::fromLatin1(record.toHex(' ')),
             QStringLiteral("f1 80 24 10 %1 58 02 fa 00").arg(sent));
    QCOMPARE(rig.link.sent.last(), QByteArray("\x5B\x0C", 2) + record);
    // The simulated light's acknowledgement is what lights the lamp, in the green of the "taken"
    // answer.
    QVERIFY(rig.lamp()->isLit());
    QCOMPARE(rig.lamp()->shownColor(), QColor(Qt::green));
}

void TestFlightLight::acknowledgement_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("lit");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("taken") << ack(0) << true << QColor(Qt::green);
    // A refusal still lights the lamp, in red instead of green.
    QTest::newRow("refused") << ack(3) << true << QColor(Qt::red);
    // Command 0x10 is the request's own command (byte 3 of the record), so its echo is not an
    // answer.
    QTest::newRow("the request's echo") << ack(0, 0x24, 0x10) << false << QColor();
    QTest::newRow("another node") << ack(0, 0x25) << false << QColor();
    QTest::newRow("nine bytes") << ack(0, 0x24, 0x11, 9) << false << QColor();
}

void TestFlightLight::acknowledgement()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, lit);
    QFETCH(QColor, colour);
    Rig rig;
    // No upload precedes the answer, so any valid acknowledgement lights the lamp on its own.
    rig.receive(answer);
    QCOMPARE(rig.lamp()->isLit(), lit);
    // Unlit rows carry an invalid QColor, so the colour is compared only when the lamp is lit.
    if (lit)
        QCOMPARE(rig.lamp()->shownColor(), colour);
}

void TestFlightLight::colourDialog_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<uint>("colour");

    QTest::newRow("purple, OK") << 3 << QString() << true << 0xA020F0u;
    QTest::newRow("blue, then #123456 typed") << 2 << "#123456" << true << 0x123456u;
    QTest::newRow("#123456 typed alone") << -1 << "#123456" << true << 0x123456u;
    // Fewer than six digits still read as a colour, as the value 0x12.
    QTest::newRow("#12") << -1 << "#12" << true << 0x12u;
    QTest::newRow("blanks round #FFFF00") << -1 << "  #FFFF00 " << true << 0xFFFF00u;
    // All eight digits are kept, the top byte included.
    QTest::newRow("eight digits") << -1 << "#FF123456" << true << 0xFF123456u;
    // 0xFFFFFF is what customColor returns whenever no colour was accepted.
    QTest::newRow("FFFF00 without #") << -1 << "FFFF00" << false << 0xFFFFFFu;
    QTest::newRow("# alone") << -1 << "#" << false << 0xFFFFFFu;
    QTest::newRow("#GG0000") << -1 << "#GG0000" << false << 0xFFFFFFu;
    // The typed text overrides the yellow button clicked before it, and the entry fails as a
    // whole.
    QTest::newRow("more than 32 bits") << 1 << "#1FFFFFFFF" << false << 0xFFFFFFu;
    QTest::newRow("nothing") << -1 << "" << false << 0xFFFFFFu;
}

// OK takes whatever reads as a colour, typed or from a button; anything
// else is said in a box and leaves the dialog open without a colour.
void TestFlightLight::colourDialog()
{
    QFETCH(int, button);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(uint, colour);
    OvFLCustomColorMgrForm dialog(nullptr);
    DialogRecorder boxes;
    answerDialog(dialog, button, typed, true);
    QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
    // Primed to the opposite of the expected result, so the comparison proves that customColor
    // writes the flag.
    bool valid = !accepted;
    QCOMPARE(dialog.customColor(&valid), colour);
    QCOMPARE(valid, accepted);
    // Each rejected entry gives exactly one box.
    QCOMPARE(boxes.boxes.size(), accepted ? 0 : 1);
    if (!accepted)
        QCOMPARE(boxes.boxes.first().text, QStringLiteral("MsgInvalidColor"));
}

void TestFlightLight::cancelForgetsTheChoice()
{
    OvFLCustomColorMgrForm dialog(nullptr);
    // Purple is picked and then cancelled; the checks below show that neither the colour, nor the
    // text, nor the button's check survives.
    answerDialog(dialog, 3, QString(), false);
    bool valid = true;
    QCOMPARE(dialog.customColor(&valid), 0xFFFFFFu);
    QVERIFY(!valid);
    QVERIFY(dialog.findChild<QLineEdit *>("leCurColorValue")->text().isEmpty());
    QVERIFY(!dialog.findChild<QAbstractButton *>("rBtnPurple")->isChecked());
}

QTEST_MAIN(TestFlightLight)
#include "test_flightlight.moc"
