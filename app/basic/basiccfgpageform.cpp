#include "basiccfgpageform.h"

#include "assigncameraform.h"
#include "mrassigncontrolform.h"
#include "ovcomlinkcfgform.h"
#include "ovtaskservosform.h"

#include "imsghandler.h"
#include "msglooper.h"
#include "ovparampage.h"
#include "ovstratelinstance.h"

#include "krprotocolbase.h"
#include "ovfcsprotocolbase.h"

#include <QtCore/QMetaObject>
#include <QtGui/QIcon>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QStackedWidget>

#include <algorithm>

namespace {

template <class Page>
KrPrivateWidget *makePage(BasicCfgPageForm *container, MsgLooper *looper, KrCtrlConfigBase *)
{
    return new Page(container, looper);
}

const char *const kListStyle =
    "QListWidget{background:rgb(232,232,232);}"
    "QScrollBar:vertical{width:12px;background:#FFFFFF;margin:0px,0px,0px,0px;"
    "padding-top:0px;padding-bottom:0px;border-radius:5px;}"
    "QScrollBar::handle:vertical{width:12px;background:rgba(217,217,217,80%);"
    "border-radius:5px;min-height:20;}"
    "QScrollBar::handle:vertical:hover{width:12px;background:rgba(217,217,217,100%);"
    "border-radius:5px;min-height:20;}"
    "QScrollBar::add-line:vertical{height:0px;width:0px;subcontrol-position:bottom;}"
    "QScrollBar::sub-line:vertical{height:0px;width:0px;subcontrol-position:top;}"
    "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:#FFFFFF;"
    "border-radius:5px;}";

const QString kChinese = QStringLiteral("zh_CN");

} // namespace

const int BasicCfgPageForm::IconPathRole = Qt::UserRole + 1;

// The sub-pages of the tab. Pages still to come have no factory: they are
// neither built nor listed, and take no part in batches or files.
const QVector<BasicCfgPageForm::SubPage> &BasicCfgPageForm::subPages()
{
    using B = Build;
    using I = ImportOp;
    using E = PageErrors;
#define T(id) QT_TRANSLATE_NOOP("BasicCfgPageForm", id)
    static const QVector<SubPage> table = {
        // icon, title id, built when, linked, batch slot, file order, XML element,
        // import hook, report id, page errors, needs importAsgCtrl,
        // device-info order, factory
        {"installationguide", T("MsgPageInstallationGuide"), B::Always, true, 0, 2,
         "InstallationGuide", I::Report, T("MsgInstallationGuide"), E::XmlAndJson, false, 4,
         nullptr},
        {"YokeTest", T("MsgSubPageYokeTest"), B::Always, false, -1, -1, nullptr, I::Plain,
         nullptr, E::JsonOnly, false, -1, nullptr},
        {"MRCtrlAlloc", T("MsgSubPageCtrlAlloc"), B::MR, true, 5, 7, "MRControlAllocation",
         I::Plain, T("MsgMRControlAllocation"), E::JsonOnly, false, 5, nullptr},
        {"MRCtrlAlloc", T("MsgSubPageCtrlAlloc"), B::QP, true, 8, 8, "QPControlAllocation",
         I::Plain, T("MsgQPControlAllocation"), E::JsonOnly, false, -1, nullptr},
        {"TRCtrlAlloc", T("MsgSubPageTRCtrlAlloc"), B::QPTiltRotor, true, 10, 9,
         "TiltRotorControlAllocation", I::Plain, T("MsgTiltRotorControlAllocation"),
         E::JsonOnly, false, -1, nullptr},
        {"BasicProfileFlight", T("MsgSubPageBasicProfileFlight"), B::Always, true, 1, 1,
         "BasicProfileFlight", I::Report, T("MsgBasicProfileFlight"), E::JsonOnly, false, -1,
         nullptr},
        {"YokeModePara", T("MsgSubPageYokeModePara"), B::Always, true, 2, 4, "YokeMode",
         I::Plain, T("MsgYokeMode"), E::JsonOnly, false, -1, nullptr},
        {"AssignControl", T("MsgSubPageAssignControl"), B::NotFWQP, true, 4, 6,
         "MRAssignControl", I::Plain, T("MsgAssignControl"), E::XmlAndJson, false, 2,
         &makePage<MRAssignControlForm>},
        {"AssignControl", T("MsgSubPageAssignControl"), B::FWQP, true, 4, 6, "AssignControl",
         I::Plain, T("MsgAssignControl"), E::XmlAndJson, true, 2, nullptr},
        {"TaskServos", T("MsgSubPageTaskServos"), B::Always, true, 9, 5, "TaskServos",
         I::Report, T("MsgTaskServos"), E::XmlAndJson, false, 3, &makePage<OvTaskServosForm>},
        {"AssignCamera", T("MsgSubPageAssignCamera"), B::Always, true, 3, 3, "Camera", I::Plain,
         T("MsgCamera"), E::XmlAndJson, false, 0, &makePage<AssignCameraForm>},
        {"TACHEleStarter", T("MsgSubPageTACHEleStarter"), B::NotMR, true, 6, 10,
         "TachometerElectricStarter", I::Plain, T("MsgTachometerElectricStarter"), E::JsonOnly,
         false, 1, nullptr},
        {"ComLinkCfg", T("MsgSubPageComLinkCfg"), B::Always, true, 7, 11, "ComLink", I::Report,
         T("MsgComLink"), E::JsonOnly, false, -1, &makePage<OvComLinkCfgForm>},
    };
#undef T
    return table;
}

