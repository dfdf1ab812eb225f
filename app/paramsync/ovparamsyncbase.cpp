#include "ovparamsyncbase.h"

#include "krbytes.h"
#include "ovfcsprotocolbase.h"

#include <QtCore/QJsonArray>

#include <cmath>

namespace {

const QString kVerNo = QStringLiteral("VerNo");
const QString kPos = QStringLiteral("Pos");

// "Pos" of block 0x0008: element k is row k mod 3, column k div 3, an int16
// at 4 * row + 2 * column.
int posOffset(int k)
{
    return 4 * (k % 3) + 2 * (k / 3);
}

} // namespace

OvParamSyncBase::OvParamSyncBase(const OvSyncBlockSpec *s, int id)
    : spec(s)
{
    if (!spec)
        return;
    blockId = id >= 0 ? id : spec->id;
    size = spec->size;
    data = QByteArray(size, '\0');
    vehicleMask = int(spec->vehicleMask);
    excluded = spec->excluded;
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
    return spec ? spec->jsonKey : QString();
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
    // write zeros over the aircraft.
    if (!protocol || !hasData || data.size() != size || size > 255)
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
    return true;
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
    return spec && spec->lastId == spec->id;
}

void OvParamSyncBase::writeObject(QJsonObject &object) const
{
    if (!spec)
        return;
    if (writesVerNo())
        object.insert(kVerNo, hasData ? verNo : 0);
    if (spec->special == OvSyncBlockSpec::PosArray) {
        QJsonArray pos;
        for (int k = 0; k < 6; ++k)
            pos.append(int(KrBytes::getI16(reinterpret_cast<const uchar *>(data.constData())
                                           + posOffset(k))));
        object.insert(kPos, pos);
    }
    for (const OvParamField &f : spec->fields) {
        if (f.group.isEmpty()) {
            object.insert(f.name, f.fileText(data));
        } else {
            QJsonObject sub = object.value(f.group).toObject();
            sub.insert(f.name, f.fileText(data));
            object.insert(f.group, sub);
        }
    }
}

bool OvParamSyncBase::readObject(const QJsonObject &object, QByteArray &scratch) const
{
    if (!spec || object.isEmpty())
        return false;
    scratch = data;
    if (spec->special == OvSyncBlockSpec::PosArray) {
        const QJsonValue pos = object.value(kPos);
        if (!pos.isArray())
            return false;
        const QJsonArray array = pos.toArray();
        // Six values make the area; more are never read, fewer leave it
        // incomplete.
        if (array.size() < 6)
            return false;
        for (int k = 0; k < 6; ++k) {
            const double v = array.at(k).toDouble(std::nan(""));
            if (!std::isfinite(v) || v != std::trunc(v) || v < -32768 || v > 32767)
                return false;
            KrBytes::putI16(reinterpret_cast<uchar *>(scratch.data()) + posOffset(k), qint16(v));
        }
    }
    for (const OvParamField &f : spec->fields) {
        const QJsonObject holder = f.group.isEmpty() ? object : object.value(f.group).toObject();
        double v = 0;
        double raw = 0;
        if (!holder.contains(f.name) || !OvParamField::jsonNumberValue(holder.value(f.name), v)
            || !f.rawFromFile(v, raw) || !f.write(scratch, raw))
            return false;
    }
    return true;
}

bool OvParamSyncBase::toJson(QJsonObject &root)
{
    if (!spec || data.size() != size)
        return false;
    // A channel that never held data is left out rather than written as
    // zeros a later import would take for the aircraft's values.
    if (!writesVerNo() && !hasData)
        return true;
    QJsonObject object;
    writeObject(object);
    root.insert(jsonKey(), object);
    return true;
}

bool OvParamSyncBase::fromJson(const QJsonObject &root)
{
    if (!spec || data.size() != size)
        return false;
    const QJsonObject object = root.value(jsonKey()).toObject();
    int readVerNo = 1;
    if (writesVerNo()) {
        const QJsonValue ver = object.value(kVerNo);
        if (ver.isUndefined())
            return false;
        readVerNo = ver.isString() ? ver.toString().toInt() : ver.toInt();
    }
    QByteArray scratch;
    if (!readObject(object, scratch))
        return false;
    // Complete: take it whole.
    data = scratch;
    verNo = readVerNo;
    hasData = verNo > 0;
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
