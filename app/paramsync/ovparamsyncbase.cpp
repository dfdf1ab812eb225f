#include "ovparamsyncbase.h"

#include "krbytes.h"
#include "ovfcsprotocolbase.h"

#include <QtCore/QJsonArray>

#include <cmath>

namespace {

const QString kVerNo = QStringLiteral("VerNo");

} // namespace

OvParamSyncBase::OvParamSyncBase(const OvSyncBlockEntry *s, int id)
    : entry(s)
{
    if (!entry)
        return;
    blockId = id >= 0 ? id : entry->id;
    size = entry->size;
    data = QByteArray(size, '\0');
    origin.reset(size);
    vehicleMask = int(entry->vehicleMask);
    excluded = entry->excluded;
}

OvParamSyncBase::~OvParamSyncBase() = default;

bool OvParamSyncBase::supportsVehicle(int type) const
{
    return type >= 0 && type < 31 && (vehicleMask & (1 << type)) != 0;
}

void OvParamSyncBase::setProtocol(OVFcsProtocolBase *p)
{
    protocol = p;
    if (p)
        vehicleType = p->protocolType();
}

QString OvParamSyncBase::jsonKey() const
{
    return entry ? entry->jsonKey : QString();
}

const uchar *OvParamSyncBase::buildDownloadRequest(int &len)
{
    len = 0;
    if (!protocol)
        return nullptr;
    uchar n = 0;
    const uchar *p = protocol->downloadCtrlPara(uint(blockId), uint(vehicleType), n);
    len = p ? n : 0;
    return p;
}

const uchar *OvParamSyncBase::buildUploadRequest(int &len)
{
    len = 0;
    // A block that never held the controller's or a file's bytes would
    // write zeros over the aircraft; bits held from before an import may
    // be another controller's.
    if (!protocol || !hasData || data.size() != size || !origin.sendsAll() || size > 255)
        return nullptr;
    uchar n = 0;
    const uchar *p = protocol->uploadCtrlPara(uint(blockId), uint(vehicleType),
                                              reinterpret_cast<const uchar *>(data.constData()),
                                              uchar(size), n);
    len = p ? n : 0;
    return p;
}

bool OvParamSyncBase::setData(const char *bytes, int count)
{
    if (!bytes || count <= 0 || count != size)
        return false;
    data = QByteArray(bytes, count);
    hasData = true;
    verNo = 1;
    origin.read();
    return true;
}

bool OvParamSyncBase::adopt(const QByteArray &bytes, const OvOrigin &from)
{
    if (bytes.size() != size || from.length() != size)
        return false;
    data = bytes;
    hasData = from.holdsAny();
    verNo = 1;
    origin = from;
    return true;
}

bool OvParamSyncBase::takeFileBits(const QByteArray &bytes, const QByteArray &mask)
{
    if (bytes.size() != size || mask.size() != size || data.size() != size)
        return false;
    // What the block's own object gave stays its own.
    const QByteArray take = OvOrigin::without(mask, origin.givenByFile());
    if (!OvOrigin::anyBit(take))
        return true;
    data = OvOrigin::overlay(data, bytes, take);
    hasData = true;
    origin.given(take);
    return true;
}

bool OvParamSyncBase::mergeRead(const QByteArray &controller)
{
    if (controller.size() != size || data.size() != size)
        return false;
    const QByteArray sendable = origin.sendable();
    data = OvOrigin::overlay(controller, data, sendable);
    hasData = true;
    verNo = 1;
    origin.readOutside(sendable);
    return true;
}

void OvParamSyncBase::beginImport()
{
    origin.beginImport(true);
}

QByteArray OvParamSyncBase::fieldsMask() const
{
    QByteArray mask(size, '\0');
    if (entry)
        for (const OvParamField &f : entry->fields)
            f.coverIn(mask);
    return mask;
}

bool OvParamSyncBase::writesValues() const
{
    return holdsValue() && !OvOrigin::anyBit(OvOrigin::without(fieldsMask(), origin.sendable()));
}

bool OvParamSyncBase::isUploadAck(const uchar *subframe, int len)
{
    if (!subframe || len <= 0 || !protocol)
        return false;
    uint id = 0;
    uint type = 0;
    uchar status = 0xFF;
    if (protocol->respondUploadCtrlPara(id, type, subframe, &status) <= 0)
        return false;
    return int(type) == vehicleType && status == 0 && int(id) == blockId;
}

