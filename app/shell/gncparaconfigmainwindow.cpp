// The main window: construction, the container table and the pages, the
// start of the link, the frameless window behaviour and the shutdown.

#include "gncparaconfigmainwindow.h"
#include "ui_gncparaconfigmainwindow.h"

#include "advancedcfgpageform.h"
#include "basiccfgpageform.h"
#include "calimagpageform.h"
#include "communicationcfgdialog.h"
#include "fwparacfgpageform.h"
#include "fwtelemetrycfgpageform.h"
#include "hudpaintwidget.h"
#include "logrecordtask.h"
#include "mrparacfgpageform.h"
#include "mrtelemetrycfgpageform.h"
#include "msglooper.h"
#include "otherinfopageform.h"
#include "ovdialogservice.h"
#include "ovother2paramcfgpageform.h"
#include "ovlogger.h"
#include "ovstratelinstance.h"
#include "qptelemetrycfgpageform.h"

#include "krserialctrlconfig.h"
#include "krudpctrlconfig.h"
#include "ovfcsprotocolbase.h"


#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QProgressDialog>
#include <QtWidgets/QStackedWidget>

#include <algorithm>

const char *const GNCParaConfigMainWindow::AppVersion = "2.3.1.81";

// ---------------------------------------------------------------------------
// The container table.
// ---------------------------------------------------------------------------

const QVector<GNCParaConfigMainWindow::ContainerRow> &GNCParaConfigMainWindow::containers()
{
    // id, icon, title, vehicle, guide row, batch position, download only,
    // factory. Guide rows: basic, advanced, MR, FW, extension, calibration,
    // information, telemetry. Batch order: basic, advanced, FW, MR,
    // extension, information.
    static const QVector<ContainerRow> rows = {
        {TelemetryContainer, "telemetryconfig", nullptr, Vehicle::Any, 7, -1, false,
         &GNCParaConfigMainWindow::buildTelemetry},
        {BasicContainer, "basicconfig", "MsgPageBasic", Vehicle::Any, 0, 0, false,
         &GNCParaConfigMainWindow::buildBasic},
        {AdvancedContainer, "advancedconfig", "MsgPageAdvanced", Vehicle::Any, 1, 1, false,
         &GNCParaConfigMainWindow::buildContainer<AdvancedCfgPageForm,
                                                  &GNCParaConfigMainWindow::advancedPage>},
        {MRContainer, "mrconfig", "MsgPageMR", Vehicle::MR, 2, 3, false,
         &GNCParaConfigMainWindow::buildContainer<MRParaCfgPageForm,
                                                  &GNCParaConfigMainWindow::mrPage>},
        {FWContainer, "fwconfig", "MsgPageFW", Vehicle::FW, 3, 2, false,
         &GNCParaConfigMainWindow::buildContainer<FWParaCfgPageForm,
                                                  &GNCParaConfigMainWindow::fwPage>},
        {CalibrationContainer, "magneticcalibration", "MsgPageMagneticcalibration", Vehicle::Any,
         5, -1, false, &GNCParaConfigMainWindow::buildCalibration},
        {InformationContainer, "otherinfoconfig", "MsgPageInfo", Vehicle::Any, 6, 5, true,
         &GNCParaConfigMainWindow::buildInformation},
        {ExtensionContainer, "otherparam", "MsgPageOhterParam", Vehicle::Any, 4, 4, false,
         &GNCParaConfigMainWindow::buildExtension},
    };
    // The static table lives until exit, so the row pointers kept by batchRow() and createPages()
    // stay valid. Rows are listed telemetry first; guide order comes from each row's guideOrder.
    return rows;
}

const GNCParaConfigMainWindow::ContainerRow *GNCParaConfigMainWindow::batchRow(int position)
{
    // Rows outside the batch have position -1 and never match. Example: position 2 finds the FW
    // row, 5 the information row, and a negative position finds nothing.
    for (const ContainerRow &row : containers())
        if (row.batchPosition >= 0 && row.batchPosition == position)
            return &row;
    return nullptr;
}

bool GNCParaConfigMainWindow::rowApplies(const ContainerRow &row, int vehicleType)
{
    // Vehicle type 1 takes the MR rows, 2 the FW rows, 3 both. Any other type gets only the rows
    // for every vehicle.
    switch (row.vehicle) {
    case Vehicle::Any:
        return true;
    case Vehicle::MR:
        return vehicleType == 1 || vehicleType == 3;
    case Vehicle::FW:
        return vehicleType == 2 || vehicleType == 3;
    }
    return false;
}

