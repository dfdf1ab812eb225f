// The firmware update list and its reminder against a loopback HTTP server:
// the list read and written, the version code and level rules, and the
// reminder's fetch with every answer a server can give (a list, an empty
// body, text that is no XML, 404, a body past the size cap, no answer at
// all) plus the saved copy from today used without a request.

#include "ovdownloadfile.h"
#include "ovfirmremndmanger.h"

#include "ovfirmremfileinfo.h"
#include "ovstratelinstance.h"

#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include <QtTest/QtTest>
#include <QtXml/QDomDocument>

namespace {

// Two items: the first has a three-part version, a level and per-language content whose entries
// carry padding; the second has a two-part version and an empty level. listReadAndWritten expects
// those defaults to read back as level 5 and version code 0.
const QByteArray kList =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<FW>\n"
    " <item type=\"5\"><version>2.10.7</version><date>2024-03-01</date><level>3</level>"
    "<content><en_US><li> Faster start </li><li>Fixes</li></en_US><zh_CN><li>X</li></zh_CN></content></item>\n"
    " <item type=\"6\"><version>1.2</version><level></level></item>\n"
    "</FW>\n";

// Answers every request with one canned HTTP response (none: no answer).
class LoopbackServer : public QObject
{
public:
    // Each accepted connection adds one to requests. Bytes from all connections pile up in the one
    // request buffer. The canned response goes out only once the header end "\r\n\r\n" has
    // arrived, so a partial request gets no answer. With an empty response the socket stays open,
    // and the client has to give up on its own time-out.
    explicit LoopbackServer(const QByteArray &response) : m_response(response)
    {
        // No port is given, so any free local port is taken; base() reads it back for the settings
        // file.
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = m_server.nextPendingConnection()) {
                ++requests;
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    request += s->readAll();
                    if (!request.contains("\r\n\r\n") || m_response.isEmpty())
                        return;
                    s->write(m_response);
                    // Closing after the write matches the "Connection: close" header that http()
                    // puts in, so the client sees the body end.
                    s->disconnectFromHost();
                });
            }
        });
    }
    QString base() const
    {
        // The trailing slash matters: fetch expects the request line to be this path followed by
        // updateReminder2.xml.
        return QStringLiteral("http://127.0.0.1:%1/update/reminder/").arg(m_server.serverPort());
    }
    int requests = 0;
    QByteArray request;

private:
    QTcpServer m_server;
    QByteArray m_response;
};

QByteArray http(int code, const QByteArray &body)
{
    // Any code other than 200 gets the reason " Not Found". Content-Length is the body size:
    // http(404, "missing") gives "HTTP/1.1 404 Not Found" with "Content-Length: 7", and http(200,
    // "") gives "Content-Length: 0".
    return "HTTP/1.1 " + QByteArray::number(code) + (code == 200 ? " OK" : " Not Found")
           + "\r\nContent-Type: text/xml\r\nContent-Length: " + QByteArray::number(body.size())
           + "\r\nConnection: close\r\n\r\n" + body;
}

void writeSettings(const QString &dir, const QString &base, int timeoutMs)
{
    // The file is written into the temporary directory, which initTestCase made the working
    // directory; init() deletes it before each case.
    QFile f(dir + "/sysconfig.xml");
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("<config><updateReminder url=\"%1\" timeoutMs=\"%2\"/></config>")
                .arg(base)
                .arg(timeoutMs)
                .toUtf8());
}

OvFirmRemFileInfo &list()
{
    // The list is the shared singleton's, so its contents carry from case to case unless init()
    // resets them.
    return OvStratelInstance::instance()->firmRemFileInfo;
}

} // namespace

class TestFirmwareReminder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void versionCode_data();
    void versionCode();
    void listReadAndWritten();
    void fetch_data();
    void fetch();
    void copyFromTodayIsUsed_data();
    void copyFromTodayIsUsed();

private:
    // The temporary directory serves as the working directory for the whole run; m_oldCwd lets
    // cleanupTestCase switch back.
    QTemporaryDir m_dir;
    QString m_oldCwd;
};

void TestFirmwareReminder::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_oldCwd = QDir::currentPath();
    // Relative paths used by the code under test now resolve inside the temporary directory. There
    // init() can delete the saved copy and the settings between cases.
    QVERIFY(QDir::setCurrent(m_dir.path()));
    // The firmware type stays 2 for the whole run; every case looks for the saved copy under the
    // name updateReminder2.xml.
    OvStratelInstance::instance()->setFirmwareType(2);
}

