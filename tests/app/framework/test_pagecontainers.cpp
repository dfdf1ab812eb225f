// The page container on stub pages: which rows are built, the batch index
// laid over the pages' counts, file order and sections, the import report,
// device information, plane mark and the telemetry snapshot; then the row
// tables of the advanced, multirotor, fixed-wing and extension tabs per
// vehicle type, each row's page stood in for by a stub.

#include "fakelink.h"
#include "pagetestsupport.h"

#include "advancedcfgpageform.h"
#include "dispatchedtelemetrydata.h"
#include "fwparacfgpageform.h"
#include "mrparacfgpageform.h"
#include "msglooper.h"
#include "otherinfopageform.h"
#include "ovother2paramcfgpageform.h"
#include "ovpagecontainer.h"
#include "ovresources.h"
#include "ovstratelinstance.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QStackedWidget>
#include <QtTest/QtTest>

#include <algorithm>
#include <memory>

namespace {

using Row = OvPageContainer::Row;
using I = OvPageContainer::ImportOp;
using L = OvPageContainer::PageLines;

// What the stub pages were asked, in order: "<what> <id> [detail]".
QStringList g_log;

// A page kind in a container test: it answers with what the test set and
// logs what it was asked. Its id is the row's icon name.
class StubPage : public KrPrivateWidget, public DownUpTaskItem
{
    Q_OBJECT
public:
    // Passes parent and looper straight to the base; the containers' factories build the stubs
    // through this constructor.
    StubPage(QWidget *parent, MsgLooper *looper) : KrPrivateWidget(parent, looper) {}

    void retranslate() override { g_log << "retranslate " + id; }
    // Appends a Stub element holding the id, so an export shows which page wrote into which
    // element. It appends even when exportOk is false and only then reports the result.
    bool exportToXml(QDomElement &parent, QDomDocument &doc) override
    {
        QDomElement e = doc.createElement(QStringLiteral("Stub"));
        e.appendChild(doc.createTextNode(id));
        parent.appendChild(e);
        return exportOk;
    }
    // Writes the id as a key of whatever object it is given, so the key's place in the result
    // shows whether the container nested the page's object (RObj, MRAttitude) or not.
    bool exportToJson(QJsonObject &root) override
    {
        root.insert(id, QJsonObject{{"VerNo", 1}});
        return exportOk;
    }
    // The plain imports log the tag of the element they were handed, which shows whether the
    // container passed the section itself or a child of it.
    bool importFromXml(const QDomElement &e) override { return imported("xml", e.tagName()); }
    bool importFromJson(const QJsonObject &) override { return imported("json", QString()); }
    // With apply false the && stops before imported runs, so nothing is logged and the result is
    // false.
    bool importFromXmlReport(const QDomElement &e, bool apply) override
    {
        return apply && imported("xmlReport", e.tagName());
    }
    bool importFromJsonReport(const QJsonObject &, bool apply) override
    {
        return apply && imported("jsonReport", QString());
    }
    void refreshDeviceInfo() override { g_log << "device " + id; }

    // Calls the base first so its own state changes still happen (the mode is stored and taskIndex
    // reset), then logs, so the tests can read the order in which the container reached the pages.
    void setBatchMode(int mode) override
    {
        DownUpTaskItem::setBatchMode(mode);
        g_log << QStringLiteral("mode %1 %2").arg(id).arg(mode);
    }
    // Returns count for both directions; blockCount(true) and blockCount(false) give the same
    // number.
    int blockCount(bool) override { return count; }
    // Sets blockTitle from the local index, so batchIndexMapping can see the container build its
    // own blockTitle from the page's after a run.
    bool execute(bool, int index) override
    {
        g_log << QStringLiteral("execute %1 %2").arg(id).arg(index);
        blockTitle = QStringLiteral("item %1").arg(index);
        return executeOk;
    }

    QString id;
    int count = 1;
    bool executeOk = true;
    bool exportOk = true;
    // Imports fail by default, so a test must switch each page to success; a failed page adds its
    // header and possibly its errorText to the container's report.
    bool importOk = false;

public slots:
    // deviceInfoAndPlaneMark expects only the row marked planeMarkReceiver to reach this slot.
    void updatePlaneMark() { g_log << "planeMark " + id; }

private:
    // Logs "op id element". trimmed drops the trailing space when the element is empty, as in the
    // JSON imports, giving lines such as "json q".
    bool imported(const char *op, const QString &element)
    {
        g_log << QStringLiteral("%1 %2 %3").arg(QLatin1String(op), id, element).trimmed();
        return importOk;
    }
};

// A stub page that draws live charts.
class ChartStubPage : public StubPage
{
    Q_OBJECT
public:
    using StubPage::StubPage;
    DispatchedTelemetryData last;
    int snapshots = 0;

public slots:
    // Copies the snapshot and counts the calls; telemetryReachesChartPages expects one call per
    // emit, carrying the fields as sent.
    void onDispatchTelemetry(DispatchedTelemetryData &data)
    {
        last = data;
        ++snapshots;
    }
};

// Every row's factory replaced by a stub's.
QVector<Row> stubbed(QVector<Row> rows)
{
    // The table is taken by value and only its factories are replaced, so the rows keep their real
    // titles, icons, conditions and file settings.
    for (Row &row : rows)
        row.factory = &OvPageContainer::make<StubPage>;
    return rows;
}

// The stubs learn their ids (the rows' icon names); every page fails its
// imports with one line of its own.
void nameStubs(OvPageContainer &c)
{
    // builtPage(i) is the i-th built page and builtRow(i) its index in rows(); the two differ once
    // a row is skipped. The cast holds because every factory used in these tests makes a StubPage.
    for (int i = 0; i < c.builtCount(); ++i) {
        auto *stub = static_cast<StubPage *>(c.builtPage(i));
        stub->id = QLatin1String(c.rows().at(c.builtRow(i)).icon);
        // One line indented four spaces, the page line that reportOf reproduces.
        stub->errorText = QStringLiteral("    E ") + stub->id + QLatin1Char('\n');
    }
}

QStringList listIcons(const OvPageContainer &c)
{
    QStringList icons;
    for (int i = 0; i < c.listWidget()->count(); ++i) {
        const QString path = c.listWidget()->item(i)->data(OvPageContainer::IconPathRole).toString();
        // Cuts an icon path such as ":/images/basicconfig/TaskServos-widget-icon-cn.png" down to
        // "TaskServos": the last path segment, up to "-widget-icon".
        icons << path.section(QLatin1Char('/'), -1).section(QStringLiteral("-widget-icon"), 0, 0);
    }
    return icons;
}

// The entries of g_log that start with `what`, without it.
QStringList logged(const QString &what)
{
    QStringList out;
    // For what = "mode", the line "mode y 1" gives "y 1". A space must follow the word, so a line
    // like "modes ..." is skipped.
    for (const QString &line : qAsConst(g_log))
        if (line.startsWith(what + QLatin1Char(' ')))
            out << line.mid(what.size() + 1);
    return out;
}

QStringList childNames(const QDomElement &e)
{
    QStringList names;
    // Only element children are listed, in document order; text nodes are skipped.
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        names << c.tagName();
    return names;
}

// A container of the test's own rows.
class TestContainer : public OvPageContainer
{
public:
    // Builds the pages and names the stubs during construction, so a test gets a ready container.
    // Which rows are built depends on the looper passed in and on the behaviour flags.
    TestContainer(MsgLooper *looper, const QVector<Row> &rows, unsigned behaviour = 0)
        : OvPageContainer(nullptr, looper, frame(behaviour), rows)
    {
        buildPages();
        nameStubs(*this);
    }
    // Every test container shares this frame, including the icon folder ":/images/basicconfig/"
    // and the window title "MsgTestForm" that titlesAndIcons checks; only the behaviour flags
    // differ between tests.
    static Frame frame(unsigned behaviour)
    {
        return {"TestContainer", "TestContainer", "MsgTestForm", ":/images/basicconfig/",
                Frame::Shape::Placed, "list", PlainListStyle, 0, 0, 80, 562, "area", 81, 1, 821,
                561, "layout", "stack", nullptr, behaviour};
    }
    // Returns null when no built page has the id, for example for a row that did not apply.
    StubPage *stub(const QString &id) const
    {
        for (int i = 0; i < builtCount(); ++i)
            if (static_cast<StubPage *>(builtPage(i))->id == id)
                return static_cast<StubPage *>(builtPage(i));
        return nullptr;
    }

