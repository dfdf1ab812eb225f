/*
 * Converts parameter fields between a block's packed little-endian record bytes, raw values and
 * the text and JSON values of the parameter files, and builds the command and log-line helpers
 * that blocks use. read() and write() find a field by its offset and width; a bit field is masked
 * and shifted by its mask's lowest bit. fits(), minRaw() and maxRaw() bound what write() and
 * rawFromFile() accept. fileText()/fileJson() and rawFromFile() go in opposite directions, undoing
 * the file scale, showing a rate field as k / period, and storing flags as 0/1. forVehicle() gives
 * the offset for one vehicle type; a negative offset makes read() return 0 and write() fail.
 */
#include "ovparamblock.h"

#include "krbytes.h"
#include "ovfloattext.h"
#include "ovfcsprotocolbase.h"

#include <climits>
#include <cmath>
#include <limits>

// Any value outside the listed types falls back to one byte.
int OvParamField::width() const
{
    switch (type) {
    case OvFieldType::U8:
    case OvFieldType::I8:
        return 1;
    case OvFieldType::U16:
    case OvFieldType::I16:
        return 2;
    case OvFieldType::U32:
    case OvFieldType::I32:
    case OvFieldType::F32:
        return 4;
    }
    return 1;
}

// A bit field adds only its own mask bits, low byte first as in the little-endian record: mask
// 0x0300 at offset 4 leaves byte 4 alone and ORs 0x03 into byte 5. A field the vehicle lacks
// covers nothing.
void OvParamField::coverIn(QByteArray &mask) const
{
    if (offset < 0)
        return;
    for (int k = 0; k < width() && offset + k < mask.size(); ++k) {
        const uchar bits = isBits() ? uchar((this->mask >> (8 * k)) & 0xFF) : uchar(0xFF);
        mask[offset + k] = char(uchar(mask.at(offset + k)) | bits);
    }
}

namespace {

// Index of the lowest set bit, so 0x30 gives 4; a zero mask gives 31.
int lowestBit(quint32 mask)
{
    int shift = 0;
    while (shift < 31 && !(mask & (1u << shift)))
        ++shift;
    return shift;
}

} // namespace

// Bit n of `vehicles` stands for type n. For type 2 with vehicleOffsets {2: 10} the offset becomes
// 10; a listed type missing from the map keeps the plain offset.
OvParamField OvParamField::forVehicle(int vehicleType) const
{
    OvParamField f = *this;
    // While the vehicle type is unknown, only fields every type has exist.
    const bool known = vehicleType >= 1 && vehicleType <= 3;
    const bool has = known ? (vehicles & (1u << vehicleType)) != 0
                           : vehicles == OvAllVehicles && vehicleOffsets.isEmpty();
    f.offset = has ? vehicleOffsets.value(vehicleType, offset) : -1;
    return f;
}

bool ovExactInt(double v, int &out)
{
    // The negated range test also rejects NaN, because every comparison with NaN is false.
    if (!(v >= double(INT_MIN) && v <= double(INT_MAX)) || v != std::trunc(v))
        return false;
    out = int(v);
    return true;
}

int ovBoundedInt(double v)
{
    if (std::isnan(v))
        return 0;
    // The value is rounded and clamped before the cast, so the conversion is never given a value
    // outside int.
    const double r = std::round(v);
    if (r <= double(INT_MIN))
        return INT_MIN;
    if (r >= double(INT_MAX))
        return INT_MAX;
    return int(r);
}

double OvParamField::minRaw() const
{
    // A bit field is an unsigned count from 0, whatever its word type.
    if (mask)
        return 0;
    switch (type) {
    case OvFieldType::U8:
    case OvFieldType::U16:
    case OvFieldType::U32:
        return 0;
    case OvFieldType::I8:
        return -128;
    case OvFieldType::I16:
        return -32768;
    case OvFieldType::I32:
        return -2147483648.0;
    case OvFieldType::F32:
        return -double(std::numeric_limits<float>::max());
    }
    return 0;
}

double OvParamField::maxRaw() const
{
    // The bits shifted down to bit 0: mask 0x30 gives a maximum of 3.
    if (mask)
        return double(mask >> lowestBit(mask));
    switch (type) {
    case OvFieldType::U8:
        return 255;
    case OvFieldType::I8:
        return 127;
    case OvFieldType::U16:
        return 65535;
    case OvFieldType::I16:
        return 32767;
    case OvFieldType::U32:
        return 4294967295.0;
    case OvFieldType::I32:
        return 2147483647.0;
    case OvFieldType::F32:
        return double(std::numeric_limits<float>::max());
    }
    return 0;
}

