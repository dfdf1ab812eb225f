#ifndef KRHEARTBEATCONFIG_H
#define KRHEARTBEATCONFIG_H

#include "cfgstore_global.h"

class QDomElement;
class QDomDocument;

// "heartbeat" section: children "autoSend", "interval", "times",
// "lostTimeout". The store writes it but never reads it back.
class CFGSTORE_EXPORT KrHeartbeatConfig
{
public:
    KrHeartbeatConfig();

    virtual bool loadConfig(const QDomElement &element);
    virtual bool saveConfig(QDomElement &element, QDomDocument &document);

    bool autoSend = true;
    int interval = 200;
    int times = 50;
    int lostTimeout = 10000;
};

#endif // KRHEARTBEATCONFIG_H
