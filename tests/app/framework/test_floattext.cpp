// Parameter files give back every value a record holds: the texts written for
// the float values at the ends of the range and beyond (largest, minus zero,
// NaN, infinities, denormals) in JSON members, JSON array elements and XML,
// and a seeded random round trip of every background block and every page
// block the station builds through both file forms.

#include "pagetestsupport.h"
#include "apptestsupport.h"
#include "basiccfgpageform.h"
#include "examplepageform.h"
#include "pagerig.h"

#include "ovlogger.h"
#include "ovparampage.h"
#include "ovparamsyncbase.h"
#include "ovresources.h"
#include "ovsynccatalogue.h"

#include "krbytes.h"

#include <QtCore/QJsonDocument>
#include <QtTest/QtTest>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <random>

namespace {

using namespace apptest;
using Lim = std::numeric_limits<float>;

float fromBits(quint32 bits)
{
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

quint32 bitsOf(float f)
{
    quint32 bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

// The values a float field holds that a careless text form loses.
const float kEdgeValues[] = {
    Lim::max(),        -Lim::max(),        0.0f,          -0.0f,
    Lim::quiet_NaN(),  -Lim::quiet_NaN(),  Lim::infinity(), -Lim::infinity(),
    Lim::denorm_min(), -Lim::denorm_min(), Lim::min(),    fromBits(0x007FFFFF),
    fromBits(0x7F800001), fromBits(0xFFA5A5A5), // NaNs with payload bits
};

// Two file values of a field are the same: the same bytes, and for a NaN a
// NaN of the same sign (a file keeps no payload).
bool sameValue(const OvParamField &f, const QByteArray &a, const QByteArray &b)
{
    if (f.isFloat()) {
        const double x = f.read(a);
        const double y = f.read(b);
        if (std::isnan(x))
            return std::isnan(y) && std::signbit(x) == std::signbit(y);
    }
    return a.mid(f.offset, f.width()) == b.mid(f.offset, f.width());
}

// The fields as a vehicle type has them (at its offsets, absent ones left
// out).
QVector<OvParamField> fieldsOf(const QVector<OvParamField> &fields, int vehicle)
{
    QVector<OvParamField> out;
    for (const OvParamField &f : fields) {
        const OvParamField own = f.forVehicle(vehicle);
        if (own.isPresent())
            out << own;
    }
    return out;
}

// The first field of `fields` whose value differs, as "name: a / b"; empty
// when all agree.
QString firstDifference(const QVector<OvParamField> &fields, const QByteArray &a, const QByteArray &b)
{
    for (const OvParamField &f : fields)
        if (!sameValue(f, a, b))
            return QStringLiteral("%1[%2]: %3 / %4")
                .arg(f.name)
                .arg(f.index)
                .arg(QString::fromLatin1(a.mid(f.offset, f.width()).toHex()))
                .arg(QString::fromLatin1(b.mid(f.offset, f.width()).toHex()));
    return QString();
}

// Random record contents; every float field of a row of kind 0 holds an edge
// value, of kind 1 half of them do, of kind 2 none (raw random bits, which
// now and then are a NaN or an infinity too). Flags hold 0 or 1.
class RecordMaker
{
public:
    explicit RecordMaker(quint32 seed) : m_random(seed) {}

    QByteArray make(const QVector<OvParamField> &fields, int size, int kind)
    {
        QByteArray b(size, '\0');
        for (char &c : b)
            c = char(m_random() & 0xFF);
        for (const OvParamField &f : fields) {
            if (f.offset < 0 || f.offset + f.width() > size)
                continue;
            auto *p = reinterpret_cast<uchar *>(b.data()) + f.offset;
            if (f.flag) {
                std::memset(p, 0, size_t(f.width()));
                p[0] = uchar(m_random() & 1);
            } else if (f.isFloat() && (kind == 0 || (kind == 1 && (m_random() & 1)))) {
                const int n = int(sizeof kEdgeValues / sizeof kEdgeValues[0]);
                KrBytes::putF32(p, kEdgeValues[m_random() % n]);
            }
        }
        return b;
    }
    quint32 next() { return m_random(); }

private:
    std::mt19937 m_random;
};

QJsonObject throughText(const QJsonObject &root)
{
    return QJsonDocument::fromJson(QJsonDocument(root).toJson()).object();
}

QDomElement throughText(const QDomDocument &doc, QDomDocument &reread)
{
    reread.setContent(doc.toString());
    return reread.documentElement();
}

// The basic container on a controller in-process, as the main window wires
// it, for a board the station has identified.
struct Station
{
    Station(int vehicle, int deviceCode, quint32 seed) : link(vehicle, deviceCode, seed)
    {
        setDevice(deviceCode, 2, 19, 0);
        form.reset(new BasicCfgPageForm(nullptr, &link.looper, nullptr));
        form->updateGNCVerType();
        form->importAsgCtrl = true;
    }
    // Every built page that moves parameter blocks.
    QVector<OvParamPage *> pages() const
    {
        QVector<OvParamPage *> out;
        for (int i = 0; i < form->builtCount(); ++i)
            if (auto *p = qobject_cast<OvParamPage *>(form->builtPage(i)))
                out.append(p);
        return out;
    }
    // Every record of every block the board has, read one by one (blocks
    // outside the batch too).
    void downloadEverything()
    {
        for (OvParamPage *page : pages())
            for (int b = 0; b < page->blocks().size(); ++b)
                for (int r = 0; page->isAvailable(b) && r < page->blocks().at(b).records; ++r) {
                    page->selectRecord(b, r);
                    page->downloadBlock(b);
                    link.pump();
                }
    }

    FakeLink link;
    std::unique_ptr<BasicCfgPageForm> form;
};

// The example page on a multirotor in-process.
struct ExampleRig : PageRig<ExamplePageForm>
{
    ExampleRig() : PageRig(1) {}
};

} // namespace

class TestFloatText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void edgeValueTexts_data();
    void edgeValueTexts();
    void catalogueBlocksRoundTrip();
    void pageBlocksRoundTrip();

private:
    SuiteFixture m_suite;
    std::unique_ptr<TempWorkDir> m_workDir;
};

void TestFloatText::initTestCase()
{
    ovInitResources();
    QVERIFY(m_suite.start());
    m_workDir.reset(new TempWorkDir);
}

void TestFloatText::edgeValueTexts_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");    // a JSON member's text and an XML element's
    QTest::addColumn<QString>("element"); // a JSON array element as the file holds it
    QTest::newRow("+FLT_MAX") << Lim::max() << "3.4028235e+38" << "3.4028235e+38";
    QTest::newRow("-FLT_MAX") << -Lim::max() << "-3.4028235e+38" << "-3.4028235e+38";
    QTest::newRow("+0") << 0.0f << "0" << "0";
    QTest::newRow("-0") << -0.0f << "-0" << "\"-0\"";
    QTest::newRow("NaN") << Lim::quiet_NaN() << "nan" << "\"nan\"";
    QTest::newRow("-NaN") << -Lim::quiet_NaN() << "-nan" << "\"-nan\"";
    QTest::newRow("NaN with payload") << fromBits(0xFFA5A5A5) << "-nan" << "\"-nan\"";
    QTest::newRow("+inf") << Lim::infinity() << "inf" << "\"inf\"";
    QTest::newRow("-inf") << -Lim::infinity() << "-inf" << "\"-inf\"";
    QTest::newRow("smallest denormal") << Lim::denorm_min() << "1e-45" << "1e-45";
    QTest::newRow("largest denormal") << fromBits(0x007FFFFF) << "1.1754942e-38" << "1.1754942e-38";
    QTest::newRow("one tenth") << 0.1f << "0.1" << "0.1";
    // The shortest text "7.038531e-26" would read back as the next float up.
    QTest::newRow("shortest text one off") << fromBits(0x15AE43FD) << "7.038530691851209e-26"
                                           << "7.038530691851209e-26";
}