    // A negative value defers to the base's count of scanned batch slots; batchIndexMapping sets 2
    // to leave the third slot unscanned.
    int scanned = -1;
    // importGate's answer; when it is false, imports leave out the rows marked gated(), as
    // containerBehaviours shows.
    bool gate = true;

protected:
    int batchSlotsScanned() const override
    {
        return scanned >= 0 ? scanned : OvPageContainer::batchSlotsScanned();
    }
    bool importGate() const override { return gate; }
};

// A row with the stub factory and no vehicle condition; on(), batch(), file() and the other calls
// chain further settings onto it.
Row stubRow(const char *icon, const char *title = "MsgSubPageStub")
{
    return Row::page(icon, title).make(&OvPageContainer::make<StubPage>);
}

// The expected report of failed page imports: "id" a line of its own,
// "id+" also the page's lines (as the stubs write them).
QString reportOf(const QString &spec, const QStringList &pages, bool asIs)
{
    // spec lists the report's headers in file order, e.g. "MsgA MsgB+". Each header becomes a line
    // indented two spaces, and a trailing + adds the page's own line, matched to pages by
    // position. With asIs that line goes in unchanged; otherwise two more spaces go before it and
    // a blank line after it. So pages {a, b} give "  MsgA\n  MsgB\n      E b\n\n".
    QString out;
    const QStringList items = spec.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int i = 0; i < items.size(); ++i) {
        QString id = items.at(i);
        const bool lines = id.endsWith(QLatin1Char('+'));
        if (lines)
            id.chop(1);
        out += QStringLiteral("  ") + id + QLatin1Char('\n');
        if (lines) {
            const QString own = QStringLiteral("    E ") + pages.at(i) + QLatin1Char('\n');
            out += asIs ? own : QStringLiteral("  ") + own + QLatin1Char('\n');
        }
    }
    return out;
}

enum Kind { Advanced, Multirotor, FixedWing, Extension };

// Builds the real container class on its real row table with every factory stubbed. The extension
// form gets its pages only from initPages; the other kinds have them once constructed, since
// nameStubs runs straight after.
std::unique_ptr<OvPageContainer> makeContainer(Kind kind, MsgLooper *looper)
{
    std::unique_ptr<OvPageContainer> c;
    switch (kind) {
    case Advanced:
        c.reset(new AdvancedCfgPageForm(nullptr, looper, stubbed(AdvancedCfgPageForm::pageRows())));
        break;
    case Multirotor:
        c.reset(new MRParaCfgPageForm(nullptr, looper, stubbed(MRParaCfgPageForm::pageRows())));
        break;
    case FixedWing:
        c.reset(new FWParaCfgPageForm(nullptr, looper, stubbed(FWParaCfgPageForm::pageRows())));
        break;
    case Extension: {
        auto *e = new OvOther2ParamCfgPageForm(nullptr, looper,
                                               stubbed(OvOther2ParamCfgPageForm::pageRows()));
        e->initPages(nullptr);
        c.reset(e);
        break;
    }
    }
    nameStubs(*c);
    return c;
}

QStringList words(const char *text)
{
    // Splits on single spaces and drops empty pieces, so doubled spaces in the table strings do no
    // harm.
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

class TestPageContainers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // The base.
    void buildsTheRowsThatApply_data();
    void buildsTheRowsThatApply();
    void titlesAndIcons();
    void batchIndexMapping_data();
    void batchIndexMapping();
    void fileOrderAndSections();
    void importReport_data();
    void importReport();
    void containerBehaviours();
    void deviceInfoAndPlaneMark();
    void telemetryReachesChartPages();

    // The tables.
    void containerTables_data();
    void containerTables();
    void advancedImportOperations();
    void multirotorAttitudeWritesItsOwnObject();
    void fixedWingRunsNoItemForOtherTypes();
    void everyIconLoads();
};

void TestPageContainers::initTestCase()
{
    // Runs once before the first test; the icon checks load pixmaps from resource paths.
    ovInitResources();
}

void TestPageContainers::init()
{
    // Every test starts with an empty log, since logged() and the direct comparisons read all of
    // it.
    g_log.clear();
}

void TestPageContainers::cleanup()
{
    // The feature switches live in a shared instance; resetting them after each test keeps one
    // test's tilt or missile setting from changing which rows the next test builds.
    OvStratelInstance *state = OvStratelInstance::instance();
    state->setTiltRotorFeature(false);
    state->missileCtrlFeature = false;
}

// ---- The base ---------------------------------------------------------------------

