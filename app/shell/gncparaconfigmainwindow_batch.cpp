// Download and upload of all parameters: the batch engine of the main window.
//
// The page containers number their items (basic, advanced, fixed wing,
// multirotor, extension and, for a download only, information); the engine
// asks the container that owns the current item to run it, waits for the
// page's report, retries an item up to five times (failures and time-outs
// alike) and follows the run in a modeless progress dialog. Either run then
// hands over to the background sync, which moves the blocks no page shows,
// before it counts as finished: a download fetches them, an upload writes
// back those the station holds (from the last download or an imported file).
// A background block given up, or one an upload had no data for, makes the
// run incomplete, and so does a page item an upload passed over because the
// station holds no value to send for it (never read, or a file's record
// without values; the controller keeps its own, and the batch goes on): the
// operator is told which blocks, never that all went well. A block no upload
// of all sends (no item moves it, the background list does not hold it) is
// named too when it holds values the controller has not taken (given by the
// last import, or changed by the operator): the run is done all the same and
// the page's Upload sends them; when the last import gave it none, and it
// was not read since, the run is incomplete.
//
// A report is taken only for the item in progress: it must come while page
// items run, in the batch's direction and with the title of the running
// item (the owning container's block title). A report made while an item is
// being started (a page that refuses an item at once) waits until the start
// has returned, so the engine never re-enters itself and the title compared
// is the one of the item just started.
//
// One batch runs at a time: from its start to its result (the background
// sync included) the download-all and upload-all buttons are off, a start
// that arrives anyway is ignored and the whole-set file actions refuse.

#include "gncparaconfigmainwindow.h"
#include "ui_gncparaconfigmainwindow.h"

#include "downuptask.h"
#include "krprivatewidget.h"
#include "otherinfopageform.h"
#include "ovdialogservice.h"
#include "ovlogger.h"
#include "ovpagecontainer.h"
#include "ovparampage.h"
#include "ovstratelinstance.h"
#include "ovsynccatalogue.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <QtCore/QTimer>
#include <QtWidgets/QProgressDialog>

#include <algorithm>

namespace {

constexpr int ItemTimeoutMs = 2000;
// Retries of one item; the next failure or time-out gives the batch up.
constexpr int MaxRetries = 5;

} // namespace

// ---- Counting and mapping -----------------------------------------------------------

int GNCParaConfigMainWindow::countBatchItems(bool download)
{
    batchItemCounts.fill(0);
    int total = 0;
    for (int position = 0; position < BatchPositions; ++position) {
        DownUpTaskItem *task = batchContainer(position);
        if (!task)
            continue;
        const ContainerRow *row = batchRow(position);
        const bool downloadOnly = row && row->downloadOnly;
        if (downloadOnly && !download)
            continue;
        // One byte per container: a count is kept within 0..255 so that the
        // numbering and the container's own mapping agree.
        const int count = qBound(0, task->blockCount(downloadOnly ? true : download), 255);
        batchItemCounts[position] = quint8(count);
        total += count;
    }
    return total;
}

void GNCParaConfigMainWindow::setPagesBatchMode(int mode)
{
    for (int position = 0; position < BatchPositions; ++position)
        if (DownUpTaskItem *task = batchContainer(position))
            task->setBatchMode(mode);
}

bool GNCParaConfigMainWindow::startBatchItem(bool download, int index)
{
    if (index < 0)
        return false;
    int rest = index;
    for (int position = 0; position < BatchPositions; ++position) {
        const int count = batchItemCounts[position];
        if (count > rest) {
            if (DownUpTaskItem *task = batchContainer(position)) {
                const bool wasStarting = batchItemStarting;
                batchItemStarting = true;
                task->execute(download, rest);
                batchItemStarting = wasStarting;
            }
            return true;
        }
        rest -= count;
    }
    return false;
}

QString GNCParaConfigMainWindow::batchItemTitle(int index)
{
    if (index < 0)
        return QString();
    int rest = index;
    for (int position = 0; position < BatchPositions; ++position) {
        const int count = batchItemCounts[position];
        if (count > rest) {
            KrPrivateWidget *page = batchContainerPage(position);
            // A container's item may report under a later step's title.
            if (auto *container = qobject_cast<OvPageContainer *>(page))
                return container->runningItemTitle();
            return page ? page->blockTitle : QString();
        }
        rest -= count;
    }
    return QString();
}

