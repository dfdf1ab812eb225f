// The data-recorder page against the simulated controller in-process: the
// recorder state, an export of every recorder frame into 256-byte records
// (on each vehicle type), a refused export, a file that cannot be written,
// the progress guards and the question before clearing.

#include "apptestsupport.h"
#include "datarecordpageform.h"
#include "pagerig.h"
#include "pagetestsupport.h"

#include "ovdialogservice.h"
#include "ovlogger.h"
#include "ovtwinklelabel.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtTest/QtTest>

namespace {

using namespace apptest;

struct Rig : PageRig<DataRecordPageForm>
{
    explicit Rig(int vehicle) : PageRig(vehicle, 0, 1, QStringLiteral("Info")) { page.retranslate(); }

    void readStatus()
    {
        click("btn_GetDataRecordState");
        link.pump();
    }
    void choosePath(const QString &path)
    {
        FileChooser files;
        files.next = path;
        click("btn_OpenDREXPFile");
    }
    // One telemetry tick of the controller handed to the page; `bad` marks
    // the packages of this tick as failing their check.
    int tick(bool bad = false)
    {
        const QList<QByteArray> frames = link.sim.telemetryFrames();
        for (const QByteArray &f : frames)
            link.looper.dispatchPackage(f, !bad);
        return frames.size();
    }
    bool streaming() const { return link.sim.property("pdrStreaming").toBool(); }
};

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestDataRecordPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { OvParamTimeouts::setScale(kQuickTimeouts); }
    void statusOpensTheExport();
    void exportStoresEveryFrame_data();
    void exportStoresEveryFrame();
    void exportEndsOnlyWhenAccepted_data();
    void exportEndsOnlyWhenAccepted();
    void unwritableFileStopsTheExport();
    void shortPathIsRefused();
    void progressGuards_data();
    void progressGuards();
    void recordKeepsItsTimeStamp();
    void clearAsksFirst_data();
    void clearAsksFirst();

private:
    SuiteFixture m_suite;
};

void TestDataRecordPage::initTestCase()
{
    QVERIFY(m_suite.start(kQuickTimeouts));
}

// Before a status the export cannot start; the status shows the recorder.
void TestDataRecordPage::statusOpensTheExport()
{
    Rig rig(1);
    QVERIFY(!rig.w<QPushButton>("btn_ExportDataRecorded")->isEnabled());
    QVERIFY(!rig.w<QSpinBox>("spinBox_ExportFrequencyValue")->isEnabled());
    QVERIFY(rig.w<QPushButton>("btn_StartExportDataRecorded")->isHidden());
    rig.link.sim.setProperty("pdrTotal", 1000000u);
    LogTap log;
    rig.readStatus();
    QCOMPARE(rig.link.sent.size(), 1);
    QCOMPARE(rig.w<QLineEdit>("lineEdit_StorageCapacityValue")->text(), QStringLiteral("4000000"));
    QCOMPARE(rig.w<QLineEdit>("lineEdit_DataCapacityValue")->text(), QStringLiteral("1000000"));
    QCOMPARE(rig.w<QLineEdit>("lineEdit_RecordFrequencyValue")->text(), QStringLiteral("10"));
    QCOMPARE(rig.w<QProgressBar>("progBar_CapacityUsage")->value(), 25);
    QVERIFY(rig.w<QPushButton>("btn_ExportDataRecorded")->isEnabled());
    QCOMPARE(log.lines().last(), QStringLiteral("Successful to download data recorder status[Manual]"));

    // A status byte alone is no status: nothing shown changes.
    rig.link.sim.setReplyFault(0xB4, SimController::ReplyFault::statusOnly(1));
    rig.readStatus();
    QCOMPARE(rig.w<QLineEdit>("lineEdit_DataCapacityValue")->text(), QStringLiteral("1000000"));
    QCOMPARE(rig.w<OvTwinkleLabel>("label_RxDataIcon")->shownColor(), QColor(Qt::red));
}

void TestDataRecordPage::exportStoresEveryFrame_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<int>("payload");
    QTest::addColumn<int>("frequency");
    QTest::newRow("MR") << 1 << 145 << 20;
    QTest::newRow("FW") << 2 << 135 << 10;
    QTest::newRow("QP") << 3 << 156 << 25;
}

