/*
 * Writes XML parameter elements for the page exporters. childElement finds or creates a child by
 * tag, and writeElementText clears that child and gives it a single text node. The number writers
 * format values through OvFloatText before passing them to writeElementText.
 */
#include "idomfilehandler.h"

#include "ovfloattext.h"

QDomElement IDomFileHandler::childElement(QDomElement &parent, QDomDocument &doc, const QString &tag)
{
    // Only the first child with the tag is reused, so repeated writes of the same tag update one
    // element rather than adding siblings.
    QDomElement e = parent.firstChildElement(tag);
    if (e.isNull()) {
        e = doc.createElement(tag);
        parent.appendChild(e);
    }
    return e;
}

bool IDomFileHandler::writeElementText(QDomElement &parent, QDomDocument &doc, const QString &tag,
                                       const QString &text)
{
    QDomElement e = childElement(parent, doc, tag);
    // Replace what an earlier write left, so the element holds one text.
    while (!e.firstChild().isNull())
        e.removeChild(e.firstChild());
    // The text node is created by the same document that owns the element, so it can be appended
    // without importing.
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