// ---- Starting ---------------------------------------------------------------------------

void GNCParaConfigMainWindow::setBatchPhase(BatchPhase phase)
{
    batchPhase = phase;
    // One batch at a time: while one runs (its page items or the background
    // sync it handed over to) the batch buttons are off and the file
    // actions refuse.
    const bool idle = phase == BatchPhase::Idle;
    if (!ui)
        return;
    ui->btn_downloadAllParas->setEnabled(idle);
    ui->btn_uploadAllParas->setEnabled(idle);
    // The information tab's export and import buttons likewise.
    if (infoPage)
        infoPage->setFileActionsEnabled(idle);
}

void GNCParaConfigMainWindow::prepareBatch(bool download)
{
    if (batchItemTimer) {
        batchItemTimer->stop();
        batchItemTimer->deleteLater();
    }
    batchItemTimer = new QTimer(this);
    batchItemTimer->setSingleShot(true);
    if (download)
        connect(batchItemTimer, &QTimer::timeout, this,
                &GNCParaConfigMainWindow::onSyncDownloadTaskTimeOut);
    else
        connect(batchItemTimer, &QTimer::timeout, this,
                &GNCParaConfigMainWindow::onSyncUploadTaskTimeOut);

    batchDeferred = BatchReport();
    bkgMissing.clear();
    batchDownload = download;
    setBatchPhase(BatchPhase::PageItems);
}

void GNCParaConfigMainWindow::openBatchProgress(const QString &label, int maximum)
{
    if (batchProgress) {
        batchProgress->close();
        batchProgress->deleteLater();
        batchProgress = nullptr;
    }
    batchProgress = new QProgressDialog(label, QString(), batchIndex, maximum, nullptr);
    batchProgress->setWindowModality(Qt::NonModal);
    batchProgress->setFixedWidth(600);
    // The bar stays full while the result box is up.
    batchProgress->setAutoReset(false);
    batchProgress->show();
    batchProgress->setValue(batchIndex);
    batchProgress->setAutoClose(false);
}

bool GNCParaConfigMainWindow::startDownloadAll()
{
    if (isBatchRunning())
        return false;
    prepareBatch(true);
    batchItemTotal = countBatchItems(true);
    batchIndex = 0;
    batchRetries = 0;
    paramsSynced = false;
    downloadAllRunning = true;
    setPagesBatchMode(DownUpTaskItem::DownloadAll);

    const QString label = tr("MsgDownloadAllParameter") + QStringLiteral("\n")
                          + tr("MsgCanNotCancelOnceStarted");
    openBatchProgress(label, batchItemTotal + bkgSync.count());
    runBatchItems(true, BatchStep::RunItem);
    return true;
}

bool GNCParaConfigMainWindow::startUploadAll()
{
    if (isBatchRunning())
        return false;
    prepareBatch(false);
    batchItemTotal = countBatchItems(false);
    batchIndex = 0;
    batchRetries = 0;
    setPagesBatchMode(DownUpTaskItem::UploadAll);

    const QString label = tr("MsgUploadAllParameter") + QStringLiteral("\n")
                          + tr("MsgCanNotCancelOnceStarted");
    openBatchProgress(label, batchItemTotal + bkgSync.count());
    runBatchItems(false, BatchStep::RunItem);
    return true;
}

// ---- Reports of the pages -------------------------------------------------------------

bool GNCParaConfigMainWindow::acceptBatchReport(bool download, const QString &itemTitle)
{
    return batchPhase == BatchPhase::PageItems && download == batchDownload
           && itemTitle == batchItemTitle(batchIndex);
}

void GNCParaConfigMainWindow::onBatchItemDone(bool download, const QString &itemTitle)
{
    if (batchItemStarting) {
        if (!batchDeferred.valid)
            batchDeferred = BatchReport{true, true, download, itemTitle};
        return;
    }
    if (!acceptBatchReport(download, itemTitle))
        return;
    runBatchItems(download, applyItemDone(download));
}

void GNCParaConfigMainWindow::onBatchItemFailed(bool download, const QString &itemTitle)
{
    if (batchItemStarting) {
        if (!batchDeferred.valid)
            batchDeferred = BatchReport{true, false, download, itemTitle};
        return;
    }
    if (!acceptBatchReport(download, itemTitle))
        return;
    runBatchItems(download, applyItemFailed(download, itemTitle));
}

