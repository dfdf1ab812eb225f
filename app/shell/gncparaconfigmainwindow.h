#ifndef GNCPARACONFIGMAINWINDOW_H
#define GNCPARACONFIGMAINWINDOW_H

#include "datalinkstats.h"
#include "downuptask.h"
#include "imsghandler.h"
#include "ovbkgsyncparamthread.h"
#include "ovdialogservice.h"
#include "ovpagecontainer.h"
#include "ovparampage.h"
#include "progressbar.h"
#include "telemetrykeyitem.h"
#include "telemetryqueue.h"

#include "krconfiglib.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QMap>
#include <QtCore/QPoint>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

#include <array>
#include <functional>
#include <memory>

class OvParamPage;

class AdvancedCfgPageForm;
class BasicCfgPageForm;
class CaliMagPageForm;
class CommunicationCfgDialog;
class FWParaCfgPageForm;
class HUDPaintWidget;
class InstallWizardForm;
class KrPrivateWidget;
class LogRecordTask;
class MRParaCfgPageForm;
class OvParamPage;
class MsgLooper;
class OVFcsProtocolBase;
class OtherInfoPageForm;
class OvFIRMRemndManger;
class OvOther2ParamCfgPageForm;
class OvDisplayPace;
class QAction;
class QDomDocument;
class QDomElement;
class QJsonObject;
class QListWidgetItem;
class QMenu;
class QMessageBox;
class QProgressDialog;
class QStackedWidget;
class QTimer;
class QTranslator;
class TelemetryWidget;
class WizardWelcomeForm;
namespace Ui {
class GNCParaConfigMainWindow;
}

// The station's top-level window once the vehicle type is settled.
//
// It owns the message looper of the flight-controller link, the link
// settings dialog, one container per parameter area behind an icon list
// (the content guide), the live telemetry page, the magnetometer
// calibration page and the status bar. It is the batch handler of every
// page (download and upload of all parameters), writes and reads the
// whole-set parameter files, asks the controller to save its parameters,
// records the link on demand and ends the application when its looper
// thread has finished.
//
// The containers are declared in one table, containers(): one row per
// container with its content-guide picture and title, the vehicle types it
// exists for, its place in the batch order and the function that builds it.
// A row without a factory (its page class is not part of the station yet)
// leaves its member null; every use of a container member checks for null.
//
// Threads: everything runs in the GUI thread except onReceive(), which the
// looper thread calls for every package; it only pushes into mainQueue and
// emits readyReadGNCMsg(), which reaches onReadGNCMsg() queued.
//
// Shutdown: the exit question (Yes) closes the link and ends the looper's
// event loop; the window stays until the looper thread has finished, then
// onMsgLooperFinished() quits the application. The destructor ends the
// background sync, deletes the pages (which take themselves off the looper)
// and only then the looper with its protocol object.
class GNCParaConfigMainWindow : public QWidget, public IMsgHandler, public DownUpTask
{
    Q_OBJECT
public:
    // The application's version as the window writes it in logs and files.
    static const char *const AppVersion; // "2.3.1.81"

    // ---------------------------------------------------------------------
    // The container table.
    // ---------------------------------------------------------------------

    // The containers, in member order.
    enum Container : int {
        TelemetryContainer = 0,
        BasicContainer,
        AdvancedContainer,
        MRContainer,
        FWContainer,
        CalibrationContainer,
        InformationContainer,
        ExtensionContainer,
        ContainerCount
    };

    // Vehicle types a container exists for.
    enum class Vehicle {
        Any,  // 1, 2, 3 (and any other type)
        MR,   // 1 and 3
        FW,   // 2 and 3
    };

    // Batch engine positions (container order of the item numbering).
    enum : int { BatchPositions = 6 };

    // What a factory hands back: the container as a page and, for a
    // container that takes part in batches, its batch interface.
    struct Built
    {
        KrPrivateWidget *page = nullptr;
        DownUpTaskItem *task = nullptr;
    };
    // Builds the container, stores it in its member and wires it (task
    // handler, protocol, looper registration, signals). Titles, list item
    // and stack place are done by createPages().
    using Factory = Built (*)(GNCParaConfigMainWindow *window);

