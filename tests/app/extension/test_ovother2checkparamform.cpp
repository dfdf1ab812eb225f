// The check page against the in-process controller, per vehicle type and
// device code: the blocks it offers (batch items in their order with their
// log lines, the groups shown, the file sections read back), what the line
// editors take before an upload, and what an import takes from each field's
// text in both file forms, a missing block named in both.

#include "apptestsupport.h"
#include "ovother2checkparamform.h"
#include "pagebatchcheck.h"
#include "pagerig.h"
#include "pagetestsupport.h"

#include "krbytes.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtTest/QtTest>

namespace {

using namespace apptest;
using Page = OvOther2CheckParamForm;

const char *const kGroups[7] = {"gpbMrMotorTestParam",   "gpbMrMotorMonitorParam", "gpbFwMotorTestParam",
                                "gpbFwMotorMonitorParam", "gpbServoMonitorParam",   "gpbStructMonitorParam",
                                "gpbMrMotorTestTimeParam"};

// The four batch lines of a block.
QStringList batchLines(const QString &request, const QString &reply, const QString &uploadRequest = QString())
{
    return {QStringLiteral("Download %1 parameter[Batch]").arg(request),
            QStringLiteral("Successful to download %1 parameter[Batch]").arg(reply),
            QStringLiteral("Upload %1 parameter[Permit][Batch]").arg(uploadRequest.isEmpty() ? request : uploadRequest),
            QStringLiteral("%1 to %2 parameter [Batch]").arg(QStringLiteral("Successful"), reply)};
}

void type(QLineEdit *edit, const QString &text)
{
    edit->setText(text);
    emit edit->editingFinished();
}

} // namespace

Q_DECLARE_METATYPE(apptest::BatchExpect)

class TestCheckPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void perController_data();
    void perController();
    void nothingOnController_data();
    void nothingOnController();
    void editors_data();
    void editors();
    void importTexts_data();
    void importTexts();
    void missingBlock_data();
    void missingBlock();

private:
    SuiteFixture m_suite;
};

void TestCheckPage::initTestCase()
{
    QVERIFY(m_suite.start());
}

void TestCheckPage::perController_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<BatchExpect>("expect");
    QTest::addColumn<QVector<int>>("groups"); // shown, by table index

    const QStringList mrTest = batchLines("MR motor self check", "MR motor test");
    const QStringList fwTest = batchLines("FW motor self check", "FW motor test");
    const QStringList mrMonitor = batchLines("MR motor monitor", "MR motor monitor");
    const QStringList fwMonitor = batchLines("FW motor monitor", "FW motor monitor");
    const QStringList servo = batchLines("servo monitor", "servo monitor");
    const QStringList structure = batchLines("struct monitor", "struct monitor");
    const QStringList timing = batchLines("MR Motor Test Time", "MR Motor Test Time", "MR Motor Test Time check");

    BatchExpect mr{{0x0F08, 0x0F0C}, {25, 15}, mrTest + mrMonitor,
                   "Failed to download MR motor test parameter[Manual]", {"MRMotorTestPara", "MRMotorMonitorPara"}};
    mr.deviceCode = 41;
    QTest::newRow("MR code 41") << 1 << mr << QVector<int>{0, 1};
    BatchExpect qp{{0x0F08, 0x0F09, 0x0F0C, 0x0F0B, 0x0F0E, 0x0F0F, 0x0F12},
                   {25, 25, 15, 15, 18, 10, 4},
                   mrTest + fwTest + mrMonitor + fwMonitor + servo + structure + timing,
                   "Failed to download MR motor test parameter[Manual]",
                   {"MRMotorTestPara", "MRMotorMonitorPara", "FWMotorTestPara", "FWMotorMonitorPara",
                    "ServoMonitorPara", "StructMonitorPara", "MotorTestTime"}};
    qp.deviceCode = 49;
    QTest::newRow("QP code 49") << 3 << qp << QVector<int>{0, 1, 2, 3, 4, 5, 6};
    BatchExpect structOnly{{0x0F0F}, {10}, structure, "Failed to download struct monitor parameter[Manual]",
                           {"StructMonitorPara"}};
    structOnly.deviceCode = 81;
    QTest::newRow("MR code 81") << 1 << structOnly << QVector<int>{5};
    structOnly.deviceCode = 82;
    QTest::newRow("QP code 82") << 3 << structOnly << QVector<int>{5};
}

