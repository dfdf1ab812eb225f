#ifndef KRPROTOCOLCONFIGBASE_H
#define KRPROTOCOLCONFIGBASE_H

#include "cfgstore_global.h"

#include <QtCore/QString>

class QDomElement;

// Protocol section kept in the attribute "type" of its element. The text is
// kept as read so that saving gives the attribute back unchanged; the store
// itself reads the protocol section directly.
class CFGSTORE_EXPORT KrProtocolConfigBase
{
public:
    KrProtocolConfigBase();

    virtual bool loadConfig(const QDomElement &element);
    virtual bool saveConfig(QDomElement &element);

    QString type;          // empty until loaded
};

#endif // KRPROTOCOLCONFIGBASE_H
