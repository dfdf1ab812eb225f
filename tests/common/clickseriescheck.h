#ifndef CLICKSERIESCHECK_H
#define CLICKSERIESCHECK_H

// A page action behind a series of quick clicks and a Yes/No question
// (OvParamAction::clicks within clickWindowMs, restore defaults say), checked
// on the page's button: a table of click series and answers, and one row of
// it run on a rig.
//
//     void restoreClicks_data() { apptest::addClickSeriesRows(); }
//     void restoreClicks()
//     {
//         Rig rig(1);
//         apptest::checkClickSeriesRow(rig, kRestore);
//     }

#include "apptestsupport.h"
#include "pagerig.h"
#include "pagetestsupport.h"

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <QtTest/QtTest>

namespace apptest {

// The action as the page shows it: its button, the translation ids of its
// question, the command it sends, the log lines of a command answered and
// the lamp that turns green then.
struct ClickSeriesAction
{
    const char *button;
    QString questionTitle;
    QString question;
    int command;
    QStringList lines;
    const char *lamp;
};

// Data columns "clicks" (ms from the first), "answer" (to the question),
// "questions" (asked) and "sent" (the command went out) for an action of four
// clicks within 2 s: a series that is complete, one click past it, one too
// slow, No for an answer, and a series that starts over after 2 s.
inline void addClickSeriesRows()
{
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("sent");
    const int yes = QMessageBox::Yes;
    QTest::newRow("four quick clicks") << QList<int>{0, 300, 600, 900} << yes << 1 << true;
    QTest::newRow("fifth click of the series") << QList<int>{0, 300, 600, 900, 1200} << yes << 1
                                               << true;
    QTest::newRow("too slow") << QList<int>{0, 700, 1400, 2100} << yes << 0 << false;
    QTest::newRow("answered No") << QList<int>{0, 300, 600, 900} << int(QMessageBox::No) << 1
                                 << false;
    QTest::newRow("new series after 2 s") << QList<int>{0, 300, 2000, 2100, 2200, 2300} << yes << 1
                                          << true;
}

// Runs the current row on the rig's page: the question asked as often as the
// row says, with the action's title and text; then the command out once and
// answered, its lines logged and its lamp green, or nothing out and nothing
// logged.
template <class Page>
void checkClickSeriesRow(PageRig<Page> &rig, const ClickSeriesAction &action)
{
    QFETCH(QList<int>, clicks);
    QFETCH(int, answer);
    QFETCH(int, questions);
    QFETCH(bool, sent);
    DialogRecorder boxes{QMessageBox::StandardButton(answer)};
    LogTap log;
    rig.clickSeries(action.button, clicks);
    QCOMPARE(boxes.boxes.size(), questions);
    if (questions) {
        QCOMPARE(boxes.boxes.first().kind, OvDialogService::Kind::Question);
        QCOMPARE(boxes.boxes.first().title, action.questionTitle);
        QCOMPARE(boxes.boxes.first().text, action.question);
    }
    rig.link.pump();
    QCOMPARE(rig.link.sentOf(action.command), sent ? 1 : 0);
    QCOMPARE(log.lines(), sent ? action.lines : QStringList());
    if (sent)
        QCOMPARE(rig.lamp(action.lamp), QColor(Qt::green));
}

} // namespace apptest

#endif // CLICKSERIESCHECK_H
