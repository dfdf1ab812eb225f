#ifndef FAKELINK_H
#define FAKELINK_H

// A flight controller in-process for page tests: a looper without a thread
// or socket, and the simulator's request/reply core behind it. pump() takes
// what the pages queued, lets the simulator answer and hands every reply to
// the looper's handlers in the calling thread, so a whole exchange runs
// synchronously.

#include "msglooper.h"
#include "simcontroller.h"
#include "simframelink.h"

#include "ovfcsprotocolbase.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>

namespace apptest {

class FakeLink
{
public:
    explicit FakeLink(int vehicleType, int deviceCode = 0, quint32 seed = 1)
        : sim(vehicleType,
              deviceCode ? deviceCode : SimController::defaultDeviceCode(vehicleType),
              SimController::Version{2, 3, 4}, seed)
    {
        looper.configure(nullptr, PROTOCOL_TYPE(vehicleType), COMM_DEVICE_TYPE_UDP, nullptr, 1,
                         nullptr, 0);
    }

    OVFcsProtocolBase *protocol() const
    {
        return dynamic_cast<OVFcsProtocolBase *>(looper.protocol);
    }

    // Sends queued requests (every one, or at most `limit`, including those
    // queued by the replies); returns how many went out.
    int pump(int limit = -1)
    {
        int sentNow = 0;
        while (limit < 0 || sentNow < limit) {
            const QByteArray message = looper.sendRing.pop();
            if (message.isEmpty())
                break;
            ++sentNow;
            sent.append(message);
            const QList<QByteArray> replies = sim.handleFrame(framer.wrap(message));
            for (const QByteArray &reply : replies)
                looper.dispatchPackage(reply, true);
        }
        return sentNow;
    }

    // Takes queued requests without answering them.
    int drop()
    {
        int n = 0;
        while (!looper.sendRing.pop().isEmpty())
            ++n;
        return n;
    }

    // Requests of one id sent so far.
    int sentOf(int id) const
    {
        int n = 0;
        for (const QByteArray &m : sent)
            n += !m.isEmpty() && uchar(m.at(0)) == id;
        return n;
    }

    MsgLooper looper;
    SimController sim;
    SimFrameLink framer;
    QList<QByteArray> sent;
};

} // namespace apptest

#endif // FAKELINK_H
