/*
 * Hosts a set of setting pages behind a column of icon tiles. The constructor lays out a fixed 904
 * x 562 frame from a Frame description. buildPages() later creates, once, one page per Row whose
 * vehicle mask and feature switch match the connected controller, adding a tile and a stack entry
 * for each in row order, so a tile's list row is its page's stack index and its index in m_pages.
 * Batch transfers spread one flat block index across pages by batchSlot, using the per-slot counts
 * that blockCount() stores, so execute() depends on an earlier blockCount(). File export and
 * import walk the pages that take part, ordered by fileOrder, and an import gathers one report
 * line per failed page into importErrorText.
 */
#include "ovpagecontainer.h"

#include "imsghandler.h"
#include "msglooper.h"
#include "ovparampage.h"
#include "ovstratelinstance.h"

#include "krprotocolbase.h"
#include "ovfcsprotocolbase.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaMethod>
#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QStackedWidget>

#include <algorithm>

namespace {

// Compared against `language`: only this exact code selects the "-cn" tile images, and any other
// language gets "-en".
const QString kChinese = QStringLiteral("zh_CN");

// A list tile: 80 x 76 px, a glyph in its upper part and its caption in the
// bottom strip, on a white rounded tile with a grey edge.
constexpr int kTileWidth = 80;
// The tile images are drawn at this size; tileIcon() redraws them only when the list gives an
// entry less height.
constexpr int kTileHeight = 76;
const QRect kTileGlyph(3, 3, 74, 54);
// The caption strip starts 57 px down, so it sits 19 px above the tile's bottom edge; tileIcon()
// keeps that distance at any height.
const QRect kTileCaption(6, 57, 68, 15); // inside the rounded corners

// The tile at `height`: whole at its own height, else a shorter tile with
// the caption strip as drawn and the glyph scaled down above it, so that a
// long list shows every entry with a caption that stays readable.
QIcon tileIcon(const QString &path, int height)
{
    // At full height or more, the image file is used unchanged.
    if (height >= kTileHeight)
        return QIcon(path);
    const QPixmap tile(path);
    // An image that does not load is passed on as it is, unscaled.
    if (tile.isNull())
        return QIcon(path);
    QPixmap out(kTileWidth, height);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setPen(QColor(0xc4, 0xc4, 0xc4));
    p.setBrush(Qt::white);
    // The edge is redrawn at the shorter height; the half-pixel offsets keep the one-pixel grey
    // pen on whole pixels.
    p.drawRoundedRect(QRectF(2.5, 1.5, kTileWidth - 5, height - 3), 8, 8);
    // The caption keeps its distance from the tile's bottom edge.
    const int captionTop = height - (kTileHeight - kTileCaption.top());
    p.drawPixmap(QPoint(kTileCaption.left(), captionTop), tile, kTileCaption);
    const int glyphHeight = captionTop - 3;
    // Entries 22 px or lower have no room above the caption, so they show the caption alone.
    if (glyphHeight > 0) {
        // At height 50 the 74 x 54 glyph is fitted into 74 x 28 keeping its aspect, giving 38 x
        // 28, which is centred at x (80 - 38) / 2 = 21.
        const QSize glyph = kTileGlyph.size().scaled(kTileWidth - 6, glyphHeight, Qt::KeepAspectRatio);
        p.drawPixmap(QRect(QPoint((kTileWidth - glyph.width()) / 2, 3), glyph), tile, kTileGlyph);
    }
    p.end();
    return QIcon(out);
}

// Matched against each page's slots by name, so it must stay in Qt's normalized signature form; a
// page without this slot gets no telemetry connection.
const char *const kTelemetrySlot = "onDispatchTelemetry(DispatchedTelemetryData&)";

// Maps the protocol's type number to a Row vehicle bit. Any other number, including the 0 reported
// without a protocol, maps to OtherType.
unsigned vehicleBit(int vehicleType)
{
    switch (vehicleType) {
    case 1:
        return OvPageContainer::MR;
    case 2:
        return OvPageContainer::FW;
    case 3:
        return OvPageContainer::QP;
    default:
        return OvPageContainer::OtherType;
    }
}

// The feature switches are read at each call, so filePages() sees their current state rather than
// the state at build time.
bool tiltRotorSwitch()
{
    return OvStratelInstance::instance()->tiltRotorFeature();
}

bool missileSwitch()
{
    return OvStratelInstance::instance()->missileCtrlFeature;
}

} // namespace