void GNCParaConfigMainWindow::runBatchItems(bool download, BatchStep step)
{
    while (step == BatchStep::RunItem) {
        batchDeferred = BatchReport();
        startBatchItem(download, batchIndex);
        if (batchItemTimer)
            batchItemTimer->start(ItemTimeoutMs);
        if (!batchDeferred.valid)
            return;
        // The item answered while it was being started.
        const BatchReport report = batchDeferred;
        batchDeferred = BatchReport();
        if (!acceptBatchReport(report.download, report.title))
            return;
        step = report.done ? applyItemDone(report.download)
                           : applyItemFailed(report.download, report.title);
    }
}

GNCParaConfigMainWindow::BatchStep GNCParaConfigMainWindow::applyItemDone(bool download)
{
    batchRetries = 0;
    if (batchItemTimer)
        batchItemTimer->stop();
    if (batchProgress)
        batchProgress->setValue(batchIndex);

    ++batchIndex;
    if (batchIndex < batchItemTotal)
        return BatchStep::RunItem;

    if (!download || downloadAllRunning) {
        // The last page item of a full download or upload: the background
        // sync takes over with the blocks no page shows.
        setPagesBatchMode(DownUpTaskItem::Manual);
        setBatchPhase(BatchPhase::Background);
        bkgSync.setDeviceFamily(OvStratelInstance::instance()->firmwareVersion().deviceCode);
        if (bkgSync.count() > 0) {
            connect(&bkgSync, &OvBkgSyncParamThread::sigSyncParamIncomplete, this,
                    &GNCParaConfigMainWindow::onSyncParamIncompleteInBkgThread,
                    Qt::UniqueConnection);
            if (!download)
                adoptPageBlocksForBackground();
            bkgSync.startSync(download);
            return BatchStep::Stop;
        }
    }
    finishBatch(download);
    return BatchStep::Stop;
}

GNCParaConfigMainWindow::BatchStep GNCParaConfigMainWindow::applyItemFailed(bool download,
                                                                            const QString &itemTitle)
{
    if (batchItemTimer)
        batchItemTimer->stop();
    if (batchRetries < MaxRetries) {
        ++batchRetries;
        return BatchStep::RunItem;
    }

    batchIndex = 0;
    setBatchPhase(BatchPhase::Idle);
    setPagesBatchMode(DownUpTaskItem::Manual);
    if (download) {
        paramsSynced = false;
        downloadAllRunning = false;
    }
    const QString text = (download ? tr("MsgDownloadTaskFailed") : tr("MsgUploadTaskFailed"))
                         + QStringLiteral(": ") + itemTitle;
    OVLogger::instance()->fatal(false, "Failed to %s all control parameters %s your GNC!",
                                download ? "download" : "upload", download ? "from" : "to");
    showBatchResult(OvDialogService::Kind::Critical, tr("MsgError"), text);
    return BatchStep::Stop;
}

// ---- Time-outs ----------------------------------------------------------------------------

void GNCParaConfigMainWindow::onSyncDownloadTaskTimeOut()
{
    if (batchItemTimer)
        batchItemTimer->stop();
    if (batchPhase != BatchPhase::PageItems || !batchDownload)
        return;
    if (batchRetries >= MaxRetries) {
        abortDownloadAll();
        return;
    }
    ++batchRetries;
    runBatchItems(true, BatchStep::RunItem);
}

void GNCParaConfigMainWindow::abortDownloadAll()
{
    const QString title = batchItemTitle(batchIndex);
    batchIndex = 0;
    setBatchPhase(BatchPhase::Idle);
    paramsSynced = false;
    downloadAllRunning = false;
    setPagesBatchMode(DownUpTaskItem::Manual);
    OVLogger::instance()->fatal(true, "Time out downloaded all control parameters from your GNC!");
    showBatchResult(OvDialogService::Kind::Critical, tr("MsgError"),
                    QStringLiteral("%1: %2").arg(tr("MsgSyncDownloadTaskTimOut"), title));
}

