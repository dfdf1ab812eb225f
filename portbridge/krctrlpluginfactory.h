#ifndef KRCTRLPLUGINFACTORY_H
#define KRCTRLPLUGINFACTORY_H

#include "portbridge_global.h"

#include <QtCore/QString>

class KrBaseCtrl;
class KrCtrlConfigBase;

// Creates link controllers. Every controller is returned closed, without a
// parent; the caller hands it the protocol, connects its signals, starts it,
// and deletes it after close().
class PORTBRIDGE_EXPORT KrCtrlPluginFactory
{
public:
    static KrCtrlPluginFactory *instance();

    // A controller set up from link settings: a KrUdpCtrlConfig for
    // COMM_DEVICE_TYPE_UDP, a KrSerialCtrlConfig for COMM_DEVICE_TYPE_SERIAL.
    // Null for another type, a null configuration or one of the wrong kind.
    KrBaseCtrl *createInstance(COMM_DEVICE_TYPE type, KrCtrlConfigBase *config);
    // "KrSerialCtrl" or "KrUdpCtrl" (case-sensitive), without settings;
    // null for any other name.
    KrBaseCtrl *createInstance(const QString &name);

private:
    KrCtrlPluginFactory() = default;
    Q_DISABLE_COPY(KrCtrlPluginFactory)
};

#endif // KRCTRLPLUGINFACTORY_H
