// What a page's tables can say beyond the plain cycle: file forms (names
// apart, bits, per-vehicle fields, sub-objects and arrays, block paths,
// optional fields, JSON lookup), fields from a firmware version on, editors
// (line edits, radio buttons, bit editors, grids, shared group boxes),
// limits, batch order, refusal texts and texts, on the example page against
// the simulated controller.

#include "apptestsupport.h"
#include "examplepagerig.h"

#include "ovlogger.h"

#include <QtGui/QStandardItemModel>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtTest/QtTest>

Q_DECLARE_METATYPE(OvParamBlock)
Q_DECLARE_METATYPE(OvParamField)

namespace {

using namespace apptest;
using F = OvParamField;

// A six-byte block every vehicle type has, for tables built by a test.
constexpr uint kSmallId = 0x0F0D;

OvParamBlock small(const QVector<OvParamField> &fields)
{
    OvParamBlock b;
    b.key = QStringLiteral("Blk");
    b.titleKey = QStringLiteral("MsgBlk");
    b.id = kSmallId;
    b.length = 6;
    b.group = QStringLiteral("groupBox_Options");
    b.log = OvParamLogLines::named(QStringLiteral("Blk"));
    b.fields = fields;
    return b;
}

using Rig = ExamplePageRig;

QDomElement xmlRoot(const QString &text)
{
    static QDomDocument doc; // keeps the element alive for the caller
    doc.setContent(text);
    return doc.documentElement();
}

QJsonObject jsonRoot(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

} // namespace

class TestPageForms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void fileForms_data();
    void fileForms();
    void importRules_data();
    void importRules();
    void reportImportWithoutApply();
    void flatSetFiles();
    void recordsInSectionsOfTheirOwn();
    void reportNamesMissingParts_data();
    void reportNamesMissingParts();
    void numberedBlockReport();
    void reportLinesPerFileForm_data();
    void reportLinesPerFileForm();
    void fieldFromFirmware_data();
    void fieldFromFirmware();

    void lineEdit_data();
    void lineEdit();
    void typedInputIsTakenOrVisiblyRefused_data();
    void typedInputIsTakenOrVisiblyRefused();
    void radioAndBitEditors();
    void gridShowsEveryRecord();
    void recordsOfTheBoardsFamily();
    void itemsTheBoardDoesNotOffer();
    void sharedGroupBox();
    void limits_data();
    void limits();
    void batchItemTable();
    void refusalTextByStatus_data();
    void refusalTextByStatus();
    void textsTheTablesCanRaise();
    void retranslateKeepsWhatIsUploaded();

private:
    SuiteFixture m_suite;
};

void TestPageForms::initTestCase()
{
    QVERIFY(m_suite.start());
}

// ---- Files ------------------------------------------------------------------------

void TestPageForms::fileForms_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<OvParamBlock>("block");
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("json");

    // Bytes 01 02 03 04 05 06: u8 at 0 = 1, u16 at 1 = 770, u16 at 3 = 1284,
    // u8 at 5 = 6, u32 at 1 = 84148994.
    const OvParamBlock moving = small({
        F::u8("Head", 0),
        F::u16("A", 1).perVehicle({{1, 1}, {2, 3}, {3, 1}}),
        F::u16("B", 3).perVehicle({{1, 3}, {2, 1}}),
        F::u16("C", 3).forVehicles(OvQP),
        F::u8("Tail", 5),
    });
    QTest::newRow("fields per vehicle, MR") << 1 << moving
        << "<Page><Blk VerNo=\"1\"><Head>1</Head><A>770</A><B>1284</B><Tail>6</Tail></Blk></Page>"
        << "{\"Blk\":{\"A\":\"770\",\"B\":\"1284\",\"Head\":\"1\",\"Tail\":\"6\",\"VerNo\":1}}";
    QTest::newRow("fields per vehicle, FW") << 2 << moving
        << "<Page><Blk VerNo=\"1\"><Head>1</Head><A>1284</A><B>770</B><Tail>6</Tail></Blk></Page>"
        << "{\"Blk\":{\"A\":\"1284\",\"B\":\"770\",\"Head\":\"1\",\"Tail\":\"6\",\"VerNo\":1}}";
    QTest::newRow("fields per vehicle, QP") << 3 << moving
        << "<Page><Blk VerNo=\"1\"><Head>1</Head><A>770</A><C>1284</C><Tail>6</Tail></Blk></Page>"
        << "{\"Blk\":{\"A\":\"770\",\"C\":\"1284\",\"Head\":\"1\",\"Tail\":\"6\",\"VerNo\":1}}";

    QTest::newRow("bit fields") << 1
        << small({F::u8("Low", 0).bits(0x0F), F::u8("High", 0).bits(0xF0).asJsonNumber(),
                  F::u32("Rest", 1), F::u8("Last", 5)})
        << "<Page><Blk VerNo=\"1\"><Low>1</Low><High>0</High><Rest>84148994</Rest><Last>6</Last></Blk></Page>"
        << "{\"Blk\":{\"High\":0,\"Last\":\"6\",\"Low\":\"1\",\"Rest\":\"84148994\",\"VerNo\":1}}";

    QTest::newRow("names apart, sub-elements and sub-objects") << 1
        << small({F::u8("Head", 0).jsonAs("HeadJ"), F::u16("A", 1).in("Grp"),
                  F::u16("B", 3).xmlAs("AAP-B"), F::u8("Tail", 5).jsonIn("Only")})
        << "<Page><Blk VerNo=\"1\"><Head>1</Head><Grp><A>770</A></Grp><AAP-B>1284</AAP-B><Tail>6</Tail></Blk></Page>"
        << "{\"Blk\":{\"B\":\"1284\",\"Grp\":{\"A\":\"770\"},\"HeadJ\":\"1\",\"Only\":{\"Tail\":\"6\"},\"VerNo\":1}}";

    QTest::newRow("number array") << 1
        << small({F::u16("X1", 0).element("Pos", 0), F::u16("X2", 2).element("Pos", 1),
                  F::u16("X3", 4).element("Pos", 2)})
        << "<Page><Blk VerNo=\"1\"><X1>513</X1><X2>1027</X2><X3>1541</X3></Blk></Page>"
        << "{\"Blk\":{\"Pos\":[513,1027,1541],\"VerNo\":1}}";

    OvParamBlock inPage = small({F::u16("Delay", 0).xmlAs("AAP-Delay"), F::u32("Limit", 2).xmlAs("AAP-Limit")});
    inPage.key = OvParamBlock::pageElement();
    inPage.jsonKey = QStringLiteral("ParaEx");
    inPage.xmlVerNo = QStringLiteral("AAP-VerNo");
    QTest::newRow("fields straight in the page element") << 1 << inPage
        << "<Page AAP-VerNo=\"1\"><AAP-Delay>513</AAP-Delay><AAP-Limit>100992003</AAP-Limit></Page>"
        << "{\"ParaEx\":{\"Delay\":\"513\",\"Limit\":\"100992003\",\"VerNo\":1}}";

    OvParamBlock nested = small({F::u16("A", 0), F::u32("B", 2)});
    nested.key = QStringLiteral("Outer/Inner");
    nested.verNoInFiles = false;
    QTest::newRow("nested element, no VerNo") << 1 << nested
        << "<Page><Outer><Inner><A>513</A><B>100992003</B></Inner></Outer></Page>"
        << "{\"Outer\":{\"Inner\":{\"A\":\"513\",\"B\":\"100992003\"}}}";
}

