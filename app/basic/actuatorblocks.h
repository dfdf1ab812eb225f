#ifndef ACTUATORBLOCKS_H
#define ACTUATORBLOCKS_H

#include "ovparamblock.h"

#include <QtCore/QVector>

class OvParamPage;

// Blocks the pages of the basic configuration tab share: actuator travel
// fields, the PWM output voltage and the D-BUS control assignment.

// The five fields of an actuator travel record (9 bytes: PosMax, PosMid,
// PosMin, the direction byte named `directionName` (0 forward, 1 reverse)
// and Unload), edited in the form's spinBox_Actuator_<prefix>_<Row>Value
// spin boxes and cmb_Actuator_<prefix>_DirectionValue, each with its range
// label, its limits element being limitPrefix + "Max", "Mid", "Min",
// "Unload".
QVector<OvParamField> actuatorFields(const QString &prefix, const QString &directionName,
                                     const QString &limitPrefix);

// The PWM output voltage of three output groups (CH1-8, CH9-14, the photo
// output), read and set through the command pair 0x6D/0x6C on boards of
// hardware family 4 or 5: the block of the actuator pages of every vehicle
// type. Its form widgets are groupBox_PWMVOLT, the three combo boxes
// cmb_PWMVOLTCH18Value, cmb_PWMVOLTCH914Value and cmb_PWMVOLTCHPhotoValue,
// the lamp label_PWMVOLTRxDataIcon and the buttons btn_PWMVOLTDownload and
// btn_PWMVOLTUpload. The replies are parsed by the page's protocol object.
// `titleKey` is the block's title id in the page's translation context.
OvParamBlock pwmVoltageBlock(const OvParamPage *page, uint vehicles, const QString &titleKey);

// The control assignment of the 32 D-BUS outputs (blocks 0x0E00..0x0E1F,
// `length` bytes each on the vehicle types of `vehicles`): a grid in the
// form's group gpbDBusCtrlAssign with the lamp labDBusCaRxDataIcon, the
// buttons btnDBusCaDownload and btnDBusCaUpload and the bar pbDBus, one
// section "DBUS_<n>" per output straight in the page's element (object). The
// buttons walk the outputs, each request waiting `timeoutMs` and sent at
// most four times; in a batch every output is an item of its own. The
// fields are the page's; `titleKey` is the block's title id in the page's
// translation context.
OvParamBlock dbusAssignBlock(uint vehicles, int length, int timeoutMs, const QString &titleKey);

#endif // ACTUATORBLOCKS_H
