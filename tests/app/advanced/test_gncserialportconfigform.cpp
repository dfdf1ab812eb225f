// The controller serial-port page against the in-process controller: rows
// and port chains per hardware family, the per-port command pair along the
// chain, and the ports through both file forms, imported only while the
// operator allows it.

#include "apptestsupport.h"
#include "gncserialportconfigform.h"
#include "pagerig.h"
#include "pagetestsupport.h"

#include "krbytes.h"
#include "ovfcsprotocolbase.h"
#include "ovtwinklelabel.h"

#include <QtCore/QJsonDocument>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpinBox>
#include <QtTest/QtTest>

namespace {

using namespace apptest;
using Page = GNCSerialPortConfigForm;

// Multirotor boards of each hardware family.
int deviceCodeOf(int family)
{
    // Maps a hardware family to a multirotor board code. Family 1 and any family not listed give
    // 23: deviceCodeOf(4) is 47, and the page built on that board reports hardwareType 4, as
    // rowsChainAndTextsPerFamily checks.
    switch (family) {
    case 4: return 47;
    case 5: return 41;
    case 7: return 80;
    default: return 23; // family 1
    }
}

// Command ids of the port read and the port write. requested() matches them against the first byte
// of each sent frame, and the simulator's records are looked up under kRead.
constexpr int kRead = OVFcsProtocolBase::ID_COM_CONFIG_GET;
constexpr int kWrite = OVFcsProtocolBase::ID_COM_CONFIG_SET;

// A page rig for vehicle 1 on the family's board. Task texts carry the "SP" prefix, so a finished
// item reads "SP: MsgGNCSerialPortConfig".
struct Rig : PageRig<Page>
{
    // The seed goes through to PageRig unchanged; fileShapesPerFamily builds its second page with
    // seed 7.
    explicit Rig(int family, quint32 seed = 1)
        : PageRig(1, deviceCodeOf(family), seed, QStringLiteral("SP"))
    {
    }
    // What the controller holds for a port.
    QByteArray controllerPort(int port) const { return link.sim.record(kRead, port - 2); }
    // Page units are indexed by port minus one and simulator records by port minus two. So COM3 is
    // unit 2 and record 1, which is why bitFields writes record 1 to set COM3.
    const OvParamPage::Unit &port(int port) const { return page.unit(Page::Ports, port - 1); }
    QSpinBox *baud(int port) const
    {
        // The spin box name is built from the port, e.g. port 3 gives "spinBox_Com3BaduRateValue".
        // The temporary byte array lives until the end of the full expression, so constData()
        // stays valid for the lookup.
        return w<QSpinBox>(QStringLiteral("spinBox_Com%1BaduRateValue").arg(port).toLatin1().constData());
    }
    // The port numbers of the requests sent since `from` with that id.
    QVector<int> requested(int id, int from = 0) const
    {
        // Frames are scanned from index `from` on, so a test can skip what an earlier download
        // sent. Byte 0 is the command id and byte 2 the port number.
        QVector<int> ports;
        for (int i = from; i < link.sent.size(); ++i)
            if (uchar(link.sent.at(i).at(0)) == id)
                ports << uchar(link.sent.at(i).at(2));
        // The ports come back in sending order, so a comparison with Page::portChain() also checks
        // the walk's order.
        return ports;
    }
};

// Waits for the page's reply clock (scaled down) to give up.
bool waitForBox(DialogRecorder &boxes, int count = 1)
{
    // Polls until at least `count` message boxes are recorded. Returns false when the wait runs
    // out, which with the quick timeouts set in initTestCase lets a lost reply surface within the
    // wait.
    return waitFor([&] { return boxes.boxes.size() >= count; }, 3000, 5);
}

// A port's 13-byte record.
QByteArray portRecord(int port, int rx, int tx, qint32 baud, int type = 0, int inv = 0)
{
    // Record layout: byte 0 port, 1 receive function, 2 send function, 3..6 baud as a 32-bit
    // value, 7 port type, 8 inverted-level bits. Bytes 9..12 stay zero.
    QByteArray b(13, '\0');
    b[0] = char(port);
    b[1] = char(rx);
    b[2] = char(tx);
    // putI32 writes all four bytes, so 1500000 survives whole; fileShapesPerFamily relies on this.
    KrBytes::putI32(reinterpret_cast<uchar *>(b.data()) + 3, baud);
    b[7] = char(type);
    b[8] = char(inv);
    return b;
}

// An XML page element holding the ports given, every field the family's
// files hold.
QDomElement portsXml(QDomDocument &doc, int family, const QMap<int, QByteArray> &ports,
                     int verNo = 3)
{
    // The outer element is what importFromXml() receives. The page element inside it carries
    // VerNo, which importReportsWhatItDidNotTake later finds stored on the unit (4).
    QDomElement section = doc.createElement("GNCSerialPortConfig");
    doc.appendChild(section);
    QDomElement page = doc.createElement("GNCSerialPortConfig");
    section.appendChild(page);
    page.setAttribute("VerNo", verNo);
    for (auto it = ports.cbegin(); it != ports.cend(); ++it) {
        const uchar *r = reinterpret_cast<const uchar *>(it.value().constData());
        // Field values are read back out of each record. A key that fileFields() asks for but this
        // map lacks would be written as 0 through value()'s default.
        const QMap<QString, qint64> values = {{"ComIndex", r[0]}, {"ReceiveFeature", r[1]},
                                              {"SendFeature", r[2]}, {"BaudRate", KrBytes::getI32(r + 3)},
                                              {"PortType", r[7]}, {"InvLevel", r[8]}};
        // Only the fields the family's files hold for that port are written, so for example
        // PortType is absent where fileFields() leaves it out. The index in a name is port minus
        // one: COM3's level bits are "InvLevel2".
        for (const QString &key : Page::fileFields(it.key(), family)) {
            QDomElement e = doc.createElement(Page::fileName(key, it.key(), false));
            e.appendChild(doc.createTextNode(QString::number(values.value(key))));
            page.appendChild(e);
        }
    }
    // The document owns both elements; the returned handle shares them, so removing a child
    // through it edits the same tree.
    return section;
}

// Turns on the global permission to import serial parameters for one scope. The destructor always
// sets it to false, not to the earlier value, so every test starts and ends with importing
// switched off.
struct ImportSwitch
{
    explicit ImportSwitch(bool on) { OvStratelInstance::instance()->importSerialParam = on; }
    ~ImportSwitch() { OvStratelInstance::instance()->importSerialParam = false; }
};

} // namespace