// Holds each tile's current image path, so fitEntries() can redraw the icon at a new height.
const int OvPageContainer::IconPathRole = Qt::UserRole + 1;

// A grey list with a 10 px white, rounded vertical scroll bar whose arrow buttons have zero size.
const char *const OvPageContainer::ScrollListStyle =
    "QListWidget{background:rgb(232,232,232);}"
    "QScrollBar:vertical{width:10px;background:#FFFFFF;margin:0px,0px,0px,0px;"
    "padding-top:0px;padding-bottom:0px;border-radius:5px;}"
    "QScrollBar::handle:vertical{width:10px;background:rgba(217,217,217,80%);"
    "border-radius:5px;min-height:20;}"
    "QScrollBar::handle:vertical:hover{width:10px;background:rgba(217,217,217,100%);"
    "border-radius:5px;min-height:20;}"
    "QScrollBar::add-line:vertical{height:0px;width:0px;subcontrol-position:bottom;}"
    "QScrollBar::sub-line:vertical{height:0px;width:0px;subcontrol-position:top;}"
    "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:#FFFFFF;"
    "border-radius:5px;}";

const char *const OvPageContainer::PlainListStyle = "background-color:rgb(232, 232, 232);";

// A row applies when its vehicle mask holds the vehicle's bit and any feature switch it needs is
// on. An unknown switch value counts as not applying.
bool OvPageContainer::rowApplies(const Row &row, int vehicleType, bool tiltRotor,
                                 bool missileCtrl)
{
    if (!(row.vehicles & vehicleBit(vehicleType)))
        return false;
    switch (row.needs) {
    case Switch::None:
        return true;
    case Switch::TiltRotor:
        return tiltRotor;
    case Switch::MissileCtrl:
        return missileCtrl;
    }
    return false;
}

// Beyond applying, an imported row needs fileOrder >= 0, since a negative order keeps the page out
// of files. A gatedImport row also needs the gate open.
bool OvPageContainer::rowImported(const Row &row, int vehicleType, bool tiltRotor,
                                  bool missileCtrl, bool gateOpen)
{
    return row.fileOrder >= 0 && rowApplies(row, vehicleType, tiltRotor, missileCtrl)
           && (!row.gatedImport || gateOpen);
}

// For example, folder "x/" and icon "gps" give "x/gps-widget-icon-cn.png" in Chinese.
QString OvPageContainer::iconPath(const char *folder, const QString &icon, bool chinese)
{
    return QLatin1String(folder) + icon
           + (chinese ? QStringLiteral("-widget-icon-cn.png")
                      : QStringLiteral("-widget-icon-en.png"));
}

// ---- Construction -------------------------------------------------------------

OvPageContainer::OvPageContainer(QWidget *parent, MsgLooper *looper_, const Frame &frame,
                                 const QVector<Row> &rows)
    : KrPrivateWidget(parent, looper_), m_frame(frame), m_rows(rows)
{
    // The slot count is one past the highest batchSlot, and a row with batchSlot -1 adds nothing.
    // m_counts is sized only here; blockCount() only refills it.
    int slotCount = 0;
    for (const Row &row : m_rows)
        slotCount = qMax(slotCount, row.batchSlot + 1);
    m_counts.fill(0, slotCount);
    // Only the frame is made here; pages wait for buildPages().
    buildFrame();
}

OvPageContainer::~OvPageContainer() = default;