void GNCParaConfigMainWindow::onSyncUploadTaskTimeOut()
{
    if (batchItemTimer)
        batchItemTimer->stop();
    if (batchPhase != BatchPhase::PageItems || batchDownload)
        return;
    if (batchRetries >= MaxRetries) {
        const QString title = batchItemTitle(batchIndex);
        batchIndex = 0;
        setBatchPhase(BatchPhase::Idle);
        setPagesBatchMode(DownUpTaskItem::Manual);
        OVLogger::instance()->fatal(true, "Time out uploaded all control parameters to your GNC!");
        showBatchResult(OvDialogService::Kind::Critical, tr("MsgError"),
                        QStringLiteral("%1: %2").arg(tr("MsgSyncUploadTaskTimOut"), title));
        return;
    }
    ++batchRetries;
    runBatchItems(false, BatchStep::RunItem);
}

// ---- Background sync ----------------------------------------------------------------------

void GNCParaConfigMainWindow::addPageRecords(QHash<int, QVector<PageRecord>> &records, OvParamPage *page,
                                             const std::function<bool(int block)> &takes)
{
    for (int b = 0; b < page->blocks().size(); ++b)
        for (int r = 0; takes(b) && r < page->blocks().at(b).records; ++r)
            records[int(page->blockId(b, r))].append(PageRecord{page, b, r});
}

QHash<int, QVector<GNCParaConfigMainWindow::PageRecord>> GNCParaConfigMainWindow::sendablePageRecords() const
{
    QHash<int, QVector<PageRecord>> records;
    for (int position = 0; position < BatchPositions; ++position) {
        const ContainerRow *row = batchRow(position);
        KrPrivateWidget *container = batchContainerPage(position);
        if (!container || !batchContainer(position)
            || (row && row->downloadOnly))
            continue;
        for (OvParamPage *page : paramPagesOf(container))
            addPageRecords(records, page, [page](int b) { return page->sentByUploadAll(b); });
    }
    return records;
}

QHash<GNCParaConfigMainWindow::BoxReason, QVector<OvParamPage::NamedRecord>>
GNCParaConfigMainWindow::unsentByUploadAll() const
{
    // A block is sent when an item of a page that may send it moves it (the
    // items of an upload are a download's, less the blocks an upload may not
    // send), or when the background list writes it back with the page's
    // bytes.
    const QList<int> listed = bkgSync.blockIds();
    const QHash<int, QVector<PageRecord>> records = sendablePageRecords();
    QList<int> ids = records.keys();
    std::sort(ids.begin(), ids.end());
    QHash<BoxReason, QVector<OvParamPage::NamedRecord>> out;
    for (int id : qAsConst(ids)) {
        const QVector<PageRecord> shown = records.value(id);
        if (listed.contains(id) || std::any_of(shown.cbegin(), shown.cend(), [](const PageRecord &p) {
                return p.page->readByDownloadAll(p.block, p.record);
            }))
            continue;
        for (const PageRecord &p : shown) {
            const OvOrigin &origin = p.page->unit(p.block, p.record).origin;
            const OvParamPage::NamedRecord named =
                p.page->namedRecord(p.block, p.record, OvParamPage::unsentReason(origin.unsent()));
            BoxReason reason;
            if (origin.awaitsUpload())
                reason = BoxReason::NotInUploadAll;
            else if (origin.importResult() != OvFileResult::None && origin.unsent() != OvOrigin::Unsent::No
                     && p.page->operatorCanRead(p.block) && !readByDownloadAll(named))
                reason = BoxReason::NotInDownloadAll;
            else
                continue;
            out[reason] << named;
        }
    }
    return out;
}

// ---- What the background list holds of a block -----------------------------------------------

OvOrigin::Unsent GNCParaConfigMainWindow::backgroundUnsent(int id) const
{
    return bkgSync.blockState(id).origin.unsent();
}

GNCParaConfigMainWindow::BoxReason GNCParaConfigMainWindow::backgroundExportReason(int id) const
{
    const OvBkgSyncParamThread::BlockState state = bkgSync.blockState(id);
    if (!state.hasData)
        return BoxReason::NeverRead;
    return state.origin.importResult() == OvFileResult::LeftOut ? BoxReason::LeftOut : BoxReason::Kept;
}

