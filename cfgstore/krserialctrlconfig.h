#ifndef KRSERIALCTRLCONFIG_H
#define KRSERIALCTRLCONFIG_H

#include "krctrlconfigbase.h"

#include <QtCore/QString>

// Serial link settings: children "com", "baud", "databits", "parity",
// "stopbits", "timeout", "thread". Negative numbers in a file are refused
// (the member keeps its value).
class CFGSTORE_EXPORT KrSerialCtrlConfig : public KrCtrlConfigBase
{
public:
    KrSerialCtrlConfig();
    ~KrSerialCtrlConfig() override;

    bool loadConfig(const QDomElement &element) override;
    bool saveConfig(QDomElement &element, QDomDocument &document) override;

    QString com;           // serial port name, "COM1" by default
    int baud = 115200;     // baud rate
    int databits = 8;      // data bits
    int parity = 0;        // parity code, passed unchanged to the controller
    int stopbits = 1;      // stop bits
    int timeout = 0;       // time-out, passed unchanged to the controller
    bool thread = false;   // thread flag handed to the link controller
};

#endif // KRSERIALCTRLCONFIG_H