class TestGNCSerialPortConfigForm : public QObject
{
    Q_OBJECT

private slots:
    // The quick timeouts shorten the page's reply clock, so waitForBox sees a download time out
    // within its wait.
    void initTestCase();

    void rowsChainAndTextsPerFamily_data();
    void rowsChainAndTextsPerFamily();
    void fileShapesPerFamily_data();
    void fileShapesPerFamily();
    void importOnlyWhileAllowed();
    void importReportsWhatItDidNotTake();
    void walksTheChain_data();
    void walksTheChain();
    void lostReplyEndsTheWalk_data();
    void lostReplyEndsTheWalk();
    void silentControllerLeavesNothingUploadable();
    void refusalStopsTheWalkAtThatPort_data();
    void refusalStopsTheWalkAtThatPort();
    void malformedRepliesFail();
    void bitFields();
    // Runs after each test function and resets the firmware version to a value-initialised tVer,
    // so a version set in one test does not reach the next.
    void cleanup();

private:
    SuiteFixture m_suite;
};

void TestGNCSerialPortConfigForm::initTestCase()
{
    QVERIFY(m_suite.start(kQuickTimeouts));
}

void TestGNCSerialPortConfigForm::cleanup()
{
    OvStratelInstance::instance()->setFirmwareVersion(tVer{});
}