void GNCParaConfigMainWindow::adoptPageBlocksForBackground()
{
    // A block a page shows may be in the background list too (an actuator
    // channel, for one). The page's bytes are what the operator set and what
    // its item has just written: the list takes them with where each bit
    // came from, so that writing the list back repeats them instead of
    // undoing them with an older copy (the last download, or the list's own
    // reading of a file), and sends of them only what the page may send. A
    // block no batch moves but the files carry (the camera's yaw control)
    // is written back by the list alone, with what the page holds.
    const QHash<int, QVector<PageRecord>> records = sendablePageRecords();
    for (int id : bkgSync.blockIds())
        for (const PageRecord &p : records.value(id))
            if (const OvParamPage::Unit &unit = p.page->unit(p.block, p.record); unit.hasData)
                bkgSync.setBlockData(id, unit.kept, unit.origin.keptCopy());
}

void GNCParaConfigMainWindow::onSyncParamTimeoutInBkgThread(int index)
{
    if (batchPhase != BatchPhase::Background || !batchProgress)
        return;
    batchProgress->setValue(qBound(batchProgress->minimum(), index + batchItemTotal,
                                   batchProgress->maximum()));
}

bool GNCParaConfigMainWindow::isBatchBackgroundRun() const
{
    // A run of the other direction may still report after a new batch took
    // over the background sync: only the run this batch started counts.
    return batchPhase == BatchPhase::Background && bkgSync.lastRunWasDownload() == batchDownload;
}

void GNCParaConfigMainWindow::onSyncParamIncompleteInBkgThread(QList<int> missingBlockIds)
{
    if (!isBatchBackgroundRun())
        return;
    bkgMissing = missingBlockIds;
}

void GNCParaConfigMainWindow::onSyncParamFinishedInBkgThread(int count)
{
    Q_UNUSED(count)
    if (!isBatchBackgroundRun())
        return;
    if (batchProgress)
        batchProgress->setValue(batchProgress->maximum());
    if (bkgMissing.isEmpty()) {
        if (batchDownload)
            OVLogger::instance()->fatal(false, "Success to download all bkg parameters from your GNC!");
        else
            OVLogger::instance()->fatal(false, "Success to upload all bkg parameters to your GNC!");
    }
    bkgSync.exit(0);
    finishBatch(batchDownload);
}

// ---- The end of a batch ------------------------------------------------------------------

QList<OvParamPage *> GNCParaConfigMainWindow::paramPages() const
{
    QList<OvParamPage *> pages;
    for (const ContainerRow &row : containers())
        if (KrPrivateWidget *container = containerPage(row.id))
            pages += paramPagesOf(container);
    return pages;
}

QString GNCParaConfigMainWindow::pageBlockName(int id) const
{
    // The first page of the containers that shows the block.
    for (const ContainerRow &row : containers()) {
        for (OvParamPage *page : paramPagesOf(containerPage(row.id))) {
            for (int b = 0; b < page->blocks().size(); ++b) {
                if (!page->isAvailable(b) || page->blocks().at(b).command.isSet())
                    continue;
                for (int r = 0; r < page->blocks().at(b).records; ++r)
                    if (int(page->blockId(b, r)) == id)
                        return page->recordLine(b, r);
            }
        }
    }
    return QString();
}

QString GNCParaConfigMainWindow::blockName(int id) const
{
    const QString name = pageBlockName(id);
    return name.isEmpty() ? OvParamPage::blockLine(OvSyncCatalogue::title(id), uint(id)) : name;
}

QStringList GNCParaConfigMainWindow::namedOnce(const QVector<OvParamPage::NamedRecord> &records,
                                               const QList<int> &ids, QSet<uint> *named) const
{
    QSet<uint> own;
    QSet<uint> &seen = named ? *named : own;
    QStringList lines;
    for (const OvParamPage::NamedRecord &r : records) {
        // A record of a command of the page's own has no block id.
        if (r.id != 0 && seen.contains(r.id))
            continue;
        if (r.id != 0)
            seen.insert(r.id);
        // One block, one name, whichever page's record names it.
        const QString line = r.id != 0 ? blockName(int(r.id)) + r.note : r.line;
        if (!lines.contains(line))
            lines << line;
    }
    for (int id : ids) {
        if (seen.contains(uint(id)))
            continue;
        seen.insert(uint(id));
        lines << blockName(id);
    }
    return lines;
}

GNCParaConfigMainWindow::BoxReason GNCParaConfigMainWindow::boxReason(OvParamPage::Reason reason)
{
    switch (reason) {
    case OvParamPage::Reason::Kept:
        return BoxReason::Kept;
    case OvParamPage::Reason::LeftOut:
        return BoxReason::LeftOut;
    case OvParamPage::Reason::NoFileForm:
        return BoxReason::NoFileForm;
    default:
        return BoxReason::NeverRead;
    }
}