QString GNCParaConfigMainWindow::guideIconPath(const char *icon, const QString &language)
{
    // Example: icon "basicconfig" with language "zh_CN" gives
    // ":/images/contentguide/basicconfig-widget-icon-cn.png". Any other language takes the -en
    // icon.
    return QStringLiteral(":/images/contentguide/") + QLatin1String(icon)
        + (language == QLatin1String("zh_CN") ? QStringLiteral("-widget-icon-cn.png")
                                              : QStringLiteral("-widget-icon-en.png"));
}

GNCParaConfigMainWindow::Built GNCParaConfigMainWindow::buildBasic(GNCParaConfigMainWindow *w)
{
    // The basic page also gets the yoke settings from the store. Like the other parameter
    // containers, it is both the shown page and the batch task.
    w->basicPage = new BasicCfgPageForm(w, w->looper, w->sysConfig.yokeCtrlConfig);
    w->basicPage->setTaskHandler(w);
    return {w->basicPage, w->basicPage};
}

// The advanced, multirotor and fixed-wing containers: (window, looper), the
// window as batch handler.
template <class C, C *GNCParaConfigMainWindow::*Member>
GNCParaConfigMainWindow::Built GNCParaConfigMainWindow::buildContainer(GNCParaConfigMainWindow *w)
{
    // The member pointer stores the new container in the window's own field, so one template
    // builds the advanced, MR and FW rows.
    C *container = new C(w, w->looper);
    w->*Member = container;
    container->setTaskHandler(w);
    return {container, container};
}

// The extension container builds its pages in initPages(), which also hands
// them the batch handler.
GNCParaConfigMainWindow::Built GNCParaConfigMainWindow::buildExtension(GNCParaConfigMainWindow *w)
{
    // initPages() gets the window as the batch handler for the pages it builds.
    w->extensionPage = new OvOther2ParamCfgPageForm(w, w->looper);
    w->extensionPage->initPages(w);
    return {w->extensionPage, w->extensionPage};
}

// The information container: the version page's batch items (download
// only), the whole-set file actions and the version and plane mark it reads.
GNCParaConfigMainWindow::Built GNCParaConfigMainWindow::buildInformation(GNCParaConfigMainWindow *w)
{
    OtherInfoPageForm *info = new OtherInfoPageForm(w, w->looper);
    w->infoPage = info;
    info->setTaskHandler(w);
    // The information page drives whole-set export and import and reports the version and plane
    // mark, so the window handles those signals.
    connect(info, &OtherInfoPageForm::readyUpdateDRExPState, w,
            &GNCParaConfigMainWindow::onUpdateDRExPState);
    connect(info, &OtherInfoPageForm::exportAllPara, w,
            &GNCParaConfigMainWindow::onExportToFileClicked);
    connect(info, &OtherInfoPageForm::importAllPara, w,
            &GNCParaConfigMainWindow::onImportFromFileClicked);
    connect(info, &OtherInfoPageForm::sigSynGNCFirmwareVerType, w,
            &GNCParaConfigMainWindow::onUpdateGNCVerType);
    connect(info, &OtherInfoPageForm::sigReadPlaneMark, w,
            &GNCParaConfigMainWindow::onUpdatePlaneMark);
    return {info, info};
}

GNCParaConfigMainWindow::Built GNCParaConfigMainWindow::buildCalibration(GNCParaConfigMainWindow *w)
{
    // No batch items and nothing in parameter files: only the page.
    w->calibrationPage = new CaliMagPageForm(w, w->looper, false);
    // The page is registered as a looper handler only when a looper exists.
    w->calibrationPage->setProtocol(w->protocol);
    if (w->looper)
        w->looper->registerHandler(w->calibrationPage);
    // The telemetry page (built first) says whether an external compass is
    // online.
    KrPrivateWidget *telemetry = w->containerPage(TelemetryContainer);
    // The string connect is made only when the built telemetry page declares
    // updateCompassState(int). The page class depends on the vehicle type, and the check avoids a
    // failed runtime connect for classes without that signal.
    if (telemetry && telemetry->metaObject()->indexOfSignal("updateCompassState(int)") >= 0)
        connect(telemetry, SIGNAL(updateCompassState(int)), w->calibrationPage,
                SLOT(onUpdateCompassState(int)));
    return {w->calibrationPage, nullptr};
}

