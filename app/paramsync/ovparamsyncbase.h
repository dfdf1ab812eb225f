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
    // is built only for a block that holds data and is not kept by the
    // controller.
    virtual const uchar *buildDownloadRequest(int &len);
    virtual const uchar *buildUploadRequest(int &len);
    // Stores a downloaded block, or the bytes another part of the station
    // holds for it (a page that shows it): refused (false, nothing changes)
    // for null bytes or a count other than the block's size. The block
    // holds a value to send from then on.
    virtual bool setData(const char *bytes, int count);
    // A successful upload acknowledgement of this block for its vehicle.
    virtual bool isUploadAck(const uchar *subframe, int len);
    // Reads the block's object from `root` (the object that holds it); the
    // block changes only when the whole object was read with values. The
    // result is noted in fileResult: an object written without values
    // ("VerNo" 0; a channel left out), missing or not valid leaves the data
    // as it was and the block kept by the controller. False when the
    // object is missing or not valid.
    virtual bool fromJson(const QJsonObject &root);
    // Writes the block's object into `root` under its key: with values when
    // it holds a value to send, else without (a channel left out); false
    // when it could not be written.
    virtual bool toJson(QJsonObject &root);
    // The file holds no value of this block for the import that ends: it
    // is kept by the controller.
    void passOverImport(OvFileResult result);
    // The block holds a value an upload may send: data from the controller,
    // a file or a page, and no import passed over it since.
    bool holdsValue() const { return hasData && !keptByController && data.size() == size; }

    bool supportsVehicle(int type) const;
    void setProtocol(OVFcsProtocolBase *p);

    // The key of the block's object in the JSON file.
    virtual QString jsonKey() const;
    const char *className() const { return entry ? entry->className : ""; }
    const OvSyncBlockEntry *catalogueEntry() const { return entry; }

    bool hasData = false;
    // An import gave the block no value (OvFileResult): no upload sends it
    // until it is read, restored from a file with values, or a page that
    // shows it hands it a value.
    bool keptByController = false;
    OvFileResult fileResult = OvFileResult::None;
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
