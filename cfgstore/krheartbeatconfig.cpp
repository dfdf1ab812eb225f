/*
 * Reads and writes the heartbeat section's four children through the SettingsXml helpers. Absent
 * children keep their current values.
 */
#include "krheartbeatconfig.h"
#include "settingsxml.h"

#include <QtXml/QDomDocument>
#include <QtXml/QDomElement>

using namespace SettingsXml;

KrHeartbeatConfig::KrHeartbeatConfig() = default;

bool KrHeartbeatConfig::loadConfig(const QDomElement &element)
{
    // Any text but the exact "true" turns autoSend off; "True" and "1" do too.
    readBool(element, QStringLiteral("autoSend"), autoSend);
    // The range 0..MaxInt refuses negative values with a warning, while text that is not a number
    // reads as 0, which this range accepts.
    readInt(element, QStringLiteral("interval"), interval, 0, MaxInt);
    readInt(element, QStringLiteral("times"), times, 0, MaxInt);
    readInt(element, QStringLiteral("lostTimeout"), lostTimeout, 0, MaxInt);
    return true;
}

bool KrHeartbeatConfig::saveConfig(QDomElement &element, QDomDocument &document)
{
    writeBool(element, document, QStringLiteral("autoSend"), autoSend);
    writeInt(element, document, QStringLiteral("interval"), interval);
    writeInt(element, document, QStringLiteral("times"), times);
    writeInt(element, document, QStringLiteral("lostTimeout"), lostTimeout);
    return true;
}