// Shared data rows: families 4, 5 and 7 by name, and family 1 standing for every other family.
static void addFamilies()
{
    QTest::addColumn<int>("family");
    QTest::newRow("4") << 4;
    QTest::newRow("5") << 5;
    QTest::newRow("7") << 7;
    QTest::newRow("other") << 1;
}

void TestGNCSerialPortConfigForm::walksTheChain_data()
{
    addFamilies();
}

// One manual download reads every port of the chain in chain order. Each unit then holds exactly
// the controller's record, and the group is painted in the synced colour.
void TestGNCSerialPortConfigForm::walksTheChain()
{
    QFETCH(int, family);
    const QVector<int> chain = Page::portChain(family);
    Rig rig(family);
    LogTap log;
    rig.click("btn_InfoDownload");
    rig.link.pump();
    QCOMPARE(rig.requested(kRead), chain);
    for (int port : chain) {
        QCOMPARE(rig.port(port).kept, rig.controllerPort(port));
        QVERIFY(rig.port(port).hasData);
    }
    QVERIFY(painted(rig.w<QWidget>("group_GNCComConfig"), KrPrivateWidget::syncedColor()));
    QCOMPARE(rig.w<OvTwinkleLabel>("label_InfoRxDataIcon")->shownColor(), QColor(Qt::green));
    // One opening line plus one success line per port: family 4, with four ports, gives five
    // lines.
    QStringList lines = {"Download GNC SerialPort Configuration Parameter[Manual]"};
    for (int i = 0; i < chain.size(); ++i)
        lines << "Successful to download GNC SerialPort Configure parameter[Manual]";
    QCOMPARE(log.lines(), lines);

    // An edit of the first port goes up with the others, in chain order.
    rig.baud(chain.first())->setValue(1500);
    const int sent = rig.link.sent.size();
    rig.click("btn_InfoUpload");
    rig.link.pump();
    QCOMPARE(rig.requested(kWrite, sent), chain);
    QCOMPARE(KrBytes::getI32(reinterpret_cast<const uchar *>(rig.controllerPort(chain.first()).constData()) + 3),
             1500);
    for (int port : chain)
        QCOMPARE(rig.controllerPort(port), rig.port(port).kept);

    // In a batch every port is an item of its own, in chain order.
    QCOMPARE(rig.page.blockCount(true), chain.size());
    QCOMPARE(rig.page.blockCount(false), chain.size());
    // A batch sends one read per port, after what the manual walk sent, and finishes one task per
    // port.
    const int before = rig.link.sent.size();
    rig.runBatch(true);
    QCOMPARE(rig.requested(kRead, before), chain);
    QCOMPARE(rig.tasks.done.size(), chain.size());
    QCOMPARE(rig.tasks.done.first(), QStringLiteral("SP: MsgGNCSerialPortConfig"));
    QVERIFY(rig.tasks.failed.isEmpty());
}

void TestGNCSerialPortConfigForm::lostReplyEndsTheWalk_data()
{
    addFamilies();
}

// pump(1) lets exactly one exchange through and drop() loses the next request. The timeout box
// then ends the walk: no later port is requested or filled, yet upload stays enabled for what was
// read.
void TestGNCSerialPortConfigForm::lostReplyEndsTheWalk()
{
    QFETCH(int, family);
    const QVector<int> chain = Page::portChain(family);
    Rig rig(family);
    DialogRecorder boxes;
    rig.click("btn_InfoDownload");
    QCOMPARE(rig.link.pump(1), 1); // the first port answers
    QCOMPARE(rig.link.drop(), 1);  // the second port's request is lost
    QVERIFY(waitForBox(boxes));
    QCOMPARE(boxes.boxes.first().text, QStringLiteral("MsgDownloadTimeOut"));
    QCOMPARE(rig.w<OvTwinkleLabel>("label_InfoRxDataIcon")->shownColor(), QColor(Qt::red));
    QVERIFY(rig.w<QWidget>("btn_InfoUpload")->isEnabled());
    QVERIFY(rig.port(chain.at(0)).hasData);
    for (int i = 1; i < chain.size(); ++i)
        QVERIFY(!rig.port(chain.at(i)).hasData);
    QCOMPARE(rig.link.pump(), 0); // the walk is over
    QCOMPARE(rig.requested(kRead), QVector<int>({chain.at(0)}));

    // Only the port read goes up.
    const int sent = rig.link.sent.size();
    rig.click("btn_InfoUpload");
    rig.link.pump();
    // Only ports that hold data are written, so one frame goes up and no second box appears.
    QCOMPARE(rig.requested(kWrite, sent), QVector<int>({chain.at(0)}));
    QCOMPARE(boxes.boxes.size(), 1);
}

