// The installation guide from the main window, against the simulated flight
// controller on 127.0.0.1: the welcome page from the help menu, Start and
// Quit, the wizard built once and removed after its own Quit has returned,
// and a whole-set file the station wrote itself (XML and JSON) imported
// through the wizard's firmware step into the steps, in their order; a file
// imported from the information page stays out of the wizard. A file the
// station refuses as a whole changes no step; one that lacks a step's
// sections leaves that step's records to the controller, and uploading the
// step sends none of them. A backup restored onto an aircraft the station
// did not read, from either window, sends the steps nothing of the aircraft
// read before.

#include "aircraftstore.h"
#include "apptestsupport.h"
#include "pagetestsupport.h"

#include "basicflightcaverbaseform.h"
#include "calimagpageform.h"
#include "firmwaredetectform.h"
#include "gncparaconfigmainwindow.h"
#include "installparaform.h"
#include "installwizardform.h"
#include "msglooper.h"
#include "otherinfopageform.h"
#include "ovfirmwaremodels.h"
#include "ovbkgsyncparamthread.h"
#include "ovlogger.h"
#include "ovorigin.h"
#include "ovparampage.h"
#include "ovresources.h"
#include "ovstratelinstance.h"
#include "simregistry.h"
#include "wizardwelcomeform.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QPointer>
#include <QtCore/QRandomGenerator>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtTest/QtTest>
#include <QtXml/QDomDocument>

#include <algorithm>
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
    // A new wizard in place of the one shown.
    InstallWizardForm *restart()
    {
        quitWizard();
        return start();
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

QString typeName(int vehicle)
{
    return QLatin1String(vehicle == 1 ? "MR" : vehicle == 2 ? "FW" : "QP");
}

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

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file through the firmware step's Import (all parameters): the main
// window takes it, then hands it to the steps.
void importThroughWizard(Station &s, InstallWizardForm *w, const QString &file)
{
    s.files.next = file;
    FirmwareDetectForm *firmware = w->firmwarePage();
    firmware->findChild<QRadioButton *>("RBtnAllPara")->setChecked(true);
    firmware->findChild<QPushButton *>("BtnImportCtrlPara")->click();
}

// What the wizard's steps hold: every parameter page's export (XML, then
// JSON), then each record's bytes, the records the last import passed over,
// the firmware step's version and the step states, a line each.
struct Holding
{
    QString xml;
    QString json;
    QStringList records;
};

Holding holding(InstallWizardForm *w)
{
    Holding h;
    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("Wizard"));
    doc.appendChild(root);
    QJsonObject json;
    for (OvParamPage *page : w->parameterPages()) {
        const QString name = QLatin1String(page->metaObject()->className());
        QDomElement section = doc.createElement(name);
        root.appendChild(section);
        page->exportToXml(section, doc);
        QJsonObject own;
        page->exportToJson(own);
        json.insert(name, own);
        for (int b = 0; b < page->blocks().size(); ++b)
            for (int r = 0; r < page->blocks().at(b).records; ++r) {
                const OvParamPage::Unit &u = page->unit(b, r);
                h.records << QStringLiteral("%1 %2/%3: %4 %5")
                                 .arg(name).arg(b).arg(r)
                                 .arg(u.hasData ? "held" : "empty", QString::fromLatin1(u.kept.toHex()));
            }
        for (const OvParamPage::NamedRecord &n : page->passedOverByImport())
            h.records << QStringLiteral("%1 passed over: %2").arg(name, n.line);
    }
    h.xml = doc.toString(1);
    h.json = QString::fromUtf8(QJsonDocument(json).toJson());
    const FirmwareDetectForm *firmware = w->firmwarePage();
    h.records << QStringLiteral("firmware %1 %2 %3")
                     .arg(firmware->versionText())
                     .arg(firmware->firmwareChecked())
                     .arg(firmware->findChild<QLineEdit *>("lineEdit_CurFirmwareVer")->text());
    h.records << stepStates(w);
    return h;
}

// The first line where two texts part, for a failure message.
QString firstDifference(const QString &a, const QString &b)
{
    const QStringList la = a.split('\n');
    const QStringList lb = b.split('\n');
    for (int i = 0; i < qMax(la.size(), lb.size()); ++i) {
        const QString x = la.value(i);
        const QString y = lb.value(i);
        if (x != y)
            return QStringLiteral("line %1: \"%2\" became \"%3\"").arg(i + 1).arg(x, y);
    }
    return QString();
}

