// The settings store: loading, saving and the shipped sample file.

#include <krconfiglib.h>

#include <QtTest/QtTest>
#include <QtXml/QDomDocument>

namespace {

enum LinkClass { NoLink, UdpLink, SerialLink };

// Maps a link settings pointer to its class with dynamic_cast. Null gives NoLink, and the serial
// cast is tried before the UDP one. Any other subclass stops the whole run through qFatal. The
// return after qFatal is there only because the function must return a value.
LinkClass classOf(const KrCtrlConfigBase *c)
{
    if (!c)
        return NoLink;
    if (dynamic_cast<const KrSerialCtrlConfig *>(c))
        return SerialLink;
    if (dynamic_cast<const KrUdpCtrlConfig *>(c))
        return UdpLink;
    qFatal("unexpected settings class");
    return NoLink;
}

// What a store holds after a load; starts at the store's defaults.
struct Expect
{
    bool ok = true;
    bool defaultUi = false;
    int ctrlType = 0;
    LinkClass ctrl = NoLink;
    int yokeCtrlType = 1;
    LinkClass yoke = NoLink;
    int protocolType = 1;
    int exportFormat = 1;
    bool csExist = true;
    int csHostPort = 6161;
    bool autoRecord = false;
    // The size is held in bytes: 0xFF000 is 1044480, just under the 1048576 of one MiB, and
    // freshFileLayout shows it written as 1.
    qint64 fileSizeMax = 0xFF000;
    int fileNumMax = 10;
    // The flags are in the order advanced, tilt-rotor, adv-dev, missile-ctrl, the same order
    // featuresOf builds, so one QCOMPARE checks all four.
    QVector<bool> features = { false, false, false, false };
};

QVector<bool> featuresOf(const KrConfigLib &s)
{
    return { s.advancedFeature, s.tiltRotorFeature, s.advDevFeature, s.missileCtrlFeature };
}

// Truncate makes a reused path hold only the new bytes. Success needs both the open and a
// full-length write, so an empty array still succeeds and leaves an empty file, which the "empty
// file" row relies on.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

// An unopenable path yields an empty array, so a missing file compares equal to an empty one.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Load rows whose xml equals this marker write no file, so loadFromFile is handed a path that does
// not exist.
const char *const NoFile = "<no file>";

// One line per section of a settings document: name, attributes sorted by
// name (the DOM does not keep their order) and the texts of the children.
QStringList sections(const QByteArray &text)
{
    QDomDocument doc;
    // A parse failure becomes one marker line, so comparing two broken documents still shows what
    // went wrong instead of two empty lists.
    if (!doc.setContent(text))
        return { QStringLiteral("<not well-formed>") };
    const QDomElement root = doc.documentElement();
    // Of the root's attributes, only default_ui is recorded; any others are ignored by the
    // comparison.
    QStringList out{ root.tagName() + QStringLiteral(" default_ui=") + root.attribute("default_ui") };
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        QStringList attrs;
        const QDomNamedNodeMap map = e.attributes();
        for (int i = 0; i < map.count(); ++i)
            attrs << map.item(i).nodeName() + '=' + map.item(i).nodeValue();
        attrs.sort();
        QStringList children;
        // Only the child texts are kept, not the child names, in document order; e.g. the fresh
        // heartbeat section gives "heartbeat[](true,200,50,10000)".
        for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
            children << c.text();
        out << e.tagName() + '[' + attrs.join(',') + "](" + children.join(',') + ')';
    }
    return out;
}

} // namespace

// Registering Expect as a metatype lets QTest use it as a column type in load_data and fetch it in
// load.
Q_DECLARE_METATYPE(Expect)

class TestKrConfigLib : public QObject
{
    Q_OBJECT

private slots:
    void load_data();
    void load();
    void failedLoadKeepsMembers();
    void reloadReplacesLinkSettings();
    void freshFileLayout();
    void roundTripKeepsEverySection();
    void saveFailures();
    void sampleConfig();

private:
    // One directory serves every test in the object. Each test and row uses its own file name
    // inside it, so no test reads another's file.
    QTemporaryDir dir;
};

