// Error code list: line parsing, reading the per-language file, and the
// joined text of the active codes.
#include "sfmerrorcodelist.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

#include <climits>

namespace {

// Reports success only if the file opened and every byte was written. Callers QVERIFY the result,
// so a failed write stops the test before the list is loaded.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
}

} // namespace

class TestSFMErrorCodeList : public QObject
{
    Q_OBJECT

private slots:
    void parseLine_data();
    void parseLine();
    void parseLineStaysWithinLength();
    void loadReadsFileAndLaterLinesWin();
    void loadDefaultFileFromWorkingDirectory();
    void missingFileLeavesTexts();
    void activeCodes();
    void joinedText_data();
    void joinedText();
};

void TestSFMErrorCodeList::parseLine_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");

    // The code is the leading integer: leading blanks are skipped, a sign is allowed and the value
    // saturates at INT_MAX. The text is whatever follows the first run of blanks or tabs, trimmed;
    // a line with no separator has no text.
    QTest::newRow("code and text") << QByteArray("12 Gyro fault") << 12 << QStringLiteral("Gyro fault");
    QTest::newRow("code alone") << QByteArray("7") << 7 << QString();
    QTest::newRow("code and line end") << QByteArray("7\n") << 7 << QString();
    QTest::newRow("tab, padding, CRLF") << QByteArray("13\t  Baro lost  \r\n") << 13
                                        << QStringLiteral("Baro lost");
    // A leading blank is itself the first separator, so the text starts at the digits and keeps
    // them: "  5 GPS weak" gives code 5 and text "5 GPS weak".
    QTest::newRow("leading blank keeps digits") << QByteArray("  5 GPS weak") << 5
                                                << QStringLiteral("5 GPS weak");
    QTest::newRow("leading tab keeps digits") << QByteArray("\t9\tIMU") << 9 << QStringLiteral("9\tIMU");
    QTest::newRow("sign") << QByteArray("-3 negative") << -3 << QStringLiteral("negative");
    // Letters glued to the digits end the number, and the text starts only after the next blank:
    // "42abc def" gives 42 and "def".
    QTest::newRow("digits then letters") << QByteArray("42abc def") << 42 << QStringLiteral("def");
    QTest::newRow("no number") << QByteArray("x text") << 0 << QStringLiteral("text");
    // Bytes are decoded as Latin-1, so 0xE9 becomes é.
    QTest::newRow("latin-1") << QByteArray("20 caf\xe9") << 20 << QStringLiteral("caf\u00e9");
    QTest::newRow("huge code saturates") << QByteArray("99999999999 big") << INT_MAX
                                         << QStringLiteral("big");
    // The embedded NUL ends the line even though the given length of 8 reaches past it.
    QTest::newRow("stops at NUL") << QByteArray("21 ab\0cd", 8) << 21 << QStringLiteral("ab");
}

void TestSFMErrorCodeList::parseLine()
{
    QFETCH(QByteArray, line);
    QFETCH(int, code);
    QFETCH(QString, text);
    SFMErrorCodeList list;
    // parseLine returns true for every row here, and the stored text is then read back by its
    // code.
    QVERIFY(list.parseLine(line.constData(), line.size()));
    QCOMPARE(list.text(code), text);
}

void TestSFMErrorCodeList::parseLineStaysWithinLength()
{
    SFMErrorCodeList list;
    list.parseLine("1234 old", 8);
    const char line[] = "1234 abcdef";
    list.parseLine(line, 2); // reads code 12 and no text
    QCOMPARE(list.text(1234), QStringLiteral("old"));
    // Length 7 covers "1234 ab", so the same buffer now replaces "old" with "ab".
    list.parseLine(line, 7);
    QCOMPARE(list.text(1234), QStringLiteral("ab"));
    // A null pointer with a nonzero length must be tolerated; only that the call returns is
    // checked.
    list.parseLine(nullptr, 5);
    list.parseLine(line, 0); // nothing read: code 0, no text
    QCOMPARE(list.text(0), QString());
}