    struct ContainerRow
    {
        Container id;
        const char *icon;     // ":/images/contentguide/<icon>-widget-icon-<cn|en>.png"
        const char *titleId;  // tr() id of setTitle(); null: no title
        Vehicle vehicle;
        int guideOrder;       // row in the content guide and the page stack
        int batchPosition;    // position in the batch order; -1: no batch items
        bool downloadOnly;    // counted only for a download
        Factory factory;      // null: not built
    };

    // All rows, in member order: telemetry, basic, advanced, MR, FW,
    // calibration, information, extension.
    static const QVector<ContainerRow> &containers();
    // The row at a batch position (0..5), or null.
    static const ContainerRow *batchRow(int position);
    // Whether a row's container exists for a vehicle type.
    static bool rowApplies(const ContainerRow &row, int vehicleType);
    static QString guideIconPath(const char *icon, const QString &language);

    explicit GNCParaConfigMainWindow(QWidget *parent = nullptr);
    ~GNCParaConfigMainWindow() override;

    // Called by main() after construction, in this order, before show().
    // The language menu offers the languages of `languageFiles` (those of
    // the station's two, Chinese and English, that have a file).
    void setTranslator(QTranslator *translator, QMap<QString, QString> *languageFiles);
    void setLanguage(const QString &language);

    // Every text of the window in the current language.
    void retranslate();
    // Content-guide pictures of the current language.
    void updatePageIcons();
    // Writes the language choice to "sysconfig-language.xml", then close().
    void saveLanguage();

    // The window's vehicle type (the store's protocolType once loaded).
    int vehicleType() const;

    // The built container of a row (null when not built) and its batch
    // interface (null when not built or without batch items).
    KrPrivateWidget *containerPage(Container id) const;
    DownUpTaskItem *containerTask(Container id) const;
    QListWidgetItem *containerItem(Container id) const;
    // The container at a batch position (0..5): its batch interface and its
    // page (for blockTitle), null when it does not exist.
    DownUpTaskItem *batchContainer(int position) const;
    KrPrivateWidget *batchContainerPage(int position) const;

    // For tests and tools: read-only views of the state.
    MsgLooper *msgLooper() const { return looper; }
    bool isLooperStarted() const { return looperStarted; }
    bool isLogRecording() const { return logRecording; }
    LogRecordTask *recorder() const { return logRecordTask; }
    QStackedWidget *pages() const { return pageStack; }
    const KrConfigLib &settings() const { return sysConfig; }
    bool isParamsSynced() const { return paramsSynced; }
    const OvBkgSyncParamThread &backgroundSync() const { return bkgSync; }
    const QString &currentLanguage() const { return language; }
    // A download or upload of all parameters runs (page items or the
    // background sync it handed over to).
    bool isBatchRunning() const { return batchPhase != BatchPhase::Idle; }

    // IMsgHandler: the looper thread, for every received package.
    void onReceive(const tdu1 *data, int len, bool ok) override;

    // The live telemetry page, as its factory hands it over: from now on
    // its readyDispatchTelemetry(DispatchedTelemetryData&) reaches the
    // signal of the same name of every page container, those built already
    // and those built later (see connectDispatchingTelemetry()).
    template <class TelemetryPage> void setTelemetrySource(TelemetryPage *page)
    {
        QPointer<TelemetryPage> source(page);
        telemetryRelay = [source](OvPageContainer *target) {
            return source
                   && bool(QObject::connect(source.data(), &TelemetryPage::readyDispatchTelemetry,
                                            target, &OvPageContainer::readyDispatchTelemetry,
                                            Qt::UniqueConnection));
        };
        for (const ContainerRow &row : containers())
            connectDispatchingTelemetry(containerPage(row.id));
    }