void TestGNCSerialPortConfigForm::silentControllerLeavesNothingUploadable()
{
    // A family 5 board with a controller that never answers. After the timeout no port from 2 to 8
    // holds data.
    Rig rig(5);
    rig.link.sim.setSilent(true);
    DialogRecorder boxes;
    LogTap log;
    rig.click("btn_InfoDownload");
    rig.link.pump();
    QVERIFY(waitForBox(boxes));
    QCOMPARE(boxes.boxes.first().text, QStringLiteral("MsgDownloadTimeOut"));
    for (int port = 2; port <= 8; ++port)
        QVERIFY(!rig.port(port).hasData);

    // Nothing was read, so nothing is written: no defaults go up.
    const int sent = rig.link.sent.size();
    // With nothing read, upload sends no frame, shows MsgMustSyncDataFirst and logs a Forbidden
    // line, so no default values reach the controller.
    rig.click("btn_InfoUpload");
    QCOMPARE(rig.link.pump(), 0);
    QCOMPARE(rig.link.sent.size(), sent);
    QCOMPARE(boxes.boxes.size(), 2);
    QCOMPARE(boxes.boxes.last().text, QStringLiteral("MsgMustSyncDataFirst"));
    QCOMPARE(log.lines(), QStringList({"Download GNC SerialPort Configuration Parameter[Manual]",
                                       "Failed to download GNC SerialPort Configure parameter[Manual]",
                                       "Upload SerialPort Configuration parameter[Forbidden][Manual]"}));
}

void TestGNCSerialPortConfigForm::refusalStopsTheWalkAtThatPort_data()
{
    addFamilies();
}

// Edits on the first three ports. The first write is accepted, then status 2 refuses the second,
// and the walk stops there: the third port is never written.
void TestGNCSerialPortConfigForm::refusalStopsTheWalkAtThatPort()
{
    QFETCH(int, family);
    const QVector<int> chain = Page::portChain(family);
    Rig rig(family);
    rig.click("btn_InfoDownload");
    rig.link.pump();
    const int first = chain.at(0);
    const int second = chain.at(1);
    const QByteArray secondBefore = rig.port(second).kept;
    rig.baud(first)->setValue(4800);
    rig.baud(second)->setValue(9600);
    rig.baud(chain.at(2))->setValue(19200);

    DialogRecorder boxes;
    const int sent = rig.link.sent.size();
    rig.click("btn_InfoUpload");
    QCOMPARE(rig.link.pump(1), 1); // the first port is accepted
    rig.link.sim.setUploadStatus(2);
    rig.link.pump();
    QCOMPARE(rig.requested(kWrite, sent), QVector<int>({first, second}));
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.first().text,
             QStringLiteral("MsgUploadingGNCComConfigFailed\nMsgControllerRefusedStatus 2"));
    // Only the refused port shows the controller's values again; its kept
    // copy is what the controller confirmed, the others keep their edits.
    QCOMPARE(rig.port(second).kept, secondBefore);
    QCOMPARE(rig.port(second).working, secondBefore);
    QCOMPARE(rig.baud(second)->value(), KrBytes::getI32(reinterpret_cast<const uchar *>(secondBefore.constData()) + 3));
    QCOMPARE(rig.baud(first)->value(), 4800);
    QCOMPARE(rig.baud(chain.at(2))->value(), 19200);
    QCOMPARE(rig.controllerPort(first), rig.port(first).kept);
    QCOMPARE(rig.w<OvTwinkleLabel>("label_InfoRxDataIcon")->shownColor(), QColor(Qt::red));
}

