// The basic-configuration tab against the simulated controller in-process:
// which sub-pages each vehicle gets, their titles and icons, the batch items
// laid over the sub-pages, and the "Basic" section of the parameter files
// with its import report.

#include "pagetestsupport.h"
#include "apptestsupport.h"
#include "basiccfgpageform.h"
#include "batchdriver.h"

#include "assigncameraform.h"
#include "assigncontrolform.h"
#include "mrassigncontrolform.h"
#include "ovcomlinkcfgform.h"
#include "ovlogger.h"
#include "ovparampage.h"
#include "ovresources.h"
#include "ovstratelinstance.h"
#include "ovtaskservosform.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QTranslator>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QStackedWidget>
#include <QtTest/QtTest>

#include <memory>

namespace {

using namespace apptest;

// Marks every text of one context, so a test sees which texts went through
// the translator and under which context.
class MarkingTranslator : public QTranslator
{
public:
    // Only the pointer is kept, so the context string has to outlive the translator; the tests
    // pass string literals.
    explicit MarkingTranslator(const char *context) : m_context(context) {}
    // A QTranslator with no file loaded reports itself empty, so this override makes it count as
    // holding translations even though it loads nothing.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char * = nullptr,
                      int = -1) const override
    {
        // A null result for any other context makes the lookup fall back to other translators or
        // to the source text, so only texts of the given context get marked.
        if (qstrcmp(context, m_context) != 0)
            return QString();
        // For example, the source text "MsgSubPageAssignCamera" comes back as
        // "<MsgSubPageAssignCamera>". The text is read as Latin-1, so the ids are expected to be
        // plain ASCII.
        return QStringLiteral("<") + QString::fromLatin1(sourceText) + QStringLiteral(">");
    }

private:
    const char *m_context;
};

// Device code of a family-5 board of each vehicle: every sub-page shows all
// of its groups there (the task servo page from firmware 2.19.0 on).
int family5Code(int vehicle)
{
    // Vehicle 1 gives 41 and 2 gives 42. Every other value, including 3 and out-of-range vehicles,
    // gives 43.
    return vehicle == 1 ? 41 : vehicle == 2 ? 42 : 43;
}

// The container as the main window wires it, on a controller in-process
// whose board the station has identified.
struct Rig
{
    // The order matters. The link is made first. The device is set before the form exists, so the
    // pages are built against an identified board. The title and task handler are then handed on
    // to the built pages. The seed sets the controllers apart when several rigs run in one test,
    // as in fileRoundTrip.
    explicit Rig(int vehicle, quint32 seed = 1)
        : link(vehicle, family5Code(vehicle), seed)
    {
        setDevice(family5Code(vehicle), 2, 19, 0);
        // The form gets the link's looper, so every page it wires talks to this in-process
        // controller.
        form.reset(new BasicCfgPageForm(nullptr, &link.looper, nullptr));
        form->setTitle(QStringLiteral("Basic"));
        form->setTaskHandler(&tasks);
        form->updateGNCVerType();
    }

    // Class names come in built order, which matches list and stack order, so the result can be
    // compared directly with expectedPages.
    QStringList classNames() const
    {
        QStringList names;
        for (int i = 0; i < form->builtCount(); ++i)
            names << QString::fromLatin1(form->builtPage(i)->metaObject()->className());
        return names;
    }
    // Returns the first built page that casts to T, matching subclasses too, or nullptr if none is
    // built.
    template <class T> T *page() const
    {
        for (int i = 0; i < form->builtCount(); ++i)
            if (auto *p = qobject_cast<T *>(form->builtPage(i)))
                return p;
        return nullptr;
    }
    // Unlike page<T>(), this matches the exact class name only, so a subclass never stands in for
    // the named page.
    KrPrivateWidget *pageNamed(const QString &cls) const
    {
        for (int i = 0; i < form->builtCount(); ++i)
            if (QLatin1String(form->builtPage(i)->metaObject()->className()) == cls)
                return form->builtPage(i);
        return nullptr;
    }

    // Every batch item of one direction through the container, answered.
    void runBatch(bool download) { runBatchItems(*form, link, download); }

    // Members are destroyed in reverse order. The form is therefore deleted before the task
    // recorder and the link whose looper it holds.
    apptest::FakeLink link;
    TaskRecorder tasks;
    std::unique_ptr<BasicCfgPageForm> form;
};

// This reads the shared singleton that cleanup() resets after every test, so tests that depend on
// it set it before building a Rig.
bool tiltRotorOn()
{
    return OvStratelInstance::instance()->tiltRotorFeature();
}

// Sub-pages built for each vehicle today, in creation order.
QStringList expectedPages(int vehicle)
{
    // Worked counts: vehicle 1 gives 9 pages and vehicle 2 gives 9. Vehicle 3 gives 10, or 11 with
    // the tilt-rotor feature. Vehicle 0 also gives 9, which unknownVehicleRunsNoItem relies on.
    QStringList pages{"InstallationGuideForm", "YokeTestForm"};
    if (vehicle == 1)
        pages << "MRControlLayoutForm";
    if (vehicle == 3)
        pages << "QPControlLayoutForm";
    if (vehicle == 3 && tiltRotorOn())
        pages << "TRCtrlAllocParaForm";
    pages << "BasicProfileFlightForm" << "YokeModeParaForm";
    // Any vehicle other than 2 or 3 gets the multirotor assignment page, including an unknown
    // vehicle 0.
    pages << (vehicle != 2 && vehicle != 3 ? "MRAssignControlForm" : "AssignControlForm");
    pages << "OvTaskServosForm" << "AssignCameraForm";
    if (vehicle != 1)
        pages << "RotateEletricStarterForm";
    pages << "OvComLinkCfgForm";
    return pages;
}