void TestKrConfigLib::load_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<Expect>("expect");

    // Each row starts from the Expect defaults, and the optional adjuster changes only what that
    // row's XML should change. An empty std::function means the store must stay exactly at its
    // defaults.
    auto row = [](const char *name, const QByteArray &xml, const std::function<void(Expect &)> &set = {}) {
        Expect e;
        if (set)
            set(e);
        QTest::newRow(name) << xml << e;
    };

    row("missing file", NoFile, [](Expect &e) { e.ok = false; });
    row("empty file", "", [](Expect &e) { e.ok = false; });
    row("not well-formed", "<config><ctrl type=\"1\"></config>", [](Expect &e) { e.ok = false; });
    // Without a root element the document cannot be read, so the load fails even though the text
    // is valid XML.
    row("only a processing instruction", "<?xml version=\"1.0\"?>", [](Expect &e) { e.ok = false; });
    row("root without sections", "<config/>");
    row("default_ui non-zero", "<config default_ui=\"2\"/>", [](Expect &e) { e.defaultUi = true; });
    // A default_ui that does not parse as a number reads as false, the same as 0.
    row("default_ui not a number", "<config default_ui=\"yes\"/>");

    // Only type 1 selects a serial link. The values 0 and 2, a missing type and a non-number all
    // give a UDP object, and ctrlType stays 0; e.g. type="2" ends as ctrlType 0 with a UDP object.
    row("link kind 0 is UDP", "<config><ctrl type=\"0\"/></config>", [](Expect &e) { e.ctrl = UdpLink; });
    row("link kind 1 is serial", "<config><ctrl type=\"1\"/></config>",
        [](Expect &e) { e.ctrlType = 1; e.ctrl = SerialLink; });
    row("link kind 2 is UDP", "<config><ctrl type=\"2\"/></config>", [](Expect &e) { e.ctrl = UdpLink; });
    row("link kind missing is UDP", "<config><ctrl/></config>", [](Expect &e) { e.ctrl = UdpLink; });
    row("link kind not a number is UDP", "<config><ctrl type=\"serial\"/></config>",
        [](Expect &e) { e.ctrl = UdpLink; });
    // The yoke kind defaults to 1 while no yoke object exists, so classOf reports NoLink until a
    // yokeCtrl section is read.
    row("yoke link kind 0", "<config><yokeCtrl type=\"0\"/></config>",
        [](Expect &e) { e.yokeCtrlType = 0; e.yoke = UdpLink; });
    row("yoke link kind 1", "<config><yokeCtrl type=\"1\"/></config>", [](Expect &e) { e.yoke = SerialLink; });

    // The root's tag name is not checked; sections are found under any root.
    row("unknown root name read the same", "<settings><ctrl type=\"1\"/><protocol type=\"2\"/></settings>",
        [](Expect &e) { e.ctrlType = 1; e.ctrl = SerialLink; e.protocolType = 2; });
    // Only direct children of the root are read. The ctrl nested in <x> is skipped, so the link
    // stays NoLink and ctrlType stays 0.
    row("sections in any order, unknown ones ignored",
        "<config><junk/><protocol type=\"3\"/><x><ctrl type=\"1\"/></x><exportformat type=\"2\"/></config>",
        [](Expect &e) { e.protocolType = 3; e.exportFormat = 2; });
    // A protocol type of 0, 6 or a non-number leaves the default 1; other rows show 2 and 3 being
    // taken.
    row("protocol type not a number refused", "<config><protocol type=\"mr\"/></config>");
    row("protocol type out of range refused", "<config><protocol type=\"6\"/></config>");
    row("protocol type 0 refused", "<config><protocol type=\"0\"/></config>");
    // Unlike the protocol type, an unparsable export format is stored as 0 rather than refused.
    row("export format not a number", "<config><exportformat type=\"xml\"/></config>",
        [](Expect &e) { e.exportFormat = 0; });

    // Without an exist attribute the section counts as absent: csExist becomes false and the 7000
    // in hostPort is not read, so the port stays 6161.
    row("configurationStation without exist",
        "<config><configurationStation><hostPort>7000</hostPort></configurationStation></config>",
        [](Expect &e) { e.csExist = false; });
    row("configurationStation exist true",
        "<config><configurationStation exist=\"true\"><hostPort>7000</hostPort></configurationStation></config>",
        [](Expect &e) { e.csHostPort = 7000; });

    // fileSizeMax is given in MiB and stored in bytes: 2 × 1048576 = 2097152.
    row("LogRecord 2 MiB", "<config><LogRecord autorecord=\"true\" fileSizeMax=\"2\" fileNumMax=\"5\"/></config>",
        [](Expect &e) { e.autoRecord = true; e.fileSizeMax = 2097152; e.fileNumMax = 5; });
    // 2048 MiB is 2147483648 bytes, one past the largest 32-bit int, so the multiplication must be
    // done in 64 bits.
    row("LogRecord 2048 MiB", "<config><LogRecord fileSizeMax=\"2048\" fileNumMax=\"10\"/></config>",
        [](Expect &e) { e.fileSizeMax = Q_INT64_C(2147483648); });
    row("LogRecord 5000 MiB", "<config><LogRecord fileSizeMax=\"5000\" fileNumMax=\"10\"/></config>",
        [](Expect &e) { e.fileSizeMax = Q_INT64_C(5242880000); });
    // A MiB count too large to fit is clamped to MaxFileSizeMiB MiB.
    row("LogRecord beyond 64-bit bytes clamped",
        "<config><LogRecord fileSizeMax=\"99999999999999999999\" fileNumMax=\"10\"/></config>",
        [](Expect &e) { e.fileSizeMax = KrConfigLib::MaxFileSizeMiB * 1048576; });
    // A LogRecord element without attributes sets both limits to 0 instead of keeping the
    // defaults.
    row("LogRecord without attributes", "<config><LogRecord/></config>",
        [](Expect &e) { e.fileSizeMax = 0; e.fileNumMax = 0; });
    // Only the exact text "true" turns recording on. Non-numeric limits read as 0.
    row("LogRecord not numbers", "<config><LogRecord autorecord=\"TRUE\" fileSizeMax=\"big\" fileNumMax=\"many\"/></config>",
        [](Expect &e) { e.fileSizeMax = 0; e.fileNumMax = 0; });
    // Negative limits are refused and keep the defaults 0xFF000 and 10, while autorecord is still
    // read from the same element.
    row("LogRecord negative values refused",
        "<config><LogRecord autorecord=\"true\" fileSizeMax=\"-1\" fileNumMax=\"-3\"/></config>",
        [](Expect &e) { e.autoRecord = true; });

    // Each switch is read from its enble attribute. AdvDevFeature carries enable instead and
    // TiltRotorFeature has "TRUE", so both stay false.
    row("feature switches",
        "<config><AdvancedFeature enble=\"true\"/><TiltRotorFeature enble=\"TRUE\"/>"
        "<AdvDevFeature enable=\"true\"/><MissileCtrlFeature enble=\"true\"/></config>",
        [](Expect &e) { e.features = { true, false, false, true }; });
}

