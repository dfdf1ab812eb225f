#ifndef KRCONFIGLIB_H
#define KRCONFIGLIB_H

#include "cfgstore_global.h"
#include "krconfigsoftcfg.h"
#include "krctrlconfigbase.h"
#include "krheartbeatconfig.h"
#include "krlogrecordingcfg.h"
#include "krserialctrlconfig.h"
#include "krudpctrlconfig.h"

#include <QtCore/QString>

class QDomElement;
class QDomDocument;

// The station's settings store: loads and saves "sysconfig.xml".
//
// Callers construct a store, call loadFromFile() and then read the public
// members. The store owns ctrlConfig and yokeCtrlConfig; a load that finds a
// link section replaces (and deletes) the previous settings object, so
// pointers taken before a reload must not be kept.
//
// Link kinds: ctrlType / yokeCtrlType are 0 (UDP, KrUdpCtrlConfig) or
// 1 (serial, KrSerialCtrlConfig). Any other kind in a file is read as UDP and
// stored as 0, so the kind always matches the class of the settings object.
class CFGSTORE_EXPORT KrConfigLib
{
public:
    enum ConfigFormat : int {
        XML = 1
    };

    // Largest "fileSizeMax" (MiB) that still fits the byte count.
    static const qint64 MaxFileSizeMiB;

    KrConfigLib();
    virtual ~KrConfigLib();

    // False when the file is missing, unreadable, not XML or format != XML;
    // the members are then left as they were.
    virtual bool loadFromFile(QString path, ConfigFormat format);
    // Fills the members from an element shaped like the root "config".
    virtual bool loadConfig(const QDomElement &root);
    // Writes a new document to path atomically (the old file stays intact
    // when anything fails).
    virtual bool saveToFile(QString path, ConfigFormat format);
    // Writes every section into root.
    virtual bool saveConfig(QDomElement &root, QDomDocument &document);

    bool defaultUi = false;                        // root "default_ui"
    int ctrlType = 0;                              // "ctrl" type: 0 UDP, 1 serial
    KrCtrlConfigBase *ctrlConfig = nullptr;        // owned, from "ctrl"
    int yokeCtrlType = 1;                          // "yokeCtrl" type
    KrCtrlConfigBase *yokeCtrlConfig = nullptr;    // owned, from "yokeCtrl"
    int protocolType = 1;                          // "protocol" type (PROTOCOL_TYPE 1..5)
    int exportFormat = 1;                          // "exportformat" type
    int importFormat = 1;                          // "importformat" type
    KrHeartbeatConfig heartbeat;                   // "heartbeat" (written only)
    bool configurationStationExist = true;         // "configurationStation" exist
    KrConfigSoftCfg configurationStation;
    bool logRecordingExist = true;                 // "logRecording" exist (written only)
    KrLogRecordingCfg logRecording;
    bool autoRecord = false;                       // "LogRecord" autorecord
    qint64 fileSizeMax = 0xFF000;                  // bytes; the file gives MiB
    int fileNumMax = 10;                           // "LogRecord" fileNumMax
    bool advancedFeature = false;                  // "AdvancedFeature" enble
    bool tiltRotorFeature = false;                 // "TiltRotorFeature" enble
    bool advDevFeature = false;                    // "AdvDevFeature" enble
    bool missileCtrlFeature = false;               // "MissileCtrlFeature" enble

private:
    Q_DISABLE_COPY(KrConfigLib)
};

#endif // KRCONFIGLIB_H
