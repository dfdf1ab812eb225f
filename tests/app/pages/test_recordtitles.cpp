// One record of a numbered set reads in the singular: a line naming one
// record (the files' boxes, an upload's pass-over, the kept-by-controller
// box) gives the record's title and its number, never the set's plural
// title with a number ("SBUS actuators 3"). Every page of every container,
// for each vehicle type on every board the simulator knows, is exported in
// English having read nothing, so it names each record it can name. A new
// page or set joins by being built.

#include "stationpages.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QTranslator>
#include <QtXml/QDomDocument>
#include <QtTest/QtTest>

#include <algorithm>

namespace {

// An English title whose last word is a plural in 's' ("Controller serial
// ports"; not "GPS", "Status" or "Bypass").
bool pluralTitle(const QString &title)
{
    const QString word = title.section(QLatin1Char(' '), -1);
    return word.size() > 2 && word != word.toUpper() && word.endsWith(QLatin1Char('s'))
           && !word.endsWith(QLatin1String("ss")) && !word.endsWith(QLatin1String("us"))
           && !word.endsWith(QLatin1String("is"));
}

// The lines of the records the page's exports wrote without values.
QStringList namedRecords(OvParamPage &page)
{
    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("Root"));
    doc.appendChild(root);
    page.exportToXml(root, doc);
    QStringList lines = page.exportedWithoutValues();
    QJsonObject json;
    page.exportToJson(json);
    lines += page.exportedWithoutValues();
    return lines;
}

} // namespace

class TestRecordTitles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void oneRecordReadsSingular_data();
    void oneRecordReadsSingular();

private:
    apptest::SuiteFixture m_suite;
    QTranslator m_english;
};

void TestRecordTitles::initTestCase()
{
    QVERIFY(m_suite.start());
    QVERIFY2(m_english.load(QCoreApplication::applicationDirPath() + "/stratel_en_US.qm"),
             "the compiled English translation is missing beside the test");
    QVERIFY(QCoreApplication::installTranslator(&m_english));
}

void TestRecordTitles::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&m_english);
}

void TestRecordTitles::oneRecordReadsSingular_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<QStringList>("named"); // ends of lines some board names
    const QStringList ports = {": Controller serial port 2"};
    QTest::newRow("MR") << 1 << QStringList{": SBUS actuator 1", ": SBUS actuator 16"} + ports;
    QTest::newRow("FW") << 2 << QStringList{": PWM actuator 1", ": SBUS actuator 16"} + ports;
    QTest::newRow("QP") << 3 << QStringList{": PWM actuator 15", ": SBUS actuator 1"} + ports;
}

void TestRecordTitles::oneRecordReadsSingular()
{
    QFETCH(int, vehicle);
    QFETCH(QStringList, named);
    QStringList lines;
    QStringList plural;
    const auto visit = [&](OvParamPage &page, const QString &) {
        const QStringList own = namedRecords(page);
        lines += own;
        for (int b = 0; b < page.blocks().size(); ++b) {
            const OvParamBlock &block = page.blocks().at(b);
            if (!page.isAvailable(b) || (!block.numbersRecords() && block.reportNumber <= 0))
                continue;
            const QString set = QCoreApplication::translate(page.metaObject()->className(),
                                                            block.titleKey.toUtf8().constData());
            if (!pluralTitle(set))
                continue;
            const QRegularExpression one(QRegularExpression::escape(page.title + QStringLiteral(": ") + set)
                                         + QStringLiteral(" \\d+( \\(.*\\))?$"));
            plural += own.filter(one);
        }
    };
    // Every board, on an old firmware and on one newer than any gate.
    for (int code : apptest::deviceCodesOf(vehicle))
        for (int major : {2, 99})
            apptest::forEachPage(vehicle, visit, code, major);
    plural.removeDuplicates();
    QVERIFY2(plural.isEmpty(), qPrintable(plural.join(QLatin1Char('\n'))));
    // A record's name ends with its title and number, then its block id
    // where it has one.
    const QRegularExpression id(QStringLiteral(" \\(0x[0-9A-F]{4}\\)$"));
    for (const QString &end : qAsConst(named))
        QVERIFY2(std::any_of(lines.cbegin(), lines.cend(),
                             [&](const QString &l) { return QString(l).remove(id).endsWith(end); }),
                 qPrintable(end));
}

QTEST_MAIN(TestRecordTitles)
#include "test_recordtitles.moc"