void TestPageContainers::buildsTheRowsThatApply_data()
{
    // A row without on() applies to every vehicle type; on() limits it to the listed types, and an
    // optional switch adds a feature condition. With vehicle 0 only the unconditioned row and the
    // OtherType row are built, and with NeedsProtocol nothing is. For MR with both switches on,
    // fwqp, qpTilt and fwMissile are still left out because of their types.
    QTest::addColumn<int>("vehicle"); // 0: a looper without protocol
    QTest::addColumn<bool>("tilt");
    QTest::addColumn<bool>("missile");
    QTest::addColumn<unsigned>("behaviour");
    QTest::addColumn<QStringList>("built");
    const unsigned needs = OvPageContainer::NeedsProtocol;
    QTest::newRow("MR") << 1 << true << true << 0u << QStringList{"any", "mr", "mrOther"};
    QTest::newRow("FW") << 2 << false << false << 0u << QStringList{"any", "fwqp"};
    QTest::newRow("FW missile") << 2 << false << true << 0u
                                << QStringList{"any", "fwqp", "fwMissile"};
    QTest::newRow("QP") << 3 << false << true << 0u << QStringList{"any", "fwqp"};
    QTest::newRow("QP tilt") << 3 << true << false << 0u << QStringList{"any", "fwqp", "qpTilt"};
    QTest::newRow("no protocol") << 0 << true << true << 0u << QStringList{"any", "mrOther"};
    QTest::newRow("no protocol, needed") << 0 << false << false << needs << QStringList{};
}

void TestPageContainers::buildsTheRowsThatApply()
{
    QFETCH(int, vehicle);
    QFETCH(bool, tilt);
    QFETCH(bool, missile);
    QFETCH(unsigned, behaviour);
    QFETCH(QStringList, built);
    using C = OvPageContainer;
    // The last row is given no factory and is never built; subPage returns null for it.
    const QVector<Row> rows = {
        stubRow("any"),
        stubRow("mr").on(C::MR),
        stubRow("fwqp").on(C::FW | C::QP),
        stubRow("qpTilt").on(C::QP, C::Switch::TiltRotor),
        stubRow("fwMissile").on(C::FW, C::Switch::MissileCtrl),
        stubRow("mrOther").on(C::MR | C::OtherType),
        Row::page("unbuilt", "MsgSubPageStub"),
    };
    OvStratelInstance::instance()->setTiltRotorFeature(tilt);
    OvStratelInstance::instance()->missileCtrlFeature = missile;
    MsgLooper bare;
    // With vehicle 0 there is no FakeLink, and the container gets the bare looper instead.
    std::unique_ptr<apptest::FakeLink> link(vehicle ? new apptest::FakeLink(vehicle) : nullptr);
    TestContainer c(link ? &link->looper : &bare, rows, behaviour);

    QCOMPARE(listIcons(c), built);
    QCOMPARE(c.pageStack()->count(), built.size());
    QCOMPARE(c.builtVehicleType(), vehicle);
    for (int i = 0; i < c.builtCount(); ++i) {
        // The pages sit in the stack in build order, and subPage maps a row index back to its
        // built page.
        QCOMPARE(c.pageStack()->widget(i), c.builtPage(i));
        QCOMPARE(c.subPage(c.builtRow(i)), c.builtPage(i));
    }
    QVERIFY(!c.subPage(rows.size() - 1));
    // The first built row becomes current; with nothing built the list has no current row.
    QCOMPARE(c.listWidget()->currentRow(), built.isEmpty() ? -1 : 0);
}

void TestPageContainers::titlesAndIcons()
{
    apptest::FakeLink link(1);
    TestContainer c(&link.looper, {stubRow("YokeTest", "MsgSubPageYokeTest"),
                                   stubRow("TaskServos", "MsgSubPageTaskServos")});
    // A page's title is the container's title, ": ", then the row's title; before any setTitle the
    // container's part is empty.
    QCOMPARE(c.stub("YokeTest")->title, QStringLiteral(": MsgSubPageYokeTest"));
    c.setTitle(QStringLiteral("Tab"));
    QCOMPARE(c.stub("TaskServos")->title, QStringLiteral("Tab: MsgSubPageTaskServos"));
    QCOMPARE(c.windowTitle(), QStringLiteral("MsgTestForm"));

    // Only "zh_CN" exactly picks the Chinese set; without IconsOnTitle a
    // title leaves the icons as they are.
    const auto shown = [&c] {
        return c.listWidget()->item(1)->data(OvPageContainer::IconPathRole).toString();
    };
    // The icons start in the "-cn" set. The loop shows that a retranslate with any language other
    // than exactly "zh_CN" (including an empty one and lower-case "zh_cn") switches them to "-en".
    QCOMPARE(shown(), QStringLiteral(":/images/basicconfig/TaskServos-widget-icon-cn.png"));
    for (const char *code : {"en_US", "", "zh_cn"}) {
        c.language = QLatin1String(code);
        c.retranslate();
        QCOMPARE(shown(), QStringLiteral(":/images/basicconfig/TaskServos-widget-icon-en.png"));
    }
    c.language = QStringLiteral("zh_CN");
    c.setTitle(QStringLiteral("Tab"));
    QVERIFY(shown().endsWith("-en.png"));
    c.retranslate();
    QVERIFY(shown().endsWith("-cn.png"));
    // Each retranslate of the container reaches both pages in list order: three from the loop and
    // one at the end make four pairs, while setTitle adds none.
    QCOMPARE(logged("retranslate"), (QStringList{"YokeTest", "TaskServos"} << "YokeTest"
                                                                         << "TaskServos"
                                                                         << "YokeTest"
                                                                         << "TaskServos"
                                                                         << "YokeTest"
                                                                         << "TaskServos"));

    // With IconsOnTitle, setTitle also picks the icons from the language, here en_US giving the
    // "-en" file.
    TestContainer titled(&link.looper, {stubRow("TaskServos")}, OvPageContainer::IconsOnTitle);
    titled.language = QStringLiteral("en_US");
    titled.setTitle(QStringLiteral("Tab"));
    QVERIFY(titled.listWidget()->item(0)->data(OvPageContainer::IconPathRole).toString().endsWith(
        "-en.png"));

    // A list row shows its page; without a current item the previous one's.
    c.listWidget()->setCurrentRow(1);
    QCOMPARE(c.pageStack()->currentIndex(), 1);
    // switchContentWidget is invoked by name with a null current item and item 0 as the previous
    // one; the stack then shows the previous item's page, index 0.
    QVERIFY(QMetaObject::invokeMethod(&c, "switchContentWidget",
                                      Q_ARG(QListWidgetItem *, nullptr),
                                      Q_ARG(QListWidgetItem *, c.listWidget()->item(0))));
    QCOMPARE(c.pageStack()->currentIndex(), 0);
}

void TestPageContainers::batchIndexMapping_data()
{
    // Batch indexes run through the slotted pages in batch order, y (8), z (1), x (2). Indexes 0–7
    // go to y, 8 to z's item 0, and 9 and 10 to x's items 0 and 1. Index 11 reaches the total of
    // 11 and lies past the end.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("change"); // what happens after blockCount
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("started"); // "<page> <local>" or empty
    // List order x, y, z; batch order y (8 items), z (1), x (2).
    QTest::newRow("first") << 0 << "" << true << "y 0";
    QTest::newRow("last of the first page") << 7 << "" << true << "y 7";
    QTest::newRow("8: second page") << 8 << "" << true << "z 0";
    QTest::newRow("9: third page") << 9 << "" << true << "x 0";
    QTest::newRow("10: third page, local 1") << 10 << "" << true << "x 1";
    QTest::newRow("11: past the end") << 11 << "" << false << "";
    QTest::newRow("negative") << -1 << "" << false << "";
    // The page refusing still gets its item started (x 0), yet execute returns false; with z
    // deleted or the third slot unscanned, nothing starts.
    QTest::newRow("page refuses") << 9 << "x refuses" << false << "x 0";
    QTest::newRow("page gone") << 8 << "z deleted" << false << "";
    QTest::newRow("slot not scanned") << 9 << "two slots scanned" << false << "";
}

