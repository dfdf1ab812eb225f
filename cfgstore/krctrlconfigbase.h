#ifndef KRCTRLCONFIGBASE_H
#define KRCTRLCONFIGBASE_H

#include "cfgstore_global.h"

class QDomElement;
class QDomDocument;

// Root of the link settings ("ctrl" and "yokeCtrl" sections). The store owns
// one concrete object per link section and hands it on as a KrCtrlConfigBase*;
// the link controller factory reads the concrete class's public members.
class CFGSTORE_EXPORT KrCtrlConfigBase
{
public:
    KrCtrlConfigBase() = default;
    virtual ~KrCtrlConfigBase();

    // Fills the members from the children of a section element. Always true.
    virtual bool loadConfig(const QDomElement &element);
    // Writes the members as children of a section element. Always true.
    virtual bool saveConfig(QDomElement &element, QDomDocument &document);
};

#endif // KRCTRLCONFIGBASE_H