bool GNCParaConfigMainWindow::readByDownloadAll(const OvParamPage::NamedRecord &record) const
{
    // An item of its own page; else, for a parameter block, the block in
    // any of its places.
    return record.readByDownloadAll || (record.id != 0 && blockReadByDownloadAll(record.id));
}

bool GNCParaConfigMainWindow::blockReadByDownloadAll(uint id) const
{
    if (bkgSync.blockIds().contains(int(id)))
        return true;
    // The records of every page a download of all runs, by block id.
    QHash<int, QVector<PageRecord>> records;
    for (int position = 0; position < BatchPositions; ++position)
        if (batchContainer(position))
            for (OvParamPage *page : paramPagesOf(batchContainerPage(position)))
                addPageRecords(records, page, [page](int b) { return page->isAvailable(b); });
    const QVector<PageRecord> shown = records.value(int(id));
    return std::any_of(shown.cbegin(), shown.cend(),
                       [](const PageRecord &p) { return p.page->readByDownloadAll(p.block, p.record); });
}

GNCParaConfigMainWindow::BoxReason GNCParaConfigMainWindow::importReason(const OvParamPage::NamedRecord &record,
                                                                         bool json, bool loaded) const
{
    switch (record.result) {
    case OvFileResult::NoValues:
        // Without values because download-all leaves it out (a value no
        // request carries is named with it instead).
        return record.note.isEmpty() && !readByDownloadAll(record) ? BoxReason::NotInDownloadAll
                                                                   : BoxReason::NoValues;
    case OvFileResult::NotTaken:
        return BoxReason::NotTaken;
    case OvFileResult::LeftOut:
        return BoxReason::LeftOut;
    default:
        // Not read: the file's form does not hold the block, or the file
        // lacks its page's section (a JSON file: did not load whole).
        if (!(json ? record.inJson : record.inXml))
            return json ? BoxReason::NotInJson : BoxReason::NotInXml;
        return json && !loaded ? BoxReason::NotLoadedWhole : BoxReason::SectionMissing;
    }
}

GNCParaConfigMainWindow::BoxReason GNCParaConfigMainWindow::backgroundImportReason(int id, bool json) const
{
    switch (bkgSync.blockState(id).origin.importResult()) {
    case OvFileResult::NoValues:
        return BoxReason::NoValues;
    case OvFileResult::NotTaken:
        return BoxReason::NotTaken;
    case OvFileResult::LeftOut:
        return BoxReason::LeftOut;
    default:
        // An XML file holds no block no page shows; a JSON file gives them
        // only when it loaded whole.
        return json ? BoxReason::NotLoadedWhole : BoxReason::NotInXml;
    }
}

QHash<GNCParaConfigMainWindow::BoxReason, QVector<OvParamPage::NamedRecord>>
GNCParaConfigMainWindow::pageReasons(const QVector<OvParamPage::NamedRecord> &records) const
{
    QHash<BoxReason, QVector<OvParamPage::NamedRecord>> out;
    for (const OvParamPage::NamedRecord &r : records) {
        const BoxReason reason = boxReason(r.reason);
        out[reason == BoxReason::NeverRead && !readByDownloadAll(r) ? BoxReason::NotInDownloadAll : reason] << r;
    }
    return out;
}

QVector<GNCParaConfigMainWindow::BoxReason> GNCParaConfigMainWindow::addReasons(
    OvDialogService::Listing &box, const QHash<BoxReason, QVector<OvParamPage::NamedRecord>> &records,
    const QHash<BoxReason, QList<int>> &background, const QVector<QPair<BoxReason, QString>> &reasons,
    QSet<uint> named) const
{
    QVector<BoxReason> added;
    for (const auto &reason : reasons) {
        const int before = box.sections.size();
        box.add(reason.second, namedOnce(records.value(reason.first), background.value(reason.first), &named));
        if (box.sections.size() > before)
            added << reason.first;
    }
    return added;
}