void TestFloatText::edgeValueTexts()
{
    QFETCH(float, value);
    QFETCH(QString, text);
    QFETCH(QString, element);
    auto same = [](float a, float b) {
        return std::isnan(a) ? std::isnan(b) && std::signbit(a) == std::signbit(b)
                             : bitsOf(a) == bitsOf(b);
    };

    // JSON: a member of a background block ("speed" of 0x0F19) and an
    // element of one of its arrays ("Euler" of 0x0F18).
    const OvSyncBlockEntry *scalarEntry = OvSyncCatalogue::find(0x0F19);
    const OvSyncBlockEntry *arrayEntry = OvSyncCatalogue::find(0x0F18);
    QVERIFY(scalarEntry && arrayEntry);
    OvParamSyncBase scalar(scalarEntry), array(arrayEntry);
    QByteArray scalarBytes(scalar.size, '\0'), arrayBytes(array.size, '\0');
    KrBytes::putF32(reinterpret_cast<uchar *>(scalarBytes.data()), value);
    KrBytes::putF32(reinterpret_cast<uchar *>(arrayBytes.data()) + 4, value);
    QVERIFY(scalar.setData(scalarBytes.constData(), scalarBytes.size()));
    QVERIFY(array.setData(arrayBytes.constData(), arrayBytes.size()));
    QJsonObject root;
    QVERIFY(scalar.toJson(root));
    QVERIFY(array.toJson(root));
    const QByteArray json = QJsonDocument(root).toJson(QJsonDocument::Compact);
    QVERIFY2(json.contains("\"speed\":\"" + text.toLatin1() + "\""), json.constData());
    QVERIFY2(json.contains("\"Euler\":[0," + element.toLatin1() + ",0]"), json.constData());

    const QJsonObject parsed = QJsonDocument::fromJson(json).object();
    OvParamSyncBase scalarBack(scalarEntry), arrayBack(arrayEntry);
    QVERIFY(scalarBack.fromJson(parsed));
    QVERIFY(arrayBack.fromJson(parsed));
    QVERIFY(same(KrBytes::getF32(wiretest::u(scalarBack.data)), value));
    QVERIFY(same(KrBytes::getF32(wiretest::u(arrayBack.data) + 4), value));

    // XML: a float field of a page ("Limit" of the example page's vertical
    // velocity block), read from the controller, exported, imported.
    ExampleRig source;
    QByteArray record = source.link.sim.block(0x0013);
    KrBytes::putF32(reinterpret_cast<uchar *>(record.data()) + 4, value);
    QVERIFY(source.link.sim.setBlock(0x0013, record));
    source.page.downloadBlock(ExamplePageForm::VertVel);
    source.link.pump();
    QDomDocument doc;
    QDomElement parameters = doc.createElement("Parameter");
    doc.appendChild(parameters);
    QVERIFY(source.page.exportToXml(parameters, doc));
    QCOMPARE(parameters.firstChildElement("VerticalVelocity").firstChildElement("Limit").text(), text);

    ExampleRig target;
    QDomDocument reread;
    target.page.importFromXml(throughText(doc, reread));
    QVERIFY(target.page.unit(ExamplePageForm::VertVel).hasData);
    QVERIFY(same(KrBytes::getF32(wiretest::u(target.page.unit(ExamplePageForm::VertVel).kept) + 4),
                 value));
}

