/*
 * Maps a registry name to a new protocol object, or null; the single stateless factory is a
 * function-local static built on first use.
 */
#include "krprotocolfactory.h"

#include "krengineprotocol.h"
#include "ovfcsmrprotocol.h"

KrProtocolFactory *KrProtocolFactory::instance()
{
    static KrProtocolFactory factory;
    return &factory;
}

KrProtocolBase *KrProtocolFactory::createInstance(const QString &name)
{
    if (name == KrEngineProtocol::PROT_TYPE)
        return new KrEngineProtocol();
    if (name == OVFcsMrProtocol::PROT_TYPE)
        return new OVFcsMrProtocol();
    return nullptr;
}
