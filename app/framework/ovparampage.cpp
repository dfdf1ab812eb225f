#include "ovparampage.h"

#include "msglooper.h"
#include "ovdialogservice.h"
#include "ovlogger.h"
#include "ovstratelinstance.h"
#include "ovsubframes.h"
#include "ovtwinklelabel.h"
#include "ovutils.h"

#include "krprotocolbase.h"
#include "ovfcsprotocolbase.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QJsonValue>
#include <QtCore/QSignalBlocker>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpinBox>

#include <algorithm>

namespace {

// Package room of the page queue: any whole frame fits.
constexpr quint16 kQueueItemSize = 260;
constexpr quint16 kQueueSlots = 10;

// Every page alive, in the order they were made (GUI thread). The list is
// never torn down: a page may be destroyed at exit after the program's
// statics (one held by an object with static storage), and it still leaves
// the list then.
QList<OvParamPage *> &livePages()
{
    static auto *const pages = new QList<OvParamPage *>;
    return *pages;
}

} // namespace

OvParamPage::OvParamPage(QWidget *parent, MsgLooper *looper_)
    : KrPrivateWidget(parent, looper_),
      m_protocol(looper_ ? dynamic_cast<OVFcsProtocolBase *>(looper_->protocol) : nullptr),
      m_vehicleType(m_protocol ? m_protocol->protocolType() : 0),
      m_connected(false),
      m_showing(false),
      m_refusing(false),
      m_transferBlock(-1),
      m_transferRecord(0),
      m_transferDownload(true),
      m_walkTimer(nullptr)
{
    receiveQueue.resize(kQueueItemSize, kQueueSlots);
    livePages().append(this);
}

OvParamPage::~OvParamPage()
{
    livePages().removeOne(this);
    // No package may reach a page that is going away, and its requests are
    // over.
    if (looper) {
        looper->unregisterHandler(this);
        looper->transfers.closeAll(this);
    }
}

// ---- The holders on a link -------------------------------------------------------

QList<OvParamPage *> OvParamPage::holdersOn(const MsgLooper *link)
{
    QList<OvParamPage *> pages;
    for (OvParamPage *page : livePages())
        if (page->looper == link)
            pages.append(page);
    return pages;
}

void OvParamPage::beginImportOn(MsgLooper *link, const QSet<OvParamPage *> &read)
{
    // A reply to a request made before the import answers nothing from now
    // on, also one received but not yet taken up: what the file gives
    // stands (each page logs what it drops).
    if (link)
        link->forgetTransfers();
    for (OvParamPage *page : holdersOn(link))
        page->beginFileImport(read.contains(page));
}

void OvParamPage::endImportOn(const MsgLooper *link)
{
    for (OvParamPage *page : holdersOn(link))
        page->endFileImport();
}

// ---- Set-up -------------------------------------------------------------------

void OvParamPage::setBlocks(const QVector<OvParamBlock> &blocks)
{
    m_table = blocks;
    resolveBlocks();
    m_views.clear();
    m_units.clear();
    m_views.resize(m_blocks.size());
    for (int b = 0; b < m_blocks.size(); ++b) {
        m_views[b].firstUnit = m_units.size();
        // Records of every family: a board of another family keeps the
        // states of the records it lacks.
        for (int r = 0; r < m_table.at(b).mostRecords(); ++r) {
            Unit u;
            u.block = b;
            u.record = r;
            m_units.append(u);
        }
    }
    resetUnitSizes();
    bindViews();
    applyLimits();
    updateVisibility();
}

void OvParamPage::resolveBlocks()
{
    m_blocks = m_table;
    for (OvParamBlock &block : m_blocks) {
        block.records = qMax(1, block.recordsFor(hardwareType));
        for (OvParamField &field : block.fields)
            field = field.forVehicle(m_vehicleType);
    }
}

void OvParamPage::setBatchItems(const QVector<OvBatchItem> &items)
{
    m_batchItems = items;
}

void OvParamPage::resetUnitSizes()
{
    for (Unit &u : m_units) {
        const int len = m_blocks.at(u.block).lengthFor(m_vehicleType);
        if (u.working.size() != len && !u.hasData) {
            const QByteArray &initial = m_blocks.at(u.block).initial;
            u.working = initial.size() == len ? initial : QByteArray(len, '\0');
            u.kept = u.working;
            u.origin.reset(len);
        }
    }
}

void OvParamPage::setProtocol(OVFcsProtocolBase *protocol)
{
    m_protocol = protocol;
    const int vehicle = protocol ? protocol->protocolType() : 0;
    if (!m_connected) {
        connect(this, &OvParamPage::readyReadGNCMsg, this, &OvParamPage::onReadGNCMsg);
        m_connected = true;
    }
    if (vehicle != m_vehicleType) {
        // Fields move, appear or vanish with the vehicle type.
        m_vehicleType = vehicle;
        resolveBlocks();
        bindViews();
        applyLimits();
    }
    resetUnitSizes();
    updateVisibility();
}

void OvParamPage::refreshDeviceInfo()
{
    OvStratelInstance *state = OvStratelInstance::instance();
    firmwareVersion = state->firmwareVersion();
    const int family = hardwareType;
    hardwareType = state->hardwareType();
    bool recordsMove = false;
    for (const OvParamBlock &block : qAsConst(m_table))
        recordsMove = recordsMove || block.recordsFor(family) != block.recordsFor(hardwareType);
    if (recordsMove) {
        // Record sets grow or shrink with the board's family.
        resolveBlocks();
        bindViews();
        applyLimits();
        refreshEditors();
    }
    updateVisibility();
}

void OvParamPage::setUnavailableText(const QString &textId)
{
    m_unavailableText = textId;
    if (m_unavailableLine)
        showUnavailableLine(true);
}

QLabel *OvParamPage::unavailableLine() const
{
    return m_unavailableLine && !m_unavailableLine->isHidden() ? m_unavailableLine.data() : nullptr;
}

void OvParamPage::showUnavailableLine(bool noGroupShown)
{
    // A page whose groups the board lacks is not left blank: one line at
    // its top says what the board would need.
    if (!noGroupShown) {
        if (m_unavailableLine)
            m_unavailableLine->hide();
        return;
    }
    if (!m_unavailableLine) {
        m_unavailableLine = new QLabel(this);
        m_unavailableLine->setObjectName(QStringLiteral("label_ovUnavailable"));
    }
    const QString id = m_unavailableText.isEmpty() ? QStringLiteral("MsgPageNotOnThisBoard")
                                                   : m_unavailableText;
    m_unavailableLine->setText(
        QCoreApplication::translate(metaObject()->className(), id.toUtf8().constData()));
    m_unavailableLine->move(20, 20);
    m_unavailableLine->adjustSize();
    m_unavailableLine->raise();
    m_unavailableLine->show();
}