void TestPageContainers::batchIndexMapping()
{
    QFETCH(int, index);
    QFETCH(QString, change);
    QFETCH(bool, result);
    QFETCH(QString, started);
    apptest::FakeLink link(3);
    apptest::TaskRecorder handler;
    TestContainer c(&link.looper,
                    {stubRow("x").batch(2), stubRow("y").batch(0), stubRow("z").batch(1),
                     stubRow("w")});
    c.setTitle(QStringLiteral("Tab"));
    c.stub("y")->count = 8;
    c.stub("z")->count = 1;
    c.stub("x")->count = 2;
    c.stub("w")->count = 5; // no batch slot: never counted

    // Handler and mode reach every page with a slot, in batch order; the
    // container keeps no handler of its own.
    c.setTaskHandler(&handler);
    c.setBatchMode(DownUpTaskItem::DownloadAll);
    QVERIFY(!c.taskHandler);
    QCOMPARE(c.stub("x")->taskHandler, static_cast<IDownUpTaskHandler *>(&handler));
    QVERIFY(!c.stub("w")->taskHandler);
    QCOMPARE(logged("mode"), (QStringList{"y 1", "z 1", "x 1"}));
    QCOMPARE(c.batchMode, int(DownUpTaskItem::DownloadAll));

    // The slotted counts add up to 8 + 1 + 2 = 11; w's 5 is left out, and blockCounts lists the
    // counts in batch order.
    QCOMPARE(c.blockCount(true), 11);
    QCOMPARE(c.blockCounts(), (QVector<int>{8, 1, 2}));

    if (change == "x refuses")
        c.stub("x")->executeOk = false;
    if (change == "z deleted")
        delete c.stub("z");
    if (change == "two slots scanned")
        c.scanned = 2;

    g_log.clear();
    // A failed mapping leaves the container's blockTitle as it was. A started item sets it to the
    // container title, the row title and the page's blockTitle joined by ": ", e.g. "Tab:
    // MsgSubPageStub: item 0".
    c.blockTitle = QStringLiteral("unchanged");
    QCOMPARE(c.execute(true, index), result);
    QCOMPARE(logged("execute"), started.isEmpty() ? QStringList() : QStringList{started});
    if (started.isEmpty()) {
        QCOMPARE(c.blockTitle, QStringLiteral("unchanged"));
    } else {
        const QString local = started.section(QLatin1Char(' '), 1);
        QCOMPARE(c.blockTitle, QStringLiteral("Tab: MsgSubPageStub: item ") + local);
    }
}

void TestPageContainers::fileOrderAndSections()
{
    apptest::FakeLink link(1);
    // file(order, element, message) places a row in file order: q is first with no element name, r
    // second, p third, and s has no file entry at all.
    TestContainer c(&link.looper, {stubRow("p").file(2, "Pe", "MsgP"),
                                   stubRow("q").file(0, nullptr, "MsgQ"),
                                   stubRow("r").file(1, "Re", "MsgR").json("RObj"),
                                   stubRow("s")});
    for (const char *id : {"p", "q", "r", "s"})
        c.stub(id)->importOk = true;

    QDomDocument doc;
    QDomElement section = doc.createElement("Section");
    doc.appendChild(section);
    QVERIFY(c.exportToXml(section, doc));
    QVERIFY(c.exportToXml(section, doc)); // the page elements are reused
    // A page with an element name writes inside that child (Re, Pe), while q's Stub goes straight
    // into the section. The second export reuses Re and Pe but appends another Stub for q, giving
    // Stub, Re, Pe, Stub, with two Stubs inside Re.
    QCOMPARE(childNames(section), (QStringList{"Stub", "Re", "Pe", "Stub"}));
    QCOMPARE(section.firstChildElement("Re").elementsByTagName("Stub").size(), 2);

    QJsonObject root{{"Header", 1}};
    QVERIFY(c.exportToJson(root));
    // q and p write top-level keys, r's object is nested under RObj, the existing Header key
    // survives, and s writes nothing.
    QCOMPARE(root, (QJsonObject{{"Header", 1},
                                {"q", QJsonObject{{"VerNo", 1}}},
                                {"RObj", QJsonObject{{"r", QJsonObject{{"VerNo", 1}}}}},
                                {"p", QJsonObject{{"VerNo", 1}}}}));

    g_log.clear();
    QVERIFY(c.importFromXml(section));
    QVERIFY(c.importFromJson(root));
    // The imports follow file order q, r, p and skip s. Each page gets its own element, and q,
    // having none, gets the section itself.
    QCOMPARE(g_log, (QStringList{"xml q Section", "xml r Re", "xml p Pe", "json q", "json r",
                                 "json p"}));
    QCOMPARE(c.importReport(), QString());
}

void TestPageContainers::importReport_data()
{
    QTest::addColumn<bool>("json");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("asIs");
    QTest::addColumn<QString>("pageText");
    QTest::addColumn<QString>("report");
    // lines decides for which imports a page's own text joins the report: Never, JsonOnly or
    // XmlAndJson. The header is the row's message, or its jsonReport message for a JSON import.
    // Without PageLinesAsIs, two spaces go before the text as a whole (so only its first line
    // moves) and a blank line follows. With it, the text goes in unchanged, a missing final
    // newline is supplied, and an empty text adds nothing.
    const int never = int(L::Never), jsonOnly = int(L::JsonOnly), both = int(L::XmlAndJson);
    const QString own = QStringLiteral("    Block A\n    Block B\n");
    QTest::newRow("XML, page lines") << false << both << false << own
                                     << "  MsgA\n  " + own + "\n";
    QTest::newRow("XML, page lines with JSON only") << false << jsonOnly << false << own
                                                    << "  MsgA\n";
    QTest::newRow("JSON, page lines with JSON only") << true << jsonOnly << false << own
                                                     << "  MsgAJson\n  " + own + "\n";
    QTest::newRow("JSON, no page lines") << true << never << false << own << "  MsgAJson\n";
    QTest::newRow("as they stand") << false << both << true << own << "  MsgA\n" + own;
    QTest::newRow("as they stand, none") << false << both << true << "" << "  MsgA\n";
    QTest::newRow("as they stand, unterminated") << true << both << true << "    Block A"
                                                 << "  MsgAJson\n    Block A\n";
}