void TestCheckPage::perController()
{
    QFETCH(int, vehicle);
    QFETCH(BatchExpect, expect);
    QFETCH(QVector<int>, groups);
    checkBatchAndFiles<Page>(vehicle, expect);
    if (QTest::currentTestFailed())
        return;
    PageRig<Page> rig(vehicle, expect.deviceCode);
    for (int b = 0; b < 7; ++b)
        QCOMPARE(rig.w<QGroupBox>(kGroups[b])->isVisibleTo(&rig.page), groups.contains(b));
    QCOMPARE(rig.page.execute(true, groups.size()), false);
    QCOMPARE(rig.link.pump(), 0);
}

void TestCheckPage::nothingOnController_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<int>("code");
    QTest::newRow("MR code 24") << 1 << 24;
    QTest::newRow("QP code 26") << 3 << 26;
    QTest::newRow("QP code 80") << 3 << 80;
}

// Boards without any of the blocks: no group, no item, no file section.
void TestCheckPage::nothingOnController()
{
    QFETCH(int, vehicle);
    QFETCH(int, code);
    PageRig<Page> rig(vehicle, code);
    QCOMPARE(rig.page.blockCount(true), 0);
    QCOMPARE(rig.page.blockCount(false), 0);
    for (const char *group : kGroups)
        QVERIFY(!rig.w<QGroupBox>(group)->isVisibleTo(&rig.page));
    QVERIFY(!rig.page.execute(true, 0));
    QCOMPARE(rig.link.pump(), 0);
    QDomDocument doc;
    QDomElement section = doc.createElement("Parameter");
    QJsonObject root;
    QVERIFY(rig.page.exportToXml(section, doc));
    QVERIFY(rig.page.exportToJson(root));
    QVERIFY(section.firstChildElement().isNull());
    QVERIFY(root.isEmpty());
    QVERIFY(rig.page.importFromXmlReport(section, true));
    QCOMPARE(rig.page.errorText, QString());
}

void TestCheckPage::editors_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("width");     // bytes of the field
    QTest::addColumn<QByteArray>("sent"); // the field's bytes after the upload; empty: refused
    QTest::addColumn<QString>("shows");   // the editor's text after; empty: what it showed before
    QTest::addColumn<QString>("box");

    QTest::newRow("speed reference, whole") << "leMrRpmRef" << "-1200" << int(Page::MrMtp) << 14 << 4
                                            << QByteArray::fromHex("50fbffff") << "-1200" << QString();
    // A whole-number field refuses a fraction with the engine's box; the
    // editor keeps what it showed and the controller its value.
    QTest::newRow("speed reference, fraction") << "leMrRpmRef" << "99.5" << int(Page::MrMtp) << 14 << 4
                                               << QByteArray() << QString() << "MsgInputTooManyDecimals";
    QTest::newRow("monitor speed threshold, fraction") << "leFwMmpRpmTh" << "-0.5" << int(Page::FwMmp) << 8
                                                       << 2 << QByteArray() << QString() << "MsgInputTooManyDecimals";
    QTest::newRow("monitor speed threshold, past the field") << "leFwMmpRpmTh" << "40000" << int(Page::FwMmp) << 8
                                                             << 2 << QByteArray() << QString() << "MsgInputOutOfRange";
    QTest::newRow("waiting time, past the field") << "leMmttpWaitTimeValue" << "70000" << int(Page::Mmttp) << 0 << 2
                                                  << QByteArray() << QString() << "MsgInputOutOfRange";
    QTest::newRow("waiting time, largest") << "leMmttpWaitTimeValue" << "65535" << int(Page::Mmttp) << 0 << 2
                                           << QByteArray::fromHex("ffff") << "65535" << QString();
    QTest::newRow("servo current, no number") << "leSmpCurrentTh" << "12,5" << int(Page::Smp) << 6 << 4
                                              << QByteArray() << QString() << "MsgInputNotNumber";
    QTest::newRow("servo current") << "leSmpCurrentTh" << "12.5" << int(Page::Smp) << 6 << 4
                                   << QByteArray::fromHex("00004841") << "12.50" << QString();
    // Two decimals shown: a third would be sent but not seen.
    QTest::newRow("servo current, a decimal too many") << "leSmpCurrentTh" << "12.345" << int(Page::Smp) << 6 << 4
                                                       << QByteArray() << QString() << "MsgInputTooManyDecimals";
    QTest::newRow("structure enable mark") << "leStmpEnableMark" << "65535" << int(Page::Stmp) << 0 << 2
                                           << QByteArray::fromHex("ffff") << "65535" << QString();
}