void TestKrConfigLib::load()
{
    QFETCH(QByteArray, xml);
    QFETCH(Expect, expect);

    // The data tag goes into the file name, so every row writes its own file.
    const QString path = dir.filePath(QStringLiteral("load-%1.xml").arg(QTest::currentDataTag()));
    if (xml != NoFile)
        QVERIFY(writeFile(path, xml));

    KrConfigLib s;
    QCOMPARE(s.loadFromFile(path, KrConfigLib::XML), expect.ok);
    QCOMPARE(s.defaultUi, expect.defaultUi);
    QCOMPARE(s.ctrlType, expect.ctrlType);
    QCOMPARE(classOf(s.ctrlConfig), expect.ctrl);
    QCOMPARE(s.yokeCtrlType, expect.yokeCtrlType);
    QCOMPARE(classOf(s.yokeCtrlConfig), expect.yoke);
    QCOMPARE(s.protocolType, expect.protocolType);
    QCOMPARE(s.exportFormat, expect.exportFormat);
    // No row contains an importformat section, so the import format is always checked at its
    // default of 1.
    QCOMPARE(s.importFormat, 1);
    QCOMPARE(s.configurationStationExist, expect.csExist);
    QCOMPARE(s.configurationStation.hostPort, expect.csHostPort);
    QCOMPARE(s.autoRecord, expect.autoRecord);
    QCOMPARE(s.fileSizeMax, expect.fileSizeMax);
    QCOMPARE(s.fileNumMax, expect.fileNumMax);
    QCOMPARE(featuresOf(s), expect.features);
}

