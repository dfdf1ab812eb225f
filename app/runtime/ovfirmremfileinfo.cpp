#include "ovfirmremfileinfo.h"

OvFirmRemFileInfo::OvFirmRemFileInfo() = default;

OvFirmRemFileInfo::~OvFirmRemFileInfo()
{
    clearItems();
}

void OvFirmRemFileInfo::clearItems()
{
    qDeleteAll(items);
    items.clear();
}
