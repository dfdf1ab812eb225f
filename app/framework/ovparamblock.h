#ifndef OVPARAMBLOCK_H
#define OVPARAMBLOCK_H

#include <QtCore/QByteArray>
#include <QtCore/QJsonValue>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QPair>
#include <QtCore/QVector>

#include <functional>

#include "ovparamwalk.h"

class OvParamPage;
class OVFcsProtocolBase;

// How a parameter page describes what it moves. A page is a list of blocks;
// a block is a packed little-endian record moved between the controller, the
// page's editors and the whole-set parameter file; a field is one value of
// the record. OvParamPage runs the whole cycle from these tables.

enum class OvFieldType { U8, I8, U16, I16, U32, I32, F32 };

enum class OvEditorKind {
    None,       // carried in the record, not shown
    Spin,       // QSpinBox (OVSpinBox)
    DoubleSpin, // QDoubleSpinBox (OVDboubleSpinBox)
    Combo,      // QComboBox: the index, or the raw value of each item
    Check,      // QCheckBox: 0 or 1
    Line,       // QLineEdit: the value as text; other input is refused
    Radio       // radio buttons, one raw value per button
};

// A value read from the link or a file in whole units. A plain cast of NaN,
// an infinity or a value beyond int is undefined, so editors and displays
// convert through these.
// True when v is a whole number an int holds; out is then v.
bool ovExactInt(double v, int &out);
// v rounded to the nearest whole number and held at the int limits; NaN
// gives 0.
int ovBoundedInt(double v);

// Vehicle masks of blocks and fields: bit n stands for vehicle type n.
enum : uint { OvMR = 0x02, OvFW = 0x04, OvQP = 0x08, OvAllVehicles = 0x0E };

// Editor limits a field falls back on when the limits file, the block's
// section or the field's element is missing. `decimals` and `step` < 0 keep
// the editor kind's defaults.
struct OvLimits
{
    bool set = false;
    double min = 0;
    double max = 0;
    int decimals = -1;
    double step = -1;
};

struct OvParamField
{
    QString name;  // XML child element and JSON member (unless named apart)
    int offset = 0; // in the record; < 0 when the vehicle has no such field
    OvFieldType type = OvFieldType::U8;
    // Shown value = raw value * scale. Files hold the raw value times
    // fileScale (1 unless a page's file form says otherwise).
    double scale = 1.0;
    double fileScale = 1.0;
    OvEditorKind kind = OvEditorKind::None;
    QString editor;     // object name of the editor in the page's form
    QString limit;      // editor element in the block's limits section
    QString rangeLabel; // label that shows "min~max"
    QVector<int> items; // combo: raw value of each item; empty: the index
    bool jsonNumber = false; // JSON member as a number instead of a text
    bool flag = false;       // a file value other than 0 is stored as 1
    QString group;           // JSON sub-object of the block object holding it
    QString array;           // JSON array of numbers holding it (element `index`)
    int index = -1;
    QString xmlName;         // XML child element when it differs from `name`
    QString jsonName;        // JSON member when it differs from `name`
    QString xmlGroup;        // XML sub-element of the record element holding it
    // A bit field: the bits of the raw word it holds (shifted down to bit 0
    // when read); the other bits of the word are left as they are. 0: the
    // whole word.
    quint32 mask = 0;
    uint vehicles = OvAllVehicles; // vehicle types that have the field
    QMap<int, int> vehicleOffsets; // its offset per vehicle type, when it moves
    // May be absent from a file: the value is kept and the block still read.
    // For an array element: the array may end before it (it must be there).
    bool optionalXml = false;
    bool optionalJson = false;
    bool inFiles = true;     // written to and read from the parameter files
    OvLimits fallback;       // editor limits without a limits-file element
    char textFormat = 'g';   // line edit: QString::number format and precision
    int textPrecision = 6;
    QVector<QPair<QString, int>> buttons; // radio: object name and raw value
    // A period that the operator and the files see as a rate, rateOver /
    // raw (asRate()); 0: off.
    double rateOver = 0;
    // The unit of the raw value, where a marked editor's tooltip and the
    // file boxes name a value ("ms"); empty: none.
    QString unit;
    // Present only from a firmware version of the connected controller on
    // (major << 16 | minor << 8 | patch; < 0: on every version). Below it the
    // field's editor, range label and the further widgets of its row are
    // hidden, and the field is neither shown, written, read nor required in
    // files; its bytes travel as the record holds them.
    int firmware = -1;
    QStringList firmwareRow;
    // >= 0: the field holds the number of its record (plus this base), as a
    // record that names itself does. The files carry that number whatever
    // the bytes hold, and a record read from a file takes it from where the
    // file keeps the record, not from the file's value.
    int recordBase = -1;

