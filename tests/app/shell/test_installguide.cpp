// The installation guide from the main window, against the simulated flight
// controller on 127.0.0.1: the welcome page from the help menu, Start and
// Quit, the wizard built once and removed after its own Quit has returned,
// and a whole-set file the station wrote itself (XML and JSON) imported
// through the wizard's firmware step into the steps, in their order; a file
// imported from the information page stays out of the wizard.

#include "apptestsupport.h"
#include "pagetestsupport.h"

#include "calimagpageform.h"
#include "firmwaredetectform.h"
#include "gncparaconfigmainwindow.h"
#include "installwizardform.h"
#include "msglooper.h"
#include "otherinfopageform.h"
#include "ovfirmwaremodels.h"
#include "ovlogger.h"
#include "ovresources.h"
#include "ovstratelinstance.h"
#include "wizardwelcomeform.h"

#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtTest/QtTest>

#include <memory>

namespace {

using namespace apptest;
using Kind = OvDialogService::Kind;
using Step = InstallWizardForm::Step;

// The operation log: the process writes the file opened at its first line
// (the windows name files of their own later, which are never opened).
QString g_logPath;

// What was logged from now on.
struct Log : LogTap
{
    Log() : LogTap(g_logPath) {}
};

// The main window over the simulator, in a working directory of its own.
struct Station
{
    explicit Station(int vehicle) : stationPort(testports::claimUdpPort()), sim(vehicle, stationPort)
    {
        ovInitResources();
        writeFile(work.path() + "/sysconfig.xml", sysconfigXml(vehicle, sim.port(), stationPort));
        OvStratelInstance::instance()->setFirmwareType(vehicle);
        setDevice(sim.controller.deviceCode());
        window.reset(new GNCParaConfigMainWindow);
        window->show();
        window->msgLooper()->setRate(100);
    }
    ~Station() { window.reset(); }

    bool ready()
    {
        return waitFor([this] { return window->isLooperStarted() && window->msgLooper()->isLinkOpen(); },
                       5000);
    }
    QString path(const QString &name) const { return work.path() + QLatin1Char('/') + name; }
    WizardWelcomeForm *welcome() const { return window->findChild<WizardWelcomeForm *>(); }
    InstallWizardForm *wizard() const
    {
        // One that is not on its way out.
        for (InstallWizardForm *w : window->findChildren<InstallWizardForm *>())
            if (w->isVisible())
                return w;
        return nullptr;
    }
    // The welcome page from the help menu, then its Start.
    InstallWizardForm *start()
    {
        window->onInstallGuideTrigged();
        welcome()->findChild<QPushButton *>("BtnStart")->click();
        return wizard();
    }
    // Quits the wizard (Yes) and lets it go.
    void quitWizard()
    {
        if (InstallWizardForm *w = wizard()) {
            DialogRecorder yes{QMessageBox::Yes};
            w->findChild<QPushButton *>("BtnQuit")->click();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Every parameter from the controller, then the whole set written to a
    // file of the station.
    bool downloadAll()
    {
        const int before = boxes.boxes.size();
        window->on_btn_downloadAllParas_clicked();
        return waitFor([&] { return boxes.boxes.size() > before; }, 120000);
    }
    bool exportTo(const QString &name)
    {
        files.next = path(name);
        const int before = boxes.boxes.size();
        window->onExportToFileClicked();
        return boxes.boxes.size() == before + 1 && boxes.boxes.last().kind == Kind::Information;
    }

    TempWorkDir work;
    DialogRecorder boxes{QMessageBox::Ok};
    FileChooser files;
    quint16 stationPort;
    SimPeer sim;
    std::unique_ptr<GNCParaConfigMainWindow> window;
};

QString stateName(int state)
{
    switch (state) {
    case InstallWizardForm::Done: return QStringLiteral("done");
    case InstallWizardForm::Failed: return QStringLiteral("failed");
    default: return QStringLiteral("not done");
    }
}

// The steps' states in list order, as "step: state" lines.
QStringList stepStates(const InstallWizardForm *w)
{
    QStringList out;
    for (int s = 0; s < InstallWizardForm::StepCount; ++s)
        if (w->rowOf(Step(s)) >= 0)
            out << QStringLiteral("%1: %2").arg(QLatin1String(InstallWizardForm::stepKey(Step(s))),
                                                stateName(w->stepStateOf(Step(s))));
    return out;
}

// The same file naming a controller of another vehicle type.
bool renameVehicle(const QString &path, int vehicle)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QString text = QString::fromUtf8(f.readAll());
    f.close();
    const QString own = OvFirmwareModels::name(OvStratelInstance::instance()->firmwareVersion().deviceCode);
    QString other;
    for (const OvFirmwareModel &m : OvFirmwareModels::table())
        if (OvFirmwareModels::vehicleType(m.deviceCode) != vehicle
            && OvFirmwareModels::vehicleType(m.deviceCode) != 0) {
            other = OvFirmwareModels::name(m.deviceCode);
            break;
        }
    const QString from = QLatin1Char('[') + own + QLatin1Char(']');
    if (other.isEmpty() || !text.contains(from))
        return false;
    text.replace(from, QLatin1Char('[') + other + QLatin1Char(']'));
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text.toUtf8()) > 0;
}

} // namespace