// What an editor takes it shows and sends exactly; what the field cannot
// hold is refused with a box naming why, the editor and the controller keep
// their value.
void TestCheckPage::editors()
{
    QFETCH(QString, editor);
    QFETCH(QString, text);
    QFETCH(int, block);
    QFETCH(int, offset);
    QFETCH(int, width);
    QFETCH(QByteArray, sent);
    QFETCH(QString, shows);
    QFETCH(QString, box);
    PageRig<Page> rig(3, 49);
    rig.runBatch(true);
    const QByteArray before = rig.simBlock(block);
    QLineEdit *edit = rig.w<QLineEdit>(qPrintable(editor));
    const QString shown = edit->text();
    DialogRecorder boxes;
    type(edit, text);
    QCOMPARE(boxes.boxes.size(), box.isEmpty() ? 0 : 1);
    if (!box.isEmpty())
        QVERIFY2(boxes.boxes.first().text.startsWith(box + ": "), qPrintable(boxes.boxes.first().text));
    QCOMPARE(edit->text(), shows.isEmpty() ? shown : shows);
    // The focus leaving the editor afterwards is no second edit.
    emit edit->editingFinished();
    QCOMPARE(boxes.boxes.size(), box.isEmpty() ? 0 : 1);

    rig.click(qPrintable(rig.page.blocks().at(block).uploadButton));
    QCOMPARE(rig.link.pump(), 1);
    QByteArray expected = before;
    if (!sent.isEmpty())
        expected.replace(offset, width, sent);
    QCOMPARE(rig.simBlock(block), expected);
    // A value taken: what the controller holds now is what the editor shows.
    for (const OvParamField &field : rig.page.blocks().at(block).fields)
        if (!sent.isEmpty() && field.editor == editor)
            QCOMPARE(field.read(rig.simBlock(block)) * field.scale, edit->text().toDouble());
}

void TestCheckPage::importTexts_data()
{
    QTest::addColumn<bool>("json");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QJsonValue>("value"); // a text in XML, as given in JSON
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("stored"); // the field's bytes; empty: the block is refused

    struct Row
    {
        const char *name;
        const char *section;
        const char *field;
        QJsonValue value;
        int block;
        int offset;
        const char *stored;
    };
    const Row rows[] = {
        {"enable 1", "MRMotorTestPara", "Enable", "1", Page::MrMtp, 0, "01"},
        {"enable 2 kept as it is", "FWMotorTestPara", "Enable", "2", Page::FwMtp, 0, "02"},
        {"enable, a word", "MRMotorTestPara", "Enable", "on", Page::MrMtp, 0, ""},
        {"type 300 does not fit", "FWMotorTestPara", "Type", "300", Page::FwMtp, 1, ""},
        {"voltage threshold 3.5", "MRMotorTestPara", "Volt_Th", "3.5", Page::MrMtp, 21, "00006040"},
        {"speed reference in full", "MRMotorTestPara", "RPM_Ref", "1234567", Page::MrMtp, 14, "87d61200"},
        {"speed threshold -1", "MRMotorMonitorPara", "RPM_Th", "-1", Page::MrMmp, 8, "ffff"},
        {"speed threshold 40000 does not fit", "FWMotorMonitorPara", "RPM_Th", "40000", Page::FwMmp, 8, ""},
        {"enable mark 65535", "ServoMonitorPara", "EnableMark", "65535", Page::Smp, 0, "ffff"},
        {"enable mark 70000 does not fit", "StructMonitorPara", "EnableMark", "70000", Page::Stmp, 0, ""},
        {"waiting time 65535", "MotorTestTime", "WaitTime", "65535", Page::Mmttp, 0, "ffff"},
        {"channel 3", "MRMotorMonitorPara", "Volt_RefCh", "3", Page::MrMmp, 10, "03"},
    };
    for (bool json : {false, true}) {
        for (const Row &r : rows)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(json ? "JSON" : "XML", r.name)))
                << json << r.section << r.field << r.value << r.block << r.offset << QByteArray::fromHex(r.stored);
    }
    // A JSON number stands for its value as a text does.
    QTest::newRow("JSON number") << true << "MRMotorMonitorPara" << "RPM_Th" << QJsonValue(-40) << int(Page::MrMmp)
                                 << 8 << QByteArray::fromHex("d8ff");
}