// Item 0 of family 1's chain is COM2. A bare status reply fails the item without filling the port.
// Once the fault is cleared, the same item succeeds.
void TestGNCSerialPortConfigForm::malformedRepliesFail()
{
    // A status in place of a port's record is no record; an acknowledgement
    // of another length is no acceptance.
    Rig rig(1);
    rig.page.setBatchMode(DownUpTaskItem::DownloadAll);
    rig.link.sim.setReplyFault(kRead, SimController::ReplyFault::statusOnly(0));
    QVERIFY(rig.page.execute(true, 0));
    rig.link.pump();
    QCOMPARE(rig.tasks.failed.size(), 1);
    QVERIFY(!rig.port(2).hasData);
    rig.link.sim.setReplyFault(kRead, SimController::ReplyFault());
    QVERIFY(rig.page.execute(true, 0));
    rig.link.pump();
    QCOMPARE(rig.tasks.done.size(), 1);

    rig.page.setBatchMode(DownUpTaskItem::UploadAll);
    // An acknowledgement one byte too long counts as a failure, so the second failed task leaves
    // COM2's kept copy as it was despite the edit.
    rig.link.sim.setReplyFault(kWrite, SimController::ReplyFault::wrongLength(+1));
    const QByteArray kept = rig.port(2).kept;
    rig.baud(2)->setValue(2400);
    QVERIFY(rig.page.execute(false, 0));
    rig.link.pump();
    QCOMPARE(rig.tasks.failed.size(), 2);
    QCOMPARE(rig.port(2).kept, kept);
    // A stray reply after the report changes nothing.
    rig.receive(wiretest::bytes({kRead, 13}) + portRecord(2, 5, 0x85, 300));
    QCOMPARE(rig.port(2).kept, kept);
    // Batch mode goes back to Manual so the page is not left in UploadAll.
    rig.page.setBatchMode(DownUpTaskItem::Manual);
}

// Record 1 is COM3: send code 0x05 and level bits 0x81. The send combo shows code 5 at index 4,
// and bit 0 checks receive inversion while bit 1 stays clear.
void TestGNCSerialPortConfigForm::bitFields()
{
    Rig rig(5);
    rig.link.sim.setRecord(kRead, 1, portRecord(3, 4, 0x05, 57600, 1, 0x81));
    rig.click("btn_InfoDownload");
    rig.link.pump();
    QCOMPARE(rig.port(3).kept, portRecord(3, 4, 0x05, 57600, 1, 0x81));
    QCOMPARE(rig.w<QComboBox>("cmb_Com3TxFunValue")->currentIndex(), 4); // code 5
    QVERIFY(rig.w<QCheckBox>("ChkCom3RxInv")->isChecked());
    QVERIFY(!rig.w<QCheckBox>("ChkCom3TxInv")->isChecked());

    // The send line inverted: bit 1 only. A picked send function carries the
    // station's mark in bit 7.
    rig.w<QCheckBox>("ChkCom3TxInv")->click();
    QComboBox *tx = rig.w<QComboBox>("cmb_Com3TxFunValue");
    tx->setCurrentIndex(2); // code 3
    // setCurrentIndex() does not emit activated(), which is only raised for user picks, so the
    // test emits it itself.
    emit tx->activated(2);
    QByteArray expected = portRecord(3, 4, 0x83, 57600, 1, 0x83);
    QCOMPARE(rig.port(3).working, expected);
    // Picking the code the byte holds bare leaves it bare.
    rig.link.sim.setRecord(kRead, 1, portRecord(3, 4, 0x05, 57600, 1, 0x81));
    rig.click("btn_InfoDownload");
    rig.link.pump();
    // After a fresh download the byte is 0x05 again. Picking index 4 (code 5) leaves it 0x05 with
    // no bit 7.
    tx->setCurrentIndex(4);
    emit tx->activated(4);
    QCOMPARE(uchar(rig.port(3).working.at(2)), uchar(0x05));
}