GNCParaConfigMainWindow::Built GNCParaConfigMainWindow::buildTelemetry(GNCParaConfigMainWindow *w)
{
    // The one live telemetry page, of the vehicle type; no batch items and
    // nothing in parameter files.
    OvTelemetryPage *page = nullptr;
    // Type 1 gets the MR page, type 2 the FW page, and any other type, 3 included, the QP page.
    switch (w->vehicleType()) {
    case 1: page = new MRTelemetryCfgPageForm(w); break;
    case 2: page = new FWTelemetryCfgPageForm(w); break;
    default: page = new QPTelemetryCfgPageForm(w); break;
    }
    page->setProtocol(w->protocol);
    page->registerWith(w->looper);
    // Registering the type by name lets TelemetryKeyItem values travel through queued connections.
    qRegisterMetaType<TelemetryKeyItem>("TelemetryKeyItem");
    connect(page, &OvTelemetryPage::keyTeleItemUpdated, w, &GNCParaConfigMainWindow::onUpdateBottomItem);
    w->telemetryPage = page;
    // Its snapshots reach every page container.
    w->setTelemetrySource(page);
    // A null task keeps this row out of every batch.
    return {page, nullptr};
}

KrPrivateWidget *GNCParaConfigMainWindow::containerPage(Container id) const
{
    // Ids outside the table give null; so does a row whose vehicle did not apply, as its Built
    // entry stays empty.
    if (id < 0 || id >= ContainerCount)
        return nullptr;
    return builtContainers[size_t(id)].page;
}

DownUpTaskItem *GNCParaConfigMainWindow::containerTask(Container id) const
{
    if (id < 0 || id >= ContainerCount)
        return nullptr;
    return builtContainers[size_t(id)].task;
}

QListWidgetItem *GNCParaConfigMainWindow::containerItem(Container id) const
{
    // Items stay null for containers that were not built, so callers get null for those too.
    switch (id) {
    case TelemetryContainer:
        return telemetryItem;
    case BasicContainer:
        return basicItem;
    case AdvancedContainer:
        return advancedItem;
    case MRContainer:
        return mrItem;
    case FWContainer:
        return fwItem;
    case CalibrationContainer:
        return calibrationItem;
    case InformationContainer:
        return infoItem;
    case ExtensionContainer:
        return extensionItem;
    default:
        return nullptr;
    }
}

DownUpTaskItem *GNCParaConfigMainWindow::batchContainer(int position) const
{
    // Example: position 3 is the MR row. With vehicle type 2 no MR container was built, so the
    // result is null.
    const ContainerRow *row = batchRow(position);
    return row ? containerTask(row->id) : nullptr;
}

KrPrivateWidget *GNCParaConfigMainWindow::batchContainerPage(int position) const
{
    const ContainerRow *row = batchRow(position);
    return row ? containerPage(row->id) : nullptr;
}

int GNCParaConfigMainWindow::vehicleType() const
{
    // This is the firmware type from start-up detection once loadSystemConfig() has succeeded;
    // otherwise it is whatever the store holds.
    return sysConfig.protocolType;
}

// ---------------------------------------------------------------------------
// Construction.
// ---------------------------------------------------------------------------