class TestInstallGuide : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_logDir.isValid());
        g_logPath = m_logDir.path() + "/log/Opr/test_Opr.log";
        OVLogger::instance()->setFileName(g_logPath);
        OVLogger::instance()->info(true, "installation guide tests");
    }
    void cleanupTestCase() { m_station.reset(); }

    // The welcome page starts hidden over the window's middle; Quit asks,
    // Start builds the wizard once and shows the same wizard again later.
    void welcomePage()
    {
        Station s(2);
        WizardWelcomeForm *welcome = s.welcome();
        QVERIFY(welcome);
        QVERIFY(!welcome->isVisible());
        QCOMPARE(welcome->pos(), QPoint(s.window->width() / 2 - welcome->width() / 2 + 20,
                                        s.window->height() / 2 - welcome->height() / 2 - 20));
        s.window->onInstallGuideTrigged();
        QVERIFY(welcome->isVisible());

        auto *quit = welcome->findChild<QPushButton *>("BtnQuit");
        {
            Log log;
            DialogRecorder no{QMessageBox::No};
            quit->click();
            QCOMPARE(no.boxes.size(), 1);
            QCOMPARE(no.boxes.at(0).title, QStringLiteral("MsgConfirm"));
            QCOMPARE(no.boxes.at(0).text, QStringLiteral("MsgInstalledNoFinishedReportNotCreatedWhenQuit?"));
            QVERIFY(welcome->isVisible());
            QVERIFY(log.lines().isEmpty());
        }
        {
            Log log;
            DialogRecorder yes{QMessageBox::Yes};
            quit->click();
            QVERIFY(!welcome->isVisible());
            QCOMPARE(log.lines(), QStringList{"Installation guide not completed!"});
        }

        Log log;
        InstallWizardForm *wizard = s.start();
        QVERIFY(wizard);
        QVERIFY(!welcome->isVisible());
        QVERIFY(log.lines().contains("Start installation guide!"));
        QCOMPARE(wizard->parentWidget(), s.window.get());
        QCOMPARE(wizard->pos(), QPoint(s.window->width() / 2 - wizard->width() / 2 + 20,
                                       s.window->height() / 2 - wizard->height() / 2 - 20));
        // Start again: the same wizard, where the operator left it.
        wizard->findChild<QPushButton *>("BtnNext")->click();
        wizard->hide();
        QCOMPARE(s.start(), wizard);
        QCOMPARE(s.window->findChildren<InstallWizardForm *>().size(), 1);
        QCOMPARE(wizard->findChild<QListWidget *>("listWidget_Guide")->currentRow(), 1);
    }

    // Quit emits from within the wizard's own slot: the window removes the
    // wizard once that slot has returned, with its pages off the looper,
    // and the next Start builds a new one.
    void quitRemovesWizardAfterItsSlot()
    {
        Station s(3);
        const int handlers = s.window->msgLooper()->handlerCount();
        QPointer<InstallWizardForm> wizard = s.start();
        QVERIFY(wizard);
        QVERIFY(s.window->msgLooper()->handlerCount() > handlers);

        bool aliveAfterQuit = false;
        connect(wizard.data(), &InstallWizardForm::quitGuideForm, this,
                [&] { aliveAfterQuit = !wizard.isNull(); });
        DialogRecorder yes{QMessageBox::Yes};
        wizard->findChild<QPushButton *>("BtnQuit")->click();
        QVERIFY(aliveAfterQuit);
        QVERIFY(!wizard.isNull());
        QVERIFY(!wizard->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(wizard.isNull());
        QCOMPARE(s.window->msgLooper()->handlerCount(), handlers);

        InstallWizardForm *next = s.start();
        QVERIFY(next);
        QCOMPARE(s.window->findChildren<InstallWizardForm *>().size(), 1);
        for (int st = 0; st < InstallWizardForm::StepCount; ++st)
            QCOMPARE(next->stepStateOf(Step(st)), int(InstallWizardForm::NotDone));
    }

    // A whole-set file the station wrote itself, imported through the
    // wizard's firmware step: the main pages take it, then the steps in
    // their order. A file of another vehicle type stops after the firmware
    // step; the assignment step takes part only when chosen; a file
    // imported from the information page never reaches the wizard.
    void importIntoSteps_data()
    {
        QTest::addColumn<int>("vehicle");
        QTest::addColumn<bool>("json");
        QTest::addColumn<QString>("source"); // "wizard", "wizard, no assignment",
                                             // "other vehicle", "information page"
        QTest::addColumn<QStringList>("states");
        const auto states = [](const QStringList &doneSteps, bool withAssign) {
            QStringList out;
            for (const char *key : {"LabFirmwareDetect", "LabInstallPara", "LabAssignControl",
                                    "LabFlightBasicProfile", "LabBasicFlyCaver", "LabMagCalibrate"}) {
                if (!withAssign && QLatin1String(key) == QLatin1String("LabAssignControl"))
                    continue;
                out << QStringLiteral("%1: %2").arg(QLatin1String(key),
                                                    doneSteps.contains(QLatin1String(key))
                                                        ? QStringLiteral("done")
                                                        : QStringLiteral("not done"));
            }
            return out;
        };
        const QStringList fromFile{"LabFirmwareDetect", "LabInstallPara", "LabAssignControl",
                                   "LabFlightBasicProfile", "LabBasicFlyCaver"};
        QStringList noAssign = fromFile;
        noAssign.removeAll("LabAssignControl");
        // Rows of one vehicle type follow each other: they share a station.
        const auto row = [&](int vehicle, const char *what, const QString &source,
                             const QStringList &expected) {
            for (bool json : {false, true}) {
                const char *type = vehicle == 1 ? "MR" : vehicle == 2 ? "FW" : "QP";
                QTest::newRow(qPrintable(QStringLiteral("%1 %2%3").arg(QLatin1String(type),
                                                                      json ? "JSON" : "XML",
                                                                      QLatin1String(what))))
                    << vehicle << json << source << expected;
            }
        };
        row(1, "", "wizard", states(fromFile, false));
        row(2, "", "wizard", states(fromFile, true));
        row(2, " without assignment", "wizard, no assignment", states(noAssign, true));
        row(2, " of another vehicle type", "other vehicle", states({"LabFirmwareDetect"}, true));
        row(3, "", "wizard", states(fromFile, true));
        row(3, " from the information page", "information page", states({}, true));
    }
    void importIntoSteps()
    {
        QFETCH(int, vehicle);
        QFETCH(bool, json);
        QFETCH(QString, source);
        QFETCH(QStringList, states);
        Station &s = station(vehicle);
        QVERIFY(!QTest::currentTestFailed());
        s.quitWizard();

        QString file = s.path(json ? "set.json" : "set.xml");
        if (source == QLatin1String("other vehicle")) {
            const QString copy = s.path(json ? "other.json" : "other.xml");
            QFile::remove(copy);
            QVERIFY(QFile::copy(file, copy));
            QVERIFY(renameVehicle(copy, vehicle));
            file = copy;
        }

        InstallWizardForm *w = s.start();
        QVERIFY(w);
        FirmwareDetectForm *firmware = w->firmwarePage();
        s.files.next = file;
        if (source == QLatin1String("information page")) {
            auto *info = s.window->findChild<OtherInfoPageForm *>();
            QVERIFY(info);
            emit info->importAllPara(true);
        } else {
            const bool withAssign = source != QLatin1String("wizard, no assignment");
            auto *choice = firmware->findChild<QRadioButton *>(withAssign ? "RBtnAllPara"
                                                                          : "RBtnParaWithoutCtrl");
            QVERIFY(choice);
            choice->setChecked(true);
            firmware->findChild<QPushButton *>("BtnImportCtrlPara")->click();
        }
        // The main pages took the file either way.
        QVERIFY(!s.boxes.boxes.isEmpty());

        QCOMPARE(stepStates(w), states);
        const bool reached = source != QLatin1String("information page");
        QCOMPARE(w->lastImportPath(), reached ? file : QString());
        QCOMPARE(firmware->findChild<QLineEdit *>("lineEdit_CtrlParaFilePath")->text(),
                 reached ? file : QString());

        // With every other step done, an acknowledged calibration makes
        // the installation complete once the operator has left that step.
        const bool allFromFile = !states.join('\n').contains(QStringLiteral("LabInstallPara: not done"))
                                 && !states.join('\n').contains(QStringLiteral("LabAssignControl: not done"));
        w->calibrationPage()->resultSent = true;
        QListWidget *list = w->findChild<QListWidget *>("listWidget_Guide");
        list->setCurrentRow(w->rowOf(InstallWizardForm::CalibrationStep));
        list->setCurrentRow(0);
        QCOMPARE(w->isCompleted(), allFromFile);
        Log log;
        DialogRecorder yes{QMessageBox::Yes};
        w->findChild<QPushButton *>("BtnQuit")->click();
        QCOMPARE(yes.boxes.size(), 1);
        QCOMPARE(yes.boxes.at(0).text, allFromFile ? QStringLiteral("MsgInstalledFinishedAndQuit")
                                                   : QStringLiteral("MsgInstalledNoFinishedWhenQuit"));
        QCOMPARE(log.lines().contains(QStringLiteral("Installation guide not completed!")), !allFromFile);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    // One station per vehicle type for the import cases: the whole set read
    // once from the controller and written to "set.xml" and "set.json".
    Station &station(int vehicle)
    {
        if (m_station && m_stationVehicle == vehicle)
            return *m_station;
        m_station.reset();
        m_station = std::make_unique<Station>(vehicle);
        m_stationVehicle = vehicle;
        Station &ref = *m_station;
        [&] {
            QVERIFY(ref.ready());
            QVERIFY(ref.downloadAll());
            QVERIFY(ref.exportTo("set.xml"));
            QVERIFY(ref.exportTo("set.json"));
        }();
        return ref;
    }

    QTemporaryDir m_logDir;
    std::unique_ptr<Station> m_station;
    int m_stationVehicle = 0;
};

QTEST_MAIN(TestInstallGuide)
#include "test_installguide.moc"