void OvPageContainer::buildFrame()
{
    // A name set before keeps priority; connectSlotsByName() below relies on object names.
    if (objectName().isEmpty())
        setObjectName(QLatin1String(m_frame.objectName));
    resize(904, 562);
    QSizePolicy fixed(QSizePolicy::Fixed, QSizePolicy::Fixed);
    fixed.setHeightForWidth(sizePolicy().hasHeightForWidth());
    setSizePolicy(fixed);
    setMinimumSize(QSize(904, 562));
    setMaximumSize(QSize(904, 562));
    // A null family keeps the font inherited from the parent.
    if (m_frame.fontFamily) {
        QFont font;
        font.setFamily(QString::fromUtf8(m_frame.fontFamily));
        font.setPointSize(10);
        setFont(font);
    }

    m_list = new QListWidget(this);
    m_list->setObjectName(QLatin1String(m_frame.listName));
    m_list->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    const QSize listSize(m_frame.listWidth, m_frame.listHeight);
    m_list->setMinimumSize(listSize);
    m_list->setMaximumSize(listSize);
    m_list->setAutoFillBackground(false);
    m_list->setStyleSheet(QString::fromLatin1(m_frame.listStyle));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setFrameShadow(QFrame::Plain);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    QHBoxLayout *pageLayout = nullptr;
    // InLayout puts the list and the page layout side by side in an outer layout. The other shape
    // places the list and a page area at the Frame's absolute coordinates.
    if (m_frame.shape == Frame::Shape::InLayout) {
        auto *outer = new QHBoxLayout(this);
        outer->setObjectName(QStringLiteral("horizontalLayout"));
        outer->setSpacing(0);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->addWidget(m_list);
        pageLayout = new QHBoxLayout();
        outer->addLayout(pageLayout);
    } else {
        m_list->setGeometry(m_frame.listX, m_frame.listY, m_frame.listWidth, m_frame.listHeight);
        auto *area = new QWidget(this);
        area->setObjectName(QLatin1String(m_frame.pageWidgetName));
        area->setGeometry(m_frame.pageX, m_frame.pageY, m_frame.pageWidth, m_frame.pageHeight);
        pageLayout = new QHBoxLayout(area);
        pageLayout->setContentsMargins(0, 0, 0, 0);
    }
    // Both shapes name this layout, because buildPages() finds it by this name to insert the
    // stack.
    pageLayout->setObjectName(QLatin1String(m_frame.pageLayoutName));

    setWindowTitle(rowText(m_frame.windowTitleId));
    QMetaObject::connectSlotsByName(this);
}

void OvPageContainer::buildPages()
{
    // A second call returns at once, even when the first call left the container empty.
    if (m_built)
        return;
    m_built = true;

    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QLatin1String(m_frame.stackName));
    // If no layout carries the name, the stack stays a plain child outside any layout.
    if (auto *layout = findChild<QHBoxLayout *>(QLatin1String(m_frame.pageLayoutName)))
        layout->addWidget(m_stack);
    m_list->setViewMode(QListView::IconMode);
    m_list->setIconSize(QSize(kTileWidth, kTileHeight));
    m_list->setMovement(QListView::Static);
    // Matches the 80 px tile width.
    m_list->setMaximumWidth(80);

    // Stays null without a looper, or when the looper's protocol is not an OVFcsProtocolBase.
    OVFcsProtocolBase *protocol =
        looper ? dynamic_cast<OVFcsProtocolBase *>(looper->protocol) : nullptr;
    // A container that needs the protocol builds no pages without one. m_leftEmpty then makes its
    // exports report failure under ExportAllPages.
    if (has(NeedsProtocol) && !protocol) {
        m_leftEmpty = true;
        return;
    }
    // Saved for this build only; filePages() asks for the type again on each call.
    m_vehicleType = currentVehicleType();
    const bool tilt = tiltRotorSwitch();
    const bool missile = missileSwitch();
    const bool advanced = OvStratelInstance::instance()->advancedFeature();

    for (int r = 0; r < m_rows.size(); ++r) {
        const Row &row = m_rows.at(r);
        // Rows without a factory, or not applying, get no tile and no page, so positions in
        // m_pages differ from row indices; Built.row keeps the link.
        if (!row.factory || !rowApplies(row, m_vehicleType, tilt, missile))
            continue;
        Built b;
        b.row = r;
        b.item = new QListWidgetItem(m_list);
        b.item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        // The Chinese path is stored at build time; fitEntries() draws from it until
        // refreshIcons() picks the path for the current language.
        b.item->setData(IconPathRole,
                        iconPath(m_frame.iconFolder, QLatin1String(row.icon), true));

        KrPrivateWidget *page = row.factory(this, looper);
        b.page = page;
        // These stay null for pages that are not a task item or a parameter page, and later code
        // checks them before use.
        b.task = dynamic_cast<DownUpTaskItem *>(page);
        b.param = dynamic_cast<OvParamPage *>(page);
        page->advancedFeature = advanced;
        // Only linked rows receive the protocol and are registered as message handlers.
        if (row.linked && b.param)
            b.param->setProtocol(protocol);
        page->setTitle(title + QStringLiteral(": ") + rowText(row.titleId));
        if (row.linked && looper) {
            if (auto *handler = dynamic_cast<IMsgHandler *>(page))
                looper->registerHandler(handler);
        }
        m_stack->addWidget(page);
        connectTelemetryDispatch(page);
        m_pages.append(b);
    }

    // Runs after every tile exists, because the entry height depends on how many there are.
    fitEntries();
    // Setting row 0 afterwards fires switchContentWidget() through this connection and shows the
    // first page.
    connect(m_list, &QListWidget::currentItemChanged, this,
            &OvPageContainer::switchContentWidget);
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
}