// Each row: a block read from the controller is written in both forms as
// expected, and each form read into a fresh station gives the same bytes.
void TestPageForms::fileForms()
{
    QFETCH(int, vehicle);
    QFETCH(OvParamBlock, block);
    QFETCH(QString, xml);
    QFETCH(QString, json);
    const QByteArray bytes = wiretest::bytes({1, 2, 3, 4, 5, 6});

    Rig source(vehicle, {block});
    source.download(0, bytes);
    QCOMPARE(source.xmlText(), xml);
    QCOMPARE(source.jsonText(), json);

    for (bool fromJson : {false, true}) {
        Rig target(vehicle, {block}, 7);
        QVERIFY(fromJson ? target.page.importFromJson(jsonRoot(json))
                         : target.page.importFromXml(xmlRoot(xml)));
        QVERIFY(target.page.errorText.isEmpty());
        QCOMPARE(target.page.unit(0).kept, bytes);
        QCOMPARE(target.page.unit(0).working, bytes);
    }
}

void TestPageForms::importRules_data()
{
    QTest::addColumn<OvParamBlock>("block");
    QTest::addColumn<bool>("json");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QByteArray>("after"); // kept copy; before: 0A 0B 0C 0D 0E 0F

    const QByteArray before = wiretest::bytes({10, 11, 12, 13, 14, 15});
    const OvParamBlock optional = small({F::u16("A", 0), F::u16("B", 2), F::u16("C", 4).optional()});
    QTest::newRow("optional field missing, XML") << optional << false
        << "<Page><Blk VerNo=\"2\"><A>1</A><B>2</B></Blk></Page>" << true
        << wiretest::bytes({1, 0, 2, 0, 14, 15});
    QTest::newRow("optional field missing, JSON") << optional << true
        << "{\"Blk\":{\"VerNo\":2,\"A\":\"1\",\"B\":2}}" << true
        << wiretest::bytes({1, 0, 2, 0, 14, 15});
    QTest::newRow("required field missing") << optional << false
        << "<Page><Blk VerNo=\"2\"><A>1</A><C>3</C></Blk></Page>" << false << before;
    QTest::newRow("no number") << optional << false
        << "<Page><Blk VerNo=\"2\"><A>1</A><B>x</B><C>3</C></Blk></Page>" << false << before;
    QTest::newRow("too large for the field") << optional << true
        << "{\"Blk\":{\"VerNo\":2,\"A\":\"1\",\"B\":\"70000\"}}" << false << before;
    QTest::newRow("no VerNo") << optional << true << "{\"Blk\":{\"A\":\"1\",\"B\":\"2\"}}" << false
                              << before;

    const OvParamBlock bits = small({F::u8("Low", 0).bits(0x03), F::u8("High", 0).bits(0x30)});
    QTest::newRow("bits: the others kept") << bits << false
        << "<Page><Blk VerNo=\"1\"><Low>2</Low><High>1</High></Blk></Page>" << true
        << wiretest::bytes({0x1A, 11, 12, 13, 14, 15});
    QTest::newRow("bits: more than the field holds") << bits << false
        << "<Page><Blk VerNo=\"1\"><Low>4</Low><High>1</High></Blk></Page>" << false << before;

    const OvParamBlock shortArray =
        small({F::u16("X1", 0).element("Pos", 0).optionalInJson(),
               F::u16("X2", 2).element("Pos", 1).optionalInJson(),
               F::u16("X3", 4).element("Pos", 2).optionalInJson()});
    QTest::newRow("short JSON array") << shortArray << true
        << "{\"Blk\":{\"VerNo\":1,\"Pos\":[7,8]}}" << true << wiretest::bytes({7, 0, 8, 0, 14, 15});
    QTest::newRow("JSON array that is no array") << shortArray << true
        << "{\"Blk\":{\"VerNo\":1,\"Pos\":7}}" << false << before;
    QTest::newRow("optional in JSON only, missing in XML") << shortArray << false
        << "<Page><Blk VerNo=\"1\"><X1>1</X1><X2>2</X2></Blk></Page>" << false << before;

    OvParamBlock direct = small({F::u16("A", 0), F::u16("B", 2), F::u16("C", 4)});
    const QString nested = "{\"Basic\":{\"Blk\":{\"VerNo\":1,\"A\":\"1\",\"B\":\"2\",\"C\":\"3\"}}}";
    QTest::newRow("nested object, found at any depth") << direct << true << nested << true
                                                        << wiretest::bytes({1, 0, 2, 0, 3, 0});
    direct.jsonDirect = true;
    QTest::newRow("nested object, direct member asked") << direct << true << nested << false
                                                         << before;
}

void TestPageForms::importRules()
{
    QFETCH(OvParamBlock, block);
    QFETCH(bool, json);
    QFETCH(QString, file);
    QFETCH(bool, taken);
    QFETCH(QByteArray, after);

    Rig rig(1, {block});
    const QByteArray before = wiretest::bytes({10, 11, 12, 13, 14, 15});
    rig.download(0, before);
    rig.page.clearSyncState();
    QCOMPARE(json ? rig.page.importFromJson(jsonRoot(file)) : rig.page.importFromXml(xmlRoot(file)),
             taken);
    QCOMPARE(rig.page.errorText, taken ? QString() : QStringLiteral("    MsgBlk\n"));
    QCOMPARE(rig.page.unit(0).kept, after);
    QCOMPARE(rig.page.unit(0).working, after);
}

