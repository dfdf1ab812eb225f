#ifndef MRCONTROLBLOCK_H
#define MRCONTROLBLOCK_H

#include "ovparamblock.h"

// A parameter block of the multirotor control pages: multirotors and
// quad-planes keep it under one id and length.
inline OvParamBlock mrControlBlock(const char *key, const char *titleKey, uint id, int length)
{
    OvParamBlock b;
    b.key = QLatin1String(key);
    b.titleKey = QLatin1String(titleKey);
    b.vehicles = OvMR | OvQP;
    b.id = id;
    b.length = length;
    return b;
}

#endif // MRCONTROLBLOCK_H