// Three failing loads follow a good one: XML that is not well-formed, a format value other than
// XML, and a directory path. None of them may change the link object, its contents or the other
// members.
void TestKrConfigLib::failedLoadKeepsMembers()
{
    const QString good = dir.filePath("keep-good.xml");
    QVERIFY(writeFile(good, "<config><ctrl type=\"1\"><com>ttyS1</com></ctrl><protocol type=\"2\"/></config>"));
    KrConfigLib s;
    QVERIFY(s.loadFromFile(good, KrConfigLib::XML));
    KrCtrlConfigBase *const before = s.ctrlConfig;

    const QString bad = dir.filePath("keep-bad.xml");
    // The missing </config> makes this not well-formed, although its ctrl and protocol values
    // differ from the good file.
    QVERIFY(writeFile(bad, "<config><ctrl type=\"0\"/><protocol type=\"3\"/>"));
    QVERIFY(!s.loadFromFile(bad, KrConfigLib::XML));
    // A readable file in a format other than XML.
    QVERIFY(!s.loadFromFile(good, KrConfigLib::ConfigFormat(2)));
    // A path that exists but cannot be opened as a file.
    QTest::ignoreMessage(QtWarningMsg, "Couldn't open load file.");
    QVERIFY(!s.loadFromFile(dir.path(), KrConfigLib::XML));

    QCOMPARE(s.ctrlConfig, before);
    QCOMPARE(s.ctrlType, 1);
    // The cast relies on the link object still being the serial one from the good load, which the
    // pointer check above confirms.
    QCOMPARE(static_cast<KrSerialCtrlConfig *>(s.ctrlConfig)->com, QString("ttyS1"));
    QCOMPARE(s.protocolType, 2);
}

void TestKrConfigLib::reloadReplacesLinkSettings()
{
    // A second load replaces the link object of a present section and keeps
    // the rest; the link kind always matches the object's class.
    const QString first = dir.filePath("reload-1.xml");
    const QString second = dir.filePath("reload-2.xml");
    QVERIFY(writeFile(first, "<config><ctrl type=\"1\"/><yokeCtrl type=\"0\"/></config>"));
    // Type 7 is not 1, so it gives a UDP object with hostPort 9. The file has no yokeCtrl section,
    // so the yoke object and kind from the first load stay.
    QVERIFY(writeFile(second, "<config><ctrl type=\"7\"><hostPort>9</hostPort></ctrl></config>"));

    KrConfigLib s;
    QVERIFY(s.loadFromFile(first, KrConfigLib::XML));
    KrCtrlConfigBase *const yoke = s.yokeCtrlConfig;
    QVERIFY(s.loadFromFile(second, KrConfigLib::XML));
    QCOMPARE(s.ctrlType, 0);
    QCOMPARE(classOf(s.ctrlConfig), UdpLink);
    QCOMPARE(static_cast<KrUdpCtrlConfig *>(s.ctrlConfig)->hostPort, 9);
    QCOMPARE(s.yokeCtrlConfig, yoke);
    QCOMPARE(s.yokeCtrlType, 0);
}

