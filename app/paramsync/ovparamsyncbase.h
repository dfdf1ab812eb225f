#ifndef OVPARAMSYNCBASE_H
#define OVPARAMSYNCBASE_H

#include "ovorigin.h"
#include "ovsynccatalogue.h"

#include <QtCore/QByteArray>
#include <QtCore/QJsonObject>
#include <QtCore/QString>

class OVFcsProtocolBase;

// One parameter block kept beside the pages: its raw bytes, its requests and
// its object in the JSON parameter file, all driven by its catalogue entry.
class OvParamSyncBase
{
public:
    // The block of a catalogue entry; blockId selects the channel of a range
    // entry (defaults to the entry's first id).
    explicit OvParamSyncBase(const OvSyncBlockEntry *entry, int blockId = -1);
    virtual ~OvParamSyncBase();

    // Request bytes (a pointer into the calling thread's build buffer, copy
    // at once) and their length; null when nothing can be built. An upload
    // is built only for a block every bit of which may be sent
    // (origin.sendsAll()): one partly sendable is merged first.
    virtual const uchar *buildDownloadRequest(int &len);
    virtual const uchar *buildUploadRequest(int &len);
    // Stores the block as read from the controller: refused (false,
    // nothing changes) for null bytes or a count other than the block's
    // size. Every bit of it is the controller's from then on.
    virtual bool setData(const char *bytes, int count);
    // Takes the bytes another part of the station holds for the block (a
    // page that shows it) with where each of their bits came from; refused
    // (false, nothing changes) for a size other than the block's.
    bool adopt(const QByteArray &bytes, const OvOrigin &from);
    // The import's file gave the bits of `mask` through another section
    // (a page's): those the block's own object did not give take the
    // values of `bytes` and are the file's. False (nothing changes) for a
    // size other than the block's.
    bool takeFileBits(const QByteArray &bytes, const QByteArray &mask);
    // The controller's record read for an upload: its bytes where the
    // block holds nothing it may send, the held bytes where it does; false
    // (nothing changes) for a size other than the block's.
    bool mergeRead(const QByteArray &controller);
    // A successful upload acknowledgement of this block for its vehicle.
    virtual bool isUploadAck(const uchar *subframe, int len);
    // A whole-set import that carries the block begins: whatever it holds
    // is from before it, and nothing was read of it yet.
    void beginImport();
    // Reads the block's object from `root` (the object that holds it); the
    // block changes only when the whole object was read with values: the
    // bits its fields cover are the file's, the others stay as they were.
    // What the import made of it is noted in its origin: an object written
    // without values ("VerNo" 0; a channel left out), missing or not valid
    // leaves the data as it was. False when the object is missing or not
    // valid.
    virtual bool fromJson(const QJsonObject &root);
    // Writes the block's object into `root` under its key: with values when
    // writesValues(), else without (a channel left out); false when it
    // could not be written.
    virtual bool toJson(QJsonObject &root);
    // The block holds something an upload may send (read since the last
    // import, given by its file, or a page's value).
    bool holdsValue() const
    {
        return hasData && data.size() == size && !origin.sendsNothing();
    }
    // An export writes the block with values: every bit its fields carry
    // may be sent (none is from before the last import, or never held).
    bool writesValues() const;
    // One mask byte per block byte: the bits the catalogue's fields cover
    // (the bits the JSON file carries).
    QByteArray fieldsMask() const;

    bool supportsVehicle(int type) const;
    void setProtocol(OVFcsProtocolBase *p);

    // The key of the block's object in the JSON file.
    virtual QString jsonKey() const;
    const char *className() const { return entry ? entry->className : ""; }
    const OvSyncBlockEntry *catalogueEntry() const { return entry; }

    bool hasData = false;
    // Where every bit of `data` came from, and what the last import made of
    // the block: an upload sends only what origin.sendable() covers.
    OvOrigin origin;
    bool excluded = false;
    OVFcsProtocolBase *protocol = nullptr;
    int vehicleType = 0;
    int vehicleMask = 0;
    int blockId = 0;
    QByteArray data;
    int size = 0;
    int verNo = 0;

protected:
    // Reads the fields into scratch; false when any is missing or does not fit.
    bool readObject(const QJsonObject &object, QByteArray &scratch) const;
    void writeObject(QJsonObject &object) const;
    bool writesVerNo() const;

    const OvSyncBlockEntry *entry;

private:
    Q_DISABLE_COPY(OvParamSyncBase)
};

// The actuator channel blocks 0x00D0..0x00EF, one object per channel, each
// under its channel name inside its group object of the parameter file.
class Ov00D0PwmSBusActuatorParamSync : public OvParamSyncBase
{
public:
    Ov00D0PwmSBusActuatorParamSync();
    Ov00D0PwmSBusActuatorParamSync(int vehicleType, int blockId);

    QString jsonKey() const override { return channelName; }

    QString channelName;
};

#endif // OVPARAMSYNCBASE_H