// The same pages in batch slot order (installation guide, flight profile, RC mode,
// camera, assignment, multirotor layout, engine, link, quad-plane layout, task servos,
// tilt-rotor allocation).
QStringList slotOrder(int vehicle)
{
    // YokeTestForm never appears here because it takes no part in batches. For vehicle 1 the
    // multirotor layout takes the place of the engine page, since vehicle 1 builds no starter
    // page.
    QStringList pages{"InstallationGuideForm", "BasicProfileFlightForm", "YokeModeParaForm",
                      "AssignCameraForm"};
    pages << (vehicle != 2 && vehicle != 3 ? "MRAssignControlForm" : "AssignControlForm");
    if (vehicle == 1)
        pages << "MRControlLayoutForm";
    else
        pages << "RotateEletricStarterForm";
    pages << "OvComLinkCfgForm";
    if (vehicle == 3)
        pages << "QPControlLayoutForm";
    // Task servos sit in the tenth slot, index 9, which is the slot executeReturnsThePagesResult
    // reads from blockCounts().
    pages << "OvTaskServosForm";
    if (vehicle == 3 && tiltRotorOn())
        pages << "TRCtrlAllocParaForm";
    return pages;
}

// Tag names of the direct child elements only, in document order; text and nested elements are
// ignored.
QStringList childNames(const QDomElement &e)
{
    QStringList names;
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        names << c.tagName();
    return names;
}

// Serialises a node with an indent of one, so two subtrees can be compared as text.
QString xmlOf(const QDomNode &n)
{
    QString s;
    QTextStream ts(&s);
    n.save(ts, 1);
    return s;
}

// There are 11 names for a 13-row table, so some rows share an icon. tableIsConsistent therefore
// compares sets rather than counts.
const QStringList kIconNames = {
    "installationguide", "YokeTest", "MRCtrlAlloc", "TRCtrlAlloc", "BasicProfileFlight",
    "YokeModePara", "AssignControl", "TaskServos", "AssignCamera", "TACHEleStarter", "ComLinkCfg"};

} // namespace

// Each private slot is one test function. The QtTest runner calls a slot's _data function first
// and runs the test once per row.
class TestBasicCfgPageForm : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test: registers resources, starts the shared suite fixture and
    // creates one work directory for the whole run.
    void initTestCase();
    // Runs after every test function, so feature flags and firmware version set by one test do not
    // leak into the next.
    void cleanup();

    void tableIsConsistent();
    void buildsSubPagesPerVehicle_data();
    void buildsSubPagesPerVehicle();
    void listRowShowsItsPage();
    void titlesCarryTranslatedPageNames();
    void iconsLoadInBothSets();
    void languageSwitchPicksIconSet();
    void batchCountAndIndexMapping_data();
    void batchCountAndIndexMapping();
    void executeReturnsThePagesResult();
    void unknownVehicleRunsNoItem();
    void batchModeAndHandlerReachThePages();
    void updateGNCVerTypeRefreshesDevicePages();
    void xmlExportWritesOneElementPerPage_data();
    void xmlExportWritesOneElementPerPage();
    void jsonExportHoldsEveryPagesObjects();
    void fileRoundTrip_data();
    void fileRoundTrip();
    void importReportsFailedPages_data();
    void importReportsFailedPages();
    void jsonImportReportCarriesPageLines();
    void importAsgCtrlSkipsOnlyTheFwQpAssignment();

private:
    SuiteFixture m_suite;
    std::unique_ptr<apptest::TempWorkDir> m_workDir;
};

void TestBasicCfgPageForm::initTestCase()
{
    // Resources must be registered before any icon path under ":/images" can be loaded.
    ovInitResources();
    QVERIFY(m_suite.start());
    m_workDir.reset(new apptest::TempWorkDir);
}

void TestBasicCfgPageForm::cleanup()
{
    OvStratelInstance *state = OvStratelInstance::instance();
    // These are the process-wide settings that tests change through the singleton; each is put
    // back to its off or default state.
    state->setTiltRotorFeature(false);
    state->setAdvancedFeature(false);
    state->setFirmwareVersion(tVer());
}