// Random records (seeded) through the files into fresh blocks: the fields
// come back with their values (NaN with its sign), and with them has-data and
// "VerNo". Every background block of the catalogue, through JSON.
void TestFloatText::catalogueBlocksRoundTrip()
{
    RecordMaker maker(28);

    for (int round = 0; round < 30; ++round) {
        for (const OvSyncBlockEntry &entry : OvSyncCatalogue::entries()) {
            for (int id = entry.id; id <= entry.lastId; ++id) {
                OvParamSyncBase source(&entry, id);
                // Now and then a block that never held data.
                if (round % 10 != 9) {
                    const QByteArray bytes = maker.make(entry.fields, entry.size, round % 3);
                    QVERIFY(source.setData(bytes.constData(), bytes.size()));
                    // A channel's object carries no "VerNo": it holds data or is absent.
                    if (entry.lastId == entry.id)
                        source.verNo = 1 + int(maker.next() % 9);
                }
                QJsonObject root;
                QVERIFY(source.toJson(root));
                OvParamSyncBase target(&entry, id);
                target.fromJson(throughText(root));
                const QString where =
                    QStringLiteral("block 0x%1 round %2").arg(id, 4, 16, QLatin1Char('0')).arg(round);
                QVERIFY2(target.hasData == source.hasData, qPrintable(where));
                QVERIFY2(target.verNo == source.verNo, qPrintable(where));
                const QString diff = firstDifference(entry.fields, source.data, target.data);
                QVERIFY2(diff.isEmpty(), qPrintable(where + QStringLiteral(": ") + diff));
            }
        }
    }

}

