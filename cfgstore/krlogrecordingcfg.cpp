/*
 * Reads and writes the recording peer's host, two ports and start flag as child elements, using
 * the same helpers. A missing child keeps the constructor's value.
 */
#include "krlogrecordingcfg.h"
#include "settingsxml.h"

#include <QtXml/QDomDocument>
#include <QtXml/QDomElement>

using namespace SettingsXml;

KrLogRecordingCfg::KrLogRecordingCfg()
    : host(QStringLiteral("127.0.0.1"))
{
}

bool KrLogRecordingCfg::loadConfig(const QDomElement &element)
{
    readText(element, QStringLiteral("host"), host);
    // Ports are limited to 0..65535: "70000" is refused with a warning and the port keeps its
    // value.
    readInt(element, QStringLiteral("fmPort"), fmPort, MinPort, MaxPort);
    readInt(element, QStringLiteral("fcPort"), fcPort, MinPort, MaxPort);
    readBool(element, QStringLiteral("autoStart"), autoStart);
    return true;
}

bool KrLogRecordingCfg::saveConfig(QDomElement &element, QDomDocument &document)
{
    writeText(element, document, QStringLiteral("host"), host);
    writeInt(element, document, QStringLiteral("fmPort"), fmPort);
    writeInt(element, document, QStringLiteral("fcPort"), fcPort);
    writeBool(element, document, QStringLiteral("autoStart"), autoStart);
    return true;
}
