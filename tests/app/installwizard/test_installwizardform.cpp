// The installation wizard on its own, over an in-process simulated
// controller: the steps each vehicle type gets and how they are wired, the
// navigation, the step colours (read when the operator leaves a step) and
// the quit question.

#include "apptestsupport.h"
#include "fakelink.h"
#include "pagetestsupport.h"

#include "assigncontrolform.h"
#include "basicflightcaverbaseform.h"
#include "basicprofileflightform.h"
#include "calimagpageform.h"
#include "firmwaredetectform.h"
#include "installparaform.h"
#include "installwizardform.h"
#include "ovlogger.h"
#include "ovparamwalk.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStackedWidget>
#include <QtTest/QtTest>

#include <memory>

namespace {

using namespace apptest;
using Step = InstallWizardForm::Step;

// A wizard over a simulated controller of one vehicle type.
struct Wizard
{
    explicit Wizard(int vehicle) : link(vehicle), handlersBefore(link.looper.handlerCount())
    {
        form.reset(new InstallWizardForm(nullptr, &link.looper));
        form->show();
    }

    template <class T> T *w(const char *name) const
    {
        T *widget = form->findChild<T *>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }
    QListWidget *list() const { return w<QListWidget>("listWidget_Guide"); }
    QStackedWidget *stack() const { return w<QStackedWidget>("stackedWidget_Guide"); }
    QColor rowColor(Step step) const
    {
        return list()->item(form->rowOf(step))->background().color();
    }
    // Answers the pages' requests until `done` holds (or 5 s pass).
    bool answerUntil(const std::function<bool()> &done)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 5000) {
            link.pump();
            if (done())
                return true;
            QTest::qWait(2);
        }
        return false;
    }

    FakeLink link;
    int handlersBefore;
    std::unique_ptr<InstallWizardForm> form;
};

const QColor kWhite(255, 255, 255);
const QColor kGreen(119, 208, 66);

} // namespace

class TestInstallWizardForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_suite.start(kQuickTimeouts));
    }

    // Each vehicle type gets its steps, in order, each page the wizard's
    // own, attached to the looper while the wizard lives and fitting the
    // page stack (a larger page scrolls inside it).
    void stepsPerVehicle_data()
    {
        QTest::addColumn<int>("vehicle");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("limitsClass");
        const QStringList all{"LabFirmwareDetect", "LabInstallPara",    "LabAssignControl",
                              "LabFlightBasicProfile", "LabBasicFlyCaver", "LabMagCalibrate"};
        QStringList mr = all;
        mr.removeAll("LabAssignControl");
        QTest::newRow("MR") << 1 << mr << "BasicFlightCaverMRForm";
        QTest::newRow("FW") << 2 << all << "BasicFlightCaverFWForm";
        QTest::newRow("QP") << 3 << all << "BasicFlightCaverQPForm";
    }
    void stepsPerVehicle()
    {
        QFETCH(int, vehicle);
        QFETCH(QStringList, keys);
        QFETCH(QString, limitsClass);
        Wizard wz(vehicle);
        QCOMPARE(wz.form->size(), QSize(956, 613));
        QCOMPARE(wz.stack()->size(), QSize(824, 562));

        QStringList texts;
        for (int r = 0; r < wz.list()->count(); ++r)
            texts << wz.list()->item(r)->text();
        QCOMPARE(texts, keys);
        QCOMPARE(wz.stack()->count(), keys.size());
        QCOMPARE(wz.form->assignmentPage() != nullptr, vehicle != 1);
        QCOMPARE(QString::fromLatin1(wz.form->limitsPage()->metaObject()->className()), limitsClass);
        QVERIFY(wz.form->calibrationPage()->isInWizard());

        int pages = 0;
        for (int s = 0; s < InstallWizardForm::StepCount; ++s) {
            const Step step = Step(s);
            KrPrivateWidget *page = wz.form->stepPage(step);
            if (!page) {
                QCOMPARE(wz.form->rowOf(step), -1);
                continue;
            }
            ++pages;
            // The stack shows the step's page in the step's row, whole or
            // in a scroll area within the stack.
            const int row = wz.form->rowOf(step);
            QWidget *slot = wz.stack()->widget(row);
            QVERIFY2(slot == page || (qobject_cast<QScrollArea *>(slot)
                                      && static_cast<QScrollArea *>(slot)->widget() == page),
                     InstallWizardForm::stepKey(step));
            const QSize hint = slot->minimumSizeHint();
            const QSize need(slot->minimumWidth() > 0 ? slot->minimumWidth() : hint.width(),
                             slot->minimumHeight() > 0 ? slot->minimumHeight() : hint.height());
            QVERIFY2(need.width() <= 824 && need.height() <= 562, InstallWizardForm::stepKey(step));
            wz.list()->setCurrentRow(row);
            QVERIFY(page->isVisible());
            QVERIFY(wz.stack()->rect().contains(QRect(slot->pos(), slot->size())));
            // No batch, no title: the wizard's pages stand apart.
            QVERIFY(page->title.isEmpty());
        }
        QCOMPARE(pages, keys.size());
        QVERIFY(wz.link.looper.handlerCount() >= wz.handlersBefore + pages);

        // Closing the wizard takes every page off the looper.
        wz.form.reset();
        QCOMPARE(wz.link.looper.handlerCount(), wz.handlersBefore);
    }

    // Back is off on the first page, Next on the last; the list follows the
    // page.
    void navigation_data()
    {
        QTest::addColumn<int>("vehicle");
        QTest::newRow("MR, five steps") << 1;
        QTest::newRow("QP, six steps") << 3;
    }
    void navigation()
    {
        QFETCH(int, vehicle);
        Wizard wz(vehicle);
        auto *back = wz.w<QPushButton>("BtnBack");
        auto *next = wz.w<QPushButton>("BtnNext");
        const int last = wz.stack()->count() - 1;
        QCOMPARE(wz.stack()->currentIndex(), 0);
        QVERIFY(!back->isEnabled());
        QVERIFY(next->isEnabled());
        for (int i = 1; i <= last; ++i) {
            next->click();
            QCOMPARE(wz.stack()->currentIndex(), i);
            QCOMPARE(wz.list()->currentRow(), i);
            QVERIFY(back->isEnabled());
            QCOMPARE(next->isEnabled(), i < last);
        }
        for (int i = last - 1; i >= 0; --i) {
            back->click();
            QCOMPARE(wz.stack()->currentIndex(), i);
            QCOMPARE(wz.list()->currentRow(), i);
            QCOMPARE(back->isEnabled(), i > 0);
            QVERIFY(next->isEnabled());
        }
        // A click in the list goes straight to a step.
        wz.list()->setCurrentRow(last);
        QCOMPARE(wz.stack()->currentIndex(), last);
        QVERIFY(!next->isEnabled());
    }

    // A step turns green only when the operator leaves it (Next, Back or
    // the list), and only the step left changes.
    void colourAfterLeaving()
    {
        Wizard wz(2);
        BasicProfileFlightForm *profile = wz.form->profilePage();
        BasicFlightCaverBaseForm *limits = wz.form->limitsPage();
        for (int s = 0; s < InstallWizardForm::StepCount; ++s)
            if (wz.form->rowOf(Step(s)) >= 0)
                QCOMPARE(wz.rowColor(Step(s)), kWhite);

        wz.list()->setCurrentRow(wz.form->rowOf(InstallWizardForm::ProfileStep));
        profile->findChild<QPushButton *>("btn_downloand")->click();
        QVERIFY(wz.answerUntil([&] { return profile->profileReplySeen(); }));
        // The limits step is read while the operator stays on the profile.
        limits->findChild<QPushButton *>("btn_Download")->click();
        QVERIFY(wz.answerUntil([&] { return limits->paramSynced(); }));
        QCOMPARE(wz.rowColor(InstallWizardForm::ProfileStep), kWhite);

        wz.w<QPushButton>("BtnNext")->click();
        QCOMPARE(wz.rowColor(InstallWizardForm::ProfileStep), kGreen);
        QCOMPARE(wz.form->stepStateOf(InstallWizardForm::ProfileStep), int(InstallWizardForm::Done));
        QCOMPARE(wz.rowColor(InstallWizardForm::LimitsStep), kWhite);

        // Leaving through the list.
        wz.list()->setCurrentRow(0);
        QCOMPARE(wz.rowColor(InstallWizardForm::LimitsStep), kGreen);
        // A step left undone stays white; the wizard is not complete.
        wz.w<QPushButton>("BtnNext")->click();
        QCOMPARE(wz.rowColor(InstallWizardForm::FirmwareStep), kWhite);
        QVERIFY(!wz.form->isCompleted());
    }

    // Quit asks first; only Yes closes the wizard, says so in the log and
    // asks the owner to remove it.
    void quitQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("quits");
        QTest::newRow("No") << int(QMessageBox::No) << false;
        QTest::newRow("Yes") << int(QMessageBox::Yes) << true;
    }
    void quitQuestion()
    {
        QFETCH(int, answer);
        QFETCH(bool, quits);
        Wizard wz(1);
        QSignalSpy quit(wz.form.get(), &InstallWizardForm::quitGuideForm);
        LogTap log;
        DialogRecorder boxes{QMessageBox::StandardButton(answer)};
        wz.w<QPushButton>("BtnQuit")->click();

        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(int(boxes.boxes.at(0).kind), int(OvDialogService::Kind::Question));
        QCOMPARE(boxes.boxes.at(0).title, QStringLiteral("MsgConfirm"));
        QCOMPARE(boxes.boxes.at(0).text, QStringLiteral("MsgInstalledNoFinishedWhenQuit"));
        QCOMPARE(quit.count(), quits ? 1 : 0);
        QCOMPARE(wz.form->isVisible(), !quits);
        QCOMPARE(log.lines().contains(QStringLiteral("Installation guide not completed!")), quits);
    }

private:
    SuiteFixture m_suite;
};

QTEST_MAIN(TestInstallWizardForm)
#include "test_installwizardform.moc"
