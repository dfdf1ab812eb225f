// Block objects of the background parameter backup: the catalogue layouts
// and titles, the factory, the list, the controller's replies and
// acknowledgements, and the blocks' objects in the JSON parameter file.

#include "ovparamsyncbase.h"
#include "ovparamsyncfactory.h"
#include "ovparamsynclist.h"
#include "ovsynccatalogue.h"

#include "englishtranslation.h"
#include "ovfcsfwprotocol.h"
#include "ovfcsmrprotocol.h"
#include "ovfcsqpprotocol.h"
#include "wiretestsupport.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtTest/QtTest>

#include <cstring>
#include <limits>
#include <memory>

using wiretest::bytes;

namespace {

// Vehicle type numbers as the protocol classes, the factory and the list take them. Only 1 to 3
// are valid: makeProtocol returns an empty pointer for any other value, and the factory builds
// nothing for types 0 and 4.
enum Vehicle { MR = 1, FW = 2, QP = 3 };
// Each mask bit is 1 << vehicle type: mMR 0x02 is 1 << 1, mFW 0x04 is 1 << 2 and mQP 0x08 is 1 <<
// 3. mAll is their OR. factoryBuildsBlock tests support with mask & (1u << type), so bit 0 is
// never used.
enum Mask : uint { mMR = 0x02, mFW = 0x04, mQP = 0x08, mAll = 0x0E };

// The two objects of a parameter file that hold channel blocks rather than the root. groupOf picks
// one of them by block id.
const QString kPwmGroup = QStringLiteral("ActuatorPWMInfo");
const QString kSbusGroup = QStringLiteral("MRActuatorSBUSInfo");

// What the factory must build, block by block: id (first and last of a
// range), length, vehicle types and whether no background list may hold it.
struct FactoryCase
{
    // First id of the case. A row covers every id from id through lastId inclusive, so a single
    // block has lastId equal to id.
    int id;
    // Only the channel row 0x00D0 to 0x00EF spans more than one id. The _data functions expand it
    // to 32 rows, each with the same size and mask.
    int lastId;
    // Block length in bytes. A fresh block must hold this many zero bytes, and setData accepts
    // exactly this length.
    int size;
    uint mask;
    bool excluded;
};

// One entry per class. 56 entries cover a single id each and the channel entry covers 32, so the
// set of expanded ids has 88 members, which factoryBuildsNoOtherId asserts.
const FactoryCase kFactoryCases[] = {
    {0x0005, 0x0005, 13, mMR | mQP, false}, {0x0008, 0x0008, 33, mMR, false},
    {0x0027, 0x0027, 64, mFW | mQP, false}, {0x003E, 0x003E, 18, mFW, false},
    {0x00A4, 0x00A4, 20, mFW | mQP, false}, {0x00AA, 0x00AA, 27, mFW | mQP, false},
    {0x00AC, 0x00AC, 16, mFW | mQP, false}, {0x00AF, 0x00AF, 8, mFW | mQP, false},
    {0x00D0, 0x00EF, 9, mAll, false},       {0x00FA, 0x00FA, 11, mAll, false},
    {0x00FB, 0x00FB, 24, mAll, false},      {0x00FC, 0x00FC, 13, mAll, false},
    {0x00FE, 0x00FE, 13, mAll, false},      {0x00FF, 0x00FF, 13, mMR, false},
    {0x0180, 0x0180, 16, mQP, true},        {0x0181, 0x0181, 13, mQP, true},
    {0x0184, 0x0184, 24, mFW, false},       {0x0185, 0x0185, 37, mQP, false},
    {0x0186, 0x0186, 16, mQP, false},       {0x0188, 0x0188, 12, mQP, false},
    {0x018B, 0x018B, 14, mQP, false},       {0x01C7, 0x01C7, 30, mMR, false},
    {0x01CF, 0x01CF, 18, mMR, false},       {0x01D0, 0x01D0, 20, mMR | mQP, false},
    {0x01D1, 0x01D1, 20, mMR, false},       {0x01D2, 0x01D2, 9, mMR, false},
    {0x01D3, 0x01D3, 12, mMR | mQP, true},  {0x01D4, 0x01D4, 12, mMR | mQP, true},
    {0x01D5, 0x01D5, 5, mMR | mQP, true},   {0x01D6, 0x01D6, 16, mMR | mQP, false},
    {0x02EF, 0x02EF, 9, mAll, false},       {0x0F00, 0x0F00, 13, mMR, false},
    {0x0F01, 0x0F01, 15, mFW, true},        {0x0F02, 0x0F02, 17, mAll, true},
    {0x0F03, 0x0F03, 24, mAll, false},      {0x0F04, 0x0F04, 27, mAll, true},
    {0x0F05, 0x0F05, 18, mAll, true},       {0x0F06, 0x0F06, 17, mAll, false},
    {0x0F07, 0x0F07, 19, mFW | mQP, false}, {0x0F08, 0x0F08, 25, mMR | mQP, false},
    {0x0F09, 0x0F09, 25, mFW | mQP, false}, {0x0F0A, 0x0F0A, 13, mAll, false},
    {0x0F0B, 0x0F0B, 15, mFW | mQP, false}, {0x0F0C, 0x0F0C, 15, mMR | mQP, false},
    {0x0F0D, 0x0F0D, 6, mAll, false},       {0x0F0E, 0x0F0E, 18, mFW | mQP, false},
    {0x0F0F, 0x0F0F, 10, mAll, false},      {0x0F10, 0x0F10, 18, mFW | mQP, false},
    {0x0F11, 0x0F11, 18, mQP, false},       {0x0F12, 0x0F12, 4, mQP, false},
    {0x0F13, 0x0F13, 10, mFW | mQP, false}, {0x0F14, 0x0F14, 17, mQP, false},
    {0x0F15, 0x0F15, 12, mAll, true},       {0x0F16, 0x0F16, 23, mAll, false},
    {0x0F17, 0x0F17, 60, mQP, false},       {0x0F18, 0x0F18, 24, mQP, false},
    {0x0F19, 0x0F19, 17, mFW, false},
};

// Builds the protocol object for a vehicle type and initialises it before any request is built
// with it. For an unknown type it returns the empty pointer without calling init. The caller owns
// the result and must keep it alive as long as any list or block holds its address.
std::unique_ptr<OVFcsProtocolBase> makeProtocol(int vehicleType)
{
    std::unique_ptr<OVFcsProtocolBase> p;
    switch (vehicleType) {
    case MR: p.reset(new OVFcsMrProtocol); break;
    case FW: p.reset(new OVFcsFwProtocol); break;
    case QP: p.reset(new OVFcsQpProtocol); break;
    default: return p;
    }
    p->init();
    return p;
}

// Wraps the factory's raw pointer so that each test owns and deletes the block. The pointer is
// null for any id the factory does not build.
std::unique_ptr<OvParamSyncBase> makeBlock(int blockId)
{
    return std::unique_ptr<OvParamSyncBase>(OvParamSyncFactory::instance()->createParamSync(blockId));
}

// The type code of the wire's block header.
int typeCode(int vehicleType)
{
    // The header's high nibble does not follow the Vehicle numbers: MR is 1 but sends 2, and FW is
    // 2 but sends 1. Any other type yields 0, which no list accepts.
    switch (vehicleType) {
    case MR: return 2;
    case FW: return 1;
    case QP: return 3;
    }
    return 0;
}

// A block as the controller sends it: [0xFC][n][code<<4 | id>>8][id][bytes].
QByteArray replySub(int vehicleType, int blockId, const QByteArray &block)
{
    // The length byte counts the two id bytes as well as the block. For example, MR block 0x00D3
    // with 9 bytes gives FC 0B 20 D3 and then the nine bytes, because (2 << 4) | (0xD3 >> 8) is
    // 0x20. Ids up to 0x0FFF fit in the low nibble and the next byte.
    QByteArray s = bytes({0xFC, block.size() + 2, (typeCode(vehicleType) << 4) | (blockId >> 8),
                          blockId & 0xFF});
    return s + block;
}

// An upload acknowledgement: [0xFA][4][0xFC][code<<4 | id>>8][id][status].
QByteArray ackSub(int vehicleType, int blockId, int status)
{
    // The length 4 counts 0xFC, the two id bytes and the status. For example, MR 0x00D3 with
    // status 0 gives FA 04 FC 20 D3 00. Status 0 is the only one the tests expect to be read as
    // accepted.
    return bytes({0xFA, 4, 0xFC, (typeCode(vehicleType) << 4) | (blockId >> 8), blockId & 0xFF,
                  status});
}

// Views the array's bytes as unsigned for the parsing calls. The pointer is valid only while the
// QByteArray lives and is not modified, so callers pass named arrays, never temporaries that end
// before the call uses them.
const uchar *u(const QByteArray &b)
{
    return reinterpret_cast<const uchar *>(b.constData());
}

// Low byte first. Masking each byte makes negative values come out as two's complement: -2 gives
// FE FF and -32768 gives 00 80.
QByteArray le16(int v)
{
    return bytes({v & 0xFF, (v >> 8) & 0xFF});
}

// Four bytes, low byte first, from a 64-bit value so that 0x80000000 can be passed without a
// signed overflow. That value gives 00 00 00 80, the little-endian form of int32 minimum.
QByteArray le32(qint64 v)
{
    return bytes({int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF), int((v >> 24) & 0xFF)});
}

QByteArray f32le(float f)
{
    quint32 w = 0;
    std::memcpy(&w, &f, sizeof w);
    return le32(w);
}

// Width in bytes of a field on the wire. Every type other than the 8- and 16-bit ones counts as 4
// bytes, which covers the 32-bit integers and floats.
int fieldWidth(const OvParamField &f)
{
    switch (f.type) {
    case OvFieldType::U8:
    case OvFieldType::I8:
        return 1;
    case OvFieldType::U16:
    case OvFieldType::I16:
        return 2;
    default:
        return 4;
    }
}

// The bytes the block's JSON object carries.
QVector<bool> coveredBytes(const OvSyncBlockEntry &entry)
{
    // Bytes no field reaches stay false. A field running past entry.size is cut at the block's end
    // so the vector is never overrun. The import tests expect the uncovered bytes either to stay
    // as the block had them or to be zero.
    QVector<bool> covered(entry.size, false);
    for (const OvParamField &f : entry.fields)
        for (int i = f.offset; i < f.offset + fieldWidth(f) && i < entry.size; ++i)
            covered[i] = true;
    return covered;
}

// A finite float for the k-th float field of a sample: ordinary values,
// values at the ends of the range and both zeros, so that a text form that
// loses a digit shows.
float sampleFloat(int k)
{
    // Ten values: ordinary numbers, a float near the top of the range, denormals, the smallest
    // normal, minus zero and an integer too large to be held exactly. Written to text and read
    // back, each compares equal only if no digit is lost.
    static const float special[] = {1234.567f, -0.1f,          3.4e38f, 1.0e-45f, -0.0f,
                                    65504.5f,  7.0e-39f, 1.17549435e-38f, 0.3f,   -16777217.0f};
    // n is 10, the number of special values, so k from 0 to 9 selects one of them directly.
    const int n = int(sizeof special / sizeof special[0]);
    if (k < n)
        return special[k];
    // Past the table the values grow and alternate in sign. k = 10 gives 1234.567 × 1 and k = 11
    // gives -2469.134 (k odd, so negative). All of them stay finite.
    return 1234.567f * float(k - n + 1) * ((k & 1) ? -1.0f : 1.0f);
}