void TestBasicCfgPageForm::tableIsConsistent()
{
    // Rows that share a batch slot or a file position must never be built
    // together: the container lays items and elements over one page each.
    const QVector<BasicCfgPageForm::SubPage> &rows = BasicCfgPageForm::subPages();
    // The 13 rows are checked against the 11 distinct icons named in kIconNames.
    QCOMPARE(rows.size(), 13);
    QSet<QString> icons;
    for (const auto &row : rows)
        icons.insert(QString::fromLatin1(row.icon));
    QCOMPARE(icons, QSet<QString>(kIconNames.begin(), kIconNames.end()));

    // Vehicles 0 and 4 are covered as well, so the rule also holds for unknown or out-of-range
    // vehicle types.
    for (int vehicle = 0; vehicle <= 4; ++vehicle) {
        for (bool tilt : {false, true}) {
            QMap<int, int> slotUse, fileUse;
            for (const auto &row : rows) {
                if (!BasicCfgPageForm::rowApplies(row, vehicle, tilt))
                    continue;
                // A negative slot or file position means the row has no batch items or no file
                // element, so it is not counted.
                if (row.batchSlot >= 0)
                    ++slotUse[row.batchSlot];
                if (row.fileOrder >= 0)
                    ++fileUse[row.fileOrder];
            }
            for (int n : slotUse)
                QCOMPARE(n, 1);
            for (int n : fileUse)
                QCOMPARE(n, 1);
            // Every slot in use must also fit inside the fixed slot array the container counts
            // into.
            for (auto it = slotUse.cbegin(); it != slotUse.cend(); ++it)
                QVERIFY(it.key() < BasicCfgPageForm::SlotCount);
        }
    }
}

void TestBasicCfgPageForm::buildsSubPagesPerVehicle_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<bool>("tilt");
    QTest::newRow("MR") << 1 << false;
    QTest::newRow("FW") << 2 << false;
    QTest::newRow("QP") << 3 << false;
    QTest::newRow("QP tilt-rotor") << 3 << true;
}

void TestBasicCfgPageForm::buildsSubPagesPerVehicle()
{
    QFETCH(int, vehicle);
    QFETCH(bool, tilt);
    // Pages are chosen when the container is constructed, so the feature flags have to be set
    // before the Rig exists.
    OvStratelInstance::instance()->setTiltRotorFeature(tilt);
    OvStratelInstance::instance()->setAdvancedFeature(true);
    Rig rig(vehicle);
    BasicCfgPageForm &form = *rig.form;

    QCOMPARE(rig.classNames(), expectedPages(vehicle));
    const int n = form.builtCount();
    auto *list = form.findChild<QListWidget *>("listWidget_BasicGuideII");
    auto *stack = form.findChild<QStackedWidget *>();
    QVERIFY(list && stack);
    QCOMPARE(list->count(), n);
    QCOMPARE(stack->count(), n);
    // Every built page is wired as a container wires its pages; the RC
    // receiver test has a link of its own, not the looper.
    QCOMPARE(rig.link.looper.handlerCount(), n - 1);
    for (int i = 0; i < n; ++i) {
        QCOMPARE(stack->widget(i), form.builtPage(i));
        QCOMPARE(list->item(i), form.listItem(i));
        QVERIFY(form.builtPage(i)->advancedFeature);
        // builtRow maps a built index back to its table row, and subPage of that row must return
        // the same page object.
        QCOMPARE(form.subPage(form.builtRow(i)), form.builtPage(i));
        // YokeTestForm is not an OvParamPage, so the protocol and vehicle checks skip it.
        if (form.builtPage(i)->inherits("YokeTestForm"))
            continue;
        auto *page = qobject_cast<OvParamPage *>(form.builtPage(i));
        QVERIFY(page);
        QCOMPARE(page->protocol(), rig.link.protocol());
        QCOMPARE(page->vehicleType(), vehicle);
    }
    // Rows whose page is not built have no page, icon or stack entry.
    int withPage = 0;
    // Only rows whose page was built return one, so this count must equal the built count.
    for (int r = 0; r < BasicCfgPageForm::subPages().size(); ++r)
        withPage += form.subPage(r) ? 1 : 0;
    QCOMPARE(withPage, n);
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(stack->currentIndex(), 0);
    QCOMPARE(form.size(), QSize(904, 562));
    QCOMPARE(form.objectName(), QStringLiteral("BasicCfgPageForm"));
}

void TestBasicCfgPageForm::listRowShowsItsPage()
{
    Rig rig(1);
    auto *list = rig.form->findChild<QListWidget *>("listWidget_BasicGuideII");
    auto *stack = rig.form->findChild<QStackedWidget *>();
    // The loop walks rows from last to first, so each setCurrentRow is a real change that fires
    // the list's signal.
    for (int row = list->count() - 1; row >= 0; --row) {
        list->setCurrentRow(row);
        QCOMPARE(stack->currentIndex(), row);
        QCOMPARE(stack->currentWidget(), rig.form->builtPage(row));
    }
    // Without a current item the previous one's page stays.
    QVERIFY(QMetaObject::invokeMethod(rig.form.get(), "switchContentWidget",
                                      Q_ARG(QListWidgetItem *, nullptr),
                                      Q_ARG(QListWidgetItem *, list->item(2))));
    QCOMPARE(stack->currentIndex(), 2);
}