void TestPageContainers::importReport()
{
    QFETCH(bool, json);
    QFETCH(int, lines);
    QFETCH(bool, asIs);
    QFETCH(QString, pageText);
    QFETCH(QString, report);
    apptest::FakeLink link(1);
    TestContainer c(&link.looper,
                    {stubRow("a").file(0, "A", "MsgA").jsonReport("MsgAJson").lines(L(lines)),
                     stubRow("b").file(1, "B", "MsgB")},
                    asIs ? OvPageContainer::PageLinesAsIs : 0u);
    c.stub("a")->errorText = pageText;
    c.stub("b")->importOk = true;

    QDomDocument doc;
    QDomElement section = doc.createElement("Section");
    section.appendChild(doc.createElement("A"));
    section.appendChild(doc.createElement("B"));
    // Page b succeeds, so only a's failure is reported.
    QVERIFY(!(json ? c.importFromJson(QJsonObject()) : c.importFromXml(section)));
    QCOMPARE(c.importReport(), report);

    // A missing element fails its page without asking it; the next import
    // starts a new report.
    g_log.clear();
    section.removeChild(section.firstChildElement("A"));
    c.stub("a")->importOk = true;
    QVERIFY(!c.importFromXml(section));
    QCOMPARE(g_log, QStringList{"xml b B"});
    QVERIFY(c.importReport().startsWith("  MsgA\n"));
    QVERIFY(c.importFromJson(QJsonObject()));
    QCOMPARE(c.importReport(), QString());
}

void TestPageContainers::containerBehaviours()
{
    apptest::FakeLink link(2);
    const QVector<Row> rows = {stubRow("a").file(0, "A", "MsgA").imports(I::Report, I::Plain),
                               stubRow("g").file(1, "G", "MsgG").gated()};
    QDomDocument doc;
    QDomElement section = doc.createElement("Section");
    section.appendChild(doc.createElement("A"));
    section.appendChild(doc.createElement("G"));

    // The plain container: plain operations import, report ones do nothing;
    // the gate leaves its rows out.
    TestContainer plain(&link.looper, rows);
    plain.gate = false;
    // A plain container's report operations return true without asking any page.
    QVERIFY(plain.importFromXmlReport(section, true));
    QVERIFY(plain.importFromJsonReport(QJsonObject(), true));
    QVERIFY(g_log.isEmpty());
    QVERIFY(!plain.importFromXml(section));
    QVERIFY(!plain.importFromJson(QJsonObject()));
    // imports(Report, Plain) picks the page operation per format: a's XML goes through
    // importFromXmlReport and its JSON through importFromJson. Because the gate is closed, g is
    // asked for neither.
    QCOMPARE(g_log, (QStringList{"xmlReport a A", "json a"}));
    QCOMPARE(plain.importReport(), QStringLiteral("  MsgA\n      E a\n\n"));

    // A report-import container the other way round.
    TestContainer reporting(&link.looper, rows, OvPageContainer::ReportImport);
    g_log.clear();
    QVERIFY(reporting.importFromXml(section));
    QVERIFY(g_log.isEmpty());
    // The report import asks a through its report operation and g through plain XML, and fails
    // because both pages fail.
    QVERIFY(!reporting.importFromXmlReport(section, false));
    QCOMPARE(g_log, (QStringList{"xmlReport a A", "xml g G"}));

    // Export: true whatever the pages say, unless the container asks for
    // every page's success; never for a container left empty for want of
    // a link.
    plain.stub("a")->exportOk = false;
    QJsonObject root;
    // a's failed export does not fail the plain container's exports.
    QVERIFY(plain.exportToXml(section, doc));
    QVERIFY(plain.exportToJson(root));
    TestContainer strict(&link.looper, rows, OvPageContainer::ExportAllPages);
    QVERIFY(strict.exportToJson(root));
    strict.stub("g")->exportOk = false;
    QVERIFY(!strict.exportToJson(root));
    QVERIFY(!strict.exportToXml(section, doc));
    // A bare looper with NeedsProtocol builds nothing: export then fails, import succeeds with
    // nothing to ask, and there are no batch items to run.
    MsgLooper bare;
    TestContainer empty(&bare, rows,
                        OvPageContainer::ExportAllPages | OvPageContainer::NeedsProtocol);
    QCOMPARE(empty.builtCount(), 0);
    QVERIFY(!empty.exportToJson(root));
    QVERIFY(empty.importFromJson(root));
    QCOMPARE(empty.blockCount(true), 0);
    QVERIFY(!empty.execute(true, 0));
}

void TestPageContainers::deviceInfoAndPlaneMark()
{
    apptest::FakeLink link(1);
    // deviceInfo(n) sets the refresh order, c (0), d (1), a (2); b has no deviceInfo and is never
    // refreshed. Only c, marked planeMarkReceiver, gets the plane mark.
    TestContainer c(&link.looper, {stubRow("a").deviceInfo(2), stubRow("b"),
                                   stubRow("c").deviceInfo(0).planeMarkReceiver(),
                                   stubRow("d").deviceInfo(1)});
    c.updateGNCVerType();
    QCOMPARE(logged("device"), (QStringList{"c", "d", "a"}));
    c.updatePlaneMark();
    QCOMPARE(logged("planeMark"), QStringList{"c"});
}

void TestPageContainers::telemetryReachesChartPages()
{
    // The snapshot: source first, the three areas zeroed.
    const DispatchedTelemetryData fresh;
    // The size must equal the sum of the parts, so any padding or any change in an area's length
    // fails here.
    QCOMPARE(sizeof(DispatchedTelemetryData), size_t(4 + 176 + 155 + 165));
    QCOMPARE(fresh.source, qint32(4));
    QVERIFY(std::all_of(std::begin(fresh.fwArea), std::end(fresh.fwArea),
                        [](quint8 b) { return b == 0; }));

    apptest::FakeLink link(2);
    TestContainer c(&link.looper,
                    {stubRow("plain"),
                     Row::page("chart", "MsgSubPageStub").make(&OvPageContainer::make<ChartStubPage>)});
    QVERIFY(QMetaType::type("DispatchedTelemetryData") != QMetaType::UnknownType);
    auto *chart = static_cast<ChartStubPage *>(c.stub("chart"));
    DispatchedTelemetryData data;
    data.source = DispatchedTelemetryData::FWHighRate;
    data.fwArea[0] = 0x5A;
    // Writing at FWHighRateSize and reading back at index 90 ties that constant to 90.
    data.fwArea[DispatchedTelemetryData::FWHighRateSize] = 0xA5; // extension block
    emit c.readyDispatchTelemetry(data);
    // Only the chart stub has the slot; it gets one copy carrying the source and both marked bytes
    // as sent.
    QCOMPARE(chart->snapshots, 1);
    QCOMPARE(chart->last.source, qint32(8));
    QCOMPARE(int(chart->last.fwArea[0]), 0x5A);
    QCOMPARE(int(chart->last.fwArea[90]), 0xA5);
}

