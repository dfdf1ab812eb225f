// No parameter page is left blank: on every vehicle type, board and an old
// and a new firmware, each page the station builds either shows one of its
// group boxes or one line that says what the board lacks. A new page joins
// by being built.

#include "stationpages.h"

#include <QtWidgets/QLabel>
#include <QtTest/QtTest>

class TestPagesNotBlank : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pageShowsAGroupOrSaysWhy_data();
    void pageShowsAGroupOrSaysWhy();

private:
    QTemporaryDir m_logDir;
};

void TestPagesNotBlank::initTestCase()
{
    QVERIFY(m_logDir.isValid());
    OVLogger::instance()->setFileName(m_logDir.path() + "/log/Opr/test_Opr.log");
}

void TestPagesNotBlank::pageShowsAGroupOrSaysWhy_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::newRow("MR") << 1;
    QTest::newRow("FW") << 2;
    QTest::newRow("QP") << 3;
}

void TestPagesNotBlank::pageShowsAGroupOrSaysWhy()
{
    QFETCH(int, vehicle);
    QStringList wrong;
    int lines = 0;
    for (int code : apptest::deviceCodesOf(vehicle)) {
        for (int major : {2, 99}) {
            apptest::forEachPage(vehicle, [&](OvParamPage &page, const QString &container) {
                bool groups = false;
                bool shown = false;
                for (const OvParamBlock &block : page.blocks()) {
                    if (QWidget *group = page.findChild<QWidget *>(block.group)) {
                        groups = true;
                        shown = shown || !group->isHidden();
                    }
                }
                QLabel *line = page.findChild<QLabel *>(QStringLiteral("label_ovUnavailable"));
                if (line && line->isHidden())
                    line = nullptr;
                lines += line ? 1 : 0;
                if (groups && (shown == (line != nullptr) || (line && line->text().isEmpty())))
                    wrong << QStringLiteral("%1/%2 (device %3, firmware %4): %5")
                                 .arg(container, QLatin1String(page.metaObject()->className()))
                                 .arg(code)
                                 .arg(major)
                                 .arg(shown ? QStringLiteral("a group and the line")
                                            : QStringLiteral("blank"));
            }, code, major, 0, 0);
        }
    }
    QCOMPARE(wrong, QStringList());
    // Some board lacks some page's groups (task servos on every vehicle).
    QVERIFY(lines > 0);
}

QTEST_MAIN(TestPagesNotBlank)
#include "test_pagesnotblank.moc"