// Fails the test function where the wizard holds other than before.
#define COMPARE_HOLDING(now, before)                                                               \
    do {                                                                                           \
        const Holding after = (now);                                                               \
        QVERIFY2(after.xml == (before).xml,                                                        \
                 qPrintable("XML export, " + firstDifference((before).xml, after.xml)));           \
        QVERIFY2(after.json == (before).json,                                                      \
                 qPrintable("JSON export, " + firstDifference((before).json, after.json)));        \
        QVERIFY2(after.records == (before).records,                                                \
                 qPrintable(firstDifference((before).records.join('\n'), after.records.join('\n')))); \
    } while (false)

// The wizard's log line for a file its steps refuse.
bool refusedInLog(const QStringList &lines, const QString &file)
{
    for (const QString &line : lines)
        if (line.startsWith(QLatin1String("Installation guide steps not imported")) && line.contains(file))
            return true;
    return false;
}

// The simulator's uploads and record writes while the log lives, and the
// version requests among its requests.
struct SentLog
{
    explicit SentLog(SimController &c)
    {
        connection = QObject::connect(&c, &SimController::requestLogged, [this](const QString &line) {
            if (line.startsWith(QLatin1String("upload ")) || line.startsWith(QLatin1String("write ")))
                sent << line;
            else if (line == QLatin1String("version request"))
                ++versions;
        });
    }
    ~SentLog() { QObject::disconnect(connection); }
    QMetaObject::Connection connection;
    QStringList sent;
    int versions = 0;
};

// A step page and the parameter pages within it.
QList<OvParamPage *> pagesOfStep(InstallWizardForm *w, Step step)
{
    auto *page = qobject_cast<OvParamPage *>(w->stepPage(step));
    if (!page)
        return {};
    QList<OvParamPage *> pages{page};
    pages += page->findChildren<OvParamPage *>();
    return pages;
}

// The Upload (or Download) buttons of every block the step shows that the
// operator can press.
QList<QPushButton *> uploadButtons(const QList<OvParamPage *> &pages, bool upload = true)
{
    QList<QPushButton *> buttons;
    for (OvParamPage *page : pages)
        for (const OvParamBlock &b : page->blocks()) {
            const QString name = upload ? b.uploadButton : b.downloadButton;
            auto *button = name.isEmpty() ? nullptr : page->findChild<QPushButton *>(name);
            if (button && button->isVisibleTo(page) && button->isEnabled() && !buttons.contains(button))
                buttons << button;
        }
    return buttons;
}

bool hasUploads(const QList<OvParamPage *> &pages)
{
    return !uploadButtons(pages).isEmpty();
}

// The operator's Upload of every block the step shows.
int clickUploads(const QList<OvParamPage *> &pages)
{
    int clicked = 0;
    for (QPushButton *button : uploadButtons(pages))
        if (button->isEnabled()) { // an earlier click may lock it
            button->click();
            ++clicked;
        }
    return clicked;
}

bool walking(const QList<OvParamPage *> &pages)
{
    for (OvParamPage *page : pages)
        if (page->walkRunning())
            return true;
    return false;
}

// The operator's Upload of every block of a step, and what it sends the
// simulator (uploads and record writes): what the clicks queue goes out
// before the firmware step's version request asked behind them.
bool uploadStep(Station &s, InstallWizardForm *w, const QList<OvParamPage *> &pages, QStringList *sent)
{
    SentLog log(s.sim.controller);
    if (clickUploads(pages) == 0)
        return false;
    w->firmwarePage()->findChild<QPushButton *>("BtnCheckFirmware")->click();
    if (!waitFor([&] { return log.versions > 0 && !walking(pages); }, 10000))
        return false;
    QTest::qWait(100);
    *sent = log.sent;
    return true;
}

// The operator's Download of every block of a step, one at a time.
bool downloadStep(const QList<OvParamPage *> &pages)
{
    const auto idle = [&pages] {
        for (OvParamPage *page : pages) {
            if (page->walkRunning())
                return false;
            for (int b = 0; b < page->blocks().size(); ++b)
                for (int r = 0; r < page->blocks().at(b).records; ++r)
                    if (page->unit(b, r).pending != OvParamPage::None)
                        return false;
        }
        return true;
    };
    for (QPushButton *button : uploadButtons(pages, false)) {
        button->click();
        if (!waitFor(idle, 10000))
            return false;
    }
    return true;
}

// Removes the element at a path ("Basic/YokeMode/Info") below the root.
bool removeElement(QDomElement root, const QString &path)
{
    QDomElement e = root;
    for (const QString &name : path.split('/'))
        e = e.firstChildElement(name);
    if (e.isNull())
        return false;
    e.parentNode().removeChild(e);
    return true;
}