void OvPageContainer::connectTelemetryDispatch(KrPrivateWidget *page)
{
    const int slot = page->metaObject()->indexOfSlot(kTelemetrySlot);
    if (slot < 0)
        return;
    // Registration runs only for pages that actually have the slot.
    registerDispatchedTelemetryData();
    // The slot was found by name at run time, so the connection is made between meta-methods
    // rather than member pointers.
    connect(this, QMetaMethod::fromSignal(&OvPageContainer::readyDispatchTelemetry), page,
            page->metaObject()->method(slot));
}

int OvPageContainer::currentVehicleType() const
{
    return looper && looper->protocol ? looper->protocol->protocolType() : 0;
}

QString OvPageContainer::rowText(const char *id) const
{
    // A null id gives an empty string; texts are translated in the frame's context.
    return id ? QCoreApplication::translate(m_frame.context, id) : QString();
}

// ---- Pages --------------------------------------------------------------------

const OvPageContainer::Built *OvPageContainer::builtForSlot(int slot) const
{
    // Returns the first built page in row order that uses the slot. A slot whose row built no page
    // gives null, and later rows sharing a slot are never reached.
    for (const Built &b : m_pages)
        if (m_rows.at(b.row).batchSlot == slot)
            return &b;
    return nullptr;
}

KrPrivateWidget *OvPageContainer::subPage(int row) const
{
    for (const Built &b : m_pages)
        if (b.row == row)
            return b.page;
    return nullptr;
}

KrPrivateWidget *OvPageContainer::builtPage(int i) const
{
    // Takes a position in build order, not a row index; out of range gives null here, and -1 or
    // null below.
    return i >= 0 && i < m_pages.size() ? m_pages.at(i).page.data() : nullptr;
}

int OvPageContainer::builtRow(int i) const
{
    return i >= 0 && i < m_pages.size() ? m_pages.at(i).row : -1;
}

QListWidgetItem *OvPageContainer::listItem(int i) const
{
    return i >= 0 && i < m_pages.size() ? m_pages.at(i).item : nullptr;
}

void OvPageContainer::switchContentWidget(QListWidgetItem *current, QListWidgetItem *previous)
{
    // When the current item is cleared, the previous item's row is used instead.
    QListWidgetItem *item = current ? current : previous;
    if (!item || !m_stack)
        return;
    const int row = m_list->row(item);
    // The list row is the stack index, because tiles and pages were added together in one loop.
    if (row >= 0 && row < m_stack->count())
        m_stack->setCurrentIndex(row);
}

