#ifndef KRUDPCTRLCONFIG_H
#define KRUDPCTRLCONFIG_H

#include "krctrlconfigbase.h"

#include <QtCore/QString>

// UDP link settings: children "host", "hostPort", "localPort", "thread".
// Ports outside 0..65535 in a file are refused (the member keeps its value).
class CFGSTORE_EXPORT KrUdpCtrlConfig : public KrCtrlConfigBase
{
public:
    KrUdpCtrlConfig();
    ~KrUdpCtrlConfig() override;

    bool loadConfig(const QDomElement &element) override;
    bool saveConfig(QDomElement &element, QDomDocument &document) override;

    QString host;          // remote address (flight controller or multicast group)
    int hostPort = 6160;   // remote UDP port
    int localPort = 6160;  // local UDP port the station binds
    bool thread = false;   // thread flag handed to the link controller
};

#endif // KRUDPCTRLCONFIG_H