const char *stepName(Step step)
{
    switch (step) {
    case InstallWizardForm::InstallationStep: return "installation";
    case InstallWizardForm::AssignmentStep: return "assignment";
    case InstallWizardForm::ProfileStep: return "profile";
    case InstallWizardForm::LimitsStep: return "limits";
    default: return "other";
    }
}

// The XML sections of a step's pages below the root: its page's element
// in "Basic", or (the limits step) each of its blocks' own.
QStringList stepSections(InstallWizardForm *w, Step step)
{
    switch (step) {
    case InstallWizardForm::InstallationStep: return {"Basic/InstallationGuide"};
    case InstallWizardForm::AssignmentStep: return {"Basic/AssignControl"};
    case InstallWizardForm::ProfileStep: return {"Basic/BasicProfileFlight"};
    default: break;
    }
    QStringList keys;
    for (const OvParamBlock &b : w->limitsPage()->blocks())
        keys << b.key;
    return keys;
}

// A whole-set file without the sections of a step's pages: in XML their
// elements, in JSON every object a block of them is held in.
QByteArray withoutStep(const QByteArray &bytes, bool json, InstallWizardForm *w, Step step)
{
    if (!json) {
        QDomDocument doc;
        if (!doc.setContent(bytes))
            return QByteArray();
        for (const QString &section : stepSections(w, step))
            if (!removeElement(doc.documentElement(), section))
                return QByteArray();
        return doc.toByteArray(4);
    }
    QJsonObject root = QJsonDocument::fromJson(bytes).object();
    bool removed = false;
    for (OvParamPage *page : pagesOfStep(w, step))
        for (const OvParamBlock &b : page->blocks())
            for (int r = 0; r < b.records; ++r)
                removed = editObjects(root, b.recordFileKey(r, true).section(QLatin1Char('/'), 0, 0), true)
                          || removed;
    return removed ? QJsonDocument(root).toJson() : QByteArray();
}

// A whole-set JSON file whose "Basic" object holds the step's section
// empty (a step whose page has a section of its own in "Basic"): the wizard
// reads its step from there, the main window's page from the file's top
// level.
QByteArray withEmptyStepSection(const QByteArray &bytes, InstallWizardForm *w, Step step)
{
    const QString section = stepSections(w, step).value(0);
    QJsonObject root = QJsonDocument::fromJson(bytes).object();
    if (root.isEmpty() || root.contains(QStringLiteral("Basic")) || !section.startsWith(QLatin1String("Basic/")))
        return QByteArray();
    root.insert(QStringLiteral("Basic"), QJsonObject{{section.section(QLatin1Char('/'), 1), QJsonObject()}});
    return QJsonDocument(root).toJson();
}

// A record a page holds.
struct PageRecord
{
    OvParamPage *page;
    int block;
    int record;
    const OvParamPage::Unit &unit() const { return page->unit(block, record); }
};

// Every record of the blocks the pages have on the connected controller.
QVector<PageRecord> recordsOf(const QList<OvParamPage *> &pages)
{
    QVector<PageRecord> out;
    for (OvParamPage *page : pages)
        for (int b = 0; b < page->blocks().size(); ++b)
            for (int r = 0; page->isAvailable(b) && r < page->blocks().at(b).records; ++r)
                out << PageRecord{page, b, r};
    return out;
}

// No place of the controller's store.
constexpr quint32 kNoPlace = 0xFFFFFFFFu;

// The place of the controller's store a record is: its parameter block, or
// record k of its command pair (a single record that names its own record,
// the one it names).
quint32 storePlace(const PageRecord &p)
{
    const OvParamBlock &b = p.page->blocks().at(p.block);
    if (!b.command.isSet())
        return p.page->blockId(p.block, p.record);
    const int command = b.command.readReplyId;
    int naming = namingByte(recordKey(command, 0));
    int base = 0;
    for (const SimRecordCommand &pair : SimRegistry::pages().commands())
        if (pair.key() == command)
            base = pair.indexBase;
    int k = p.record;
    if (b.records == 1 && naming >= 0) {
        const QByteArray &kept = p.unit().kept;
        k = naming < kept.size() ? uchar(kept.at(naming)) - base : -1;
    }
    return k >= 0 && command > 0 ? recordKey(command, k) : kNoPlace;
}

// The parameter pages of the main window (not the wizard's).
QList<OvParamPage *> mainWindowPages(Station &s, InstallWizardForm *w)
{
    QList<OvParamPage *> pages = OvParamPage::holdersOn(s.window->msgLooper());
    for (OvParamPage *page : w->parameterPages())
        pages.removeAll(page);
    return pages;
}