void TestSFMErrorCodeList::loadReadsFileAndLaterLinesWin()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("codes.txt"));
    const QByteArray longText(600, 'L');
    QVERIFY(writeFile(path, QByteArray("12 Gyro fault\r\n"
                                       "3\tMag fault\n"
                                       "12 Gyro saturated\n"
                                       "30 ")
                                + longText + "\n" + "31 last line without end"));

    SFMErrorCodeList list;
    // Code 12 appears twice, and the later "Gyro saturated" replaces the earlier text.
    QVERIFY(list.load(path));
    QCOMPARE(list.text(12), QStringLiteral("Gyro saturated"));
    QCOMPARE(list.text(3), QStringLiteral("Mag fault"));
    // Lines are read 511 bytes at a time.
    QCOMPARE(list.text(30), QString(511 - 3, QLatin1Char('L')));
    // A final line without a line end is still read.
    QCOMPARE(list.text(31), QStringLiteral("last line without end"));
    // A code never seen gives a null QString.
    QCOMPARE(list.text(4), QString());
}

void TestSFMErrorCodeList::loadDefaultFileFromWorkingDirectory()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));

    // The list is built after the directory change. Its default file name joins the current path
    // with the system locale's name, e.g. sfmErroCode_en_US.txt under an en_US locale.
    SFMErrorCodeList list;
    const QString expected = QStringLiteral("%1/sfmErroCode_%2.txt")
                                 .arg(QDir::currentPath(), QLocale::system().name());
    QCOMPARE(list.fileName(), expected);
    QVERIFY(writeFile(expected, "5 Engine stop\n"));
    // An empty name makes load fall back to fileName().
    const bool loaded = list.load(QString());

    // The old directory is restored before any check. A failing QVERIFY returns at once and would
    // otherwise leave the process inside a directory that is removed when dir goes out of scope.
    QDir::setCurrent(previous);
    QVERIFY(loaded);
    QCOMPARE(list.text(5), QStringLiteral("Engine stop"));
}

void TestSFMErrorCodeList::missingFileLeavesTexts()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SFMErrorCodeList list;
    list.parseLine("8 kept", 6);
    // A file that cannot be opened makes load return false without clearing texts already parsed.
    QVERIFY(!list.load(dir.filePath(QStringLiteral("absent.txt"))));
    QCOMPARE(list.text(8), QStringLiteral("kept"));
}

void TestSFMErrorCodeList::activeCodes()
{
    SFMErrorCodeList list;
    list.parseLine("1 A", 3);
    list.parseLine("2 B", 3);
    list.addCode(1);
    list.addCode(2);
    // A second addCode of an active code is ignored, so code 1 appears once in the joined text.
    list.addCode(1);
    QCOMPARE(list.joinedText(), QStringLiteral("A;B"));
    // removeCode returns true only for a code that is active, so removing 1 a second time fails.
    QVERIFY(!list.removeCode(9));
    QVERIFY(list.removeCode(1));
    QVERIFY(!list.removeCode(1));
    QCOMPARE(list.joinedText(), QStringLiteral("B"));
    // clearCodes empties only the active list; the parsed texts stay.
    list.clearCodes();
    QCOMPARE(list.joinedText(), QString());
    QCOMPARE(list.text(2), QStringLiteral("B")); // texts survive
}

void TestSFMErrorCodeList::joinedText_data()
{
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<QString>("joined");

    // Texts are joined with ';' in the order the codes were added. A code without text adds an
    // empty part, so its separator still shows, and a code added twice counts once.
    QTest::newRow("none") << QList<int>{} << QString();
    QTest::newRow("one") << QList<int>{12} << QStringLiteral("B");
    QTest::newRow("two") << QList<int>{3, 12} << QStringLiteral("A;B");
    QTest::newRow("order kept") << QList<int>{12, 3} << QStringLiteral("B;A");
    QTest::newRow("third without text") << QList<int>{3, 12, 99} << QStringLiteral("A;B;");
    QTest::newRow("first without text") << QList<int>{99, 3} << QStringLiteral(";A");
    QTest::newRow("added twice") << QList<int>{3, 12, 3} << QStringLiteral("A;B");
}

void TestSFMErrorCodeList::joinedText()
{
    QFETCH(QList<int>, codes);
    QFETCH(QString, joined);
    SFMErrorCodeList list;
    // The length passed covers each literal exactly, without its terminating NUL.
    list.parseLine("3 A", 3);
    list.parseLine("12 B", 4);
    for (int code : codes)
        list.addCode(code);
    QCOMPARE(list.joinedText(), joined);
}

QTEST_GUILESS_MAIN(TestSFMErrorCodeList)
#include "test_sfmerrorcodelist.moc"
