/*
 * Builds block objects by id from the catalogue entry that find() returns; the vehicle variant
 * deletes a block its vehicle does not support and returns null instead.
 */
#include "ovparamsyncfactory.h"

#include "ovparamsyncbase.h"

OvParamSyncFactory *OvParamSyncFactory::instance()
{
    static OvParamSyncFactory factory;
    return &factory;
}

OvParamSyncBase *OvParamSyncFactory::create(int blockId, int vehicleType)
{
    const OvSyncBlockEntry *entry = OvSyncCatalogue::find(blockId);
    if (!entry)
        return nullptr;
    // An entry spanning several ids is the channel class, built with the vehicle type and the id.
    if (entry->lastId != entry->id)
        return new Ov00D0PwmSBusActuatorParamSync(vehicleType, blockId);
    return new OvParamSyncBase(entry, blockId);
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