    // ---------------------------------------------------------------------
    // Batch download and upload (IDownUpTaskHandler).
    // ---------------------------------------------------------------------
    // A start while a batch runs is ignored (false).
    virtual bool startDownloadAll() override;
    virtual bool startUploadAll() override;
    virtual void onBatchItemFailed(bool download, const QString &itemTitle) override;
    virtual void onBatchItemDone(bool download, const QString &itemTitle) override;

signals:
    void exportParaToFile(QString &fileName);
    void importParaFromFile(QString &fileName, bool bWithAsgCtrl = true);
    void feedbackLocalFilePath(QString &fileName);
    void readyCloseGNCDriver();
    void readyTerminateLooper();
    void readyOpenDriver(bool open);
    void readyReadGNCMsg();

public slots:
    // Whole-set export and import: the file dialogs.
    void onExportToFileClicked();
    void onImportFromFileClicked(bool bWithAsgCtrl = true);

    void onUpdateGNCVerType();
    void onUpdatePlaneMark();
    void closeWidget();
    void onActionChineseTriggered();
    void onActionEnglishTriggered();
    void onAboutDialogTrigged();
    void onInstallGuideTrigged();
    void switchCfgWidget(QListWidgetItem *current, QListWidgetItem *previous);
    void onUpdateBottomItem(TelemetryKeyItem &item);
    void on_btn_comconfig_clicked();
    void onStartReceiveData();
    void onStartMsgLoopService();
    void onGNCDataRx();
    void onUpdateComStateInfo(QString &info);
    void onMsgLooperFinished();
    void connectDispatchingTelemetry(KrPrivateWidget *target);
    void on_btn_downloadAllParas_clicked();
    void on_btn_uploadAllParas_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    // Whole-set export: writes the file (connected directly to the own
    // signal exportParaToFile) and its sections.
    void onExportParaToFile(QString &fileName);
    bool saveAllParaToFile(QDomElement &domElement, QDomDocument &domDoc,
                           QProgressDialog &progInfo);
    bool saveAllParaToFile(QJsonObject &jsonNode, QProgressDialog &progInfo);

    // Whole-set import: reads the file (connected directly to the own
    // signal importParaFromFile) and its sections.
    void onImportParaFromFile(QString &fileName, bool bWithAsgCtrl = true);
    // The refusal of a file of another vehicle type (importRefusal), naming
    // both types.
    void refuseFileOfOtherVehicle(int fileType, int type);
    // A vehicle type as the station names it ("multirotor (MR)").
    static QString vehicleTypeText(int type);
    // The opening of both file forms: forgets the last import's report,
    // reads the file's version texts (readVersion) and says whether the file
    // holds a parameter set of the connected vehicle type (else
    // importRefusal says why).
    bool openImport(const std::function<void()> &readVersion, QProgressDialog &progInfo);
    // The parameter pages of a container (the container itself when it is one).
    static QList<OvParamPage *> paramPagesOf(KrPrivateWidget *container);
    // A container that did not read all of its part of the file: the
    // import failed, and what the box cannot name by its pages' records
    // joins the report.
    void noteImportFailure(const QString &line, Container id);
    // The report of an import that did not take everything: how many blocks
    // were taken, and the lines naming what was not that are no page's
    // record.
    QString importReportHead() const;
    QStringList importErrorLines() const;
    // Every holder of records on the link (OvParamPage::holdersOn(): the
    // containers' pages, the installation wizard's steps, any other page)
    // and the background list hear the import; the containers' pages in
    // the files note what it reads of them.
    void beginImport();
    // The end of an import that was read (whole or in part): what it gave
    // no value is kept by the controller, in every holder and in the
    // background list (which reads `json` when the file was read whole, and
    // nothing else), and a block the file gave values to in one of its
    // sections takes them in every other (a page's, the list's) and in
    // every other holder of the block on the link.
    void endImport(const QJsonObject *json);
    // A record is one record of the controller in every section of the
    // file that holds it: the bits one section gave are taken by every
    // other holder of it on the link (the pages of either window, the
    // background list). The end of an import folds them; so does the end of
    // the installation wizard's own reading of its steps, which begins the
    // import on them anew.
    void foldFileSections();
    bool loadAllParaFromFile(QDomElement &domElement, QProgressDialog &progInfo,
                             bool bImportAsgCtrl = true);
    bool loadAllParaFromFile(QJsonObject &jsonNode, QProgressDialog &progInfo,
                             bool bImportAsgCtrl = true);