// The bits of the controller's record at `place` the last import's file
// gave and their values, as the main window's pages and background list
// took them: in any section that holds the record (each holder of it takes
// what any section gave).
struct FileBits
{
    QByteArray mask;
    QByteArray bytes;
};
FileBits givenAt(Station &s, const QList<OvParamPage *> &mainPages, quint32 place, int size)
{
    FileBits out{QByteArray(size, '\0'), QByteArray(size, '\0')};
    const auto add = [&out](const QByteArray &held, const QByteArray &bits) {
        if (bits.size() != out.mask.size() || held.size() != out.mask.size())
            return;
        out.bytes = OvOrigin::overlay(out.bytes, held, bits);
        out.mask = OvOrigin::united(out.mask, bits);
    };
    for (const PageRecord &p : recordsOf(mainPages))
        if (storePlace(p) == place)
            add(p.unit().kept, p.unit().origin.givenByFile());
    if (!(place & kRecordPlace)) {
        const OvBkgSyncParamThread::BlockState listed = s.window->backgroundSync().blockState(int(place));
        if (listed.listed)
            add(listed.data, listed.origin.givenByFile());
    }
    return out;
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
    // their order. A file of another vehicle type changes no step, the
    // firmware step neither; the assignment step takes part only when
    // chosen; a file imported from the information page never reaches the
    // wizard.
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
                QTest::newRow(qPrintable(QStringLiteral("%1 %2%3").arg(typeName(vehicle),
                                                                      json ? "JSON" : "XML",
                                                                      QLatin1String(what))))
                    << vehicle << json << source << expected;
            }
        };
        row(1, "", "wizard", states(fromFile, false));
        row(2, "", "wizard", states(fromFile, true));
        row(2, " without assignment", "wizard, no assignment", states(noAssign, true));
        row(2, " of another vehicle type", "other vehicle", states({}, true));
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

    // A file refused as a whole changes no step: the wizard's export in
    // both forms, every record it holds and the step states are the same
    // after it, to the byte. Through the firmware step's Import the main
    // window's box says why (one box, none of the wizard's); the wizard
    // logs what became of its steps, also for a file handed to it straight
    // (one the main window keeps for itself, a wrong suffix). Mangled
    // copies of a real file (cut short, bytes changed) change nothing
    // unless they still read as a whole-set file.
    void refusedFileChangesNoStep_data()
    {
        QTest::addColumn<int>("vehicle");
        QTest::addColumn<QString>("form"); // the form of the set the file comes from
        QTest::addColumn<QString>("kind");
        const QStringList json{"JSON that does not parse", "empty file", "JSON array", "wrong suffix",
                               "another vehicle type", "no version section"};
        const QStringList xml{"XML that does not parse", "empty file", "wrong suffix",
                              "another vehicle type", "no version section"};
        const QStringList mangled{"cut to 1/8", "cut to 1/2", "last two bytes cut", "bytes changed 1",
                                  "bytes changed 2"};
        // Rows of one vehicle type follow each other: they share a station.
        for (int vehicle : {1, 2, 3}) {
            for (const QString &form : {QStringLiteral("json"), QStringLiteral("xml")})
                for (const QString &kind : (form == QLatin1String("json") ? json : xml) + mangled)
                    QTest::newRow(qPrintable(QStringLiteral("%1 %2, %3")
                                                 .arg(typeName(vehicle), form.toUpper(), kind)))
                        << vehicle << form << kind;
        }
    }
    void refusedFileChangesNoStep()
    {
        QFETCH(int, vehicle);
        QFETCH(QString, form);
        QFETCH(QString, kind);
        Station &s = station(vehicle);
        QVERIFY(!QTest::currentTestFailed());
        InstallWizardForm *w = s.restart();
        QVERIFY(w);
        const QString set = s.path("set." + form);
        importThroughWizard(s, w, set);
        QVERIFY(w->firmwarePage()->firmwareChecked());
        QVERIFY(w->limitsPage()->paramSynced());
        const Holding before = holding(w);
        QVERIFY(before.xml.contains(QStringLiteral("VerNo=\"1\"")));

        // The file.
        const QByteArray whole = readFile(set);
        QVERIFY(!whole.isEmpty());
        QString file = s.path("refused." + form);
        QByteArray bytes = whole;
        const bool mangled = kind.startsWith(QLatin1String("cut")) || kind.startsWith(QLatin1String("last"))
                             || kind.startsWith(QLatin1String("bytes"));
        if (kind == QLatin1String("JSON that does not parse")) {
            bytes = whole.trimmed();
            bytes.chop(1); // the closing brace
        } else if (kind == QLatin1String("XML that does not parse")) {
            bytes.replace("</Parameter>", "");
        } else if (kind == QLatin1String("empty file")) {
            bytes.clear();
        } else if (kind == QLatin1String("JSON array")) {
            bytes = "[" + whole + "]";
        } else if (kind == QLatin1String("wrong suffix")) {
            file = s.path("refused-" + form + ".txt");
        } else if (kind == QLatin1String("no version section")) {
            if (form == QLatin1String("json")) {
                QJsonObject root = QJsonDocument::fromJson(whole).object();
                QVERIFY(root.contains("Information"));
                root.remove("Information");
                bytes = QJsonDocument(root).toJson();
            } else {
                QDomDocument doc;
                QVERIFY(doc.setContent(whole));
                QVERIFY(removeElement(doc.documentElement(), "Information"));
                bytes = doc.toByteArray(4);
            }
        } else if (kind.startsWith(QLatin1String("cut to"))) {
            const QStringList part = kind.mid(7).split('/');
            bytes = whole.left(whole.size() * part.at(0).toInt() / part.at(1).toInt());
        } else if (kind == QLatin1String("last two bytes cut")) {
            bytes.chop(2);
        } else if (kind.startsWith(QLatin1String("bytes changed"))) {
            QRandomGenerator random(quint32(kind.right(1).toInt() * 7 + vehicle));
            for (int k = 0; k < 3; ++k)
                bytes[random.bounded(bytes.size())] = char(random.bounded(32, 127));
        }
        QVERIFY(writeFile(file, bytes));
        if (kind == QLatin1String("another vehicle type"))
            QVERIFY(renameVehicle(file, vehicle));

        // Through the firmware step's Import, as the operator does.
        if (!mangled) {
            Log log;
            const int boxes = s.boxes.boxes.size();
            importThroughWizard(s, w, file);
            QCOMPARE(s.boxes.boxes.size(), boxes + 1);
            QCOMPARE(int(s.boxes.boxes.last().kind), int(Kind::Critical));
            // A wrong suffix stays with the main window.
            QCOMPARE(refusedInLog(log.lines(), file), kind != QLatin1String("wrong suffix"));
            COMPARE_HOLDING(holding(w), before);
        }
        // Handed to the wizard straight, as the main window hands on a path.
        Log log;
        const int boxes = s.boxes.boxes.size();
        QString path = file;
        emit s.window->feedbackLocalFilePath(path);
        QCOMPARE(s.boxes.boxes.size(), boxes);
        QCOMPARE(w->lastImportPath(), file);
        const bool refused = refusedInLog(log.lines(), file);
        if (refused || !mangled) {
            QVERIFY2(refused, qPrintable(log.lines().join('\n')));
            COMPARE_HOLDING(holding(w), before);
        } else {
            // Still a whole-set file of this vehicle type.
            QJsonParseError error;
            QDomDocument doc;
            QVERIFY(form == QLatin1String("json")
                        ? QJsonDocument::fromJson(bytes, &error).isObject()
                        : doc.setContent(bytes));
        }
    }

    // A file without a step's sections leaves that step's records to the
    // controller: the step names them as passed over, the other steps
    // none, and the operator's Upload on the step sends none of them (the
    // same Upload after the whole file sends them).
    void missingSectionPassedOver_data()
    {
        QTest::addColumn<int>("vehicle");
        QTest::addColumn<int>("step");
        for (int vehicle : {1, 2, 3}) {
            const auto row = [&](Step step) {
                const QString name = QStringLiteral("%1, %2").arg(typeName(vehicle), QLatin1String(stepName(step)));
                QTest::newRow(qPrintable(name)) << vehicle << int(step);
            };
            row(InstallWizardForm::InstallationStep);
            if (vehicle != 1)
                row(InstallWizardForm::AssignmentStep);
            row(InstallWizardForm::ProfileStep);
            row(InstallWizardForm::LimitsStep);
        }
    }
    void missingSectionPassedOver()
    {
        QFETCH(int, vehicle);
        QFETCH(int, step);
        Station &s = station(vehicle);
        QVERIFY(!QTest::currentTestFailed());
        InstallWizardForm *w = s.restart();
        QVERIFY(w);
        const QList<OvParamPage *> stepPages = pagesOfStep(w, Step(step));
        QVERIFY(!stepPages.isEmpty());

        const QString set = s.path("set.xml");
        const QString file = s.path("without-step.xml");
        const QByteArray cut = withoutStep(readFile(set), false, w, Step(step));
        QVERIFY(!cut.isEmpty());
        QVERIFY(writeFile(file, cut));

        // The whole file: the step's Upload sends what it holds.
        importThroughWizard(s, w, set);
        for (OvParamPage *page : w->parameterPages())
            QVERIFY2(page->passedOverByImport().isEmpty(), page->metaObject()->className());
        QStringList control;
        QVERIFY(uploadStep(s, w, stepPages, &control));
        QVERIFY(!control.isEmpty());

        // The file without the step's sections.
        importThroughWizard(s, w, file);
        QStringList named;
        for (OvParamPage *page : w->parameterPages()) {
            QStringList lines;
            for (const OvParamPage::NamedRecord &n : page->passedOverByImport())
                lines << n.line;
            if (stepPages.contains(page))
                named += lines;
            else
                QVERIFY2(lines.isEmpty(), qPrintable(lines.join('\n')));
        }
        QVERIFY(!named.isEmpty());

        DialogRecorder boxes;
        QStringList sent;
        QVERIFY(uploadStep(s, w, stepPages, &sent));
        QVERIFY2(sent.isEmpty(), qPrintable(sent.join('\n')));
        QVERIFY(!boxes.boxes.isEmpty());
        for (const DialogRecorder::Box &box : qAsConst(boxes.boxes))
            QVERIFY2(box.text.contains(QLatin1String("MsgUploadKeptByController")), qPrintable(box.text));
    }

    // The wizard stays open beside the main window while a download of all
    // reads aircraft A: its steps take A's values as read. Then aircraft B
    // is connected and never read, the backup of F is imported (from the
    // information page, or through the wizard's own Import) and every
    // step's Upload is pressed. Bit by bit: no bit of B ends as A's where A
    // differs from F and B, and every bit the file gave a step's record (in
    // any section: the step's own, another page's, the background list's)
    // ends as the file's. The three aircraft differ in every byte. Some rows
    // leave one step's sections out of the file: what it does not give is
    // held from before, not sent, and the step's Upload says why. Others
    // hand the wizard's own reading an empty section of the step in "Basic"
    // (a form the wizard reads first) while the main window's page reads
    // the file's top level: the step takes what that other page's section
    // gave.
    void restoreOntoAnotherAircraftSendsTheStepsNothingOfTheFirst_data()
    {
        QTest::addColumn<int>("vehicle");
        QTest::addColumn<bool>("json");
        QTest::addColumn<bool>("throughWizard");
        QTest::addColumn<int>("without"); // the step whose sections the file lacks; -1: none
        QTest::addColumn<bool>("emptyOwn"); // only the step's own section is empty
        const auto row = [](int vehicle, bool json, bool wizard, int without, bool emptyOwn = false) {
            if (!rowRunsHere(vehicle))
                return;
            const QString step = without < 0 ? QString()
                                 : emptyOwn  ? QStringLiteral(", the %1 step's own section empty")
                                               .arg(QLatin1String(stepName(Step(without))))
                                             : QStringLiteral(", without the %1 step")
                                                   .arg(QLatin1String(stepName(Step(without))));
            QTest::addRow("%s %s, %s%s", qPrintable(typeName(vehicle)), json ? "JSON" : "XML",
                          wizard ? "through the wizard" : "from the information page", qPrintable(step))
                << vehicle << json << wizard << without << emptyOwn;
        };
        for (int vehicle : {1, 2, 3}) {
            for (bool wizard : {false, true}) {
                // Each vehicle type with both forms.
                const bool json = wizard == (vehicle != 2);
                row(vehicle, json, wizard, -1);
            }
            // Steps without their sections, in both forms and from both
            // windows.
            const QVector<Step> cut = vehicle == 1
                ? QVector<Step>{InstallWizardForm::InstallationStep, InstallWizardForm::ProfileStep,
                                InstallWizardForm::LimitsStep}
                : vehicle == 2 ? QVector<Step>{InstallWizardForm::InstallationStep, InstallWizardForm::AssignmentStep,
                                               InstallWizardForm::LimitsStep}
                               : QVector<Step>{InstallWizardForm::InstallationStep, InstallWizardForm::AssignmentStep,
                                               InstallWizardForm::ProfileStep};
            for (int k = 0; k < cut.size(); ++k)
                row(vehicle, (vehicle + k) % 2 == 0, k % 2 == vehicle % 2, cut.at(k));
            row(vehicle, true, true, vehicle == 2 ? InstallWizardForm::ProfileStep : InstallWizardForm::InstallationStep,
                true);
        }
    }
    void restoreOntoAnotherAircraftSendsTheStepsNothingOfTheFirst()
    {
        SKIP_WITHOUT_A_ROW();
        QFETCH(int, vehicle);
        QFETCH(bool, json);
        QFETCH(bool, throughWizard);
        QFETCH(int, without);
        QFETCH(bool, emptyOwn);
        Station &s = station(vehicle);
        QVERIFY(!QTest::currentTestFailed());
        InstallWizardForm *w = s.restart();
        QVERIFY(w);

        const AircraftStore f = m_stationStore;
        QVERIFY(loadAircraft(s.sim.controller, f, 0x5A));
        const AircraftStore a = storeOf(s.sim.controller);
        QVERIFY(s.downloadAll());

        // The steps hold A's values: the download of all filled them, and
        // the operator read every step's blocks on the step too.
        QList<QList<OvParamPage *>> steps;
        QStringList notOfA;
        for (int step = 0; step < InstallWizardForm::StepCount; ++step) {
            const QList<OvParamPage *> pages = pagesOfStep(w, Step(step));
            if (!hasUploads(pages))
                continue;
            steps << pages;
            QVERIFY(downloadStep(pages));
            for (const PageRecord &p : recordsOf(pages))
                if (!p.unit().hasData || p.unit().kept != a.value(storePlace(p)).left(p.unit().kept.size()))
                    notOfA << p.page->recordLine(p.block, p.record);
        }
        QVERIFY(steps.size() >= 3);
        QVERIFY2(notOfA.isEmpty(), qPrintable(QStringLiteral("not holding A: ") + notOfA.join(", ")));
        QVERIFY(loadAircraft(s.sim.controller, f, 0xA5));
        const AircraftStore b = storeOf(s.sim.controller);

        // The backup, less the step's sections for a row without them.
        QString file = s.path(json ? "set.json" : "set.xml");
        if (without >= 0) {
            const QString cut = s.path(json ? "cut.json" : "cut.xml");
            const QByteArray bytes = emptyOwn ? withEmptyStepSection(readFile(file), w, Step(without))
                                              : withoutStep(readFile(file), json, w, Step(without));
            QVERIFY(!bytes.isEmpty());
            QVERIFY(writeFile(cut, bytes));
            file = cut;
        }
        const int boxes = s.boxes.boxes.size();
        if (throughWizard) {
            importThroughWizard(s, w, file);
            QCOMPARE(w->lastImportPath(), file);
        } else {
            s.files.next = file;
            auto *info = s.window->findChild<OtherInfoPageForm *>();
            QVERIFY(info);
            emit info->importAllPara(true);
            QVERIFY(w->lastImportPath().isEmpty());
        }
        QCOMPARE(s.boxes.boxes.size(), boxes + 1);
        if (without < 0)
            QCOMPARE(int(s.boxes.boxes.last().kind), int(Kind::Information));

        // What the file gave each record of a step, in any of its sections
        // (from the information page every bit a step takes comes from a
        // section of the main window's pages), as the main window took it.
        const QList<OvParamPage *> mainPages = mainWindowPages(s, w);
        QMap<quint32, FileBits> given;
        int givenBits = 0;
        QList<quint32> cutPlaces;
        const QList<OvParamPage *> cutPages =
            without >= 0 && !emptyOwn ? pagesOfStep(w, Step(without)) : QList<OvParamPage *>();
        for (const QList<OvParamPage *> &pages : qAsConst(steps))
            for (const PageRecord &p : recordsOf(pages)) {
                // The records the step's Upload buttons send: of a set
                // without a walk, the one selected.
                const OvParamBlock &blk = p.page->blocks().at(p.block);
                if (blk.uploadButton.isEmpty()
                    || !uploadButtons(pages).contains(p.page->findChild<QPushButton *>(blk.uploadButton))
                    || (blk.records > 1 && !blk.walk.isSet() && p.page->selectedRecord(p.block) != p.record))
                    continue;
                const quint32 place = storePlace(p);
                QVERIFY2(place != kNoPlace, qPrintable(p.page->recordLine(p.block, p.record)));
                if (cutPages.contains(p.page))
                    cutPlaces << place;
                if (given.contains(place))
                    continue;
                const FileBits bits = givenAt(s, mainPages, place, p.unit().kept.size());
                given.insert(place, bits);
                givenBits += bitCount(bits.mask);
            }
        QVERIFY(givenBits > 0);

        // The installation step shows the file's attitude, antenna, compass
        // type and GPS redundancy at once (the file gives each of them).
        InstallParaForm *install = w->installationPage();
        if (without != InstallWizardForm::InstallationStep || emptyOwn) {
            for (int k = 0; k < install->blocks().size(); ++k) {
                const PageRecord p{install, k, 0};
                const FileBits bits = given.value(storePlace(p));
                QVERIFY2(bitCount(bits.mask) > 0, qPrintable(install->recordLine(k, 0)));
                const QStringList differ = bitsApart(p.unit().working, bits.bytes, bits.mask);
                QVERIFY2(differ.isEmpty(), qPrintable(install->recordLine(k, 0) + ": " + differ.join(", ")));
            }
            auto *compass = install->findChild<QComboBox *>("cmb_MagRedMgrValue");
            QVERIFY(compass);
            const int fileCompass = uchar(f.value(storePlace(PageRecord{install, InstallParaForm::MagType, 0})).at(0));
            if (fileCompass < compass->count())
                QCOMPARE(compass->currentIndex(), fileCompass);
        }

        // Without the installation step's sections its records are held
        // from before, and its editors say so.
        if (without == InstallWizardForm::InstallationStep && !emptyOwn) {
            auto *compass = install->findChild<QComboBox *>("cmb_MagRedMgrValue");
            QVERIFY(compass);
            QVERIFY2(compass->toolTip().startsWith(QLatin1String("MsgKeptByControllerTip")), qPrintable(compass->toolTip()));
        }

        QStringList sent;
        DialogRecorder said;
        for (const QList<OvParamPage *> &pages : qAsConst(steps)) {
            QStringList step;
            QVERIFY(uploadStep(s, w, pages, &step));
            sent += step;
        }
        QVERIFY(!sent.isEmpty());
        // A step's Upload that sends nothing never asks to import what was
        // just imported.
        for (const DialogRecorder::Box &box : qAsConst(said.boxes))
            QVERIFY2(!box.text.contains(QLatin1String("Must Sync Data First"))
                         && !box.text.contains(QLatin1String("MsgMustSyncDataFirst")),
                     qPrintable(box.text));
        if (without == InstallWizardForm::InstallationStep && !emptyOwn)
            QVERIFY2(std::any_of(said.boxes.cbegin(), said.boxes.cend(),
                                 [](const DialogRecorder::Box &box) {
                                     return box.text.contains(QLatin1String("MsgUploadHeldBeforeImport"))
                                            || box.text.contains(QLatin1String("MsgUploadKeptByController"));
                                 }),
                     "the installation step's Upload said nothing of why it sent nothing");

        // Bit by bit: what the file gave is the file's; of the rest, no bit
        // is A's where A differs from F and B; a step the file lacked keeps
        // B's own.
        const AircraftStore now = storeOf(s.sim.controller);
        QMap<quint32, QByteArray> fileGave;
        QStringList notFiles;
        for (auto it = given.cbegin(); it != given.cend(); ++it) {
            fileGave.insert(it.key(), it.value().mask);
            for (const QString &bit : bitsApart(now.value(it.key()), it.value().bytes, it.value().mask))
                notFiles << placeName(it.key()) + bit;
        }
        QVERIFY2(notFiles.isEmpty(),
                 qPrintable(QStringLiteral("bits the file gave, not the file's: ") + notFiles.join(QStringLiteral(", "))));
        const QStringList ofA = bitsOfFirst(now, f, a, b, fileGave);
        QVERIFY2(ofA.isEmpty(), qPrintable(QStringLiteral("A's bits: ") + ofA.join(QStringLiteral(", "))));
        QStringList notB;
        for (quint32 place : qAsConst(cutPlaces)) {
            QVERIFY2(bitCount(given.value(place).mask) == 0, qPrintable(placeName(place)));
            if (now.value(place) != b.value(place))
                notB << placeName(place);
        }
        QVERIFY2(notB.isEmpty(), qPrintable(QStringLiteral("not B's own: ") + notB.join(QStringLiteral(", "))));
    }

private:
    // One station per vehicle type for the import cases and the restores:
    // the whole set read once from the controller and written to "set.xml"
    // and "set.json"; the controller's store as it was then is kept
    // (stationStore).
    Station &station(int vehicle)
    {
        if (m_station && m_stationVehicle == vehicle)
            return *m_station;
        m_station.reset();
        m_station = std::make_unique<Station>(vehicle);
        m_stationVehicle = vehicle;
        Station &ref = *m_station;
        m_stationStore = storeOf(ref.sim.controller);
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
    AircraftStore m_stationStore;
};

QTEST_MAIN(TestInstallGuide)
#include "test_installguide.moc"