void TestBasicCfgPageForm::titlesCarryTranslatedPageNames()
{
    // The translator is installed only while the Rig is built, so the titles made at construction
    // carry the markings. Titles set after it is removed are plain.
    MarkingTranslator marks("BasicCfgPageForm");
    QCoreApplication::installTranslator(&marks);
    Rig rig(1);
    QCoreApplication::removeTranslator(&marks);

    const QMap<QString, QString> ids = {{"MRAssignControlForm", "MsgSubPageAssignControl"},
                                        {"OvTaskServosForm", "MsgSubPageTaskServos"},
                                        {"AssignCameraForm", "MsgSubPageAssignCamera"},
                                        {"OvComLinkCfgForm", "MsgSubPageComLinkCfg"}};
    for (auto it = ids.cbegin(); it != ids.cend(); ++it)
        QCOMPARE(rig.pageNamed(it.key())->title, "Basic: <" + it.value() + ">");
    QCOMPARE(rig.form->title, QStringLiteral("Basic"));
    // The stored title stays as given, while the window title comes from the translated
    // "MsgBasicConfigForm" text.
    QCOMPARE(rig.form->windowTitle(), QStringLiteral("<MsgBasicConfigForm>"));

    // A new title retitles every page.
    rig.form->setTitle(QStringLiteral("Base"));
    // With the translator gone, the page names stay as their untranslated ids after the new
    // prefix.
    QCOMPARE(rig.pageNamed("AssignCameraForm")->title, QStringLiteral("Base: MsgSubPageAssignCamera"));
    QCOMPARE(rig.pageNamed("OvComLinkCfgForm")->title, QStringLiteral("Base: MsgSubPageComLinkCfg"));
}

void TestBasicCfgPageForm::iconsLoadInBothSets()
{
    for (const QString &name : kIconNames) {
        for (bool chinese : {true, false}) {
            // For example, "YokeTest" in the English set maps to
            // ":/images/basicconfig/YokeTest-widget-icon-en.png".
            const QString path = BasicCfgPageForm::iconPath(name, chinese);
            QCOMPARE(path, ":/images/basicconfig/" + name
                               + (chinese ? "-widget-icon-cn.png" : "-widget-icon-en.png"));
            const QPixmap pixmap(path);
            QVERIFY2(!pixmap.isNull(), qPrintable(path));
            // Every icon in both sets has the same 80 by 76 size, which the caption offsets in
            // languageSwitchPicksIconSet rely on.
            QCOMPARE(pixmap.size(), QSize(80, 76));
            QVERIFY(!QIcon(path).isNull());
        }
    }
}

void TestBasicCfgPageForm::languageSwitchPicksIconSet()
{
    Rig rig(1);
    BasicCfgPageForm &form = *rig.form;
    // A tile passes only if its stored icon path is the one for the chosen set and the drawn
    // caption matches that file's pixels.
    auto iconsAre = [&form](bool chinese) {
        for (int i = 0; i < form.builtCount(); ++i) {
            const QString icon = QString::fromLatin1(
                BasicCfgPageForm::subPages().at(form.builtRow(i)).icon);
            const QString path = BasicCfgPageForm::iconPath(icon, chinese);
            QListWidgetItem *item = form.listItem(i);
            if (item->data(BasicCfgPageForm::IconPathRole).toString() != path)
                return false;
            // The set's caption as drawn, at its distance from the bottom
            // edge, whatever height the list gives its tiles.
            const QImage::Format f = QImage::Format_ARGB32_Premultiplied;
            const QSize size = item->sizeHint();
            const QImage shown = item->icon().pixmap(size).toImage().convertToFormat(f);
            // The caption occupies y 57 to 72 of the 76-pixel picture, 4 pixels above its bottom.
            // Shifting by height minus 76 keeps that distance: a 90-pixel tile moves the rectangle
            // down 14, to y 71.
            const QRect caption(6, 57, 68, 15);
            if (shown.size() != size
                || shown.copy(caption.translated(0, size.height() - 76))
                       != QImage(path).convertToFormat(f).copy(caption))
                return false;
        }
        return true;
    };
    // The two sets are different pictures, so the check below tells them apart.
    QVERIFY(QImage(BasicCfgPageForm::iconPath("AssignCamera", true))
            != QImage(BasicCfgPageForm::iconPath("AssignCamera", false)));

    QVERIFY(iconsAre(true)); // built with the Chinese set
    QTranslator translator;
    QMap<QString, QString> files;
    // The language actions need a translator and a language-file map to work with. Both point at
    // locals here, and the map is empty.
    form.translator = &translator;
    form.languageFiles = &files;

    form.onActionEnglishTriggered();
    QCOMPARE(form.language, QStringLiteral("en_US"));
    QVERIFY(iconsAre(false));
    form.onActionChineseTriggered();
    QVERIFY(iconsAre(true));
    // Only "zh_CN" exactly picks the Chinese set.
    form.language = QStringLiteral("zh_cn");
    form.retranslate();
    QVERIFY(iconsAre(false));
    // removeTranslator simply returns false when the translator was never installed, so this is
    // harmless whatever the actions did.
    QCoreApplication::removeTranslator(&translator);
}

void TestBasicCfgPageForm::batchCountAndIndexMapping_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<bool>("download");
    for (int vehicle : {1, 2, 3}) {
        const QByteArray name = vehicle == 1 ? "MR" : vehicle == 2 ? "FW" : "QP";
        QTest::newRow(name + " download") << vehicle << true;
        QTest::newRow(name + " upload") << vehicle << false;
    }
}