void TestPageForms::reportNamesMissingParts_data()
{
    QTest::addColumn<bool>("json");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("report");
    QTest::newRow("one part missing") << false
        << "<Page><Blk VerNo=\"1\"><Two><B>2</B></Two><C>3</C></Blk></Page>" << "    MsgGrp\n";
    QTest::newRow("one part invalid, one missing") << true
        << "{\"Blk\":{\"VerNo\":1,\"Grp\":{\"A\":\"x\"},\"C\":\"3\"}}"
        << "    MsgGrp\n    MsgTwo\n";
    QTest::newRow("block missing") << false << "<Page/>" << "    MsgGrp\n    MsgTwo\n";
    QTest::newRow("field outside the parts missing") << false
        << "<Page><Blk VerNo=\"1\"><Grp><A>1</A></Grp><Two><B>2</B></Two></Blk></Page>"
        << "    MsgBlk\n";
    QTest::newRow("parts whole, no VerNo") << true
        << "{\"Blk\":{\"Grp\":{\"A\":\"1\"},\"Two\":{\"B\":\"2\"},\"C\":\"3\"}}"
        << "    MsgBlk\n";
}

// A block with report parts names the parts a file lacks; nothing is taken.
void TestPageForms::reportNamesMissingParts()
{
    QFETCH(bool, json);
    QFETCH(QString, file);
    QFETCH(QString, report);
    OvParamBlock block = small({F::u16("A", 0).in("Grp"), F::u16("B", 2).in("Two"), F::u16("C", 4)});
    block.reportParts = {{"Grp", "MsgGrp"}, {"Two", "MsgTwo"}};
    Rig rig(1, {block});
    const QByteArray before = wiretest::bytes({10, 11, 12, 13, 14, 15});
    rig.download(0, before);
    rig.page.clearSyncState();
    QVERIFY(!(json ? rig.page.importFromJson(jsonRoot(file)) : rig.page.importFromXml(xmlRoot(file))));
    QCOMPARE(rig.page.errorText, report);
    QCOMPARE(rig.page.unit(0).kept, before);
}

// One of a numbered row of blocks is reported, and listed as not taken, by
// its title and number.
void TestPageForms::numberedBlockReport()
{
    OvParamBlock block = small({F::u16("A", 0), F::u16("B", 2), F::u16("C", 4)});
    block.reportNumber = 3;
    Rig rig(1, {block});
    rig.download(0, wiretest::bytes({10, 11, 12, 13, 14, 15}));
    rig.page.clearSyncState();
    QVERIFY(!rig.page.importFromXml(xmlRoot("<Page/>")));
    QCOMPARE(rig.page.errorText, QStringLiteral("    MsgBlk 3\n"));
    QCOMPARE(rig.page.importTally().missing, QStringList{QStringLiteral("MsgBlk 3")});
}

// The import report's lines per file form: the channels a file lacks on one
// line of their numbers (XML: alone; JSON: followed by the form's line), a
// missing set under the form's id and suffix.
void TestPageForms::reportLinesPerFileForm_data()
{
    QTest::addColumn<bool>("json");
    QTest::addColumn<QStringList>("dropped"); // channels; none: the whole set
    QTest::addColumn<QString>("report");
    QTest::newRow("XML, channels 2 and 4") << false << QStringList{"PWM2", "PWM4"}
                                           << "    MsgActuatorPWM:MsgChannel2 ,4\n";
    QTest::newRow("JSON, channels 2 and 4") << true << QStringList{"PWM2", "PWM4"}
        << "    MsgActuatorPWM:MsgChannel2 ,4\n    MsgActuatorMsgAllChannel\n";
    QTest::newRow("XML, no set") << false << QStringList() << "    MsgActuatorPWMMsgAllChannel\n";
    QTest::newRow("JSON, no set") << true << QStringList() << "    MsgActuatorMsgAllChannel\n";
}

void TestPageForms::reportLinesPerFileForm()
{
    QFETCH(bool, json);
    QFETCH(QStringList, dropped);
    QFETCH(QString, report);
    Rig source(1);
    source.runBatch(true);
    PageFiles files(source.page, QStringLiteral("Page"));
    const QString key = json ? QStringLiteral("ActuatorInfo") : QStringLiteral("Actuator");
    if (dropped.isEmpty())
        files.remove(key);
    else
        files.removeEntries(key, dropped);

    Rig target(1, 5);
    target.page.clearSyncState();
    QVERIFY(!files.importInto(target.page, json));
    QCOMPARE(target.page.errorText, report);
    // The channels the file holds are taken.
    QCOMPARE(target.page.unit(ExamplePageForm::Actuator, 2).hasData, !dropped.isEmpty());
}

// A report import told not to apply reads and reports, and takes nothing.
void TestPageForms::reportImportWithoutApply()
{
    Rig source(1);
    source.runBatch(true);
    QDomDocument doc;
    QDomElement root = doc.createElement("Page");
    doc.appendChild(root);
    source.page.exportToXml(root, doc);
    root.removeChild(root.firstChildElement("VerticalVelocity"));
    QJsonObject object;
    source.page.exportToJson(object);
    object.remove("VerticalVelocity");

    for (bool json : {false, true}) {
        Rig target(1, 5);
        QVERIFY(!(json ? target.page.importFromJsonReport(object, false)
                       : target.page.importFromXmlReport(root, false)));
        QCOMPARE(target.page.errorText, QStringLiteral("    MsgVertVel\n"));
        for (int b = 0; b < target.page.blocks().size(); ++b)
            QVERIFY(!target.page.unit(b).hasData);

        target.page.errorText.clear();
        QVERIFY(!(json ? target.page.importFromJsonReport(object, true)
                       : target.page.importFromXmlReport(root, true)));
        QCOMPARE(target.page.unit(ExamplePageForm::Actuator, 2).kept,
                 source.page.unit(ExamplePageForm::Actuator, 2).kept);
        QVERIFY(target.page.unit(ExamplePageForm::Options).hasData);
    }
}