// ---- The tables ----------------------------------------------------------------------

void TestPageContainers::containerTables_data()
{
    // Each row builds a real table with stubbed pages. The columns hold the list order, the batch
    // order as execute logs it, the section's children after an export, the pages refreshed by a
    // device update, and the reports for an empty element and an empty object in reportOf's spec
    // form, where + marks a page whose own line joins the report.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<bool>("missile");
    QTest::addColumn<QStringList>("list");   // icons, top to bottom
    QTest::addColumn<QStringList>("batch");  // pages in batch order
    QTest::addColumn<QStringList>("xml");    // section children after an export
    QTest::addColumn<QStringList>("device"); // pages refreshed by updateGNCVerType
    QTest::addColumn<QString>("xmlReport");  // report of an import of an empty section
    QTest::addColumn<QString>("jsonReport"); // report of an import of an empty object

    QTest::newRow("advanced MR")
        << int(Advanced) << 1 << false
        << words("AutoLiftKeyPara AttitudeSmooth LowPowerProtection DataLinkProtect "
                 "GPSLostProtect EnduranceProtect MRCrashProtect GNCComConfig DynLandCtrl Payload")
        << words("AutoLiftKeyPara LowPowerProtection DataLinkProtect GPSLostProtect "
                 "GNCComConfig DynLandCtrl AttitudeSmooth EnduranceProtect MRCrashProtect Payload")
        << words("PowerProtection AutoTakOnOff DatalinkProtection GPSLostProtectForm "
                 "GNCSerialPortConfig DynLandCtrl AttitudeSmooth EnduranceProtectForm "
                 "MRCrashProtection Payload")
        << words("LowPowerProtection GNCComConfig DataLinkProtect")
        << "MsgPowerProtection MsgAutoTakOnOff+ MsgDatalinkProtection MsgGPSLostProtectForm "
           "MsgGNCSerialPortConfig DynLandCtrl MsgAttitudeSmooth MsgEnduranceProtectForm "
           "MsgMRCrashProtection+ MsgPayloadForm"
        << "MsgPowerProtection+ MsgAutoTakOnOff+ MsgDatalinkProtection+ MsgGPSLostProtectForm+ "
           "MsgGNCSerialPortConfig+ DynLandCtrl+ MsgAttitudeSmooth+ MsgEnduranceProtectForm+ "
           "MsgMRCrashProtection+ MsgPayload+";
    QTest::newRow("advanced FW")
        << int(Advanced) << 2 << false
        << words("LimitParaFlightPhase EjectTakeOff AttitudeSmooth LowPowerProtection Parachute "
                 "DataLinkProtect GPSLostProtect flameoutProtection EnduranceProtect "
                 "GNCComConfig Payload GunTakeOff")
        << words("LimitParaFlightPhase LowPowerProtection Parachute EjectTakeOff DataLinkProtect "
                 "GPSLostProtect flameoutProtection GNCComConfig AttitudeSmooth EnduranceProtect "
                 "Payload GunTakeOff")
        << words("PowerProtection FlightPhaseThreshold Parachute EjectTakeOff DatalinkProtection "
                 "GPSLostProtectForm FlameoutProtection GNCSerialPortConfig AttitudeSmooth "
                 "EnduranceProtectForm Payload GunTakeOff")
        << words("LowPowerProtection GNCComConfig DataLinkProtect GunTakeOff")
        << "MsgPowerProtection MsgFlightPhaseThreshold MsgParachute MsgEjectTakeOff "
           "MsgDatalinkProtection MsgGPSLostProtectForm MsgFlameoutProtection "
           "MsgGNCSerialPortConfig MsgAttitudeSmooth MsgEnduranceProtectForm MsgPayloadForm "
           "MsgGunTakeOff"
        << "MsgPowerProtection+ MsgFlightPhaseThreshold+ MsgParachute+ MsgEjectTakeOff+ "
           "MsgDatalinkProtection+ MsgGPSLostProtectForm+ MsgFlameoutProtection+ "
           "MsgGNCSerialPortConfig+ MsgAttitudeSmooth+ MsgEnduranceProtectForm+ MsgPayload+ "
           "MsgGunTakeOff+";
    QTest::newRow("advanced QP")
        << int(Advanced) << 3 << false
        << words("AutoLiftKeyPara LimitParaFlightPhase AttitudeSmooth LowPowerProtection "
                 "Parachute DataLinkProtect GPSLostProtect flameoutProtection EnduranceProtect "
                 "TransferProtect GNCComConfig DynLandCtrl QpConvert AltLand Payload")
        << words("AutoLiftKeyPara LimitParaFlightPhase LowPowerProtection Parachute "
                 "DataLinkProtect GPSLostProtect flameoutProtection GNCComConfig DynLandCtrl "
                 "AttitudeSmooth TransferProtect EnduranceProtect QpConvert AltLand Payload")
        << words("PowerProtection AutoTakOnOff FlightPhaseThreshold Parachute DatalinkProtection "
                 "GPSLostProtectForm FlameoutProtection GNCSerialPortConfig DynLandCtrl "
                 "AttitudeSmooth QPTransferProtection EnduranceProtectForm QpConvertControl "
                 "AlternateLand Payload")
        << words("LowPowerProtection GNCComConfig DataLinkProtect")
        << "MsgPowerProtection MsgAutoTakOnOff+ MsgFlightPhaseThreshold MsgParachute "
           "MsgDatalinkProtection MsgGPSLostProtectForm MsgFlameoutProtection "
           "MsgGNCSerialPortConfig DynLandCtrl MsgAttitudeSmooth MsgQPTransferProtection "
           "MsgEnduranceProtectForm MsgQpConvertControl MsgAlternateLand MsgPayloadForm"
        << "MsgPowerProtection+ MsgAutoTakOnOff+ MsgFlightPhaseThreshold+ MsgParachute+ "
           "MsgDatalinkProtection+ MsgGPSLostProtectForm+ MsgFlameoutProtection+ "
           "MsgGNCSerialPortConfig+ DynLandCtrl+ MsgAttitudeSmooth+ MsgQPTransferProtection+ "
           "MsgEnduranceProtectForm+ MsgQpConvertControl+ MsgAlternateLand+ MsgPayload+";

    // Vehicle types 1 and 3 give the same multirotor table; the batch runs attitude before
    // AngleVelocity, and every page is refreshed on a device update.
    const QStringList mrPages =
        words("AngleVelocity attitude altitude location mrheightolc mrposolc");
    for (int vehicle : {1, 3})
        QTest::addRow("multirotor %d", vehicle)
            << int(Multirotor) << vehicle << false << mrPages
            << words("attitude AngleVelocity altitude location mrheightolc mrposolc")
            << words("MRAttitude MRAngleVelocity MRHeight MRLocation MRHeightOverload "
                     "MRPositionOverload")
            << mrPages
            << "MsgMRAttitude+ MsgMRAngleVelocity MsgMRHeight+ MsgMRLocation+ "
               "MsgMRHeightOverload+ MsgMRPositionOverload+"
            << "MsgMRAttitude+ MsgMRAngleVelocity MsgMRHeight+ MsgMRLocation+ "
               "MsgMRHeightOverload+ MsgMRPositionOverload+";

    const QStringList fw2 =
        words("attitude airspeed altitude location RunTakeOff RunLanding HeightDbLoopCtrl");
    const char *fw2Report = "MsgFWAttitude+ MsgFWAirSpeed+ MsgFWHeight+ MsgFWLocation+ "
                            "MsgFWRunTakeOff+ MsgFWRunLanding+ MsgFWHgtDbLoopCtrl+";
    QTest::newRow("fixed wing 2")
        << int(FixedWing) << 2 << false << fw2 << fw2
        << words("FWAttitude FWAirSpeed FWHeight FWLocation FWRunTakeOff FWRunLanding "
                 "FWHgtDbLoopCtrl")
        << words("RunLanding HeightDbLoopCtrl") << fw2Report << fw2Report;
    // Type 3 drops RunTakeOff and RunLanding, and only HeightDbLoopCtrl is refreshed on a device
    // update.
    const QStringList fw3 = words("attitude airspeed altitude location HeightDbLoopCtrl");
    const char *fw3Report = "MsgFWAttitude+ MsgFWAirSpeed+ MsgFWHeight+ MsgFWLocation+ "
                            "MsgFWHgtDbLoopCtrl+";
    QTest::newRow("fixed wing 3")
        << int(FixedWing) << 3 << false << fw3 << fw3
        << words("FWAttitude FWAirSpeed FWHeight FWLocation FWHgtDbLoopCtrl")
        << words("HeightDbLoopCtrl") << fw3Report << fw3Report;

    // Extension pages write straight into the section: one stub element each.
    const auto stubs = [](int n) { return QStringList(QVector<QString>(n, "Stub").toList()); };
    // stubs(n) gives n copies of "Stub". The extension rows set the missile switch for MR and QP
    // as well, yet the missile page appears only on FW with the switch on.
    const QStringList ext1 = words("camera fly1 fly2 fly3 check voltPro obsAvoid");
    QTest::newRow("extension MR")
        << int(Extension) << 1 << true << ext1 << ext1 << stubs(7)
        << words("camera check obsAvoid")
        << "MsgCameraParam+ MsgFlight1Param MsgFlight2Param MsgFlight3Param MsgCheckParam+ "
           "MsgVoltmeterProtectParam+ MsgMrObsAvoidParam+"
        << "MsgCameraParam+ MsgFlight1Param+ MsgFlight2Param+ MsgFlight3Param+ MsgCheckParam+ "
           "MsgVoltmeterProtectParam+ MsgMrObsAvoidParam+";
    const QStringList ext2 = words("camera asFuel voltPro followFlight");
    const char *ext2Report = "MsgCameraParam+ MsgAsFuelCurveParam+ MsgVoltmeterProtectParam+ "
                             "MsgFollowFlightParam+";
    QTest::newRow("extension FW") << int(Extension) << 2 << false << ext2 << ext2 << stubs(4)
                                  << words("camera asFuel followFlight") << ext2Report
                                  << ext2Report;
    const QStringList ext2m = words("camera missile asFuel voltPro followFlight");
    const char *ext2mReport = "MsgCameraParam+ MsgMissileCtrlParam+ MsgAsFuelCurveParam+ "
                              "MsgVoltmeterProtectParam+ MsgFollowFlightParam+";
    QTest::newRow("extension FW missile")
        << int(Extension) << 2 << true << ext2m << ext2m << stubs(5)
        << words("camera missile asFuel followFlight") << ext2mReport << ext2mReport;
    const QStringList ext3 = words("camera fly1 fly2 fly3 check voltPro followFlight");
    QTest::newRow("extension QP")
        << int(Extension) << 3 << true << ext3 << ext3 << stubs(7)
        << words("camera check followFlight")
        << "MsgCameraParam+ MsgFlight1Param MsgFlight2Param MsgFlight3Param MsgCheckParam+ "
           "MsgVoltmeterProtectParam+ MsgFollowFlightParam+"
        << "MsgCameraParam+ MsgFlight1Param+ MsgFlight2Param+ MsgFlight3Param+ MsgCheckParam+ "
           "MsgVoltmeterProtectParam+ MsgFollowFlightParam+";
}

