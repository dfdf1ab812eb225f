#ifndef OVPAGECONTAINER_H
#define OVPAGECONTAINER_H

#include "dispatchedtelemetrydata.h"
#include "downuptask.h"
#include "krprivatewidget.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QVector>

class OvParamPage;
class QListWidget;
class QListWidgetItem;
class QStackedWidget;

// A tab of parameter pages: a column of icons on the left (as many as the
// column's height shows: a long column gets shorter tiles), a stack of pages
// on the right, and towards the main window one page that stands for all of
// them: titles, language, batch items, the tab's share of the whole-set
// parameter file with an import report, device-information and plane-mark
// refreshes and the live telemetry snapshot.
//
// A container is a table of rows, one per page kind (see Row), and a frame
// (see Frame). Everything the container does walks that table:
//  - building: the rows that apply to the vehicle type (and the row's
//    switch), in table order, each with its list item and stack entry;
//  - batch: the global item index is laid over the built pages' counts in
//    batch-slot order;
//  - files: the pages take part in file order, each in its XML element (or
//    the section itself) and in the JSON root (or one named sub-object);
//  - device information and plane mark: the rows that say so.
// A row without a factory (its page class is not part of the station yet) is
// left out everywhere; a page joins its container by filling that cell.
//
// A derived container gives its table and frame, builds its pages from its
// constructor (buildPages()) and adds hooks only for what is its own.
//
// All of it runs in the GUI thread. The container is not a message handler:
// it registers the pages it builds with the looper.
class OvPageContainer : public KrPrivateWidget, public DownUpTaskItem
{
    Q_OBJECT
public:
    // Vehicle types a row is built for, one bit each.
    enum Vehicle : unsigned {
        MR = 1u,        // type 1
        FW = 2u,        // type 2
        QP = 4u,        // type 3
        OtherType = 8u, // any other type, also none
        AnyType = MR | FW | QP | OtherType,
    };
    // A station switch a row needs besides its vehicle type.
    enum class Switch { None, TiltRotor, MissileCtrl };
    // Which import operation of the page reads the file (the report
    // variants are called with apply = true).
    enum class ImportOp { Plain, Report };
    // When the page's own report (its errorText) follows the row's line in
    // the container's import report.
    enum class PageLines { Never, JsonOnly, XmlAndJson };

    using Factory = KrPrivateWidget *(*)(OvPageContainer *container, MsgLooper *looper);

    // The usual factory cell: new Page(container, looper).
    template <class Page>
    static KrPrivateWidget *make(OvPageContainer *container, MsgLooper *looper)
    {
        return new Page(container, looper);
    }

    // One page kind, written as
    //   Row::page("Payload", T("MsgSubPagePayload")).batch(16)
    //       .file(17, "Payload", T("MsgPayloadForm")).make(nullptr)
    // and read through its public fields.
    struct Row
    {
        const char *icon = nullptr;    // icon base name in the frame's icon folder
        const char *titleId = nullptr; // page title: container title + ": " + tr(titleId)
        unsigned vehicles = AnyType;
        Switch needs = Switch::None;
        bool linked = true;              // gets the protocol and registers with the looper
        int batchSlot = -1;              // position in the batch order; -1: no batch items
        int fileOrder = -1;              // position in export and import; -1: not in files
        const char *xmlElement = nullptr; // the page's element in the section; null: the section
        const char *jsonObject = nullptr; // JSON export into root[jsonObject]; null: into root
        ImportOp xmlImport = ImportOp::Plain;
        ImportOp jsonImport = ImportOp::Plain;
        const char *reportId = nullptr;     // line of a failed import: "  " + tr(reportId)
        const char *jsonReportId = nullptr; // the same for JSON; null: reportId
        PageLines pageLines = PageLines::XmlAndJson;
        bool gatedImport = false;  // imported only while the container's importGate() allows
        int deviceInfoOrder = -1;  // position in updateGNCVerType(); -1: not refreshed
        bool planeMark = false;    // receives updatePlaneMark() (a slot of the page)
        Factory factory = nullptr; // null: the page is not built