bool OvParamField::fits(double raw) const
{
    // A float record may hold NaN or an infinity; it travels unchanged.
    if (isFloat() && !std::isfinite(raw))
        return true;
    if (!std::isfinite(raw))
        return false;
    if (raw < minRaw() || raw > maxRaw())
        return false;
    // A finite value inside the range must also be whole unless the field is a plain float.
    return isFloat() || raw == std::trunc(raw);
}

double OvParamField::read(const QByteArray &record) const
{
    // A missing field or a record too short for it reads as 0 instead of failing.
    if (offset < 0 || offset + width() > record.size())
        return 0;
    const auto *p = reinterpret_cast<const uchar *>(record.constData()) + offset;
    if (mask) {
        quint32 word = 0;
        switch (width()) {
        case 1: word = KrBytes::getU8(p); break;
        case 2: word = KrBytes::getU16(p); break;
        default: word = KrBytes::getU32(p); break;
        }
        // Word 0x5A with mask 0x30 gives (0x10) >> 4 = 1.
        return double((word & mask) >> lowestBit(mask));
    }
    switch (type) {
    case OvFieldType::U8:
        return KrBytes::getU8(p);
    case OvFieldType::I8:
        return qint8(KrBytes::getU8(p));
    case OvFieldType::U16:
        return KrBytes::getU16(p);
    case OvFieldType::I16:
        return KrBytes::getI16(p);
    case OvFieldType::U32:
        return KrBytes::getU32(p);
    case OvFieldType::I32:
        return KrBytes::getI32(p);
    case OvFieldType::F32:
        return double(KrBytes::getF32(p));
    }
    return 0;
}

bool OvParamField::write(QByteArray &record, double raw) const
{
    if (offset < 0 || offset + width() > record.size() || !fits(raw))
        return false;
    auto *p = reinterpret_cast<uchar *>(record.data()) + offset;
    if (mask) {
        // Only the field's bits change; the others of the word stay.
        const quint32 bitsValue = (quint32(raw) << lowestBit(mask)) & mask;
        switch (width()) {
        case 1:
            p[0] = uchar((p[0] & ~mask) | bitsValue);
            break;
        case 2:
            KrBytes::putU16(p, quint16((KrBytes::getU16(p) & ~mask) | bitsValue));
            break;
        default:
            KrBytes::putU32(p, (KrBytes::getU32(p) & ~mask) | bitsValue);
            break;
        }
        return true;
    }
    switch (type) {
    case OvFieldType::U8:
    case OvFieldType::I8:
        // Negative values are stored in two's complement through qint64 and a byte mask, so -1 in
        // an I16 field becomes 0xFFFF.
        p[0] = uchar(qint64(raw) & 0xFF);
        break;
    case OvFieldType::U16:
    case OvFieldType::I16:
        KrBytes::putU16(p, quint16(qint64(raw) & 0xFFFF));
        break;
    case OvFieldType::U32:
    case OvFieldType::I32:
        KrBytes::putU32(p, quint32(qint64(raw) & 0xFFFFFFFF));
        break;
    case OvFieldType::F32:
        KrBytes::putF32(p, float(raw));
        break;
    }
    return true;
}

namespace {

// The whole rate k / period of a period that it gives back exactly; false
// for any other period.
bool wholeRate(double k, double period, double &rate)
{
    // The period must be whole and between 1 and k. With k = 1000, a period of 250 gives rate 4,
    // and 1000 / 4 = 250 gives it back; a period of 300 gives rate 3, and 1000 / 3 = 333 does not.
    if (!(period >= 1) || period != std::floor(period) || period > k)
        return false;
    rate = std::floor(k / period);
    return std::floor(k / rate) == period;
}

} // namespace

bool OvParamField::inFileForm(const QByteArray &record) const
{
    double rate = 0;
    // A field that is not a rate always has a file form.
    return !isRate() || wholeRate(rateOver, read(record), rate);
}

QString OvParamField::fileText(const QByteArray &record) const
{
    if (isRate()) {
        // A period without a whole rate goes with "VerNo" 0: its value is
        // no value.
        double rate = 0;
        return OvFloatText::numberText(wholeRate(rateOver, read(record), rate) ? rate : 0);
    }
    // An unscaled float is written as its shortest float text; any other value is multiplied by
    // fileScale and written as a number.
    if (isFloat() && fileScale == 1.0)
        return OvFloatText::floatText(float(read(record)));
    return OvFloatText::numberText(read(record) * fileScale);
}

QJsonValue OvParamField::fileJson(const QByteArray &record) const
{
    if (isRate()) {
        double rate = 0;
        return OvFloatText::numberJson(wholeRate(rateOver, read(record), rate) ? rate : 0);
    }
    if (isFloat() && fileScale == 1.0)
        return OvFloatText::floatJson(float(read(record)));
    return OvFloatText::numberJson(read(record) * fileScale);
}