// Family 4 has no COM2 in its chain and relabels the COM5 and COM7 receive rows; the other
// families use the COM labels.
void TestGNCSerialPortConfigForm::rowsChainAndTextsPerFamily_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<QVector<int>>("chain");
    QTest::addColumn<QString>("com5Label");
    QTest::addColumn<QString>("com7Label");
    QTest::newRow("4") << 4 << QVector<int>({4, 5, 7, 3}) << "LabFUNC1Rcv" << "LabFUNC2Rcv";
    QTest::newRow("5") << 5 << QVector<int>({2, 4, 5, 7, 3}) << "LabCOM5RxFeature"
                       << "LabCOM7RxFeature";
    QTest::newRow("7") << 7 << QVector<int>({2, 4, 5, 7, 3, 6, 8}) << "LabCOM5RxFeature"
                       << "LabCOM7RxFeature";
    QTest::newRow("other") << 1 << QVector<int>({2, 4, 5, 3}) << "LabCOM5RxFeature"
                           << "LabCOM7RxFeature";
}

void TestGNCSerialPortConfigForm::rowsChainAndTextsPerFamily()
{
    QFETCH(int, family);
    QFETCH(QVector<int>, chain);
    QFETCH(QString, com5Label);
    QFETCH(QString, com7Label);
    Rig rig(family);
    QCOMPARE(rig.page.hardwareType, family);
    // A port's receive combo is shown exactly when the port is in the family's chain, checked for
    // every port from 2 to 8.
    for (int port = 2; port <= 8; ++port) {
        const QByteArray name = QStringLiteral("cmb_Com%1RxFunValue").arg(port).toLatin1();
        QCOMPARE(!rig.w<QComboBox>(name.constData())->isHidden(), chain.contains(port));
    }
    QCOMPARE(rig.page.blockCount(true), chain.size());
    QCOMPARE(rig.w<QLabel>("label_Com5RxFun")->text(), com5Label);
    QCOMPARE(rig.w<QLabel>("label_Com7RxFun")->text(), com7Label);
    // COM4 names some functions its own way.
    QCOMPARE(rig.w<QComboBox>("cmb_Com4RxFunValue")->itemText(0), QStringLiteral("CmbGNCComRxRS2"));
    QCOMPARE(rig.w<QComboBox>("cmb_Com2RxFunValue")->itemText(0), QStringLiteral("CmbGNCComRxDisable"));
    QCOMPARE(rig.w<QComboBox>("cmb_Com2RxFunValue")->count(), 21);
    QCOMPARE(rig.w<QComboBox>("cmb_Com2TxFunValue")->count(), 17);
    // The line standard of COM5 only on family 5 boards, COM3's never.
    QCOMPARE(!rig.w<QComboBox>("cmb_Com5TypeValue")->isHidden(), family == 5);
    QVERIFY(rig.w<QComboBox>("cmb_Com3TypeValue")->isHidden());
}

void TestGNCSerialPortConfigForm::fileShapesPerFamily_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<bool>("json");
    for (int family : {4, 5, 7, 1})
        for (bool json : {false, true})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(family).arg(json ? "JSON" : "XML")))
                << family << json;
}

