#include "ovparampage.h"

#include "msglooper.h"
#include "ovdialogservice.h"
#include "ovfloattext.h"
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

#include <cmath>

namespace {

// Background of an editor showing a value outside its configured limits.
const char *const kMarkedStyle = "background-color: rgb(255, 226, 140);";

// Package room of the page queue: any whole frame fits.
constexpr quint16 kQueueItemSize = 260;
constexpr quint16 kQueueSlots = 10;

int decimalsFor(double value, int current)
{
    int d = current;
    while (d < 6) {
        const double scaled = value * std::pow(10.0, d);
        if (std::fabs(scaled - std::round(scaled)) <= 1e-6 * std::max(1.0, std::fabs(scaled)))
            break;
        ++d;
    }
    return d;
}

// Nearest raw value of a shown value (integers round to nearest).
double rawOf(const OvParamField &f, double shown)
{
    const double raw = f.scale != 0.0 ? shown / f.scale : shown;
    return f.isFloat() ? raw : std::round(raw);
}

} // namespace

OvParamPage::OvParamPage(QWidget *parent, MsgLooper *looper_)
    : KrPrivateWidget(parent, looper_),
      m_protocol(looper_ ? dynamic_cast<OVFcsProtocolBase *>(looper_->protocol) : nullptr),
      m_vehicleType(m_protocol ? m_protocol->protocolType() : 0),
      m_connected(false),
      m_showing(false),
      m_transferBlock(-1),
      m_transferRecord(0),
      m_transferDownload(true),
      m_walkTimer(nullptr)
{
    receiveQueue.resize(kQueueItemSize, kQueueSlots);
}

OvParamPage::~OvParamPage()
{
    // No package may reach a page that is going away.
    if (looper)
        looper->unregisterHandler(this);
}

// ---- Set-up -------------------------------------------------------------------

void OvParamPage::setBlocks(const QVector<OvParamBlock> &blocks)
{
    m_blocks = blocks;
    m_views.clear();
    m_units.clear();
    m_views.resize(m_blocks.size());
    for (int b = 0; b < m_blocks.size(); ++b) {
        OvParamBlock &block = m_blocks[b];
        block.records = qMax(1, block.records);
        m_views[b].firstUnit = m_units.size();
        for (int r = 0; r < block.records; ++r) {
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

void OvParamPage::resetUnitSizes()
{
    for (Unit &u : m_units) {
        const int len = m_blocks.at(u.block).lengthFor(m_vehicleType);
        if (u.working.size() != len && !u.hasData) {
            const QByteArray &initial = m_blocks.at(u.block).initial;
            u.working = initial.size() == len ? initial : QByteArray(len, '\0');
            u.kept = u.working;
        }
    }
}

void OvParamPage::bindViews()
{
    for (int b = 0; b < m_blocks.size(); ++b) {
        const OvParamBlock &block = m_blocks.at(b);
        BlockView &v = m_views[b];
        auto find = [this](const QString &name) -> QWidget * {
            return name.isEmpty() ? nullptr : findChild<QWidget *>(name);
        };
        v.group = find(block.group);
        v.lamp = qobject_cast<OvTwinkleLabel *>(find(block.lamp));
        v.download = qobject_cast<QAbstractButton *>(find(block.downloadButton));
        v.upload = qobject_cast<QAbstractButton *>(find(block.uploadButton));
        v.selector = find(block.selector);
        v.bindings.clear();
        v.bindings.resize(block.fields.size());
        for (int f = 0; f < block.fields.size(); ++f) {
            const OvParamField &field = block.fields.at(f);
            Binding &binding = v.bindings[f];
            if (field.kind == OvEditorKind::None)
                continue;
            QWidget *w = find(field.editor);
            if (!w) {
                qWarning("%s: no editor \"%s\" for field %s", metaObject()->className(),
                         qPrintable(field.editor), qPrintable(field.name));
                continue;
            }
            binding.editor = w;
            binding.label = find(field.rangeLabel);
            if (auto *spin = qobject_cast<QSpinBox *>(w))
                connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), this,
                        &OvParamPage::onEditorEdited);
            else if (auto *dspin = qobject_cast<QDoubleSpinBox *>(w))
                connect(dspin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                        &OvParamPage::onEditorEdited);
            else if (auto *combo = qobject_cast<QComboBox *>(w))
                connect(combo, QOverload<int>::of(&QComboBox::activated), this,
                        &OvParamPage::onEditorEdited);
            else if (auto *check = qobject_cast<QCheckBox *>(w))
                connect(check, &QCheckBox::clicked, this, &OvParamPage::onEditorEdited);
        }
        if (auto *spin = qobject_cast<QSpinBox *>(v.selector.data())) {
            spin->setRange(1, block.records);
            connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), this,
                    &OvParamPage::onSelectorChanged);
        } else if (auto *combo = qobject_cast<QComboBox *>(v.selector.data())) {
            connect(combo, QOverload<int>::of(&QComboBox::activated), this,
                    &OvParamPage::onSelectorChanged);
        }
    }
}