// A set written flat (the example's serial ports): one element (object)
// with one "VerNo", each field named with its port, the line standard on the
// second port only; both forms read back whole, and a port a file lacks
// fails the set and is not taken.
void TestPageForms::flatSetFiles()
{
    Rig source(1);
    source.runBatch(true);
    const int port = ExamplePageForm::Port;
    for (int r = 0; r < 3; ++r)
        QVERIFY(source.page.unit(port, r).hasData);
    QDomDocument doc;
    QDomElement root = doc.createElement("Page");
    doc.appendChild(root);
    source.page.exportToXml(root, doc);
    const QDomElement xmlSet = root.firstChildElement("SerialPort");
    QCOMPARE(xmlSet.attribute("VerNo"), QStringLiteral("1"));
    QStringList xmlNames;
    for (QDomElement e = xmlSet.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        xmlNames << e.tagName();
    QCOMPARE(xmlNames, QStringList({"ComIndex2", "ReceiveFeature2", "SendFeature2", "BaudRate2", "InvLevel2",
                                    "ComIndex3", "ReceiveFeature3", "SendFeature3", "BaudRate3", "PortType3",
                                    "InvLevel3", "ComIndex4", "ReceiveFeature4", "SendFeature4", "BaudRate4",
                                    "InvLevel4"}));
    QJsonObject object;
    source.page.exportToJson(object);
    const QJsonObject jsonSet = object.value("SerialPort").toObject();
    QCOMPARE(jsonSet.value("VerNo").toInt(), 1);
    QVERIFY(jsonSet.contains("3PortType") && !jsonSet.contains("2PortType"));
    QCOMPARE(jsonSet.keys().size(), xmlNames.size() + 1);

    for (bool json : {false, true}) {
        Rig target(1, 5);
        QVERIFY(json ? target.page.importFromJson(object) : target.page.importFromXml(root));
        for (int r = 0; r < 3; ++r)
            QCOMPARE(target.page.unit(port, r).kept, source.page.unit(port, r).kept);
    }

    root.firstChildElement("SerialPort").removeChild(root.firstChildElement("SerialPort").firstChildElement("BaudRate4"));
    QJsonObject lacking = object;
    QJsonObject lackingSet = jsonSet;
    lackingSet.remove("4BaudRate");
    lacking.insert("SerialPort", lackingSet);
    for (bool json : {false, true}) {
        Rig target(1, 5);
        QVERIFY(!(json ? target.page.importFromJson(lacking) : target.page.importFromXml(root)));
        QCOMPARE(target.page.errorText, QStringLiteral("    MsgSerialPort\n"));
        QVERIFY(!target.page.unit(port, 2).hasData);
    }
}

// A set whose records lie in file sections of their own (two actuator
// channels, each naming itself in byte 0, counted from 1): a section carries
// its record's number whatever the bytes hold, a record never read goes
// without data and is named under its own title as one the file holds no
// values for, the section decides
// which record a file's values fill, and the set keeps one VerNo. The
// records title their batch items; the log counts them from 0.
void TestPageForms::recordsInSectionsOfTheirOwn()
{
    OvParamBlock pwm = ExamplePageForm::blockTable().at(ExamplePageForm::Actuator);
    pwm.records = 2;
    pwm.recordKeys = {{"PwmA", "MsgPwmA"}, {"PwmB", "MsgPwmB"}};
    pwm.log.firstNumber = 0;
    pwm.fields = {F::u8("Chan", 0).recordNumber(1), F::u16("Max", 1).spin("spinBox_PosMax")};

    Rig source(1, {pwm});
    LogTap log;
    source.download(0, wiretest::bytes({0x77, 0x10, 0x27, 0, 0, 0, 0, 0, 0}));
    QCOMPARE(log.lines().value(0), QStringLiteral("Download PWM[0] Actuator control parameter[Manual]"));
    const QString xml = "<Page><PwmA VerNo=\"1\"><Chan>1</Chan><Max>10000</Max></PwmA>"
                        "<PwmB VerNo=\"0\"><Chan>2</Chan><Max>0</Max></PwmB></Page>";
    const QString json = "{\"PwmA\":{\"Chan\":\"1\",\"Max\":\"10000\",\"VerNo\":1},"
                         "\"PwmB\":{\"Chan\":\"2\",\"Max\":\"0\",\"VerNo\":0}}";
    QCOMPARE(source.xmlText(), xml);
    QCOMPARE(source.jsonText(), json);
    for (bool fromJson : {false, true}) {
        Rig target(1, {pwm}, 7);
        QVERIFY(fromJson ? target.page.importFromJson(jsonRoot(json)) : target.page.importFromXml(xmlRoot(xml)));
        QCOMPARE(target.page.errorText, QString());
        QCOMPARE(target.page.noValuesInFile(), QStringList{"Example: MsgPwmB (0x00D1)"});
        QCOMPARE(target.page.unit(0, 0).kept.left(3), wiretest::bytes({1, 0x10, 0x27}));
        QVERIFY(!target.page.unit(0, 1).hasData);
    }

    Rig target(1, {pwm}, 7);
    QVERIFY(target.page.importFromXml(xmlRoot("<Page><PwmA VerNo=\"3\"><Chan>1</Chan><Max>5</Max></PwmA>"
                                              "<PwmB VerNo=\"4\"><Chan>1</Chan><Max>6</Max></PwmB></Page>")));
    QCOMPARE(target.page.unit(0, 0).kept.left(3), wiretest::bytes({1, 5, 0}));
    QCOMPARE(target.page.unit(0, 1).kept.left(3), wiretest::bytes({2, 6, 0}));
    QCOMPARE(target.xmlText(), QStringLiteral("<Page><PwmA VerNo=\"4\"><Chan>1</Chan><Max>5</Max></PwmA>"
                                              "<PwmB VerNo=\"4\"><Chan>2</Chan><Max>6</Max></PwmB></Page>"));

    source.runBatch(true);
    QCOMPARE(source.tasks.done, QStringList({"Example: MsgPwmA", "Example: MsgPwmB"}));
}

// ---- Editors ----------------------------------------------------------------------

void TestPageForms::fieldFromFirmware_data()
{
    addVersionSideRows();
}

// A field present from firmware 2.19.20 on: below, its row is hidden, its
// byte carried as the controller holds it and never written, read or
// required in a file; from that version on it is a field like any other.
void TestPageForms::fieldFromFirmware()
{
    QFETCH(int, patch);
    QFETCH(bool, json);
    const bool open = patch >= 20;
    struct Restore
    {
        tVer version = OvStratelInstance::instance()->firmwareVersion();
        ~Restore() { OvStratelInstance::instance()->setFirmwareVersion(version); }
    } restore;

    Rig rig(1);
    rig.announce(rig.link.sim.deviceCode(), 2, 19, patch);
    rig.runBatch(true); // every block read: a file of the page is whole
    for (const char *w : {"spinBox_Cutoff", "label_CutoffRange", "label_spinBox_Cutoff"})
        QCOMPARE(rig.w<QWidget>(w)->isHidden(), !open);
    QByteArray bytes = rig.simBlock(ExamplePageForm::BatProt);
    bytes[10] = char(77);
    rig.download(ExamplePageForm::BatProt, bytes);
    QCOMPARE(rig.w<QSpinBox>("spinBox_Cutoff")->value(), open ? 77 : 0);

    PageFile file(QStringLiteral("Page"));
    QVERIFY(file.write(rig.page, json));
    QCOMPARE(file.hasField("BatteryProtection", "Cutoff"), open);

    // A file's value is taken only where the controller has the field.
    file.setField("BatteryProtection", "Cutoff", QStringLiteral("5"));
    rig.page.clearSyncState();
    QVERIFY(file.read(rig.page, json));
    QCOMPARE(int(uchar(rig.page.unit(ExamplePageForm::BatProt).kept.at(10))), open ? 5 : 77);
    // A file without it is whole only below the version; from it on, the
    // block is not taken, and the controller keeps its own until the block
    // is restored (or read).
    file.setField("BatteryProtection", "Cutoff", QString());
    rig.page.clearSyncState();
    QCOMPARE(file.read(rig.page, json), !open);
    QCOMPARE(rig.page.errorText, open ? QStringLiteral("    MsgBatProt\n") : QString());
    QCOMPARE(rig.page.unit(ExamplePageForm::BatProt).origin.keptByController(), open);
    if (open) {
        DialogRecorder boxes;
        rig.click("btn_BatProtUpload");
        QCOMPARE(rig.link.pump(), 0);
        QCOMPARE(boxes.boxes.size(), 1);
        file.setField("BatteryProtection", "Cutoff", QStringLiteral("5"));
        QVERIFY(file.read(rig.page, json));
    }
    // An upload sends the byte as the page holds it; the bytes no file gave
    // are the controller's (read first).
    const int sends = rig.page.unit(ExamplePageForm::BatProt).origin.sendsAll() ? 1 : 2;
    rig.click("btn_BatProtUpload");
    QCOMPARE(rig.link.pump(), sends);
    QCOMPARE(int(uchar(rig.simBlock(ExamplePageForm::BatProt).at(10))), open ? 5 : 77);
}

void TestPageForms::lineEdit_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("raw");   // the rate's raw value afterwards (x0.1)
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("box"); // empty: taken without a box

    // The record holds 123 (12.3); the editor's limits are 0..500.
    QTest::newRow("taken") << "45.6" << 456 << "45.6" << "";
    QTest::newRow("blanks around") << " 45.7 " << 457 << "45.7" << "";
    // A tenth is the field's step: more decimals are refused, not rounded.
    QTest::newRow("more decimals than the field holds")
        << "45.64" << 123 << "12.3" << "MsgInputTooManyDecimals: 0~500";
    QTest::newRow("trailing zeros") << "45.60" << 456 << "45.6" << "";
    QTest::newRow("upper limit") << "500" << 5000 << "500.0" << "";
    QTest::newRow("above the limit") << "500.1" << 123 << "12.3" << "MsgInputOutOfRange: 0~500";
    QTest::newRow("would wrap in the field") << "7000" << 123 << "12.3" << "MsgInputOutOfRange: 0~500";
    QTest::newRow("negative") << "-1" << 123 << "12.3" << "MsgInputOutOfRange: 0~500";
    QTest::newRow("no number") << "12a" << 123 << "12.3" << "MsgInputNotNumber: 0~500";
    QTest::newRow("empty") << "" << 123 << "12.3" << "MsgInputNotNumber: 0~500";
    QTest::newRow("unchanged") << "12.3" << 123 << "12.3" << "";
}

