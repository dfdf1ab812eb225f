// The CAN routing page against the simulated controller in-process: the
// preference record of each channel read and set, the 16-bit values refused
// when they do not fit, and the pull of a bus device's information record.

#include "apptestsupport.h"
#include "ovcanroutesettingform.h"
#include "pagerig.h"
#include "pagetestsupport.h"

#include "ovlogger.h"
#include "ovtwinklelabel.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextBrowser>
#include <QtTest/QtTest>

namespace {

using namespace apptest;

struct Rig : PageRig<OvCANRouteSettingForm>
{
    Rig() : PageRig(2, 0, 1, QStringLiteral("Info")) { page.retranslate(); }

    // A plain setCurrentIndex does not emit activated, so the signal is raised by hand to make the
    // page react as it would to a user's pick.
    void choose(const char *combo, int index)
    {
        auto *box = w<QComboBox>(combo);
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    // setText alone does not emit editingFinished; emitting it makes the page take the value as if
    // typing had ended.
    void type(const char *edit, const QString &text)
    {
        auto *line = w<QLineEdit>(edit);
        line->setText(text);
        emit line->editingFinished();
    }
    QString text(const char *edit) { return w<QLineEdit>(edit)->text(); }
    // The preference record the controller holds for a channel.
    QByteArray simRecord(int channel) { return link.sim.record(0x5E, channel); }
};

} // namespace

class TestCanRouteSetting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void preferencesPerChannel_data();
    void preferencesPerChannel();
    void valuesThatDoNotFitAreRefused_data();
    void valuesThatDoNotFitAreRefused();
    void malformedPreferenceReply();
    void pullShowsTheDeviceRecord();

private:
    SuiteFixture m_suite;
};

void TestCanRouteSetting::initTestCase()
{
    // Started once for the whole suite, with the quick timeouts.
    QVERIFY(m_suite.start(kQuickTimeouts));
}

void TestCanRouteSetting::preferencesPerChannel_data()
{
    QTest::addColumn<int>("channel");
    // One row per channel, 0 to 4.
    for (int k = 0; k < 5; ++k)
        QTest::newRow(qPrintable(QStringLiteral("channel %1").arg(k))) << k;
}

void TestCanRouteSetting::preferencesPerChannel()
{
    QFETCH(int, channel);
    Rig rig;
    LogTap log;
    // Taken before the read, so the expected editor values come from the controller's own record:
    // byte 1 is the enable flag, bytes 2–3 the CAN id and bytes 6–7 the period, each read by
    // u16At.
    const QByteArray held = rig.simRecord(channel);
    rig.choose("comboBox_RCHId", channel);
    rig.click("btn_ReadCANPref");
    rig.link.pump();
    // The read request is the command, a length of 1 and the channel.
    QCOMPARE(rig.link.sent.last(), wiretest::bytes({0x5E, 1, channel}));
    QCOMPARE(rig.w<QComboBox>("comboBox_REnable")->currentIndex(), int(held.at(1)));
    QCOMPARE(rig.text("lineEdit_RCANId"), QString::number(u16At(held, 2)));
    QCOMPARE(rig.text("lineEdit_RTelFreq"), QString::number(u16At(held, 6)));
    QCOMPARE(rig.w<QComboBox>("comboBox_REncypt")->currentText(), QStringLiteral("LitNoEncypted"));

    // Set: the eight bytes naming the channel, what the editors show.
    rig.choose("comboBox_REnable", 1);
    rig.choose("comboBox_RMixFlag", 1);
    rig.choose("comboBox_REncypt", 1);
    rig.type("lineEdit_RCANId", "4660");
    rig.type("lineEdit_RTelFreq", "1000");
    rig.click("btn_SetCANPref");
    rig.link.pump();
    // Worked values: 4660 is 0x1234, stored low byte first as 0x34 0x12; 1000 is 0x03E8, stored as
    // 0xE8 0x03; the two 1s between them are the other two chosen combo indexes.
    QCOMPARE(rig.simRecord(channel), wiretest::bytes({channel, 1, 0x34, 0x12, 1, 1, 0xE8, 0x03}));
    QCOMPARE(log.lines(), (QStringList{"Read CAN Preference Setting", "Set CAN Preference Setting"}));
    // The other channels are untouched.
    for (int k = 0; k < 5; ++k)
        if (k != channel)
            QCOMPARE(uchar(rig.simRecord(k).at(0)), uchar(k));
}

void TestCanRouteSetting::valuesThatDoNotFitAreRefused_data()
{
    QTest::addColumn<QString>("canId");
    QTest::addColumn<QString>("period");
    // The columns are the CAN id text, the period text and the expected message box text.
    QTest::addColumn<QString>("box"); // empty: sent
    // 200 is the smallest period accepted; 199 is one below it and 65736 does not fit 16 bits.
    QTest::newRow("period 200") << "1" << "200" << "";
    QTest::newRow("period 199") << "1" << "199" << "MsgUnknwonTelFreq";
    QTest::newRow("period 65736") << "1" << "65736" << "MsgUnknwonTelFreq";
    QTest::newRow("period no number") << "1" << "2x" << "MsgUnknwonTelFreq";
    QTest::newRow("CAN id 65536") << "65536" << "500" << "MsgUnknwonCANId";
    // With both fields empty, the box names the CAN id, so the CAN id is validated before the
    // period.
    QTest::newRow("CAN id empty, checked first") << "" << "" << "MsgUnknwonCANId";
}