// Deterministic pseudo-random contents of a block in which every float field
// holds a finite value and every flag field 0 or 1.
QByteArray sampleBytes(const OvSyncBlockEntry &entry, int blockId, uint seed = 0)
{
    // The block id and the seed both enter the starting state, so two blocks, or one block with
    // seed 1 (file contents) and seed 2 (contents before import), get different bytes. The
    // constants only mix the inputs.
    quint32 state = 0x9E3779B9u ^ (quint32(blockId) * 2654435761u) ^ (seed * 40503u);
    // Linear congruential step. The low eight bits of the state are dropped, and callers take the
    // low byte, or the low bit, of what is left.
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    // Every byte, including those no field covers, starts random and nonzero in general. A byte
    // that an import should leave alone therefore shows if it is overwritten with zero.
    QByteArray b(entry.size, '\0');
    for (int i = 0; i < b.size(); ++i)
        b[i] = char(next() & 0xFF);
    // The seed shifts which special floats land on which field. Seed 1 starts at -0.1f and seed 2
    // at 3.4e38, so the file and the target of an import differ field by field.
    int k = int(seed % 3);
    for (const OvParamField &f : entry.fields) {
        // A field that would reach past the block is left random rather than written out of
        // bounds.
        if (f.offset < 0 || f.offset + fieldWidth(f) > b.size())
            continue;
        if (f.isFloat()) {
            // Random bits could form NaN or infinity, which do not survive the JSON text unchanged
            // or compare equal. Each float field therefore gets the next finite sample value.
            b.replace(f.offset, 4, f32le(sampleFloat(k++)));
        } else if (f.flag) {
            // The whole width of a flag is cleared, then its first byte is set to 0 or 1. An
            // import reads any nonzero flag as 1, so a random value such as 5 would not come back
            // as written.
            for (int i = 0; i < fieldWidth(f); ++i)
                b[f.offset + i] = 0;
            b[f.offset] = char(next() & 1);
        }
    }
    return b;
}

// Writes the object as JSON text and parses it again, as saving and loading a file would. Numbers
// become doubles and strings stay strings. If parsing fails the result is an empty object, so the
// comparison that follows fails instead of passing on stale data.
QJsonObject reparse(const QJsonObject &root)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QJsonDocument(root).toJson(), &error);
    return error.error == QJsonParseError::NoError ? doc.object() : QJsonObject();
}

// Where a block's object stands in a parameter file: the group of a channel
// block, or the root.
QString groupOf(int blockId)
{
    // PWM channels are 0x00D0 to 0x00D9 and 0x00EB to 0x00EF, which makes 15. SBUS channels are
    // 0x00DA to 0x00E9, which makes 16. 0x00EA falls through to the root, where it is written as
    // SBUS17.
    if ((blockId >= 0x00D0 && blockId <= 0x00D9) || (blockId >= 0x00EB && blockId <= 0x00EF))
        return kPwmGroup;
    if (blockId >= 0x00DA && blockId <= 0x00E9)
        return kSbusGroup;
    return QString();
}

// A FW list holding the battery protection block 0x00FE alone (13 bytes; the
// file carries bytes 0-2: mode, CruisePow), and its file with mode 1 and
// CruisePow 500.
struct BatteryList
{
    // proto is built in the initialiser list before the body hands its address to the list.
    // add(0x00FE) is then stamped with this FW protocol, and find returns null only if add refused
    // the block.
    BatteryList() : proto(makeProtocol(FW))
    {
        list.setProtocol(proto.get());
        list.add(0x00FE);
        block = list.find(0x00FE);
    }
    // String values, as an export writes them. verNo is left to the caller so the tests can give
    // 0, 1, 3 or -1 and see whether the block is taken or written without values.
    static QJsonObject file(const QJsonValue &verNo)
    {
        return QJsonObject{{QStringLiteral("BatteryProtectConfig"),
                            QJsonObject{{QStringLiteral("VerNo"), verNo},
                                        {QStringLiteral("mode"), QStringLiteral("1")},
                                        {QStringLiteral("CruisePow"), QStringLiteral("500")}}}};
    }

    // Declared before list, so it is built first and destroyed after the list whose blocks hold
    // its address.
    std::unique_ptr<OVFcsProtocolBase> proto;
    OvParamSyncList list;
    // Owned by list. It stays null if add refused 0x00FE for a FW list.
    OvParamSyncBase *block = nullptr;
};

// Reads the block's object from its group, or from the root for a non-channel block. It returns an
// empty object when the key, or the group itself, is missing.
QJsonObject blockObject(const QJsonObject &root, int blockId, const QString &key)
{
    const QString group = groupOf(blockId);
    const QJsonObject holder = group.isEmpty() ? root : root.value(group).toObject();
    return holder.value(key).toObject();
}

// An Undefined value removes the block's object; any other value replaces it.
void setBlockObject(QJsonObject &root, int blockId, const QString &key, const QJsonValue &value)
{
    const QString group = groupOf(blockId);
    if (group.isEmpty()) {
        if (value.isUndefined())
            root.remove(key);
        else
            root.insert(key, value);
        return;
    }
    // QJsonObject::value returns a copy, so the group is edited as a local object and inserted
    // back. A group that did not exist is created by this insert.
    QJsonObject holder = root.value(group).toObject();
    if (value.isUndefined())
        holder.remove(key);
    else
        holder.insert(key, value);
    root.insert(group, holder);
}

// A field's place in its block's object: "Group/Name" or "Group/Array[k]".
QString fieldPath(const OvParamField &f)
{
    // For example, group "RollChannel" with name "KP" gives "RollChannel/KP", and group "G" with
    // array "Pos" and index 2 gives "G/Pos[2]". Array elements thus get one path per index, so
    // duplicate indices show as duplicate members.
    const QString member = f.array.isEmpty() ? f.name : QStringLiteral("%1[%2]").arg(f.array).arg(f.index);
    return f.group + QLatin1Char('/') + member;
}

// Every block id the factory builds, by the catalogue.
QList<int> factoryBuiltIds()
{
    // Ranges are expanded id by id. Entries the factory does not build are skipped, so this list
    // and the factory's own ids are expected to match exactly.
    QList<int> ids;
    for (const OvSyncBlockEntry &e : OvSyncCatalogue::entries())
        if (e.inFactory)
            for (int id = e.id; id <= e.lastId; ++id)
                ids.append(id);
    return ids;
}