    // Save on controller, link recording.
    void on_btn_logrecord_clicked();
    void on_btn_GNCSaveCtrlPara_clicked();
    void onGNCSaveLanternOn();
    void onGNCSaveCtrlParaTimeOut();
    void onReadGNCMsg();
    void onLRStateTimeOut();

    // Status bar. onLinkPackage counts every received package, good or
    // bad, for the link-quality indicator (from the looper's copy signal).
    void onLinkPackage(QByteArray package, bool ok);
    void onDLStateChekcTimeOut();
    void onUpdateDRExPState(int state);

    // Batch engine: item timer and background sync.
    void onSyncUploadTaskTimeOut();
    void onSyncDownloadTaskTimeOut();
    void onSyncParamSuccInBkgThread(int index);
    void onSyncParamFinishedInBkgThread(int count);
    void onSyncParamTimeoutInBkgThread(int index);
    // The blocks the background sync gave up (right before it finishes).
    void onSyncParamIncompleteInBkgThread(QList<int> missingBlockIds);

    // Installation guide.
    void onCreateInstallGuidePage();
    void onQuitGuidePage();

private:
    Q_DISABLE_COPY(GNCParaConfigMainWindow)

    // Construction and pages.
    bool loadSystemConfig();
    int openOperationLog();
    void initUi();
    void createPageStack();
    void initContentGuide();
    void createPages();
    void createLinkDialog();
    bool fileFormatFromSuffix(const QString &path);
    // The link settings object of the configured kind, made when the file
    // had none.
    void ensureLinkConfig();

    // Status bar.
    void loadFormConfig();
    void initActuatorBars();
    void createHud();
    void startLinkCheckTimer();
    void refreshBottomBar();
    void setThresholdColour(QWidget *label, double value, const double thresholds[2]);
    // The six value labels and the actuator bars from keyItem, in one
    // format for the live update and for a retranslation.
    void showKeyValues();
    void showBarValues();
    // The status bar brought up to keyItem (at the display's pace): what
    // changed since it was last drawn.
    void drawBottomItem();

    // Menus, language, installation guide.
    void createHelpMenu();
    // The language entries of the translation files start-up found.
    void offerLanguages();
    void createWelcomePage();
    void switchLanguage(const QString &code);
    void placeCentred(QWidget *page);

    // Save on controller, link recording, looper.
    void sendSaveParams();
    void handleSaveReply(const uchar *subframe);
    // A firmware-version reply: a new version is stored and handed to the
    // pages (onUpdateGNCVerType).
    void handleVersionReply(const uchar *subframe, int length);
    void showSaveResult(bool ok);
    void setRecordButtonLit(bool lit);
    void startLogRecording();
    void stopLogRecording();
    void createMsgLooper();

