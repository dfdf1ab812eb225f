/*
 * Builds the block table once and answers lookups by id. find() takes only entries the factory
 * builds, while titles fall back to any covering entry. Channel ids are resolved through their
 * entry's runs into a number, a name and a group.
 */
#include "ovsynccatalogue.h"

#include <QtCore/QCoreApplication>

#include <algorithm>

namespace OvSyncCatalogue {

const QVector<OvSyncBlockEntry> &entries()
{
    // A function-local static, built on the first call; C++ runs its initialisation once, even
    // with concurrent callers.
    static const QVector<OvSyncBlockEntry> table = [] {
        QVector<OvSyncBlockEntry> t;
        appendBlocks0005to0185(t);
        appendBlocks0186to0F05(t);
        appendBlocks0F06to0F19(t);
        // stable_sort keeps entries with equal ids in append order, so the scans below return the
        // first one appended.
        std::stable_sort(t.begin(), t.end(), [](const OvSyncBlockEntry &a, const OvSyncBlockEntry &b) {
            return a.id < b.id;
        });
        // Raises lastId to at least id, so covers() matches the entry's own id.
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

namespace {

// The entry the catalogue titles a block id by: the factory's, else the
// first that covers it.
const OvSyncBlockEntry *titled(int blockId)
{
    if (const OvSyncBlockEntry *e = find(blockId))
        return e;
    for (const OvSyncBlockEntry &e : entries())
        if (e.covers(blockId))
            return &e;
    return nullptr;
}

const OvSyncChannelRun *channelRun(int blockId)
{
    const OvSyncBlockEntry *e = find(blockId);
    if (!e)
        return nullptr;
    for (const OvSyncChannelRun &run : e->channels)
        if (blockId >= run.first && blockId <= run.last)
            return &run;
    return nullptr;
}

} // namespace

QString title(int blockId)
{
    // 0x00D2 lies in the run 0x00D0..0x00D9 with firstNumber 1, so %1 becomes 1 + 2 = 3.
    if (const OvSyncChannelRun *run = channelRun(blockId))
        return QCoreApplication::translate(titleContext, run->titleKey)
            .arg(run->firstNumber + blockId - run->first);
    const OvSyncBlockEntry *e = titled(blockId);
    return e ? QCoreApplication::translate(titleContext, e->titleKey) : QString();
}

QString channelName(int blockId)
{
    const OvSyncChannelRun *run = channelRun(blockId);
    // 0x00EA is a run of its own starting at 17: "SBUS" + (17 + 0) gives SBUS17.
    return run ? QString::fromLatin1(run->name) + QString::number(run->firstNumber + blockId - run->first)
               : QString();
}

QString channelGroup(int blockId)
{
    const OvSyncChannelRun *run = channelRun(blockId);
    return run ? QString::fromLatin1(run->group) : QString();
}

} // namespace OvSyncCatalogue
