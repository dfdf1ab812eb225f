#ifndef OVTELEMETRYTABLE_H
#define OVTELEMETRYTABLE_H

#include "ovparamblock.h"
#include "telemetrykeyitem.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>

#include <functional>

// How a live telemetry page describes what it shows. A page is one layout
// per vehicle type: the decoders by subframe id and exact payload length, the
// fields of the high-rate record that every decodable subframe starts with
// (each a widget, its values, its text and its refresh rule), the members of
// the status-bar key item the record feeds, and the blocks that follow the
// record in the other subframes (extension part, smart battery, sensor state,
// additional information), each a field table with offsets within the block.
// OvTelemetryPage runs every page from these tables.

// When a field is shown again. Rules compare with the same bytes of the last
// record of that kind shown (all zero before the first).
enum class OvTelRule {
    EveryCall,     // on every record
    ChangedOrZero, // when a value differs from the last record's, or is zero
    ChangedOnly    // when a value differs from the last record's
};

// A two-state text of one bit: the text id while the bit is set, while clear.
struct OvTelBit
{
    quint32 bit;
    const char *set;
    const char *clear;
};

// A background for a value range: the style sheet of values at or above
// `from` (the first band that holds the value applies).
struct OvTelBand
{
    double from;
    const char *style;
};

// One display field: the values it reads from the record (little-endian, at
// their offsets; OvParamField's codec and scale) and how they become text.
struct OvTelField
{
    enum Kind {
        Formatted, // a printf format over the scaled values ("P=%.01f,...")
        Decimal,  // each raw value in decimal, into an argument format ("%1,%2")
        Sticks,   // each byte as a stick value (width 3, fill '0') into "%1,%2,..."
        Outputs,  // "R%1,P%2,Y%3,T%4": three stick values and a throttle
        Flags,    // the eight bits of a byte, high to low, joined by '-'
        DateTime, // the controller's packed date and time
        Duration, // seconds as "hh:mm:ss" (the hours not limited to 23)
        Counters, // "<caption 1>:<byte>,<caption 2>:<byte>"
        CpuLoad,  // a bar of the byte; the edit shows the peak when it rises
        States,   // a two-state text per bit, joined by '|'
        Choice,   // one text per value ("" for a value leaves the line alone)
        GpsFix    // a fix byte: no fix (low seven bits 0), else normal or high quality (bit 7)
    };
    // How a stick byte becomes a stick value.
    enum Stick {
        Centred,   // byte - 100 (100 = centre)
        Of200,     // byte / 200 * 100, truncated (200 = full)
        Halved     // byte >> 1
    };

    // Values a field reads at most (eight motors).
    static constexpr int MaxValues = 8;

    Kind kind = Formatted;
    QString widget;        // the line edit (CpuLoad: the progress bar)
    QString peakWidget;    // CpuLoad: the line edit of the peak
    QVector<OvParamField> values;
    QString format;        // Formatted / Decimal / Sticks
    QByteArray printf;     // Formatted: the format as printf takes it (UTF-8)
    // Text ids, translated in the page's context. Counters: the two
    // captions; Choice: one per value; GpsFix: no fix, normal, high quality.
    QStringList texts;
    QVector<OvTelBit> bits; // States
    QVector<OvTelBand> bands; // backgrounds by the value shown (scaled)
    quint32 mask = 0;      // Decimal, Choice: the bits of the value shown
    Stick stick = Centred;
    OvTelRule rule = OvTelRule::EveryCall;

    // Scaled values of one type at the offsets, through a printf format
    // (UTF-8; the values are raw x scale in double).
    static OvTelField formatted(const QString &widget, const char *format, OvFieldType type,
                             double scale, const QVector<int> &offsets);
    // Raw values of one type at the offsets, in decimal ("%1" by default).
    static OvTelField decimal(const QString &widget, OvFieldType type, const QVector<int> &offsets,
                              const char *format = "%1");
    // Stick bytes at the offsets, joined by ','.
    static OvTelField sticks(const QString &widget, const QVector<int> &offsets,
                             Stick stick = Centred);
    // Controller outputs at four bytes from `first`: roll, pitch, yaw as
    // stick values (byte - 100), throttle as byte x 0.5 in 'g' form.
    static OvTelField outputs(const QString &widget, int first);
    static OvTelField flags(const QString &widget, int offset);
    static OvTelField dateTime(const QString &widget, int offset);
    // A 16-bit count of seconds.
    static OvTelField duration(const QString &widget, int offset);
    // Bytes 0 and 1 behind their captions.
    static OvTelField counters(const QString &widget, const char *caption1, const char *caption2);
    static OvTelField cpuLoad(const QString &bar, const QString &peakEdit, int offset);
    // The texts of bits of the byte at `offset`, in table order.
    static OvTelField states(const QString &widget, int offset, const QVector<OvTelBit> &bits);
    // The text of the byte's value (after `masked()`): texts[value].
    static OvTelField choice(const QString &widget, int offset, const QStringList &texts);
    static OvTelField gpsFix(const QString &widget, int offset, const char *noFix,
                             const char *normal, const char *high);