bool OvParamPage::blockAvailable(int block) const
{
    return m_blocks.at(block).availableFor(m_vehicleType);
}

uint OvParamPage::blockId(int block, int record) const
{
    if (block < 0 || block >= m_blocks.size())
        return 0;
    return m_blocks.at(block).idFor(m_vehicleType, record, hardwareType);
}

bool OvParamPage::isAvailable(int block) const
{
    return block >= 0 && block < m_blocks.size() && blockAvailable(block);
}

bool OvParamPage::fieldOpen(const OvParamField &field)
{
    if (!field.isPresent())
        return false;
    if (!field.hasFirmwareGate())
        return true;
    return OvStratelInstance::instance()->compareFirmwareVersion(
               field.firmwareMajor(), field.firmwareMinor(), field.firmwarePatch()) >= 0;
}

bool OvParamPage::blockInFile(int block, bool) const
{
    return isAvailable(block) && m_blocks.at(block).inFiles;
}

void OvParamPage::updateVisibility()
{
    // A group box shared by several blocks (one per vehicle type, say) is
    // shown while any of them is available.
    QVector<QPair<QWidget *, bool>> groups;
    for (int b = 0; b < m_blocks.size(); ++b) {
        QWidget *group = m_views[b].group;
        if (!group)
            continue;
        auto it = std::find_if(groups.begin(), groups.end(),
                               [group](const QPair<QWidget *, bool> &g) { return g.first == group; });
        if (it == groups.end())
            groups.append(qMakePair(group, isAvailable(b)));
        else
            it->second = it->second || isAvailable(b);
    }
    bool anyShown = false;
    for (const auto &g : qAsConst(groups)) {
        anyShown = anyShown || g.second;
        if (g.second)
            enableAndShow(g.first);
        else
            disableAndHide(g.first);
    }
    showUnavailableLine(!groups.isEmpty() && !anyShown);
    // The rows of fields the controller's firmware does not have yet.
    for (int b = 0; b < m_blocks.size(); ++b) {
        for (int f = 0; f < m_blocks.at(b).fields.size(); ++f) {
            const OvParamField &field = m_blocks.at(b).fields.at(f);
            if (!field.hasFirmwareGate() || !field.isPresent())
                continue;
            const bool open = fieldOpen(field);
            QVector<QWidget *> row;
            for (const QVector<Binding> &bindings : qAsConst(m_views.at(b).rows)) {
                const Binding &binding = bindings.at(f);
                row << binding.editor << binding.label;
                for (const auto &button : binding.buttons)
                    row << button;
            }
            for (const QString &name : field.firmwareRow)
                row << findChild<QWidget *>(name);
            for (QWidget *w : qAsConst(row))
                if (w)
                    w->setVisible(open);
        }
    }
}

bool OvParamPage::handleOwnSubframe(const uchar *, int)
{
    return false;
}

bool OvParamPage::acceptRecord(int, int, const QByteArray &) const
{
    return true;
}

void OvParamPage::recordShown(int, int) {}

QVector<int> OvParamPage::recordsMoved(int block) const
{
    QVector<int> records;
    for (int r = 0; r < m_blocks.at(block).records; ++r)
        records.append(r);
    return records;
}

// ---- Units ----------------------------------------------------------------------

int OvParamPage::unitIndex(int block, int record) const
{
    if (block < 0 || block >= m_blocks.size())
        return -1;
    if (record < 0 || record >= m_blocks.at(block).records)
        return -1;
    return m_views.at(block).firstUnit + record;
}

OvParamPage::Unit &OvParamPage::unitRef(int block, int record)
{
    return m_units[unitIndex(block, record)];
}

const OvParamPage::Unit &OvParamPage::unit(int block, int record) const
{
    static const Unit none;
    const int i = unitIndex(block, record);
    return i < 0 ? none : m_units.at(i);
}

int OvParamPage::selectedRecord(int block) const
{
    if (block < 0 || block >= m_blocks.size())
        return 0;
    const int records = m_blocks.at(block).records;
    QWidget *selector = m_views.at(block).selector;
    int r = m_views.at(block).current;
    if (auto *spin = qobject_cast<QSpinBox *>(selector))
        r = spin->value() - 1;
    else if (auto *combo = qobject_cast<QComboBox *>(selector))
        r = combo->currentIndex();
    return qBound(0, r, records - 1);
}

void OvParamPage::selectRecord(int block, int record)
{
    if (unitIndex(block, record) < 0)
        return;
    m_views[block].current = record;
    QWidget *selector = m_views.at(block).selector;
    if (auto *spin = qobject_cast<QSpinBox *>(selector)) {
        QSignalBlocker blocker(spin);
        spin->setValue(record + 1);
    } else if (auto *combo = qobject_cast<QComboBox *>(selector)) {
        QSignalBlocker blocker(combo);
        combo->setCurrentIndex(record);
    }
    showRecord(block, record);
}

void OvParamPage::onSelectorChanged()
{
    for (int b = 0; b < m_views.size(); ++b) {
        if (m_views[b].selector == sender()) {
            showRecord(b, selectedRecord(b));
            return;
        }
    }
}

// ---- Requests -------------------------------------------------------------------

QString OvParamPage::modeText() const
{
    return batchMode != Manual ? QStringLiteral("Batch") : QStringLiteral("Manual");
}

QString OvParamPage::fillTemplate(const QString &templ, const QStringList &args, int number)
{
    QString out;
    int next = 0;
    for (int i = 0; i < templ.size(); ++i) {
        const QChar c = i + 1 < templ.size() ? templ.at(i + 1) : QChar();
        if (templ.at(i) == QLatin1Char('%') && c == QLatin1Char('s')) {
            out += args.value(next++);
            ++i;
        } else if (templ.at(i) == QLatin1Char('%') && c == QLatin1Char('d')) {
            out += QString::number(number);
            ++i;
        } else {
            out += templ.at(i);
        }
    }
    return out;
}