void TestFirmwareReminder::init()
{
    list().clear();
    // -1 stands for "no save time". listReadAndWritten expects it to survive a parse of kList,
    // which has no TimeStamp element, and isFromToday() to be false then.
    list().timeStamp = -1;
    QFile::remove(m_dir.path() + "/updateReminder2.xml");
    QFile::remove(m_dir.path() + "/sysconfig.xml");
}

void TestFirmwareReminder::cleanupTestCase()
{
    QDir::setCurrent(m_oldCwd);
}

void TestFirmwareReminder::versionCode_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("code");
    // The major number sits from bit 24 up, the minor in bits 16–23 and the patch in bits 0–15.
    // For 2.10.7 that is 33554432 + 655360 + 7 = 34209799.
    QTest::newRow("three parts") << "2.10.7" << (2 << 24) + (10 << 16) + 7;
    QTest::newRow("empty part dropped") << "2..10.7" << (2 << 24) + (10 << 16) + 7;
    QTest::newRow("two parts") << "2.10" << 0;
    QTest::newRow("four parts") << "2.10.7.1" << 0;
    // Each part stays in its field: no carry into the neighbour.
    QTest::newRow("minor past 8 bits") << "1.256.3" << (1 << 24) + 3;
    // 65537 is 0x10001. Only its low 16 bits, 1, stay in the patch field, and the 2 in the minor
    // field is untouched.
    QTest::newRow("patch past 16 bits") << "1.2.65537" << (1 << 24) + (2 << 16) + 1;
    // A part that is not a number counts as 0, while the other parts keep their places.
    QTest::newRow("not a number") << "1.x.3" << (1 << 24) + 3;
}

void TestFirmwareReminder::versionCode()
{
    QFETCH(QString, version);
    QFETCH(int, code);
    QCOMPARE(OvFirmwareItem::codeOf(version), code);
}

// Read, write, read again: the same entries; an empty level counts as none.
void TestFirmwareReminder::listReadAndWritten()
{
    OvDownloadFile file;
    QVERIFY(file.parseReminder(kList, false));
    QCOMPARE(list().items.size(), 2);
    const OvFirmwareItem *a = list().itemAt(0);
    QCOMPARE(a->type, 5);
    QCOMPARE(a->versionCode, (2 << 24) + (10 << 16) + 7);
    QCOMPARE(a->level, 3);
    // List entries are trimmed: " Faster start " comes back as "Faster start".
    QCOMPARE(a->content.value("en_US"), (QStringList{"Faster start", "Fixes"}));
    const OvFirmwareItem *b = list().itemAt(1);
    QCOMPARE(b->level, 5);
    QCOMPARE(b->versionCode, 0);
    QCOMPARE(list().timeStamp, qint64(-1));
    QVERIFY(!list().isFromToday());

    // A return of 0 means the copy was written. Writing stamps the list, so it now counts as from
    // today.
    QCOMPARE(file.writeReminderFile(file.localPath), 0);
    QVERIFY(list().isFromToday());
    list().clear();
    // Reading back from file.localPath restores both items, including the second language and the
    // date, which findCopy hands out by type.
    QVERIFY(file.readLocalReminder());
    QCOMPARE(list().items.size(), 2);
    OvFirmwareItem copy;
    QVERIFY(list().findCopy(5, copy));
    QCOMPARE(copy.content.value("zh_CN"), QStringList{"X"});
    QCOMPARE(copy.date, QStringLiteral("2024-03-01"));
    QFile saved(file.localPath);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QDomDocument doc;
    // The saved copy must be well-formed XML with FW as its root, not just readable by
    // readLocalReminder.
    QVERIFY(doc.setContent(&saved));
    QCOMPARE(doc.documentElement().tagName(), QStringLiteral("FW"));

    // Not XML: false, the list stays.
    QVERIFY(!file.parseReminder("<FW><item>", false));
    QCOMPARE(list().items.size(), 2);
}