// Send byte 0x80|18 is 146, checked later as decimal text. Bauds are 57600 plus the port, with
// COM3 at 1500000 to need the full 32 bits; COM3 and COM5 get type 1 and COM3 level bits 0x03.
void TestGNCSerialPortConfigForm::fileShapesPerFamily()
{
    QFETCH(int, family);
    QFETCH(bool, json);
    ImportSwitch allowed(true);
    const QVector<int> chain = Page::portChain(family);
    QMap<int, QByteArray> ports;
    for (int port : chain)
        ports[port] = portRecord(port, 4, 0x80 | 18, port == 3 ? 1500000 : 57600 + port,
                                 port == 3 || port == 5 ? 1 : 0, port == 3 ? 0x03 : 0);
    QDomDocument doc;
    const QDomElement file = portsXml(doc, family, ports);
    Rig rig(family);
    rig.page.clearSyncState();
    QVERIFY2(rig.page.importFromXml(file), qPrintable(rig.page.errorText));
    for (int port : chain) {
        QByteArray expected = ports.value(port);
        // A field the family's files leave out stays at 0 after clearSyncState() and is not filled
        // from the file.
        if (!Page::fileFields(port, family).contains("PortType"))
            expected[7] = 0; // not in this family's files: kept as it was
        if (!Page::fileFields(port, family).contains("InvLevel"))
            expected[8] = 0;
        QCOMPARE(rig.page.unit(Page::Ports, port - 1).kept, expected);
    }
    QCOMPARE(rig.w<QSpinBox>("spinBox_Com3BaduRateValue")->value(), 1500000);
    QVERIFY(rig.w<QCheckBox>("ChkCom3RxInv")->isChecked());

    // Written back in the form asked for, every field whole (1500000 too),
    // the port index in each name.
    PageFile out(QStringLiteral("GNCSerialPortConfig"));
    QVERIFY(out.write(rig.page, json));
    QMap<QString, QString> texts;
    // JSON values are read as strings, so the compared texts are the same in both forms.
    if (json) {
        const QJsonObject o = out.root.value("GNCSerialPortConfig").toObject();
        QCOMPARE(o.value("VerNo").toInt(), 3);
        for (auto it = o.begin(); it != o.end(); ++it)
            if (it.key() != "VerNo")
                texts[it.key()] = it.value().toString();
    } else {
        const QDomElement page = out.element.firstChildElement("GNCSerialPortConfig");
        QCOMPARE(page.attribute("VerNo"), QStringLiteral("3"));
        for (QDomElement e = page.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            texts[e.tagName()] = e.text();
    }
    // QMap keys come out sorted, so the expected names are sorted too and the comparison ignores
    // write order.
    QStringList expectedNames;
    for (int port : chain)
        for (const QString &key : Page::fileFields(port, family))
            expectedNames << Page::fileName(key, port, json);
    expectedNames.sort();
    QCOMPARE(QStringList(texts.keys()), expectedNames);
    QCOMPARE(texts.value(Page::fileName("BaudRate", 3, json)), QStringLiteral("1500000"));
    QCOMPARE(texts.value(Page::fileName("SendFeature", 4, json)), QStringLiteral("146"));
    // The index in a name is port minus one, so index 1 means COM2, which family 4's chain lacks.
    QVERIFY(!texts.contains(json ? "1ComIndex" : "ComIndex1") || family != 4);

    // And read again on a fresh page.
    Rig again(family, 7);
    again.page.clearSyncState();
    QVERIFY(out.read(again.page, json));
    for (int port : chain)
        QCOMPARE(again.page.unit(Page::Ports, port - 1).kept, rig.page.unit(Page::Ports, port - 1).kept);
}

// The default, switched-off state is tested first. importFromXml() still returns true, yet no port
// from 2 to 8 gets data.
void TestGNCSerialPortConfigForm::importOnlyWhileAllowed()
{
    QMap<int, QByteArray> ports;
    for (int port : Page::portChain(5))
        ports[port] = portRecord(port, 2, 0x82, 38400);
    QDomDocument doc;
    const QDomElement file = portsXml(doc, 5, ports);
    Rig rig(5);
    // Switched off: nothing is taken (the rest of a whole-set file still
    // counts), and the operation log says so.
    LogTap log;
    rig.page.clearSyncState();
    QVERIFY(rig.page.importFromXml(file));
    for (int port = 2; port <= 8; ++port)
        QVERIFY(!rig.port(port).hasData);
    QJsonObject root;
    {
        ImportSwitch allowed(true);
        rig.page.clearSyncState();
        QVERIFY(rig.page.importFromXml(file));
        // The export happens inside the scope while importing is allowed; the switch is off again
        // afterwards.
        QVERIFY(rig.page.exportToJson(root));
    }
    QMap<int, QByteArray> before;
    for (int port = 2; port <= 8; ++port)
        before[port] = rig.port(port).kept;
    // A round trip through JSON text, so the object is what a file read would give. COM2's baud is
    // then changed to 9600 and the import is tried with the switch off.
    root = QJsonDocument::fromJson(QJsonDocument(root).toJson()).object();
    QJsonObject changed = root.value("GNCSerialPortConfig").toObject();
    changed.insert("1BaudRate", "9600");
    root.insert("GNCSerialPortConfig", changed);
    rig.page.clearSyncState();
    QVERIFY(rig.page.importFromJson(root));
    for (int port = 2; port <= 8; ++port)
        QCOMPARE(rig.port(port).kept, before.value(port));
    const QString off = QStringLiteral(
        "GNC SerialPort Configuration Parameter not imported: importing it is switched off");
    // Each refused import logs one line, two in all.
    QCOMPARE(log.lines(), QStringList({off, off}));
}

// The first import sets COM3's level bits to 2. The second file, VerNo 4, lacks COM7, puts port 2
// in COM5's slot and drops COM3's InvLevel2.
void TestGNCSerialPortConfigForm::importReportsWhatItDidNotTake()
{
    ImportSwitch allowed(true);
    Rig rig(5);
    // COM3 from an earlier import keeps its inverted-level bits when the
    // next file has none for it.
    QMap<int, QByteArray> ports;
    for (int port : Page::portChain(5))
        ports[port] = portRecord(port, 2, 0x82, 38400, 0, port == 3 ? 2 : 0);
    {
        QDomDocument doc;
        rig.page.clearSyncState();
        QVERIFY(rig.page.importFromXml(portsXml(doc, 5, ports)));
    }
    // A file without COM7, with COM3 lacking its line levels, and COM5
    // naming another port.
    QMap<int, QByteArray> second;
    second[2] = portRecord(2, 3, 0x83, 9600);
    second[4] = portRecord(4, 3, 0x83, 9600);
    second[5] = portRecord(2, 3, 0x83, 9600);
    second[3] = portRecord(3, 3, 0x83, 9600);
    QDomDocument doc;
    QDomElement file = portsXml(doc, 5, second, 4);
    QDomElement page = file.firstChildElement("GNCSerialPortConfig");
    page.removeChild(page.firstChildElement("InvLevel2"));
    rig.page.clearSyncState();
    // The import reports false, naming COM5 as unreadable and COM7 as missing, each line behind
    // the page's indent. The ports it could read are still taken.
    QVERIFY(!rig.page.importFromXml(file));
    QCOMPARE(rig.page.errorText, rig.page.indent + "COM5: MsgSerialPortUnreadable\n"
                                     + rig.page.indent + "COM7: MsgSerialPortNotInFile\n");
    QCOMPARE(rig.page.unit(Page::Ports, 1).kept, portRecord(2, 3, 0x83, 9600));
    QCOMPARE(rig.page.unit(Page::Ports, 3).kept, portRecord(4, 3, 0x83, 9600));
    // COM3 takes the new fields but keeps level bits 2, since the file no longer holds them.
    QCOMPARE(rig.page.unit(Page::Ports, 2).kept, portRecord(3, 3, 0x83, 9600, 0, 2));
    QCOMPARE(rig.page.unit(Page::Ports, 4).kept, ports.value(5)); // not taken
    QCOMPARE(rig.page.unit(Page::Ports, 6).kept, ports.value(7)); // not in the file
    // The unit records the file's VerNo 4, not the 3 of the earlier import.
    QCOMPARE(rig.page.unit(Page::Ports, 2).verNo, 4);
}

// The test runs in its own application, with widgets available to the rigs.
QTEST_MAIN(TestGNCSerialPortConfigForm)
#include "test_gncserialportconfigform.moc"