    static OvParamField u8(const QString &name, int offset) { return make(name, offset, OvFieldType::U8); }
    static OvParamField i8(const QString &name, int offset) { return make(name, offset, OvFieldType::I8); }
    static OvParamField u16(const QString &name, int offset) { return make(name, offset, OvFieldType::U16); }
    static OvParamField i16(const QString &name, int offset) { return make(name, offset, OvFieldType::I16); }
    static OvParamField u32(const QString &name, int offset) { return make(name, offset, OvFieldType::U32); }
    static OvParamField i32(const QString &name, int offset) { return make(name, offset, OvFieldType::I32); }
    static OvParamField f32(const QString &name, int offset) { return make(name, offset, OvFieldType::F32); }

    OvParamField spin(const QString &editorName, const QString &limitName = QString(),
                      const QString &label = QString()) const
    {
        return withEditor(OvEditorKind::Spin, editorName, limitName, label);
    }
    OvParamField doubleSpin(const QString &editorName, const QString &limitName = QString(),
                            const QString &label = QString()) const
    {
        return withEditor(OvEditorKind::DoubleSpin, editorName, limitName, label);
    }
    // The same in an editor row named the usual way: the spin box
    // "spinBox_<stem>Value" and its range label "label_<stem>Range".
    OvParamField doubleSpinRow(const QString &stem, const QString &limitName) const
    {
        return doubleSpin(QStringLiteral("spinBox_%1Value").arg(stem), limitName,
                          QStringLiteral("label_%1Range").arg(stem));
    }
    OvParamField spinRow(const QString &stem, const QString &limitName) const
    {
        return spin(QStringLiteral("spinBox_%1Value").arg(stem), limitName,
                    QStringLiteral("label_%1Range").arg(stem));
    }
    OvParamField combo(const QString &editorName, const QVector<int> &values = {}) const
    {
        return withEditor(OvEditorKind::Combo, editorName, QString(), QString())
            .with(&OvParamField::items, values);
    }
    OvParamField check(const QString &editorName) const
    {
        return withEditor(OvEditorKind::Check, editorName, QString(), QString());
    }
    // A QLineEdit showing QString::number(value, format, precision) (whole
    // numbers in full); input that is no number or outside the limits is
    // refused with a box.
    OvParamField line(const QString &editorName, char format = 'g', int precision = 6,
                      const QString &limitName = QString(), const QString &label = QString()) const
    {
        return withEditor(OvEditorKind::Line, editorName, limitName, label)
            .with(&OvParamField::textFormat, format)
            .with(&OvParamField::textPrecision, precision);
    }
    // Radio buttons, each standing for one raw value.
    OvParamField radio(const QVector<QPair<QString, int>> &buttonValues) const
    {
        return withEditor(OvEditorKind::Radio, QString(), QString(), QString())
            .with(&OvParamField::buttons, buttonValues);
    }
    OvParamField scaled(double s) const { return with(&OvParamField::scale, s); }
    // The field holds a period (in `unitText`, a whole number) that the
    // operator and the files see as a rate, k / period: a combo's items are
    // periods, and its own item for a period the list lacks shows the rate
    // (three significant digits); the files hold the rate as a whole
    // number. A period the whole rate does not give back (0, past k, or
    // k / (k / period) != period: 300 ms is no whole rate of 1000) has no
    // file form: its record is written without values. A file rate that
    // gives no period (0, past k, a fraction) stands for none the station
    // can send: the record is passed over like one written without values.
    OvParamField asRate(double k, const QString &unitText) const
    {
        return with(&OvParamField::rateOver, k).with(&OvParamField::unit, unitText);
    }
    OvParamField recordNumber(int base = 0) const { return with(&OvParamField::recordBase, base); }
    OvParamField inFile(double s) const { return with(&OvParamField::fileScale, s); }
    OvParamField asJsonNumber() const { return with(&OvParamField::jsonNumber, true); }
    OvParamField asFlag() const { return with(&OvParamField::flag, true); }
    // Held by a sub-object (JSON) and a sub-element (XML) of the record.
    OvParamField in(const QString &subObject) const { return jsonIn(subObject).xmlIn(subObject); }
    OvParamField jsonIn(const QString &sub) const { return with(&OvParamField::group, sub); }
    OvParamField xmlIn(const QString &sub) const { return with(&OvParamField::xmlGroup, sub); }
    OvParamField xmlAs(const QString &tag) const { return with(&OvParamField::xmlName, tag); }
    OvParamField jsonAs(const QString &tag) const { return with(&OvParamField::jsonName, tag); }
    OvParamField bits(quint32 bitMask) const { return with(&OvParamField::mask, bitMask); }
    // Only these vehicle types have the field (same offset).
    OvParamField forVehicles(uint types) const { return with(&OvParamField::vehicles, types); }
    // Only the vehicle types listed have the field, each at its offset.
    OvParamField perVehicle(const QMap<int, int> &offsets) const
    {
        OvParamField f = *this;
        f.vehicleOffsets = offsets;
        f.vehicles = 0;
        for (auto it = offsets.cbegin(); it != offsets.cend(); ++it)
            f.vehicles |= 1u << it.key();
        return f;
    }
    OvParamField optional() const
    {
        return with(&OvParamField::optionalXml, true).with(&OvParamField::optionalJson, true);
    }
    OvParamField optionalInJson() const { return with(&OvParamField::optionalJson, true); }
    OvParamField notInFiles() const { return with(&OvParamField::inFiles, false); }
    // Only from firmware major.minor.patch on; `row` names the other widgets
    // of the field's row (its caption, say), hidden with the editor.
    OvParamField fromFirmware(int major, int minor, int patch, const QStringList &row = {}) const
    {
        return with(&OvParamField::firmware,
                    (qBound(0, major, 255) << 16) | (qBound(0, minor, 255) << 8) | qBound(0, patch, 255))
            .with(&OvParamField::firmwareRow, row);
    }
    OvParamField fallbackLimits(double min, double max, int decimals = -1, double step = -1) const
    {
        return with(&OvParamField::fallback, OvLimits{true, min, max, decimals, step});
    }
    // Element `k` of the JSON array `name` (the array holds numbers).
    OvParamField element(const QString &arrayName, int k) const
    {
        return with(&OvParamField::array, arrayName).with(&OvParamField::index, k);
    }
    // The field moved by `delta` bytes (for repeated groups of one layout).
    OvParamField at(int delta) const { return with(&OvParamField::offset, offset + delta); }