bool OvParamField::standsForNoValue(double fileValue) const
{
    double raw = 0;
    // Only a rate field can turn a numeric file value down this way.
    return isRate() && !rawFromFile(fileValue, raw);
}

QString OvParamField::valueText(double raw) const
{
    const QString number = OvFloatText::numberText(raw * scale);
    return unit.isEmpty() ? number : number + QLatin1Char(' ') + unit;
}

QString OvParamField::ownItemText(double raw) const
{
    // A field that is not a rate shows its raw number in the combo's own item.
    if (!isRate())
        return OvFloatText::numberText(raw);
    // The rate a period stands for; a period of 0 has none.
    return raw > 0 && std::isfinite(raw) ? QString::number(rateOver / raw, 'g', 3)
                                         : QStringLiteral("-");
}

bool OvParamField::rawFromFile(double fileValue, double &raw) const
{
    if (isRate()) {
        // A whole rate of 1 .. k: the period k / rate.
        if (!(fileValue >= 1) || fileValue > rateOver || fileValue != std::floor(fileValue))
            return false;
        // With k = 1000, file rate 4 gives period 250 and rate 3 gives 333; the period is then
        // checked against the field's type.
        raw = std::floor(rateOver / fileValue);
        return raw >= 1 && fits(raw);
    }
    // A fileScale of 0 is treated as 1, so there is no division by zero.
    raw = fileScale != 0.0 ? fileValue / fileScale : fileValue;
    if (isFloat() && !flag) {
        // Rounded to the field's float first, so a file value that rounds
        // to the largest float fits; NaN and infinities come back as they
        // went.
        float f = 0;
        if (!OvFloatText::toFloat(raw, f))
            return false;
        raw = double(f);
        return true;
    }
    if (!std::isfinite(raw))
        return false;
    // A flag stores any value other than 0 as 1; other integers are rounded to the nearest whole
    // number before the range check.
    if (flag)
        raw = raw != 0.0 ? 1 : 0;
    else
        raw = std::round(raw);
    return fits(raw);
}

bool OvParamField::jsonNumberValue(const QJsonValue &value, double &out)
{
    return OvFloatText::fromJson(value, out);
}

std::function<int(const uchar *, int, QByteArray &)> OvParamCommand::fixedRecord(int size)
{
    return [size](const uchar *sub, int subLen, QByteArray &record) {
        // sub[0] is the reply id and sub[1] the record length: for size 8 the reply must be
        // exactly 10 bytes, with 8 in sub[1].
        if (subLen != 2 + size || sub[1] != size)
            return -1;
        record = QByteArray(reinterpret_cast<const char *>(sub) + 2, size);
        return 0;
    };
}

std::function<QByteArray(OVFcsProtocolBase *, int)> OvParamCommand::plainRead(
    const uchar *(OVFcsProtocolBase::*build)(uchar &len))
{
    // The record number is ignored, because the request takes no argument.
    return [build](OVFcsProtocolBase *p, int) {
        uchar len = 0;
        const uchar *sub = (p->*build)(len);
        return bytes(sub, len);
    };
}

OvParamCommand OvParamCommand::readOnly(const uchar *(OVFcsProtocolBase::*build)(uchar &len), int replyId,
                                        int size)
{
    OvParamCommand c;
    c.read = plainRead(build);
    c.readReplyId = replyId;
    c.parseRead = fixedRecord(size);
    return c;
}

OvParamLogLines OvParamLogLines::named(const QString &name)
{
    const QString words = name + QStringLiteral(" parameter");
    return phrased(words, words, words);
}

OvParamLogLines OvParamLogLines::namedSpaced(const QString &name)
{
    const QString words = name + QStringLiteral(" parameter");
    return phrased(words, words, words + QLatin1Char(' '));
}

OvParamLogLines OvParamLogLines::phrased(const QString &request, const QString &downloaded,
                                         const QString &uploaded)
{
    OvParamLogLines l;
    // Only "%1" is filled here; each "%s" stays in the line for the log writer to fill in order.
    l.download = QStringLiteral("Download %1[%s]").arg(request);
    l.upload = QStringLiteral("Upload %1[%s][%s]").arg(request);
    l.downloadOk = QStringLiteral("Successful to download %1[%s]").arg(downloaded);
    l.downloadFailed = QStringLiteral("Failed to download %1[%s]").arg(downloaded);
    l.uploadResult = QStringLiteral("%s to upload %1[%s]").arg(uploaded);
    return l;
}
