#include "ovparamsyncfactory.h"

#include "ovparamsyncbase.h"

OvParamSyncFactory *OvParamSyncFactory::instance()
{
    static OvParamSyncFactory factory;
    return &factory;
}

OvParamSyncBase *OvParamSyncFactory::create(int blockId, int vehicleType)
{
    const OvSyncBlockSpec *spec = OvSyncCatalogue::find(blockId);
    if (!spec)
        return nullptr;
    if (spec->lastId != spec->id)
        return new Ov00D0PwmSBusActuatorParamSync(vehicleType, blockId);
    return new OvParamSyncBase(spec, blockId);
}

OvParamSyncBase *OvParamSyncFactory::createParamSync(int blockId)
{
    return create(blockId, 0);
}

OvParamSyncBase *OvParamSyncFactory::createParamSyncForVehicle(int blockId, int vehicleType)
{
    OvParamSyncBase *block = create(blockId, vehicleType);
    if (block && !block->supportsVehicle(vehicleType)) {
        delete block;
        return nullptr;
    }
    return block;
}