    // The file text of the raw value in `record`: integers in base 10, floats
    // with the shortest text that reads back as the same float, "-0",
    // "nan"/"-nan", "inf"/"-inf" (OvFloatText).
    QString fileText(const QByteArray &record) const;
    // The same value as a JSON number (a JSON array element, a member
    // written as a number); a text where a JSON number cannot hold it.
    QJsonValue fileJson(const QByteArray &record) const;
    // The raw value a file value stands for (file scale undone, floats
    // rounded to the nearest float, integers to the nearest integer, flags
    // as 0/1); false when it is no number or does not fit the field.
    bool rawFromFile(double fileValue, double &raw) const;
    // A JSON member's value as a number: a number, or a text holding one.
    static bool jsonNumberValue(const QJsonValue &value, double &out);
    // Whether the files can carry the record's value (always, but for a
    // rate whose whole number does not give the period back).
    bool inFileForm(const QByteArray &record) const;
    // A file value that is a number yet stands for no value the station
    // can send (a rate field's 0, say).
    bool standsForNoValue(double fileValue) const;
    // A raw value as boxes and tooltips name it: the shown value with the
    // field's unit ("2000 ms").
    QString valueText(double raw) const;
    // The text of a combo's own item for a raw value its list lacks.
    QString ownItemText(double raw) const;