void TestBasicCfgPageForm::batchCountAndIndexMapping()
{
    QFETCH(int, vehicle);
    QFETCH(bool, download);
    Rig rig(vehicle);
    // An upload needs values to send, so the download batch runs first to fill the pages from the
    // controller.
    if (!download)
        rig.runBatch(true); // data to upload
    BasicCfgPageForm &form = *rig.form;
    form.setBatchMode(download ? DownUpTaskItem::DownloadAll : DownUpTaskItem::UploadAll);

    // The count is the sum of the pages' counts, laid out in slot order.
    QVector<QPair<KrPrivateWidget *, int>> items; // page, local index
    int sum = 0;
    for (const QString &cls : slotOrder(vehicle)) {
        KrPrivateWidget *page = rig.pageNamed(cls);
        const int n = dynamic_cast<DownUpTaskItem *>(page)->blockCount(download);
        for (int local = 0; local < n; ++local)
            items.append(qMakePair(page, local));
        sum += n;
    }
    QVERIFY(sum > 0);
    QCOMPARE(form.blockCount(download), sum);

    for (int g = 0; g < sum; ++g) {
        rig.tasks.done.clear();
        rig.tasks.failed.clear();
        // Recording the send count first lets this item's messages be cut out of the link's full
        // log.
        const int sentBefore = rig.link.sent.size();
        QVERIFY2(form.execute(download, g), qPrintable(QString::number(g)));
        const QString title = form.blockTitle;
        // pump delivers the queued exchange, so the task handler gets its done or failed report.
        rig.link.pump();
        const QList<QByteArray> viaContainer = rig.link.sent.mid(sentBefore);
        // The item reached its page, which reported it to the handler.
        KrPrivateWidget *page = items.at(g).first;
        QVERIFY(title.startsWith(page->title + QStringLiteral(": ")));
        QCOMPARE(rig.tasks.done.size(), 1);
        QVERIFY(rig.tasks.failed.isEmpty());
        QVERIFY(rig.tasks.done.first().startsWith(page->title + QStringLiteral(": ")));

        // The page itself, told the local index, does the same.
        const int sentMid = rig.link.sent.size();
        // Running the same local index on the page directly must send byte-identical messages.
        // This shows the container only forwards, without changing the item.
        QVERIFY(dynamic_cast<DownUpTaskItem *>(page)->execute(download, items.at(g).second));
        QCOMPARE(page->taskTitle(), title);
        rig.link.pump();
        QCOMPARE(rig.link.sent.mid(sentMid), viaContainer);
    }

    // Past the end and before the start: nothing runs.
    for (int bad : {sum, sum + 1, sum + 300, -1, -sum}) {
        form.blockTitle = QStringLiteral("unchanged");
        QVERIFY2(!form.execute(download, bad), qPrintable(QString::number(bad)));
        QCOMPARE(form.blockTitle, QStringLiteral("unchanged"));
        QCOMPARE(rig.link.pump(), 0);
    }
}

void TestBasicCfgPageForm::executeReturnsThePagesResult()
{
    // The counts were taken on a family-5 board; then the station learns of
    // a board without task servo outputs. The last item still maps to the
    // task servo page, which has no such item any more.
    Rig rig(1);
    BasicCfgPageForm &form = *rig.form;
    form.setBatchMode(DownUpTaskItem::DownloadAll);
    // For vehicle 1, task servos occupy the last slot in use, so total - 1 is the task servo
    // page's last item.
    const int total = form.blockCount(true);
    QVERIFY(rig.page<OvTaskServosForm>()->blockCount(true) > 0);
    QVERIFY(form.execute(true, total - 1));
    rig.link.pump();

    // The board changes while the container keeps the old total, so the stale index still lands on
    // the task servo page.
    setDevice(23, 2, 19, 0);
    form.updateGNCVerType();
    QCOMPARE(rig.page<OvTaskServosForm>()->blockCount(true), 0);
    // The container passes on the page's false result, and no message goes out.
    QVERIFY(!form.execute(true, total - 1));
    QCOMPARE(rig.link.pump(), 0);
    // A fresh count leaves that page out.
    int sum = 0;
    for (int i = 0; i < form.builtCount(); ++i)
        if (auto *item = dynamic_cast<DownUpTaskItem *>(form.builtPage(i)))
            sum += item->blockCount(true);
    // A recount after the device change matches the per-page sum, with the task servo page now
    // contributing 0.
    QCOMPARE(form.blockCount(true), sum);
    QCOMPARE(form.blockCounts()[9], 0); // the task servo slot
}

void TestBasicCfgPageForm::unknownVehicleRunsNoItem()
{
    // A looper without a protocol: no vehicle type. The multirotor
    // assignment page stands in the assignment slot, and nothing executes.
    MsgLooper looper;
    BasicCfgPageForm form(nullptr, &looper, nullptr);
    QVERIFY(form.findChild<MRAssignControlForm *>());
    QVERIFY(!form.findChild<AssignControlForm *>());
    // The 9 pages match expectedPages(0): the multirotor assignment page plus the starter page,
    // which is added for every vehicle but 1.
    QCOMPARE(form.builtCount(), 9);
    const int total = form.blockCount(true);
    // The range -1 to total covers both out-of-range ends and every counted index; none executes.
    for (int g = -1; g <= total; ++g)
        QVERIFY(!form.execute(true, g));
}

