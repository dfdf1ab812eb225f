// Block objects of this range.

#include "ovsynccatalogue.h"

using F = OvParamField;

namespace OvSyncCatalogue {

void appendBlocks0186to0F05(QVector<OvSyncBlockSpec> &out)
{
    Q_UNUSED(out);
}

} // namespace OvSyncCatalogue
