#ifndef KRPROTOCOLFACTORY_H
#define KRPROTOCOLFACTORY_H

#include "wirecodec_global.h"

#include <QtCore/QString>

class KrProtocolBase;

// Singleton factory by registry name. Holds no data.
class WIRECODEC_EXPORT KrProtocolFactory
{
public:
    static KrProtocolFactory *instance();

    // "KrEngineProtocol" -> KrEngineProtocol, "KrPropellersProtocol" ->
    // OVFcsMrProtocol, anything else null (case-sensitive). init() is not
    // called; the caller owns the object.
    KrProtocolBase *createInstance(const QString &name);

private:
    KrProtocolFactory() = default;
    Q_DISABLE_COPY(KrProtocolFactory)
};

#endif // KRPROTOCOLFACTORY_H