    QString xmlTag() const { return xmlName.isEmpty() ? name : xmlName; }
    QString jsonTag() const { return jsonName.isEmpty() ? name : jsonName; }
    bool isPresent() const { return offset >= 0; }
    bool hasFirmwareGate() const { return firmware >= 0; }
    int firmwareMajor() const { return firmware >> 16; }
    int firmwareMinor() const { return (firmware >> 8) & 0xFF; }
    int firmwarePatch() const { return firmware & 0xFF; }
    bool isBits() const { return mask != 0; }
    bool isRecordNumber() const { return recordBase >= 0; }
    // The field as a vehicle type has it: its offset for that type, or -1
    // when the type has no such field.
    OvParamField forVehicle(int vehicleType) const;

    int width() const;
    // Sets the bits of the record the field holds in `mask` (one mask byte
    // per record byte; nothing past the mask's end).
    void coverIn(QByteArray &mask) const;
    bool isFloat() const { return type == OvFieldType::F32 && mask == 0; }
    bool isRate() const { return rateOver > 0; }
    // Raw value of the field in a record (the record must hold the field).
    double read(const QByteArray &record) const;
    // Writes a raw value; false (record unchanged) when it does not fit the
    // field's type (a bit field: its bits). Integers must be whole.
    bool write(QByteArray &record, double raw) const;
    // Whether a raw value fits the field's type.
    bool fits(double raw) const;
    double minRaw() const;
    double maxRaw() const;

private:
    // A copy with one member set.
    template <class T, class V> OvParamField with(T OvParamField::*member, const V &value) const
    {
        OvParamField f = *this;
        f.*member = value;
        return f;
    }
    static OvParamField make(const QString &name, int offset, OvFieldType type)
    {
        OvParamField f;
        f.name = name;
        f.offset = offset;
        f.type = type;
        return f;
    }
    OvParamField withEditor(OvEditorKind k, const QString &editorName, const QString &limitName,
                            const QString &label) const
    {
        OvParamField f = *this;
        f.kind = k;
        f.editor = editorName;
        f.limit = limitName;
        f.rangeLabel = label;
        return f;
    }
};

// The five operation-log lines of a block. "%s" takes, in order, what each
// line names ("Manual"/"Batch", "Permit"/"Forbidden", "Successful"/"Failed");
// "%d" takes the record number of a record set, firstNumber for its first
// record.
struct OvParamLogLines
{
    int firstNumber = 1;
    QString download;       // "Download X parameter[%s]"
    QString downloadOk;     // "Successful to download X parameter[%s]"
    QString downloadFailed; // "Failed to download X parameter[%s]"
    QString upload;         // "Upload X parameter[%s][%s]"
    QString uploadResult;   // "%s to upload X parameter[%s]"
    // The words the upload result line starts with.
    QString uploadOkWord = QStringLiteral("Successful");
    QString uploadFailedWord = QStringLiteral("Failed");
    // "%d" of the upload result line takes the device status of the
    // acknowledgement instead of the record number.
    bool statusInResult = false;

    // The usual shapes for a block named `name`.
    static OvParamLogLines named(const QString &name);
    // The same with a blank before the upload result's mode:
    // "%s to upload <name> parameter [%s]".
    static OvParamLogLines namedSpaced(const QString &name);
    // The same shapes where the lines name the block in words of their own:
    // `request` in "Download <request>[%s]" and "Upload <request>[%s][%s]",
    // `downloaded` in "Successful/Failed to download <downloaded>[%s]",
    // `uploaded` in "%s to upload <uploaded>[%s]".
    static OvParamLogLines phrased(const QString &request, const QString &downloaded,
                                   const QString &uploaded);
};

