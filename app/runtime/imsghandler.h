#ifndef IMSGHANDLER_H
#define IMSGHANDLER_H

#include "wirecodec_global.h"

#include <QtCore/QtGlobal>

// Receiver of every package a MsgLooper takes from its link.
//
// onReceive runs in the looper's thread, once per registered handler, with
// the whole frame (its length byte + 3 bytes) and ok false for a frame that
// failed its check. The bytes belong to the looper and are valid only during
// the call: an implementation copies what it keeps (usually into its own
// TelemetryQueue) and reaches the GUI thread through a queued signal.
//
// The looper calls onReceiveAnswers(), which also says which parameter
// replies of the package answer a request in transfer on the link
// (`answered`, bit i for subframe i: OvTransferLedger::take(), the same for
// every handler of the package). A handler that takes replies only for
// requests of its own keeps the default, which is onReceive().
class IMsgHandler
{
public:
    virtual ~IMsgHandler() = default;
    virtual void onReceive(const tdu1 *package, int length, bool ok) = 0;
    virtual void onReceiveAnswers(const tdu1 *package, int length, bool ok, quint32 answered)
    {
        Q_UNUSED(answered)
        onReceive(package, length, ok);
    }
};

#endif // IMSGHANDLER_H