        static Row page(const char *icon, const char *titleId)
        {
            Row r;
            r.icon = icon;
            r.titleId = titleId;
            return r;
        }
        Row on(unsigned vehicleMask, Switch sw = Switch::None) const
        {
            Row r = *this;
            r.vehicles = vehicleMask;
            r.needs = sw;
            return r;
        }
        Row unlinked() const
        {
            Row r = *this;
            r.linked = false;
            return r;
        }
        Row batch(int slot) const
        {
            Row r = *this;
            r.batchSlot = slot;
            return r;
        }
        // File order, XML element (null: the section itself) and report id.
        Row file(int order, const char *element, const char *report) const
        {
            Row r = *this;
            r.fileOrder = order;
            r.xmlElement = element;
            r.reportId = report;
            return r;
        }
        Row jsonReport(const char *report) const
        {
            Row r = *this;
            r.jsonReportId = report;
            return r;
        }
        Row imports(ImportOp xml, ImportOp json) const
        {
            Row r = *this;
            r.xmlImport = xml;
            r.jsonImport = json;
            return r;
        }
        Row lines(PageLines which) const
        {
            Row r = *this;
            r.pageLines = which;
            return r;
        }
        Row gated() const
        {
            Row r = *this;
            r.gatedImport = true;
            return r;
        }
        Row json(const char *object) const
        {
            Row r = *this;
            r.jsonObject = object;
            return r;
        }
        Row deviceInfo(int order) const
        {
            Row r = *this;
            r.deviceInfoOrder = order;
            return r;
        }
        Row planeMarkReceiver() const
        {
            Row r = *this;
            r.planeMark = true;
            return r;
        }
        Row make(Factory f) const
        {
            Row r = *this;
            r.factory = f;
            return r;
        }
    };

    // Container-wide behaviour.
    enum Behaviour : unsigned {
        NeedsProtocol = 1u,  // without the looper's protocol object nothing is built
        IconsOnTitle = 2u,   // setTitle() also picks the icon set of the language
        ReportImport = 4u,   // the whole-set import comes through the report
                             // operations; the plain ones keep the base's
        PageLinesAsIs = 8u,  // the page's report lines are taken as they stand
                             // (they carry their own indent and line ends)
        ExportAllPages = 16u, // export succeeds when every page's export did (and
                              // never for a container left empty for want of a link)
    };

    // Widgets, names and geometry of the frame.
    struct Frame
    {
        enum class Shape {
            InLayout, // list and page area side by side in "horizontalLayout"
            Placed,   // list and page-area widget at fixed places
        };
        const char *context;       // translation context of every id (the class name)
        const char *objectName;
        const char *windowTitleId;
        const char *iconFolder;    // ":/images/<folder>/"
        Shape shape;
        const char *listName;
        const char *listStyle;
        int listX, listY, listWidth, listHeight; // InLayout: only the size counts
        const char *pageWidgetName;              // Placed: the page-area widget
        int pageX, pageY, pageWidth, pageHeight;
        const char *pageLayoutName;
        const char *stackName;
        const char *fontFamily; // null: the inherited font
        unsigned behaviour;
    };

    // List styles: grey with a slim rounded scroll bar, or plain grey.
    static const char *const ScrollListStyle;
    static const char *const PlainListStyle;

    // Whether a row applies to a vehicle type and the station switches.
    static bool rowApplies(const Row &row, int vehicleType, bool tiltRotor = false,
                           bool missileCtrl = false);
    // Whether an import reads a row, given the switches and the import gate.
    static bool rowImported(const Row &row, int vehicleType, bool tiltRotor, bool missileCtrl,
                            bool gateOpen);
    static QString iconPath(const char *folder, const QString &icon, bool chinese);

    // Item data role holding an icon's resource path.
    static const int IconPathRole;

    OvPageContainer(QWidget *parent, MsgLooper *looper, const Frame &frame,
                    const QVector<Row> &rows);
    ~OvPageContainer() override;

    // KrPrivateWidget
    void retranslate() override;
    void setTitle(const QString &title) override;
    bool exportToXml(QDomElement &parent, QDomDocument &doc) override;
    bool exportToJson(QJsonObject &root) override;
    // Every parameter page the container writes into the files, and those
    // within them: the pages whose sections a whole-set import reads
    // (OvParamPage::beginImportOn()).
    QList<OvParamPage *> pagesInFiles() const;
    bool importFromXml(const QDomElement &section) override;
    bool importFromJson(const QJsonObject &root) override;
    bool importFromXmlReport(const QDomElement &section, bool apply) override;
    bool importFromJsonReport(const QJsonObject &root, bool apply) override;