void OvParamPage::logLine(bool send, const QString &templ, const QStringList &args, int number)
{
    if (templ.isEmpty())
        return;
    OVLogger::instance()->info(send, "%s", fillTemplate(templ, args, number).toUtf8().constData());
}

void OvParamPage::logLine(OvParamAction::LogLevel level, bool send, const QString &templ,
                          const QStringList &args)
{
    if (templ.isEmpty())
        return;
    const QByteArray line = fillTemplate(templ, args).toUtf8();
    if (level == OvParamAction::Fatal)
        OVLogger::instance()->fatal(send, "%s", line.constData());
    else
        OVLogger::instance()->info(send, "%s", line.constData());
}

QString OvParamPage::blockTitleText(int block, int record) const
{
    const OvParamBlock &b = m_blocks.at(block);
    const QString key = record >= 0 && record < b.recordKeys.size() ? b.recordKeys.at(record).second
                                                                    : b.titleKey;
    return QCoreApplication::translate(metaObject()->className(), key.toUtf8().constData());
}

void OvParamPage::setReportTitle(const QString &blockTitleText)
{
    blockTitle = reportsUnderPageTitle ? QString() : blockTitleText;
}

int OvParamPage::logNumber(int block, int record) const
{
    return record + m_blocks.at(block).log.firstNumber;
}

void OvParamPage::reportLamp(int block, bool ok)
{
    OvTwinkleLabel *lamp = m_views.value(block).lamp;
    if (!lamp)
        return;
    lamp->setColor(ok ? Qt::green : Qt::red);
    lamp->flash();
}

void OvParamPage::reportBatch(bool ok)
{
    if (batchMode == Manual || !taskHandler)
        return;
    if (ok) {
        ++taskIndex;
        taskHandler->onBatchItemDone(batchMode == DownloadAll, taskTitle());
    } else {
        taskHandler->onBatchItemFailed(batchMode == DownloadAll, taskTitle());
    }
}

bool OvParamPage::pushRequest(const QByteArray &request)
{
    if (!looper || request.isEmpty())
        return false;
    return looper->sendRing.push(request);
}

bool OvParamPage::pushTransfer(const QByteArray &request, int id, bool download, bool shared)
{
    // A parameter-block request is in transfer before it can be answered.
    if (id >= 0 && looper && !request.isEmpty())
        looper->transfers.open(this, uint(id), download, m_vehicleType, shared);
    if (pushRequest(request))
        return true;
    if (id >= 0 && looper)
        looper->transfers.close(this, uint(id), download, m_vehicleType);
    return false;
}

int OvParamPage::beginTransfer(int block, bool download, const QString &templ,
                               const QStringList &args)
{
    const int record = selectedRecord(block);
    logLine(true, templ, args, logNumber(block, record));
    setReportTitle(blockTitleText(block, record));
    m_transferBlock = block;
    m_transferRecord = record;
    m_transferDownload = download;
    return record;
}

void OvParamPage::downloadBlock(int block)
{
    if (!isAvailable(block))
        return;
    if (m_blocks.at(block).walk.isSet())
        startWalk(block, true);
    else
        downloadSelected(block);
}

void OvParamPage::downloadSelected(int block)
{
    const int record = beginTransfer(block, true,
                                     m_blocks.at(block).logFor(selectedRecord(block)).download,
                                     {modeText()});
    sendDownload(block, record, Download);
}

void OvParamPage::sendDownload(int block, int record, Pending pending)
{
    const OvParamBlock &b = m_blocks.at(block);
    Unit &u = unitRef(block, record);
    QByteArray request;
    if (b.command.isSet()) {
        if (m_protocol)
            request = b.command.read(m_protocol, record);
    } else if (m_protocol) {
        uchar len = 0;
        const uchar *p = m_protocol->downloadCtrlPara(blockId(block, record),
                                                      uint(m_vehicleType), len);
        if (p)
            request = QByteArray(reinterpret_cast<const char *>(p), len);
    }
    u.pending = pending;
    // A merge's read fills no other holder of the block: the controller's
    // bytes it brings go under the page's values, not over anyone's.
    if (!pushTransfer(request, b.command.isSet() ? -1 : int(blockId(block, record)), true,
                      pending != MergeDownload)) {
        if (pending == MergeDownload) {
            failMerge(block, record);
        } else {
            failDownload(block, record);
        }
    }
}

void OvParamPage::uploadBlock(int block)
{
    if (!isAvailable(block) || m_blocks.at(block).command.readOnly() || !takeTypedInput(block))
        return;
    if (m_blocks.at(block).walk.isSet())
        startWalk(block, false);
    else
        uploadSelected(block);
}

bool OvParamPage::uploadPermitted(int block, int record) const
{
    const OvParamBlock &b = m_blocks.at(block);
    const Unit &u = unit(block, record);
    // A batch sends only what the station holds; a setting the operator
    // may write blind is written blind by the operator's own click. What
    // an import passed over the controller keeps.
    if ((batchMode != Manual && !u.hasData) || u.origin.keptByController())
        return false;
    if (b.needsData && !(u.hasData && (!b.readBeforeUpload || u.origin.everRead())))
        return false;
    return OvOrigin::anyBit(uploadMask(block, record));
}

QByteArray OvParamPage::uploadMask(int block, int record) const
{
    const Unit &u = unit(block, record);
    const QByteArray mask = u.origin.sendable();
    // A setting written blind: the operator's click sends what the editors
    // show.
    if (batchMode == Manual && !m_blocks.at(block).needsData && !u.hasData)
        return OvOrigin::united(mask, coveredMask(block));
    return mask;
}

void OvParamPage::dropTransfers()
{
    for (Unit &u : m_units) {
        if (u.pending == None)
            continue;
        const bool download = u.pending == Download;
        OVLogger::instance()->info(false, "Dropped the %s of %s asked before the import: the imported "
                                          "file's values stand",
                                   download ? "download" : "upload",
                                   recordLine(u.block, u.record).toUtf8().constData());
        u.pending = None;
        u.merging.clear();
        if (looper && !m_blocks.at(u.block).command.isSet()) {
            // Either direction: an upload may have begun with a download.
            looper->transfers.close(this, blockId(u.block, u.record), true, m_vehicleType);
            looper->transfers.close(this, blockId(u.block, u.record), false, m_vehicleType);
        }
    }
    m_transferBlock = -1;
    if (m_walk.running)
        endWalk(false); // the rest of it is not sent either
    // A reply received before the import and not taken up yet answers
    // nothing either.
    receiveQueue.clearTags();
}