void TestCanRouteSetting::valuesThatDoNotFitAreRefused()
{
    QFETCH(QString, canId);
    QFETCH(QString, period);
    QFETCH(QString, box);
    Rig rig;
    DialogRecorder boxes;
    const QByteArray held = rig.simRecord(0);
    // Typed and not finished (the Set button checks what the edits show).
    rig.w<QLineEdit>("lineEdit_RCANId")->setText(canId);
    rig.w<QLineEdit>("lineEdit_RTelFreq")->setText(period);
    rig.click("btn_SetCANPref");
    rig.link.pump();
    if (box.isEmpty()) {
        QCOMPARE(boxes.boxes.size(), 0);
        // The accepted period 200 is 0xC8, stored low byte first as 0xC8 0x00.
        QCOMPARE(rig.simRecord(0).mid(6), wiretest::bytes({0xC8, 0x00}));
        return;
    }
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.first().title, QStringLiteral("MsgInfo"));
    QCOMPARE(boxes.boxes.first().text, box);
    // A refused value sends nothing and leaves the controller's record unchanged.
    QVERIFY(rig.link.sent.isEmpty());
    QCOMPARE(rig.simRecord(0), held);
}

void TestCanRouteSetting::malformedPreferenceReply()
{
    Rig rig;
    auto *lamp = rig.w<OvTwinkleLabel>("label_CANPrefRxDataIcon");
    rig.click("btn_ReadCANPref");
    rig.link.drop();
    const QString shown = rig.text("lineEdit_RCANId");
    // The length byte says 7 and seven bytes follow, one short of the eight-byte record, so the
    // page must reject the frame.
    rig.receive(wiretest::bytes({0x5E, 7, 0, 1, 0x34, 0x12, 0, 0, 0xE8}));
    QCOMPARE(lamp->shownColor(), QColor(Qt::red));
    QCOMPARE(rig.text("lineEdit_RCANId"), shown);
    // A rejected reply turns the lamp red, keeps the old editor text and leaves the unit without
    // data.
    QVERIFY(!rig.page.unit(OvCANRouteSettingForm::Preference).hasData);
}

void TestCanRouteSetting::pullShowsTheDeviceRecord()
{
    Rig rig;
    DialogRecorder boxes;
    LogTap log;
    auto *info = rig.w<QTextBrowser>("textBrowser_CANInfo");

    // An empty CAN id is refused before any request goes out.
    rig.type("lineEdit_SCANID", "");
    rig.click("btn_PullCANDevInfo");
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.first().text, QStringLiteral("MsgUnknwonCANId"));
    QVERIFY(rig.link.sent.isEmpty());

    rig.w<QLineEdit>("lineEdit_SCANID")->setText("291");
    rig.choose("comboBox_SMixFlag", 1);
    rig.click("btn_PullCANDevInfo");
    rig.link.pump();
    // 291 is 0x0123, sent low byte first as 0x23 0x01, followed by the mix flag 1 and five zero
    // bytes, for a length of 8.
    QCOMPARE(rig.link.sent.last(), wiretest::bytes({0x5C, 8, 0x23, 0x01, 1, 0, 0, 0, 0, 0}));
    QCOMPARE(log.lines(), QStringList{"Pull CAN Device Information"});
    QCOMPARE(rig.w<OvTwinkleLabel>("label_PullCANInfoRxDataIcon")->shownColor(), QColor(Qt::green));
    // The record is shown as hex text starting with the device id bytes 23 01, 20 characters in
    // all.
    QVERIFY(info->toPlainText().startsWith(QStringLiteral("2301")));
    QCOMPARE(info->toPlainText().size(), 20);
    QCOMPARE(rig.w<OvTwinkleLabel>("label_CANDataRxDataIcon")->shownColor(), QColor(Qt::green));

    // The record of another device, or one too short, changes nothing.
    const QString shown = info->toPlainText();
    // The first frame carries id 0x0124, another device; the second has length 2, the id with no
    // data; neither frame may change the text.
    rig.receive(wiretest::bytes({0x5F, 4, 0x24, 0x01, 0xAA, 0xBB}));
    rig.receive(wiretest::bytes({0x5F, 2, 0x23, 0x01}));
    QCOMPARE(info->toPlainText(), shown);
    rig.receive(wiretest::bytes({0x5F, 3, 0x23, 0x01, 0xAB}));
    // A matching record replaces the text, shown in lowercase hex.
    QCOMPARE(info->toPlainText(), QStringLiteral("2301ab"));

    // A CAN id that does not fit 16 bits is refused, not cut.
    rig.w<QLineEdit>("lineEdit_SCANID")->setText("65827");
    const int sent = rig.link.sent.size();
    rig.click("btn_PullCANDevInfo");
    QCOMPARE(boxes.boxes.size(), 2);
    QCOMPARE(rig.link.pump(), 0);
    QCOMPARE(rig.link.sent.size(), sent);
}

QTEST_MAIN(TestCanRouteSetting)
#include "test_canroutesetting.moc"
