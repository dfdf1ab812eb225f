#include "ovsynccatalogue.h"

#include <algorithm>

namespace OvSyncCatalogue {

const QVector<OvSyncBlockEntry> &entries()
{
    static const QVector<OvSyncBlockEntry> table = [] {
        QVector<OvSyncBlockEntry> t;
        appendBlocks0005to0185(t);
        appendBlocks0186to0F05(t);
        appendBlocks0F06to0F19(t);
        std::stable_sort(t.begin(), t.end(), [](const OvSyncBlockEntry &a, const OvSyncBlockEntry &b) {
            return a.id < b.id;
        });
        for (OvSyncBlockEntry &e : t)
            if (e.lastId < e.id)
                e.lastId = e.id;
        return t;
    }();
    return table;
}

const OvSyncBlockEntry *find(int blockId)
{
    for (const OvSyncBlockEntry &e : entries())
        if (e.inFactory && e.covers(blockId))
            return &e;
    return nullptr;
}

QString channelName(int blockId)
{
    if (blockId >= 0x00D0 && blockId <= 0x00D9)
        return QStringLiteral("PWM%1").arg(blockId - 0xCF);
    // 0x00EA continues the SBUS numbering, so every channel has a name of its own.
    if (blockId >= 0x00DA && blockId <= 0x00EA)
        return QStringLiteral("SBUS%1").arg(blockId - 0xD9);
    if (blockId >= 0x00EB && blockId <= 0x00EF)
        return QStringLiteral("PWM%1").arg(blockId - 0xE0);
    return QString();
}

QString channelGroup(int blockId)
{
    if ((blockId >= 0x00D0 && blockId <= 0x00D9) || (blockId >= 0x00EB && blockId <= 0x00EF))
        return QStringLiteral("ActuatorPWMInfo");
    if (blockId >= 0x00DA && blockId <= 0x00E9)
        return QStringLiteral("MRActuatorSBUSInfo");
    return QString();
}

} // namespace OvSyncCatalogue
