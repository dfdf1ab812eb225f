#ifndef IMSGHANDLER_H
#define IMSGHANDLER_H

#include "wirecodec_global.h"

// Receiver of every package a MsgLooper takes from its link.
//
// onReceive runs in the looper's thread, once per registered handler, with
// the whole frame (its length byte + 3 bytes) and ok false for a frame that
// failed its check. The bytes belong to the looper and are valid only during
// the call: an implementation copies what it keeps (usually into its own
// TelemetryQueue) and reaches the GUI thread through a queued signal.
class IMsgHandler
{
public:
    virtual ~IMsgHandler() = default;
    virtual void onReceive(const tdu1 *package, int length, bool ok) = 0;
};

#endif // IMSGHANDLER_H
