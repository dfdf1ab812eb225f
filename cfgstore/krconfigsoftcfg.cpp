/*
 * Reads and writes the configuration-station endpoint as child elements of its section through the
 * SettingsXml helpers. An absent child leaves its member unchanged, and a port outside 0..65535 is
 * refused with a warning while the old value stays.
 */
#include "krconfigsoftcfg.h"
#include "settingsxml.h"

#include <QtXml/QDomDocument>
#include <QtXml/QDomElement>

using namespace SettingsXml;

KrConfigSoftCfg::KrConfigSoftCfg()
    : host(QStringLiteral("127.0.0.1"))
{
}

bool KrConfigSoftCfg::loadConfig(const QDomElement &element)
{
    readText(element, QStringLiteral("host"), host);
    readInt(element, QStringLiteral("hostPort"), hostPort, MinPort, MaxPort);
    readInt(element, QStringLiteral("localPort"), localPort, MinPort, MaxPort);
    return true;
}

bool KrConfigSoftCfg::saveConfig(QDomElement &element, QDomDocument &document)
{
    // When a child of that name already exists, its content is replaced, so the other children
    // keep their order.
    writeText(element, document, QStringLiteral("host"), host);
    writeInt(element, document, QStringLiteral("hostPort"), hostPort);
    writeInt(element, document, QStringLiteral("localPort"), localPort);
    return true;
}
