/*
 * Loads and saves the UDP link settings after the base step, one child element per member.
 */
#include "krudpctrlconfig.h"
#include "settingsxml.h"

#include <QtXml/QDomDocument>
#include <QtXml/QDomElement>

using namespace SettingsXml;

KrUdpCtrlConfig::KrUdpCtrlConfig() = default;

KrUdpCtrlConfig::~KrUdpCtrlConfig() = default;

bool KrUdpCtrlConfig::loadConfig(const QDomElement &element)
{
    KrCtrlConfigBase::loadConfig(element);
    // host starts empty because the constructor gives it no default. It only gets a value from a
    // "host" child.
    readText(element, QStringLiteral("host"), host);
    // A port outside 0..65535, such as "70000", is refused with a warning and keeps its value.
    // Text that is not a number sets port 0.
    readInt(element, QStringLiteral("hostPort"), hostPort, MinPort, MaxPort);
    readInt(element, QStringLiteral("localPort"), localPort, MinPort, MaxPort);
    readBool(element, QStringLiteral("thread"), thread);
    return true;
}

bool KrUdpCtrlConfig::saveConfig(QDomElement &element, QDomDocument &document)
{
    KrCtrlConfigBase::saveConfig(element, document);
    writeText(element, document, QStringLiteral("host"), host);
    writeInt(element, document, QStringLiteral("hostPort"), hostPort);
    writeInt(element, document, QStringLiteral("localPort"), localPort);
    writeBool(element, document, QStringLiteral("thread"), thread);
    return true;
}