void TestKrConfigLib::freshFileLayout()
{
    const QString path = dir.filePath("fresh.xml");
    KrConfigLib s;
    QVERIFY(s.saveToFile(path, KrConfigLib::XML));
    const QByteArray text = readFile(path);
    // sections() drops formatting, so the prolog, the four-space indent and ctrl being the first
    // section are checked byte for byte here.
    QVERIFY(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config default_ui=\"0\">\n    <ctrl type=\"0\"/>\n"));

    // A fresh store has no link objects. The ctrl section is written with only its type and no
    // children, and no yokeCtrl section is written at all.
    QCOMPARE(sections(text), QStringList({
        "config default_ui=0",
        "ctrl[type=0]()",
        "protocol[type=1]()",
        "exportformat[type=1]()",
        "importformat[type=1]()",
        "heartbeat[](true,200,50,10000)",
        "configurationStation[exist=true](127.0.0.1,6161,5161)",
        "logRecording[exist=true](127.0.0.1,6161,5161,true)",
        // The default of 0xFF000 bytes is just under 1 MiB and is written
        // rounded up, never as 0.
        "LogRecord[autorecord=false,fileNumMax=10,fileSizeMax=1]()",
        "AdvancedFeature[enble=false]()",
        "TiltRotorFeature[enble=false]()",
        "AdvDevFeature[enble=false]()",
        "MissileCtrlFeature[enble=false]()",
    }));
}

void TestKrConfigLib::roundTripKeepsEverySection()
{
    KrConfigLib s;
    s.defaultUi = true;
    s.ctrlType = 1;
    auto *serial = new KrSerialCtrlConfig;
    serial->com = "/dev/ttyUSB1";
    serial->baud = 57600;
    serial->parity = 2;
    s.ctrlConfig = serial;
    s.yokeCtrlType = 0;
    auto *yoke = new KrUdpCtrlConfig;
    yoke->host = "192.168.10.20";
    yoke->hostPort = 5000;
    yoke->localPort = 5001;
    s.yokeCtrlConfig = yoke;
    s.protocolType = 3;
    s.exportFormat = 2;
    s.importFormat = 0;
    s.configurationStationExist = true;
    s.configurationStation.hostPort = 7001;
    s.autoRecord = true;
    // 3000 MiB is 3145728000 bytes. Being a whole number of MiB, it must come back exactly after
    // the MiB-based write.
    s.fileSizeMax = Q_INT64_C(3000) * 1048576;   // beyond 32 bits of bytes
    s.fileNumMax = 25;
    s.advancedFeature = true;
    s.tiltRotorFeature = false;
    s.advDevFeature = true;
    s.missileCtrlFeature = true;

    const QString path = dir.filePath("roundtrip.xml");
    QVERIFY(s.saveToFile(path, KrConfigLib::XML));

    KrConfigLib r;
    QVERIFY(r.loadFromFile(path, KrConfigLib::XML));
    QCOMPARE(r.defaultUi, true);
    QCOMPARE(r.ctrlType, 1);
    QCOMPARE(classOf(r.ctrlConfig), SerialLink);
    const auto *rs = static_cast<KrSerialCtrlConfig *>(r.ctrlConfig);
    QCOMPARE(rs->com, serial->com);
    QCOMPARE(rs->baud, 57600);
    QCOMPARE(rs->parity, 2);
    QCOMPARE(r.yokeCtrlType, 0);
    QCOMPARE(classOf(r.yokeCtrlConfig), UdpLink);
    const auto *ry = static_cast<KrUdpCtrlConfig *>(r.yokeCtrlConfig);
    QCOMPARE(ry->host, yoke->host);
    QCOMPARE(ry->hostPort, 5000);
    QCOMPARE(ry->localPort, 5001);
    QCOMPARE(r.protocolType, 3);
    QCOMPARE(r.exportFormat, 2);
    QCOMPARE(r.importFormat, 0);
    QCOMPARE(r.configurationStation.hostPort, 7001);
    QCOMPARE(r.autoRecord, true);
    QCOMPARE(r.fileSizeMax, Q_INT64_C(3145728000));
    QCOMPARE(r.fileNumMax, 25);
    QCOMPARE(featuresOf(r), QVector<bool>({ true, false, true, true }));

    // Saving the loaded store gives the same file again.
    const QString again = dir.filePath("roundtrip-again.xml");
    QVERIFY(r.saveToFile(again, KrConfigLib::XML));
    // The second save is compared section by section rather than byte by byte.
    QCOMPARE(sections(readFile(again)), sections(readFile(path)));

    // A kind that contradicts the settings object is written as the object's.
    KrConfigLib m;
    m.ctrlType = 1;
    m.ctrlConfig = new KrUdpCtrlConfig;
    const QString mismatch = dir.filePath("mismatch.xml");
    QVERIFY(m.saveToFile(mismatch, KrConfigLib::XML));
    KrConfigLib mr;
    QVERIFY(mr.loadFromFile(mismatch, KrConfigLib::XML));
    QCOMPARE(mr.ctrlType, 0);
    QCOMPARE(classOf(mr.ctrlConfig), UdpLink);
}

