/*
 * Keeps the protocol kind as the raw text of the element's "type" attribute, reading and writing
 * it without any check.
 */
#include "krprotocolconfigbase.h"

#include <QtXml/QDomElement>

KrProtocolConfigBase::KrProtocolConfigBase() = default;

bool KrProtocolConfigBase::loadConfig(const QDomElement &element)
{
    // A missing attribute gives an empty string and replaces any earlier value.
    type = element.attribute(QStringLiteral("type"));
    return true;
}

bool KrProtocolConfigBase::saveConfig(QDomElement &element)
{
    element.setAttribute(QStringLiteral("type"), type);
    return true;
}