bool OvParamSyncBase::writesVerNo() const
{
    // Channel objects carry no "VerNo"; their presence says they hold data.
    return entry && entry->lastId == entry->id;
}

void OvParamSyncBase::writeObject(QJsonObject &object) const
{
    if (!entry)
        return;
    if (writesVerNo())
        object.insert(kVerNo, writesValues() ? verNo : 0);
    for (const OvParamField &f : entry->fields) {
        QJsonObject holder = f.group.isEmpty() ? object : object.value(f.group).toObject();
        if (!f.array.isEmpty()) {
            // Array elements are JSON numbers (texts for what a number cannot
            // hold), placed by their index.
            QJsonArray values = holder.value(f.array).toArray();
            while (values.size() <= f.index)
                values.append(0);
            values[f.index] = f.fileJson(data);
            holder.insert(f.array, values);
        } else {
            holder.insert(f.name, f.fileText(data));
        }
        if (f.group.isEmpty())
            object = holder;
        else
            object.insert(f.group, holder);
    }
}

bool OvParamSyncBase::readObject(const QJsonObject &object, QByteArray &scratch) const
{
    if (!entry || object.isEmpty())
        return false;
    scratch = data;
    for (const OvParamField &f : entry->fields) {
        const QJsonObject holder = f.group.isEmpty() ? object : object.value(f.group).toObject();
        QJsonValue value;
        if (f.array.isEmpty()) {
            if (!holder.contains(f.name))
                return false;
            value = holder.value(f.name);
        } else {
            // Only the elements a field names are read: a longer array never
            // writes past the record, a shorter one leaves it incomplete.
            const QJsonArray values = holder.value(f.array).toArray();
            if (f.index < 0 || f.index >= values.size())
                return false;
            value = values.at(f.index);
        }
        double v = 0;
        double raw = 0;
        if (!OvParamField::jsonNumberValue(value, v) || !f.rawFromFile(v, raw) || !f.write(scratch, raw))
            return false;
    }
    return true;
}

bool OvParamSyncBase::toJson(QJsonObject &root)
{
    if (!entry || data.size() != size)
        return false;
    // A channel without a value to send is left out rather than written as
    // zeros (or as values held from before an import, maybe another
    // aircraft's) a later import would take for the aircraft's values.
    if (!writesVerNo() && !writesValues())
        return true;
    QJsonObject object;
    writeObject(object);
    root.insert(jsonKey(), object);
    return true;
}

bool OvParamSyncBase::fromJson(const QJsonObject &root)
{
    if (!entry || data.size() != size) {
        origin.noteImport(OvFileResult::NotTaken);
        return false;
    }
    const QJsonValue value = root.value(jsonKey());
    const QJsonObject object = value.toObject();
    int readVerNo = 1;
    if (writesVerNo()) {
        const QJsonValue ver = object.value(kVerNo);
        if (ver.isUndefined()) {
            origin.noteImport(OvFileResult::NotTaken);
            return false;
        }
        readVerNo = ver.isString() ? ver.toString().toInt() : ver.toInt();
        if (readVerNo <= 0) {
            // Written by a station that never read it: nothing to restore,
            // and no failure.
            origin.noteImport(OvFileResult::NoValues);
            return true;
        }
    } else if (value.isUndefined()) {
        // A channel without a value is left out of the file.
        origin.noteImport(OvFileResult::NoValues);
        return true;
    }
    QByteArray scratch;
    if (!readObject(object, scratch)) {
        origin.noteImport(OvFileResult::NotTaken);
        return false;
    }
    // Complete: take it whole. The bytes no field covers keep what was
    // held (the scratch started from it), and where it came from.
    data = scratch;
    verNo = readVerNo;
    hasData = true;
    origin.given(fieldsMask());
    origin.noteImport(OvFileResult::Taken);
    return true;
}

Ov00D0PwmSBusActuatorParamSync::Ov00D0PwmSBusActuatorParamSync()
    : Ov00D0PwmSBusActuatorParamSync(0, 0x00D0)
{
}

Ov00D0PwmSBusActuatorParamSync::Ov00D0PwmSBusActuatorParamSync(int type, int id)
    : OvParamSyncBase(OvSyncCatalogue::find(id), id),
      channelName(OvSyncCatalogue::channelName(id))
{
    vehicleType = type;
}