void TestPageContainers::containerTables()
{
    QFETCH(int, kind);
    QFETCH(int, vehicle);
    QFETCH(bool, missile);
    QFETCH(QStringList, list);
    QFETCH(QStringList, batch);
    QFETCH(QStringList, xml);
    QFETCH(QStringList, device);
    QFETCH(QString, xmlReport);
    QFETCH(QString, jsonReport);
    OvStratelInstance::instance()->missileCtrlFeature = missile;
    apptest::FakeLink link(vehicle);
    // The switch is set before the container is built, since the rows are chosen then.
    std::unique_ptr<OvPageContainer> c = makeContainer(Kind(kind), &link.looper);

    // List, stack and registration-free pages in list order.
    QCOMPARE(listIcons(*c), list);
    QCOMPARE(c->pageStack()->count(), list.size());

    // Batch order: one item per page.
    c->setBatchMode(DownUpTaskItem::DownloadAll);
    // One item per page, so the total equals the page count. Executing each index once and keeping
    // the page ids gives the batch order, and the index just past the end must fail.
    QCOMPARE(c->blockCount(true), list.size());
    g_log.clear();
    for (int i = 0; i < list.size(); ++i)
        QVERIFY(c->execute(true, i));
    QVERIFY(!c->execute(true, list.size()));
    QStringList executed;
    for (const QString &line : logged("execute"))
        executed << line.section(QLatin1Char(' '), 0, 0);
    QCOMPARE(executed, batch);

    // The section an export fills, and the file order imports follow.
    QDomDocument doc;
    QDomElement section = doc.createElement("Section");
    doc.appendChild(section);
    QVERIFY(c->exportToXml(section, doc));
    QCOMPARE(childNames(section), xml);

    // Advanced and extension containers import through their report operations with apply true;
    // the others use the plain operations.
    const bool reportImport = kind == Advanced || kind == Extension;
    const auto importXml = [&](const QDomElement &e) {
        return reportImport ? c->importFromXmlReport(e, true) : c->importFromXml(e);
    };
    const auto importJson = [&](const QJsonObject &o) {
        return reportImport ? c->importFromJsonReport(o, true) : c->importFromJson(o);
    };
    QStringList fileOrder; // the pages in file order, as the import asks them
    g_log.clear();
    // An empty object fails every page, and each page logs one line, so the second words of the
    // log give the pages in file order; reportOf matches the + lines against them.
    QVERIFY(!importJson(QJsonObject()));
    for (const QString &line : qAsConst(g_log))
        fileOrder << line.section(QLatin1Char(' '), 1, 1);
    QCOMPARE(fileOrder.size(), list.size());
    // Extension containers add the page lines as they stand, while the others indent them and add
    // a blank line after each.
    QCOMPARE(c->importReport(), reportOf(jsonReport, fileOrder, kind == Extension));

    QDomElement empty = doc.createElement("Empty");
    QVERIFY(!importXml(empty));
    QCOMPARE(c->importReport(), reportOf(xmlReport, fileOrder, kind == Extension));

    // Read back, every page succeeding.
    for (int i = 0; i < c->builtCount(); ++i)
        static_cast<StubPage *>(c->builtPage(i))->importOk = true;
    // After the export the section holds every page's element, so with all pages succeeding the
    // import passes and the report is empty again.
    QVERIFY(importXml(section));
    QCOMPARE(c->importReport(), QString());

    g_log.clear();
    c->updateGNCVerType();
    QCOMPARE(logged("device"), device);
    c->updatePlaneMark();
    // Only the advanced table has a plane-mark row, DataLinkProtect.
    QCOMPARE(logged("planeMark"), kind == Advanced ? QStringList{"DataLinkProtect"} : QStringList());
}