void OvParamPage::uploadSelected(int block)
{
    const OvParamBlock &b = m_blocks.at(block);
    const bool permit = uploadPermitted(block, selectedRecord(block));
    const int record = beginTransfer(
        block, false, b.logFor(selectedRecord(block)).upload,
        {permit ? QStringLiteral("Permit") : QStringLiteral("Forbidden"), modeText()});
    if (!permit) {
        refuseUnread(block, record, OvParamBox());
        return;
    }
    sendUploadOf(block, record);
}

void OvParamPage::sendUploadOf(int block, int record)
{
    // Only what was read since the last import, given by its file or
    // changed by the operator is sent: the rest of the record is read from
    // the controller first and the page's bits go over it.
    const QByteArray mask = uploadMask(block, record);
    if (std::all_of(mask.cbegin(), mask.cend(), [](char c) { return uchar(c) == 0xFF; })) {
        sendUpload(block, record);
        return;
    }
    unitRef(block, record).merging = mask;
    sendDownload(block, record, MergeDownload);
}

void OvParamPage::sendUpload(int block, int record)
{
    sendUploadBytes(block, record, unit(block, record).working);
}

void OvParamPage::sendUploadBytes(int block, int record, const QByteArray &bytes)
{
    const OvParamBlock &b = m_blocks.at(block);
    Unit &u = unitRef(block, record);
    QByteArray request;
    if (b.command.isSet()) {
        if (m_protocol && b.command.write)
            request = b.command.write(m_protocol, record, bytes);
    } else if (m_protocol && bytes.size() <= 255) {
        uchar len = 0;
        const uchar *p = m_protocol->uploadCtrlPara(
            blockId(block, record), uint(m_vehicleType),
            reinterpret_cast<const uchar *>(bytes.constData()), uchar(bytes.size()), len);
        if (p)
            request = QByteArray(reinterpret_cast<const char *>(p), len);
    }
    u.sent = bytes;
    if (b.command.isSet() && m_protocol && b.command.write && request.isEmpty()
        && !m_walk.awaits(block, record, false)) {
        // The page's command has no request for these bytes: there is no
        // value to send, and nothing was sent.
        u.pending = None;
        refuseUnread(block, record, OvParamBox());
        return;
    }
    u.pending = Upload;
    if (!pushTransfer(request, b.command.isSet() ? -1 : int(blockId(block, record)), false))
        takeAcknowledged(block, record, -1);
}

// ---- Replies ----------------------------------------------------------------------

void OvParamPage::onReceive(const tdu1 *pBuffer, int len, bool ok)
{
    // Not from the looper: it answers no request of another requester.
    onReceiveAnswers(pBuffer, len, ok, 0);
}

void OvParamPage::onReceiveAnswers(const tdu1 *pBuffer, int len, bool ok, quint32 answered)
{
    if (!ok || !pBuffer || len <= 0)
        return;
    // Replies ride behind the leading subframe: a package with a single
    // subframe carries nothing for a page, unless the page reads the first.
    if (KrProtocolBase::getFrameNum(pBuffer, len) <= 1 && !seesFirstSubframe)
        return;
    // The answers travel with the package they belong to.
    if (len > 0xFFFF || !receiveQueue.push(pBuffer, quint16(len), answered))
        return;
    emit readyReadGNCMsg();
}

void OvParamPage::onReadGNCMsg()
{
    quint32 answered = 0;
    const QByteArray package = receiveQueue.pop(&answered);
    if (package.isEmpty())
        return;
    int index = seesFirstSubframe ? 0 : 1;
    ovForEachSubframe(package, index, [this, answered, &index](const uchar *sub, int subLen) {
        const uchar id = sub[0];
        const bool answers = index < 32 && (answered & (quint32(1) << index)) != 0;
        ++index;
        if (id == OVFcsProtocolBase::ID_PARAM_DATA) {
            handleDownloadReply(sub, subLen, answers);
            return true;
        }
        if (id == OVFcsProtocolBase::ID_PARAM_UPLOAD_ACK) {
            handleUploadAck(sub, subLen);
            return true;
        }
        for (int b = 0; b < m_blocks.size(); ++b) {
            const OvParamCommand &c = m_blocks.at(b).command;
            if (!c.isSet())
                continue;
            if (c.readReplyId == id && pendingRecord(b, true) >= 0) {
                handleCommandReply(b, true, sub, subLen);
                return true;
            }
            if (c.writeReplyId == id && pendingRecord(b, false) >= 0) {
                handleCommandReply(b, false, sub, subLen);
                return true;
            }
        }
        if (handleActionReply(sub, subLen))
            return true;
        handleOwnSubframe(sub, subLen);
        return true;
    });
}

void OvParamPage::handleDownloadReply(const uchar *sub, int, bool answersTransfer)
{
    if (!m_protocol)
        return;
    uchar data[256];
    uint id = 0;
    uint vehicle = 0;
    const int r = m_protocol->respondDownloadCtrlPara(id, vehicle, sub, data, int(sizeof data));
    if (r < 0 || int(vehicle) != m_vehicleType)
        return;
    const QByteArray bytes(reinterpret_cast<const char *>(data), r);
    // The reply fits the record: its length and the page's own check.
    const auto fits = [this, &bytes](int b, int rec) {
        return bytes.size() == m_blocks.at(b).lengthFor(m_vehicleType) && acceptRecord(b, rec, bytes);
    };
    for (int b = 0; b < m_blocks.size(); ++b) {
        const OvParamBlock &block = m_blocks.at(b);
        if (block.command.isSet() || !isAvailable(b))
            continue;
        for (int rec = 0; rec < block.records; ++rec) {
            Unit &u = unitRef(b, rec);
            if ((u.pending != Download && u.pending != MergeDownload)
                || blockId(b, rec) != id)
                continue;
            const bool good = fits(b, rec);
            if (u.pending == MergeDownload) {
                good ? takeMerged(b, rec, bytes) : failMerge(b, rec);
                return;
            }
            if (!good)
                failDownload(b, rec);
            else
                takeDownloaded(b, rec, bytes);
            return;
        }
    }
    if (!answersTransfer)
        return; // nobody asked for it: no value of the controller's now
    // Another requester's (another page, the background sync): every record
    // of that block takes it, as a download of the page's own would fill it,
    // with the page's own line of a block read and its lamp flashing green.
    // The requester alone logs its request and reports its batch item or
    // moves its walk on; a group a walk of this page holds keeps its lamp
    // for the walk's end.
    for (int b = 0; b < m_blocks.size(); ++b) {
        const OvParamBlock &block = m_blocks.at(b);
        if (block.command.isSet() || !isAvailable(b))
            continue;
        bool filled = false;
        for (int rec = 0; rec < block.records; ++rec) {
            if (blockId(b, rec) != id || uploading(b, rec) || !fits(b, rec))
                continue;
            fillDownloaded(b, rec, bytes);
            logLine(false, block.logFor(rec).downloadOk, {modeText()}, logNumber(b, rec));
            filled = true;
        }
        if (filled && !walkHolds(b))
            reportLamp(b, true);
    }
}