// ---- Titles, texts, device information -------------------------------------------

void OvPageContainer::setTitle(const QString &title_)
{
    KrPrivateWidget::setTitle(title_);
    for (const Built &b : qAsConst(m_pages))
        if (b.page)
            b.page->setTitle(title + QStringLiteral(": ") + rowText(m_rows.at(b.row).titleId));
    if (has(IconsOnTitle))
        refreshIcons();
}

void OvPageContainer::retranslate()
{
    for (const Built &b : qAsConst(m_pages))
        if (b.page)
            b.page->retranslate();
    refreshIcons();
}

void OvPageContainer::refreshIcons()
{
    // Only an exact match selects the Chinese images.
    const bool chinese = language == kChinese;
    for (const Built &b : qAsConst(m_pages)) {
        const QString icon =
            iconPath(m_frame.iconFolder, QLatin1String(m_rows.at(b.row).icon), chinese);
        b.item->setIcon(tileIcon(icon, m_entryHeight));
        b.item->setData(IconPathRole, icon);
    }
}

void OvPageContainer::fitEntries()
{
    // Every entry in sight at the list's fixed height: the tiles keep their
    // height while they all fit, else they share the height evenly.
    const int count = m_pages.size();
    // Example: listHeight 500 with 8 pages needs 608 px, so each entry gets 500 / 8 = 62 px; 6
    // pages need 456 px and keep 76. Integer division leaves any remainder unused.
    m_entryHeight = kTileHeight;
    if (count > 0 && count * kTileHeight > m_frame.listHeight)
        m_entryHeight = m_frame.listHeight / count;
    m_list->setIconSize(QSize(kTileWidth, m_entryHeight));
    for (const Built &b : qAsConst(m_pages)) {
        b.item->setSizeHint(QSize(kTileWidth, m_entryHeight));
        b.item->setIcon(tileIcon(b.item->data(IconPathRole).toString(), m_entryHeight));
    }
}

void OvPageContainer::updateGNCVerType()
{
    QVector<const Built *> pages;
    for (const Built &b : qAsConst(m_pages))
        if (b.page && m_rows.at(b.row).deviceInfoOrder >= 0)
            pages.append(&b);
    // Pages with equal deviceInfoOrder keep their build order; pages with a negative order are not
    // refreshed.
    std::stable_sort(pages.begin(), pages.end(), [this](const Built *a, const Built *b) {
        return m_rows.at(a->row).deviceInfoOrder < m_rows.at(b->row).deviceInfoOrder;
    });
    for (const Built *b : qAsConst(pages))
        b->page->refreshDeviceInfo();
    // Emitted once, after every page has refreshed.
    emit deviceInfoRefreshed();
}

void OvPageContainer::updatePlaneMark()
{
    for (const Built &b : qAsConst(m_pages))
        if (b.page && m_rows.at(b.row).planeMark)
            QMetaObject::invokeMethod(b.page, "updatePlaneMark", Qt::DirectConnection);
}

// ---- Batch ------------------------------------------------------------------------

void OvPageContainer::setTaskHandler(IDownUpTaskHandler *handler)
{
    // Through each page's own (virtual) operation, so a page that hands the
    // handler on to parts of its own gets it there too.
    for (int slot = 0; slot < m_counts.size(); ++slot)
        if (const Built *b = builtForSlot(slot))
            if (b->page && b->task)
                b->task->setTaskHandler(handler);
}

void OvPageContainer::setBatchMode(int mode)
{
    // The container keeps the mode too, then passes it on to the single page of each slot.
    DownUpTaskItem::setBatchMode(mode);
    for (int slot = 0; slot < m_counts.size(); ++slot)
        if (const Built *b = builtForSlot(slot))
            if (b->page && b->task)
                b->task->setBatchMode(mode);
}

