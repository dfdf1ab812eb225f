#ifndef KRPROTOCOLPLUGINFACTORY_H
#define KRPROTOCOLPLUGINFACTORY_H

#include "wirecodec_global.h"

#include <QtCore/QString>

class KrProtocolBase;
class TelemetryBase;

// Singleton factory of protocol and telemetry objects; the
// program creates one protocol object per looper through
// createInstance(PROTOCOL_TYPE). Holds no data; every object it returns
// belongs to the caller.
class WIRECODEC_EXPORT KrProtocolPluginFactory
{
public:
    static KrProtocolPluginFactory *instance();

    // 1 Mr, 2 Fw, 3 Qp, 4 engine, 5 SBUS; init() is called before return.
    // Any other value: null.
    KrProtocolBase *createInstance(PROTOCOL_TYPE type);
    // "KrProtocolOrvaneBase", "KrPropellersProtocol", "KrQPProtocol",
    // "KrEngineProtocol" (case-sensitive); else null. init() is not called.
    KrProtocolBase *createInstance(const QString &name);
    // 1 Mr, 2 Fw, 3 Qp telemetry record; else null.
    TelemetryBase *createTelemetryInstance(PROTOCOL_TYPE type);

private:
    KrProtocolPluginFactory() = default;
    Q_DISABLE_COPY(KrProtocolPluginFactory)
};

#endif // KRPROTOCOLPLUGINFACTORY_H
