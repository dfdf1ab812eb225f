#ifndef WIRECODEC_GLOBAL_H
#define WIRECODEC_GLOBAL_H

#include <QtCore/qglobal.h>

#if defined(WIRECODEC_LIBRARY)
#  define WIRECODEC_EXPORT Q_DECL_EXPORT
#else
#  define WIRECODEC_EXPORT Q_DECL_IMPORT
#endif

// Unsigned byte of raw frame data, as it appears in signal signatures.
typedef unsigned char tdu1;

// Selector of KrProtocolPluginFactory.
enum PROTOCOL_TYPE {
    PROTOCOL_TYPE_NONE = 0,
    PROTOCOL_TYPE_MR = 1,
    PROTOCOL_TYPE_FW = 2,
    PROTOCOL_TYPE_QP = 3,
    PROTOCOL_TYPE_ENGINE = 4,
    PROTOCOL_TYPE_SBUS = 5
};

#endif // WIRECODEC_GLOBAL_H