// A command pair of the page's own instead of the parameter-block commands:
// the read request and its reply, the write request and its acknowledgement.
// For a record set the builders get the record (port, channel, antenna) and
// the read reply names the record it carries; a reply for a record that is
// not awaited is dropped. A command without a write is read-only.
struct OvParamCommand
{
    // The request subframe; empty when it cannot be built.
    std::function<QByteArray(OVFcsProtocolBase *, int record)> read;
    std::function<QByteArray(OVFcsProtocolBase *, int record, const QByteArray &bytes)> write;
    int readReplyId = -1;
    int writeReplyId = -1;
    // Read reply: the record it carries (0 for a single block), its bytes in
    // `record`; < 0 when malformed or status only, which fails the awaited
    // record. Write acknowledgement: the device status, 0 = accepted; < 0
    // malformed.
    std::function<int(const uchar *sub, int subLen, QByteArray &record)> parseRead;
    std::function<int(const uchar *sub, int subLen)> parseWrite;

    bool isSet() const { return bool(read); }
    bool readOnly() const { return isSet() && !write; }
    // A request built by the protocol (`len` bytes at `sub`; empty for null).
    static QByteArray bytes(const uchar *sub, uchar len)
    {
        return sub ? QByteArray(reinterpret_cast<const char *>(sub), len) : QByteArray();
    }
    // A read reply [id][size][record]: the record, 0; -1 for a status in its
    // place or a record of another length.
    static std::function<int(const uchar *sub, int subLen, QByteArray &record)> fixedRecord(int size);
    // The read request the protocol's `build` makes with no argument.
    static std::function<QByteArray(OVFcsProtocolBase *, int record)> plainRead(
        const uchar *(OVFcsProtocolBase::*build)(uchar &len));
    // A read-only command asking with no argument (plainRead()) and
    // answered by [replyId][size][record] (fixedRecord()).
    static OvParamCommand readOnly(const uchar *(OVFcsProtocolBase::*build)(uchar &len), int replyId,
                                   int size);
};

// The line an import report gives a block in one file form.
struct OvReportLine
{
    QString id;     // translation id; empty: the block's title
    QString suffix; // translation id written right after it ("MsgAllChannel")
    // With the block's record line (OvParamBlock::recordReport): this line
    // follows it; off: the record line stands alone, and this line is given
    // only when the block's element (object) is missing altogether.
    bool afterRecords = false;
};

struct OvParamBlock
{
    // XML element (and JSON key unless jsonKey is set). A path "A/B" names
    // nested elements (objects); "." (PageElement) puts the block's fields,
    // and its "VerNo", straight into the page's element (object).
    QString key;
    QString jsonKey;
    QString titleKey;  // translation id of the block, e.g. "MsgAltLanding"
    uint vehicles = 0x0E; // bit 1 MR, bit 2 FW, bit 3 QP
    uint id = 0;          // block id; per-vehicle ids override it
    QMap<int, uint> vehicleIds;
    // Hardware families whose boards keep the block under another id; the
    // family's id wins over the vehicle's.
    QMap<int, uint> familyIds;
    int length = 0;
    QMap<int, int> vehicleLengths;
    // Group box, lamp and buttons of the block in the page's form.
    QString group, lamp, downloadButton, uploadButton;
    // Limits section of the block's editors ("Page/Group") below the
    // document element of the limits file.
    QString limitsPath;
    OvParamLogLines log;
    // Records of a set that name themselves apart in the log: the lines of
    // the first key at or below the record ({{10, external}}: records 10..).
    QMap<int, OvParamLogLines> logFrom;
    QVector<OvParamField> fields;

