#include "idomfilehandler.h"

#include "ovfloattext.h"

bool IDomFileHandler::writeElementText(QDomElement &parent, QDomDocument &doc, const QString &tag,
                                       const QString &text)
{
    QDomElement e = parent.firstChildElement(tag);
    if (e.isNull()) {
        e = doc.createElement(tag);
        parent.appendChild(e);
    }
    // Replace what an earlier write left, so the element holds one text.
    while (!e.firstChild().isNull())
        e.removeChild(e.firstChild());
    e.appendChild(doc.createTextNode(text));
    return true;
}

QString IDomFileHandler::numberText(double value)
{
    return OvFloatText::numberText(value);
}

QString IDomFileHandler::floatText(float value)
{
    return OvFloatText::floatText(value);
}

bool IDomFileHandler::writeElementNumber(QDomElement &parent, QDomDocument &doc, const QString &tag,
                                         double value)
{
    return writeElementText(parent, doc, tag, numberText(value));
}
