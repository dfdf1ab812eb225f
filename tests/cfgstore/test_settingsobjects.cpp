// Settings section objects: reading child elements, writing them back.

#include <krconfigsoftcfg.h>
#include <krheartbeatconfig.h>
#include <krlogrecordingcfg.h>
#include <krprotocolconfigbase.h>
#include <krserialctrlconfig.h>
#include <krudpctrlconfig.h>

#include <QtTest/QtTest>
#include <QtXml/QDomDocument>

namespace {

// A broken fixture stops the run through qFatal. The caller owns doc, which must stay alive as
// long as the returned element is used.
QDomElement parse(QDomDocument &doc, const QString &xml)
{
    if (!doc.setContent(xml))
        qFatal("fixture is not well-formed: %s", qPrintable(xml));
    return doc.documentElement();
}

// Lists tag=text for each direct child element in document order. The text joins all nested text,
// so nested elements show up as concatenated text.
QStringList childNames(const QDomElement &e)
{
    QStringList names;
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        names << c.tagName() + QLatin1Char('=') + c.text();
    return names;
}

} // namespace

class TestSettingsObjects : public QObject
{
    Q_OBJECT

private slots:
    void udpLoad_data();
    void udpLoad();
    void serialLoad_data();
    void serialLoad();
    void saveIntoExistingElement();
    void roundTripEverySection();
    void protocolTypeKeptAsText();
};

void TestSettingsObjects::udpLoad_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("hostPort");
    QTest::addColumn<int>("localPort");
    QTest::addColumn<bool>("thread");

    // A UDP object starts with an empty host, both ports at 6160 and thread false.
    QTest::newRow("empty element keeps defaults") << "<ctrl/>" << "" << 6160 << 6160 << false;
    QTest::newRow("all children")
        << "<ctrl><host>10.0.0.2</host><hostPort>14550</hostPort><localPort>14551</localPort>"
           "<thread>true</thread></ctrl>"
        << "10.0.0.2" << 14550 << 14551 << true;
    // Only the exact text "true" sets thread; "TRUE" and "1" leave it false.
    QTest::newRow("thread in capitals is false") << "<ctrl><thread>TRUE</thread></ctrl>" << "" << 6160 << 6160 << false;
    QTest::newRow("thread as digit is false") << "<ctrl><thread>1</thread></ctrl>" << "" << 6160 << 6160 << false;
    // Text that does not parse, empty text included, stores 0. Numbers out of range instead keep
    // the default, as the rows below show.
    QTest::newRow("non-numeric port reads 0")
        << "<ctrl><hostPort>abc</hostPort><localPort></localPort></ctrl>" << "" << 0 << 0 << false;
    // White space around the digits is ignored; the text " 7000\n" reads as 7000.
    QTest::newRow("white space around a number")
        << "<ctrl><hostPort> 7000\n</hostPort></ctrl>" << "" << 7000 << 6160 << false;
    // Ports must lie in 0..65535. 65536 keeps the default 6160, while 65535 is taken.
    QTest::newRow("port above 65535 refused")
        << "<ctrl><hostPort>65536</hostPort><localPort>65535</localPort></ctrl>" << "" << 6160 << 65535 << false;
    QTest::newRow("negative port refused") << "<ctrl><localPort>-1</localPort></ctrl>" << "" << 6160 << 6160 << false;
    QTest::newRow("port beyond 64 bits refused")
        << "<ctrl><hostPort>123456789012345678901234</hostPort></ctrl>" << "" << 6160 << 6160 << false;
    // Only the first of the repeated hostPort children is read.
    QTest::newRow("first of repeated children wins")
        << "<ctrl><hostPort>1</hostPort><hostPort>2</hostPort></ctrl>" << "" << 1 << 6160 << false;
}

