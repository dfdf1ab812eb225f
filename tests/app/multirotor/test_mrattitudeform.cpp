// The attitude loop page against the simulated controller in-process: its
// one batch item on multirotors and quad-planes, the block spread over three
// channel elements (XML) and objects (JSON) of the page's own element, the
// import report naming the channels a file lacks, and its texts.

#include "mrpagecheck.h"
#include "mrattitudeform.h"

#include "ovlogger.h"

#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtTest/QtTest>

namespace {

using namespace apptest;
using Rig = PageRig<MRAttitudeForm>;

// Id of the attitude block, 36 bytes: nine 32-bit floats, three per channel.
constexpr uint kAttitude = 0x11;

// Pitch KP, KD, Limit, roll ..., yaw ...
QByteArray attitude(const QVector<float> &v)
{
    // Zero-filled 36 bytes; value i goes at byte 4 × i, so 7.25 at index 6 lands at byte 24, the
    // yaw KP. Callers pass at most nine values; fewer leave the tail zero.
    QByteArray b(36, '\0');
    for (int i = 0; i < v.size(); ++i)
        KrBytes::putF32(reinterpret_cast<uchar *>(b.data()) + 4 * i, v.at(i));
    return b;
}

} // namespace

class TestMrAttitudeForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void cycle_data();
    void cycle();
    void channelsInTheFiles();
    void importNamesMissingChannels_data();
    void importNamesMissingChannels();
    void oneItemWhateverTheIndex();
    void integralRowsHiddenAndTexts();

private:
    // Started once in initTestCase; its failure stops every test.
    SuiteFixture m_suite;
};

void TestMrAttitudeForm::initTestCase()
{
    QVERIFY(m_suite.start());
}

void TestMrAttitudeForm::cycle_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::newRow("MR") << 1;
    QTest::newRow("QP") << 3;
}

void TestMrAttitudeForm::cycle()
{
    QFETCH(int, vehicle);
    Rig rig(vehicle);
    MrCycle c;
    // One item only, on either vehicle type, with no version announced.
    c.items = {{kAttitude, 36}};
    c.downloadLines = QStringList{"Download MR Attitude parameter[Batch]",
                                  "Successful to download MR Attitude parameter[Batch]"};
    c.uploadLines = QStringList{"Upload MR Attitude parameter[Permit][Batch]",
                                "Successful to upload MR Attitude parameter[Batch]"};
    c.xmlElement = "MRAttitude";
    // Both files are checked under the page's own element and object name.
    c.jsonObject = "MRAttitude";
    checkCycle(rig, c);
    // Stops here when a check inside checkCycle failed, since that failure only returned from the
    // helper.
    if (QTest::currentTestFailed())
        return;
    // The editors show the block in its channels.
    QCOMPARE(rig.w<QDoubleSpinBox>("spinBox_KpPitchChannelValue")->value(), 1.5);
    QCOMPARE(rig.w<QDoubleSpinBox>("spinBox_KdRollChannelValue")->value(), 2.5);
    QCOMPARE(rig.w<QDoubleSpinBox>("spinBox_LimitYawChannelValue")->value(), 3.5);
}

