// Block objects of this range.

#include "ovsynccatalogue.h"

using F = OvParamField;

namespace OvSyncCatalogue {

void appendBlocks0F06to0F19(QVector<OvSyncBlockSpec> &out)
{
    Q_UNUSED(out);
}

} // namespace OvSyncCatalogue