void TestBasicCfgPageForm::batchModeAndHandlerReachThePages()
{
    Rig rig(2);
    BasicCfgPageForm &form = *rig.form;
    // Only the pages get the handler from setTaskHandler; the container's own field stays null.
    QVERIFY(!form.taskHandler); // the container reports nothing itself
    form.setBatchMode(DownUpTaskItem::UploadAll);
    QCOMPARE(form.batchMode, int(DownUpTaskItem::UploadAll));
    // Every page but the RC receiver test takes part in batches.
    QVector<DownUpTaskItem *> tasks;
    for (int i = 0; i < form.builtCount(); ++i)
        if (auto *task = dynamic_cast<DownUpTaskItem *>(form.builtPage(i)))
            tasks << task;
    // This is one less than the built count, for YokeTestForm.
    QCOMPARE(tasks.size(), form.builtCount() - 1);
    for (DownUpTaskItem *task : qAsConst(tasks)) {
        QCOMPARE(task->taskHandler, static_cast<IDownUpTaskHandler *>(&rig.tasks));
        QCOMPARE(task->batchMode, int(DownUpTaskItem::UploadAll));
    }
    // Switching back to Manual reaches every page too, so the mode is forwarded each time it is
    // set, not only once.
    form.setBatchMode(DownUpTaskItem::Manual);
    for (DownUpTaskItem *task : qAsConst(tasks))
        QCOMPARE(task->batchMode, int(DownUpTaskItem::Manual));
}

void TestBasicCfgPageForm::updateGNCVerTypeRefreshesDevicePages()
{
    Rig rig(1);
    // A device of family 7 with firmware 3.1.2 replaces the family-5 board the Rig identified.
    setDevice(80, 3, 1, 2); // family 7
    rig.form->updateGNCVerType();
    for (const char *cls : {"AssignCameraForm", "MRAssignControlForm", "OvTaskServosForm"}) {
        KrPrivateWidget *page = rig.pageNamed(cls);
        // The device-dependent pages take the new family, device code and minor version.
        QCOMPARE(page->hardwareType, 7);
        QCOMPARE(int(page->firmwareVersion.deviceCode), 80);
        QCOMPARE(int(page->firmwareVersion.minor), 1);
    }
    // The link page is not one of the device-dependent pages.
    QCOMPARE(rig.pageNamed("OvComLinkCfgForm")->hardwareType, 0);
    // The link page keeps the values it had after the first update as well, so it is never
    // refreshed by updateGNCVerType.
    QCOMPARE(int(rig.pageNamed("OvComLinkCfgForm")->firmwareVersion.deviceCode), 0xFF);
}

void TestBasicCfgPageForm::xmlExportWritesOneElementPerPage_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<QStringList>("elements");
    // Each row lists the file elements in the order the container writes them. MR has a multirotor
    // allocation but no starter, FW has a starter but no allocation, and QP has both. No
    // tilt-rotor element appears.
    QTest::newRow("MR") << 1
                        << QStringList{"BasicProfileFlight", "InstallationGuide", "Camera", "YokeMode",
                                       "TaskServos", "MRAssignControl", "MRControlAllocation", "ComLink"};
    QTest::newRow("FW") << 2 << QStringList{"BasicProfileFlight", "InstallationGuide", "Camera", "YokeMode",
                                            "TaskServos", "AssignControl", "TachometerElectricStarter",
                                            "ComLink"};
    QTest::newRow("QP") << 3 << QStringList{"BasicProfileFlight", "InstallationGuide", "Camera", "YokeMode",
                                            "TaskServos", "AssignControl", "QPControlAllocation",
                                            "TachometerElectricStarter", "ComLink"};
}

void TestBasicCfgPageForm::xmlExportWritesOneElementPerPage()
{
    QFETCH(int, vehicle);
    QFETCH(QStringList, elements);
    Rig rig(vehicle);
    // The pages are filled from the controller first, so each element gets content to write.
    rig.runBatch(true);

    QDomDocument doc;
    QDomElement root = doc.createElement("GNCParameters");
    doc.appendChild(root);
    QDomElement basic = doc.createElement("Basic");
    root.appendChild(basic);
    // An element already in the section is filled, not doubled.
    basic.appendChild(doc.createElement("ComLink"));
    QVERIFY(rig.form->exportToXml(basic, doc));

    QStringList expected = elements;
    expected.removeAll("ComLink");
    expected.prepend("ComLink");
    QCOMPARE(childNames(basic), expected);
    // The export adds nothing outside the section it was given.
    QVERIFY(childNames(root) == QStringList{"Basic"});

    // Each element holds what its page writes.
    const QMap<QString, QString> pageOf = {{"BasicProfileFlight", "BasicProfileFlightForm"},
                                           {"InstallationGuide", "InstallationGuideForm"},
                                           {"YokeMode", "YokeModeParaForm"},
                                           {"TachometerElectricStarter", "RotateEletricStarterForm"},
                                           {"Camera", "AssignCameraForm"},
                                           {"TaskServos", "OvTaskServosForm"},
                                           {"MRAssignControl", "MRAssignControlForm"},
                                           {"AssignControl", "AssignControlForm"},
                                           {"MRControlAllocation", "MRControlLayoutForm"},
                                           {"QPControlAllocation", "QPControlLayoutForm"},
                                           {"ComLink", "OvComLinkCfgForm"}};
    // Each page exports into a document of its own, and the container's element of the same name
    // must serialise identically.
    for (const QString &name : elements) {
        QDomDocument own;
        QDomElement e = own.createElement(name);
        own.appendChild(e);
        rig.pageNamed(pageOf.value(name))->exportToXml(e, own);
        QVERIFY(e.hasChildNodes());
        QCOMPARE(xmlOf(basic.firstChildElement(name)), xmlOf(e));
    }
}