void TestSettingsObjects::udpLoad()
{
    QFETCH(QString, xml);
    QDomDocument doc;
    KrUdpCtrlConfig c;
    QVERIFY(c.loadConfig(parse(doc, xml)));
    QTEST(c.host, "host");
    QTEST(c.hostPort, "hostPort");
    QTEST(c.localPort, "localPort");
    QTEST(c.thread, "thread");
}

void TestSettingsObjects::serialLoad_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("com");
    QTest::addColumn<int>("baud");
    QTest::addColumn<int>("stopbits");

    // A serial object starts with com COM1, baud 115200, stopbits 1, databits 8 and parity 0.
    QTest::newRow("missing baud keeps 115200") << "<ctrl/>" << "COM1" << 115200 << 1;
    QTest::newRow("non-numeric baud reads 0") << "<ctrl><baud>fast</baud></ctrl>" << "COM1" << 0 << 1;
    QTest::newRow("empty baud reads 0") << "<ctrl><baud/></ctrl>" << "COM1" << 0 << 1;
    // The baud is parsed as decimal only, so text with a 0x prefix does not parse and reads 0.
    QTest::newRow("hex baud is not decimal") << "<ctrl><baud>0x1C200</baud></ctrl>" << "COM1" << 0 << 1;
    // A negative baud or one above the int range keeps 115200, whereas text that does not parse
    // reads 0.
    QTest::newRow("negative baud refused") << "<ctrl><baud>-9600</baud></ctrl>" << "COM1" << 115200 << 1;
    QTest::newRow("baud beyond int refused") << "<ctrl><baud>4294967296</baud></ctrl>" << "COM1" << 115200 << 1;
    // Nested text is joined: "/dev/tty" + "USB" + "0" gives /dev/ttyUSB0.
    QTest::newRow("nested text concatenated")
        << "<ctrl><com>/dev/tty<x>USB</x>0</com><stopbits>2</stopbits></ctrl>" << "/dev/ttyUSB0" << 115200 << 2;
}

void TestSettingsObjects::serialLoad()
{
    QFETCH(QString, xml);
    QDomDocument doc;
    KrSerialCtrlConfig c;
    QVERIFY(c.loadConfig(parse(doc, xml)));
    QTEST(c.com, "com");
    QTEST(c.baud, "baud");
    QTEST(c.stopbits, "stopbits");
    QCOMPARE(c.databits, 8);
    QCOMPARE(c.parity, 0);
}

// The existing hostPort child is rewritten in place and keeps its position, and its nested <b> no
// longer contributes text. The unrelated <other> stays. Missing children are appended after it in
// the order host, localPort, thread.
void TestSettingsObjects::saveIntoExistingElement()
{
    QDomDocument doc;
    QDomElement e = parse(doc, "<ctrl><hostPort>1<b>2</b></hostPort><other>x</other></ctrl>");
    KrUdpCtrlConfig c;
    c.host = "192.168.1.5";
    c.hostPort = 14550;
    QVERIFY(c.saveConfig(e, doc));
    QCOMPARE(childNames(e), QStringList({ "hostPort=14550", "other=x", "host=192.168.1.5",
                                          "localPort=6160", "thread=false" }));
}