GNCParaConfigMainWindow::GNCParaConfigMainWindow(QWidget *parent)
    : QWidget(parent),
      ui(new Ui::GNCParaConfigMainWindow),
      linkDialog(nullptr),
      welcomePage(nullptr),
      installWizard(nullptr),
      looper(nullptr),
      protocol(nullptr),
      versionSynced(false),
      looperStarted(false),
      dragging(false),
      languageMenu(nullptr),
      chineseAction(nullptr),
      englishAction(nullptr),
      translator(nullptr),
      languageFiles(nullptr),
      helpMenu(nullptr),
      aboutAction(nullptr),
      languageAction(nullptr),
      installGuideAction(nullptr),
      telemetryItem(nullptr),
      basicItem(nullptr),
      advancedItem(nullptr),
      mrItem(nullptr),
      fwItem(nullptr),
      calibrationItem(nullptr),
      infoItem(nullptr),
      extensionItem(nullptr),
      telemetryPage(nullptr),
      basicPage(nullptr),
      advancedPage(nullptr),
      mrPage(nullptr),
      fwPage(nullptr),
      extensionPage(nullptr),
      calibrationPage(nullptr),
      infoPage(nullptr),
      pageStack(nullptr),
      rollBar(nullptr),
      pitchBar(nullptr),
      yawBar(nullptr),
      aileronBar(nullptr),
      elevatorBar(nullptr),
      rudderBar(nullptr),
      mrThrottleBar(nullptr),
      fwThrottleBar(nullptr),
      keyItem(),
      exitConfirmed(false),
      paramFileFormat(0),
      hud(nullptr),
      lastRxTime(0),
      linkTimer(nullptr),
      navModeThresholds{0.0, 0.0},
      satelliteThresholds{0.0, 0.0},
      rcModeThresholds{0.0, 0.0},
      altitudeThresholds{0.0, 0.0},
      voltageThresholds{0.0, 0.0},
      airspeedThresholds{0.0, 0.0},
      exportState(1),
      batchItemCounts{},
      batchIndex(0),
      batchItemTotal(0),
      batchItemTimer(nullptr),
      batchProgress(nullptr),
      batchRetries(0),
      paramsSynced(false),
      downloadAllRunning(false),
      logRecordTask(nullptr),
      logRecording(false),
      logRecordStateTimer(nullptr),
      logRecordBlink(false),
      saveTimer(nullptr),
      reminder(nullptr),
      lastVersionRequest(0)
{
    // The queue exists before the window registers as a handler.
    mainQueue.resize(256, 10);

    // The order matters. The store is loaded before the link settings are ensured, both before the
    // looper is made, the looper before initUi() builds the pages that borrow it, and the link
    // dialog last, as it connects to the looper and asks for the first open.
    ui->setupUi(this);
    loadFormConfig();
    loadSystemConfig();
    ensureLinkConfig();
    createMsgLooper();
    initUi();
    refreshBottomBar();
    createLinkDialog();
    createWelcomePage();
    createHud();
    // The per-position batch item counts start at zero.
    batchItemCounts.fill(0);

    // Start-up detection stored the controller's version before the window
    // existed: every page applies its family and firmware rules now, before
    // the first download.
    const tVer &version = OvStratelInstance::instance()->firmwareVersion();
    // A non-zero device code or major version means start-up detection stored a version.
    if (version.deviceCode != 0 || version.major != 0)
        onUpdateGNCVerType();

    // The filter sits on the application, so every object's events reach eventFilter() first.
    QCoreApplication::instance()->installEventFilter(this);
}

GNCParaConfigMainWindow::~GNCParaConfigMainWindow()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);

    // Nothing is delivered to the window any more.
    if (looper)
        looper->unregisterHandler(this);

    // The background sync's event loop.
    bkgSync.exit(0);
    // This waits at most 200 ms for the background sync to end.
    bkgSync.wait(200);

    // The recorder listens to the looper: stop it and let its thread end.
    stopLogRecording();
    // Each recorder set aside earlier is waited for before it is deleted, so no thread is
    // destroyed while running.
    for (LogRecordTask *task : qAsConst(retiredRecorders)) {
        task->wait();
        delete task;
    }
    retiredRecorders.clear();

    if (linkTimer)
        linkTimer->stop();
    delete batchProgress;
    batchProgress = nullptr;

    // The pages borrow the looper and its protocol and take themselves off
    // the looper when destroyed: they go now, while the looper still exists.
    delete linkDialog;
    linkDialog = nullptr;
    delete pageStack;
    pageStack = nullptr;
    // Pages shown beside the stack (installation guide and the like).
    const QList<KrPrivateWidget *> loose =
        findChildren<KrPrivateWidget *>(QString(), Qt::FindDirectChildrenOnly);
    // Pages inside the stack went with it; this takes the KrPrivateWidget pages parented directly
    // to the window. The page pointers are cleared next so none dangles.
    qDeleteAll(loose);
    installWizard = nullptr;
    welcomePage = nullptr;
    telemetryPage = nullptr;
    basicPage = nullptr;
    advancedPage = nullptr;
    mrPage = nullptr;
    fwPage = nullptr;
    extensionPage = nullptr;
    calibrationPage = nullptr;
    infoPage = nullptr;
    // Every container table entry is reset, so containerPage() and containerTask() give null from
    // now on.
    builtContainers.fill(Built());

    delete ui;
    ui = nullptr;

    // The looper thread ends here at the latest; the looper itself (and its
    // protocol) is freed after the background sync, by looperGuard.
    if (looper && looper->isRunning()) {
        // The looper thread is asked to quit and then waited for. After that no receive callback
        // can reach the window.
        looper->quit();
        looper->wait();
    }
    if (looper)
        looper->unregisterHandler(&bkgSync);
}