    OvTelField changedOrZero() const { return when(OvTelRule::ChangedOrZero); }
    OvTelField changedOnly() const { return when(OvTelRule::ChangedOnly); }
    OvTelField when(OvTelRule r) const
    {
        OvTelField f = *this;
        f.rule = r;
        return f;
    }
    // The text shows these bits of the value, shifted down; the refresh
    // rule still compares the whole value.
    OvTelField masked(quint32 bitMask) const
    {
        OvTelField f = *this;
        f.mask = bitMask;
        return f;
    }
    // A background by the value shown, set before the text.
    OvTelField coloured(const QVector<OvTelBand> &valueBands) const
    {
        OvTelField f = *this;
        f.bands = valueBands;
        return f;
    }
};

// One member of the status-bar key item fed from the record.
struct OvTelKey
{
    OvParamField value;
    OvTelRule rule = OvTelRule::ChangedOnly;
    bool marks = true; // a store marks the item changed (it is sent again)
    std::function<void(TelemetryKeyItem &, double)> store;

    static OvTelKey of(const OvParamField &value, std::function<void(TelemetryKeyItem &, double)> store)
    {
        OvTelKey k;
        k.value = value;
        k.store = std::move(store);
        return k;
    }
    OvTelKey orZero() const
    {
        OvTelKey k = *this;
        k.rule = OvTelRule::ChangedOrZero;
        return k;
    }
    // Stored without marking the item changed.
    OvTelKey quiet() const
    {
        OvTelKey k = *this;
        k.marks = false;
        return k;
    }
};

// Where a vehicle's high-rate record carries the key item's members: byte
// offsets, -1 where the record has no such member. Each output offset is
// the first of four bytes; the attitude's, the first of three words.
struct OvTelKeyOffsets
{
    int satellites = -1;
    int airspeed = -1;
    int attitude = 3;
    int fwOutputs = -1;
    int mrOutputs = -1;
};

// A decoder: the subframe id and exact payload length it takes.
struct OvTelDecoder
{
    enum Kind {
        HighRate,       // the high-rate record alone
        Extended,       // high-rate record + extension part
        SmartBattery,   // high-rate record + battery block
        SensorState,    // high-rate record + sensor-state block
        AdditionalInfo, // high-rate record + additional-information block
        Airborne        // recorded on board: high-rate record + extension part + battery block
    };
    int id = 0;
    int length = 0;
    Kind kind = HighRate;
    uchar replay = 0; // 1: recorded data played back (airborne record)
};

// A block that follows the high-rate record in a subframe: its size, its
// fields and the key-item members it feeds, at offsets within the block.
// The frame holds the tables every vehicle type shares
// (OvTelemetryPage::extensionBlock() and its neighbours).
struct OvTelBlock
{
    int size = 0;
    QVector<OvTelField> fields;
    QVector<OvTelKey> keys;
};

// Everything a vehicle's page shows.
struct OvTelemetryLayout
{
    int vehicleType = 0;      // 1 MR, 2 FW, 3 QP
    int highRateSize = 0;     // bytes of the high-rate record (H)
    QVector<OvTelDecoder> decoders;
    // Bytes of the high-rate record the frame reads itself: the navigation
    // status is byte 2 on every vehicle, the current altitude (int32, mm)
    // bytes 23-26.
    int modeByte = -1;        // controller mode (high nibble) and sub-mode
    int modeStatusByte = -1;  // mode status passed with it
    int flightPhaseByte = -1;
    QVector<OvTelField> fields; // the high-rate record's fields, in display order
    QVector<OvTelKey> keys;     // key-item members the record feeds
    // The blocks behind the record.
    OvTelBlock extension;
    OvTelBlock battery;
    OvTelBlock sensor;
    OvTelBlock additional;
};

#endif // OVTELEMETRYTABLE_H