bool OvParamPage::walkHolds(int block) const
{
    return m_walk.running
           && std::any_of(m_walk.steps.cbegin(), m_walk.steps.cend(),
                          [block](const QPair<int, int> &step) { return step.first == block; });
}

bool OvParamPage::uploading(int block, int record) const
{
    // An upload of the page's own on its way (or still to be sent by its
    // walk) goes out with what the operator set.
    if (unit(block, record).pending == Upload)
        return true;
    return m_walk.running && !m_walk.download
           && m_walk.steps.indexOf(qMakePair(block, record), m_walk.index) >= 0;
}

void OvParamPage::handleUploadAck(const uchar *sub, int)
{
    if (!m_protocol)
        return;
    uint id = 0;
    uint vehicle = 0;
    uchar status = 0;
    const int r = m_protocol->respondUploadCtrlPara(id, vehicle, sub, &status);
    if (r <= 0 || int(vehicle) != m_vehicleType) {
        // A page that asks for it counts a garbled acknowledgement, arriving
        // while its batch upload is outstanding, as that item's failure.
        if (badAckFailsBatchItem && batchMode != Manual && !m_transferDownload) {
            const int i = unitIndex(m_transferBlock, m_transferRecord);
            if (i >= 0 && m_units.at(i).pending == Upload) {
                m_units[i].pending = None;
                reportBatch(false);
            }
        }
        return;
    }
    for (int b = 0; b < m_blocks.size(); ++b) {
        const OvParamBlock &block = m_blocks.at(b);
        if (block.command.isSet() || !isAvailable(b))
            continue;
        for (int rec = 0; rec < block.records; ++rec) {
            if (unit(b, rec).pending == Upload && blockId(b, rec) == id) {
                takeAcknowledged(b, rec, status);
                return;
            }
        }
    }
}

int OvParamPage::pendingRecord(int block, bool download) const
{
    const auto awaited = [&](int r) {
        const Pending p = unit(block, r).pending;
        return download ? (p == Download || p == MergeDownload) : p == Upload;
    };
    if (m_walk.running && m_walk.download == download) {
        const QPair<int, int> step = m_walk.steps.value(m_walk.index);
        if (step.first == block && awaited(step.second))
            return step.second;
    }
    for (int r = 0; r < m_blocks.at(block).records; ++r)
        if (awaited(r))
            return r;
    return -1;
}

void OvParamPage::handleCommandReply(int block, bool readReply, const uchar *sub, int subLen)
{
    const OvParamCommand &c = m_blocks.at(block).command;
    if (readReply) {
        QByteArray record;
        const int r = c.parseRead ? c.parseRead(sub, subLen, record) : -1;
        if (r < 0) {
            // Malformed, or a status in place of the record: the awaited
            // record failed.
            const int awaited = pendingRecord(block, true);
            if (unit(block, awaited).pending == MergeDownload)
                failMerge(block, awaited);
            else
                failDownload(block, awaited);
            return;
        }
        const Pending pending = unitIndex(block, r) < 0 ? None : unit(block, r).pending;
        if (pending != Download && pending != MergeDownload)
            return; // a record nobody waits for
        const bool good = record.size() == m_blocks.at(block).lengthFor(m_vehicleType)
                          && acceptRecord(block, r, record);
        if (pending == MergeDownload)
            good ? takeMerged(block, r, record) : failMerge(block, r);
        else if (good)
            takeDownloaded(block, r, record);
        else
            failDownload(block, r);
    } else {
        const int status = c.parseWrite ? c.parseWrite(sub, subLen) : -1;
        takeAcknowledged(block, pendingRecord(block, false), status);
    }
}

void OvParamPage::fillDownloaded(int block, int record, const QByteArray &bytes)
{
    Unit &u = unitRef(block, record);
    u.working = bytes;
    u.kept = bytes;
    u.hasData = true;
    u.origin.read();
    showRecord(block, record);
    markSync(block, record, true);
}

void OvParamPage::failMerge(int block, int record)
{
    // The controller's record could not be read: nothing is sent, and the
    // upload fails as one the controller refused.
    Unit &u = unitRef(block, record);
    u.merging.clear();
    u.pending = Upload;
    takeAcknowledged(block, record, -1);
}

void OvParamPage::takeMerged(int block, int record, const QByteArray &bytes)
{
    // The controller's bytes with the page's sendable bits over them, in
    // both copies (the kept copy keeps what it held of those bits).
    Unit &u = unitRef(block, record);
    const QByteArray mask = u.merging;
    u.working = OvOrigin::overlay(bytes, u.working, mask);
    u.kept = OvOrigin::overlay(bytes, u.kept, mask);
    u.origin.readOutside(mask);
    u.merging.clear();
    u.pending = None;
    showRecord(block, record); // what goes out
    sendUpload(block, record);
}

void OvParamPage::takeDownloaded(int block, int record, const QByteArray &bytes)
{
    const OvParamBlock &b = m_blocks.at(block);
    unitRef(block, record).pending = None;
    fillDownloaded(block, record, bytes);
    logLine(false, b.logFor(record).downloadOk, {modeText()}, logNumber(block, record));
    if (m_walk.awaits(block, record, true)) {
        walkStepDone();
        return;
    }
    reportLamp(block, true);
    if (m_transferBlock == block && m_transferRecord == record && m_transferDownload)
        reportBatch(true);
}

void OvParamPage::failDownload(int block, int record)
{
    const OvParamBlock &b = m_blocks.at(block);
    Unit &u = unitRef(block, record);
    u.pending = None;
    logLine(false, b.logFor(record).downloadFailed, {modeText()}, logNumber(block, record));
    if (m_walk.awaits(block, record, true)) {
        walkStepFailed();
        return;
    }
    reportLamp(block, false);
    if (m_transferBlock == block && m_transferRecord == record && m_transferDownload)
        reportBatch(false);
}

