#ifndef PORTBRIDGE_GLOBAL_H
#define PORTBRIDGE_GLOBAL_H

#include <QtCore/qglobal.h>

#include "wirecodec_global.h" // tdu1

#if defined(PORTBRIDGE_LIBRARY)
#  define PORTBRIDGE_EXPORT Q_DECL_EXPORT
#else
#  define PORTBRIDGE_EXPORT Q_DECL_IMPORT
#endif

// Link kind selector of KrCtrlPluginFactory.
enum COMM_DEVICE_TYPE {
    COMM_DEVICE_TYPE_UDP = 0,   // KrUdpCtrl
    COMM_DEVICE_TYPE_SERIAL = 1 // KrSerialCtrl
};

#endif // PORTBRIDGE_GLOBAL_H
