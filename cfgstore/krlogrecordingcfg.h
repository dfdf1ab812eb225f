#ifndef KRLOGRECORDINGCFG_H
#define KRLOGRECORDINGCFG_H

#include "cfgstore_global.h"

#include <QtCore/QString>

class QDomElement;
class QDomDocument;

// Endpoint of a recording peer ("logRecording" section): children "host",
// "fmPort", "fcPort", "autoStart". The store writes it but never reads it.
class CFGSTORE_EXPORT KrLogRecordingCfg
{
public:
    KrLogRecordingCfg();

    virtual bool loadConfig(const QDomElement &element);
    virtual bool saveConfig(QDomElement &element, QDomDocument &document);

    QString host;          // "127.0.0.1" by default
    int fmPort = 6161;
    int fcPort = 5161;
    bool autoStart = true;
};

#endif // KRLOGRECORDINGCFG_H