// Each section object is saved into its own element and loaded back. The values include edge cases
// such as port 0, port 65535, an empty host, false flags and a lostTimeout of 0.
void TestSettingsObjects::roundTripEverySection()
{
    QDomDocument doc;
    QDomElement root = doc.createElement("root");
    doc.appendChild(root);
    auto fresh = [&](const char *name) {
        QDomElement e = doc.createElement(name);
        root.appendChild(e);
        return e;
    };

    KrUdpCtrlConfig udp;
    udp.host = "239.0.0.1";
    udp.hostPort = 0;
    udp.localPort = 65535;
    udp.thread = true;
    KrSerialCtrlConfig serial;
    serial.com = "/dev/ttyS3";
    serial.baud = 921600;
    serial.databits = 7;
    serial.parity = 2;
    serial.stopbits = 3;
    serial.timeout = 250;
    serial.thread = true;
    KrHeartbeatConfig hb;
    hb.autoSend = false;
    hb.interval = 1000;
    hb.times = 3;
    hb.lostTimeout = 0;
    KrConfigSoftCfg soft;
    soft.host = "10.1.1.1";
    soft.hostPort = 1;
    soft.localPort = 2;
    KrLogRecordingCfg rec;
    rec.host = "";
    rec.fmPort = 3;
    rec.fcPort = 4;
    rec.autoStart = false;

    QDomElement eu = fresh("a"), es = fresh("b"), eh = fresh("c"), eso = fresh("d"), er = fresh("e");
    QVERIFY(udp.saveConfig(eu, doc));
    QVERIFY(serial.saveConfig(es, doc));
    QVERIFY(hb.saveConfig(eh, doc));
    QVERIFY(soft.saveConfig(eso, doc));
    QVERIFY(rec.saveConfig(er, doc));

    // Through text, as a file would carry it.
    QDomDocument back;
    // Serialising with an indent of 4 and parsing again adds the white-space text nodes that a
    // saved file would carry.
    QVERIFY(back.setContent(doc.toString(4)));
    const QDomElement r = back.documentElement();

    KrUdpCtrlConfig udp2;
    KrSerialCtrlConfig serial2;
    KrHeartbeatConfig hb2;
    KrConfigSoftCfg soft2;
    KrLogRecordingCfg rec2;
    // The return values of loadConfig are not checked here; the field comparisons below check the
    // result.
    udp2.loadConfig(r.firstChildElement("a"));
    serial2.loadConfig(r.firstChildElement("b"));
    hb2.loadConfig(r.firstChildElement("c"));
    soft2.loadConfig(r.firstChildElement("d"));
    rec2.loadConfig(r.firstChildElement("e"));

    QCOMPARE(udp2.host, udp.host);
    QCOMPARE(udp2.hostPort, udp.hostPort);
    QCOMPARE(udp2.localPort, udp.localPort);
    QCOMPARE(udp2.thread, udp.thread);
    QCOMPARE(serial2.com, serial.com);
    QCOMPARE(serial2.baud, serial.baud);
    QCOMPARE(serial2.databits, serial.databits);
    QCOMPARE(serial2.parity, serial.parity);
    QCOMPARE(serial2.stopbits, serial.stopbits);
    QCOMPARE(serial2.timeout, serial.timeout);
    QCOMPARE(serial2.thread, serial.thread);
    QCOMPARE(hb2.autoSend, hb.autoSend);
    QCOMPARE(hb2.interval, hb.interval);
    QCOMPARE(hb2.times, hb.times);
    QCOMPARE(hb2.lostTimeout, hb.lostTimeout);
    QCOMPARE(soft2.host, soft.host);
    QCOMPARE(soft2.hostPort, soft.hostPort);
    QCOMPARE(soft2.localPort, soft.localPort);
    QCOMPARE(rec2.host, rec.host);
    QCOMPARE(rec2.fmPort, rec.fmPort);
    QCOMPARE(rec2.fcPort, rec.fcPort);
    QCOMPARE(rec2.autoStart, rec.autoStart);
}

void TestSettingsObjects::protocolTypeKeptAsText()
{
    QDomDocument doc;
    // The leading zero must survive: the type is kept as text, so "07" is written back as "07",
    // not 7.
    QDomElement e = parse(doc, "<protocol type=\"07\"/>");
    KrProtocolConfigBase p;
    // A protocol object starts with an empty type string.
    QVERIFY(p.type.isEmpty());
    QVERIFY(p.loadConfig(e));
    QDomElement out = doc.createElement("protocol");
    // This saveConfig takes only the element, with no document argument, unlike the link and
    // section objects above.
    QVERIFY(p.saveConfig(out));
    QCOMPARE(out.attribute("type"), QString("07"));
}

QTEST_APPLESS_MAIN(TestSettingsObjects)
#include "test_settingsobjects.moc"
