#ifndef OVPARAMSYNCBASE_H
#define OVPARAMSYNCBASE_H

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
    // is built only for a block that holds data.
    virtual const uchar *buildDownloadRequest(int &len);
    virtual const uchar *buildUploadRequest(int &len);
    // Stores a downloaded block: refused (false, nothing changes) for null
    // bytes or a count other than the block's size.
    virtual bool setData(const char *bytes, int count);
    // A successful upload acknowledgement of this block for its vehicle.
    virtual bool isUploadAck(const uchar *subframe, int len);
    // Reads the block's object from `root` (the object that holds it); the
    // block changes only when the whole object was read.
    virtual bool fromJson(const QJsonObject &root);
    // Writes the block's object into `root` under its key.
    virtual bool toJson(QJsonObject &root);

    bool supportsVehicle(int type) const;
    void setProtocol(OVFcsProtocolBase *p);

    // The key of the block's object in the JSON file.
    virtual QString jsonKey() const;
    const char *className() const { return entry ? entry->className : ""; }
    const OvSyncBlockEntry *catalogueEntry() const { return entry; }

    bool hasData = false;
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