    // --- Batch download and upload ---------------------------------------
    int countBatchItems(bool download);
    void setPagesBatchMode(int mode);
    bool startBatchItem(bool download, int index);
    QString batchItemTitle(int index);
    void finishBatch(bool download);
    // A block in words, as every box and log line names it: where a page
    // shows it, the first such page's name of its record
    // (OvParamPage::recordLine(), "<page>: <block> (0x00D9)"), else the
    // background catalogue's title with the id ("Landing gear control
    // (0x01D2)"); the id alone for a block the catalogue does not know.
    QString blockName(int id) const;
    // The name of the block's record on the first page of the containers
    // that shows it; empty when none does.
    QString pageBlockName(int id) const;
    // The lines of a box naming blocks, each block once: the pages'
    // records (one with a block id by blockName(), then what its line adds:
    // " (2000 ms)"; one of a page's own command by its line), then each
    // background block of `ids` that no record stands for. With `named`,
    // the blocks named before (under another reason of the same box) are
    // left out and the ones named here are added.
    QStringList namedOnce(const QVector<OvParamPage::NamedRecord> &records, const QList<int> &ids,
                          QSet<uint> *named = nullptr) const;
    // The reasons under which the boxes name blocks.
    enum class BoxReason {
        GivenUp,          // the controller did not answer
        NeverRead,        // the station holds no value of it
        NotInDownloadAll, // never read, or the file held none, and no item
                          // of a download of all reads it: the operator
                          // downloads it on its page
        NotInUploadAll,   // it holds values the controller has not taken
                          // (given by the last import or changed), and no
                          // item of an upload of all nor the background list
                          // sends it: the operator uploads it on its page
        Kept,             // the last import gave it no value, or what the
                          // station holds of it was read before that import
        LeftOut,          // the operator left it out of the import
        NoFileForm,       // it holds a value the files have no form for
        NotTaken,         // the import: missing from the file, or not valid
        NoValues,         // the import: held without values
        NotInXml,         // the import: an XML file does not hold it
        NotInJson,        // the import: a JSON file does not hold it
        NotLoadedWhole,   // the import: a JSON file that did not load whole
                          // gives the blocks no page shows nothing
        SectionMissing    // the import: the file lacks the section of its page
    };
    friend uint qHash(BoxReason reason, uint seed = 0) { return ::qHash(int(reason), seed); }
    // The box's reason for a page's reason (never read, kept, left out,
    // no file form).
    static BoxReason boxReason(OvParamPage::Reason reason);
    // A download of all reads the record: an item of its page moves it, or
    // (a parameter block) an item of any page of the batch, or the
    // background list, reads its block. The one question of every box that
    // names a block as download-all does not read it ("MsgNotInDownloadAll":
    // the export's, the import's, upload-all's) and of what upload-all
    // names as not sent.
    bool readByDownloadAll(const OvParamPage::NamedRecord &record) const;
    bool blockReadByDownloadAll(uint id) const;
    // Why the import box names a page's record, and a background block, for
    // a file of that form (`json`) that loaded whole or not.
    BoxReason importReason(const OvParamPage::NamedRecord &record, bool json, bool loaded) const;
    BoxReason backgroundImportReason(int id, bool json) const;
    // Records by the reason of theirs the export and upload boxes name
    // them under.
    QHash<BoxReason, QVector<OvParamPage::NamedRecord>>
    pageReasons(const QVector<OvParamPage::NamedRecord> &records) const;
    // A box's sections, one per reason in `reasons` order: the pages'
    // records and the background blocks named under it, each block once
    // in the box (none of `named`). Returns the reasons of the sections
    // added, in their order.
    QVector<BoxReason> addReasons(OvDialogService::Listing &box,
                                  const QHash<BoxReason, QVector<OvParamPage::NamedRecord>> &records,
                                  const QHash<BoxReason, QList<int>> &background,
                                  const QVector<QPair<BoxReason, QString>> &reasons,
                                  QSet<uint> named = {}) const;
    // A reason in the operation log's words.
    static const char *logReason(BoxReason reason);
    // One operation-log line per section of a box that names blocks (the
    // sections' reasons in `reasons`): `what`, the reason in the log's
    // words and the section's names.
    static void logSections(const char *what, const OvDialogService::Listing &box,
                            const QVector<BoxReason> &reasons, bool fatal);
    // What the background list holds of a block: why an upload sends none
    // of it (No when it sends it), and why the export wrote it without
    // values.
    OvOrigin::Unsent backgroundUnsent(int id) const;
    BoxReason backgroundExportReason(int id) const;
    // Every parameter page of the containers, in container order.
    QList<OvParamPage *> paramPages() const;
    void abortDownloadAll();