void TestBasicCfgPageForm::jsonExportHoldsEveryPagesObjects()
{
    Rig rig(1);
    rig.runBatch(true);
    // A key already in the root must survive, so the export adds keys without replacing the
    // object.
    QJsonObject root;
    root.insert("Header", QJsonObject{{"Version", 1}});
    QVERIFY(rig.form->exportToJson(root));

    QJsonObject expected{{"Header", QJsonObject{{"Version", 1}}}};
    // The expected object is built by calling each page's own export in file order on a copy that
    // has the same header.
    for (const char *cls :
         {"BasicProfileFlightForm", "InstallationGuideForm", "AssignCameraForm", "YokeModeParaForm",
          "OvTaskServosForm", "MRAssignControlForm", "MRControlLayoutForm", "OvComLinkCfgForm"})
        rig.pageNamed(cls)->exportToJson(expected);
    QCOMPARE(root, expected);
    // The header plus page keys make more than four keys, so an export that wrote nothing would
    // not pass.
    QVERIFY(root.size() > 4);
}

void TestBasicCfgPageForm::fileRoundTrip_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<bool>("json");
    for (int vehicle : {1, 2, 3}) {
        const QByteArray name = vehicle == 1 ? "MR" : vehicle == 2 ? "FW" : "QP";
        QTest::newRow(name + " XML") << vehicle << false;
        QTest::newRow(name + " JSON") << vehicle << true;
    }
}

void TestBasicCfgPageForm::fileRoundTrip()
{
    // Read everything from one controller and save it; a station on another
    // controller loads the file without a report and saves the same blocks
    // with the same versions; a third station loading that file saves it
    // unchanged.
    QFETCH(int, vehicle);
    QFETCH(bool, json);
    // Seeds 7, 8 and 9 give three different controllers, so an import cannot pass only because the
    // values already match.
    Rig first(vehicle, 7);
    first.runBatch(true);
    QVERIFY(first.tasks.failed.isEmpty());
    Rig second(vehicle, 8);
    Rig third(vehicle, 9);

    if (json) {
        QJsonObject saved;
        first.form->exportToJson(saved);
        QVERIFY(second.form->importFromJson(saved));
        QCOMPARE(second.form->importReport(), QString());
        QJsonObject again;
        second.form->exportToJson(again);
        QCOMPARE(again.keys(), saved.keys());
        for (const QString &key : saved.keys())
            QCOMPARE(again.value(key).toObject().value("VerNo"),
                     saved.value(key).toObject().value("VerNo"));
        QVERIFY(third.form->importFromJson(again));
        QJsonObject third3;
        third.form->exportToJson(third3);
        QCOMPARE(third3, again);
    } else {
        // The section is created inside the caller's document, so the returned element stays valid
        // while that document lives.
        auto exported = [](BasicCfgPageForm &form, QDomDocument &doc) {
            QDomElement basic = doc.createElement("Basic");
            doc.appendChild(basic);
            form.exportToXml(basic, doc);
            return basic;
        };
        QDomDocument doc1, doc2, doc3;
        const QDomElement saved = exported(*first.form, doc1);
        QVERIFY(second.form->importFromXml(saved));
        QCOMPARE(second.form->importReport(), QString());
        const QDomElement again = exported(*second.form, doc2);
        QCOMPARE(childNames(again), childNames(saved));
        QVERIFY(third.form->importFromXml(again));
        exported(*third.form, doc3);
        // Comparing whole documents as text checks element order, attributes and values at once.
        QCOMPARE(doc3.toString(), doc2.toString());
    }

    // What was imported goes up through a batch upload: every item runs
    // and is reported once.
    const int items = second.form->blockCount(false);
    QVERIFY(items > 0);
    second.runBatch(false);
    QCOMPARE(second.tasks.done.size() + second.tasks.failed.size(), items);
}

void TestBasicCfgPageForm::importReportsFailedPages_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<QStringList>("removed");
    QTest::addColumn<QString>("report");
    // Each failing page adds a two-space-indented line with its name id. Per the expected strings,
    // most also add a second "  " line for the page's own text, which is empty here, while the
    // link page adds only its name line.
    QTest::newRow("MR empty section")
        << 1 << QStringList{"Camera", "TaskServos", "MRAssignControl", "ComLink"}
        << "  MsgCamera\n  \n  MsgTaskServos\n  \n  MsgAssignControl\n  \n  MsgComLink\n";
    QTest::newRow("MR without camera")
        << 1 << QStringList{"Camera"} << "  MsgCamera\n  \n";
    QTest::newRow("MR without link") << 1 << QStringList{"ComLink"} << "  MsgComLink\n";
    QTest::newRow("MR without assignment")
        << 1 << QStringList{"MRAssignControl"} << "  MsgAssignControl\n  \n";
    QTest::newRow("FW empty section")
        << 2 << QStringList{"Camera", "TaskServos", "ComLink"}
        << "  MsgCamera\n  \n  MsgTaskServos\n  \n  MsgComLink\n";
    QTest::newRow("QP without task servos")
        << 3 << QStringList{"TaskServos"} << "  MsgTaskServos\n  \n";
}