// Every recorder frame becomes one 256-byte record holding the package as
// received and a rising time stamp; a package that failed its check is not
// written; the first telemetry after the stream ends the export.
void TestDataRecordPage::exportStoresEveryFrame()
{
    QFETCH(int, vehicle);
    QFETCH(int, payload);
    QFETCH(int, frequency);
    Rig rig(vehicle);
    const QString path = m_suite.filePath(QStringLiteral("export%1.pdr").arg(vehicle));
    rig.readStatus();
    rig.w<QSpinBox>("spinBox_ExportFrequencyValue")->setValue(frequency);
    rig.choosePath(path);
    QSignalSpy states(&rig.page, &DataRecordPageForm::readyUpdateDRExPState);
    rig.click("btn_ExportDataRecorded");
    rig.link.pump();
    QVERIFY(rig.page.receiving());
    QCOMPARE(rig.link.sim.property("pdrFrequency").toInt(), frequency);
    QVERIFY(!rig.w<QPushButton>("btn_OpenDREXPFile")->isEnabled());

    int ticks = 0;
    bool dropped = false;
    while (rig.streaming() && ticks < 100) {
        // One tick's packages fail their check on the way.
        rig.tick(ticks == 1);
        dropped = dropped || ticks == 1;
        ++ticks;
        QTest::qWait(1);
    }
    QVERIFY(dropped);
    const int frames = int(rig.link.sim.property("pdrFrames").toUInt());
    const int perTick = qMax(1, frequency / 10);
    rig.tick(); // telemetry again: the export is over
    QVERIFY(!rig.page.receiving());
    QCOMPARE(rig.w<QProgressBar>("progBar_DRExport")->value(), 100);
    QVERIFY(rig.page.writer().wait(5000));
    QCOMPARE(states.size(), 2);
    QCOMPARE(states.at(1).at(0).toInt(), 8);

    const QByteArray file = readAll(path);
    QCOMPARE(file.size(), (frames - perTick) * 256);
    qint64 lastStamp = 0;
    for (int k = 0; k < file.size() / 256; ++k) {
        const QByteArray r = file.mid(k * 256, 256);
        QCOMPARE(uchar(r.at(0)), uchar(0xAB));
        QCOMPARE(uchar(r.at(1)), uchar(0x0E));
        QCOMPARE(uchar(r.at(3)), uchar(0xBB));
        QCOMPARE(int(uchar(r.at(4))), payload);
        QCOMPARE(uchar(r.at(5 + payload)), uchar(0xBC));
        qint64 stamp = 0;
        for (int b = 5; b >= 0; --b)
            stamp = (stamp << 8) | uchar(r.at(250 + b));
        QVERIFY(stamp >= lastStamp);
        QVERIFY(qAbs(stamp - QDateTime::currentMSecsSinceEpoch()) < 60000);
        lastStamp = stamp;
    }
}

void TestDataRecordPage::exportEndsOnlyWhenAccepted_data()
{
    QTest::addColumn<bool>("refused");
    QTest::newRow("refused export") << true;
    QTest::newRow("accepted end") << false;
}

// The export starts on an accepted command only; a refused one says so.
void TestDataRecordPage::exportEndsOnlyWhenAccepted()
{
    QFETCH(bool, refused);
    Rig rig(2);
    DialogRecorder boxes;
    const QString path = m_suite.filePath(QStringLiteral("ends%1.pdr").arg(refused));
    rig.readStatus();
    rig.choosePath(path);
    rig.link.sim.setProperty("pdrRefuse", refused ? 1 : 0);
    LogTap log;
    rig.click("btn_ExportDataRecorded");
    rig.link.pump();
    QCOMPARE(rig.page.receiving(), !refused);
    if (refused) {
        QCOMPARE(log.lines(), (QStringList{"Export the recorded data", "Failed to export the recorded data"}));
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.at(0).text, QStringLiteral("MsgDataRecordCmdFailed"));
        QVERIFY(rig.w<QSpinBox>("spinBox_ExportFrequencyValue")->isEnabled());
        QVERIFY(!QFile::exists(path));
        return;
    }
    rig.tick();
    rig.click("btn_EndExportDataRecorded");
    rig.link.pump();
    QVERIFY(!rig.page.receiving());
    QVERIFY(!rig.streaming());
    QVERIFY(rig.page.writer().wait(5000));
    QCOMPARE(readAll(path).size() % 256, 0);
    QVERIFY(QFile::exists(path));
    QCOMPARE(boxes.boxes.size(), 0);
}

