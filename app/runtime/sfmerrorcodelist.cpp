/*
 * Loads error-code texts line by line from a file into a map keyed by code. It also keeps an
 * ordered, duplicate-free list of active codes, whose texts joinedText concatenates. load hands
 * each line to parseLine, which can also be called directly; a later line with the same code
 * replaces the earlier text.
 */
#include "sfmerrorcodelist.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLocale>

#include <climits>

namespace {

const int kLineBufferSize = 512;

bool isBlankOrTab(char c)
{
    return c == ' ' || c == '\t';
}

bool isCSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The leading decimal number as atoi reads it, but never past len and
// saturated instead of overflowing.
int leadingNumber(const char *line, int len)
{
    int i = 0;
    while (i < len && isCSpace(line[i]))
        ++i;
    bool negative = false;
    if (i < len && (line[i] == '+' || line[i] == '-')) {
        negative = line[i] == '-';
        ++i;
    }
    qint64 value = 0;
    for (; i < len && line[i] >= '0' && line[i] <= '9'; ++i) {
        value = value * 10 + (line[i] - '0');
        // The cap of INT_MAX + 1 lets "-2147483648" give INT_MIN, while "99999999999" gives
        // INT_MAX.
        if (value > qint64(INT_MAX) + 1)
            value = qint64(INT_MAX) + 1;
    }
    // A line without digits yields 0, so its text is stored under code 0.
    if (negative)
        return int(-value);
    return int(qMin<qint64>(value, INT_MAX));
}

} // namespace

SFMErrorCodeList::SFMErrorCodeList() = default;

SFMErrorCodeList::~SFMErrorCodeList() = default;

QString SFMErrorCodeList::fileName() const
{
    return QStringLiteral("%1/%2_%3.%4")
        .arg(QDir::currentPath(), QStringLiteral("sfmErroCode"), QLocale::system().name(),
             QStringLiteral("txt"));
}

bool SFMErrorCodeList::load(QString path)
{
    if (path.isEmpty())
        path = fileName();

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;

    char line[kLineBufferSize];
    for (;;) {
        // readLine stores at most 511 bytes plus a NUL. A longer line arrives in pieces, each
        // parsed as a line of its own.
        const qint64 n = file.readLine(line, sizeof line);
        if (n <= 0)
            break;
        parseLine(line, int(qMin<qint64>(n, kLineBufferSize - 1)));
    }
    file.close();
    return true;
}

bool SFMErrorCodeList::parseLine(const char *line, int len)
{
    if (!line)
        return true;
    // The line ends at its first NUL, if it has one before len.
    int size = 0;
    while (size < len && line[size] != '\0')
        ++size;

    const int code = leadingNumber(line, size);

    int start = -1;
    // "17 Motor hot\n" gives code 17 and start 2, and trimming leaves "Motor hot". A line starting
    // with a blank keeps its whole trimmed content, number included. A line with no blank stores
    // an empty text for its code.
    if (size > 0 && isBlankOrTab(line[0])) {
        start = 0;
    } else {
        for (int i = 1; i < size; ++i) {
            if (isBlankOrTab(line[i])) {
                start = i;
                break;
            }
        }
    }

    QString text;
    if (start >= 0)
        text = QString::fromLatin1(line + start, size - start).trimmed();
    m_texts.insert(code, text);
    return true;
}

QString SFMErrorCodeList::text(int code) const
{
    // Codes without a loaded text give an empty string.
    return m_texts.value(code);
}

void SFMErrorCodeList::addCode(int code)
{
    // A duplicate is ignored, so order of first addition is kept.
    if (!m_codes.contains(code))
        m_codes.append(code);
}

bool SFMErrorCodeList::removeCode(int code)
{
    return m_codes.removeOne(code);
}

void SFMErrorCodeList::clearCodes()
{
    m_codes.clear();
}

QString SFMErrorCodeList::joinedText() const
{
    if (m_codes.isEmpty())
        return QString();
    QString joined = text(m_codes.first());
    // Codes 3 and 7 give "text3;text7". A code without a text still contributes its separator, as
    // in ";text7".
    for (int i = 1; i < m_codes.size(); ++i)
        joined += QStringLiteral(";%1").arg(text(m_codes.at(i)));
    return joined;
}
