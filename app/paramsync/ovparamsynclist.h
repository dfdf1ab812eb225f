#ifndef OVPARAMSYNCLIST_H
#define OVPARAMSYNCLIST_H

#include <QtCore/QByteArray>
#include <QtCore/QJsonObject>
#include <QtCore/QList>

class OVFcsProtocolBase;
class OvParamSyncBase;

// The block objects of a background run, in the order they were added; each
// block at most once.
class OvParamSyncList
{
public:
    OvParamSyncList();
    virtual ~OvParamSyncList();

    void setProtocol(OVFcsProtocolBase *protocol);
    OVFcsProtocolBase *protocol() const { return m_protocol; }
    int vehicleType() const { return m_vehicleType; }

    // Adds the block for the list's vehicle type: nothing for an id the
    // catalogue does not build, a block the vehicle does not have, an
    // excluded block, or a block already in the list.
    OvParamSyncList &add(int blockId);
    // Adds the block whatever the vehicle, unless it is in the list already.
    virtual bool addById(int blockId);
    // Removes (and deletes) every object of that block; false when none.
    virtual bool removeById(int blockId);

    OvParamSyncBase *find(int blockId) const;
    int count() const { return m_items.size(); }
    OvParamSyncBase *at(int index) const;
    QList<int> blockIds() const;
    void deleteAll();

    // Reads a download reply of the list's vehicle: its block id and bytes;
    // false when it does not parse or is for another vehicle.
    bool readDownloadReply(const uchar *subframe, int len, int &blockId, QByteArray &bytes) const;
    // Stores a download reply of the list's vehicle in its block (read from
    // the controller); false when it does not parse, is for another vehicle,
    // no block of the list has its id or its size is not the block's.
    // `blockId`, when given, receives the reply's block id.
    bool handleDownloadReply(const uchar *subframe, int len, int *blockId = nullptr);
    // A successful upload acknowledgement of a block in the list; `blockId`,
    // when given, receives its id.
    bool isUploadAck(const uchar *subframe, int len, int *blockId = nullptr) const;

    // Whole-set file: channel blocks go into (and come from) their group
    // objects "ActuatorPWMInfo" and "MRActuatorSBUSInfo", every other block
    // stands at the root. Both are true only when every block succeeded.
    // An export notes the blocks it wrote without values (never read, or
    // holding bits from before the last import) in `withoutValues`; an
    // import notes in each block's origin what it made of it.
    bool toJson(QJsonObject &root, QList<int> *withoutValues = nullptr);
    bool fromJson(const QJsonObject &root);
    // A whole-set import begins: what every block holds is from before it,
    // and none is read yet. An import that reads none of the list's blocks
    // (an XML file holds none; a JSON file that did not wholly load is not
    // read for them) leaves them so: the controller keeps its own.
    void beginImport();

private:
    Q_DISABLE_COPY(OvParamSyncList)

    int m_vehicleType;
    OVFcsProtocolBase *m_protocol;
    QList<OvParamSyncBase *> m_items;
};

#endif // OVPARAMSYNCLIST_H