void TestKrConfigLib::saveFailures()
{
    const QString path = dir.filePath("existing.xml");
    const QByteArray original = "<config><protocol type=\"2\"/></config>";
    QVERIFY(writeFile(path, original));

    KrConfigLib s;
    // Format 0 is refused before the file is touched, so the existing bytes stay as they were.
    QVERIFY(!s.saveToFile(path, KrConfigLib::ConfigFormat(0)));
    QCOMPARE(readFile(path), original);

    QTest::ignoreMessage(QtWarningMsg, "Couldn't open save file.");
    // The parent directory does not exist, so the open fails with the expected warning.
    QVERIFY(!s.saveToFile(dir.filePath("no-such-dir/sysconfig.xml"), KrConfigLib::XML));

    // The file is replaced whole; nothing of the old content survives and no
    // temporary file is left beside it.
    QVERIFY(s.saveToFile(path, KrConfigLib::XML));
    KrConfigLib r;
    QVERIFY(r.loadFromFile(path, KrConfigLib::XML));
    // The old file had protocol type 2. The default 1 coming back shows that none of the old
    // content was kept.
    QCOMPARE(r.protocolType, 1);
    // The pattern catches any sibling whose name starts with existing.xml, such as a leftover
    // backup or temporary file.
    QCOMPARE(QDir(dir.path()).entryList({ "existing.xml*" }, QDir::Files), QStringList({ "existing.xml" }));
}

void TestKrConfigLib::sampleConfig()
{
    // The build supplies the sample's path through this macro.
    const QString sample = QStringLiteral(CFGSTORE_SAMPLE_CONFIG);
    KrConfigLib s;
    // On failure QVERIFY2 prints the path, which helps when the macro points at the wrong place.
    QVERIFY2(s.loadFromFile(sample, KrConfigLib::XML), qPrintable(sample));
    QCOMPARE(s.ctrlType, 0);
    QCOMPARE(classOf(s.ctrlConfig), UdpLink);
    const auto *udp = static_cast<KrUdpCtrlConfig *>(s.ctrlConfig);
    QCOMPARE(udp->host, QString("127.0.0.1"));
    QCOMPARE(udp->hostPort, 14550);
    QCOMPARE(udp->localPort, 14551);
    QCOMPARE(udp->thread, false);
    QCOMPARE(s.protocolType, 1);
    // The sample has no yokeCtrl section, so no yoke object is created.
    QCOMPARE(classOf(s.yokeCtrlConfig), NoLink);

    // Everything else is as a fresh file has it: the sample saves back
    // unchanged, and differs from a fresh file only in the link section.
    const QString copy = dir.filePath("sample-copy.xml");
    QVERIFY(s.saveToFile(copy, KrConfigLib::XML));
    const QStringList sampleSections = sections(readFile(sample));
    QCOMPARE(sections(readFile(copy)), sampleSections);

    KrConfigLib fresh;
    const QString freshPath = dir.filePath("sample-fresh.xml");
    QVERIFY(fresh.saveToFile(freshPath, KrConfigLib::XML));
    QStringList expected = sections(readFile(freshPath));
    // Checking index 1 first makes sure the replacement below hits the ctrl line. value() returns
    // an empty string on a short list, so the test fails cleanly instead of crashing.
    QCOMPARE(expected.value(1), QString("ctrl[type=0]()"));
    // The child texts are host, hostPort, localPort and thread, in that order.
    expected[1] = "ctrl[type=0](127.0.0.1,14550,14551,false)";
    QCOMPARE(sampleSections, expected);
}

// QTEST_APPLESS_MAIN runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TestKrConfigLib)
#include "test_krconfiglib.moc"
