/*
 * Holds the block objects of one run in an owned list and routes protocol replies and the
 * whole-set JSON file to them. add() builds each block for the list's vehicle type and gives it
 * the current protocol, so setProtocol() should come first. Replies are decoded through the
 * protocol and matched to a block by id, and a reply for another vehicle type is dropped.
 */
#include "ovparamsynclist.h"

#include "ovparamsyncbase.h"
#include "ovparamsyncfactory.h"

#include "ovfcsprotocolbase.h"


OvParamSyncList::OvParamSyncList()
    : m_vehicleType(0), m_protocol(nullptr)
{
}

OvParamSyncList::~OvParamSyncList()
{
    deleteAll();
}

void OvParamSyncList::setProtocol(OVFcsProtocolBase *protocol)
{
    m_protocol = protocol;
    // A null protocol leaves the previous vehicle type in place.
    if (protocol)
        m_vehicleType = protocol->protocolType();
}

OvParamSyncList &OvParamSyncList::add(int blockId)
{
    // Checked before building, so a duplicate id never creates a block just to delete it.
    if (find(blockId))
        return *this;
    OvParamSyncBase *block =
        OvParamSyncFactory::instance()->createParamSyncForVehicle(blockId, m_vehicleType);
    if (!block)
        return *this;
    // An excluded block never joins the list; it is freed at once.
    if (block->excluded) {
        delete block;
        return *this;
    }
    block->setProtocol(m_protocol);
    m_items.append(block);
    return *this;
}

bool OvParamSyncList::addById(int blockId)
{
    if (find(blockId))
        return true;
    // True in every case, also when the factory builds nothing for the id.
    if (OvParamSyncBase *block = OvParamSyncFactory::instance()->createParamSync(blockId))
        m_items.append(block);
    return true;
}

bool OvParamSyncList::removeById(int blockId)
{
    bool removed = false;
    // Walks backwards so that takeAt() never shifts an index still to be visited.
    for (int i = m_items.size() - 1; i >= 0; --i) {
        if (m_items.at(i)->blockId == blockId) {
            delete m_items.takeAt(i);
            removed = true;
        }
    }
    return removed;
}

OvParamSyncBase *OvParamSyncList::find(int blockId) const
{
    for (OvParamSyncBase *block : m_items)
        if (block->blockId == blockId)
            return block;
    return nullptr;
}

OvParamSyncBase *OvParamSyncList::at(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QList<int> OvParamSyncList::blockIds() const
{
    QList<int> ids;
    for (OvParamSyncBase *block : m_items)
        ids.append(block->blockId);
    return ids;
}

void OvParamSyncList::deleteAll()
{
    qDeleteAll(m_items);
    m_items.clear();
}

bool OvParamSyncList::readDownloadReply(const uchar *subframe, int len, int &blockId,
                                        QByteArray &bytes) const
{
    if (!subframe || len <= 0 || !m_protocol)
        return false;
    uchar buffer[256];
    uint id = 0;
    uint type = 0;
    // The buffer's size is passed in; a result of zero or less counts as no reply, and a positive
    // one is the payload length copied out below.
    const int r = m_protocol->respondDownloadCtrlPara(id, type, subframe, buffer, int(sizeof buffer));
    if (r <= 0 || int(type) != m_vehicleType)
        return false;
    blockId = int(id);
    bytes = QByteArray(reinterpret_cast<const char *>(buffer), r);
    return true;
}

bool OvParamSyncList::handleDownloadReply(const uchar *subframe, int len, int *blockId)
{
    int id = -1;
    QByteArray bytes;
    if (!readDownloadReply(subframe, len, id, bytes))
        return false;
    if (blockId)
        *blockId = id;
    OvParamSyncBase *block = find(id);
    return block && block->setData(bytes.constData(), bytes.size());
}

bool OvParamSyncList::isUploadAck(const uchar *subframe, int len, int *blockId) const
{
    if (!subframe || len <= 0 || !m_protocol)
        return false;
    uint id = 0;
    uint type = 0;
    // Starts non-zero, so only a status reported as 0 counts as success.
    uchar status = 0xFF;
    if (m_protocol->respondUploadCtrlPara(id, type, subframe, &status) <= 0)
        return false;
    if (int(type) != m_vehicleType || status != 0 || !find(int(id)))
        return false;
    if (blockId)
        *blockId = int(id);
    return true;
}

bool OvParamSyncList::toJson(QJsonObject &root, QList<int> *withoutValues)
{
    bool all = true;
    for (OvParamSyncBase *block : m_items) {
        if (withoutValues && !block->writesValues())
            withoutValues->append(block->blockId);
        const QString group = OvSyncCatalogue::channelGroup(block->blockId);
        if (group.isEmpty()) {
            // The call comes before && all, so every block is still written after an earlier one
            // failed.
            all = block->toJson(root) && all;
            continue;
        }
        // Extend the group a page or another block may have written.
        QJsonObject holder = root.value(group).toObject();
        // holder is a copy, written back only when non-empty: a block that writes nothing leaves
        // no empty group, and PWM1 and PWM2 both end up in the same ActuatorPWMInfo object.
        all = block->toJson(holder) && all;
        if (!holder.isEmpty())
            root.insert(group, holder);
    }
    return all;
}

bool OvParamSyncList::fromJson(const QJsonObject &root)
{
    bool all = true;
    for (OvParamSyncBase *block : m_items) {
        const QString group = OvSyncCatalogue::channelGroup(block->blockId);
        // A missing group gives an empty object to read from.
        const QJsonObject holder = group.isEmpty() ? root : root.value(group).toObject();
        // Same order as in toJson(): a failed block does not stop the rest from reading.
        all = block->fromJson(holder) && all;
    }
    return all;
}

void OvParamSyncList::beginImport()
{
    for (OvParamSyncBase *block : m_items)
        block->beginImport();
}