int OvPageContainer::blockCount(bool download)
{
    // Counts are rebuilt on each call. A slot without a task page stays 0, and a negative count is
    // clamped to 0 so execute() passes the slot over.
    m_counts.fill(0);
    int total = 0;
    for (int slot = 0; slot < m_counts.size(); ++slot) {
        const Built *b = builtForSlot(slot);
        if (!b || !b->page || !b->task)
            continue;
        m_counts[slot] = qMax(0, b->task->blockCount(download));
        total += m_counts[slot];
    }
    return total;
}

bool OvPageContainer::execute(bool download, int index)
{
    // Only the first batchSlotsScanned() slots are searched. Example: counts {3, 0, 2} with index
    // 4 give 4 - 3 = 1 at slot 1, then 1 - 0 = 1, so slot 2's page runs its block 1.
    const int scanned = qMin(batchSlotsScanned(), m_counts.size());
    if (index < 0)
        return false;
    for (int slot = 0; slot < scanned; ++slot) {
        if (index >= m_counts.at(slot)) {
            index -= m_counts.at(slot);
            continue;
        }
        const Built *b = builtForSlot(slot);
        if (!b || !b->page || !b->task)
            return false;
        const bool ok = b->task->execute(download, index);
        // The title and the running page are recorded even when the page's execute fails, so
        // runningItemTitle() names it.
        blockTitle = b->page->taskTitle();
        m_runningPage = b->page;
        return ok;
    }
    return false; // at or past the total of the counts
}

QString OvPageContainer::runningItemTitle() const
{
    // Falls back to the title saved in execute() when no running page is held.
    return m_runningPage ? m_runningPage->taskTitle() : blockTitle;
}

// ---- Files --------------------------------------------------------------------------

QVector<const OvPageContainer::Built *> OvPageContainer::filePages(bool import) const
{
    // The type and switches are read fresh, so a page built earlier drops out of files if it no
    // longer applies.
    const int vehicle = currentVehicleType();
    const bool tilt = tiltRotorSwitch();
    const bool missile = missileSwitch();
    const bool gate = importGate();
    QVector<const Built *> pages;
    for (const Built &b : m_pages) {
        if (!b.page)
            continue;
        const Row &row = m_rows.at(b.row);
        // Export takes every applying row with a file order; import also needs the gate for gated
        // rows.
        const bool takesPart = import ? rowImported(row, vehicle, tilt, missile, gate)
                                      : row.fileOrder >= 0
                                            && rowApplies(row, vehicle, tilt, missile);
        if (takesPart)
            pages.append(&b);
    }
    // Pages with equal fileOrder keep their build order.
    std::stable_sort(pages.begin(), pages.end(), [this](const Built *a, const Built *b) {
        return m_rows.at(a->row).fileOrder < m_rows.at(b->row).fileOrder;
    });
    return pages;
}

bool OvPageContainer::exportToXml(QDomElement &parent, QDomDocument &doc)
{
    bool all = KrPrivateWidget::exportToXml(parent, doc);
    for (const Built *b : filePages(false)) {
        const Row &row = m_rows.at(b->row);
        QDomElement section = parent;
        // An existing child of the row's element name is reused, so rows naming the same element
        // write into one section.
        if (row.xmlElement) {
            const QString name = QLatin1String(row.xmlElement);
            section = parent.firstChildElement(name);
            if (section.isNull()) {
                section = doc.createElement(name);
                parent.appendChild(section);
            }
        }
        // The page runs before `&& all` is evaluated, so each page is still exported after an
        // earlier failure.
        all = b->page->exportToXml(section, doc) && all;
    }
    // Without ExportAllPages, the export reports success whatever the pages returned.
    return has(ExportAllPages) ? all && !m_leftEmpty : true;
}

bool OvPageContainer::exportToJson(QJsonObject &root)
{
    bool all = KrPrivateWidget::exportToJson(root);
    for (const Built *b : filePages(false)) {
        const Row &row = m_rows.at(b->row);
        if (row.jsonObject) {
            QJsonObject own;
            all = b->page->exportToJson(own) && all;
            // Each page fills a fresh object. Inserting it replaces any earlier object of the same
            // name, so only the last row naming it survives.
            root.insert(QLatin1String(row.jsonObject), own);
        } else {
            all = b->page->exportToJson(root) && all;
        }
    }
    return has(ExportAllPages) ? all && !m_leftEmpty : true;
}