    // A record set: `records` blocks of one layout with ids id + k * idStep,
    // shown one at a time in the same editors; `selector` (a spin box
    // counting from 1, or a combo box counting from 0) picks the record. In
    // the files the set is one element/object `key` holding one child per
    // record named recordName.arg(k + 1).
    int records = 1;
    uint idStep = 1;
    QString selector;
    QString recordName;
    // A set whose records lie in file sections of their own, beside the
    // page's other blocks: record k in the element (object) recordKeys[k]
    // .first, found in JSON as jsonDirect says. Its translation id .second
    // titles the record (batch reports, boxes) and is the import report's
    // line when a file lacks the record. The records share one "VerNo".
    QVector<QPair<QString, QString>> recordKeys;
    // Translation id of one record of the set, where the set's title does
    // not fit one ("MsgGNCSerialPort" beside "MsgGNCSerialPortConfig"): a
    // line naming a record (batch pass-over, the files' boxes) gives it
    // with the record's number; empty: the set's title.
    QString recordTitleKey;
    // Ids of the records when they do not follow id + k * idStep (a set
    // whose later records lie elsewhere): record k has recordIds[k].
    QVector<uint> recordIds;
    // Records of the set on boards of a hardware family, where they differ
    // from `records`; the records past the family's count take part in
    // nothing (editors, selector, batch, files, sync colour).
    QMap<int, int> familyRecords;
    // A grid: every record of the set shown at once, in editors whose names
    // (and range labels) carry the record number 1..records as "%1".
    bool grid = false;
    // The set's file form carries one "VerNo" on the set's element/object and
    // none in its records; records without data are left out of the files.
    // The set's JSON object is written whole, replacing one already there.
    bool setVerNo = false;
    // With setVerNo, a set written flat: the fields of its records sit in
    // the set's element (object) itself, named by flatName(field, record,
    // json) ("ComIndex1" in XML, "1ComIndex" in JSON, say). The records the
    // board has (recordsMoved) are written in their order, and of each the
    // fields flatField keeps for the board's hardware family (every field
    // when unset).
    std::function<QString(const QString &field, int record, bool json)> flatName;
    std::function<bool(const QString &field, int record, int family)> flatField;

    bool inBatch = true;        // takes part in download/upload all
    bool uploadInBatch = true;  // with inBatch: takes part in upload all too
    bool inFiles = true;        // written to and read from the parameter files
    // With inFiles: read back by an import; off: exported only (a block the
    // station never restores from a file, written for the record).
    bool fileImport = true;
    // An upload is refused until the block was read (downloaded or
    // imported); off for settings the operator may write blind.
    bool needsData = true;
    // With needsData: an upload waits for a read from the controller, not
    // only an import (an own command whose unshown bytes only a read
    // supplies; the engine fetches those of parameter blocks itself).
    bool readBeforeUpload = false;
    // Starting bytes of the working and kept copies (zeros when empty or of
    // another length).
    QByteArray initial;
    // Translation id of the box text after a refused manual upload; empty:
    // "MsgUploadingParaFailed:<block title>". refusedTexts gives the id for
    // a device status of its own and wins over refusedText.
    QString refusedText;
    QMap<int, QString> refusedTexts;
    // Without those: the translation id of the words before ": <block
    // title>" in that box; empty: the usual ones.
    QString refusedPrefix;
    // The same box in texts of the page's own ("%1:%2" with
    // "MsgUploadParaFailed" and the block's title, say); wins over
    // refusedText and refusedPrefix, refusedTexts win over it.
    OvParamBox refusedBox;
    // The box of a manual upload refused because the record was never
    // read; empty: "MsgInfo" / "MsgMustSyncDataFirst".
    OvParamBox unreadBox;
    // The import report's line per file form (default: the title), and the
    // line naming the records of a set a file lacks: indent, the id
    // recordReport, ":", recordReportWord (empty: "MsgChannel") and the
    // record numbers joined by " ," ("MsgActuatorPWM:MsgChannel3 ,7");
    // empty: no such line.
    OvReportLine xmlReport;
    OvReportLine jsonReport;
    QString recordReport;
    QString recordReportWord;
    // One of a numbered row of blocks (a channel, a curve): the import
    // report names it by its title and this number ("MsgVoltmeterProtect
    // 2"); 0: the title alone.
    int reportNumber = 0;
    // A refused manual upload's box as "<text>,<reason>": the text as above
    // (refusedText or the default), the reason's translation id per device
    // status, key -1 for any other status. refusedTexts still wins.
    QMap<int, QString> refusedReasons;
    // An import report that names the parts of the block a file lacks: per
    // sub-element/sub-object of its fields (OvParamField::in()), the
    // translation id of its line. A record that fails for no part's sake
    // (its "VerNo", a field outside the parts) is named by titleKey.
    QVector<QPair<QString, QString>> reportParts;
    bool jsonVerNoText = false; // "VerNo" written as a text
    // Name of the XML "VerNo" attribute (the JSON member is always "VerNo").
    QString xmlVerNo = QStringLiteral("VerNo");
    // Off: the files carry no "VerNo" for the block; a record found in a file
    // counts as version 1.
    bool verNoInFiles = true;
    // JSON import: the block's object is a direct member of the object the
    // page is given; off: the first object of that name at any depth.
    bool jsonDirect = false;
    OvParamCommand command;     // own commands instead of 0xFD/0xFC
    OvParamWalk walk;           // walks, chains and reply time-outs