void TestPageForms::lineEdit()
{
    QFETCH(QString, input);
    QFETCH(int, raw);
    QFETCH(QString, shown);
    QFETCH(QString, box);

    // On a fixed wing the rate sits at bytes 3..4.
    Rig rig(2);
    rig.download(ExamplePageForm::Options, wiretest::bytes({0, 0xAA, 0xBB, 123, 0, 1}));
    QLineEdit *rate = rig.w<QLineEdit>("lineEdit_Rate");
    QCOMPARE(rate->text(), QStringLiteral("12.3"));
    QCOMPARE(rig.w<QLabel>("label_RateRange")->text(), QStringLiteral("0~500"));

    DialogRecorder boxes;
    rate->setText(input);
    emit rate->editingFinished();
    QCOMPARE(boxes.boxes.size(), box.isEmpty() ? 0 : 1);
    if (!box.isEmpty())
        QCOMPARE(boxes.boxes.first().text, box);
    QCOMPARE(rate->text(), shown);
    const QByteArray working = rig.page.unit(ExamplePageForm::Options).working;
    QCOMPARE(int(KrBytes::getU16(wiretest::u(working) + 3)), raw);
    QCOMPARE(working.mid(1, 2), wiretest::bytes({0xAA, 0xBB}));

    // The focus leaving an editor that shows its value again is no edit.
    emit rate->editingFinished();
    QCOMPARE(boxes.boxes.size(), box.isEmpty() ? 0 : 1);

    rig.page.uploadBlock(ExamplePageForm::Options);
    rig.link.pump();
    QCOMPARE(rig.link.sim.block(kSmallId), working);
}

void TestPageForms::typedInputIsTakenOrVisiblyRefused_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("typed");  // then Enter
    QTest::addColumn<QString>("box");    // the refusal (every box of the row says it)
    QTest::addColumn<double>("shown");   // what the editor shows after, and an upload sends

    // The controller holds KP 12 (limits 0~100), Limit 15.5 (0.00~99.99,
    // two decimals) and the rate 12.3 (0~500).
    const QString range = QStringLiteral("MsgInputOutOfRange: ");
    const QString noNumber = QStringLiteral("MsgInputNotNumber: ");
    QTest::newRow("spin box, a key too many") << "spinBox_KP" << "150" << range + "0~100" << 15.0;
    QTest::newRow("spin box, no number") << "spinBox_KP" << "abc" << noNumber + "0~100" << 12.0;
    QTest::newRow("spin box, below the range, then Enter")
        << "spinBox_KP" << "-" << noNumber + "0~100" << 12.0;
    QTest::newRow("double spin box, a key too many")
        << "doubleSpinBox_Limit" << "150" << range + "0.00~99.99" << 15.0;
    QTest::newRow("double spin box, no number")
        << "doubleSpinBox_Limit" << "abc" << noNumber + "0.00~99.99" << 15.5;
    QTest::newRow("double spin box, a decimal too many")
        << "doubleSpinBox_Limit" << "1.234" << "MsgInputTooManyDecimals: 0.00~99.99" << 1.23;
    QTest::newRow("line edit, out of range") << "lineEdit_Rate" << "600" << range + "0~500" << 12.3;
    QTest::newRow("line edit, no number") << "lineEdit_Rate" << "abc" << noNumber + "0~500" << 12.3;
    QTest::newRow("line edit, a decimal too many")
        << "lineEdit_Rate" << "45.67" << "MsgInputTooManyDecimals: 0~500" << 12.3;
    QTest::newRow("taken") << "doubleSpinBox_Limit" << "42.5" << QString() << 42.5;
}