void TestMrAttitudeForm::channelsInTheFiles()
{
    Rig rig(1);
    // Pitch 1, 2, 3; roll 4, 5, 6; yaw 7.25, 8, 120, each as KP, KD, Limit.
    QVERIFY(rig.link.sim.setBlock(kAttitude, attitude({1, 2, 3, 4, 5, 6, 7.25f, 8, 120})));
    // The download fills the page from the simulator's block, which the exports below then write.
    rig.click("btn_download");
    QCOMPARE(rig.link.pump(), 1);

    QDomDocument doc;
    QDomElement e = doc.createElement("MRAttitude");
    doc.appendChild(e);
    QVERIFY(rig.page.exportToXml(e, doc));
    // An indent of -1 makes QDomDocument write the tree on one line, so the whole text can be
    // compared.
    QCOMPARE(doc.toString(-1),
             QStringLiteral("<MRAttitude VerNo=\"1\">"
                            "<PitchChannel><KP>1</KP><KD>2</KD><Limit>3</Limit></PitchChannel>"
                            "<RollChannel><KP>4</KP><KD>5</KD><Limit>6</Limit></RollChannel>"
                            "<YawChannel><KP>7.25</KP><KD>8</KD><Limit>120</Limit></YawChannel>"
                            "</MRAttitude>"));
    QJsonObject own;
    QVERIFY(rig.page.exportToJson(own));
    // Compact output orders the members by name, hence KD before KP and VerNo between the
    // channels; VerNo is a number while every gain is a string.
    QCOMPARE(QJsonDocument(own).toJson(QJsonDocument::Compact),
             QByteArray("{\"PitchChannel\":{\"KD\":\"2\",\"KP\":\"1\",\"Limit\":\"3\"},"
                        "\"RollChannel\":{\"KD\":\"5\",\"KP\":\"4\",\"Limit\":\"6\"},"
                        "\"VerNo\":1,"
                        "\"YawChannel\":{\"KD\":\"8\",\"KP\":\"7.25\",\"Limit\":\"120\"}}"));

    // The object is found wherever the file keeps it.
    Rig other(1, 0, 5);
    // Nested one level down under an unrelated key.
    QVERIFY(other.page.importFromJson(QJsonObject{{"Deep", QJsonObject{{"MRAttitude", own}}}}));
    // The import restores the same bytes the download gave.
    QCOMPARE(other.page.unit(0).kept, rig.page.unit(0).kept);
    // A limit outside the editor's range is shown as it is and goes back up.
    QCOMPARE(other.w<QDoubleSpinBox>("spinBox_LimitYawChannelValue")->value(), 120.0);
    // Zeroing the simulator's block shows that the upload itself puts the bytes back.
    QVERIFY(other.link.sim.setBlock(kAttitude, QByteArray(36, '\0')));
    other.click("btn_upload");
    other.link.pump();
    QCOMPARE(other.link.sim.block(kAttitude), rig.page.unit(0).kept);
}

// Each row gives whether the file is JSON, its text, and the report of four blanks and a key per
// line. Row two shows that a non-number (roll KP "x") and a missing member (yaw Limit) each name
// their channel; the last row has whole channels but no VerNo, which names the block instead.
void TestMrAttitudeForm::importNamesMissingChannels_data()
{
    QTest::addColumn<bool>("json");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("report");
    const QString pitch = "<PitchChannel><KP>1</KP><KD>2</KD><Limit>3</Limit></PitchChannel>";
    const QString yaw = "<YawChannel><KP>7</KP><KD>8</KD><Limit>9</Limit></YawChannel>";
    QTest::newRow("roll channel missing") << false
        << "<MRAttitude VerNo=\"2\">" + pitch + yaw + "</MRAttitude>" << "    MsgRollChannel\n";
    QTest::newRow("yaw limit missing, roll channel no number") << false
        << "<MRAttitude VerNo=\"2\">" + pitch
               + "<RollChannel><KP>x</KP><KD>5</KD><Limit>6</Limit></RollChannel>"
               + "<YawChannel><KP>7</KP><KD>8</KD></YawChannel></MRAttitude>"
        << "    MsgRollChannel\n    MsgYawChannel\n";
    QTest::newRow("no MRAttitude object") << true << "{\"MRAttitudeX\":{}}"
                                          << "    MsgPitchChannel\n    MsgRollChannel\n    MsgYawChannel\n";
    QTest::newRow("no VerNo") << true
        << "{\"MRAttitude\":{\"PitchChannel\":{\"KP\":\"1\",\"KD\":\"2\",\"Limit\":\"3\"},"
           "\"RollChannel\":{\"KP\":\"1\",\"KD\":\"2\",\"Limit\":\"3\"},"
           "\"YawChannel\":{\"KP\":\"1\",\"KD\":\"2\",\"Limit\":\"3\"}}}"
        << "    MsgMRAttitude\n";
}