    // DownUpTaskItem. The handler goes to every built page; the container
    // keeps none of its own and never reports items itself.
    void setTaskHandler(IDownUpTaskHandler *handler) override;
    void setBatchMode(int mode) override;
    int blockCount(bool download) override;
    // Runs global item `index` on the page it falls to and returns that
    // page's result; false for an index outside the counts of the last
    // blockCount() call (or the scanned slots) and for a page that is gone.
    bool execute(bool download, int index) override;
    // The title the page running the last item started reports under now:
    // a chained walk reports under the block whose reply ended it, so the
    // title execute() left in blockTitle may have moved on.
    QString runningItemTitle() const;

    // The report of the last import: per failed page a line "  <name>",
    // and the page's own lines where its row says so.
    QString importReport() const { return importErrorText; }
    // Refreshes the device information of the pages that depend on it, in
    // the rows' device-info order.
    void updateGNCVerType();
    // Hands a newly read plane mark to the pages that show it.
    void updatePlaneMark();

    // The rows this container was built from (its table, or a test's copy).
    const QVector<Row> &rows() const { return m_rows; }
    const Frame &frame() const { return m_frame; }
    // The vehicle type the pages were built for (0 before building or
    // without a protocol object).
    int builtVehicleType() const { return m_vehicleType; }
    // The built page of a table row; null when that row was not built.
    KrPrivateWidget *subPage(int row) const;
    // Built pages in list order, and their table rows.
    int builtCount() const { return m_pages.size(); }
    KrPrivateWidget *builtPage(int i) const;
    int builtRow(int i) const;
    QListWidgetItem *listItem(int i) const;
    QListWidget *listWidget() const { return m_list; }
    QStackedWidget *pageStack() const { return m_stack; }
    // Batch item counts per slot, from the last blockCount() call.
    const QVector<int> &blockCounts() const { return m_counts; }

signals:
    // The live telemetry snapshot; reaches every built page that has the
    // slot onDispatchTelemetry(DispatchedTelemetryData&).
    void readyDispatchTelemetry(DispatchedTelemetryData &data);
    // updateGNCVerType() has refreshed the pages' device information.
    void deviceInfoRefreshed();

protected:
    // Builds the page stack and the pages of the rows that apply (once).
    void buildPages();
    // Hooks.
    // Whether the rows marked gatedImport take part in the next import.
    virtual bool importGate() const { return true; }
    // How many batch slots execute() walks; 0: no item runs.
    virtual int batchSlotsScanned() const { return m_counts.size(); }

    // The vehicle type now (the looper's protocol object; 0 without one).
    int currentVehicleType() const;

private slots:
    void switchContentWidget(QListWidgetItem *current, QListWidgetItem *previous);

private:
    struct Built
    {
        int row = -1;
        QPointer<KrPrivateWidget> page;
        QListWidgetItem *item = nullptr;
        DownUpTaskItem *task = nullptr; // null for a page without batch items
        OvParamPage *param = nullptr;   // null for a page without parameter blocks
    };

    void buildFrame();
    void connectTelemetryDispatch(KrPrivateWidget *page);
    void refreshIcons();
    // Gives the entries the height at which the list shows them all.
    void fitEntries();
    QString rowText(const char *id) const;
    bool has(Behaviour b) const { return (m_frame.behaviour & b) != 0; }
    const Built *builtForSlot(int slot) const;
    // Built pages that take part in the file now, in file order.
    QVector<const Built *> filePages(bool import) const;
    bool runImport(bool json, const QDomElement &section, const QJsonObject &root);
    void reportImportFailure(const Built &b, bool json);

    const Frame m_frame;
    const QVector<Row> m_rows;
    QListWidget *m_list = nullptr;
    QStackedWidget *m_stack = nullptr;
    QVector<Built> m_pages;
    QVector<int> m_counts; // per batch slot
    QPointer<KrPrivateWidget> m_runningPage; // the page of the last item started
    int m_vehicleType = 0;
    int m_entryHeight = 76; // of every entry in the list
    bool m_built = false;
    bool m_leftEmpty = false; // no pages for want of a looper or protocol
    QString importErrorText;
};

#endif // OVPAGECONTAINER_H