void TestBasicCfgPageForm::importReportsFailedPages()
{
    QFETCH(int, vehicle);
    QFETCH(QStringList, removed);
    QFETCH(QString, report);
    Rig first(vehicle, 3);
    first.runBatch(true);
    QDomDocument doc;
    QDomElement basic = doc.createElement("Basic");
    doc.appendChild(basic);
    first.form->exportToXml(basic, doc);
    for (const QString &name : removed)
        basic.removeChild(basic.firstChildElement(name));

    Rig second(vehicle, 4);
    // A missing element makes the import return false and fills the report.
    QVERIFY(!second.form->importFromXml(basic));
    QCOMPARE(second.form->importReport(), report);

    // A page whose element is missing shows its groups as not synchronised;
    // a page that read its element shows them synchronised.
    auto *cameraGroup = second.page<AssignCameraForm>()->findChild<QGroupBox *>(
        "groupBox_CameraInfoCtrlPara");
    // The camera group's colour shows whether its page read an element: unsynced when the camera
    // element was removed, synced otherwise.
    QCOMPARE(groupColor(cameraGroup), removed.contains("Camera")
                                          ? KrPrivateWidget::unsyncedColor()
                                          : KrPrivateWidget::syncedColor());
}

void TestBasicCfgPageForm::jsonImportReportCarriesPageLines()
{
    // Every page fails on an empty file; each report line is followed by the
    // page's own list of missing blocks.
    Rig rig(1);
    // An empty object leaves all eight file pages of vehicle 1 without data, so each one adds to
    // the report.
    QVERIFY(!rig.form->importFromJson(QJsonObject()));
    QString expected;
    const QList<QPair<const char *, const char *>> order = {
        {"BasicProfileFlightForm", "MsgBasicProfileFlight"},
        {"InstallationGuideForm", "MsgInstallationGuide"},
        {"AssignCameraForm", "MsgCamera"},
        {"YokeModeParaForm", "MsgYokeMode"},
        {"OvTaskServosForm", "MsgTaskServos"},
        {"MRAssignControlForm", "MsgAssignControl"},
        {"MRControlLayoutForm", "MsgMRControlAllocation"},
        {"OvComLinkCfgForm", "MsgComLink"}};
    for (const auto &p : order) {
        const QString pageLines = rig.pageNamed(p.first)->errorText;
        // Each page's own text starts with four spaces, and the container's "  " prefix indents it
        // further under the page's name line.
        QVERIFY2(pageLines.startsWith("    "), p.first);
        expected += QString("  %1\n  %2\n").arg(p.second, pageLines);
    }
    QCOMPARE(rig.form->importReport(), expected);

    // The next import starts a new report.
    QJsonObject saved;
    rig.runBatch(true);
    rig.form->exportToJson(saved);
    QVERIFY(rig.form->importFromJson(saved));
    // A successful import clears the report left by the earlier failed one.
    QCOMPARE(rig.form->importReport(), QString());
}

void TestBasicCfgPageForm::importAsgCtrlSkipsOnlyTheFwQpAssignment()
{
    // Across the table: the flag decides only the FW/QP assignment row.
    const auto &rows = BasicCfgPageForm::subPages();
    for (int vehicle = 1; vehicle <= 3; ++vehicle) {
        for (bool tilt : {false, true}) {
            for (const auto &row : rows) {
                const bool with = BasicCfgPageForm::rowImported(row, vehicle, tilt, true);
                const bool without = BasicCfgPageForm::rowImported(row, vehicle, tilt, false);
                const bool fwqpAssignment = QLatin1String(row.xmlElement) == "AssignControl";
                // With the flag set, a row is imported exactly when it applies to the vehicle and
                // has a file position.
                QCOMPARE(with, BasicCfgPageForm::rowApplies(row, vehicle, tilt)
                                   && row.fileOrder >= 0);
                // Clearing the flag drops only the AssignControl row for vehicles 2 and 3. For
                // example, for vehicle 2 that row gives with true and without false; for vehicle 1
                // the row does not apply, so both are false.
                QCOMPARE(without, with && !(fwqpAssignment && vehicle != 1));
            }
        }
    }

    // A multirotor import reads its assignment page whatever the flag says.
    Rig rig(1);
    // The flag is cleared and the section is empty. The report still naming the assignment page
    // shows the multirotor page was tried anyway.
    rig.form->importAsgCtrl = false;
    QDomDocument doc;
    QDomElement basic = doc.createElement("Basic");
    doc.appendChild(basic);
    QVERIFY(!rig.form->importFromXml(basic));
    QVERIFY(rig.form->importReport().contains("  MsgAssignControl\n"));
}

// Generates main, which creates the application object and runs the test slots in declaration
// order.
QTEST_MAIN(TestBasicCfgPageForm)
#include "test_basiccfgpageform.moc"
