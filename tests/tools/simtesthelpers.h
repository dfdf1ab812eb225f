#ifndef SIMTESTHELPERS_H
#define SIMTESTHELPERS_H

// The station's side of the link for the simulator tests: requests are built
// and replies parsed with the wire library's own vehicle protocol classes.
// Each request builder copies the builder's result right after the call (the
// length is an out-parameter of the same call).

#include "ovfcsfwprotocol.h"
#include "ovfcsmrprotocol.h"
#include "ovfcsqpprotocol.h"
#include "simframelink.h"
#include "wiretestsupport.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>

#include <memory>

namespace simtest {

inline std::unique_ptr<OVFcsProtocolBase> makeProtocol(int vehicleType)
{
    std::unique_ptr<OVFcsProtocolBase> p;
    switch (vehicleType) {
    case 1: p.reset(new OVFcsMrProtocol); break;
    case 2: p.reset(new OVFcsFwProtocol); break;
    case 3: p.reset(new OVFcsQpProtocol); break;
    default: return p;
    }
    p->init();
    return p;
}

inline QByteArray versionRequest(OVFcsProtocolBase &proto)
{
    uchar len = 0;
    const uchar *p = proto.getFcsVersion(len);
    return wiretest::bytes(p, len);
}

inline QByteArray downloadRequest(OVFcsProtocolBase &proto, uint id, uint vehicleType)
{
    uchar len = 0;
    const uchar *p = proto.downloadCtrlPara(id, vehicleType, len);
    return wiretest::bytes(p, len);
}

inline QByteArray uploadRequest(OVFcsProtocolBase &proto, uint id, uint vehicleType,
                                const QByteArray &data)
{
    uchar len = 0;
    const uchar *p = proto.uploadCtrlPara(id, vehicleType, wiretest::u(data), uchar(data.size()), len);
    return wiretest::bytes(p, len);
}

inline QByteArray saveRequest(OVFcsProtocolBase &proto)
{
    uchar len = 0;
    const uchar *p = proto.saveParam(len);
    return wiretest::bytes(p, len);
}

inline QByteArray restoreRequest(OVFcsProtocolBase &proto)
{
    uchar len = 0;
    const uchar *p = proto.loadDefaultParam(len);
    return wiretest::bytes(p, len);
}

// A whole frame as the station's looper sends it.
inline QByteArray frameOf(const QByteArray &subframes)
{
    SimFrameLink link;
    return link.wrap(subframes);
}

// Every subframe after the leading one, over all given frames.
inline QList<QByteArray> replySubframes(const QList<QByteArray> &frames)
{
    QList<QByteArray> out;
    for (const QByteArray &f : frames) {
        const QList<QByteArray> subs = SimFrameLink::subframes(f);
        out += subs.mid(1);
    }
    return out;
}

} // namespace simtest

#endif // SIMTESTHELPERS_H