void TestPageForms::typedInputIsTakenOrVisiblyRefused()
{
    QFETCH(QString, editor);
    QFETCH(QString, typed);
    QFETCH(QString, box);
    QFETCH(double, shown);

    Rig rig(2);
    QByteArray vertVel(24, '\0');
    auto *bytes = reinterpret_cast<uchar *>(vertVel.data());
    KrBytes::putI16(bytes, 12);
    KrBytes::putF32(bytes + 4, 15.5f);
    rig.download(ExamplePageForm::VertVel, vertVel);
    rig.download(ExamplePageForm::Options, wiretest::bytes({0, 0xAA, 0xBB, 123, 0, 1}));
    const bool line = editor.startsWith("lineEdit");
    const int block = line ? ExamplePageForm::Options : ExamplePageForm::VertVel;

    DialogRecorder boxes;
    QWidget *w = rig.w<QWidget>(qPrintable(editor));
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(w))
        spin->selectAll();
    else
        qobject_cast<QLineEdit *>(w)->selectAll();
    QTest::keyClicks(w, typed);
    QTest::keyClick(w, Qt::Key_Return);

    // Every refusal is a box naming why and the limits; nothing else.
    QCOMPARE(boxes.boxes.isEmpty(), box.isEmpty());
    for (const DialogRecorder::Box &b : qAsConst(boxes.boxes))
        QCOMPARE(b.text, box);
    double value = 0;
    if (auto *spin = qobject_cast<QSpinBox *>(w))
        value = spin->text().toDouble();
    else if (auto *dspin = qobject_cast<QDoubleSpinBox *>(w))
        value = dspin->text().toDouble();
    else
        value = qobject_cast<QLineEdit *>(w)->text().toDouble();
    QCOMPARE(value, shown);

    // The upload sends what the editor shows.
    rig.page.uploadBlock(block);
    QCOMPARE(rig.link.pump(), 1);
    for (const OvParamField &field : rig.page.blocks().at(block).fields)
        if (field.editor == editor)
            QCOMPARE(float(field.read(rig.simBlock(block)) * field.scale), float(shown));
}

void TestPageForms::radioAndBitEditors()
{
    Rig rig(1);
    // Byte 0: hold (bit 0) off, turn (bits 1..2) 2, bits 3..7 the controller's.
    rig.download(ExamplePageForm::Options, wiretest::bytes({0xA4, 10, 0, 0, 0, 1}));
    QCheckBox *hold = rig.w<QCheckBox>("chk_Hold");
    QComboBox *turn = rig.w<QComboBox>("cmb_Turn");
    QRadioButton *off = rig.w<QRadioButton>("rBtn_ModeOff");
    QRadioButton *on = rig.w<QRadioButton>("rBtn_ModeOn");
    QVERIFY(!hold->isChecked());
    QCOMPARE(turn->currentIndex(), 2);
    QVERIFY(on->isChecked() && !off->isChecked());

    hold->click();
    turn->setCurrentIndex(1);
    emit turn->activated(1);
    off->click();
    const QByteArray working = rig.page.unit(ExamplePageForm::Options).working;
    QCOMPARE(working, wiretest::bytes({0xA3, 10, 0, 0, 0, 0}));
    rig.page.uploadBlock(ExamplePageForm::Options);
    rig.link.pump();
    QCOMPARE(rig.link.sim.block(kSmallId), working);

    // A value no button stands for: none checked, the editor marked, the
    // value kept.
    rig.download(ExamplePageForm::Options, wiretest::bytes({0xA4, 10, 0, 0, 0, 7}));
    QVERIFY(!on->isChecked() && !off->isChecked());
    QVERIFY(!on->styleSheet().isEmpty());
    QCOMPARE(rig.page.unit(ExamplePageForm::Options).working.at(5), char(7));
}

// A grid shows every record at once; its group turns white only when all
// four are in sync.
void TestPageForms::gridShowsEveryRecord()
{
    Rig rig(1);
    QGroupBox *group = rig.w<QGroupBox>("groupBox_Gain");
    LogTap log;
    for (int r = 0; r < 4; ++r) {
        QByteArray channel(9, '\0');
        KrBytes::putU16(reinterpret_cast<uchar *>(channel.data()), quint16(1000 + 100 * r));
        channel[6] = char(r % 2);
        rig.download(ExamplePageForm::Gain, channel, r);
        QCOMPARE(painted(group, KrPrivateWidget::syncedColor()), r == 3);
    }
    QCOMPARE(log.lines().at(4), QStringLiteral("Download SBUS[3] Gain parameter[Manual]"));
    QCOMPARE(log.lines().at(5), QStringLiteral("Successful to download SBUS[3] Gain parameter[Manual]"));
    // The fourth record logs with lines of its own.
    QCOMPARE(log.lines().at(7), QStringLiteral("Successful to download External SBUS[4] Gain parameter[Manual]"));
    for (int r = 0; r < 4; ++r) {
        const QByteArray n = QByteArray::number(r + 1);
        QCOMPARE(rig.w<QSpinBox>("spinBox_Gain" + n)->value(), 1000 + 100 * r);
        QCOMPARE(rig.w<QCheckBox>("chk_GainRev" + n)->isChecked(), r % 2 == 1);
    }
    // An edit in row 3 changes record 3 only.
    rig.w<QSpinBox>("spinBox_Gain3")->setValue(1500);
    QCOMPARE(int(KrBytes::getU16(wiretest::u(rig.page.unit(ExamplePageForm::Gain, 2).working))), 1500);
    QCOMPARE(rig.page.unit(ExamplePageForm::Gain, 1).working, rig.page.unit(ExamplePageForm::Gain, 1).kept);
    QCOMPARE(rig.w<QSpinBox>("spinBox_Gain2")->value(), 1100);
}

// A set whose later records lie elsewhere and that only boards of one
// family have: ids, editors, batch items and files follow the board.
void TestPageForms::recordsOfTheBoardsFamily()
{
    OvParamBlock gain = ExamplePageForm::blockTable().at(ExamplePageForm::Gain);
    gain.records = 2;
    gain.recordIds = {0x00DA, 0x00DB, 0x00EB, 0x00EC};
    gain.familyRecords = {{4, 4}};
    Rig rig(1, {gain});
    const auto recordNames = [&rig] {
        QDomDocument doc;
        QDomElement root = doc.createElement(QStringLiteral("Page"));
        rig.page.exportToXml(root, doc);
        QStringList names;
        for (QDomElement e = root.firstChildElement(QStringLiteral("Gain")).firstChildElement();
             !e.isNull(); e = e.nextSiblingElement())
            names << e.tagName();
        return names;
    };
    QCOMPARE(rig.page.blockCount(true), 2);
    QCOMPARE(recordNames(), QStringList({"SBUS1", "SBUS2"}));

    rig.announce(47); // family 4
    QCOMPARE(rig.page.blocks().at(0).records, 4);
    QCOMPARE(rig.page.blockId(0, 2), 0x00EBu);
    rig.link.sent.clear();
    rig.runBatch(true);
    QCOMPARE(rig.link.sent.size(), 4);
    QCOMPARE(rig.link.sent.at(3), downloadRequest(rig.link.protocol(), 0x00EC, 1));
    QCOMPARE(rig.w<QSpinBox>("spinBox_Gain3")->value(), u16At(rig.link.sim.block(0x00EB), 0));
    QCOMPARE(recordNames(), QStringList({"SBUS1", "SBUS2", "SBUS3", "SBUS4"}));

    // Back on a board of another family the extra records take part in
    // nothing, and keep what they hold.
    rig.announce(23);
    QCOMPARE(rig.page.blockCount(false), 2);
    QCOMPARE(recordNames(), QStringList({"SBUS1", "SBUS2"}));
    rig.announce(41); // nor does family 5
    QCOMPARE(rig.page.blockCount(false), 2);
    rig.announce(47);
    QVERIFY(rig.page.unit(0, 3).hasData);
}