    // What a handled report or time-out asks of the engine next.
    enum class BatchStep { Stop, RunItem };
    enum class BatchPhase { Idle, PageItems, Background };
    // A page's report made while its item was being started.
    struct BatchReport
    {
        bool valid = false;
        bool done = false;
        bool download = false;
        QString title;
    };
    // Every change of the batch phase; the batch buttons follow it.
    void setBatchPhase(BatchPhase phase);
    // New item timer and engine state of a batch in that direction.
    void prepareBatch(bool download);
    void openBatchProgress(const QString &label, int maximum);
    // A report is taken only for the item in progress.
    bool acceptBatchReport(bool download, const QString &itemTitle);
    // Starts the item at batchIndex (again) and handles the reports its
    // start gives at once, item after item, without re-entering itself.
    void runBatchItems(bool download, BatchStep step);
    BatchStep applyItemDone(bool download);
    BatchStep applyItemFailed(bool download, const QString &itemTitle);
    // The batch waits for the background sync, and its last run is the one
    // the batch started (same direction).
    bool isBatchBackgroundRun() const;
    // A page's record of a parameter block that an upload of all may send
    // (a batch item, or a block the files carry): what the background list
    // and the other pages that show the block share with it.
    struct PageRecord
    {
        OvParamPage *page;
        int block;
        int record;
    };
    QHash<int, QVector<PageRecord>> sendablePageRecords() const;
    // Adds every record of the page's blocks that `takes` accepts, by block
    // id.
    static void addPageRecords(QHash<int, QVector<PageRecord>> &records, OvParamPage *page,
                               const std::function<bool(int block)> &takes);
    // The records of the holders on the link that are no page of the
    // containers (the installation wizard's steps), by block id.
    QHash<int, QVector<PageRecord>> recordsHeldElsewhere() const;
    // The bits the sections of one import gave one record of the
    // controller, held by several pages or the background list: the first
    // section that gave a bit gives it. spread() hands what they gave to
    // each holder whose own section did not.
    struct FileFold
    {
        QByteArray bytes;
        QByteArray given; // empty: no section gave a bit
        int verNo = 1;
        void add(const QByteArray &held, const QByteArray &mask, int version);
        void add(const PageRecord &record);
        void spread(const QVector<PageRecord> &holders) const;
    };
    // The pages' records of the blocks an upload of all does not send at
    // all (no item of a page moves them and the background list does not
    // write them back: the multirotor's rate gain schedule from firmware
    // 2.19 on) that the operator may take for restored or sent by it:
    // those holding values the controller has not taken, given by the last
    // import or changed by the operator (NotInUploadAll, OvOrigin::
    // awaitsUpload()), and those the last import gave none that the station
    // has not read since (NotInDownloadAll).
    QHash<BoxReason, QVector<OvParamPage::NamedRecord>> unsentByUploadAll() const;
    // Before the background upload and the JSON export: the list takes the
    // bytes the pages hold for the blocks it holds too; a block a page
    // holds no value to send for (an import passed over it) neither sends.
    void adoptPageBlocksForBackground();
    // The result box of a batch; then the progress dialog is closed,
    // deleted and forgotten.
    void showBatchResult(OvDialogService::Kind kind, const QString &title, const QString &text);
    void showBatchResult(const OvDialogService::Listing &box);

    // --- Whole-set export ------------------------------------------------
    void writeJsonHeader(QJsonObject &root);

    // Container factories (rows of containers()).
    static Built buildBasic(GNCParaConfigMainWindow *w);
    template <class C, C *GNCParaConfigMainWindow::*Member>
    static Built buildContainer(GNCParaConfigMainWindow *w);
    static Built buildExtension(GNCParaConfigMainWindow *w);
    static Built buildCalibration(GNCParaConfigMainWindow *w);
    static Built buildInformation(GNCParaConfigMainWindow *w);
    static Built buildTelemetry(GNCParaConfigMainWindow *w);

    // ---------------------------------------------------------------------
    // Members, in declaration order.
    // ---------------------------------------------------------------------
    Ui::GNCParaConfigMainWindow *ui;
    CommunicationCfgDialog *linkDialog;
    WizardWelcomeForm *welcomePage;
    InstallWizardForm *installWizard;
    MsgLooper *looper;
    OVFcsProtocolBase *protocol;
    bool versionSynced;
    bool looperStarted;
    bool dragging;
    QPoint pressPos;
    QMenu *languageMenu;
    QAction *chineseAction;
    QAction *englishAction;
    QString language;
    QTranslator *translator;
    QMap<QString, QString> *languageFiles;
    QMenu *helpMenu;
    QAction *aboutAction;
    QAction *languageAction;
    QAction *installGuideAction;
    KrConfigLib sysConfig;

