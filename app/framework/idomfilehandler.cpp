#include "idomfilehandler.h"

#include <QtCore/QLocale>

#include <charconv>
#include <cmath>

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
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 9.007199254740992e15)
        return QString::number(qint64(value));
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString IDomFileHandler::floatText(float value)
{
    if (!std::isfinite(value))
        return numberText(double(value));
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return QString::fromLatin1(text, int(result.ptr - text));
}

bool IDomFileHandler::writeElementNumber(QDomElement &parent, QDomDocument &doc, const QString &tag,
                                         double value)
{
    return writeElementText(parent, doc, tag, numberText(value));
}