// A board of family 4 offers no action 3: the item is greyed and left out
// of the list, a record holding it shows it marked and keeps it until the
// operator picks another item; on another board it is offered again.
void TestPageForms::itemsTheBoardDoesNotOffer()
{
    Rig rig(1);
    QComboBox *action = rig.w<QComboBox>("cmb_Action");
    const auto offered = [action](int item) {
        auto *model = qobject_cast<QStandardItemModel *>(action->model());
        auto *list = qobject_cast<QListView *>(action->view());
        return model->item(item)->isEnabled() && !list->isRowHidden(item);
    };
    QByteArray rec = rig.link.sim.block(ExamplePageForm::blockTable().at(ExamplePageForm::BatProt).id);
    rec[4] = 3;

    rig.announce(47);
    QVERIFY(offered(1));
    QVERIFY(!offered(2));
    rig.download(ExamplePageForm::BatProt, rec);
    QCOMPARE(action->currentIndex(), 2);
    QVERIFY(!action->styleSheet().isEmpty());
    rig.page.retranslate(); // a language switch refills nothing it offers
    QVERIFY(!offered(2));
    QCOMPARE(action->currentIndex(), 2);
    rig.click("btn_BatProtUpload");
    rig.link.pump();
    QCOMPARE(rig.simBlock(ExamplePageForm::BatProt), rec);

    action->setCurrentIndex(0);
    emit action->activated(0); // the operator's choice
    QCOMPARE(int(uchar(rig.page.unit(ExamplePageForm::BatProt).working.at(4))), 0);
    QVERIFY(action->styleSheet().isEmpty());

    rig.announce(23);
    QVERIFY(offered(2));
    rig.download(ExamplePageForm::BatProt, rec);
    QCOMPARE(action->currentIndex(), 2);
    QVERIFY(action->styleSheet().isEmpty());
}

// Blocks sharing one group box: shown while any is available, white when
// every available one is in sync.
void TestPageForms::sharedGroupBox()
{
    OvParamBlock mr = small({F::u8("A", 0)});
    mr.vehicles = OvMR;
    OvParamBlock others = small({F::u8("A", 0)});
    others.vehicles = OvFW | OvQP;
    OvParamBlock battery = small({F::u8("B", 0)});
    battery.id = 0x00FE;
    battery.length = 13;
    for (int vehicle : {1, 2}) {
        Rig rig(vehicle, {mr, others});
        QVERIFY(!rig.w<QGroupBox>("groupBox_Options")->isHidden());
    }
    OvParamBlock qpOnly = small({F::u8("A", 0)});
    qpOnly.vehicles = OvQP;
    Rig none(1, {qpOnly});
    QVERIFY(none.w<QGroupBox>("groupBox_Options")->isHidden());

    Rig rig(1, {mr, others, battery});
    QGroupBox *group = rig.w<QGroupBox>("groupBox_Options");
    rig.download(0, QByteArray(6, '\1'));
    QVERIFY(!painted(group, KrPrivateWidget::syncedColor()));
    rig.download(2, QByteArray(13, '\2'));
    QVERIFY(painted(group, KrPrivateWidget::syncedColor()));
}

// ---- Limits -----------------------------------------------------------------------

void TestPageForms::limits_data()
{
    QTest::addColumn<OvParamField>("field");
    QTest::addColumn<QString>("file"); // limits file; empty: none
    QTest::addColumn<QString>("range"); // range label of the editor

    const QString channel = "<R><P><G><Channel><Max MIN=\"-5\" MAX=\"50\"/></Channel></G></P></R>";
    const F spin = F::i16("V", 0).spin("spinBox_Gain1", "Channel/Max", "label_Gain1");
    QTest::newRow("element at a path") << spin << channel << "-5~50";
    QTest::newRow("element missing: fallback") << spin.fallbackLimits(-300, 300)
                                               << "<R><P><G/></P></R>" << "-300~300";
    QTest::newRow("no file: fallback") << spin.fallbackLimits(-300, 300) << "" << "-300~300";
    QTest::newRow("no fallback: defaults") << spin << "" << "0~100";
    QTest::newRow("file wider than the field") << F::u8("V", 0).spin("spinBox_Gain1", "Channel/Max", "label_Gain1")
        << "<R><P><G><Channel><Max MIN=\"-5\" MAX=\"1000\"/></Channel></G></P></R>" << "0~255";
    QTest::newRow("fallback wider than the field after scale")
        << F::u16("V", 0).scaled(0.001).doubleSpin("doubleSpinBox_LowVolt", "Time", "label_LowVoltRange")
               .fallbackLimits(0, 100, 2)
        << "" << "0~65.53";
    QTest::newRow("line edit: fallback wider than the field")
        << F::i16("V", 0).line("lineEdit_Rate", 'g', 6, QString(), "label_RateRange").fallbackLimits(-40000, 40000)
        << "" << "-32768~32767";
}

void TestPageForms::limits()
{
    QFETCH(OvParamField, field);
    QFETCH(QString, file);
    QFETCH(QString, range);
    TempWorkDir work;
    if (!file.isEmpty())
        QVERIFY(writeFile(work.path() + "/gncctrlparaformconfig.xml", file.toUtf8()));
    OvParamBlock block = small({field});
    block.limitsPath = QStringLiteral("P/G");
    Rig rig(1, {block});
    QCOMPARE(rig.w<QLabel>(field.rangeLabel.toLatin1().constData())->text(), range);
    if (auto *dspin = rig.page.findChild<QDoubleSpinBox *>(field.editor)) {
        // Whatever the editor offers, the field holds.
        dspin->setValue(dspin->maximum());
        QCOMPARE(int(KrBytes::getU16(wiretest::u(rig.page.unit(0).working))), 65530);
    }
}

// ---- Batch, refusals, texts ---------------------------------------------------------

