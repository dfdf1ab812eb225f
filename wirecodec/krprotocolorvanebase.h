#ifndef KRPROTOCOLORVANEBASE_H
#define KRPROTOCOLORVANEBASE_H

#include "krprotocolbase.h"

// Plain concrete protocol with the default header 0xFFFF.
class WIRECODEC_EXPORT KrProtocolOrvaneBase : public KrProtocolBase
{
public:
    static const QString PROT_TYPE; // "KrProtocolOrvaneBase"

    KrProtocolOrvaneBase();
    ~KrProtocolOrvaneBase() override;

    // A new object carrying this object's parser state (what assign copies);
    // owned by the caller.
    KrProtocolBase *clone() override;
    QString getOutputString() const override;
};

#endif // KRPROTOCOLORVANEBASE_H