bool BasicCfgPageForm::rowApplies(const SubPage &row, int vehicleType, bool tiltRotor)
{
    const bool fwqp = vehicleType == 2 || vehicleType == 3;
    switch (row.build) {
    case Build::Always:
        return true;
    case Build::MR:
        return vehicleType == 1;
    case Build::QP:
        return vehicleType == 3;
    case Build::QPTiltRotor:
        return vehicleType == 3 && tiltRotor;
    case Build::NotFWQP:
        return !fwqp;
    case Build::FWQP:
        return fwqp;
    case Build::NotMR:
        return vehicleType != 1;
    }
    return false;
}

bool BasicCfgPageForm::rowImported(const SubPage &row, int vehicleType, bool tiltRotor,
                                   bool importAsgCtrl)
{
    return row.fileOrder >= 0 && rowApplies(row, vehicleType, tiltRotor)
           && (!row.needsImportAsgCtrl || importAsgCtrl);
}

QString BasicCfgPageForm::iconPath(const QString &icon, bool chinese)
{
    return QStringLiteral(":/images/basicconfig/") + icon
           + (chinese ? QStringLiteral("-widget-icon-cn.png")
                      : QStringLiteral("-widget-icon-en.png"));
}

// ---- Construction -------------------------------------------------------------

BasicCfgPageForm::BasicCfgPageForm(QWidget *parent, MsgLooper *looper_,
                                   KrCtrlConfigBase *yokeCtrlConfig_)
    : KrPrivateWidget(parent, looper_),
      importAsgCtrl(true),
      ui(new WidgetSet),
      pageStack(nullptr),
      yokeCtrlConfig(yokeCtrlConfig_)
{
    pageBlockCounts.fill(0);
    buildPanel();
    buildSubPages();
}

BasicCfgPageForm::~BasicCfgPageForm()
{
    delete ui;
}

void BasicCfgPageForm::buildPanel()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("BasicCfgPageForm"));
    resize(904, 562);
    setMinimumSize(QSize(904, 562));
    setMaximumSize(QSize(904, 562));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setStyleSheet(QString());

    ui->horizontalLayout = new QHBoxLayout(this);
    ui->horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    ui->horizontalLayout->setSpacing(0);
    ui->horizontalLayout->setContentsMargins(0, 0, 0, 0);

    QListWidget *list = new QListWidget(this);
    ui->listWidget_BasicGuideII = list;
    list->setObjectName(QStringLiteral("listWidget_BasicGuideII"));
    list->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    list->setMinimumSize(QSize(90, 562));
    list->setMaximumSize(QSize(90, 562));
    list->setAutoFillBackground(false);
    list->setFrameShape(QFrame::NoFrame);
    list->setFrameShadow(QFrame::Plain);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setStyleSheet(QString::fromLatin1(kListStyle));
    ui->horizontalLayout->addWidget(list);

    ui->HLayout_PageIII = new QHBoxLayout();
    ui->HLayout_PageIII->setObjectName(QStringLiteral("HLayout_PageIII"));
    ui->horizontalLayout->addLayout(ui->HLayout_PageIII);

    setWindowTitle(tr("MsgBasicConfigForm"));
    QMetaObject::connectSlotsByName(this);

    pageStack = new QStackedWidget(this);
    pageStack->setObjectName(QStringLiteral("stackedWidget_BasicPages"));
    ui->HLayout_PageIII->addWidget(pageStack);

    list->setViewMode(QListView::IconMode);
    list->setIconSize(QSize(80, 76));
    list->setMovement(QListView::Static);
    list->setMaximumWidth(80);
}