bool GNCParaConfigMainWindow::loadSystemConfig()
{
    // The settings come from sysconfig.xml in the current directory. On success the stored vehicle
    // type is replaced by the detected firmware type; on failure an error box shows and the store
    // keeps what it had.
    const bool loaded = sysConfig.loadFromFile(QDir::currentPath() + QStringLiteral("/sysconfig.xml"),
                                               KrConfigLib::XML);
    if (loaded) {
        sysConfig.protocolType = OvStratelInstance::instance()->firmwareType();
    } else {
        OvDialogService::critical(this, tr("MsgError"), tr("MsgReadSystemConfigFailed"),
                                  QMessageBox::Ok);
    }
    return loaded;
}

void GNCParaConfigMainWindow::ensureLinkConfig()
{
    // The looper and the link dialog need settings of the configured kind;
    // a file without a link section gives the kind's defaults.
    if (sysConfig.ctrlConfig)
        return;
    // A link type of 1 gets serial defaults; any other value gets UDP defaults.
    if (sysConfig.ctrlType == 1)
        sysConfig.ctrlConfig = new KrSerialCtrlConfig;
    else
        sysConfig.ctrlConfig = new KrUdpCtrlConfig;
}

int GNCParaConfigMainWindow::openOperationLog()
{
    // The log name is built from the vehicle type and the time stamp. Types 1–3 get a fixed tag.
    // Any other type is written as two lowercase hex digits, so 10 gives "0a".
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
    QString name;
    switch (vehicleType()) {
    case 1:
        name = QStringLiteral("/log/Opr/%1_Mr_Opr-%2.log").arg(QStringLiteral("Orvane"), stamp);
        break;
    case 2:
        name = QStringLiteral("/log/Opr/%1_Fw_Opr-%2.log").arg(QStringLiteral("Orvane"), stamp);
        break;
    case 3:
        name = QStringLiteral("/log/Opr/%1_Qp_Opr-%2.log").arg(QStringLiteral("Orvane"), stamp);
        break;
    default:
        name = QStringLiteral("/log/Opr/%1_%2_Opr-%3.log")
                   .arg(QStringLiteral("Orvane"))
                   .arg(uint(vehicleType()), 2, 16, QLatin1Char('0'))
                   .arg(stamp);
        break;
    }
    // The file lives under log/Opr in the current directory.
    OVLogger::instance()->setFileName(QDir::currentPath() + name);
    return 1;
}

void GNCParaConfigMainWindow::initUi()
{
    setAttribute(Qt::WA_MouseTracking);
    // The window has no frame, so dragging is done by the mouse handlers below.
    setWindowFlags(Qt::FramelessWindowHint);
    dragging = false;

    ui->btn_min->setToolTip(tr("TipMin"));
    ui->btn_close->setToolTip(tr("TipClose"));
    connect(ui->btn_close, &QPushButton::clicked, this, &GNCParaConfigMainWindow::closeWidget);
    connect(ui->btn_min, &QPushButton::clicked, this, &QWidget::showMinimized);

    ui->label_DRExPStateTip->hide();
    ui->SswdownloaderWidget->setBarStyle(5, 0, 20, 80);
    linkStats.window = 300;
    linkStats.factor = 5;

    createHelpMenu();
    // The stack must exist before initContentGuide(), whose createPages() adds each built page to
    // it.
    createPageStack();
    initContentGuide();
    initActuatorBars();
    startLinkCheckTimer();

    // Direct connections run the export and import slots inside the emit, so code after the emit
    // sees their result.
    connect(this, &GNCParaConfigMainWindow::exportParaToFile, this,
            &GNCParaConfigMainWindow::onExportParaToFile, Qt::DirectConnection);
    connect(this, &GNCParaConfigMainWindow::importParaFromFile, this,
            &GNCParaConfigMainWindow::onImportParaFromFile, Qt::DirectConnection);
}

void GNCParaConfigMainWindow::createPageStack()
{
    pageStack = new QStackedWidget(this);
    ui->horizontalLayout_pages->addWidget(pageStack);
}

void GNCParaConfigMainWindow::initContentGuide()
{
    QListWidget *list = ui->listWidget_contentGuide;
    list->setViewMode(QListView::IconMode);
    list->setIconSize(QSize(90, 80));
    list->setMovement(QListView::Static);
    list->setMaximumWidth(98);
    createPages();
}

