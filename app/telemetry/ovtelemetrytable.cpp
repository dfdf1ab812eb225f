/*
 * Builds the display-field descriptions that the telemetry layouts list. Each factory takes a
 * widget name, byte offsets and a value type and turns them into an OvTelField. Its values are
 * OvParamFields at those offsets, and it also carries whatever its kind needs: a text format,
 * captions, bits or a stick mode. Two anonymous helpers do the shared work: valuesAt makes one
 * value per offset, and make fills the common members and checks the value count. Only formatted()
 * passes a scale; every other kind reads its values at the default scale.
 */
#include "ovtelemetrytable.h"

namespace {

// Makes one value per offset, in the order given and all of the same type. Each value goes through
// OvParamField::scaled with the same scale.
QVector<OvParamField> valuesAt(OvFieldType type, const QVector<int> &offsets, double scale = 1.0)
{
    QVector<OvParamField> values;
    for (int offset : offsets) {
        OvParamField f;
        f.offset = offset;
        f.type = type;
        values.append(f.scaled(scale));
    }
    return values;
}

OvTelField make(OvTelField::Kind kind, const QString &widget, const QVector<OvParamField> &values,
                const QString &format = QString())
{
    // A field holds at most MaxValues (8) values, the size of the page's per-field value arrays.
    // Q_ASSERT checks this only in debug builds.
    Q_ASSERT(values.size() <= OvTelField::MaxValues);
    OvTelField f;
    f.kind = kind;
    f.widget = widget;
    f.values = values;
    f.format = format;
    return f;
}

} // namespace

OvTelField OvTelField::formatted(const QString &widget, const char *format, OvFieldType type,
                                 double scale, const QVector<int> &offsets)
{
    // The format is kept twice: as a QString, and in printf as UTF-8 bytes for printf-style
    // formatting of the scaled values.
    OvTelField f = make(Formatted, widget, valuesAt(type, offsets, scale), QString::fromUtf8(format));
    f.printf = QByteArray(format);
    return f;
}

OvTelField OvTelField::decimal(const QString &widget, OvFieldType type, const QVector<int> &offsets,
                               const char *format)
{
    return make(Decimal, widget, valuesAt(type, offsets), QLatin1String(format));
}

OvTelField OvTelField::sticks(const QString &widget, const QVector<int> &offsets, Stick stick)
{
    QStringList args;
    // Builds one numbered argument per offset, so three offsets give "%1,%2,%3".
    for (int i = 1; i <= offsets.size(); ++i)
        args << QStringLiteral("%") + QString::number(i);
    OvTelField f = make(Sticks, widget, valuesAt(OvFieldType::U8, offsets), args.join(QLatin1Char(',')));
    f.stick = stick;
    return f;
}

OvTelField OvTelField::outputs(const QString &widget, int first)
{
    // Reads four consecutive bytes for roll, pitch, yaw and throttle; a first of 20 reads bytes 20
    // to 23.
    return make(Outputs, widget, valuesAt(OvFieldType::U8, {first, first + 1, first + 2, first + 3}),
                QStringLiteral("R%1,P%2,Y%3,T%4"));
}

OvTelField OvTelField::flags(const QString &widget, int offset)
{
    return make(Flags, widget, valuesAt(OvFieldType::U8, {offset}));
}

OvTelField OvTelField::dateTime(const QString &widget, int offset)
{
    return make(DateTime, widget, valuesAt(OvFieldType::U32, {offset}));
}

OvTelField OvTelField::duration(const QString &widget, int offset)
{
    return make(Duration, widget, valuesAt(OvFieldType::U16, {offset}));
}

OvTelField OvTelField::counters(const QString &widget, const char *caption1, const char *caption2)
{
    // Always reads bytes 0 and 1 of whatever it is given. The captions are text ids, translated
    // later in the page's context.
    OvTelField f = make(Counters, widget, valuesAt(OvFieldType::U8, {0, 1}));
    f.texts = QStringList{QLatin1String(caption1), QLatin1String(caption2)};
    return f;
}

OvTelField OvTelField::cpuLoad(const QString &bar, const QString &peakEdit, int offset)
{
    // The progress bar is the field's main widget; the peak edit is named separately.
    OvTelField f = make(CpuLoad, bar, valuesAt(OvFieldType::U8, {offset}));
    f.peakWidget = peakEdit;
    return f;
}

OvTelField OvTelField::states(const QString &widget, int offset, const QVector<OvTelBit> &bits)
{
    OvTelField f = make(States, widget, valuesAt(OvFieldType::U8, {offset}));
    f.bits = bits;
    return f;
}

OvTelField OvTelField::choice(const QString &widget, int offset, const QStringList &texts)
{
    OvTelField f = make(Choice, widget, valuesAt(OvFieldType::U8, {offset}));
    f.texts = texts;
    return f;
}

OvTelField OvTelField::gpsFix(const QString &widget, int offset, const char *noFix, const char *normal,
                              const char *high)
{
    OvTelField f = make(GpsFix, widget, valuesAt(OvFieldType::U8, {offset}));
    // The order matters: texts[0] is no fix, texts[1] normal and texts[2] high quality.
    f.texts = QStringList{QLatin1String(noFix), QLatin1String(normal), QLatin1String(high)};
    return f;
}
