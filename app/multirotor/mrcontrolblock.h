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

// The algorithm block of the overload pages ("OLCAlg", 1 byte): velocity
// or overload control, the item of "cmb_OLCAlgValue", in the group
// "groupBox_MROLCAlgPara" with its lamp and buttons.
inline OvParamBlock mrAlgorithmBlock(const char *titleKey, uint id)
{
    OvParamBlock b = mrControlBlock("OLCAlg", titleKey, id, 1);
    b.group = QStringLiteral("groupBox_MROLCAlgPara");
    b.useWidgets(QStringLiteral("MROLCAlg"));
    b.fields = {OvParamField::u8(QStringLiteral("Alg"), 0).combo(QStringLiteral("cmb_OLCAlgValue"))};
    return b;
}

#endif // MRCONTROLBLOCK_H