void GNCParaConfigMainWindow::createPages()
{
    if (looper)
        looper->registerHandler(this);
    // onReceive() emits this from the looper thread. The automatic connection queues it to the
    // window's thread, so onReadGNCMsg() runs on the GUI thread.
    connect(this, &GNCParaConfigMainWindow::readyReadGNCMsg, this,
            &GNCParaConfigMainWindow::onReadGNCMsg);

    const int type = vehicleType();
    auto build = [this, type](const ContainerRow &row) {
        // Rows without a factory, or whose vehicle does not apply, leave their table entry empty.
        if (!row.factory || !rowApplies(row, type))
            return;
        builtContainers[size_t(row.id)] = row.factory(this);
    };

    // The telemetry page first: the containers connect to its telemetry.
    const QVector<ContainerRow> &rows = containers();
    // Telemetry is built before any container, because the containers and the calibration page
    // connect to it as they are built.
    for (const ContainerRow &row : rows)
        if (row.id == TelemetryContainer)
            build(row);

    QVector<const ContainerRow *> guide;
    for (const ContainerRow &row : rows)
        guide.append(&row);
    // Guide orders 0–7 each appear once, so std::sort being unstable does no harm. The list shows
    // basic, advanced, MR, FW, extension, calibration, information, then telemetry.
    std::sort(guide.begin(), guide.end(), [](const ContainerRow *a, const ContainerRow *b) {
        return a->guideOrder < b->guideOrder;
    });

    for (const ContainerRow *row : qAsConst(guide)) {
        if (row->id != TelemetryContainer)
            build(*row);
        KrPrivateWidget *page = builtContainers[size_t(row->id)].page;
        // An unbuilt container gets neither a list item nor a stack page, so list row i and stack
        // index i always name the same page.
        if (!page)
            continue;
        auto *item = new QListWidgetItem(ui->listWidget_contentGuide);
        item->setIcon(QIcon(guideIconPath(row->icon, language)));
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        item->setData(Qt::SizeHintRole, QSize(90, 70));
        // Each built container's new item is kept in its own field, which containerItem() returns.
        switch (row->id) {
        case TelemetryContainer: telemetryItem = item; break;
        case BasicContainer: basicItem = item; break;
        case AdvancedContainer: advancedItem = item; break;
        case MRContainer: mrItem = item; break;
        case FWContainer: fwItem = item; break;
        case CalibrationContainer: calibrationItem = item; break;
        case InformationContainer: infoItem = item; break;
        case ExtensionContainer: extensionItem = item; break;
        default: break;
        }
        // The telemetry row has no title id, so its page keeps its own title.
        if (row->titleId)
            page->setTitle(tr(row->titleId));
        pageStack->addWidget(page);
        connectDispatchingTelemetry(page);
    }

    qRegisterMetaType<TelemetryKeyItem>("TelemetryKeyItem");
    connect(ui->listWidget_contentGuide, &QListWidget::currentItemChanged, this,
            &GNCParaConfigMainWindow::switchCfgWidget);
    // Selecting row 0 emits currentItemChanged, so the first page is shown through
    // switchCfgWidget().
    if (ui->listWidget_contentGuide->count() > 0)
        ui->listWidget_contentGuide->setCurrentRow(0);
}

void GNCParaConfigMainWindow::switchCfgWidget(QListWidgetItem *current, QListWidgetItem *previous)
{
    // When the list loses its current item, the previous item still chooses the page.
    QListWidgetItem *item = current ? current : previous;
    if (!item || !pageStack)
        return;
    const int row = ui->listWidget_contentGuide->row(item);
    // Example: with vehicle type 2 the MR row is missing, so row 2 is FW in both the list and the
    // stack.
    if (row >= 0 && row < pageStack->count())
        pageStack->setCurrentIndex(row);
}

void GNCParaConfigMainWindow::connectDispatchingTelemetry(KrPrivateWidget *target)
{
    // The telemetry page's snapshot goes on to the container's pages.
    auto *container = qobject_cast<OvPageContainer *>(target);
    // Nothing is relayed until a telemetry source has set the relay, and only to page containers.
    // The telemetry and calibration pages are not OvPageContainer objects and are skipped.
    if (!telemetryRelay || !container)
        return;
    registerDispatchedTelemetryData();
    telemetryRelay(container);
}

