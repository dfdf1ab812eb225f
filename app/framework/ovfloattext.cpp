#include "ovfloattext.h"

#include <QtCore/QLocale>

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// The word of a value no decimal stands for (minus zero, NaN, the
// infinities); empty for every other value.
QString wordFor(double value)
{
    const bool negative = std::signbit(value);
    if (std::isnan(value))
        return negative ? QStringLiteral("-nan") : QStringLiteral("nan");
    if (std::isinf(value))
        return negative ? QStringLiteral("-inf") : QStringLiteral("inf");
    if (value == 0.0 && negative)
        return QStringLiteral("-0");
    return QString();
}

} // namespace

namespace OvFloatText {

QString floatText(float value)
{
    const QString word = wordFor(double(value));
    if (!word.isEmpty())
        return word;
    char text[64];
    char *end = std::to_chars(text, text + sizeof text, value).ptr;
    // A reader takes the text as a double and rounds that to a float. For a
    // few floats (7.038531e-26 is one) the double of the shortest text
    // rounds to a neighbour; those are written with the digits of their
    // exact value.
    double back = 0;
    std::from_chars(text, end, back);
    if (float(back) != value)
        end = std::to_chars(text, text + sizeof text, double(value)).ptr;
    return QString::fromLatin1(text, int(end - text));
}

QString numberText(double value)
{
    const QString word = wordFor(value);
    if (!word.isEmpty())
        return word;
    if (value == std::trunc(value) && std::fabs(value) < 9.007199254740992e15)
        return QString::number(qint64(value));
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QJsonValue floatJson(float value)
{
    const QString text = floatText(value);
    if (!wordFor(double(value)).isEmpty())
        return text;
    // The double of the shortest decimal, so the file shows "0.1" and not
    // the widened float's digits; it rounds back to the same float.
    return text.toDouble();
}

QJsonValue numberJson(double value)
{
    const QString word = wordFor(value);
    if (!word.isEmpty())
        return word;
    return value;
}

bool fromText(const QString &text, double &out)
{
    const QString t = text.trimmed();
    const bool negative = t.startsWith(QLatin1Char('-'));
    const QStringRef body = t.midRef(negative || t.startsWith(QLatin1Char('+')) ? 1 : 0);
    if (body.compare(QLatin1String("nan"), Qt::CaseInsensitive) == 0) {
        out = std::copysign(std::numeric_limits<double>::quiet_NaN(), negative ? -1.0 : 1.0);
        return true;
    }
    if (body.compare(QLatin1String("inf"), Qt::CaseInsensitive) == 0) {
        out = negative ? -std::numeric_limits<double>::infinity()
                       : std::numeric_limits<double>::infinity();
        return true;
    }
    bool ok = false;
    out = t.toDouble(&ok);
    return ok && std::isfinite(out);
}

bool fromJson(const QJsonValue &value, double &out)
{
    if (value.isDouble()) {
        out = value.toDouble();
        return true;
    }
    return value.isString() && fromText(value.toString(), out);
}

bool toFloat(double value, float &out)
{
    // Halfway between FLT_MAX and 2^128: from here on a value rounds to an
    // infinity, below it to a finite float.
    constexpr double overflow = 0x1.ffffffp+127;
    if (std::isfinite(value) && std::fabs(value) >= overflow)
        return false;
    out = float(value);
    return true;
}

} // namespace OvFloatText
