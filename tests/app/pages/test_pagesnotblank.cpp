// No page of the main window is left blank: for each vehicle type on every
// board the simulator knows, the window is built once (with the switched
// pages too), the board announced with an old and a new firmware, and every
// page of every container either shows something to read or set (a group
// box or an editor) or one line that says what the board lacks. A new page
// or container joins by being built.

#include "stationwindow.h"

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtTest/QtTest>

namespace {

// Whether `page` shows an editor or a group box of its own when it is the
// current page (a button alone, a Read beside nothing, does not count).
bool showsSomething(QWidget *page)
{
    for (QWidget *w : page->findChildren<QWidget *>()) {
        const bool content = qobject_cast<QGroupBox *>(w) || qobject_cast<QAbstractSpinBox *>(w)
                             || qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w)
                             || qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)
                             || qobject_cast<QAbstractItemView *>(w);
        if (content && w->isVisibleTo(page))
            return true;
    }
    return false;
}

// Whether `page` shows the line that says what the board lacks (a page's
// own, or one of a part it shows).
bool saysWhy(QWidget *page)
{
    for (QLabel *line : page->findChildren<QLabel *>(QStringLiteral("label_ovUnavailable")))
        if (line->isVisibleTo(page) && !line->text().trimmed().isEmpty())
            return true;
    return false;
}

} // namespace

class TestPagesNotBlank : public QObject
{
    Q_OBJECT

private slots:
    void everyPageShowsSomethingOrSaysWhy_data();
    void everyPageShowsSomethingOrSaysWhy();
};

void TestPagesNotBlank::everyPageShowsSomethingOrSaysWhy_data()
{
    apptest::addBoardRows();
}

void TestPagesNotBlank::everyPageShowsSomethingOrSaysWhy()
{
    QFETCH(int, vehicle);
    QFETCH(int, deviceCode);
    apptest::StationWindow station(vehicle, deviceCode);
    QVERIFY(station.ready());

    QStringList blank;
    int pages = 0;
    for (int major : apptest::StationWindow::firmwareMajors()) {
        station.announce(major);
        for (const apptest::StationPage &p : station.pages()) {
            ++pages;
            if (!showsSomething(p.page) && !saysWhy(p.page))
                blank << QStringLiteral("%1 (firmware %2)").arg(p.name()).arg(major);
        }
    }
    QCOMPARE(blank, QStringList());
    QVERIFY(pages > 0); // the window built its containers
}

QTEST_MAIN(TestPagesNotBlank)
#include "test_pagesnotblank.moc"