void GNCParaConfigMainWindow::onReceive(const tdu1 *data, int len, bool ok)
{
    // Looper thread: copy and announce; a package that failed its check is
    // dropped here (the link statistics count it from the looper's copy).
    if (!ok || !data || len <= 0)
        return;
    // The queue takes a quint16 length, so a longer package is cut to 65535 bytes. The GUI thread
    // is signalled only when the push succeeds; a package the queue refuses is dropped.
    if (mainQueue.push(data, quint16(qMin(len, 0xFFFF))))
        emit readyReadGNCMsg();
}

void GNCParaConfigMainWindow::onUpdateGNCVerType()
{
    // Containers not built come out of containerPage() as null, fail the cast and are skipped.
    versionSynced = true;
    // The tabs of parameter pages learn the version in this order, whatever
    // their order in the window.
    for (Container id : {BasicContainer, AdvancedContainer, ExtensionContainer, MRContainer,
                          FWContainer})
        if (auto *container = qobject_cast<OvPageContainer *>(containerPage(id)))
            container->updateGNCVerType();
    // The background sync gets the device code of the detected firmware.
    bkgSync.setDeviceFamily(OvStratelInstance::instance()->firmwareVersion().deviceCode);
}

void GNCParaConfigMainWindow::onUpdatePlaneMark()
{
    // Only the advanced container shows the plane mark (its data-link
    // protection page).
    if (advancedPage)
        advancedPage->updatePlaneMark();
}

// ---------------------------------------------------------------------------
// Link start.
// ---------------------------------------------------------------------------

void GNCParaConfigMainWindow::createLinkDialog()
{
    // The store's link settings fill the dialog, so the first open uses the settings file's link.
    linkDialog = new CommunicationCfgDialog(&sysConfig, this);
    // The looper lives in its own thread: the link requests and their
    // answers travel queued, in order.
    connect(linkDialog, &CommunicationCfgDialog::openGNCUdpDriver, looper,
            &MsgLooper::onOpenPlaneUdp);
    connect(linkDialog, &CommunicationCfgDialog::openGNCSerialDriver, looper,
            &MsgLooper::onOpenPlaneSerial);
    connect(linkDialog, &CommunicationCfgDialog::closeGNCDriver, looper,
            &MsgLooper::onClosePlaneComm);
    connect(looper, &MsgLooper::openPlaneCommFailed, linkDialog,
            &CommunicationCfgDialog::onLinkOpenFailed);
    connect(looper, &MsgLooper::openPlaneComm, linkDialog, &CommunicationCfgDialog::onLinkOpened);
    connect(linkDialog, &CommunicationCfgDialog::startReceiveData, this,
            &GNCParaConfigMainWindow::onStartReceiveData);
    connect(linkDialog, &CommunicationCfgDialog::updateComStateInfo, this,
            &GNCParaConfigMainWindow::onUpdateComStateInfo);
    connect(this, &GNCParaConfigMainWindow::readyCloseGNCDriver, looper,
            &MsgLooper::onClosePlaneComm);
    // The first open is that of the settings file's link: a failure is told
    // as start-up tells it.
    connect(this, &GNCParaConfigMainWindow::readyOpenDriver, linkDialog,
            &CommunicationCfgDialog::openConfiguredLink);

    // The link belongs to the looper thread, so its event loop runs from the
    // first open request on; the looper service (link indicator, the exit
    // handshake) starts 500 ms after the link is up.
    if (looper && !looper->isRunning())
        looper->startService(false);
    // Window and dialog share a thread, so openConfiguredLink() runs inside this emit. The first
    // open request therefore leaves during construction, with the looper's event loop already
    // running to receive it.
    emit readyOpenDriver(true);
}

void GNCParaConfigMainWindow::onStartReceiveData()
{
    // The timer's context is the window, so it is dropped if the window is destroyed first. It
    // fires after every confirmed open, but looperStarted lets only the first have an effect.
    QTimer::singleShot(500, Qt::CoarseTimer, this, &GNCParaConfigMainWindow::onStartMsgLoopService);
}

void GNCParaConfigMainWindow::onStartMsgLoopService()
{
    if (looperStarted || !looper)
        return;
    // The looper is started only when it is not yet running. Either way looperStarted is set, so
    // later opens do nothing here.
    if (!looper->isRunning())
        looper->startService(true);
    looperStarted = true;
}

