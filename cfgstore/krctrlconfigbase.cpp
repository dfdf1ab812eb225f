/*
 * Gives the link settings base do-nothing load and save steps that report success, so subclasses
 * can call them first.
 */
#include "krctrlconfigbase.h"

KrCtrlConfigBase::~KrCtrlConfigBase() = default;

bool KrCtrlConfigBase::loadConfig(const QDomElement &element)
{
    Q_UNUSED(element)
    return true;
}

bool KrCtrlConfigBase::saveConfig(QDomElement &element, QDomDocument &document)
{
    Q_UNUSED(element)
    Q_UNUSED(document)
    return true;
}