void BasicCfgPageForm::buildSubPages()
{
    const int vehicle = currentVehicleType();
    const bool tilt = tiltRotorSwitch();
    OVFcsProtocolBase *protocol =
        looper ? dynamic_cast<OVFcsProtocolBase *>(looper->protocol) : nullptr;
    const bool advanced = OvStratelInstance::instance()->advancedFeature();
    QListWidget *list = ui->listWidget_BasicGuideII;
    const QVector<SubPage> &rows = subPages();

    for (int r = 0; r < rows.size(); ++r) {
        const SubPage &row = rows.at(r);
        if (!row.factory || !rowApplies(row, vehicle, tilt))
            continue;
        Built b;
        b.row = r;
        b.item = new QListWidgetItem(list);
        b.item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        b.item->setSizeHint(QSize(80, 76));
        const QString icon = iconPath(QString::fromLatin1(row.icon), true);
        b.item->setIcon(QIcon(icon));
        b.item->setData(IconPathRole, icon);

        b.page = row.factory(this, looper, yokeCtrlConfig);
        b.task = dynamic_cast<DownUpTaskItem *>(b.page);
        b.param = dynamic_cast<OvParamPage *>(b.page);
        b.page->advancedFeature = advanced;
        if (row.linked && b.param)
            b.param->setProtocol(protocol);
        b.page->setTitle(title + QStringLiteral(": ") + tr(row.titleId));
        if (row.linked && looper) {
            if (auto *handler = dynamic_cast<IMsgHandler *>(b.page))
                looper->registerHandler(handler);
        }
        pageStack->addWidget(b.page);
        m_pages.append(b);
    }

    connect(list, &QListWidget::currentItemChanged, this,
            &BasicCfgPageForm::switchContentWidget);
    if (list->count() > 0)
        list->setCurrentRow(0);
}

int BasicCfgPageForm::currentVehicleType() const
{
    return looper && looper->protocol ? looper->protocol->protocolType() : 0;
}

bool BasicCfgPageForm::tiltRotorSwitch()
{
    return OvStratelInstance::instance()->tiltRotorFeature();
}

// ---- Pages --------------------------------------------------------------------

const BasicCfgPageForm::Built *BasicCfgPageForm::builtForRow(int row) const
{
    for (const Built &b : m_pages)
        if (b.row == row)
            return &b;
    return nullptr;
}

const BasicCfgPageForm::Built *BasicCfgPageForm::builtForSlot(int slot) const
{
    for (const Built &b : m_pages)
        if (subPages().at(b.row).batchSlot == slot)
            return &b;
    return nullptr;
}

KrPrivateWidget *BasicCfgPageForm::subPage(int row) const
{
    const Built *b = builtForRow(row);
    return b ? b->page : nullptr;
}

KrPrivateWidget *BasicCfgPageForm::builtPage(int i) const
{
    return i >= 0 && i < m_pages.size() ? m_pages.at(i).page : nullptr;
}

int BasicCfgPageForm::builtRow(int i) const
{
    return i >= 0 && i < m_pages.size() ? m_pages.at(i).row : -1;
}

QListWidgetItem *BasicCfgPageForm::listItem(int i) const
{
    return i >= 0 && i < m_pages.size() ? m_pages.at(i).item : nullptr;
}

void BasicCfgPageForm::switchContentWidget(QListWidgetItem *current, QListWidgetItem *previous)
{
    QListWidgetItem *item = current ? current : previous;
    if (!item)
        return;
    const int row = ui->listWidget_BasicGuideII->row(item);
    if (row >= 0 && row < pageStack->count())
        pageStack->setCurrentIndex(row);
}

// ---- Titles and texts -----------------------------------------------------------

void BasicCfgPageForm::setTitle(const QString &title_)
{
    KrPrivateWidget::setTitle(title_);
    for (const Built &b : qAsConst(m_pages))
        b.page->setTitle(title + QStringLiteral(": ") + tr(subPages().at(b.row).titleId));
}

void BasicCfgPageForm::retranslate()
{
    for (const Built &b : qAsConst(m_pages))
        b.page->retranslate();
    refreshIcons();
}

void BasicCfgPageForm::refreshIcons()
{
    const bool chinese = language == kChinese;
    for (const Built &b : qAsConst(m_pages)) {
        const QString icon = iconPath(QString::fromLatin1(subPages().at(b.row).icon), chinese);
        b.item->setIcon(QIcon(icon));
        b.item->setData(IconPathRole, icon);
    }
}

void BasicCfgPageForm::updateGNCVerType()
{
    QVector<const Built *> pages;
    for (const Built &b : qAsConst(m_pages))
        if (subPages().at(b.row).deviceInfoOrder >= 0)
            pages.append(&b);
    std::sort(pages.begin(), pages.end(), [](const Built *a, const Built *b) {
        return subPages().at(a->row).deviceInfoOrder < subPages().at(b->row).deviceInfoOrder;
    });
    for (const Built *b : qAsConst(pages))
        b->page->refreshDeviceInfo();
}

// ---- Batch ------------------------------------------------------------------------