void GNCParaConfigMainWindow::on_btn_comconfig_clicked()
{
    if (linkDialog)
        linkDialog->show();
}

void GNCParaConfigMainWindow::onUpdateComStateInfo(QString &)
{
}

bool GNCParaConfigMainWindow::fileFormatFromSuffix(const QString &path)
{
    // The format is reset first, so a path that fails leaves 0. The suffix is the last one and
    // compared case-sensitively: "set.tar.xml" gives 1, "set.json" 2, "set.XML" fails.
    paramFileFormat = 0;
    if (path.isEmpty())
        return false;
    const QString suffix = QFileInfo(path).suffix();
    if (suffix == QLatin1String("xml")) {
        paramFileFormat = 1;
        return true;
    }
    if (suffix == QLatin1String("json")) {
        paramFileFormat = 2;
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// Top-bar buttons.
// ---------------------------------------------------------------------------

void GNCParaConfigMainWindow::on_btn_downloadAllParas_clicked()
{
    // A second press while a batch runs is ignored.
    if (isBatchRunning())
        return;
    OVLogger::instance()->info(true, "Start to download all parameters");
    startDownloadAll();
}

void GNCParaConfigMainWindow::on_btn_uploadAllParas_clicked()
{
    if (isBatchRunning())
        return;
    // Upload waits for paramsSynced, so a full set must have been downloaded first.
    if (paramsSynced) {
        OVLogger::instance()->info(true, "Start to upload all parameters");
        startUploadAll();
    } else {
        OvDialogService::critical(nullptr, tr("MsgError"), tr("MsgMustDownloadAllParaFirstly"),
                                  QMessageBox::Ok);
    }
}

// ---------------------------------------------------------------------------
// Frameless window.
// ---------------------------------------------------------------------------

void GNCParaConfigMainWindow::mousePressEvent(QMouseEvent *event)
{
    // pressPos is the press point in window coordinates, and any button starts dragging.
    pressPos = event->pos();
    dragging = true;
    QWidget::mousePressEvent(event);
}

void GNCParaConfigMainWindow::mouseMoveEvent(QMouseEvent *event)
{
    // Moving only while the left button alone is held keeps the pressed point under the cursor.
    // Example: pressed at (40,10) with the cursor at (540,310) on screen, the window moves to
    // (500,300).
    if (event->buttons() == Qt::LeftButton && dragging)
        move(event->globalPos() - pressPos);
    QWidget::mouseMoveEvent(event);
}

void GNCParaConfigMainWindow::mouseReleaseEvent(QMouseEvent *event)
{
    dragging = false;
    QWidget::mouseReleaseEvent(event);
}

void GNCParaConfigMainWindow::paintEvent(QPaintEvent *event)
{
    // The background, loaded once and scaled to the window once per size: a
    // status-bar value that changes copies only its part of it.
    if (background.isNull())
        background.load(QStringLiteral(":/images/mainwindow/mainWindowGround.png"));
    // The scaled copy is the window's size, so the same rectangle is used as target and source;
    // each repaint copies only the region asked for.
    if (!background.isNull() && scaledBackground.size() != size())
        scaledBackground = background.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QPainter painter(this);
    if (!scaledBackground.isNull())
        painter.drawPixmap(event->rect(), scaledBackground, event->rect());
}

bool GNCParaConfigMainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Every Space press in the program is swallowed: returning true stops it, so Space never
    // activates a focused button or types a space.
    if (event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space)
        return true;
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Shutdown.
// ---------------------------------------------------------------------------

void GNCParaConfigMainWindow::closeEvent(QCloseEvent *event)
{
    // Once exitConfirmed is set, the close goes through without asking again.
    if (exitConfirmed) {
        event->accept();
        return;
    }
    const QMessageBox::StandardButton answer = OvDialogService::question(
        this, tr("MsgQuestion"), tr("MsgWantToExit"), QMessageBox::Yes | QMessageBox::No,
        QMessageBox::No);
    // On Yes the link timer stops, and the looper is asked to close the link and to end.
    if (answer == QMessageBox::Yes) {
        if (linkTimer)
            linkTimer->stop();
        emit readyCloseGNCDriver();
        emit readyTerminateLooper();
    }
    // With a running looper the window waits for its end
    // (onMsgLooperFinished), which closes it.
    const bool looperRunning = looperStarted || (looper && looper->isRunning());
    if (answer == QMessageBox::Yes && !looperRunning)
        event->accept();
    else
        event->ignore();
}
