/*
 * Builds link controllers either from link settings or bare from a type name. The device type
 * picks the controller class, and dynamic_cast checks that the settings object is of the matching
 * kind, which also rejects a null configuration. Settings are copied in through the controller's
 * setters, so a refused value such as a malformed host or an out-of-range port only logs a warning
 * and leaves the default in place. The factory is a function-local static.
 */
#include "krctrlpluginfactory.h"

#include "krserialctrl.h"
#include "krudpctrl.h"

#include "krserialctrlconfig.h"
#include "krudpctrlconfig.h"

#include <QtCore/QDebug>

KrCtrlPluginFactory *KrCtrlPluginFactory::instance()
{
    static KrCtrlPluginFactory factory;
    return &factory;
}

KrBaseCtrl *KrCtrlPluginFactory::createInstance(COMM_DEVICE_TYPE type, KrCtrlConfigBase *config)
{
    switch (type) {
    case COMM_DEVICE_TYPE_UDP: {
        const auto *udp = dynamic_cast<const KrUdpCtrlConfig *>(config);
        if (!udp) {
            qWarning("krctrlpluginfactory: a UDP link needs UDP link settings, none created");
            return nullptr;
        }
        auto *ctrl = new KrUdpCtrl();
        // The name is display text only; the address actually used for sending is set by
        // setHostAddress() on the next line.
        ctrl->setName(udp->host);
        ctrl->setHostAddress(udp->host); // a malformed host is refused and reported
        ctrl->hostPort = udp->hostPort;
        ctrl->setPort(udp->localPort);
        ctrl->setThread(udp->thread);
        return ctrl;
    }
    case COMM_DEVICE_TYPE_SERIAL: {
        const auto *serial = dynamic_cast<const KrSerialCtrlConfig *>(config);
        if (!serial) {
            qWarning("krctrlpluginfactory: a serial link needs serial link settings, none created");
            return nullptr;
        }
        auto *ctrl = new KrSerialCtrl();
        ctrl->setName(serial->com);
        ctrl->setPort(serial->baud);
        ctrl->dataBits = serial->databits;
        ctrl->parity = serial->parity;
        ctrl->stopBits = serial->stopbits;
        ctrl->timeout = serial->timeout;
        ctrl->setThread(serial->thread);
        return ctrl;
    }
    }
    return nullptr;
}

KrBaseCtrl *KrCtrlPluginFactory::createInstance(const QString &name)
{
    if (name == KrSerialCtrl::CTRL_TYPE)
        return new KrSerialCtrl();
    if (name == KrUdpCtrl::CTRL_TYPE)
        return new KrUdpCtrl();
    return nullptr;
}