    // Content-guide items.
    QListWidgetItem *telemetryItem;
    QListWidgetItem *basicItem;
    QListWidgetItem *advancedItem;
    QListWidgetItem *mrItem;
    QListWidgetItem *fwItem;
    QListWidgetItem *calibrationItem;
    QListWidgetItem *infoItem;
    QListWidgetItem *extensionItem;

    // Pages and containers.
    TelemetryWidget *telemetryPage;
    BasicCfgPageForm *basicPage;
    AdvancedCfgPageForm *advancedPage;
    MRParaCfgPageForm *mrPage;
    FWParaCfgPageForm *fwPage;
    OvOther2ParamCfgPageForm *extensionPage;
    CaliMagPageForm *calibrationPage;
    OtherInfoPageForm *infoPage;
    QStackedWidget *pageStack;

    // Actuator bars of the status bar.
    ProgressBar rollBar;
    ProgressBar pitchBar;
    ProgressBar yawBar;
    ProgressBar aileronBar;
    ProgressBar elevatorBar;
    ProgressBar rudderBar;
    ProgressBar mrThrottleBar;
    ProgressBar fwThrottleBar;

    TelemetryKeyItem keyItem;
    TelemetryKeyItem drawnKeyItem; // what the status bar shows
    bool keyItemDrawn = false;
    OvDisplayPace *bottomPace = nullptr;
    bool exitConfirmed;
    int paramFileFormat; // 0 none, 1 XML, 2 JSON
    HUDPaintWidget *hud;
    QPixmap background;       // loaded at the first paint
    QPixmap scaledBackground; // at the window's size
    qint64 lastRxTime;
    QTimer *linkTimer;

    // Status-bar colour thresholds: lower, upper.
    double navModeThresholds[2];
    double satelliteThresholds[2];
    double rcModeThresholds[2];
    double altitudeThresholds[2];
    double voltageThresholds[2];
    double airspeedThresholds[2];

    int exportState;

    // --- Batch engine state ------------------------------------------------
    std::array<quint8, BatchPositions> batchItemCounts;
    int batchIndex;
    int batchItemTotal;
    QTimer *batchItemTimer;
    QProgressDialog *batchProgress;
    int batchRetries;
    bool paramsSynced;
    bool downloadAllRunning;
    BatchPhase batchPhase = BatchPhase::Idle;
    bool batchDownload = false;
    // Set while a container runs an item's execute().
    bool batchItemStarting = false;
    BatchReport batchDeferred;
    // Blocks the background sync of the running batch gave up (or, in an
    // upload, had no data for).
    QList<int> bkgMissing;

    DataLinkStats linkStats;

    // Link recording and save on controller.
    LogRecordTask *logRecordTask;
    bool logRecording;
    QTimer *logRecordStateTimer;
    bool logRecordBlink;
    QTimer *saveTimer;

    // What the running import did not take that names no record of a page
    // (a section the file lacks, a container's own report), and whether any
    // container failed.
    QStringList importErrors;
    bool importFailed = false;
    // Why the file as a whole was refused (no parameter set of this station,
    // another vehicle type); empty when its sections were read.
    QString importRefusal;
    // The last import began (its file was accepted and its sections read).
    bool importBegun = false;
    OvFIRMRemndManger *reminder;
    TelemetryQueue mainQueue;
    QString paramFilePath;
    qint64 lastVersionRequest;

    // Owns the looper. Declared before bkgSync so that the background sync
    // (which borrows the looper and its protocol) ends first; the pages are
    // deleted by the destructor's body, before either.
    std::unique_ptr<MsgLooper> looperGuard;
    OvBkgSyncParamThread bkgSync;

    // The built containers by row id (page and batch interface).
    std::array<Built, ContainerCount> builtContainers;

    // Connects the telemetry page's snapshot signal to one container; empty
    // while there is no telemetry page.
    std::function<bool(OvPageContainer *)> telemetryRelay;

    // Stopped recorders whose threads are still ending; freed once finished.
    QVector<LogRecordTask *> retiredRecorders;
};

#endif // GNCPARACONFIGMAINWINDOW_H
