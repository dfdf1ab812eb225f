#ifndef BASICCFGPAGEFORM_H
#define BASICCFGPAGEFORM_H

#include "downuptask.h"
#include "krprivatewidget.h"

#include <QtCore/QVector>

#include <array>

class KrCtrlConfigBase;
class OvParamPage;
class QHBoxLayout;
class QListWidget;
class QListWidgetItem;
class QStackedWidget;

// The basic-configuration tab: a column of icons on the left, a stack of
// sub-pages on the right. It builds the sub-pages the connected airframe
// needs (vehicle type of the looper's protocol, tilt-rotor switch) and
// stands for all of them towards the main window: titles, texts, batch
// items (the global item index is laid over the sub-pages' counts in batch
// slot order), parameter-file export and import with an import report, and
// device-information refresh.
//
// Every sub-page is one row of subPages(); all of the container's logic
// walks that table. A row whose page class is not part of the station yet
// has no factory and is left out everywhere; adding the page means filling
// its factory in.
class BasicCfgPageForm : public KrPrivateWidget, public DownUpTaskItem
{
    Q_OBJECT
public:
    // Batch slots (the index of the block counts).
    enum : int { SlotCount = 11 };

    // When a row's page is built (and, read again at that moment, when it
    // takes part in an export or import).
    enum class Build {
        Always,
        MR,          // vehicle type 1
        QP,          // vehicle type 3
        QPTiltRotor, // vehicle type 3 with the tilt-rotor switch on
        NotFWQP,     // vehicle type neither 2 nor 3
        FWQP,        // vehicle type 2 or 3
        NotMR,       // vehicle type other than 1
    };
    // Which import hook of the page reads the file.
    enum class ImportOp { Plain, Report };
    // When the page's own errorText follows its report line.
    enum class PageErrors { XmlAndJson, JsonOnly };

    using Factory = KrPrivateWidget *(*)(BasicCfgPageForm *container, MsgLooper *looper,
                                          KrCtrlConfigBase *yokeCtrlConfig);

    struct SubPage
    {
        const char *icon;       // ":/images/basicconfig/<icon>-widget-icon-<cn|en>.png"
        const char *titleId;    // page title: "<container title>: " + tr(titleId)
        Build build;
        bool linked;            // gets the protocol and registers with the looper
        int batchSlot;          // -1: no batch items
        int fileOrder;          // position in export and import; -1: no file blocks
        const char *xmlElement; // the page's element in the "Basic" section
        ImportOp importOp;
        const char *reportId;   // report line of a failed import: "  " + tr(reportId)
        PageErrors pageErrors;
        bool needsImportAsgCtrl; // imported only while importAsgCtrl is set
        int deviceInfoOrder;    // position in updateGNCVerType(); -1: not refreshed
        Factory factory;        // null: the page is not built
    };

    // The sub-pages in creation order (also the order of the icons, the
    // stack entries, the titles and the texts).
    static const QVector<SubPage> &subPages();
    // Whether a row applies to a vehicle type and tilt-rotor switch.
    static bool rowApplies(const SubPage &row, int vehicleType, bool tiltRotor);
    // Whether an import reads a row, given the import-with-assignment flag.
    static bool rowImported(const SubPage &row, int vehicleType, bool tiltRotor,
                            bool importAsgCtrl);
    static QString iconPath(const QString &icon, bool chinese);

    BasicCfgPageForm(QWidget *parent, MsgLooper *looper, KrCtrlConfigBase *yokeCtrlConfig);
    ~BasicCfgPageForm() override;

    // KrPrivateWidget
    void retranslate() override;
    void setTitle(const QString &title) override;
    bool exportToXml(QDomElement &parent, QDomDocument &doc) override;
    bool exportToJson(QJsonObject &root) override;
    bool importFromXml(const QDomElement &section) override;
    bool importFromJson(const QJsonObject &root) override;

    // DownUpTaskItem. The handler goes to every batch-capable sub-page; the
    // container keeps none of its own and never reports items itself.
    void setTaskHandler(IDownUpTaskHandler *handler) override;
    void setBatchMode(int mode) override;
    int blockCount(bool download) override;
    // Runs global item `index` on the sub-page it falls to and returns that
    // page's result; false for an index outside the counts of the last
    // blockCount() call.
    bool execute(bool download, int index) override;

    // The report of the last import: per failed sub-page a line "  <name>",
    // and the page's own lines where its row says so.
    QString importReport() const { return importErrorText; }
    // Refreshes the device information of the sub-pages that depend on it.
    void updateGNCVerType();

    // The built page of a table row; null when that row was not built.
    KrPrivateWidget *subPage(int row) const;
    // Built sub-pages in creation order, and their table rows.
    int builtCount() const { return m_pages.size(); }
    KrPrivateWidget *builtPage(int i) const;
    int builtRow(int i) const;
    QListWidgetItem *listItem(int i) const;
    // Batch item counts of the slots, from the last blockCount() call.
    const std::array<int, SlotCount> &blockCounts() const { return pageBlockCounts; }

    // Whether the next import includes the fixed-wing/quad-plane assignment
    // page; set by the caller before every import.
    bool importAsgCtrl;

    // Item data role holding an icon's resource path.
    static const int IconPathRole;

private slots:
    void switchContentWidget(QListWidgetItem *current, QListWidgetItem *previous);

private:
    struct WidgetSet
    {
        QHBoxLayout *horizontalLayout = nullptr;
        QListWidget *listWidget_BasicGuideII = nullptr;
        QHBoxLayout *HLayout_PageIII = nullptr;
    };
    struct Built
    {
        int row = -1;
        KrPrivateWidget *page = nullptr;
        QListWidgetItem *item = nullptr;
        DownUpTaskItem *task = nullptr; // null for a page without batch items
        OvParamPage *param = nullptr;   // null for a page without parameter blocks
    };

    void buildPanel();
    void buildSubPages();
    void refreshIcons();
    int currentVehicleType() const;
    static bool tiltRotorSwitch();
    const Built *builtForRow(int row) const;
    const Built *builtForSlot(int slot) const;
    // Built pages that take part in the file now, in file order.
    QVector<const Built *> filePages(bool import) const;
    void reportImportFailure(const Built &b, bool json);

    WidgetSet *ui;
    QStackedWidget *pageStack;
    QVector<Built> m_pages;
    KrCtrlConfigBase *yokeCtrlConfig;
    std::array<int, SlotCount> pageBlockCounts;
    QString importErrorText;
};

#endif // BASICCFGPAGEFORM_H
