#ifndef OVPARAMSYNCFACTORY_H
#define OVPARAMSYNCFACTORY_H

class OvParamSyncBase;

// Makes block objects by id from the catalogue; the caller owns the result.
class OvParamSyncFactory
{
public:
    static OvParamSyncFactory *instance();

    // The block's object (a channel object for 0x00D0..0x00EF, with vehicle
    // type 0); null for an id the catalogue does not build.
    OvParamSyncBase *createParamSync(int blockId);
    // The same, returned only when the block exists for the vehicle type.
    OvParamSyncBase *createParamSyncForVehicle(int blockId, int vehicleType);

private:
    OvParamSyncFactory() = default;
    OvParamSyncBase *create(int blockId, int vehicleType);
};

#endif // OVPARAMSYNCFACTORY_H