void OvParamPage::applyLimits()
{
    const QDomElement root = loadLimitsRoot();
    for (int b = 0; b < m_blocks.size(); ++b) {
        const OvParamBlock &block = m_blocks.at(b);
        const QDomElement section =
            root.isNull() || block.limitsPath.isEmpty() ? QDomElement()
                                                        : limitsSection(root, block.limitsPath);
        for (int f = 0; f < block.fields.size(); ++f) {
            const OvParamField &field = block.fields.at(f);
            QWidget *w = m_views[b].bindings[f].editor;
            // Applying a range may move a value: that is no operator edit.
            const QSignalBlocker blocker(w);
            QLabel *label = qobject_cast<QLabel *>(m_views[b].bindings[f].label.data());
            if (auto *spin = qobject_cast<QSpinBox *>(w)) {
                tIntSpinCfg cfg;
                if (!section.isNull() && !field.limit.isEmpty())
                    loadIntSpinCfg(section, cfg, field.limit);
                applyIntSpinCfg(spin, cfg);
                showRange(label, cfg.min, cfg.max);
            } else if (auto *dspin = qobject_cast<QDoubleSpinBox *>(w)) {
                tDoubleSpinCfg cfg;
                if (!section.isNull() && !field.limit.isEmpty())
                    loadDoubleSpinCfg(section, cfg, field.limit);
                applyDoubleSpinCfg(dspin, cfg);
                showRange(label, double(cfg.min), double(cfg.max));
            }
            if (w) {
                w->setProperty("ovLimitMin", w->property("minimum"));
                w->setProperty("ovLimitMax", w->property("maximum"));
                w->setProperty("ovLimitDecimals", w->property("decimals"));
            }
        }
    }
}

void OvParamPage::setProtocol(OVFcsProtocolBase *protocol)
{
    m_protocol = protocol;
    m_vehicleType = protocol ? protocol->protocolType() : 0;
    if (!m_connected) {
        connect(this, &OvParamPage::readyReadGNCMsg, this, &OvParamPage::onReadGNCMsg);
        m_connected = true;
    }
    resetUnitSizes();
    updateVisibility();
}

