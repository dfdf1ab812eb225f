/*
 * Loads and saves the serial link settings. It runs the base step first and then handles one child
 * element per member through the SettingsXml helpers, so an absent child keeps its current value.
 */
#include "krserialctrlconfig.h"
#include "settingsxml.h"

#include <QtXml/QDomDocument>
#include <QtXml/QDomElement>

using namespace SettingsXml;

KrSerialCtrlConfig::KrSerialCtrlConfig()
    : com(QStringLiteral("COM1"))
{
}

KrSerialCtrlConfig::~KrSerialCtrlConfig() = default;

bool KrSerialCtrlConfig::loadConfig(const QDomElement &element)
{
    // The base step's result is ignored, and this load always reports success.
    KrCtrlConfigBase::loadConfig(element);
    readText(element, QStringLiteral("com"), com);
    // Each number takes 0..MaxInt: "-1" is refused with a warning that names the parent tag and
    // "baud", and the old value stays. "abc" sets 0.
    readInt(element, QStringLiteral("baud"), baud, 0, MaxInt);
    readInt(element, QStringLiteral("databits"), databits, 0, MaxInt);
    readInt(element, QStringLiteral("parity"), parity, 0, MaxInt);
    readInt(element, QStringLiteral("stopbits"), stopbits, 0, MaxInt);
    readInt(element, QStringLiteral("timeout"), timeout, 0, MaxInt);
    // The flag becomes true only for the exact text "true".
    readBool(element, QStringLiteral("thread"), thread);
    return true;
}

bool KrSerialCtrlConfig::saveConfig(QDomElement &element, QDomDocument &document)
{
    // Children are written in the order they are read. An element that already holds them gets
    // each one rewritten in place.
    KrCtrlConfigBase::saveConfig(element, document);
    writeText(element, document, QStringLiteral("com"), com);
    writeInt(element, document, QStringLiteral("baud"), baud);
    writeInt(element, document, QStringLiteral("databits"), databits);
    writeInt(element, document, QStringLiteral("parity"), parity);
    writeInt(element, document, QStringLiteral("stopbits"), stopbits);
    writeInt(element, document, QStringLiteral("timeout"), timeout);
    writeBool(element, document, QStringLiteral("thread"), thread);
    return true;
}
