/*
 * Creates protocol and telemetry objects either by numeric protocol type or by registry name.
 * Type-based creation runs init() on the new protocol, while name-based creation does not. The
 * caller owns every returned object.
 */
#include "krprotocolpluginfactory.h"

#include "krengineprotocol.h"
#include "krprotocolorvanebase.h"
#include "ovfcsfwprotocol.h"
#include "ovfcsmrprotocol.h"
#include "ovfcsqpprotocol.h"
#include "ovfcstelemetrydata.h"
#include "sbusprotocol.h"

KrProtocolPluginFactory *KrProtocolPluginFactory::instance()
{
    static KrProtocolPluginFactory factory;
    return &factory;
}

KrProtocolBase *KrProtocolPluginFactory::createInstance(PROTOCOL_TYPE type)
{
    KrProtocolBase *protocol = nullptr;
    // Engine and SBUS types are compared in default against their PROTOCOLTYPE constants, which
    // are defined out of line and so cannot serve as case labels.
    switch (int(type)) {
    case PROTOCOL_TYPE_MR:
        protocol = new OVFcsMrProtocol();
        break;
    case PROTOCOL_TYPE_FW:
        protocol = new OVFcsFwProtocol();
        break;
    case PROTOCOL_TYPE_QP:
        protocol = new OVFcsQpProtocol();
        break;
    default:
        if (int(type) == KrEngineProtocol::PROTOCOLTYPE)
            protocol = new KrEngineProtocol();
        else if (int(type) == SBusProtocol::PROTOCOLTYPE)
            protocol = new SBusProtocol();
        break;
    }
    // This is the only path in this file that initialises the protocol before returning it.
    if (protocol)
        protocol->init();
    return protocol;
}

KrProtocolBase *KrProtocolPluginFactory::createInstance(const QString &name)
{
    // Names are tried in this order; the fixed-wing and SBUS names are not accepted.
    if (name == KrProtocolOrvaneBase::PROT_TYPE)
        return new KrProtocolOrvaneBase();
    if (name == OVFcsMrProtocol::PROT_TYPE)
        return new OVFcsMrProtocol();
    if (name == OVFcsQpProtocol::PROT_TYPE)
        return new OVFcsQpProtocol();
    if (name == KrEngineProtocol::PROT_TYPE)
        return new KrEngineProtocol();
    return nullptr;
}

TelemetryBase *KrProtocolPluginFactory::createTelemetryInstance(PROTOCOL_TYPE type)
{
    // Only the three flight-controller types get telemetry data; engine, SBUS and any other type
    // give null.
    switch (int(type)) {
    case PROTOCOL_TYPE_MR:
        return new OVFcsMrTelemetryData();
    case PROTOCOL_TYPE_FW:
        return new OVFcsFwTelemetryData();
    case PROTOCOL_TYPE_QP:
        return new OVFcsQpTelemetryData();
    default:
        return nullptr;
    }
}
