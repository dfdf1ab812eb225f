#ifndef SETTINGSXML_H
#define SETTINGSXML_H

// Value forms shared by every settings section. Internal to the library.

#include <QtCore/QString>
#include <QtCore/QtGlobal>

class QDomElement;
class QDomDocument;

namespace SettingsXml {

// Result of reading a decimal number out of a file.
struct Number
{
    enum Kind {
        NotANumber,   // empty or not decimal: reads as 0
        Value,        // value holds the number
        Overflow      // decimal digits beyond 64 bits; value holds the sign (+1/-1)
    };
    Kind kind = NotANumber;
    qint64 value = 0;
};

// Decimal text with optional sign; surrounding white space is allowed.
Number parseNumber(const QString &text);

// Decimal integer for a member limited to [min, max]. Text that is not a
// number gives 0 (when 0 lies in the range). A number outside the range is
// refused with a warning naming `what`; then false is returned and `member`
// keeps its value.
bool assignInt(const QString &text, int &member, qint64 min, qint64 max, const char *what);

// True only for the exact text "true".
bool isTrue(const QString &text);
inline QString boolText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

// First child element with the given name (null when absent).
QDomElement child(const QDomElement &parent, const QString &name);

// Child elements holding a member each: absent children leave the member.
void readText(const QDomElement &parent, const QString &name, QString &member);
void readInt(const QDomElement &parent, const QString &name, int &member,
             qint64 min, qint64 max);
void readBool(const QDomElement &parent, const QString &name, bool &member);

// Makes `text` the whole content of the first child `name` of `parent`,
// appending a new child when there is none.
void writeText(QDomElement &parent, QDomDocument &document, const QString &name,
               const QString &text);
inline void writeInt(QDomElement &parent, QDomDocument &document, const QString &name, qint64 value)
{
    writeText(parent, document, name, QString::number(value));
}
inline void writeBool(QDomElement &parent, QDomDocument &document, const QString &name, bool value)
{
    writeText(parent, document, name, boolText(value));
}

// First child element `name` of `parent`, created and appended when absent.
QDomElement section(QDomElement &parent, QDomDocument &document, const QString &name);

constexpr qint64 MinPort = 0;
constexpr qint64 MaxPort = 65535;
constexpr qint64 MaxInt = 2147483647;

} // namespace SettingsXml

#endif // SETTINGSXML_H
