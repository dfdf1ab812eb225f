/*
 * Implements the single process-wide record of the connected controller. The device code is mapped
 * to a hardware family through a lookup table. The stored version is compared with a given one
 * field by field. A 16-byte mark is copied in and formatted for display; until that happens, the
 * text is a placeholder.
 */
#include "ovstratelinstance.h"

#include "krbytes.h"

#include <cstring>

namespace {

// Hardware family of the device codes 6..82, indexed by code - 6. Every code
// outside the table belongs to family 0.
const int kFirstDeviceCode = 6;
const uchar kDeviceFamily[77] = {
    6, 6, 6,                            //  6 ..  8
    2, 2, 2,                            //  9 .. 11
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,       // 12 .. 21
    2,                                  // 22
    1, 1, 1, 1,                         // 23 .. 26
    0, 0, 0, 0, 0, 0,                   // 27 .. 32
    3, 3, 3,                            // 33 .. 35
    0, 0, 0, 0, 0,                      // 36 .. 40
    5, 5, 5,                            // 41 .. 43
    0, 0, 0,                            // 44 .. 46
    4, 4, 4,                            // 47 .. 49
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,       // 50 .. 59
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,       // 60 .. 69
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,       // 70 .. 79
    7, 7, 7,                            // 80 .. 82
};
const int kDeviceFamilyCount = int(sizeof kDeviceFamily);
static_assert(sizeof kDeviceFamily == 77, "device family table covers the codes 6..82");

// Three-way comparison: 1 when stored is larger, -1 when smaller, 0 when equal.
int compareNumber(int stored, int given)
{
    return stored > given ? 1 : (stored < given ? -1 : 0);
}

} // namespace

OvStratelInstance *OvStratelInstance::instance()
{
    // A function-local static is built on the first call, with thread-safe initialisation, and
    // lives until exit, so every caller shares one object.
    static OvStratelInstance state;
    return &state;
}

OvStratelInstance::OvStratelInstance() = default;

OvStratelInstance::~OvStratelInstance() = default;

int OvStratelInstance::hardwareType() const
{
    // For example, device code 23 gives index 17, which the table maps to family 1. Codes below 6
    // give a negative index and codes above 82 run past the table; both fall to family 0.
    const int index = int(m_firmwareVersion.deviceCode) - kFirstDeviceCode;
    if (index < 0 || index >= kDeviceFamilyCount)
        return 0;
    return kDeviceFamily[index];
}

int OvStratelInstance::compareFirmwareVersion(int major, int minor, int patch) const
{
    // Major decides first. Stored 2.0.0 against 1.9.9 returns 1 without reading minor or patch.
    if (int c = compareNumber(m_firmwareVersion.major, major))
        return c;
    if (int c = compareNumber(m_firmwareVersion.minor, minor))
        return c;
    return compareNumber(m_firmwareVersion.patch, patch);
}

void OvStratelInstance::setPlaneMark(const uchar mark[16])
{
    // A null mark leaves the previous mark and its validity unchanged.
    if (!mark)
        return;
    // Always copies 16 bytes, so the caller must supply at least that many.
    std::memcpy(planeMark, mark, sizeof planeMark);
    planeMarkValid = true;
}

QString OvStratelInstance::planeMarkText() const
{
    if (!planeMarkValid)
        return QStringLiteral("--");
    // Placeholders take, in order: bytes 2..5 read as one 32-bit value, bytes 0 and 1, bytes 8..9
    // read as one 16-bit value, byte 6 plus 2000, and byte 7.
    return QStringLiteral("%1: %2-%3-%4, %5 - %6")
        .arg(KrBytes::getU32(planeMark + 2))
        .arg(int(planeMark[0]))
        .arg(int(planeMark[1]))
        .arg(KrBytes::getU16(planeMark + 8))
        .arg(2000 + int(planeMark[6]))
        .arg(int(planeMark[7]));
}