// A file the writer cannot open stops the export with a box, and the
// controller is told to stop streaming.
void TestDataRecordPage::unwritableFileStopsTheExport()
{
    // The end command must not time out while the writer gives up.
    OvParamTimeouts::setScale(1);
    Rig rig(1);
    DialogRecorder boxes;
    rig.readStatus();
    rig.choosePath(m_suite.filePath(QStringLiteral("missing/folder/x.pdr")));
    rig.click("btn_ExportDataRecorded");
    rig.link.pump();
    QTRY_COMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.at(0).kind, OvDialogService::Kind::Critical);
    QCOMPARE(boxes.boxes.at(0).text, QStringLiteral("MsgDRExportFileOpenFailed"));
    QVERIFY(!rig.page.receiving());
    rig.link.pump(); // the end command
    QVERIFY(!rig.streaming());
    QVERIFY(rig.w<QPushButton>("btn_OpenDREXPFile")->isEnabled());
    QCOMPARE(boxes.boxes.size(), 1);
}

void TestDataRecordPage::shortPathIsRefused()
{
    Rig rig(3);
    DialogRecorder boxes;
    rig.readStatus();
    rig.w<QLineEdit>("lineEdit_DREXPFilePath")->setText(QStringLiteral(" ab "));
    rig.click("btn_ExportDataRecorded");
    QCOMPARE(rig.link.pump(), 0);
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.at(0).text, QStringLiteral("MUST Choose DR Exporting File"));
}

void TestDataRecordPage::progressGuards_data()
{
    QTest::addColumn<uint>("exported");
    QTest::addColumn<uint>("total");
    QTest::addColumn<int>("percent");
    QTest::addColumn<uint>("remaining");
    QTest::newRow("start, 1000 s at 3080 B/s") << 0u << 3080000u << 0 << 1000u;
    QTest::newRow("half") << 1540000u << 3080000u << 50 << 500u;
    QTest::newRow("total 0") << 0u << 0u << 0 << 0u;
    QTest::newRow("exported past the total") << 3080001u << 3080000u << 100 << 0u;
}

// No division by zero and no wrap-around when the counts do not agree.
void TestDataRecordPage::progressGuards()
{
    QFETCH(uint, exported);
    QFETCH(uint, total);
    QFETCH(int, percent);
    QFETCH(uint, remaining);
    QCOMPARE(DataRecordPageForm::progressPercent(exported, total), percent);
    QCOMPARE(DataRecordPageForm::remainingSeconds(exported, total, 3080), remaining);
    Rig rig(2);
    rig.page.onDRExportUpdateProgress(exported, total, 20);
    QCOMPARE(rig.w<QProgressBar>("progBar_DRExport")->value(), percent);
}

// A package longer than the record's data area never covers the time stamp.
void TestDataRecordPage::recordKeepsItsTimeStamp()
{
    const QByteArray record = DataRecordPageForm::buildRecord(QByteArray(255, '\x77'), 0x0000112233445566LL);
    QCOMPARE(record.size(), 256);
    QCOMPARE(record.mid(250), QByteArray::fromHex("665544332211"));
    QCOMPARE(record.at(249), '\x77');
    QCOMPARE(DataRecordPageForm::defaultFileName(3, QDateTime(QDate(2024, 2, 29), QTime(8, 5, 9))),
             QStringLiteral("Orvane_QP_20240229080509.pdr"));
}

void TestDataRecordPage::clearAsksFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("sent");
    QTest::newRow("yes") << int(QMessageBox::Yes) << 1;
    QTest::newRow("no") << int(QMessageBox::No) << 0;
}

void TestDataRecordPage::clearAsksFirst()
{
    QFETCH(int, answer);
    QFETCH(int, sent);
    Rig rig(1);
    rig.link.sim.setProperty("pdrTotal", 5000u);
    DialogRecorder boxes{QMessageBox::StandardButton(answer)};
    LogTap log;
    rig.click("btn_ClearExportDataRecorded");
    QCOMPARE(rig.link.pump(), sent);
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.at(0).text, QStringLiteral("MsgClearDataRecordQuestion"));
    QCOMPARE(rig.link.sim.property("pdrTotal").toUInt(), sent ? 0u : 5000u);
    QCOMPARE(log.lines().size(), sent ? 2 : 0);
}

QTEST_MAIN(TestDataRecordPage)
#include "test_datarecordpage.moc"
