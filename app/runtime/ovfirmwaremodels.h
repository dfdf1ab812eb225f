#ifndef OVFIRMWAREMODELS_H
#define OVFIRMWAREMODELS_H

#include "ovfcsrecords.h"

#include <QtCore/QString>
#include <QtCore/QVector>

// The station's one table of flight-controller firmware models: the device
// code a controller reports in its version record, and the model name the
// station shows for it ("R7 MR GNC"). The vehicle tag in a name ("MR", "FW",
// "QP") is the vehicle type the firmware flies; no other word of a name holds
// one of the tags. The names are translation identifiers of the firmware
// version page's context.
struct OvFirmwareModel
{
    int deviceCode;
    const char *name;
};

namespace OvFirmwareModels {

// Translation context of the names.
extern const char *const Context; // "GNCVerInfoPageForm"

// Every model, in the order a text is searched for the names.
const QVector<OvFirmwareModel> &table();

// The translated model name of a device code; the translated "UNKNOWN GNC"
// for a code the table does not list.
QString name(int deviceCode);

// The device code of the first translated model name found anywhere in the
// text (case-sensitive); -1 when none is.
int deviceCodeOf(const QString &text);

// The vehicle type (1 multirotor, 2 fixed wing, 3 quad-plane) named by a
// text's vehicle tag: "MR" before "FW" before "QP"; 0 for a text without one.
int vehicleTypeOf(const QString &text);

// The vehicle type of a device code, from its (untranslated) model name; 0
// for a code the table does not list.
int vehicleType(int deviceCode);

// The version text of a version record: "[<model name>]<major>.<minor>.<patch>".
QString versionText(const tVer &version);

} // namespace OvFirmwareModels

#endif // OVFIRMWAREMODELS_H