const char *GNCParaConfigMainWindow::logReason(BoxReason reason)
{
    switch (reason) {
    case BoxReason::GivenUp:
        return "no answer from the controller";
    case BoxReason::NeverRead:
        return "never read";
    case BoxReason::NotInDownloadAll:
        return "never read, as download-all does not read them";
    case BoxReason::NotInUploadAll:
        return "not sent, as upload-all does not send them";
    case BoxReason::Kept:
        return "kept by the controller, as the last import gave them no value";
    case BoxReason::LeftOut:
        return "left out of the import";
    case BoxReason::NoFileForm:
        return "holding a value the file has no form for";
    case BoxReason::NotTaken:
        return "missing from the file or not valid";
    case BoxReason::NoValues:
        return "the file holds no values for them";
    case BoxReason::NotInXml:
        return "XML files do not hold them";
    case BoxReason::NotInJson:
        return "JSON files do not hold them";
    case BoxReason::NotLoadedWhole:
        return "the file did not load whole";
    case BoxReason::SectionMissing:
        return "the file has no section for them";
    }
    return "";
}

void GNCParaConfigMainWindow::logSections(const char *what, const OvDialogService::Listing &box,
                                          const QVector<BoxReason> &reasons, bool fatal)
{
    for (int k = 0; k < box.sections.size() && k < reasons.size(); ++k) {
        const QByteArray names = box.sections.at(k).names.join(QLatin1String(OVLogger::ListSeparator)).toUtf8();
        if (fatal)
            OVLogger::instance()->fatal(false, "%s: %s[%s]", what, logReason(reasons.at(k)), names.constData());
        else
            OVLogger::instance()->info(true, "%s: %s[%s]", what, logReason(reasons.at(k)), names.constData());
    }
}