void OvParamPage::takeAcknowledged(int block, int record, int status)
{
    const OvParamBlock &b = m_blocks.at(block);
    Unit &u = unitRef(block, record);
    u.pending = None;
    const bool ok = status == 0;
    const OvParamLogLines &log = b.logFor(record);
    logLine(false, log.uploadResult, {ok ? log.uploadOkWord : log.uploadFailedWord, modeText()},
            log.statusInResult ? status : logNumber(block, record));
    const bool inTransfer =
        m_transferBlock == block && m_transferRecord == record && !m_transferDownload;
    const bool walked = m_walk.awaits(block, record, false);
    if (ok) {
        // The controller holds what was sent; edits made since stay in the
        // working copy only.
        u.kept = u.sent.size() == u.working.size() ? u.sent : u.working;
        u.hasData = true; // the controller holds it now (a blind write too)
        u.origin.accepted();
        showOwnItems(block, record);
        if (walked) {
            walkStepDone();
            return;
        }
        reportLamp(block, true);
        if (inTransfer)
            reportBatch(true);
        return;
    }
    if (walked && walkRetries()) {
        sendWalkStep(); // the same bytes again; the editors stay as they are
        return;
    }
    // Refused: the editors go back to what the controller holds.
    u.working = u.kept;
    u.origin.refused();
    if (batchMode != Manual)
        u.refusedInBatch = true;
    showRecord(block, record);
    if (u.hasData)
        markSync(block, record, true);
    if (walked) {
        walkStepFailed(); // no try left: the walk ends
        if (batchMode == Manual)
            showRefusedBox(block, record, status);
        return;
    }
    reportLamp(block, false);
    if (batchMode != Manual) {
        if (inTransfer)
            reportBatch(false);
    } else {
        showRefusedBox(block, record, status);
    }
}

OvParamBox OvParamPage::refusedBoxOf(int block, int status) const
{
    const OvParamBlock &b = m_blocks.at(block);
    if (!b.refusedTexts.contains(status) && b.refusedBox.isSet())
        return b.refusedBox;
    const QString id = b.refusedTexts.value(status, b.refusedText);
    const QString prefix = b.refusedPrefix.isEmpty() ? QStringLiteral("MsgUploadingParaFailed")
                                                     : b.refusedPrefix;
    return id.isEmpty() ? OvParamBox::info(QStringLiteral("%1: %2"), {prefix, OvParamBox::titleArg()})
                        : OvParamBox::info(id);
}

void OvParamPage::showRefusedBox(int block, int record, int status)
{
    const OvParamBlock &b = m_blocks.at(block);
    const OvParamBox box = refusedBoxOf(block, status);
    QString text = boxText(box, block, record);
    if (!b.refusedReasons.isEmpty() && !b.refusedTexts.contains(status)) {
        // The reason the controller's status stands for says it all.
        showBox(box, QStringLiteral("%1,%2").arg(
            text, pageText(b.refusedReasons.value(status, b.refusedReasons.value(-1)))));
        return;
    }
    // The controller's own answer, unless a text of its own says it.
    if (status > 0 && !b.refusedTexts.contains(status))
        text += QStringLiteral("\n%1 %2").arg(pageText(QStringLiteral("MsgControllerRefusedStatus"))).arg(status);
    showBox(box, text);
}

void OvParamPage::refuseUnread(int block, int record, const OvParamBox &own)
{
    if (batchMode != Manual) {
        // The station holds no value to send: the controller keeps its own
        // and the batch goes on.
        passOver(block, record);
        return;
    }
    const OvOrigin &origin = unit(block, record).origin;
    if (origin.keptByController()) {
        // The import's box said the controller keeps its own: nothing is
        // sent until the record is read or edited.
        infoBox(QStringLiteral("%1: %2").arg(recordTitleText(block, record),
                                             pageText(QStringLiteral("MsgUploadKeptByController"))));
        return;
    }
    if (origin.sendsNothing() && origin.heldBefore(QByteArray(), OvOrigin::Working)) {
        // Read before the last import, which did not speak of it (a page
        // whose sections it did not read): what is shown may be another
        // aircraft's, and nothing of it is sent until it is read or edited.
        infoBox(QStringLiteral("%1: %2").arg(recordTitleText(block, record),
                                             pageText(QStringLiteral("MsgUploadHeldBeforeImport"))));
        return;
    }
    const OvParamBox box = unreadBoxOf(block, own);
    showBox(box, boxText(box, block, record));
}

void OvParamPage::passOver(int block, int record)
{
    if (batchMode == Manual)
        return;
    const QString line = recordLine(block, record);
    if (std::none_of(m_passedOver.cbegin(), m_passedOver.cend(),
                     [&line](const PassedOver &p) { return p.line == line; }))
        m_passedOver.append(PassedOver{block, record, line});
    reportBatch(true);
}

QVector<OvParamPage::NamedRecord> OvParamPage::passedOverItems() const
{
    // Item order, but the records of one set in number order (a set's
    // items follow the order they are moved in).
    QVector<PassedOver> order = m_passedOver;
    QVector<int> blocks;
    for (const PassedOver &p : order)
        if (!blocks.contains(p.block))
            blocks.append(p.block);
    std::stable_sort(order.begin(), order.end(), [&blocks](const PassedOver &a, const PassedOver &b) {
        const int ia = blocks.indexOf(a.block);
        const int ib = blocks.indexOf(b.block);
        return ia != ib ? ia < ib : a.record < b.record;
    });
    QVector<NamedRecord> named;
    for (const PassedOver &p : qAsConst(order)) {
        // Named by its record alone (an upload has no file value to show).
        const int record = std::max(0, p.record);
        NamedRecord n = namedRecord(p.block, record, unsentReason(unit(p.block, record).origin.unsent()));
        n.line = p.line;
        n.note.clear();
        if (p.record < 0 && m_blocks.at(p.block).records > 1) {
            // A set as a whole: no one block id.
            n.record = p.record;
            n.id = 0;
        }
        named.append(n);
    }
    return named;
}

QStringList OvParamPage::passedOverInBatch() const
{
    QStringList lines;
    for (const NamedRecord &n : passedOverItems())
        lines << n.line;
    return lines;
}