void BasicCfgPageForm::setTaskHandler(IDownUpTaskHandler *handler)
{
    // Through each page's own (virtual) operation, so a page that hands the
    // handler on to parts of its own gets it there too.
    for (const Built &b : qAsConst(m_pages))
        if (b.task)
            b.task->setTaskHandler(handler);
}

void BasicCfgPageForm::setBatchMode(int mode)
{
    DownUpTaskItem::setBatchMode(mode);
    for (const Built &b : qAsConst(m_pages))
        if (b.task)
            b.task->setBatchMode(mode);
}

int BasicCfgPageForm::blockCount(bool download)
{
    pageBlockCounts.fill(0);
    int total = 0;
    for (int slot = 0; slot < SlotCount; ++slot) {
        const Built *b = builtForSlot(slot);
        if (!b || !b->task)
            continue;
        pageBlockCounts[slot] = qMax(0, b->task->blockCount(download));
        total += pageBlockCounts[slot];
    }
    return total;
}

bool BasicCfgPageForm::execute(bool download, int index)
{
    int scanned = 0;
    switch (currentVehicleType()) {
    case 1:
        scanned = SlotCount;
        break;
    case 2:
    case 3:
        scanned = tiltRotorSwitch() ? SlotCount : SlotCount - 1;
        break;
    default:
        return false;
    }
    if (index < 0)
        return false;
    for (int slot = 0; slot < scanned; ++slot) {
        if (index >= pageBlockCounts[slot]) {
            index -= pageBlockCounts[slot];
            continue;
        }
        const Built *b = builtForSlot(slot);
        if (!b || !b->task)
            return false;
        const bool ok = b->task->execute(download, index);
        blockTitle = b->page->taskTitle();
        return ok;
    }
    return false; // at or past the total of the counts
}

// ---- Files --------------------------------------------------------------------------

QVector<const BasicCfgPageForm::Built *> BasicCfgPageForm::filePages(bool import) const
{
    const int vehicle = currentVehicleType();
    const bool tilt = tiltRotorSwitch();
    QVector<const Built *> pages;
    for (const Built &b : m_pages) {
        const SubPage &row = subPages().at(b.row);
        const bool takesPart = import ? rowImported(row, vehicle, tilt, importAsgCtrl)
                                      : row.fileOrder >= 0 && rowApplies(row, vehicle, tilt);
        if (takesPart)
            pages.append(&b);
    }
    std::sort(pages.begin(), pages.end(), [](const Built *a, const Built *b) {
        return subPages().at(a->row).fileOrder < subPages().at(b->row).fileOrder;
    });
    return pages;
}

bool BasicCfgPageForm::exportToXml(QDomElement &parent, QDomDocument &doc)
{
    for (const Built *b : filePages(false)) {
        const QString name = QString::fromLatin1(subPages().at(b->row).xmlElement);
        QDomElement element = parent.firstChildElement(name);
        if (element.isNull()) {
            element = doc.createElement(name);
            parent.appendChild(element);
        }
        b->page->exportToXml(element, doc);
    }
    return true;
}

bool BasicCfgPageForm::exportToJson(QJsonObject &root)
{
    for (const Built *b : filePages(false))
        b->page->exportToJson(root);
    return true;
}

void BasicCfgPageForm::reportImportFailure(const Built &b, bool json)
{
    const SubPage &row = subPages().at(b.row);
    if (b.param)
        b.param->highlightUnsyncedGroups();
    const QString blanks = QStringLiteral("  ");
    importErrorText += blanks + tr(row.reportId) + QLatin1Char('\n');
    if (json || row.pageErrors == PageErrors::XmlAndJson)
        importErrorText += blanks + b.page->errorText + QLatin1Char('\n');
}

bool BasicCfgPageForm::importFromXml(const QDomElement &section)
{
    importErrorText.clear();
    bool all = true;
    for (const Built *b : filePages(true)) {
        const SubPage &row = subPages().at(b->row);
        if (b->param)
            b->param->clearSyncState();
        const QDomElement element =
            section.firstChildElement(QString::fromLatin1(row.xmlElement));
        bool read = false;
        if (!element.isNull())
            read = row.importOp == ImportOp::Report ? b->page->importFromXmlReport(element, true)
                                                    : b->page->importFromXml(element);
        if (!read) {
            reportImportFailure(*b, false);
            all = false;
        }
    }
    return all;
}

bool BasicCfgPageForm::importFromJson(const QJsonObject &root)
{
    importErrorText.clear();
    bool all = true;
    for (const Built *b : filePages(true)) {
        const SubPage &row = subPages().at(b->row);
        if (b->param)
            b->param->clearSyncState();
        const bool read = row.importOp == ImportOp::Report
                              ? b->page->importFromJsonReport(root, true)
                              : b->page->importFromJson(root);
        if (!read) {
            reportImportFailure(*b, true);
            all = false;
        }
    }
    return all;
}