void TestPageForms::batchItemTable()
{
    Rig rig(1);
    // Items as (block, record) entries: two grid records, backwards.
    rig.page.setBatchItems({{ExamplePageForm::Gain, 3}, {ExamplePageForm::Gain, 0},
                            {ExamplePageForm::Gain, 9}});
    rig.page.setBatchMode(DownUpTaskItem::DownloadAll);
    QCOMPARE(rig.page.blockCount(true), 2);
    QVERIFY(rig.page.execute(true, 0));
    rig.link.pump();
    QCOMPARE(rig.link.sent.last(), downloadRequest(rig.link.protocol(), 0x00DD, 1));
    QVERIFY(rig.page.execute(true, 1));
    rig.link.pump();
    QCOMPARE(rig.link.sent.last(), downloadRequest(rig.link.protocol(), 0x00DA, 1));
    QVERIFY(rig.page.unit(ExamplePageForm::Gain, 3).hasData);
    QVERIFY(!rig.page.unit(ExamplePageForm::Gain, 1).hasData);
    QVERIFY(!rig.page.execute(true, 2));
}

// Every text the example's tables can raise is listed once: each kind of
// entry, with the engine's own where an entry is left out, and nothing that
// is no id (a box's pattern, its record and title arguments). The walk the
// page builds itself for writing the unload is no table.
void TestPageForms::textsTheTablesCanRaise()
{
    Rig rig(1);
    QStringList ids = rig.page.tableTextIds();
    const char *const raised[] = {
        "MsgExampleNeedsBoard",                                // the line of a board without the groups
        "MsgOptions", "MsgActuator", "MsgTravel",              // block titles
        "MsgPort",                                             // one record's title
        "MsgOptionsLocked", "MsgOptionsBusy", "MsgUnknownError", // refusal by status, reasons
        "MsgUploadingParaFailed", "MsgControllerRefusedStatus", // the engine's refusal
        "MsgUploadParaFailed",                                 // a refusal box of the page's own
        "MsgMustSyncDataFirst", "MsgNotDownloaded",            // unread boxes
        "MsgTranportTimeOut",                                  // a walk's give-up box
        "MsgActuatorPWM", "MsgAllChannel", "MsgChannel",       // import report lines
        "MsgClearPointsQuestion", "MsgRestoreFailed", "MsgInfo", // actions' question and failure box
    };
    for (const char *id : raised)
        QVERIFY2(ids.contains(QLatin1String(id)), id);
    for (const QString &id : qAsConst(ids))
        QVERIFY2(!id.isEmpty() && !id.contains(QLatin1Char('%')) && !id.contains(QLatin1Char('{')),
                 qPrintable(id));
    QVERIFY(!ids.contains(QStringLiteral("MsgUploadFailedTimeOut")));
    QCOMPARE(ids.removeDuplicates(), 0);
}

void TestPageForms::refusalTextByStatus_data()
{
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("prefix"); // the block's words before its title; empty: the usual
    QTest::addColumn<bool>("reasons"); // the example's reasons per status, or none
    QTest::addColumn<QString>("text");
    const int options = ExamplePageForm::Options;
    QTest::newRow("status with a text of its own") << options << 7 << "" << true << "MsgOptionsLocked";
    QTest::newRow("status with a reason") << options << 3 << "" << true
                                          << "MsgUploadingParaFailed: MsgOptions,MsgOptionsBusy";
    QTest::newRow("any other status") << options << 5 << "" << true
                                      << "MsgUploadingParaFailed: MsgOptions,MsgUnknownError";
    QTest::newRow("no reasons") << options << 3 << "" << false
                                << "MsgUploadingParaFailed: MsgOptions\nMsgControllerRefusedStatus 3";
    QTest::newRow("words of the block's own") << options << 3 << "MsgUploadinParaFailed" << false
                                << "MsgUploadinParaFailed: MsgOptions\nMsgControllerRefusedStatus 3";
    QTest::newRow("a box of the page's own") << int(ExamplePageForm::Actuator) << 3 << "" << false
                                         << "MsgUploadParaFailed:MsgActuator\nMsgControllerRefusedStatus 3";
}

void TestPageForms::refusalTextByStatus()
{
    QFETCH(int, block);
    QFETCH(int, status);
    QFETCH(QString, prefix);
    QFETCH(bool, reasons);
    QFETCH(QString, text);
    QVector<OvParamBlock> table = ExamplePageForm::blockTable();
    if (!prefix.isEmpty())
        table[block].refusedPrefix = prefix;
    if (!reasons)
        table[block].refusedReasons.clear();
    Rig rig(1, table);
    rig.download(block, QByteArray(rig.page.blocks().at(block).lengthFor(1), '\0'));
    rig.link.sim.setUploadStatus(status);
    DialogRecorder boxes;
    LogTap log;
    rig.page.uploadBlock(block);
    rig.link.pump();
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.first().title, QStringLiteral("MsgInfo"));
    QCOMPARE(boxes.boxes.first().text, text);
    // The result line carries the status, not the record number.
    if (block == ExamplePageForm::Options)
        QCOMPARE(log.lines().last(), QStringLiteral("Failed to upload Options parameter[Manual],status:%1").arg(status));
}

// A retranslation that refills a combo leaves it showing the record's value,
// so the next upload sends what the operator sees; texts per vehicle type.
void TestPageForms::retranslateKeepsWhatIsUploaded()
{
    for (int vehicle : {1, 3}) {
        Rig rig(vehicle);
        QComboBox *turn = rig.w<QComboBox>("cmb_Turn");
        QCOMPARE(rig.w<QLabel>("label_chk_Hold")->text(), QStringLiteral("LabHold")); // the form's
        rig.download(ExamplePageForm::Options, wiretest::bytes({0x04, 0, 0, 0, 0, 0}));
        QCOMPARE(turn->currentIndex(), 2);
        // A page refilling its combo (as a language switch does) starts it at item 0.
        turn->clear();
        turn->addItems({"a", "b"});
        rig.page.retranslate();
        QCOMPARE(turn->count(), 3);
        QCOMPARE(turn->currentIndex(), 2);
        QCOMPARE(turn->currentText(), QStringLiteral("LitTurnBoth"));
        QCOMPARE(rig.w<QLabel>("label_chk_Hold")->text(),
                 vehicle == 1 ? QStringLiteral("LabHoldMR") : QStringLiteral("LabHold"));
        QCOMPARE(rig.w<QGroupBox>("groupBox_Options")->title(), QStringLiteral("GpbOptions"));

        rig.page.uploadBlock(ExamplePageForm::Options);
        rig.link.pump();
        QCOMPARE(rig.link.sim.block(kSmallId), wiretest::bytes({0x04, 0, 0, 0, 0, 0}));
    }
}

QTEST_MAIN(TestPageForms)
#include "test_pageforms.moc"
