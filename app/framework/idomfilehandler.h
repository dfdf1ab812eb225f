#ifndef IDOMFILEHANDLER_H
#define IDOMFILEHANDLER_H

#include <QtCore/QJsonObject>
#include <QtCore/QString>
#include <QtXml/QDomDocument>
#include <QtXml/QDomElement>

// The whole-set parameter file as a page sees it: one element (XML) or one
// key (JSON) per parameter block. The element writers are plain helpers that
// every page's XML export uses.
class IDomFileHandler
{
public:
    virtual bool exportToXml(QDomElement &parent, QDomDocument &doc) = 0;
    virtual bool exportToJson(QJsonObject &root) = 0;
    virtual bool importFromXml(const QDomElement &parent) = 0;
    virtual bool importFromJson(const QJsonObject &root) = 0;

    // The first child element `tag` of `parent`, created and appended when
    // there is none.
    static QDomElement childElement(QDomElement &parent, QDomDocument &doc, const QString &tag);
    // Sets the text of the child element `tag` of `parent`, creating the
    // element when missing; a text written before is replaced.
    static bool writeElementText(QDomElement &parent, QDomDocument &doc, const QString &tag,
                                 const QString &text);
    // The same with a number written so that it reads back as the same
    // value (OvFloatText::numberText).
    static bool writeElementNumber(QDomElement &parent, QDomDocument &doc, const QString &tag,
                                   double value);
    // The text forms of OvFloatText, for callers that know the handler.
    static QString numberText(double value);
    static QString floatText(float value);

protected:
    ~IDomFileHandler() = default;
};

#endif // IDOMFILEHANDLER_H