void GNCParaConfigMainWindow::finishBatch(bool download)
{
    if (batchItemTimer)
        batchItemTimer->stop();
    setBatchPhase(BatchPhase::Idle);
    if (batchProgress)
        batchProgress->setValue(batchProgress->maximum());
    setPagesBatchMode(DownUpTaskItem::Manual);

    // The information container asks the controller's version and plane
    // mark again; it is reached through its slots.
    if (KrPrivateWidget *info = containerPage(InformationContainer)) {
        QMetaObject::invokeMethod(info, "onGetVersionType", Qt::DirectConnection);
        QMetaObject::invokeMethod(info, "onGetPlaneMark", Qt::DirectConnection);
    }

    // Page items an upload passed over, the station holding no value to
    // send for them (never read, a record an import gave no value, or one
    // the operator left out of it), and the background blocks it passed
    // over for the same reasons: the controller keeps its own. Then the
    // blocks no upload of all sends that hold values the controller has
    // not taken (the page's own Upload sends them), or that the last import
    // gave none and were not read since. Each block is named once, under
    // its reason, where a page shows it by the page's line.
    QHash<BoxReason, QVector<OvParamPage::NamedRecord>> items;
    QHash<BoxReason, QList<int>> background;
    if (!download) {
        QVector<OvParamPage::NamedRecord> passed;
        for (OvParamPage *page : paramPages())
            passed += page->passedOverItems();
        items = pageReasons(passed);
        const auto unsent = unsentByUploadAll();
        for (auto it = unsent.cbegin(); it != unsent.cend(); ++it)
            items[it.key()] += it.value();
    }
    for (int id : qAsConst(bkgMissing)) {
        const OvOrigin::Unsent why = download ? OvOrigin::Unsent::No : backgroundUnsent(id);
        background[why == OvOrigin::Unsent::No ? BoxReason::GivenUp
                                               : boxReason(OvParamPage::unsentReason(why))] << id;
    }
    OvDialogService::Listing box;
    const QVector<BoxReason> reasons =
        addReasons(box, items, background,
                   {{BoxReason::GivenUp, tr("MsgBlocksNotAnswered")},
                    {BoxReason::Kept, tr("MsgUploadKeptByImport")},
                    {BoxReason::LeftOut, tr("MsgLeftOutOfImport")},
                    {BoxReason::NotInDownloadAll, tr("MsgNotInDownloadAll")},
                    {BoxReason::NeverRead, tr("MsgUploadNoValueToSend")},
                    {BoxReason::NotInUploadAll, tr("MsgNotInUploadAll")}});
    // The log names them as the box does, a line per reason: the blocks the
    // controller did not answer for as missing, the others as passed over.
    if (!reasons.isEmpty() && reasons.first() == BoxReason::GivenUp) {
        const QByteArray names = box.sections.first().names.join(QLatin1String(OVLogger::ListSeparator)).toUtf8();
        if (download)
            OVLogger::instance()->fatal(false, "Incomplete download of all parameters from your GNC, missing: %s!",
                                        names.constData());
        else
            OVLogger::instance()->fatal(false, "Incomplete upload of all parameters to your GNC, missing: %s!",
                                        names.constData());
    }
    OvDialogService::Listing passedOver = box;
    QVector<BoxReason> passedReasons = reasons;
    if (!passedReasons.isEmpty() && passedReasons.first() == BoxReason::GivenUp) {
        passedOver.sections.removeFirst();
        passedReasons.removeFirst();
    }
    // What upload-all does not send (the box's last reason) had a value to
    // send: its line says so.
    OvDialogService::Listing notSent;
    if (!passedReasons.isEmpty() && passedReasons.last() == BoxReason::NotInUploadAll) {
        notSent.sections << passedOver.sections.takeLast();
        passedReasons.removeLast();
    }
    logSections("Passed over in the upload of all parameters, no value to send", passedOver, passedReasons, true);
    logSections("Passed over in the upload of all parameters", notSent, {BoxReason::NotInUploadAll}, true);
    // Only what the operator left out of the import, and what upload-all
    // does not send, unsent: the upload did all it was asked and can do,
    // and the box says where the rest is sent from.
    if (!reasons.isEmpty() && std::all_of(reasons.cbegin(), reasons.cend(), [](BoxReason r) {
            return r == BoxReason::LeftOut || r == BoxReason::NotInUploadAll;
        })) {
        bkgMissing.clear();
        OVLogger::instance()->fatal(false, "Successful to %s all parameters %s your GNC!", "upload", "to");
        box.kind = OvDialogService::Kind::Information;
        box.title = tr("MsgInfo");
        box.head = tr("MsgUploadTaskSuccess");
        showBatchResult(box);
        return;
    }

    if (!box.sections.isEmpty()) {
        // Blocks the background sync gave up (or, uploading, had no value
        // to send for), or page items passed over: the set is not complete.
        // A download is not marked as done; an upload leaves the mark as it
        // was.
        bkgMissing.clear();
        box.kind = OvDialogService::Kind::Warning;
        box.title = tr("MsgWarning");
        box.head = download ? tr("MsgDownloadTaskIncomplete") : tr("MsgUploadTaskIncomplete");
        if (download)
            paramsSynced = false;
        showBatchResult(box);
        return;
    }

    QString text;
    if (download) {
        paramsSynced = true;
        OVLogger::instance()->fatal(false, "Successful to %s all parameters %s your GNC!", "download",
                                    "from");
        text = tr("MsgDownloadTaskSuccess");
    } else {
        OVLogger::instance()->fatal(false, "Successful to %s all parameters %s your GNC!", "upload",
                                    "to");
        text = tr("MsgUploadTaskSuccess");
    }
    showBatchResult(OvDialogService::Kind::Information, tr("MsgInfo"), text);
}

void GNCParaConfigMainWindow::showBatchResult(OvDialogService::Kind kind, const QString &title,
                                              const QString &text)
{
    OvDialogService::Listing box;
    box.kind = kind;
    box.title = title;
    box.head = text;
    showBatchResult(box);
}

void GNCParaConfigMainWindow::showBatchResult(const OvDialogService::Listing &box)
{
    if (batchProgress && batchProgress->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
        batchProgress->setWindowFlag(Qt::WindowStaysOnTopHint, false);
        batchProgress->show();
    }
    if (box.isEmpty()) {
        switch (box.kind) {
        case OvDialogService::Kind::Information:
            OvDialogService::information(nullptr, box.title, box.head, QMessageBox::Ok);
            break;
        case OvDialogService::Kind::Warning:
            OvDialogService::warning(nullptr, box.title, box.head, QMessageBox::Ok);
            break;
        default:
            OvDialogService::critical(nullptr, box.title, box.head, QMessageBox::Ok);
            break;
        }
    } else {
        OvDialogService::listing(nullptr, box);
    }
    // The box may have run an event loop in which a new batch started with a
    // dialog of its own: only a dialog of no running batch is closed.
    if (batchProgress && batchPhase == BatchPhase::Idle) {
        QProgressDialog *dialog = batchProgress;
        batchProgress = nullptr;
        dialog->close();
        delete dialog;
    }
}
