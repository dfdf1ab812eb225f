/*
 * Provides the child-element helpers that every settings section uses. Reads find the first child
 * of a given name and convert its text: numbers go through parseNumber and assignInt, which check
 * the range and log refusals, and booleans accept only "true". Writes find or append the child
 * through section() and replace its whole content with one text node. Repeated saves therefore
 * keep one child per name.
 */
#include "settingsxml.h"

#include <QtCore/QDebug>
#include <QtXml/QDomDocument>
#include <QtXml/QDomElement>

namespace SettingsXml {

Number parseNumber(const QString &text)
{
    Number n;
    bool ok = false;
    // Surrounding white space is ignored here, so " 42 " reads as 42.
    const qint64 v = text.toLongLong(&ok, 10);
    if (ok) {
        n.kind = Number::Value;
        n.value = v;
        return n;
    }
    // toLongLong() also fails on numbers beyond 64 bits; tell those apart from
    // text that is no number at all, so a huge value is not taken for 0.
    const QString t = text.trimmed();
    int i = 0;
    qint64 sign = 1;
    if (i < t.size() && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-'))) {
        sign = t.at(i) == QLatin1Char('-') ? -1 : 1;
        ++i;
    }
    // Empty text or a bare sign stays NotANumber.
    if (i == t.size())
        return n;
    // Only digits after the sign mean an overflow. "99999999999999999999" gives Overflow with
    // value 1, while "12a" stays NotANumber.
    for (; i < t.size(); ++i) {
        if (t.at(i) < QLatin1Char('0') || t.at(i) > QLatin1Char('9'))
            return n;
    }
    n.kind = Number::Overflow;
    n.value = sign;
    return n;
}

bool assignInt(const QString &text, int &member, qint64 min, qint64 max, const char *what)
{
    const Number n = parseNumber(text);
    // NotANumber falls through with v = 0. Text like "abc" therefore sets 0 when 0 is in range and
    // is refused otherwise.
    qint64 v = 0;
    if (n.kind == Number::Value) {
        v = n.value;
    } else if (n.kind == Number::Overflow) {
        qWarning("Settings value of %s is out of range (%s); kept %d.",
                 what, qPrintable(text.trimmed()), member);
        return false;
    }
    if (v < min || v > max) {
        qWarning("Settings value of %s is out of range (%s); kept %d.",
                 what, qPrintable(text.trimmed()), member);
        return false;
    }
    // The range check comes first, so with the ranges used here (at most MaxInt) the cast keeps
    // the value.
    member = int(v);
    return true;
}

bool isTrue(const QString &text)
{
    // The check is case-sensitive and untrimmed: " true" and "TRUE" give false.
    return text == QLatin1String("true");
}

QDomElement child(const QDomElement &parent, const QString &name)
{
    return parent.firstChildElement(name);
}

void readText(const QDomElement &parent, const QString &name, QString &member)
{
    const QDomElement e = child(parent, name);
    if (!e.isNull())
        member = e.text();
}

void readInt(const QDomElement &parent, const QString &name, int &member, qint64 min, qint64 max)
{
    const QDomElement e = child(parent, name);
    // The warning label joins the parent's tag and the child name, for example
    // "heartbeat/interval".
    if (!e.isNull())
        assignInt(e.text(), member, min, max, qPrintable(parent.tagName() + QLatin1Char('/') + name));
}

void readBool(const QDomElement &parent, const QString &name, bool &member)
{
    const QDomElement e = child(parent, name);
    if (!e.isNull())
        member = isTrue(e.text());
}

void writeText(QDomElement &parent, QDomDocument &document, const QString &name, const QString &text)
{
    QDomElement e = section(parent, document, name);
    // Any earlier content, including extra text or nested elements, is removed so the child ends
    // up holding one text node.
    while (!e.firstChild().isNull())
        e.removeChild(e.firstChild());
    e.appendChild(document.createTextNode(text));
}

QDomElement section(QDomElement &parent, QDomDocument &document, const QString &name)
{
    QDomElement e = child(parent, name);
    if (e.isNull()) {
        // A new child goes after the existing children.
        e = document.createElement(name);
        parent.appendChild(e);
    }
    return e;
}

} // namespace SettingsXml
