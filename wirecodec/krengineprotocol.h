#ifndef KRENGINEPROTOCOL_H
#define KRENGINEPROTOCOL_H

#include "krprotocolbase.h"

// Engine link protocol: the frame codec of KrProtocolBase with
// the header 0x5A44 (bytes 44 5A) and a text rendering of the engine record
// carried by the first subframe of the frame in the receive accumulator.
class WIRECODEC_EXPORT KrEngineProtocol : public KrProtocolBase
{
public:
    static const QString PROT_TYPE; // "KrEngineProtocol"
    static const int PROTOCOLTYPE;  // 4
    enum : ushort { ENGINE_HEADER = 0x5A44 };

    KrEngineProtocol();
    ~KrEngineProtocol() override;

    KrProtocolBase *clone() override;
    bool isHeaderDataChanged() override;
    QString getOutputString() const override;
};

#endif // KRENGINEPROTOCOL_H
