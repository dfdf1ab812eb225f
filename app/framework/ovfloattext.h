#ifndef OVFLOATTEXT_H
#define OVFLOATTEXT_H

#include <QtCore/QJsonValue>
#include <QtCore/QString>

// How parameter files write and read the values of record fields, so that a
// file gives back every value it holds: every finite float, minus zero, NaN
// of either sign (its payload is not kept) and both infinities.
//
// Texts: finite values as decimals ("0.1", "3.4028235e+38", "1e-45"), minus
// zero as "-0", NaN as "nan" or "-nan", infinities as "inf" and "-inf".
// JSON numbers: a number wherever JSON can hold the value; minus zero, NaN
// and the infinities, which a JSON number cannot hold, as their text.
namespace OvFloatText {

// The shortest decimal that reads back as the same float, or the words above.
QString floatText(float value);
// A wider value (a field with a file scale, an integer): whole values in
// full, others with the shortest text that gives the same double; the same
// words for minus zero, NaN and the infinities.
QString numberText(double value);

// The JSON form of a float: the double of its shortest decimal as a number,
// or its text.
QJsonValue floatJson(float value);
// The JSON form of a wider value: the number, or its text.
QJsonValue numberJson(double value);

// A file text as a number: a decimal, or "nan"/"inf" with an optional sign
// in any case; surrounding blanks are ignored. False for anything else and
// for a decimal beyond the range of a double.
bool fromText(const QString &text, double &out);
// A JSON value as a number: a number, or a text fromText() reads.
bool fromJson(const QJsonValue &value, double &out);

// The float nearest to a value read from a file. Everything that rounds to
// ±FLT_MAX or below fits; false for a finite value beyond that. NaN (of its
// sign) and the infinities are floats of their own.
bool toFloat(double value, float &out);

} // namespace OvFloatText

#endif // OVFLOATTEXT_H