// A file that lacks part of the block names the channels and changes nothing.
void TestMrAttitudeForm::importNamesMissingChannels()
{
    QFETCH(bool, json);
    QFETCH(QString, file);
    QFETCH(QString, report);
    Rig rig(3);
    // Distinct values per channel, so roll KP reads 2 only if the import left the block alone.
    const QByteArray before = attitude({1, 1, 1, 2, 2, 2, 3, 3, 3});
    QVERIFY(rig.link.sim.setBlock(kAttitude, before));
    rig.click("btn_download");
    rig.link.pump();
    rig.page.clearSyncState();
    QDomDocument doc;
    bool read = true;
    if (json) {
        read = rig.page.importFromJson(QJsonDocument::fromJson(file.toUtf8()).object());
    } else {
        // The XML text must parse before its import can be checked.
        QVERIFY(doc.setContent(file));
        read = rig.page.importFromXml(doc.documentElement());
    }
    QVERIFY(!read);
    QCOMPARE(rig.page.errorText, report);
    // Failure leaves the kept bytes and the editors as downloaded.
    QCOMPARE(rig.page.unit(0).kept, before);
    QCOMPARE(rig.w<QDoubleSpinBox>("spinBox_KpRollChannelValue")->value(), 2.0);
}

// One item that ignores the index it is given; once done, the batch has
// nothing more of the page until the next batch.
void TestMrAttitudeForm::oneItemWhateverTheIndex()
{
    Rig rig(1);
    rig.page.setBatchMode(DownUpTaskItem::DownloadAll);
    QVERIFY(rig.page.execute(true, 5));
    QCOMPARE(rig.link.pump(), 1);
    QCOMPARE(rig.tasks.done.size(), 1);
    QVERIFY(!rig.page.execute(true, 0));
    QCOMPARE(rig.link.pump(), 0);
    // Switching to upload starts a new batch, so the page offers its one item again.
    rig.page.setBatchMode(DownUpTaskItem::UploadAll);
    QVERIFY(rig.page.execute(false, 3));
    QCOMPARE(rig.link.pump(), 1);
    // done keeps counting across batches: the upload's task makes it 2.
    QCOMPARE(rig.tasks.done.size(), 2);
    rig.page.setBatchMode(DownUpTaskItem::Manual);
}

void TestMrAttitudeForm::integralRowsHiddenAndTexts()
{
    Rig rig(1);
    // For each channel the KI and KILimit rows exist but are hidden, their editors also disabled,
    // while the KP row shows.
    for (const char *ch : {"Pitch", "Roll", "Yaw"}) {
        for (const char *stem : {"KI", "KILimit"}) {
            auto *spin = rig.page.findChild<QWidget *>(QStringLiteral("spinBox_%1%2ChannelValue").arg(stem, ch));
            auto *label = rig.page.findChild<QWidget *>(QStringLiteral("label_%1%2Channel").arg(stem, ch));
            QVERIFY(spin && label);
            QVERIFY(spin->isHidden() && !spin->isEnabled());
            QVERIFY(label->isHidden());
        }
        QVERIFY(!rig.page.findChild<QWidget *>(QStringLiteral("spinBox_Kp%1ChannelValue").arg(ch))->isHidden());
    }
    // The form's label of the limit rows, then the language's.
    QCOMPARE(rig.w<QLabel>("label_LimitRollChannel")->text(), QStringLiteral("LabLimit"));
    QCOMPARE(rig.w<QLabel>("label_KpPitchChannelRange")->text(), QStringLiteral("0~99.99"));
    rig.page.retranslate();
    QCOMPARE(rig.w<QLabel>("label_LimitRollChannel")->text(), QStringLiteral("LabAngleVelocityLimit"));
    QCOMPARE(rig.w<QLabel>("label_KpPitchChannelRange")->text(), QStringLiteral("0~99.99"));
    // The window title is a translation key as well.
    QCOMPARE(rig.page.windowTitle(), QStringLiteral("MsgMRAttForm"));
}

QTEST_MAIN(TestMrAttitudeForm)
#include "test_mrattitudeform.moc"