// What an import takes from a field's text: the value exactly, or the whole
// block refused (named in the report) when the text is no number or does
// not fit the field; nothing is cut to fit.
void TestCheckPage::importTexts()
{
    QFETCH(bool, json);
    QFETCH(QString, section);
    QFETCH(QString, field);
    QFETCH(QJsonValue, value);
    QFETCH(int, block);
    QFETCH(int, offset);
    QFETCH(QByteArray, stored);
    PageRig<Page> source(3, 49);
    source.runBatch(true);
    PageFiles files(source.page, QStringLiteral("Parameter"));
    if (json) {
        QJsonObject o = files.json.value(section).toObject();
        o.insert(field, value);
        files.json.insert(section, o);
    } else {
        QDomElement e = files.xml.firstChildElement(section).firstChildElement(field);
        e.removeChild(e.firstChild());
        e.appendChild(files.doc.createTextNode(value.toString()));
    }
    PageRig<Page> target(3, 49, 5);
    target.page.clearSyncState();
    const bool all = json ? target.page.importFromJsonReport(files.json, true)
                          : target.page.importFromXmlReport(files.xml, true);
    QCOMPARE(all, !stored.isEmpty());
    if (stored.isEmpty()) {
        QCOMPARE(target.page.errorText, "    " + target.page.blocks().at(block).titleKey + "\n");
        QVERIFY(!target.page.unit(block).hasData);
        return;
    }
    QByteArray expected = source.page.unit(block).kept;
    expected.replace(offset, stored.size(), stored);
    QCOMPARE(target.page.unit(block).kept, expected);
}

void TestCheckPage::missingBlock_data()
{
    addFileFormRows();
}

// A quad-plane file without the motor test timing: the other six blocks
// are taken, the missing one named in both forms and its group marked; its
// upload waits for a read. A section nested deeper in JSON is still found.
void TestCheckPage::missingBlock()
{
    QFETCH(bool, json);
    PageRig<Page> source(3, 49);
    source.runBatch(true);
    PageFiles files(source.page, QStringLiteral("Parameter"));
    files.remove(QStringLiteral("MotorTestTime"));
    if (json) {
        const QJsonValue servo = files.json.take(QStringLiteral("ServoMonitorPara"));
        files.json.insert(QStringLiteral("Other"), QJsonObject{{QStringLiteral("ServoMonitorPara"), servo}});
    }
    PageRig<Page> target(3, 49, 5);
    target.page.clearSyncState();
    QVERIFY(!(json ? target.page.importFromJsonReport(files.json, true)
                   : target.page.importFromXmlReport(files.xml, true)));
    target.page.highlightUnsyncedGroups();
    QCOMPARE(target.page.errorText, QStringLiteral("    MsgMrMotorTestTime\n"));
    for (int b = 0; b < 7; ++b) {
        QCOMPARE(target.page.unit(b).hasData, b != Page::Mmttp);
        const QColor colour = b != Page::Mmttp ? KrPrivateWidget::syncedColor() : KrPrivateWidget::unsyncedColor();
        QCOMPARE(groupColor(target.w<QGroupBox>(kGroups[b])), colour);
    }
    DialogRecorder boxes;
    target.click("btnActuatorMmttpUpload");
    QCOMPARE(target.link.pump(), 0);
    QCOMPARE(boxes.boxes.size(), 1);
}

QTEST_MAIN(TestCheckPage)
#include "test_ovother2checkparamform.moc"