void OvParamPage::refreshDeviceInfo()
{
    OvStratelInstance *state = OvStratelInstance::instance();
    firmwareVersion = state->firmwareVersion();
    hardwareType = state->hardwareType();
    updateVisibility();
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

void OvParamPage::updateVisibility()
{
    for (int b = 0; b < m_blocks.size(); ++b) {
        if (!m_views[b].group)
            continue;
        if (isAvailable(b))
            enableAndShow(m_views[b].group);
        else
            disableAndHide(m_views[b].group);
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
    int r = 0;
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

// ---- Editors ------------------------------------------------------------------

void OvParamPage::showRecord(int block, int record)
{
    const int i = unitIndex(block, record);
    if (i < 0 || selectedRecord(block) != record)
        return;
    const QByteArray bytes = m_units.at(i).working;
    for (int f = 0; f < m_blocks.at(block).fields.size(); ++f)
        showField(block, f, bytes);
    recordShown(block, record);
}

void OvParamPage::showField(int block, int fieldIndex, const QByteArray &record)
{
    const OvParamField &field = m_blocks.at(block).fields.at(fieldIndex);
    Binding &binding = m_views[block].bindings[fieldIndex];
    QWidget *w = binding.editor;
    if (!w)
        return;
    const double raw = field.read(record);
    const double shown = raw * field.scale;
    QSignalBlocker blocker(w);
    m_showing = true;
    bool outside = false;

    if (auto *spin = qobject_cast<QSpinBox *>(w)) {
        const int lo = w->property("ovLimitMin").toInt();
        const int hi = w->property("ovLimitMax").toInt();
        const double v = std::round(shown);
        outside = v < lo || v > hi || v != shown;
        spin->setRange(int(std::min<double>(lo, v)), int(std::max<double>(hi, v)));
        spin->setValue(int(v));
    } else if (auto *dspin = qobject_cast<QDoubleSpinBox *>(w)) {
        const double lo = w->property("ovLimitMin").toDouble();
        const double hi = w->property("ovLimitMax").toDouble();
        const int dec = w->property("ovLimitDecimals").toInt();
        if (!std::isfinite(shown)) {
            // No number to show: name it, one step below the range, and
            // leave the record as it is unless the operator picks a value.
            dspin->setDecimals(dec);
            dspin->setRange(lo - dspin->singleStep(), hi);
            dspin->setSpecialValueText(std::isnan(shown) ? QStringLiteral("nan")
                                       : shown > 0      ? QStringLiteral("inf")
                                                        : QStringLiteral("-inf"));
            dspin->setValue(dspin->minimum());
            outside = true;
        } else {
            const int need = decimalsFor(shown, dec);
            outside = shown < lo || shown > hi || need > dec;
            dspin->setSpecialValueText(QString());
            dspin->setDecimals(need);
            dspin->setRange(std::min(lo, shown), std::max(hi, shown));
            dspin->setValue(shown);
        }
    } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
        const int value = int(raw);
        int index = field.items.isEmpty() ? value : field.items.indexOf(value);
        const int listed = field.items.isEmpty() ? combo->count() : field.items.size();
        if (index < 0 || index >= listed || index >= combo->count()) {
            // A value the list does not offer is shown as itself, so it is
            // uploaded unchanged unless the operator picks another item.
            index = combo->findData(value, Qt::UserRole + 1);
            if (index < 0) {
                combo->addItem(QString::number(value));
                index = combo->count() - 1;
                combo->setItemData(index, value, Qt::UserRole + 1);
            }
            outside = true;
        }
        combo->setCurrentIndex(index);
    } else if (auto *check = qobject_cast<QCheckBox *>(w)) {
        if (raw == 0 || raw == 1) {
            check->setTristate(false);
            check->setChecked(raw == 1);
        } else {
            check->setTristate(true);
            check->setCheckState(Qt::PartiallyChecked);
            outside = true;
        }
    }
    m_showing = false;

    if (outside != binding.marked) {
        binding.marked = outside;
        w->setStyleSheet(outside ? QString::fromLatin1(kMarkedStyle) : QString());
    }
    if (!outside) {
        // Back inside the limits: the editor takes its configured range again.
        if (auto *spin = qobject_cast<QSpinBox *>(w))
            spin->setRange(w->property("ovLimitMin").toInt(), w->property("ovLimitMax").toInt());
        else if (auto *dspin = qobject_cast<QDoubleSpinBox *>(w)) {
            dspin->setDecimals(w->property("ovLimitDecimals").toInt());
            dspin->setRange(w->property("ovLimitMin").toDouble(),
                            w->property("ovLimitMax").toDouble());
            dspin->setValue(shown);
        }
    }
}

void OvParamPage::onEditorEdited()
{
    if (m_showing)
        return;
    QObject *editor = sender();
    for (int b = 0; b < m_views.size(); ++b) {
        for (int f = 0; f < m_views[b].bindings.size(); ++f) {
            if (m_views[b].bindings[f].editor != editor)
                continue;
            const OvParamField &field = m_blocks.at(b).fields.at(f);
            Unit &u = unitRef(b, selectedRecord(b));
            double raw = 0;
            if (auto *spin = qobject_cast<QSpinBox *>(editor))
                raw = rawOf(field, spin->value());
            else if (auto *dspin = qobject_cast<QDoubleSpinBox *>(editor)) {
                if (!dspin->specialValueText().isEmpty() && dspin->value() == dspin->minimum())
                    return; // still the value that has no number
                raw = rawOf(field, dspin->value());
            }
            else if (auto *combo = qobject_cast<QComboBox *>(editor)) {
                const int index = combo->currentIndex();
                const QVariant own = combo->itemData(index, Qt::UserRole + 1);
                if (own.isValid())
                    raw = own.toInt();
                else
                    raw = field.items.isEmpty() ? index : field.items.value(index);
            } else if (auto *check = qobject_cast<QCheckBox *>(editor)) {
                check->setTristate(false);
                raw = check->isChecked() ? 1 : 0;
            }
            raw = qBound(field.minRaw(), raw, field.maxRaw());
            field.write(u.working, raw);
            // Show exactly what will be uploaded.
            showField(b, f, u.working);
            return;
        }
    }
}

bool OvParamPage::editWorking(int block, int field, double raw)
{
    if (m_showing || block < 0 || block >= m_blocks.size() || field < 0
        || field >= m_blocks.at(block).fields.size())
        return false;
    return m_blocks.at(block).fields.at(field).write(unitRef(block, selectedRecord(block)).working,
                                                     raw);
}

bool OvParamPage::commitFileRecord(int block, int record, const QByteArray &bytes, int verNo)
{
    if (unitIndex(block, record) < 0 || bytes.size() != m_blocks.at(block).lengthFor(m_vehicleType))
        return false;
    commitImported(block, record, bytes, verNo, true);
    return true;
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

QString OvParamPage::blockTitleText(int block) const
{
    const QByteArray id = m_blocks.at(block).titleKey.toUtf8();
    return QCoreApplication::translate(metaObject()->className(), id.constData());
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

int OvParamPage::beginTransfer(int block, bool download, const QString &templ,
                               const QStringList &args)
{
    const int record = selectedRecord(block);
    logLine(true, templ, args, record + 1);
    blockTitle = blockTitleText(block);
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
    const int record = beginTransfer(block, true, m_blocks.at(block).log.download, {modeText()});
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
    if (!pushRequest(request)) {
        if (pending == MergeDownload) {
            u.pending = Upload;
            takeAcknowledged(block, record, -1);
        } else {
            failDownload(block, record);
        }
    }
}

void OvParamPage::uploadBlock(int block)
{
    if (!isAvailable(block) || m_blocks.at(block).command.readOnly())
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
    return !b.needsData || (u.hasData && (!b.readBeforeUpload || u.downloaded));
}

void OvParamPage::uploadSelected(int block)
{
    const OvParamBlock &b = m_blocks.at(block);
    const bool permit = uploadPermitted(block, selectedRecord(block));
    const int record = beginTransfer(
        block, false, b.log.upload,
        {permit ? QStringLiteral("Permit") : QStringLiteral("Forbidden"), modeText()});
    Unit &u = unitRef(block, record);

    if (!permit) {
        refuseUnread();
        return;
    }
    // Bytes the page does not show are known only from the controller:
    // fetch them first and upload the page's values over them.
    if (!u.downloaded && !b.command.isSet() && !coversWholeRecord(block)) {
        sendDownload(block, record, MergeDownload);
        return;
    }
    sendUpload(block, record);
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
    u.pending = Upload;
    if (!pushRequest(request))
        takeAcknowledged(block, record, -1);
}

// ---- Replies ----------------------------------------------------------------------

void OvParamPage::onReceive(const tdu1 *pBuffer, int len, bool ok)
{
    if (!ok || !pBuffer || len <= 0)
        return;
    // Replies ride behind the leading subframe: a package with a single
    // subframe carries nothing for a page, unless the page reads the first.
    if (KrProtocolBase::getFrameNum(pBuffer, len) <= 1 && !seesFirstSubframe)
        return;
    if (len > 0xFFFF || !receiveQueue.push(pBuffer, quint16(len)))
        return;
    emit readyReadGNCMsg();
}

void OvParamPage::onReadGNCMsg()
{
    const QByteArray package = receiveQueue.pop();
    if (package.isEmpty())
        return;
    ovForEachSubframe(package, seesFirstSubframe ? 0 : 1, [this](const uchar *sub, int subLen) {
        const uchar id = sub[0];
        if (id == OVFcsProtocolBase::ID_PARAM_DATA) {
            handleDownloadReply(sub, subLen);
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

void OvParamPage::handleDownloadReply(const uchar *sub, int)
{
    if (!m_protocol)
        return;
    uchar data[256];
    uint id = 0;
    uint vehicle = 0;
    const int r = m_protocol->respondDownloadCtrlPara(id, vehicle, sub, data, int(sizeof data));
    if (r < 0 || int(vehicle) != m_vehicleType)
        return;
    for (int b = 0; b < m_blocks.size(); ++b) {
        const OvParamBlock &block = m_blocks.at(b);
        if (block.command.isSet() || !isAvailable(b))
            continue;
        for (int rec = 0; rec < block.records; ++rec) {
            Unit &u = unitRef(b, rec);
            if ((u.pending != Download && u.pending != MergeDownload)
                || blockId(b, rec) != id)
                continue;
            const QByteArray bytes(reinterpret_cast<const char *>(data), r);
            const bool good = bytes.size() == block.lengthFor(m_vehicleType)
                              && acceptRecord(b, rec, bytes);
            if (u.pending == MergeDownload) {
                if (!good) {
                    u.pending = Upload;
                    takeAcknowledged(b, rec, -1);
                    return;
                }
                // The controller's bytes with the page's values over them.
                const QByteArray covered = coveredMask(b);
                QByteArray merged = bytes;
                QByteArray kept = bytes;
                for (int k = 0; k < merged.size(); ++k) {
                    if (covered.at(k)) {
                        merged[k] = u.working.at(k);
                        kept[k] = u.kept.at(k);
                    }
                }
                u.working = merged;
                u.kept = kept;
                u.downloaded = true;
                u.pending = None;
                sendUpload(b, rec);
                return;
            }
            if (!good)
                failDownload(b, rec);
            else
                takeDownloaded(b, rec, bytes);
            return;
        }
    }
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
            failDownload(block, pendingRecord(block, true));
            return;
        }
        if (unitIndex(block, r) < 0 || unit(block, r).pending != Download)
            return; // a record nobody waits for
        if (record.size() != m_blocks.at(block).lengthFor(m_vehicleType)
            || !acceptRecord(block, r, record))
            failDownload(block, r);
        else
            takeDownloaded(block, r, record);
    } else {
        const int status = c.parseWrite ? c.parseWrite(sub, subLen) : -1;
        takeAcknowledged(block, pendingRecord(block, false), status);
    }
}

void OvParamPage::takeDownloaded(int block, int record, const QByteArray &bytes)
{
    const OvParamBlock &b = m_blocks.at(block);
    Unit &u = unitRef(block, record);
    u.pending = None;
    u.working = bytes;
    u.kept = bytes;
    u.hasData = true;
    u.downloaded = true;
    showRecord(block, record);
    markSync(block, record, true);
    logLine(false, b.log.downloadOk, {modeText()}, record + 1);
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
    logLine(false, b.log.downloadFailed, {modeText()}, record + 1);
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
    logLine(false, b.log.uploadResult,
            {ok ? b.log.uploadOkWord : b.log.uploadFailedWord, modeText()}, record + 1);
    const bool inTransfer =
        m_transferBlock == block && m_transferRecord == record && !m_transferDownload;
    const bool walked = m_walk.awaits(block, record, false);
    if (ok) {
        // The controller holds what was sent; edits made since stay in the
        // working copy only.
        u.kept = u.sent.size() == u.working.size() ? u.sent : u.working;
        u.hasData = true; // the controller holds it now (a blind write too)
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
    showRecord(block, record);
    if (u.hasData)
        markSync(block, record, true);
    if (walked) {
        walkStepFailed();
        return;
    }
    reportLamp(block, false);
    if (batchMode != Manual) {
        if (inTransfer)
            reportBatch(false);
    } else {
        showRefusedBox(block);
    }
}

void OvParamPage::showRefusedBox(int block)
{
    const OvParamBlock &b = m_blocks.at(block);
    infoBox(b.refusedText.isEmpty()
                ? QStringLiteral("%1:%2").arg(pageText(QStringLiteral("MsgUploadingParaFailed")),
                                              blockTitleText(block))
                : pageText(b.refusedText));
}

void OvParamPage::refuseUnread()
{
    if (batchMode == Manual)
        infoBox(pageText(QStringLiteral("MsgMustSyncDataFirst")));
    else
        reportBatch(false); // nothing will come back for this item: say so at once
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
    for (int r = 0; r < m_blocks.at(block).records; ++r)
        if (!m_units.at(v.firstUnit + r).inSync)
            return false;
    return true;
}

void OvParamPage::markSync(int block, int record, bool synced)
{
    unitRef(block, record).inSync = synced;
    QWidget *group = m_views.at(block).group;
    if (synced && groupInSync(block)) {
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
    // Blocks the files do not hold keep their marks: an import says nothing
    // about them.
    for (Unit &u : m_units)
        if (m_blocks.at(u.block).inFiles)
            u.inSync = false;
    for (int b = 0; b < m_views.size(); ++b)
        if (m_views[b].group && m_blocks.at(b).inFiles)
            m_views[b].group->setProperty("ovSynced", false);
}

void OvParamPage::highlightUnsyncedGroups()
{
    for (int b = 0; b < m_blocks.size(); ++b)
        if (isAvailable(b) && m_blocks.at(b).inFiles && !groupInSync(b))
            paintSyncState(m_views.at(b).group, false);
}

// ---- Batch ------------------------------------------------------------------------

QVector<OvBatchItem> OvParamPage::batchItems(bool download) const
{
    // Blocks chained into a walk that is one item travel with its head.
    QVector<bool> carried(m_blocks.size(), false);
    for (const OvParamBlock &block : m_blocks)
        if (block.walk.oneBatchItem)
            for (int c : block.walk.chain)
                if (c >= 0 && c < carried.size())
                    carried[c] = true;
    QVector<OvBatchItem> items;
    for (int b = 0; b < m_blocks.size(); ++b) {
        const OvParamBlock &block = m_blocks.at(b);
        if (!block.inBatch || (!download && (!block.uploadInBatch || block.command.readOnly()))
            || !isAvailable(b) || carried.at(b))
            continue;
        if (block.walk.oneBatchItem) {
            items.append({b, 0, true});
            continue;
        }
        for (int r = 0; r < block.records; ++r)
            items.append({b, r, false});
    }
    return items;
}

void OvParamPage::setBatchMode(int mode)
{
    // A walk of the other mode has nobody left to report to.
    abandonWalk();
    DownUpTaskItem::setBatchMode(mode);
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
    selectRecord(item.block, item.record);
    if (item.chained)
        startWalk(item.block, download);
    else if (download)
        downloadSelected(item.block);
    else
        uploadSelected(item.block);
    return true;
}

// ---- Files --------------------------------------------------------------------------

QByteArray OvParamPage::coveredMask(int block) const
{
    const OvParamBlock &b = m_blocks.at(block);
    QByteArray mask(b.lengthFor(m_vehicleType), '\0');
    for (const OvParamField &f : b.fields)
        for (int k = f.offset; k < f.offset + f.width() && k < mask.size(); ++k)
            if (k >= 0)
                mask[k] = 1;
    return mask;
}

bool OvParamPage::coversWholeRecord(int block) const
{
    return !coveredMask(block).contains('\0');
}

int OvParamPage::setVersion(int block) const
{
    for (int r = 0; r < m_blocks.at(block).records; ++r)
        if (unit(block, r).hasData)
            return unit(block, r).verNo;
    return 0;
}

QDomElement OvParamPage::writeXmlRecord(QDomElement &parent, QDomDocument &doc,
                                        const QString &tag, const Unit &u, bool withVerNo) const
{
    QDomElement e = parent.firstChildElement(tag);
    if (e.isNull()) {
        e = doc.createElement(tag);
        parent.appendChild(e);
    }
    if (withVerNo)
        e.setAttribute(QStringLiteral("VerNo"), u.hasData ? u.verNo : 0);
    for (const OvParamField &f : m_blocks.at(u.block).fields)
        writeElementText(e, doc, f.name, f.fileText(u.kept));
    return e;
}

QJsonObject OvParamPage::jsonRecord(int block, const Unit &u) const
{
    const OvParamBlock &b = m_blocks.at(block);
    QJsonObject o;
    const int verNo = u.hasData ? u.verNo : 0;
    o.insert(QStringLiteral("VerNo"),
             b.jsonVerNoText ? QJsonValue(QString::number(verNo)) : QJsonValue(verNo));
    for (const OvParamField &f : b.fields) {
        if (f.jsonNumber)
            o.insert(f.name, f.fileJson(u.kept));
        else
            o.insert(f.name, f.fileText(u.kept));
    }
    return o;
}

bool OvParamPage::exportToXml(QDomElement &parent, QDomDocument &doc)
{
    KrPrivateWidget::exportToXml(parent, doc);
    for (int b = 0; b < m_blocks.size(); ++b) {
        if (!isAvailable(b) || !m_blocks.at(b).inFiles)
            continue;
        const OvParamBlock &block = m_blocks.at(b);
        if (block.records == 1) {
            writeXmlRecord(parent, doc, block.key, unit(b));
            continue;
        }
        QDomElement set = parent.firstChildElement(block.key);
        if (set.isNull()) {
            set = doc.createElement(block.key);
            parent.appendChild(set);
        }
        if (block.setVerNo)
            set.setAttribute(QStringLiteral("VerNo"), setVersion(b));
        for (int r = 0; r < block.records; ++r) {
            if (block.setVerNo && !unit(b, r).hasData)
                continue; // a record never read has nothing to restore
            writeXmlRecord(set, doc, block.recordName.arg(r + 1), unit(b, r), !block.setVerNo);
        }
    }
    return true;
}

bool OvParamPage::exportToJson(QJsonObject &root)
{
    KrPrivateWidget::exportToJson(root);
    for (int b = 0; b < m_blocks.size(); ++b) {
        if (!isAvailable(b) || !m_blocks.at(b).inFiles)
            continue;
        const OvParamBlock &block = m_blocks.at(b);
        if (block.records == 1) {
            root.insert(block.fileKey(true), jsonRecord(b, unit(b)));
            continue;
        }
        if (block.setVerNo) {
            QJsonObject set;
            const int verNo = setVersion(b);
            set.insert(QStringLiteral("VerNo"), block.jsonVerNoText
                                                    ? QJsonValue(QString::number(verNo))
                                                    : QJsonValue(verNo));
            for (int r = 0; r < block.records; ++r) {
                if (!unit(b, r).hasData)
                    continue; // a record never read has nothing to restore
                QJsonObject o = jsonRecord(b, unit(b, r));
                o.remove(QStringLiteral("VerNo"));
                set.insert(block.recordName.arg(r + 1), o);
            }
            root.insert(block.fileKey(true), set);
            continue;
        }
        QJsonObject set = root.value(block.fileKey(true)).toObject();
        for (int r = 0; r < block.records; ++r)
            set.insert(block.recordName.arg(r + 1), jsonRecord(b, unit(b, r)));
        root.insert(block.fileKey(true), set);
    }
    return true;
}


bool OvParamPage::readRecord(const FileRecord &in, int block, int record,
                             QByteArray &scratch) const
{
    if (!in.present || in.verNo <= 0)
        return false; // a record written without data restores nothing
    scratch = unit(block, record).kept;
    for (const OvParamField &f : m_blocks.at(block).fields) {
        double v = 0;
        double raw = 0;
        if (!in.value(f.name, v) || !f.rawFromFile(v, raw) || !f.write(scratch, raw))
            return false;
    }
    return acceptRecord(block, record, scratch);
}

void OvParamPage::commitImported(int block, int record, const QByteArray &scratch, int verNo,
                                 bool show)
{
    Unit &u = unitRef(block, record);
    u.working = scratch;
    u.kept = scratch;
    u.hasData = true;
    u.verNo = verNo;
    if (show)
        showRecord(block, record);
    markSync(block, record, true);
}

void OvParamPage::addMissing(int block)
{
    errorText += indent + blockTitleText(block) + QLatin1Char('\n');
}

bool OvParamPage::importBlocks(bool show,
                               const std::function<FileRecord(int block, int record)> &locate)
{
    bool all = true;
    for (int b = 0; b < m_blocks.size(); ++b) {
        if (!isAvailable(b) || !m_blocks.at(b).inFiles)
            continue;
        bool complete = true;
        for (int r = 0; r < m_blocks.at(b).records; ++r) {
            const FileRecord in = locate(b, r);
            QByteArray scratch;
            if (!readRecord(in, b, r, scratch)) {
                complete = false;
                continue;
            }
            commitImported(b, r, scratch, in.verNo, show);
        }
        if (!complete) {
            addMissing(b);
            all = false;
        }
    }
    return all;
}

bool OvParamPage::importXml(const QDomElement &parent, bool show)
{
    return importBlocks(show, [&](int b, int r) {
        const OvParamBlock &block = m_blocks.at(b);
        const QDomElement top = parent.firstChildElement(block.key);
        const QDomElement e =
            block.records == 1 ? top : top.firstChildElement(block.recordName.arg(r + 1));
        return xmlFileRecord(e, block.setVerNo ? top : e);
    });
}

OvParamPage::FileRecord OvParamPage::xmlFileRecord(const QDomElement &e,
                                                    const QDomElement &verNoHolder)
{
    FileRecord in;
    bool verOk = false;
    in.present = !e.isNull();
    in.verNo = verNoHolder.attribute(QStringLiteral("VerNo")).toInt(&verOk);
    if (!verOk)
        in.verNo = 0;
    in.value = [e](const QString &name, double &v) {
        const QDomElement fe = e.firstChildElement(name);
        return !fe.isNull() && OvFloatText::fromText(fe.text(), v);
    };
    return in;
}

bool OvParamPage::importJson(const QJsonObject &root, bool show)
{
    return importBlocks(show, [&](int b, int r) {
        const OvParamBlock &block = m_blocks.at(b);
        bool found = false;
        const QJsonObject top = OvUtils::findJsonObject(root, block.fileKey(true), &found);
        const QJsonObject o =
            block.records == 1 ? top : top.value(block.recordName.arg(r + 1)).toObject();
        const QJsonValue ver = (block.setVerNo ? top : o).value(QStringLiteral("VerNo"));
        FileRecord in;
        in.present = found && !o.isEmpty() && !ver.isUndefined();
        in.verNo = ver.isString() ? ver.toString().toInt() : ver.toInt();
        in.value = [o](const QString &name, double &v) {
            return OvParamField::jsonNumberValue(o.value(name), v);
        };
        return in;
    });
}

bool OvParamPage::importFromXml(const QDomElement &parent)
{
    return importXml(parent, true);
}

bool OvParamPage::importFromJson(const QJsonObject &root)
{
    return importJson(root, true);
}

bool OvParamPage::importFromXmlReport(const QDomElement &parent, bool show)
{
    return importXml(parent, show);
}

bool OvParamPage::importFromJsonReport(const QJsonObject &root, bool show)
{
    return importJson(root, show);
}