OvParamBox OvParamPage::unreadBoxOf(int block, const OvParamBox &own) const
{
    if (own.isSet())
        return own;
    if (m_blocks.at(block).unreadBox.isSet())
        return m_blocks.at(block).unreadBox;
    return OvParamBox::info(QStringLiteral("MsgMustSyncDataFirst"));
}

QString OvParamPage::recordReportWord(const OvParamBlock &b)
{
    return b.recordReportWord.isEmpty() ? QStringLiteral("MsgChannel") : b.recordReportWord;
}

QStringList OvParamPage::tableTextIds() const
{
    QStringList ids;
    // A box's title and its text, or the ids its pattern takes.
    const auto box = [&ids](const OvParamBox &b) {
        if (!b.isSet())
            return;
        ids << (b.title.isEmpty() ? QStringLiteral("MsgInfo") : b.title);
        if (b.args.isEmpty())
            ids << b.text;
        for (const QString &arg : b.args)
            if (arg != OvParamBox::recordArg() && arg != OvParamBox::titleArg())
                ids << arg;
    };
    ids << (m_unavailableText.isEmpty() ? QStringLiteral("MsgPageNotOnThisBoard") : m_unavailableText);
    for (int block = 0; block < m_blocks.size(); ++block) {
        if (!isAvailable(block))
            continue;
        const OvParamBlock &b = m_blocks.at(block);
        ids << b.titleKey << b.recordTitleKey;
        for (const auto &record : b.recordKeys)
            ids << record.second;
        // A refusal with each status of its own, and with any other.
        QList<int> statuses = b.refusedTexts.keys();
        int other = 1;
        while (b.refusedTexts.contains(other))
            ++other;
        statuses << other;
        for (int status : qAsConst(statuses))
            box(refusedBoxOf(block, status));
        ids << b.refusedReasons.values();
        if (b.refusedReasons.isEmpty())
            ids << QStringLiteral("MsgControllerRefusedStatus");
        box(unreadBoxOf(block, OvParamBox()));
        box(unreadBoxOf(block, b.walk.unreadBox));
        if (b.walk.isSet()) {
            box(walkTimeoutBox(b.walk, true));
            box(walkTimeoutBox(b.walk, false));
        }
        box(b.walk.batchBox);
        for (const OvReportLine &line : {b.xmlReport, b.jsonReport})
            ids << line.id << line.suffix;
        if (!b.recordReport.isEmpty())
            ids << b.recordReport << recordReportWord(b);
        for (const auto &part : b.reportParts)
            ids << part.second;
    }
    for (const OvParamAction &a : m_actions) {
        if (!a.question.isEmpty())
            ids << a.questionTitle << a.question;
        if (!a.failedText.isEmpty())
            ids << QStringLiteral("MsgInfo") << a.failedText;
    }
    ids.removeAll(QString());
    ids.removeDuplicates();
    return ids;
}

QString OvParamPage::boxText(const OvParamBox &box, int block, int record) const
{
    if (box.args.isEmpty())
        return pageText(box.text);
    // %1..%9 of the pattern, each replaced once, in one pass (a text put in
    // never has its own "%n" replaced).
    QString text;
    const QString &pattern = box.text;
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        const int n = c == QLatin1Char('%') && i + 1 < pattern.size()
                          ? pattern.at(i + 1).digitValue() : -1;
        if (n < 1 || n > box.args.size()) {
            text += c;
            continue;
        }
        const QString &arg = box.args.at(n - 1);
        if (arg == OvParamBox::recordArg())
            text += QString::number(record + 1);
        else if (arg == OvParamBox::titleArg())
            text += blockTitleText(block, record);
        else
            text += pageText(arg);
        ++i;
    }
    return text;
}

void OvParamPage::showBox(const OvParamBox &box, const QString &text) const
{
    const QString title = pageText(box.title.isEmpty() ? QStringLiteral("MsgInfo") : box.title);
    if (box.critical)
        OvDialogService::critical(nullptr, title, text, QMessageBox::Ok);
    else
        OvDialogService::information(nullptr, title, text, QMessageBox::Ok);
}

QString OvParamPage::pageText(const QString &id) const
{
    return QCoreApplication::translate(metaObject()->className(), id.toUtf8().constData());
}

void OvParamPage::infoBox(const QString &text) const
{
    OvDialogService::information(nullptr, pageText(QStringLiteral("MsgInfo")), text, QMessageBox::Ok);
}

// ---- Sync state -----------------------------------------------------------------

bool OvParamPage::groupInSync(int block) const
{
    const BlockView &v = m_views.at(block);
    for (int r : recordsMoved(block))
        if (r >= 0 && r < m_blocks.at(block).records && !m_units.at(v.firstUnit + r).inSync)
            return false;
    return true;
}

bool OvParamPage::sharedGroupInSync(int block) const
{
    QWidget *group = m_views.at(block).group;
    if (!group)
        return groupInSync(block);
    for (int b = 0; b < m_blocks.size(); ++b)
        if (m_views.at(b).group == group && (b == block || isAvailable(b)) && !groupInSync(b))
            return false;
    return true;
}

void OvParamPage::markSync(int block, int record, bool synced)
{
    unitRef(block, record).inSync = synced;
    QWidget *group = m_views.at(block).group;
    if (synced && sharedGroupInSync(block)) {
        bool flag = m_views[block].group ? group->property("ovSynced").toBool() : false;
        setSyncState(group, &flag, true);
        if (group)
            group->setProperty("ovSynced", flag);
    } else if (!synced) {
        bool flag = false;
        setSyncState(group, &flag, false);
        if (group)
            group->setProperty("ovSynced", false);
    }
}

void OvParamPage::clearSyncState()
{
    errorText.clear();
    // Blocks an import does not read keep their marks: it says nothing
    // about them.
    for (Unit &u : m_units)
        if (importedFromFiles(u.block))
            u.inSync = false;
    for (int b = 0; b < m_views.size(); ++b)
        if (m_views[b].group && importedFromFiles(b))
            m_views[b].group->setProperty("ovSynced", false);
}

void OvParamPage::highlightUnsyncedGroups()
{
    for (int b = 0; b < m_blocks.size(); ++b)
        if (isAvailable(b) && importedFromFiles(b) && !groupInSync(b))
            paintSyncState(m_views.at(b).group, false);
}