QString hexId(int id)
{
    // For example, 0xd3 becomes "0x00D3". Only the digits are upper-cased, because the "0x" prefix
    // is added after toUpper.
    return QStringLiteral("0x") + QStringLiteral("%1").arg(id, 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

// Qt Test runs each private slot as one test and, when a slot of the same name ending in _data
// exists, runs the test once per row that slot adds.
class TestParamSync : public QObject
{
    Q_OBJECT

private slots:
    // Catalogue and factory.
    void catalogueLayout_data();
    void catalogueLayout();
    void factoryBuildsBlock_data();
    void factoryBuildsBlock();
    void factoryBuildsNoOtherId();
    void factoryRespectsVehicle_data();
    void factoryRespectsVehicle();
    void titles_data();
    void titles();
    void everyBlockHasATitleOfItsOwn();

    // The list.
    void addFollowsVehicleAndExclusion_data();
    void addFollowsVehicleAndExclusion();
    void excludedBlocksNeverEnterAList();
    void addIsIdempotentAndRemoveDeletesTheBlock();
    void findAndAt();

    // Bytes, requests, replies and acknowledgements.
    void setDataRefusesWrongLength_data();
    void setDataRefusesWrongLength();
    void requests_data();
    void requests();
    void downloadReply_data();
    void downloadReply();
    void downloadReplyOverwritesAndRefusesWithoutProtocol();
    void uploadAck_data();
    void uploadAck();

    // The parameter file.
    void jsonKeys_data();
    void jsonKeys();
    void jsonKeysAreDistinct();
    void channelPlacement_data();
    void channelPlacement();
    void channelWithoutDataIsNotWritten();
    void exportExtendsGroupsAlreadyPresent();
    void exportOfWrongLengthBlockFails();
    void importReadsOtherBlocksWhenOneIsMissing();
    void posExportColumnByColumn();
    void posImport_data();
    void posImport();
    void importCommitsOnlyCompleteObjects_data();
    void importCommitsOnlyCompleteObjects();
    void importVersionNumber_data();
    void importVersionNumber();
    void originThroughImportAndExport_data();
    void originThroughImportAndExport();
    void wholeCatalogueRoundTrip_data();
    void wholeCatalogueRoundTrip();
};

// ---- Catalogue and factory ---------------------------------------------------

void TestParamSync::catalogueLayout_data()
{
    // Each row carries the entry's index rather than the entry itself. The test fetches the entry
    // from the catalogue again, so the column type is a plain int.
    QTest::addColumn<int>("index");
    const QVector<OvSyncBlockEntry> &entries = OvSyncCatalogue::entries();
    for (int i = 0; i < entries.size(); ++i)
        QTest::addRow("%s %s", qPrintable(hexId(entries.at(i).id)), entries.at(i).className) << i;
}

void TestParamSync::catalogueLayout()
{
    QFETCH(int, index);
    const OvSyncBlockEntry &e = OvSyncCatalogue::entries().at(index);
    // The length must fit in a byte: requests passes it to uploadCtrlPara as a uchar.
    QVERIFY(e.size > 0 && e.size <= 255);
    QVERIFY(e.lastId >= e.id);
    // Only single-id entries carry a jsonKey. A range entry such as the channels has none and gets
    // each channel's name elsewhere.
    QCOMPARE(e.jsonKey.isEmpty(), e.lastId != e.id);
    // A title comes either from a translation key or, for channel ranges, from the channel list.
    QVERIFY2(qstrlen(e.titleKey) > 0 || !e.channels.isEmpty(), "no title");

    // Every field inside the block, no two on the same byte, no two members
    // of one name in one object, every array numbered from 0 without gaps.
    QVector<QString> owner(e.size);
    // members holds every field path seen so far. arrays maps each "Group/Array" to the set of
    // indices its elements use.
    QSet<QString> members;
    QMap<QString, QSet<int>> arrays;
    for (const OvParamField &f : e.fields) {
        const QString path = fieldPath(f);
        QVERIFY2(!f.name.isEmpty(), qPrintable(path));
        QVERIFY2(!members.contains(path), qPrintable(QStringLiteral("%1 twice").arg(path)));
        members.insert(path);
        if (!f.array.isEmpty())
            arrays[f.group + QLatin1Char('/') + f.array].insert(f.index);
        // The whole field must lie within the block: a 2-byte field may start at offset size - 2
        // at most.
        QVERIFY2(f.offset >= 0 && f.offset + fieldWidth(f) <= e.size, qPrintable(path));
        // Each byte records the first field that claims it. A second claim fails with both paths
        // and the byte number.
        for (int i = f.offset; i < f.offset + fieldWidth(f); ++i) {
            QVERIFY2(owner[i].isEmpty(),
                     qPrintable(QStringLiteral("%1 overlaps %2 at byte %3").arg(path, owner[i]).arg(i)));
            owner[i] = path;
        }
    }
    // An array path must not also be a plain field, or one object member would hold two things.
    for (auto it = arrays.cbegin(); it != arrays.cend(); ++it) {
        QVERIFY2(!members.contains(it.key()), qPrintable(QStringLiteral("%1 is also a field").arg(it.key())));
        // With n distinct indices, every index from 0 to n - 1 must be present. For example, {0,
        // 1, 3} has 3 members and lacks 2.
        for (int k = 0; k < it.value().size(); ++k)
            QVERIFY2(it.value().contains(k), qPrintable(QStringLiteral("%1 lacks element %2").arg(it.key()).arg(k)));
    }
}

void TestParamSync::factoryBuildsBlock_data()
{
    QTest::addColumn<int>("blockId");
    QTest::addColumn<int>("size");
    QTest::addColumn<uint>("mask");
    QTest::addColumn<bool>("excluded");
    // One row per id. The channel range gives 32 rows with size 9 and mask mAll.
    for (const FactoryCase &c : kFactoryCases)
        for (int id = c.id; id <= c.lastId; ++id)
            QTest::addRow("%s", qPrintable(hexId(id))) << id << c.size << c.mask << c.excluded;
}

void TestParamSync::factoryBuildsBlock()
{
    QFETCH(int, blockId);
    QFETCH(int, size);
    QFETCH(uint, mask);
    QFETCH(bool, excluded);

    const auto block = makeBlock(blockId);
    QVERIFY2(block, "no object for the id");
    QCOMPARE(block->blockId, blockId);
    QCOMPARE(block->size, size);
    // A fresh block holds exactly size zero bytes, not an empty array, so later byte comparisons
    // have a defined length.
    QCOMPARE(block->data, QByteArray(size, '\0'));
    QCOMPARE(uint(block->vehicleMask), mask);
    QCOMPARE(block->excluded, excluded);
    // A new block has no data, version 0, no protocol and vehicle type 0 until a list stamps it.
    QVERIFY(!block->hasData);
    QCOMPARE(block->verNo, 0);
    QVERIFY(!block->protocol);
    QCOMPARE(block->vehicleType, 0);
    // Every id in the channel range must be built as the channel class, and no other id may be.
    const bool channel = blockId >= 0x00D0 && blockId <= 0x00EF;
    QCOMPARE(dynamic_cast<Ov00D0PwmSBusActuatorParamSync *>(block.get()) != nullptr, channel);

    for (int type : {MR, FW, QP}) {
        // For example, 0x00FF has mask mMR, so only type 1 is supported, and
        // createParamSyncForVehicle returns null for FW and QP.
        QCOMPARE(block->supportsVehicle(type), (mask & (1u << type)) != 0);
        const std::unique_ptr<OvParamSyncBase> forVehicle(
            OvParamSyncFactory::instance()->createParamSyncForVehicle(blockId, type));
        QCOMPARE(forVehicle != nullptr, (mask & (1u << type)) != 0);
        // The channel class takes the vehicle type from the factory.
        if (forVehicle && channel)
            QCOMPARE(forVehicle->vehicleType, type);
    }
}

void TestParamSync::factoryBuildsNoOtherId()
{
    QSet<int> expected;
    for (const FactoryCase &c : kFactoryCases)
        for (int id = c.id; id <= c.lastId; ++id)
            expected.insert(id);
    // Guards the table itself: 56 single ids plus the 32 channels.
    QCOMPARE(expected.size(), 88);

    QSet<int> built;
    // Scans from -1 through 0x1000 so that negative ids, neighbours of every range and ids just
    // past 0x0F19 are all tried. The factory must return null for every id outside the table.
    for (int id = -1; id <= 0x1000; ++id) {
        const auto block = makeBlock(id);
        if (block)
            built.insert(id);
    }
    // Both set differences must be empty, so the factory builds every id in the table and no
    // other.
    QCOMPARE(built - expected, QSet<int>());
    QCOMPARE(expected - built, QSet<int>());
    // 0x0013 has a catalogue title but no class, so it must stay unbuilt.
    QVERIFY(!built.contains(0x0013));
}

void TestParamSync::factoryRespectsVehicle_data()
{
    QTest::addColumn<int>("blockId");
    QTest::addColumn<int>("vehicleType");
    QTest::addColumn<bool>("built");
    QTest::newRow("channel on FW") << 0x00D0 << int(FW) << true;
    QTest::newRow("last channel on QP") << 0x00EF << int(QP) << true;
    QTest::newRow("MR-only block on FW") << 0x00FF << int(FW) << false;
    QTest::newRow("MR-only block on MR") << 0x00FF << int(MR) << true;
    QTest::newRow("FW-only block on QP") << 0x0F19 << int(QP) << false;
    // 0x0F01 is masked for FW only, so a QP vehicle gets nothing.
    QTest::newRow("FW form of 0x0F01 on QP") << 0x0F01 << int(QP) << false;
    QTest::newRow("no class for 0x0013") << 0x0013 << int(MR) << false;
    QTest::newRow("unknown id") << 0x0FFF << int(MR) << false;
    QTest::newRow("below the range") << 0x0004 << int(MR) << false;
    // Types outside 1 to 3 are refused even for a channel, whose mask covers all three vehicles.
    QTest::newRow("vehicle type 0") << 0x00D0 << 0 << false;
    QTest::newRow("vehicle type 4") << 0x00D0 << 4 << false;
}

void TestParamSync::factoryRespectsVehicle()
{
    QFETCH(int, blockId);
    QFETCH(int, vehicleType);
    QFETCH(bool, built);
    // Owns whatever the factory returns, so rows that build a block do not leak it.
    const std::unique_ptr<OvParamSyncBase> block(
        OvParamSyncFactory::instance()->createParamSyncForVehicle(blockId, vehicleType));
    QCOMPARE(block != nullptr, built);
    if (block)
        QCOMPARE(block->blockId, blockId);
}

// The words a box or a log line names a block no page shows by, in English.
void TestParamSync::titles_data()
{
    QTest::addColumn<int>("blockId");
    QTest::addColumn<QString>("title");
    QTest::newRow("0x01C7") << 0x01C7 << "Multirotor track control";
    QTest::newRow("0x01D2") << 0x01D2 << "Landing gear control";
    QTest::newRow("0x0F00") << 0x0F00 << "Data-link protection, extended";
    QTest::newRow("0x0F06") << 0x0F06 << "Camera yaw control";
    QTest::newRow("0x0013, which the factory does not build") << 0x0013 << "Multirotor height to vertical velocity";
    QTest::newRow("first channel") << 0x00D0 << "Output channel 1";
    QTest::newRow("PWM8") << 0x00D7 << "Output channel 8";
    QTest::newRow("PWM10") << 0x00D9 << "Output channel 10";
    QTest::newRow("first SBUS") << 0x00DA << "SBUS output 1";
    QTest::newRow("SBUS17 at the root") << 0x00EA << "SBUS output 17";
    QTest::newRow("PWM11") << 0x00EB << "Output channel 11";
    QTest::newRow("PWM15") << 0x00EF << "Output channel 15";
    // Ids that belong to no block give an empty title, not a placeholder.
    QTest::newRow("past the channels") << 0x00F0 << QString();
    QTest::newRow("no block") << 0x0100 << QString();
}

void TestParamSync::titles()
{
    QFETCH(int, blockId);
    QFETCH(QString, title);
    // The titles compare in English only when the compiled translation is loaded. Without it the
    // test fails with a message instead of comparing untranslated keys.
    const apptest::EnglishTranslation english;
    QVERIFY2(english.loaded(), "the compiled English translation is missing beside the test");
    QCOMPARE(OvSyncCatalogue::title(blockId), title);
}

// A title in words, of one block only: an id, a number left to fill or two
// blocks of one title would leave the operator guessing.
void TestParamSync::everyBlockHasATitleOfItsOwn()
{
    const apptest::EnglishTranslation english;
    QVERIFY2(english.loaded(), "the compiled English translation is missing beside the test");
    // A title containing a hex id, a % placeholder, or starting with "Msg" counts as unreadable.
    // Matching ignores case, so "0xd3" is caught too.
    const QRegularExpression unread(QStringLiteral("0x[0-9A-F]|%[0-9]|^Msg"),
                                    QRegularExpression::CaseInsensitiveOption);
    QMap<QString, int> blockOf;
    for (const OvSyncBlockEntry &e : OvSyncCatalogue::entries()) {
        for (int id = e.id; id <= e.lastId; ++id) {
            const QString title = OvSyncCatalogue::title(id);
            const QString what = QStringLiteral("%1: \"%2\"").arg(hexId(id), title);
            QVERIFY2(!title.isEmpty() && !unread.match(title).hasMatch(), qPrintable(what));
            // value(title, id) returns id for a title not seen yet, so only a title already held
            // by another id fails. The message then names both ids.
            QVERIFY2(blockOf.value(title, id) == id,
                     qPrintable(QStringLiteral("%1, as %2").arg(what, hexId(blockOf.value(title)))));
            blockOf.insert(title, id);
        }
    }
    // Every title is distinct, and the count of titles is the factory's ids plus one for 0x0013.
    // Together these show that the catalogue holds exactly one id the factory does not build.
    QCOMPARE(blockOf.size(), factoryBuiltIds().size() + 1 /* 0x0013 */);
}

// ---- The list ----------------------------------------------------------------

void TestParamSync::addFollowsVehicleAndExclusion_data()
{
    QTest::addColumn<int>("vehicleType");
    QTest::addColumn<int>("blockId");
    QTest::addColumn<bool>("added");
    QTest::newRow("0x00D0 on FW") << int(FW) << 0x00D0 << true;
    QTest::newRow("0x00FF on FW") << int(FW) << 0x00FF << false;
    QTest::newRow("0x00FF on MR") << int(MR) << 0x00FF << true;
    // 0x0013 has no class, so add finds nothing to build.
    QTest::newRow("0x0013 on MR") << int(MR) << 0x0013 << false;
    // Excluded blocks stay out even when the vehicle supports them.
    QTest::newRow("excluded 0x0180 on QP") << int(QP) << 0x0180 << false;
    QTest::newRow("excluded 0x0F15 on MR") << int(MR) << 0x0F15 << false;
    QTest::newRow("0x0F06 on QP") << int(QP) << 0x0F06 << true;
    QTest::newRow("unknown id") << int(MR) << 0x0ABC << false;
}

void TestParamSync::addFollowsVehicleAndExclusion()
{
    QFETCH(int, vehicleType);
    QFETCH(int, blockId);
    QFETCH(bool, added);
    const auto proto = makeProtocol(vehicleType);
    OvParamSyncList list;
    list.setProtocol(proto.get());
    // The list takes its vehicle type from the protocol it is given.
    QCOMPARE(list.vehicleType(), vehicleType);
    // add returns the list itself, so calls can be chained, whether or not the block was added.
    QCOMPARE(&list.add(blockId), &list);
    QCOMPARE(list.count(), added ? 1 : 0);
    if (added) {
        OvParamSyncBase *block = list.at(0);
        QCOMPARE(block->blockId, blockId);
        // Blocks added to the list are stamped with the list's protocol and vehicle type at the
        // moment of adding.
        QCOMPARE(block->protocol, proto.get());
        QCOMPARE(block->vehicleType, vehicleType);
        QCOMPARE(list.find(blockId), block);
    } else {
        QVERIFY(!list.find(blockId));
    }
}

void TestParamSync::excludedBlocksNeverEnterAList()
{
    // For each excluded entry the factory builds, adding its ids under each of the three vehicles
    // must leave the list empty.
    int seen = 0;
    for (const OvSyncBlockEntry &e : OvSyncCatalogue::entries()) {
        if (!e.excluded || !e.inFactory)
            continue;
        for (int type : {MR, FW, QP}) {
            const auto proto = makeProtocol(type);
            OvParamSyncList list;
            list.setProtocol(proto.get());
            for (int id = e.id; id <= e.lastId; ++id)
                list.add(id);
            QVERIFY2(list.count() == 0, e.className);
        }
        ++seen;
    }
    // At least one such entry must exist, so the loop cannot pass without checking anything.
    QVERIFY(seen > 0);
}

void TestParamSync::addIsIdempotentAndRemoveDeletesTheBlock()
{
    const auto proto = makeProtocol(MR);
    OvParamSyncList list;
    list.setProtocol(proto.get());
    // Adding an id the list already holds does nothing. The list keeps the order of first
    // addition.
    list.add(0x00D3).add(0x0F06).add(0x00D3).add(0x0F06);
    QCOMPARE(list.blockIds(), (QList<int>{0x00D3, 0x0F06}));
    // addById reports success for an id already held without adding a second entry.
    QVERIFY(list.addById(0x00D3));
    QCOMPARE(list.count(), 2);

    // removeById is true only when it removes something. The removed block can no longer be found,
    // and a second removal is false.
    QVERIFY(list.removeById(0x00D3));
    QCOMPARE(list.blockIds(), QList<int>{0x0F06});
    QVERIFY(!list.find(0x00D3));
    QVERIFY(!list.removeById(0x00D3));
    QCOMPARE(list.count(), 1);

    // addById takes a block whatever the vehicle, once.
    QVERIFY(list.addById(0x0F19));
    QVERIFY(list.addById(0x0F19));
    QCOMPARE(list.blockIds(), (QList<int>{0x0F06, 0x0F19}));
    // An id without a class adds no entry.
    QVERIFY(list.addById(0x0013));
    QCOMPARE(list.count(), 2);
    // No position up to count holds a null block.
    for (int i = 0; i < list.count(); ++i)
        QVERIFY(list.at(i));
}

void TestParamSync::findAndAt()
{
    const auto fw = makeProtocol(FW);
    OvParamSyncList list;
    list.setProtocol(fw.get());
    list.add(0x00FE).add(0x0027).add(0x00A4);
    QCOMPARE(list.count(), 3);
    // Positions follow the order of adding: 0x0027 was the second block added.
    QCOMPARE(list.find(0x0027), list.at(1));
    QCOMPARE(list.find(0x00A4)->blockId, 0x00A4);
    QVERIFY(!list.find(0x0013));
    // at returns null outside 0 to count - 1 rather than failing.
    QVERIFY(!list.at(-1));
    QVERIFY(!list.at(3));

    // A protocol set later reaches only blocks added after it.
    const auto qp = makeProtocol(QP);
    // The new protocol is not applied to blocks already held. Only blocks added afterwards get QP,
    // so one list can hold blocks stamped with different vehicles.
    list.setProtocol(qp.get());
    list.add(0x00AA);
    QCOMPARE(list.find(0x0027)->protocol, fw.get());
    QCOMPARE(list.find(0x0027)->vehicleType, int(FW));
    QCOMPARE(list.find(0x00AA)->protocol, qp.get());
    QCOMPARE(list.find(0x00AA)->vehicleType, int(QP));
}

// ---- Bytes, requests, replies and acknowledgements ----------------------------

void TestParamSync::setDataRefusesWrongLength_data()
{
    QTest::addColumn<int>("blockId");
    QTest::addColumn<int>("delta");
    QTest::addColumn<bool>("null");
    QTest::newRow("one short") << 0x00D3 << -1 << false;
    QTest::newRow("one long") << 0x00D3 << 1 << false;
    QTest::newRow("long block one short") << 0x0027 << -1 << false;
    QTest::newRow("null bytes") << 0x00D3 << 0 << true;
}

void TestParamSync::setDataRefusesWrongLength()
{
    QFETCH(int, blockId);
    QFETCH(int, delta);
    QFETCH(bool, null);
    const auto block = makeBlock(blockId);
    QVERIFY(block);
    const int size = block->size;
    // size + 1 bytes cut to size + delta: delta -1 gives one byte short, +1 one byte long, and 0
    // gives the right length for the null-pointer row.
    const QByteArray given = wiretest::seq(size + 1, 0x40).left(size + delta);
    // A wrong length, or a null pointer even with the right length, is refused.
    QVERIFY(!block->setData(null ? nullptr : given.constData(), given.size()));
    // A refused call leaves everything as the factory built it: zeros, no data and version 0.
    QCOMPARE(block->data, QByteArray(size, '\0'));
    QCOMPARE(block->size, size);
    QVERIFY(!block->hasData);
    QCOMPARE(block->verNo, 0);
    // Zero and negative lengths are refused too.
    QVERIFY(!block->setData(given.constData(), 0));
    QVERIFY(!block->setData(given.constData(), -1));
    QVERIFY(!block->hasData);

    const QByteArray right = wiretest::seq(size, 7);
    // The first accepted setData stores the bytes, sets hasData and makes the version 1.
    QVERIFY(block->setData(right.constData(), right.size()));
    QCOMPARE(block->data, right);
    QVERIFY(block->hasData);
    QCOMPARE(block->verNo, 1);
    // A refused length afterwards keeps the stored bytes.
    QVERIFY(!block->setData(right.constData(), size - 1));
    QCOMPARE(block->data, right);
    QCOMPARE(block->size, size);
}

void TestParamSync::requests_data()
{
    QTest::addColumn<int>("vehicleType");
    QTest::addColumn<int>("blockId");
    QTest::newRow("MR channel") << int(MR) << 0x00D3;
    QTest::newRow("FW battery") << int(FW) << 0x00FE;
    QTest::newRow("QP engine status") << int(QP) << 0x0F14;
    QTest::newRow("QP long block") << int(QP) << 0x0F17;
}

void TestParamSync::requests()
{
    QFETCH(int, vehicleType);
    QFETCH(int, blockId);
    const auto proto = makeProtocol(vehicleType);
    OvParamSyncList list;
    list.setProtocol(proto.get());
    list.add(blockId);
    OvParamSyncBase *block = list.find(blockId);
    QVERIFY(block);

    uchar n = 0;
    // The expected request comes from the protocol itself for the same id and vehicle type. The
    // block's request must match it byte for byte.
    const uchar *built = proto->downloadCtrlPara(uint(blockId), uint(vehicleType), n);
    const QByteArray expectedDownload = bytes(built, n);
    QVERIFY(!expectedDownload.isEmpty());
    int len = -1;
    const uchar *p = block->buildDownloadRequest(len);
    QCOMPARE(bytes(p, len), expectedDownload);

    // No upload of a block that holds nothing: it would write zeros.
    len = -1;
    QVERIFY(!block->buildUploadRequest(len));
    // The refused upload also reports length 0, so a caller ignoring the null pointer sends
    // nothing.
    QCOMPARE(len, 0);

    const QByteArray content = wiretest::seq(block->size, 0x21);
    QVERIFY(block->setData(content.constData(), content.size()));
    n = 0;
    // The length fits a uchar because catalogueLayout keeps every block at 255 bytes or fewer.
    built = proto->uploadCtrlPara(uint(blockId), uint(vehicleType), u(content), uchar(content.size()), n);
    const QByteArray expectedUpload = bytes(built, n);
    QVERIFY(!expectedUpload.isEmpty());
    len = -1;
    p = block->buildUploadRequest(len);
    QCOMPARE(bytes(p, len), expectedUpload);
    // The request ends with the block's bytes unchanged.
    QVERIFY(expectedUpload.endsWith(content));

    // Without a protocol object nothing is built.
    const auto bare = makeBlock(blockId);
    QVERIFY(bare->setData(content.constData(), content.size()));
    len = -1;
    QVERIFY(!bare->buildDownloadRequest(len));
    QVERIFY(!bare->buildUploadRequest(len));
}

void TestParamSync::downloadReply_data()
{
    QTest::addColumn<QByteArray>("subframe");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<int>("storedId");
    // nine matches the 9-byte channel 0x00D3 and seventeen the 17-byte block 0x0F06, so only the
    // header decides whether these rows are refused.
    const QByteArray nine = wiretest::seq(9, 0x31);
    const QByteArray seventeen = wiretest::seq(17, 0x51);
    QTest::newRow("channel") << replySub(MR, 0x00D3, nine) << true << 0x00D3;
    QTest::newRow("second block") << replySub(MR, 0x0F06, seventeen) << true << 0x0F06;
    // FW and QP type codes differ from the MR list's code 2, so the same block id is not taken.
    QTest::newRow("FW type code") << replySub(FW, 0x00D3, nine) << false << 0;
    QTest::newRow("QP type code") << replySub(QP, 0x00D3, nine) << false << 0;
    QTest::newRow("block not in the list") << replySub(MR, 0x00D4, nine) << false << 0;
    QTest::newRow("one byte short") << replySub(MR, 0x00D3, nine.left(8)) << false << 0;
    QTest::newRow("one byte long") << replySub(MR, 0x00D3, nine + 'x') << false << 0;
    QTest::newRow("header only") << replySub(MR, 0x00D3, QByteArray()) << false << 0;
    // A length of 1 cannot even cover the two id bytes.
    QTest::newRow("length 1") << bytes({0xFC, 1, 0x20, 0xD3}) << false << 0;
    // 0xFD in place of 0xFC is not a block reply.
    QTest::newRow("not a block") << bytes({0xFD, 2, 0x20, 0xD3}) << false << 0;
}

void TestParamSync::downloadReply()
{
    QFETCH(QByteArray, subframe);
    QFETCH(bool, stored);
    QFETCH(int, storedId);
    const auto proto = makeProtocol(MR);
    OvParamSyncList list;
    list.setProtocol(proto.get());
    list.add(0x00D3).add(0x0F06);
    QCOMPARE(list.count(), 2);

    int replyId = -1;
    // The reply's block id is reported through the last argument only when a block stores the
    // bytes.
    QCOMPARE(list.handleDownloadReply(u(subframe), subframe.size(), &replyId), stored);
    for (int id : {0x00D3, 0x0F06}) {
        OvParamSyncBase *block = list.find(id);
        if (stored && id == storedId) {
            QCOMPARE(replyId, storedId);
            // The stored bytes are the subframe after its 4-byte header.
            QCOMPARE(block->data, subframe.mid(4));
            QVERIFY(block->hasData);
            // The version is 1 after the first stored reply.
            QCOMPARE(block->verNo, 1);
        } else {
            QCOMPARE(block->data, QByteArray(block->size, '\0'));
            QVERIFY(!block->hasData);
            QCOMPARE(block->verNo, 0);
        }
    }
}

void TestParamSync::downloadReplyOverwritesAndRefusesWithoutProtocol()
{
    const auto proto = makeProtocol(MR);
    OvParamSyncList list;
    list.setProtocol(proto.get());
    list.add(0x00D3);
    const QByteArray first = replySub(MR, 0x00D3, wiretest::seq(9, 1));
    const QByteArray second = replySub(MR, 0x00D3, wiretest::seq(9, 0x80));
    QVERIFY(list.handleDownloadReply(u(first), first.size()));
    QVERIFY(list.handleDownloadReply(u(second), second.size()));
    // A second reply overwrites the first, and the version stays 1, so it does not count replies.
    QCOMPARE(list.find(0x00D3)->data, wiretest::seq(9, 0x80));
    QCOMPARE(list.find(0x00D3)->verNo, 1);

    // A null pointer or a zero length is refused, and the stored bytes stay.
    QVERIFY(!list.handleDownloadReply(nullptr, first.size()));
    QVERIFY(!list.handleDownloadReply(u(first), 0));
    QCOMPARE(list.find(0x00D3)->data, wiretest::seq(9, 0x80));

    // A list with no protocol still takes blocks through addById, but it stores no reply for them.
    OvParamSyncList bare;
    bare.addById(0x00D3);
    QVERIFY(!bare.handleDownloadReply(u(first), first.size()));
    QVERIFY(!bare.find(0x00D3)->hasData);
}

void TestParamSync::uploadAck_data()
{
    QTest::addColumn<QByteArray>("subframe");
    QTest::addColumn<bool>("ack");
    QTest::newRow("accepted") << ackSub(MR, 0x00D3, 0) << true;
    // Any nonzero status, whether 1 or 0xFF, is not an acceptance.
    QTest::newRow("refused") << ackSub(MR, 0x00D3, 1) << false;
    QTest::newRow("status 0xFF") << ackSub(MR, 0x00D3, 0xFF) << false;
    QTest::newRow("FW type code") << ackSub(FW, 0x00D3, 0) << false;
    QTest::newRow("QP type code") << ackSub(QP, 0x00D3, 0) << false;
    QTest::newRow("block not in the list") << ackSub(MR, 0x00D4, 0) << false;
    // A length byte of 3 is refused even though the status byte follows.
    QTest::newRow("length 3") << bytes({0xFA, 3, 0xFC, 0x20, 0xD3, 0}) << false;
    // 0xFD inside the ack is not the acknowledged block type.
    QTest::newRow("echo of a request") << bytes({0xFA, 4, 0xFD, 0x20, 0xD3, 0}) << false;
    // A block reply is not mistaken for an acknowledgement.
    QTest::newRow("a block reply") << replySub(MR, 0x00D3, wiretest::seq(9)) << false;
}

void TestParamSync::uploadAck()
{
    QFETCH(QByteArray, subframe);
    QFETCH(bool, ack);
    const auto proto = makeProtocol(MR);
    OvParamSyncList list;
    list.setProtocol(proto.get());
    list.add(0x00D3).add(0x0F06);

    int ackedId = -1;
    // On acceptance the acknowledged id comes back through the last argument.
    QCOMPARE(list.isUploadAck(u(subframe), subframe.size(), &ackedId), ack);
    if (ack)
        QCOMPARE(ackedId, 0x00D3);
    // The block's own test agrees.
    QCOMPARE(list.find(0x00D3)->isUploadAck(u(subframe), subframe.size()), ack);
    // 0x0F06 never matches, because every row names 0x00D3 or 0x00D4.
    QVERIFY(!list.find(0x0F06)->isUploadAck(u(subframe), subframe.size()));

    QVERIFY(!list.isUploadAck(nullptr, subframe.size()));
    QVERIFY(!list.isUploadAck(u(subframe), 0));
    QVERIFY(!list.find(0x00D3)->isUploadAck(nullptr, subframe.size()));
    QVERIFY(!list.find(0x00D3)->isUploadAck(u(subframe), 0));

    // Without a protocol, neither the list nor its block recognises an acknowledgement.
    OvParamSyncList bare;
    bare.addById(0x00D3);
    QVERIFY(!bare.isUploadAck(u(subframe), subframe.size()));
    QVERIFY(!bare.find(0x00D3)->isUploadAck(u(subframe), subframe.size()));
}

// ---- The parameter file ---------------------------------------------------------

void TestParamSync::jsonKeys_data()
{
    QTest::addColumn<int>("blockId");
    QTest::addColumn<QString>("key");
    QTest::newRow("0x0F06") << 0x0F06 << "CameraYOC";
    QTest::newRow("0x0184") << 0x0184 << "FwVelUCtrl";
    QTest::newRow("0x01D6") << 0x01D6 << "MrAttrCtrl2";
    QTest::newRow("0x02EF") << 0x02EF << "ActuatorPosPin";
    QTest::newRow("0x0005") << 0x0005 << "MRThrustCurvePara";
    QTest::newRow("0x003E") << 0x003E << "NetCatchInfo";
}

void TestParamSync::jsonKeys()
{
    QFETCH(int, blockId);
    QFETCH(QString, key);
    // No protocol is set: export and import need only the catalogue entry and the bytes.
    OvParamSyncList list;
    list.addById(blockId);
    OvParamSyncBase *block = list.find(blockId);
    QVERIFY(block);
    QCOMPARE(block->jsonKey(), key);
    const QByteArray content = sampleBytes(*block->catalogueEntry(), blockId);
    QVERIFY(block->setData(content.constData(), content.size()));
    QJsonObject root;
    QVERIFY(list.toJson(root));
    // The export writes the block's key and nothing else at the root.
    QCOMPARE(root.keys(), QStringList{key});
    // A block holding data exports VerNo 1 as a JSON number, not as a string like the fields.
    QCOMPARE(root.value(key).toObject().value(QStringLiteral("VerNo")), QJsonValue(1));
}

void TestParamSync::jsonKeysAreDistinct()
{
    // Every block the factory builds can stand in one file.
    QMap<QString, int> rootKeys;
    QMap<QString, int> channelNames;
    for (int id : factoryBuiltIds()) {
        const auto block = makeBlock(id);
        QVERIFY(block);
        const QString key = block->jsonKey();
        QVERIFY2(!key.isEmpty(), qPrintable(hexId(id)));
        const bool channel = id >= 0x00D0 && id <= 0x00EF;
        // Channels are checked only against each other, because they live inside the groups. Every
        // other block is checked against the root keys.
        QMap<QString, int> &seen = channel ? channelNames : rootKeys;
        QVERIFY2(!seen.contains(key), qPrintable(QStringLiteral("%1 of %2 is also the key of %3")
                                                     .arg(key, hexId(id), hexId(seen.value(key)))));
        seen.insert(key, id);
    }
    // 32 channel names, one per id from 0x00D0 to 0x00EF.
    QCOMPARE(channelNames.size(), 32);
    // No root block may use a group's name, or its object would overwrite a group.
    QVERIFY(!rootKeys.contains(kPwmGroup));
    QVERIFY(!rootKeys.contains(kSbusGroup));
    // The one channel at the root shares no key with a block there.
    QVERIFY(!rootKeys.contains(QStringLiteral("SBUS17")));

    // All of them in one file, each with data: nothing overwrites anything.
    OvParamSyncList list;
    for (int id : factoryBuiltIds()) {
        QVERIFY(list.addById(id));
        OvParamSyncBase *block = list.find(id);
        const QByteArray content = sampleBytes(*block->catalogueEntry(), id);
        QVERIFY(block->setData(content.constData(), content.size()));
    }
    QJsonObject root;
    QVERIFY(list.toJson(root));
    // The root holds each non-channel key, SBUS17 and the two groups.
    QCOMPARE(root.size(), rootKeys.size() + 1 /* SBUS17 */ + 2 /* groups */);
    // 15 PWM channels and 16 SBUS channels, as groupOf places them.
    QCOMPARE(root.value(kPwmGroup).toObject().size(), 15);
    QCOMPARE(root.value(kSbusGroup).toObject().size(), 16);
}

void TestParamSync::channelPlacement_data()
{
    QTest::addColumn<int>("blockId");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("group");
    QTest::newRow("first PWM") << 0x00D0 << "PWM1" << kPwmGroup;
    QTest::newRow("PWM10") << 0x00D9 << "PWM10" << kPwmGroup;
    QTest::newRow("first SBUS") << 0x00DA << "SBUS1" << kSbusGroup;
    QTest::newRow("SBUS8") << 0x00E1 << "SBUS8" << kSbusGroup;
    QTest::newRow("SBUS16") << 0x00E9 << "SBUS16" << kSbusGroup;
    QTest::newRow("SBUS17 at the root") << 0x00EA << "SBUS17" << QString();
    QTest::newRow("PWM11") << 0x00EB << "PWM11" << kPwmGroup;
    QTest::newRow("PWM15") << 0x00EF << "PWM15" << kPwmGroup;
}

void TestParamSync::channelPlacement()
{
    QFETCH(int, blockId);
    QFETCH(QString, name);
    QFETCH(QString, group);
    const auto proto = makeProtocol(MR);
    OvParamSyncList list;
    list.setProtocol(proto.get());
    list.add(blockId);
    // A block in the channel range must be the channel class, which carries the channel's name.
    auto *channel = dynamic_cast<Ov00D0PwmSBusActuatorParamSync *>(list.find(blockId));
    QVERIFY(channel);
    QCOMPARE(channel->channelName, name);
    QCOMPARE(channel->jsonKey(), name);

    // PosMax 2000, PosMid 1500, PosMin 1000, reversed, Unload 1200.
    const QByteArray content = le16(2000) + le16(1500) + le16(1000) + bytes({1}) + le16(1200);
    QVERIFY(channel->setData(content.constData(), content.size()));
    QJsonObject root;
    QVERIFY(list.toJson(root));
    QCOMPARE(root.size(), 1);
    const QJsonObject holder = group.isEmpty() ? root : root.value(group).toObject();
    QCOMPARE(holder.keys(), QStringList{name});
    const QJsonObject object = holder.value(name).toObject();
    // Channel objects carry no VerNo, unlike other blocks.
    QVERIFY(!object.contains(QStringLiteral("VerNo")));
    QCOMPARE(object.value(QStringLiteral("PosMax")), QJsonValue(QStringLiteral("2000")));
    QCOMPARE(object.value(QStringLiteral("PosMid")), QJsonValue(QStringLiteral("1500")));
    QCOMPARE(object.value(QStringLiteral("PosMin")), QJsonValue(QStringLiteral("1000")));
    QCOMPARE(object.value(QStringLiteral("Reverse")), QJsonValue(QStringLiteral("1")));
    QCOMPARE(object.value(QStringLiteral("Unload")), QJsonValue(QStringLiteral("1200")));

    // The backup restores the channel from the same place.
    OvParamSyncList restored;
    restored.setProtocol(proto.get());
    restored.add(blockId);
    // Reading back the reparsed file restores the exact 9 bytes from the same group, or from the
    // root for SBUS17.
    QVERIFY(restored.fromJson(reparse(root)));
    QCOMPARE(restored.find(blockId)->data, content);
    QVERIFY(restored.find(blockId)->hasData);

    // A file holding the channel elsewhere restores nothing.
    QJsonObject misplaced;
    // The channel goes where it does not belong: a root channel into both groups, a grouped
    // channel at the root.
    if (group.isEmpty()) {
        QJsonObject inGroup;
        inGroup.insert(name, object);
        misplaced.insert(kPwmGroup, inGroup);
        misplaced.insert(kSbusGroup, inGroup);
    } else {
        misplaced.insert(name, object);
    }
    OvParamSyncList elsewhere;
    elsewhere.setProtocol(proto.get());
    elsewhere.add(blockId);
    // A channel without values is left out of a file: its absence is no
    // failure, and the controller keeps its own.
    QVERIFY(elsewhere.fromJson(misplaced));
    // Nothing is read from the wrong place. The block stays zero, and the import result records no
    // values.
    QCOMPARE(elsewhere.find(blockId)->data, QByteArray(9, '\0'));
    QVERIFY(!elsewhere.find(blockId)->hasData);
    QVERIFY(elsewhere.find(blockId)->origin.keptByController());
    QCOMPARE(int(elsewhere.find(blockId)->origin.importResult()), int(OvFileResult::NoValues));
}

void TestParamSync::channelWithoutDataIsNotWritten()
{
    const auto proto = makeProtocol(MR);
    OvParamSyncList list;
    list.setProtocol(proto.get());
    // 0x00D0 and 0x00DA hold no data. Only 0x00D1, which is PWM2, gets bytes.
    list.add(0x00D0).add(0x00D1).add(0x00DA);
    const QByteArray content = wiretest::seq(9, 3);
    QVERIFY(list.find(0x00D1)->setData(content.constData(), content.size()));

    QJsonObject root;
    QVERIFY(list.toJson(root));
    // Only PWM2 reaches the file. The SBUS group holds no SBUS1, and neither channel appears at
    // the root.
    QCOMPARE(root.value(kPwmGroup).toObject().keys(), QStringList{QStringLiteral("PWM2")});
    QVERIFY(!root.value(kSbusGroup).toObject().contains(QStringLiteral("SBUS1")));
    QVERIFY(!root.contains(QStringLiteral("PWM1")));
    QVERIFY(!root.contains(QStringLiteral("SBUS1")));
}

void TestParamSync::exportExtendsGroupsAlreadyPresent()
{
    const auto proto = makeProtocol(MR);
    OvParamSyncList list;
    list.setProtocol(proto.get());
    // Two PWM channels, one SBUS channel and one root block, all given sample data.
    list.add(0x00D0).add(0x0F06).add(0x00EB).add(0x00DA);
    for (int i = 0; i < list.count(); ++i) {
        OvParamSyncBase *block = list.at(i);
        const QByteArray content = sampleBytes(*block->catalogueEntry(), block->blockId);
        QVERIFY(block->setData(content.constData(), content.size()));
    }

    // What a page wrote before the blocks.
    QJsonObject pagePwm;
    pagePwm.insert(QStringLiteral("PWM3"), QJsonObject{{QStringLiteral("PosMax"), QStringLiteral("1900")}});
    pagePwm.insert(QStringLiteral("Count"), 15);
    QJsonObject pageSbus;
    pageSbus.insert(QStringLiteral("SBUS2"), QJsonObject{{QStringLiteral("PosMin"), QStringLiteral("900")}});
    QJsonObject root;
    root.insert(kPwmGroup, pagePwm);
    root.insert(kSbusGroup, pageSbus);
    root.insert(QStringLiteral("Other"), QStringLiteral("kept"));

    // Export merges into the groups already in root, and keeps members it did not write and root
    // keys it does not own.
    QVERIFY(list.toJson(root));
    const QJsonObject pwm = root.value(kPwmGroup).toObject();
    // QJsonObject lists its keys sorted, so PWM11 comes before PWM3.
    QCOMPARE(pwm.keys(), (QStringList{QStringLiteral("Count"), QStringLiteral("PWM1"),
                                      QStringLiteral("PWM11"), QStringLiteral("PWM3")}));
    QCOMPARE(pwm.value(QStringLiteral("PWM3")), pagePwm.value(QStringLiteral("PWM3")));
    QCOMPARE(pwm.value(QStringLiteral("Count")), QJsonValue(15));
    const QJsonObject sbus = root.value(kSbusGroup).toObject();
    QCOMPARE(sbus.keys(), (QStringList{QStringLiteral("SBUS1"), QStringLiteral("SBUS2")}));
    QCOMPARE(sbus.value(QStringLiteral("SBUS2")), pageSbus.value(QStringLiteral("SBUS2")));
    QCOMPARE(root.value(QStringLiteral("Other")), QJsonValue(QStringLiteral("kept")));
    QVERIFY(root.value(QStringLiteral("CameraYOC")).toObject().contains(QStringLiteral("VerNo")));
    // Two groups, "Other" and CameraYOC.
    QCOMPARE(root.size(), 4);
}

void TestParamSync::exportOfWrongLengthBlockFails()
{
    OvParamSyncList list;
    list.addById(0x0F06);
    list.addById(0x00FE);
    OvParamSyncBase *bad = list.find(0x0F06);
    const QByteArray good = wiretest::seq(13, 1);
    QVERIFY(list.find(0x00FE)->setData(good.constData(), good.size()));
    // Bytes that came in some other way than setData.
    bad->data = wiretest::seq(18, 1);
    bad->hasData = true;
    bad->verNo = 1;

    QJsonObject root;
    // The export as a whole fails, but the other block is still written; only the wrong-length
    // block is left out.
    QVERIFY(!list.toJson(root));
    QVERIFY(!root.contains(QStringLiteral("CameraYOC")));
    QVERIFY(root.contains(QStringLiteral("BatteryProtectConfig")));

    // Nor does it import.
    QJsonObject file = root;
    file.insert(QStringLiteral("CameraYOC"),
                QJsonObject{{QStringLiteral("VerNo"), 1}, {QStringLiteral("Enable"), QStringLiteral("1")},
                            {QStringLiteral("CtrlRange"), QStringLiteral("10")},
                            {QStringLiteral("MaxRate"), QStringLiteral("20")}});
    // Import into the wrong-length block fails too and does not touch its bytes.
    QVERIFY(!bad->fromJson(file));
    QCOMPARE(bad->data, wiretest::seq(18, 1));
}

void TestParamSync::importReadsOtherBlocksWhenOneIsMissing()
{
    OvParamSyncList source;
    source.addById(0x00FE);
    source.addById(0x0F06);
    for (int id : {0x00FE, 0x0F06}) {
        OvParamSyncBase *b = source.find(id);
        const QByteArray content = sampleBytes(*b->catalogueEntry(), id);
        QVERIFY(b->setData(content.constData(), content.size()));
    }
    QJsonObject root;
    QVERIFY(source.toJson(root));
    root.remove(QStringLiteral("BatteryProtectConfig"));

    OvParamSyncList target;
    target.addById(0x00FE);
    target.addById(0x0F06);
    // The import fails because one block is missing, yet 0x0F06 is still read. A missing block
    // stops only itself.
    QVERIFY(!target.fromJson(root));
    QVERIFY(!target.find(0x00FE)->hasData);
    QCOMPARE(target.find(0x00FE)->data, QByteArray(13, '\0'));
    QVERIFY(target.find(0x0F06)->hasData);
    const QVector<bool> covered = coveredBytes(*target.find(0x0F06)->catalogueEntry());
    // Covered bytes come from the file. Uncovered bytes are zero, because the target never held
    // data before.
    for (int i = 0; i < covered.size(); ++i)
        QCOMPARE(target.find(0x0F06)->data.at(i), covered[i] ? source.find(0x0F06)->data.at(i) : '\0');
}

void TestParamSync::posExportColumnByColumn()
{
    const auto block = makeBlock(0x0008);
    QVERIFY(block);
    // Row r, column c at 4r + 2c.
    const int values[6] = {-32768, 101, -2, 32767, 0, -303}; // offsets 0, 2, 4, 6, 8, 10
    // Starting from sample bytes gives the bytes past the grid, such as Dir at offset 12, known
    // values.
    QByteArray content = sampleBytes(*block->catalogueEntry(), 0x0008);
    for (int i = 0; i < 6; ++i)
        content.replace(2 * i, 2, le16(values[i]));
    QVERIFY(block->setData(content.constData(), content.size()));

    QJsonObject root;
    QVERIFY(block->toJson(root));
    const QJsonObject object = root.value(QStringLiteral("MRY3RPara")).toObject();
    const QJsonValue pos = object.value(QStringLiteral("Pos"));
    QVERIFY(pos.isArray());
    const QJsonArray array = pos.toArray();
    QCOMPARE(array.size(), 6);
    // Column 0 (offsets 0, 4, 8), then column 1 (offsets 2, 6, 10).
    const int expected[6] = {values[0], values[2], values[4], values[1], values[3], values[5]};
    for (int k = 0; k < 6; ++k) {
        // Pos elements are numbers, while other fields such as Dir are strings.
        QVERIFY2(array.at(k).isDouble(), "Pos elements are JSON numbers");
        QCOMPARE(array.at(k).toDouble(), double(expected[k]));
    }
    // Dir, at offset 12, is written as the decimal string of its unsigned byte.
    QCOMPARE(object.value(QStringLiteral("Dir")), QJsonValue(QString::number(uchar(content.at(12)))));
    QCOMPARE(object.value(QStringLiteral("VerNo")), QJsonValue(1));

    // The array keeps its integers through the file's text.
    const QJsonObject parsed = reparse(root).value(QStringLiteral("MRY3RPara")).toObject();
    // Integers of this size stay exact as doubles in the text, so the reparsed array equals the
    // original.
    QCOMPARE(parsed.value(QStringLiteral("Pos")), pos);
}

void TestParamSync::posImport_data()
{
    QTest::addColumn<QJsonValue>("pos");
    QTest::addColumn<bool>("ok");
    const QJsonArray six{1, 2, 3, -4, 5, -32768};
    QTest::newRow("six") << QJsonValue(six) << true;
    QJsonArray nine = six;
    for (int v : {7001, 7002, 7003})
        nine.append(v);
    // Elements 7 to 9 would land on rows 0 to 2 of a third column: offsets
    // 4, 8 and 12 ("Dir").
    QTest::newRow("nine") << QJsonValue(nine) << true;
    QTest::newRow("five") << QJsonValue(QJsonArray{1, 2, 3, 4, 5}) << false;
    QTest::newRow("empty") << QJsonValue(QJsonArray()) << false;
    QTest::newRow("not an array") << QJsonValue(QStringLiteral("1,2,3,4,5,6")) << false;
    QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << false;
    // Each element must fit int16: 40000 and -32769 are refused.
    QTest::newRow("beyond int16") << QJsonValue(QJsonArray{1, 2, 3, 40000, 5, 6}) << false;
    QTest::newRow("below int16") << QJsonValue(QJsonArray{1, 2, 3, 4, 5, -32769}) << false;
}

void TestParamSync::posImport()
{
    QFETCH(QJsonValue, pos);
    QFETCH(bool, ok);
    const auto source = makeBlock(0x0008);
    // Seed 1 for the file and seed 2 for the target's earlier bytes, so a byte the import fails to
    // write shows as a mismatch.
    const QByteArray fileBytes = sampleBytes(*source->catalogueEntry(), 0x0008, 1);
    QVERIFY(source->setData(fileBytes.constData(), fileBytes.size()));
    QJsonObject root;
    QVERIFY(source->toJson(root));
    QJsonObject object = root.value(QStringLiteral("MRY3RPara")).toObject();
    if (pos.isUndefined())
        object.remove(QStringLiteral("Pos"));
    else
        object.insert(QStringLiteral("Pos"), pos);
    root.insert(QStringLiteral("MRY3RPara"), object);

    const auto target = makeBlock(0x0008);
    const QByteArray before = sampleBytes(*target->catalogueEntry(), 0x0008, 2);
    QVERIFY(target->setData(before.constData(), before.size()));
    QCOMPARE(target->fromJson(reparse(root)), ok);
    // A refused Pos leaves the whole block as it was, not just the grid.
    if (!ok) {
        QCOMPARE(target->data, before);
        return;
    }
    QByteArray expected = fileBytes;
    const QJsonArray array = pos.toArray();
    for (int k = 0; k < 6; ++k)
        expected.replace(4 * (k % 3) + 2 * (k / 3), 2, le16(array.at(k).toInt()));
    QCOMPARE(target->data.toHex(' '), expected.toHex(' '));
    QCOMPARE(target->data.at(12), fileBytes.at(12));
}

void TestParamSync::importCommitsOnlyCompleteObjects_data()
{
    QTest::addColumn<int>("blockId");
    // A field with no slash names a member of the block's object; "*" names the block's whole
    // object.
    QTest::addColumn<QString>("field"); // "Group/Name" for a member of a sub-object
    QTest::addColumn<QJsonValue>("value"); // Undefined: the member is removed
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("patch");

    // Undefined in the value column means the member, or the object, is taken out of the file.
    const QJsonValue removed(QJsonValue::Undefined);
    // A failing row needs no offset or patch: the target must keep its earlier bytes.
    auto fails = [](const char *tag, int id, const char *field, const QJsonValue &v) {
        QTest::newRow(tag) << id << QString::fromLatin1(field) << v << false << 0 << QByteArray();
    };
    // A row that reads writes patch at offset on top of the file's bytes. That is the field as
    // given, in wire form.
    auto reads = [](const char *tag, int id, const char *field, const QJsonValue &v, int offset,
                    const QByteArray &patch) {
        QTest::newRow(tag) << id << QString::fromLatin1(field) << v << true << offset << patch;
    };

    fails("missing field", 0x00AA, "HoverWaitTime", removed);
    fails("missing first field", 0x00AA, "KP", removed);
    fails("missing VerNo", 0x00AA, "VerNo", removed);
    // "*" with removed takes the whole object out, which makes the block missing from the file.
    fails("missing block", 0x00AA, "*", removed);
    fails("empty block object", 0x00AA, "*", QJsonObject());
    fails("block not an object", 0x00AA, "*", QStringLiteral("1"));
    fails("uint16 70000", 0x00AA, "HoverWaitTime", QStringLiteral("70000"));
    fails("uint16 -1", 0x00AA, "WaitTimeSearch", QStringLiteral("-1"));
    fails("uint8 -1", 0x00AA, "PitchFrameDeadZoneTh", QStringLiteral("-1"));
    fails("uint8 256", 0x00AA, "YawFrameDeadZoneAngle", QStringLiteral("256"));
    // 1e40 is beyond float range whether given as text or, in the next row, as a JSON number.
    fails("float32 1e40", 0x00AA, "KP", QStringLiteral("1e40"));
    fails("float32 -1e40 as a number", 0x00AA, "YawFrameDeadZoneOpt", -1e40);
    fails("text", 0x00AA, "KP", QStringLiteral("abc"));
    // A number followed by other characters is refused, not read up to the first letter.
    fails("number then text", 0x00AA, "WaitTimeSearch", QStringLiteral("12abc"));
    fails("empty text", 0x00AA, "WaitTimeSearch", QStringLiteral(""));
    // Booleans, null and arrays are not numbers for an integer field.
    fails("boolean", 0x00AA, "WaitTimeSearch", true);
    fails("null", 0x00AA, "WaitTimeSearch", QJsonValue(QJsonValue::Null));
    fails("array", 0x00AA, "WaitTimeSearch", QJsonArray{1});
    fails("uint16 70000 as a number", 0x00AA, "WaitTimeFollow", 70000);
    fails("int16 -32769", 0x0F13, "Rate_CutoffFreq", QStringLiteral("-32769"));
    // 2147483648 is one past int32 maximum.
    fails("int32 2147483648", 0x0F03, "PosX", QStringLiteral("2147483648"));
    fails("missing member of a sub-object", 0x0027, "RollChannel/KP", removed);
    fails("missing sub-object", 0x0027, "PitchChannel", removed);
    fails("channel field missing", 0x00D4, "Unload", removed);
    fails("channel uint16 65536", 0x00D4, "PosMax", QStringLiteral("65536"));
    fails("channel object missing", 0x00D4, "*", removed);

    // For 0x00AA, KP is at offset 0, WaitTimeSearch at 12, HoverWaitTime at 18 and
    // YawFrameDeadZoneAngle at 22, as the patches show.
    reads("uint16 as a JSON number", 0x00AA, "WaitTimeSearch", 1234, 12, le16(1234));
    reads("float32 as a JSON number", 0x00AA, "KP", 2.5, 0, f32le(2.5f));
    reads("uint16 maximum", 0x00AA, "HoverWaitTime", QStringLiteral("65535"), 18, le16(65535));
    reads("uint8 maximum", 0x00AA, "YawFrameDeadZoneAngle", QStringLiteral("255"), 22, bytes({255}));
    reads("int16 minimum", 0x0F13, "Rate_CutoffFreq", QStringLiteral("-32768"), 0, le16(-32768));
    reads("int32 minimum", 0x0F03, "PosX", QStringLiteral("-2147483648"), 0, le32(0x80000000LL));
    reads("float32 in exponent form", 0x0F03, "Yaw", QStringLiteral("-1.5e3"), 20, f32le(-1500.0f));
    // A text is rounded to the nearest float before its range is checked.
    const float fmax = std::numeric_limits<float>::max();
    reads("float32 shortest FLT_MAX", 0x00AA, "KP", QStringLiteral("3.4028235e+38"), 0, f32le(fmax));
    reads("float32 -FLT_MAX as a number", 0x00AA, "KP", -3.4028235e+38, 0, f32le(-fmax));
    reads("float32 rounding down to FLT_MAX", 0x00AA, "KP", QStringLiteral("3.40282356e+38"), 0,
          f32le(fmax));
    fails("float32 rounding up beyond FLT_MAX", 0x00AA, "KP", QStringLiteral("3.40282357e+38"));
    reads("float32 minus zero", 0x00AA, "KP", QStringLiteral("-0"), 0, f32le(-0.0f));
    reads("float32 denormal", 0x00AA, "KP", QStringLiteral("1e-45"), 0,
          f32le(std::numeric_limits<float>::denorm_min()));
    // The words inf and nan are taken for float fields, in either case and with spaces around
    // them, even though finite text that overflows is refused.
    reads("float32 inf", 0x00AA, "KP", QStringLiteral("inf"), 0,
          f32le(std::numeric_limits<float>::infinity()));
    reads("float32 -INF", 0x00AA, "KP", QStringLiteral(" -INF "), 0,
          f32le(-std::numeric_limits<float>::infinity()));
    reads("float32 nan", 0x00AA, "KP", QStringLiteral("nan"), 0,
          f32le(std::numeric_limits<float>::quiet_NaN()));
    reads("float32 -nan", 0x00AA, "KP", QStringLiteral("-nan"), 0,
          f32le(-std::numeric_limits<float>::quiet_NaN()));
    // Integer fields refuse nan and inf.
    fails("integer nan", 0x00AA, "WaitTimeSearch", QStringLiteral("nan"));
    fails("integer -inf", 0x00AA, "WaitTimeSearch", QStringLiteral("-inf"));
    // Integer -0 reads as 0.
    reads("integer -0", 0x00AA, "WaitTimeSearch", QStringLiteral("-0"), 12, le16(0));
    // Any nonzero flag reads as 1, which is why sampleBytes writes flags as 0 or 1.
    reads("flag 5 reads as 1", 0x0005, "Enable", QStringLiteral("5"), 0, bytes({1}));
    reads("channel flag 7 reads as 1", 0x00D4, "Reverse", QStringLiteral("7"), 6, bytes({1}));
    reads("channel uint16 as a JSON number", 0x00D4, "PosMid", 1500, 2, le16(1500));
    // A member of a sub-object is reached through its group: RollChannel's ILimit lands at offset
    // 52 of 0x0027.
    reads("member of a sub-object", 0x0027, "RollChannel/ILimit", QStringLiteral("300"), 52, le16(300));
}

void TestParamSync::importCommitsOnlyCompleteObjects()
{
    QFETCH(int, blockId);
    QFETCH(QString, field);
    QFETCH(QJsonValue, value);
    QFETCH(bool, ok);
    QFETCH(int, offset);
    QFETCH(QByteArray, patch);

    OvParamSyncList source;
    source.addById(blockId);
    OvParamSyncBase *from = source.find(blockId);
    QVERIFY(from);
    const OvSyncBlockEntry &entry = *from->catalogueEntry();
    const QByteArray fileBytes = sampleBytes(entry, blockId, 1);
    QVERIFY(from->setData(fileBytes.constData(), fileBytes.size()));
    QJsonObject root;
    QVERIFY(source.toJson(root));

    const QString key = from->jsonKey();
    // "*" replaces or removes the block's whole object, wherever groupOf places it.
    if (field == QLatin1String("*")) {
        setBlockObject(root, blockId, key, value);
    } else {
        QJsonObject object = blockObject(root, blockId, key);
        const QStringList path = field.split(QLatin1Char('/'));
        if (path.size() == 2) {
            QJsonObject sub = object.value(path.at(0)).toObject();
            // The member must exist before it is edited, so a misspelled field name fails instead
            // of testing nothing.
            QVERIFY2(sub.contains(path.at(1)), qPrintable(field));
            if (value.isUndefined())
                sub.remove(path.at(1));
            else
                sub.insert(path.at(1), value);
            object.insert(path.at(0), sub);
        } else {
            QVERIFY2(object.contains(field), qPrintable(field));
            if (value.isUndefined())
                object.remove(field);
            else
                object.insert(field, value);
        }
        setBlockObject(root, blockId, key, object);
    }

    OvParamSyncList target;
    target.addById(blockId);
    OvParamSyncBase *to = target.find(blockId);
    const QByteArray before = sampleBytes(entry, blockId, 2);
    QVERIFY(to->setData(before.constData(), before.size()));
    // A channel without values is left out of a file: its absence fails
    // nothing.
    const bool channelLeftOut = field == QLatin1String("*") && value.isUndefined()
                                && !OvSyncCatalogue::channelName(blockId).isEmpty();
    // beginImport marks the start of a whole import, after which each block records whether the
    // file gave its values.
    target.beginImport();
    QCOMPARE(target.fromJson(reparse(root)), ok || channelLeftOut);
    // The target held data before, so it keeps hasData and version 1 whether or not the file was
    // taken.
    QVERIFY(to->hasData);
    QCOMPARE(to->verNo, 1);
    // What the file did not give the block it keeps, and the controller
    // keeps its own.
    QCOMPARE(to->origin.keptByController(), !ok);
    if (!ok) {
        // A refused object changes no byte: a partly valid object is not applied field by field.
        QCOMPARE(to->data.toHex(' '), before.toHex(' '));
        return;
    }
    // The file's fields, this one as given, and the block's own bytes where
    // the file carries nothing.
    const QVector<bool> covered = coveredBytes(entry);
    QByteArray expected = before;
    for (int i = 0; i < expected.size(); ++i)
        if (covered[i])
            expected[i] = fileBytes[i];
    expected.replace(offset, patch.size(), patch);
    QCOMPARE(to->data.toHex(' '), expected.toHex(' '));
}

void TestParamSync::importVersionNumber_data()
{
    QTest::addColumn<QJsonValue>("verNo");
    QTest::addColumn<int>("expectedVerNo");
    QTest::addColumn<bool>("taken"); // else written without values
    // VerNo 0 or -1 means written without values. The block keeps version 1 from its earlier
    // setData.
    QTest::newRow("0") << QJsonValue(0) << 1 << false;
    QTest::newRow("1") << QJsonValue(1) << 1 << true;
    // VerNo 3 is taken and becomes the block's version.
    QTest::newRow("3") << QJsonValue(3) << 3 << true;
    QTest::newRow("-1") << QJsonValue(-1) << 1 << false;
}

void TestParamSync::importVersionNumber()
{
    QFETCH(QJsonValue, verNo);
    QFETCH(int, expectedVerNo);
    QFETCH(bool, taken);

    BatteryList battery;
    OvParamSyncList &list = battery.list;
    OvParamSyncBase *block = battery.block;
    QVERIFY(block);
    const QByteArray before = wiretest::seq(13, 0x10);
    QVERIFY(block->setData(before.constData(), before.size()));

    list.beginImport();
    QVERIFY(list.fromJson(BatteryList::file(verNo)));
    QCOMPARE(block->verNo, expectedVerNo);
    QVERIFY(block->hasData);
    // Written without values: the block keeps what it held (read before
    // the import, maybe from another controller), and the controller keeps
    // its own.
    QCOMPARE(block->data, taken ? bytes({1}) + le16(500) + before.mid(3) : before);
    QCOMPARE(block->origin.keptByController(), !taken);
    QCOMPARE(int(block->origin.importResult()),
             int(taken ? OvFileResult::Taken : OvFileResult::NoValues));
    // Taken: the file's fields may be sent, the bytes it does not carry are
    // from before the import; the block is read first, not sent as it is.
    QCOMPARE(block->holdsValue(), taken);
    // When taken, only the three bytes the file carries may be sent. Otherwise nothing may be
    // sent.
    QCOMPARE(block->origin.sendable(), taken ? block->fieldsMask() : QByteArray(13, '\0'));
    QCOMPARE(block->fieldsMask(), bytes({0xFF, 0xFF, 0xFF}) + QByteArray(10, '\0'));
    int len = -1;
    // Even a taken block builds no upload straight after an import: the bytes the file does not
    // carry must be read first.
    QVERIFY(!block->buildUploadRequest(len));

    // A block kept by the controller is not exported as holding values,
    // until it holds a value to send again; one the file gave its fields
    // is.
    QJsonObject out;
    QList<int> withoutValues;
    // withoutValues collects the ids exported without values. A block kept by the controller
    // exports VerNo 0 and is named there.
    QVERIFY(list.toJson(out, &withoutValues));
    QCOMPARE(out.value(QStringLiteral("BatteryProtectConfig")).toObject().value(QStringLiteral("VerNo")),
             QJsonValue(taken ? expectedVerNo : 0));
    QCOMPARE(withoutValues, taken ? QList<int>() : QList<int>{0x00FE});
    // A fresh setData, as a read from the controller, makes the block sendable again.
    QVERIFY(block->setData(before.constData(), before.size()));
    QVERIFY(block->buildUploadRequest(len) != nullptr);

    // An import that reads none of the list's blocks leaves each of them
    // kept by the controller.
    list.beginImport();
    QVERIFY(block->origin.keptByController());
    QCOMPARE(int(block->origin.importResult()), int(OvFileResult::NotRead));
    QVERIFY(!block->buildUploadRequest(len));
    QCOMPARE(block->data, before);
}

void TestParamSync::originThroughImportAndExport_data()
{
    // 0x00FE on FW: 13 bytes, the file carries bytes 0-2 (mode, CruisePow).
    // The steps, one letter each:
    //   r  read from the controller        i  a whole-set import begins (an
    //   V  the JSON file gives its values     XML file's ends there)
    //   0  the file holds it without values  m  the file lacks it
    //   c  a page with the block hands it over, mode changed over what
    //      the list held                   p  a page hands it over, read
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("result");        // OvFileResult
    QTest::addColumn<QByteArray>("sendable");
    QTest::addColumn<bool>("kept");         // the controller keeps its own
    QTest::addColumn<bool>("withValues");   // exported with values
    QTest::addColumn<bool>("sentAsHeld");   // an upload sends it without a read

    // Sendable masks over 13 bytes: all bytes, none, the three file bytes, or the mode byte alone.
    const QByteArray all(13, char(0xFF));
    const QByteArray none(13, '\0');
    const QByteArray fields = bytes({0xFF, 0xFF, 0xFF}) + QByteArray(10, '\0');
    const QByteArray mode = bytes({0xFF}) + QByteArray(12, '\0');
    const int None = int(OvFileResult::None);
    const int Taken = int(OvFileResult::Taken);
    QTest::newRow("read") << "r" << None << all << false << true << true;
    QTest::newRow("never held") << "" << None << none << false << false << false;
    // An import that does not read the block leaves it to the controller.
    QTest::newRow("read, XML import") << "ri" << int(OvFileResult::NotRead) << none << true << false << false;
    // The file's fields; the bytes it does not carry are read first.
    QTest::newRow("read, JSON with values") << "riV" << Taken << fields << false << true << false;
    QTest::newRow("never read, JSON with values") << "iV" << Taken << fields << false << true << false;
    QTest::newRow("read, JSON without values")
        << "ri0" << int(OvFileResult::NoValues) << none << true << false << false;
    QTest::newRow("read, JSON lacks it") << "rim" << int(OvFileResult::NotTaken) << none << true << false << false;
    // Never held and missing from the file: read first, nothing kept.
    QTest::newRow("never read, JSON lacks it")
        << "im" << int(OvFileResult::NotTaken) << none << false << false << false;
    // A read after the import makes every byte sendable again, and the block is sent as held.
    QTest::newRow("JSON with values, read again") << "riVr" << Taken << all << false << true << true;
    // A field changed over bytes from before: that field goes out (after a
    // read), but a file of it would carry another aircraft's CruisePow.
    QTest::newRow("read, XML import, a page's field changed")
        << "ric" << int(OvFileResult::NotRead) << mode << false << false << false;
    // A page handing over a record it read replaces the import's state with a plain read.
    QTest::newRow("read, XML import, a page's record read") << "rip" << None << all << false << true << true;
}

void TestParamSync::originThroughImportAndExport()
{
    QFETCH(QString, steps);
    QFETCH(int, result);
    QFETCH(QByteArray, sendable);
    QFETCH(bool, kept);
    QFETCH(bool, withValues);
    QFETCH(bool, sentAsHeld);

    BatteryList battery;
    OvParamSyncList &list = battery.list;
    OvParamSyncBase *block = battery.block;
    QVERIFY(block);
    const QByteArray controller = wiretest::seq(13, 0x10);
    // file is a static member function, so a plain function pointer serves.
    const auto file = &BatteryList::file;
    for (QChar step : steps) {
        switch (step.toLatin1()) {
        case 'r': QVERIFY(block->setData(controller.constData(), controller.size())); break;
        case 'i': list.beginImport(); break;
        case 'V': QVERIFY(list.fromJson(file(1))); break;
        case '0': QVERIFY(list.fromJson(file(0))); break;
        // An empty object lacks the block, so the import reports failure.
        case 'm': QVERIFY(!list.fromJson(QJsonObject())); break;
        case 'c': {
            // Copies the block's origin, marks byte 0 as changed, and hands over data with mode 2.
            // Only that byte becomes sendable.
            OvOrigin page = block->origin;
            page.changed(bytes({0xFF}) + QByteArray(12, '\0'));
            QByteArray shown = block->data;
            shown[0] = char(2);
            QVERIFY(block->adopt(shown, page));
            break;
        }
        case 'p': {
            // A fresh origin for 13 bytes, marked read, as a page would hand it over.
            OvOrigin page(13);
            page.read();
            QVERIFY(block->adopt(controller, page));
            break;
        }
        default: QFAIL("unknown step");
        }
    }
    QCOMPARE(int(block->origin.importResult()), result);
    QCOMPARE(block->origin.sendable().toHex(' '), sendable.toHex(' '));
    QCOMPARE(block->origin.keptByController(), kept);
    // A block holds a value exactly when at least one byte is sendable.
    QCOMPARE(block->holdsValue(), sendable != QByteArray(13, '\0'));
    int len = -1;
    QCOMPARE(block->buildUploadRequest(len) != nullptr, sentAsHeld);

    // An export writes it with values only when no bit its fields carry is
    // from before the import (or never held), and names it otherwise.
    QJsonObject out;
    QList<int> withoutValues;
    QVERIFY(list.toJson(out, &withoutValues));
    const QJsonObject object = out.value(QStringLiteral("BatteryProtectConfig")).toObject();
    // A VerNo above 0 marks an export with values. Otherwise the id is listed in withoutValues.
    QCOMPARE(object.value(QStringLiteral("VerNo")).toInt() > 0, withValues);
    QCOMPARE(withoutValues, withValues ? QList<int>() : QList<int>{0x00FE});
}

void TestParamSync::wholeCatalogueRoundTrip_data()
{
    QTest::addColumn<int>("blockId");
    for (int id : factoryBuiltIds()) {
        const OvSyncBlockEntry *entry = OvSyncCatalogue::find(id);
        // Every built id has a catalogue entry, so the class name is always available for the row
        // label.
        QTest::addRow("%s %s", qPrintable(hexId(id)), entry->className) << id;
    }
}

void TestParamSync::wholeCatalogueRoundTrip()
{
    QFETCH(int, blockId);
    OvParamSyncList source;
    QVERIFY(source.addById(blockId));
    OvParamSyncBase *from = source.find(blockId);
    QVERIFY(from);
    const OvSyncBlockEntry &entry = *from->catalogueEntry();
    const QByteArray content = sampleBytes(entry, blockId);
    QVERIFY(from->setData(content.constData(), content.size()));

    QJsonObject root;
    QVERIFY(source.toJson(root));
    const QJsonObject parsed = reparse(root);
    // The exported object must come back from text unchanged. The finite floats and 0-or-1 flags
    // of sampleBytes make that possible for every block.
    QCOMPARE(parsed, root);

    OvParamSyncList target;
    QVERIFY(target.addById(blockId));
    OvParamSyncBase *to = target.find(blockId);
    QVERIFY(to);
    QVERIFY(!to->hasData);
    QVERIFY(target.fromJson(parsed));
    QVERIFY(to->hasData);
    QCOMPARE(to->verNo, 1);
    QCOMPARE(to->data.size(), entry.size);

    const QVector<bool> covered = coveredBytes(entry);
    for (int i = 0; i < entry.size; ++i) {
        // Uncovered bytes are expected to be zero, because the target held nothing before the
        // import.
        const char want = covered[i] ? content.at(i) : '\0';
        // On a mismatch the message names the byte, the field that owns it, both values in hex,
        // and the whole file in compact form.
        if (to->data.at(i) != want) {
            QString owner = QStringLiteral("no field");
            for (const OvParamField &f : entry.fields)
                if (i >= f.offset && i < f.offset + fieldWidth(f))
                    owner = fieldPath(f);
            QFAIL(qPrintable(QStringLiteral("byte %1 (%2): %3 instead of %4 in\n%5")
                                 .arg(i)
                                 .arg(owner)
                                 .arg(uchar(to->data.at(i)), 2, 16, QLatin1Char('0'))
                                 .arg(uchar(want), 2, 16, QLatin1Char('0'))
                                 .arg(QString::fromUtf8(QJsonDocument(parsed).toJson(QJsonDocument::Compact)))));
        }
    }
}

// Runs the tests with a non-GUI application object. The included moc file supplies the Q_OBJECT
// code for the class declared in this source.
QTEST_GUILESS_MAIN(TestParamSync)
#include "test_paramsync.moc"