void TestFirmwareReminder::fetch_data()
{
    QTest::addColumn<QByteArray>("response"); // empty: never answers
    QTest::addColumn<bool>("completed");
    QTest::addColumn<int>("items");           // entries in the list afterwards
    QTest::addColumn<bool>("saved");

    // A list with no items still counts as success: it replaces the held item, leaves 0 entries
    // and is saved.
    QTest::newRow("list") << http(200, kList) << true << 2 << true;
    QTest::newRow("no items") << http(200, "<FW></FW>") << true << 0 << true;
    QTest::newRow("empty body") << http(200, "") << false << 1 << false;
    QTest::newRow("not XML") << http(200, "<FW><item") << false << 1 << false;
    QTest::newRow("404") << http(404, "missing") << false << 1 << false;
    // The padding is MaxBodyBytes + 10 spaces inside well-formed FW tags. Only the size can make
    // this row fail.
    QTest::newRow("past the size cap")
        << http(200, "<FW>" + QByteArray(OvDownloadFile::MaxBodyBytes + 10, ' ') + "</FW>")
        << false << 1 << false;
    QTest::newRow("no answer") << QByteArray() << false << 1 << false;
}

// One fetch per start: the thread ends with one result, the list and its
// copy change only with a list.
void TestFirmwareReminder::fetch()
{
    QFETCH(QByteArray, response);
    QFETCH(bool, completed);
    QFETCH(int, items);
    QFETCH(bool, saved);
    LoopbackServer server(response);
    // 400 ms is short enough for the "no answer" row to fail well inside the 10 s wait below.
    writeSettings(m_dir.path(), server.base(), 400);
    auto *held = new OvFirmwareItem;
    held->type = 9;
    list().append(held); // what an earlier copy gave

    OvFIRMRemndManger manager;
    QSignalSpy done(&manager, &OvFIRMRemndManger::taskCompleted);
    QSignalSpy failed(&manager, &OvFIRMRemndManger::taskfailed);
    // The manager is a QThread. The server lives in this thread and answers only while
    // finished.wait() spins the event loop.
    QSignalSpy finished(&manager, &QThread::finished);
    manager.start();
    QVERIFY(finished.wait(10000));
    // Exactly one of taskCompleted and taskfailed is emitted per run.
    QCOMPARE(done.size(), completed ? 1 : 0);
    QCOMPARE(failed.size(), completed ? 0 : 1);
    QCOMPARE(list().items.size(), items);
    QCOMPARE(QFile::exists(m_dir.path() + "/updateReminder2.xml"), saved);
    // A single connection even on failure: the fetch does not try again.
    QCOMPARE(server.requests, 1);
    QVERIFY(server.request.startsWith("GET /update/reminder/updateReminder2.xml "));
    QVERIFY(server.request.contains("User-Agent: OrvaneStratel 1.0"));
}

void TestFirmwareReminder::copyFromTodayIsUsed_data()
{
    QTest::addColumn<qint64>("age"); // ms before now the copy was saved
    QTest::addColumn<int>("requests");
    QTest::newRow("saved now") << qint64(0) << 0;
    // Two days puts the stamp on an earlier calendar day whatever the time of the run, so the copy
    // is stale.
    QTest::newRow("saved two days ago") << qint64(2 * 24 * 3600 * 1000LL) << 1;
}

void TestFirmwareReminder::copyFromTodayIsUsed()
{
    QFETCH(qint64, age);
    QFETCH(int, requests);
    LoopbackServer server(http(200, kList));
    writeSettings(m_dir.path(), server.base(), 2000);
    // The copy stores milliseconds since the epoch in its TimeStamp element, ahead of one item of
    // type 7.
    const qint64 stamp = QDateTime::currentMSecsSinceEpoch() - age;
    QFile copy(m_dir.path() + "/updateReminder2.xml");
    QVERIFY(copy.open(QIODevice::WriteOnly));
    copy.write("<FW><TimeStamp>" + QByteArray::number(stamp)
               + "</TimeStamp><item type=\"7\"><version>1.0.0</version></item></FW>");
    copy.close();

    OvFIRMRemndManger manager;
    QSignalSpy finished(&manager, &QThread::finished);
    manager.start();
    QVERIFY(finished.wait(10000));
    QCOMPARE(server.requests, requests);
    // A copy from today is used as it stands (one item, no request). A stale one is replaced by
    // the fetched kList (two items).
    QCOMPARE(list().items.size(), requests ? 2 : 1);
}

QTEST_MAIN(TestFirmwareReminder)
#include "test_firmwarereminder.moc"