QList<OvParamPage *> OvPageContainer::pagesInFiles() const
{
    QList<OvParamPage *> pages;
    for (const Built *b : filePages(false)) {
        // Both the page itself, when it is a parameter page, and every parameter page inside it
        // are listed.
        if (auto *page = qobject_cast<OvParamPage *>(b->page.data()))
            pages.append(page);
        pages += b->page->findChildren<OvParamPage *>();
    }
    return pages;
}

bool OvPageContainer::importFromXml(const QDomElement &section)
{
    // ReportImport decides which pair of entry points runs the container's own import; the other
    // pair is left to the base class.
    if (has(ReportImport))
        return KrPrivateWidget::importFromXml(section);
    return runImport(false, section, QJsonObject());
}

bool OvPageContainer::importFromJson(const QJsonObject &root)
{
    if (has(ReportImport))
        return KrPrivateWidget::importFromJson(root);
    return runImport(true, QDomElement(), root);
}

bool OvPageContainer::importFromXmlReport(const QDomElement &section, bool apply)
{
    if (!has(ReportImport))
        return KrPrivateWidget::importFromXmlReport(section, apply);
    // `apply` is not passed on: the pages always import with apply set to true.
    return runImport(false, section, QJsonObject());
}

bool OvPageContainer::importFromJsonReport(const QJsonObject &root, bool apply)
{
    if (!has(ReportImport))
        return KrPrivateWidget::importFromJsonReport(root, apply);
    return runImport(true, QDomElement(), root);
}

bool OvPageContainer::runImport(bool json, const QDomElement &section, const QJsonObject &root)
{
    // Error text from an earlier import is dropped first.
    importErrorText.clear();
    bool all = true;
    for (const Built *b : filePages(true)) {
        const Row &row = m_rows.at(b->row);
        if (b->param)
            b->param->clearSyncState();
        bool read = false;
        if (json) {
            read = row.jsonImport == ImportOp::Report ? b->page->importFromJsonReport(root, true)
                                                      : b->page->importFromJson(root);
        } else {
            const QDomElement element =
                row.xmlElement ? section.firstChildElement(QLatin1String(row.xmlElement))
                               : section;
            // A missing element leaves `read` false, and the page is reported as failed.
            if (!element.isNull())
                read = row.xmlImport == ImportOp::Report
                           ? b->page->importFromXmlReport(element, true)
                           : b->page->importFromXml(element);
        }
        // A failure is recorded and the remaining pages still import.
        if (!read) {
            reportImportFailure(*b, json);
            all = false;
        }
    }
    return all;
}

void OvPageContainer::reportImportFailure(const Built &b, bool json)
{
    const Row &row = m_rows.at(b.row);
    if (b.param)
        b.param->highlightUnsyncedGroups();
    const QString blanks = QStringLiteral("  ");
    // JSON imports use jsonReportId when the row gives one, otherwise reportId.
    const char *report = json && row.jsonReportId ? row.jsonReportId : row.reportId;
    importErrorText += blanks + rowText(report) + QLatin1Char('\n');
    // XmlAndJson adds the page's own error text for both formats; JsonOnly adds it only for JSON.
    const bool pageLines = row.pageLines == PageLines::XmlAndJson
                           || (json && row.pageLines == PageLines::JsonOnly);
    if (!pageLines)
        return;
    const QString &own = b.page->errorText;
    // Without PageLinesAsIs, an indented line is added even when the page's text is empty. With
    // it, the text goes in unindented, a newline is added if it lacks one, and empty text is
    // skipped.
    if (!has(PageLinesAsIs)) {
        importErrorText += blanks + own + QLatin1Char('\n');
    } else if (!own.isEmpty()) {
        importErrorText += own;
        if (!own.endsWith(QLatin1Char('\n')))
            importErrorText += QLatin1Char('\n');
    }
}