// Every page block of the basic container on each vehicle, through JSON and
// XML.
void TestFloatText::pageBlocksRoundTrip()
{
    // Boards of the family with every page block, and the quad-plane board
    // with the camera's yaw block (float fields).
    const struct { int vehicle, deviceCode; } boards[] = {{1, 41}, {2, 42}, {3, 43}, {3, 35}};
    RecordMaker maker(15);
    int pageRecords = 0;
    for (const auto &board : boards) {
        const int vehicle = board.vehicle;
        for (int round = 0; round < 6; ++round) {
            Station source(vehicle, board.deviceCode, maker.next());
            // Random records on the controller for every parameter block of
            // the pages (blocks of a page's own commands keep theirs).
            for (OvParamPage *page : source.pages()) {
                for (int b = 0; b < page->blocks().size(); ++b) {
                    const OvParamBlock &block = page->blocks().at(b);
                    if (!page->isAvailable(b) || block.command.isSet())
                        continue;
                    for (int r = 0; r < block.records; ++r) {
                        const QByteArray bytes = maker.make(
                            fieldsOf(block.fields, vehicle), block.lengthFor(vehicle), (round + r) % 3);
                        QVERIFY(source.link.sim.setBlock(page->blockId(b, r), bytes));
                    }
                }
            }
            source.downloadEverything();

            QJsonObject json;
            QVERIFY(source.form->exportToJson(json));
            QDomDocument doc;
            QDomElement basic = doc.createElement("Basic");
            doc.appendChild(basic);
            QVERIFY(source.form->exportToXml(basic, doc));

            for (bool viaJson : {true, false}) {
                Station target(vehicle, board.deviceCode, maker.next());
                QDomDocument reread;
                if (viaJson)
                    target.form->importFromJson(throughText(json));
                else
                    target.form->importFromXml(throughText(doc, reread));
                const QVector<OvParamPage *> from = source.pages();
                const QVector<OvParamPage *> to = target.pages();
                QCOMPARE(to.size(), from.size());
                for (int p = 0; p < from.size(); ++p) {
                    for (int b = 0; b < from[p]->blocks().size(); ++b) {
                        const OvParamBlock &block = from[p]->blocks().at(b);
                        // Blocks written for the record only come back empty.
                        if (!from[p]->isAvailable(b) || !block.inFiles || !block.fileImport)
                            continue;
                        for (int r = 0; r < block.records; ++r) {
                            const OvParamPage::Unit &a = from[p]->unit(b, r);
                            const OvParamPage::Unit &c = to[p]->unit(b, r);
                            const QString where = QStringLiteral("%1 %2 record %3 board %4 %5")
                                                      .arg(from[p]->metaObject()->className(), block.key)
                                                      .arg(r)
                                                      .arg(board.deviceCode)
                                                      .arg(viaJson ? "JSON" : "XML");
                            QVERIFY2(a.hasData, qPrintable(where));
                            QVERIFY2(c.hasData, qPrintable(where));
                            QVERIFY2(c.verNo == a.verNo, qPrintable(where));
                            const QString diff =
                                firstDifference(fieldsOf(block.fields, vehicle), a.kept, c.kept);
                            QVERIFY2(diff.isEmpty(), qPrintable(where + QStringLiteral(": ") + diff));
                            ++pageRecords;
                        }
                    }
                }
            }
        }
    }
    // The walk reached the pages' blocks (not an empty list of pages).
    QVERIFY(pageRecords > 0);
}

QTEST_MAIN(TestFloatText)
#include "test_floattext.moc"
