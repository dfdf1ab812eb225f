#ifndef KRCONFIGSOFTCFG_H
#define KRCONFIGSOFTCFG_H

#include "cfgstore_global.h"

#include <QtCore/QString>

class QDomElement;
class QDomDocument;

// Endpoint of a configuration-station peer ("configurationStation" section):
// children "host", "hostPort", "localPort".
class CFGSTORE_EXPORT KrConfigSoftCfg
{
public:
    KrConfigSoftCfg();

    virtual bool loadConfig(const QDomElement &element);
    virtual bool saveConfig(QDomElement &element, QDomDocument &document);

    QString host;          // "127.0.0.1" by default
    int hostPort = 6161;
    int localPort = 5161;
};

#endif // KRCONFIGSOFTCFG_H