void TestPageContainers::advancedImportOperations()
{
    // The parachute page reads both files through its report operations,
    // attitude smoothing only JSON; the multirotor crash page has its own
    // title and icon.
    apptest::FakeLink link(3);
    std::unique_ptr<OvPageContainer> c = makeContainer(Advanced, &link.looper);
    QDomDocument doc;
    QDomElement section = doc.createElement("Advanced");
    doc.appendChild(section);
    // The result is ignored; the export only fills the section with the pages' elements for the
    // imports below.
    c->exportToXml(section, doc);
    QVERIFY(!c->importFromXmlReport(section, true));
    QVERIFY(!c->importFromJsonReport(QJsonObject(), true));
    QVERIFY(g_log.contains("xmlReport Parachute Parachute"));
    QVERIFY(g_log.contains("jsonReport Parachute"));
    QVERIFY(g_log.contains("xml AttitudeSmooth AttitudeSmooth"));
    QVERIFY(g_log.contains("jsonReport AttitudeSmooth"));
    QVERIFY(g_log.contains("json Payload"));

    // On a multirotor link the crash page is built, and its title is taken from its own row: "Adv:
    // MsgSubPageMRCrashProtect".
    apptest::FakeLink mr(1);
    std::unique_ptr<OvPageContainer> onMR = makeContainer(Advanced, &mr.looper);
    onMR->setTitle(QStringLiteral("Adv"));
    const int crash = listIcons(*onMR).indexOf("MRCrashProtect");
    QVERIFY(crash >= 0);
    QCOMPARE(onMR->builtPage(crash)->title, QStringLiteral("Adv: MsgSubPageMRCrashProtect"));
}

void TestPageContainers::multirotorAttitudeWritesItsOwnObject()
{
    apptest::FakeLink link(1);
    std::unique_ptr<OvPageContainer> c = makeContainer(Multirotor, &link.looper);
    // The attitude row's JSON goes under MRAttitude and replaces the old object there rather than
    // merging into it, while the other five pages write top-level keys.
    QJsonObject root{{"MRAttitude", QJsonObject{{"old", 1}}}};
    QVERIFY(c->exportToJson(root));
    QCOMPARE(root.value("MRAttitude").toObject(),
             (QJsonObject{{"attitude", QJsonObject{{"VerNo", 1}}}}));
    const QStringList keys = root.keys();
    QCOMPARE(QSet<QString>(keys.begin(), keys.end()),
             (QSet<QString>{"MRAttitude", "AngleVelocity", "altitude", "location", "mrheightolc",
                            "mrposolc"}));
}

void TestPageContainers::fixedWingRunsNoItemForOtherTypes()
{
    // On a multirotor link the four common pages are built, yet no item runs.
    apptest::FakeLink link(1);
    std::unique_ptr<OvPageContainer> c = makeContainer(FixedWing, &link.looper);
    QCOMPARE(listIcons(*c), words("attitude airspeed altitude location"));
    QCOMPARE(c->blockCount(true), 4);
    // blockCount reports 4, yet item 0 fails and no page's execute runs.
    QVERIFY(!c->execute(true, 0));
    QVERIFY(logged("execute").isEmpty());

    // Rows for an airframe the station has no protocol for.
    QStringList advancedOther;
    // rowApplies(row, 0) answers for a vehicle type with no protocol; the extension table is asked
    // with two more flags set.
    for (const Row &row : AdvancedCfgPageForm::pageRows())
        if (OvPageContainer::rowApplies(row, 0))
            advancedOther << QLatin1String(row.icon);
    QCOMPARE(advancedOther, words("AttitudeSmooth LowPowerProtection DataLinkProtect "
                                  "GPSLostProtect EnduranceProtect GNCComConfig Payload"));
    QStringList extensionOther;
    for (const Row &row : OvOther2ParamCfgPageForm::pageRows())
        if (OvPageContainer::rowApplies(row, 0, true, true))
            extensionOther << QLatin1String(row.icon);
    QCOMPARE(extensionOther, words("camera voltPro"));
}

void TestPageContainers::everyIconLoads()
{
    // For each table, both language variants of every row's icon must load from the resources at
    // 80x76. No two rows may share an icon name, so the set's size must equal the row count.
    const struct
    {
        const char *folder;
        const QVector<Row> &rows;
    } tables[] = {{":/images/advancedconfig/", AdvancedCfgPageForm::pageRows()},
                  {":/images/mrconfig/", MRParaCfgPageForm::pageRows()},
                  {":/images/fwconfig/", FWParaCfgPageForm::pageRows()},
                  {":/images/otherinfoconfig2/", OvOther2ParamCfgPageForm::pageRows()},
                  {":/images/otherinfoconfig/", OtherInfoPageForm::pageRows()}};
    for (const auto &t : tables) {
        QSet<QString> icons;
        for (const Row &row : t.rows) {
            icons.insert(QLatin1String(row.icon));
            for (bool chinese : {true, false}) {
                const QString path = OvPageContainer::iconPath(t.folder, row.icon, chinese);
                const QPixmap pixmap(path);
                QVERIFY2(!pixmap.isNull(), qPrintable(path));
                QCOMPARE(pixmap.size(), QSize(80, 76));
            }
        }
        QCOMPARE(icons.size(), t.rows.size()); // one icon per page kind
    }
}

QTEST_MAIN(TestPageContainers)
#include "test_pagecontainers.moc"
