#ifndef OVSUBFRAMES_H
#define OVSUBFRAMES_H

#include "krprotocolbase.h"

#include <QtCore/QByteArray>

// Walks the subframes of one whole received package, from subframe `first`
// on, and hands each to `visit(sub, subLen)` with its true size (id and
// length byte included). Every subframe is bounded by the bytes the package
// holds: one that claims more ends the walk, so nothing past the package is
// ever read. `visit` returns false to stop early.
template <class Visit>
void ovForEachSubframe(const QByteArray &package, int first, Visit visit)
{
    const auto *frame = reinterpret_cast<const uchar *>(package.constData());
    const int size = package.size();
    const int n = KrProtocolBase::getFrameNum(frame, size);
    for (int i = first; i < n; ++i) {
        uchar len = 0;
        const uchar *sub = KrProtocolBase::getFrameAt(frame, size, uchar(i), len);
        if (!sub || sub + 2 > frame + size)
            return;
        const int subLen = sub[1] + 2;
        if (sub + subLen > frame + size)
            return;
        if (!visit(sub, subLen))
            return;
    }
}

#endif // OVSUBFRAMES_H