    // The usual names of a block's lamp and buttons in a form:
    // "label_<base>RxDataIcon", "btn_<base>Download", "btn_<base>Upload".
    void useWidgets(const QString &base, const QString &lampBase = QString())
    {
        lamp = QStringLiteral("label_%1RxDataIcon").arg(lampBase.isEmpty() ? base : lampBase);
        downloadButton = QStringLiteral("btn_%1Download").arg(base);
        uploadButton = QStringLiteral("btn_%1Upload").arg(base);
    }

    // A block shown in a group box of its own whose lamp and buttons carry
    // the usual names (useWidgets()).
    static OvParamBlock inGroup(const QString &key, const QString &titleKey, uint vehicles, uint id,
                                int length, const QString &group, const QString &widgets,
                                const QString &lampBase = QString())
    {
        OvParamBlock b;
        b.key = key;
        b.titleKey = titleKey;
        b.vehicles = vehicles;
        b.id = id;
        b.length = length;
        b.group = group;
        b.useWidgets(widgets, lampBase);
        return b;
    }

    static QString pageElement() { return QStringLiteral("."); }

    QString fileKey(bool json) const { return json && !jsonKey.isEmpty() ? jsonKey : key; }
    // Where record k lies in a page's files: its own section, the block's
    // key, or the set's child named recordName ("Set/Child").
    QString recordFileKey(int record, bool json) const
    {
        if (!recordKeys.isEmpty())
            return recordKeys.value(record).first;
        if (records == 1)
            return fileKey(json);
        return fileKey(json) == QLatin1String(".") ? recordName.arg(record + 1)
                                                   : fileKey(json) + QLatin1Char('/') + recordName.arg(record + 1);
    }
    bool availableFor(int vehicleType) const
    {
        return vehicleType >= 1 && vehicleType <= 3 && (vehicles & (1u << vehicleType));
    }
    uint idFor(int vehicleType, int record = 0, int family = -1) const
    {
        if (record >= 0 && record < recordIds.size())
            return recordIds.at(record);
        const uint base = familyIds.contains(family) ? familyIds.value(family)
                                                     : vehicleIds.value(vehicleType, id);
        return base + uint(record) * idStep;
    }
    int lengthFor(int vehicleType) const { return vehicleLengths.value(vehicleType, length); }
    // A line naming one record gives its number: a set whose records have
    // no titles of their own (recordKeys).
    bool numbersRecords() const { return records > 1 && recordKeys.isEmpty(); }
    const OvParamLogLines &logFor(int record) const
    {
        auto it = logFrom.upperBound(record);
        return it == logFrom.cbegin() ? log : (--it).value();
    }
    int recordsFor(int family) const { return familyRecords.value(family, records); }
    // The most records any family has (the page keeps that many).
    int mostRecords() const
    {
        int n = records;
        for (int r : familyRecords)
            n = qMax(n, r);
        return n;
    }
};

// One item of a page's batch: a record of a block, or (record < 0) every
// record of it in turn, or (chained) the block's whole walk, its chain
// included, reported once under its title. A page whose batch order is not
// its table (file) order lists its items (OvParamPage::setBatchItems); in
// table order a block whose walk is one batch item is chained, and the
// blocks of its chain have no items of their own.
struct OvBatchItem
{
    int block = 0;
    int record = -1;
    bool chained = false;
};

// One row of a page's text table: the object (label, button, group box,
// combo box, tab widget; the page itself for its window title) and the
// translation ids of its text, its combo items or its tabs, for the vehicle
// types of the mask.
struct OvText
{
    QString object;
    QStringList ids;
    uint vehicles = OvAllVehicles;
};

#endif // OVPARAMBLOCK_H