bool OvParamPage::operatorCanRead(int block) const
{
    if (readByDownloadAll(block, -1))
        return true;
    const QWidget *group = m_views.at(block).group;
    return group && !group->isHidden();
}

bool OvParamPage::readByDownloadAll(int block, int record) const
{
    // A record of -1: any record of the block.
    for (const OvBatchItem &item : batchItems(true)) {
        if (item.chained && m_blocks.at(item.block).walk.chain.contains(block))
            return true;
        if (item.block == block && (item.chained || item.record < 0 || record < 0 || item.record == record))
            return true;
    }
    return false;
}

QString OvParamPage::commandPlace(int block, int record) const
{
    if (block < 0 || block >= m_blocks.size())
        return QString();
    const OvParamBlock &b = m_blocks.at(block);
    if (!b.command.isSet() || b.command.readOnly() || !isAvailable(block) || !importedFromFiles(block)
        || record < 0 || record >= b.records)
        return QString();
    return QStringLiteral("0x%1/0x%2 %3 %4")
        .arg(b.command.readReplyId, 2, 16, QLatin1Char('0'))
        .arg(b.command.writeReplyId, 2, 16, QLatin1Char('0'))
        .arg(b.recordFileKey(record, false), b.recordFileKey(record, true));
}

bool OvParamPage::sentByUploadAll(int block) const
{
    const OvParamBlock &b = m_blocks.at(block);
    return (b.inBatch || importedFromFiles(block)) && b.uploadInBatch && !b.command.isSet()
           && isAvailable(block);
}

bool OvParamPage::importedFromFiles(int block) const
{
    return m_blocks.at(block).inFiles && m_blocks.at(block).fileImport;
}

// ---- Batch ------------------------------------------------------------------------

QVector<OvBatchItem> OvParamPage::batchItems(bool download) const
{
    QVector<OvBatchItem> order = m_batchItems;
    if (order.isEmpty()) {
        // Table order; blocks chained into a walk that is one item travel
        // with its head.
        QVector<bool> carried(m_blocks.size(), false);
        for (const OvParamBlock &block : m_blocks)
            if (block.walk.oneBatchItem)
                for (int c : block.walk.chain)
                    if (c >= 0 && c < carried.size())
                        carried[c] = true;
        for (int b = 0; b < m_blocks.size(); ++b)
            if (!carried.at(b))
                order.append(OvBatchItem{b, -1});
    }
    QVector<OvBatchItem> items;
    for (const OvBatchItem &item : qAsConst(order)) {
        const int b = item.block;
        if (b < 0 || b >= m_blocks.size())
            continue;
        const OvParamBlock &block = m_blocks.at(b);
        if (!block.inBatch || (!download && (!block.uploadInBatch || block.command.readOnly()))
            || !isAvailable(b))
            continue;
        if (item.chained || (item.record < 0 && block.walk.oneBatchItem)) {
            items.append(OvBatchItem{b, -1, true});
            continue;
        }
        if (item.record >= 0) {
            if (item.record < block.records)
                items.append(OvBatchItem{b, item.record});
            continue;
        }
        for (int r : recordsMoved(b))
            if (r >= 0 && r < block.records)
                items.append(OvBatchItem{b, r});
    }
    return items;
}

void OvParamPage::setBatchMode(int mode)
{
    // A walk of the other mode has nobody left to report to.
    abandonWalk();
    DownUpTaskItem::setBatchMode(mode);
    if (mode != Manual)
        m_passedOver.clear();
    for (Unit &u : m_units)
        u.refusedInBatch = false;
    for (BlockView &v : m_views) {
        if (v.download)
            v.download->setEnabled(mode == Manual);
        if (v.upload)
            v.upload->setEnabled(mode == Manual);
    }
}

int OvParamPage::blockCount(bool download)
{
    return batchItems(download).size();
}

bool OvParamPage::execute(bool download, int index)
{
    const QVector<OvBatchItem> items = batchItems(download);
    if (index < 0 || index >= items.size())
        return false;
    taskIndex = index;
    const OvBatchItem item = items.at(index);
    if (!download) {
        for (const Unit &u : m_units)
            if (u.block == item.block && u.refusedInBatch
                && (item.chained || item.record < 0 || u.record == item.record)) {
                reportLamp(item.block, false);
                reportBatch(false);
                return true;
            }
    }
    if (!download && holdsNoFileValues(item)) {
        // An import passed over it, and nothing read or edited it since:
        // the controller keeps what it holds.
        setReportTitle(blockTitleText(item.block, item.chained ? -1 : item.record));
        passOver(item.block, item.chained ? -1 : item.record);
        return true;
    }
    if (item.chained) {
        startWalk(item.block, download);
        return true;
    }
    selectRecord(item.block, item.record);
    if (download)
        downloadSelected(item.block);
    else
        uploadSelected(item.block);
    return true;
}

bool OvParamPage::holdsNoFileValues(const OvBatchItem &item) const
{
    QVector<int> blocks{item.block};
    if (item.chained)
        blocks += m_blocks.at(item.block).walk.chain;
    bool any = false;
    for (int b : qAsConst(blocks)) {
        if (b < 0 || b >= m_blocks.size() || !isAvailable(b))
            continue;
        const QVector<int> records =
            item.record >= 0 && !item.chained ? QVector<int>{item.record} : recordsMoved(b);
        for (int r : records) {
            if (!unit(b, r).origin.keptByController())
                return false;
            any = true;
        }
    }
    return any;
}

// ---- Files --------------------------------------------------------------------------

QByteArray OvParamPage::coveredMask(int block) const
{
    // One mask byte per record byte: the bits the page's fields hold.
    const OvParamBlock &b = m_blocks.at(block);
    QByteArray mask(b.lengthFor(m_vehicleType), '\0');
    for (const OvParamField &f : b.fields) {
        if (fieldOpen(f))
            f.coverIn(mask); // a closed field's bytes are the controller's
    }
    return mask;
}

QByteArray OvParamPage::fieldMask(int block, int field) const
{
    const OvParamBlock &b = m_blocks.at(block);
    QByteArray mask(b.lengthFor(m_vehicleType), '\0');
    if (field >= 0 && field < b.fields.size())
        b.fields.at(field).coverIn(mask);
    return mask;
}

bool OvParamPage::coversWholeRecord(int block) const
{
    const QByteArray mask = coveredMask(block);
    return std::all_of(mask.cbegin(), mask.cend(), [](char c) { return uchar(c) == 0xFF; });
}

