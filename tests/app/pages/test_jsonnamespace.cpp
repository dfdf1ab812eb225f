// One JSON namespace for the whole-set parameter file: every page block the
// station builds and every block of the background list, per vehicle type and
// device code, with the key it is written under, its block id and its field
// layout. It fails for one key written by two blocks with different members,
// one block written under two keys that carry its bytes differently (the
// member names of each key are its own), and a key written both as a block
// and as a group of records. A new page joins by being built.

#include "stationpages.h"

#include "ovbkgsyncparamthread.h"
#include "ovsynccatalogue.h"

#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtTest/QtTest>

namespace {

struct Writer
{
    QString key;    // "Key", or "Group/Record" for a record of a set or channel group
    int id = -1;    // the parameter block; -1 for an own command's record
    QString layout; // the members as the file holds them: names, places and codings
    QString coding; // the block bytes the members carry and how (names aside)
    QString who;
};

void describeFields(const QVector<OvParamField> &fields, Writer &w)
{
    QStringList members;
    QStringList codings;
    for (const OvParamField &f : fields) {
        // As the JSON form holds it: fields the vehicle type has and the
        // files carry, under their JSON names, bit fields by their bits.
        if (!f.isPresent() || !f.inFiles)
            continue;
        const QString coding = QStringLiteral("%1:%2x%3&%4")
                                   .arg(f.offset).arg(int(f.type)).arg(f.fileScale).arg(f.mask, 0, 16);
        codings << coding;
        members << QStringLiteral("%1/%2#%3/%4=%5").arg(f.group, f.array).arg(f.index).arg(f.jsonTag(), coding);
    }
    // A JSON object has no member order: a page may list its fields in its
    // XML order.
    members.sort();
    codings.sort();
    w.layout = members.join(QLatin1Char(' '));
    w.coding = codings.join(QLatin1Char(' '));
}

QVector<Writer> pageWriters(OvParamPage &page, const QString &container)
{
    QVector<Writer> out;
    const QString who = container + QLatin1Char('/') + QLatin1String(page.metaObject()->className());
    for (int b = 0; b < page.blocks().size(); ++b) {
        const OvParamBlock &block = page.blocks().at(b);
        if (!page.isAvailable(b) || !block.inFiles)
            continue;
        for (int r = 0; r < block.records; ++r) {
            Writer w;
            w.key = block.recordFileKey(r, true);
            w.id = block.command.isSet() ? -1 : int(page.blockId(b, r));
            w.who = who;
            describeFields(block.fields, w);
            out.append(w);
        }
    }
    return out;
}

QVector<Writer> backgroundWriters(int vehicle, int deviceCode)
{
    apptest::FakeLink link(vehicle, deviceCode);
    OvBkgSyncParamThread background;
    background.setup(link.protocol(), &link.looper);
    background.setDeviceFamily(deviceCode);
    QVector<Writer> out;
    for (int id : background.blockIds()) {
        const OvSyncBlockEntry *entry = OvSyncCatalogue::find(id);
        if (!entry)
            continue;
        const QString group = OvSyncCatalogue::channelGroup(id);
        Writer w;
        w.key = group.isEmpty() ? entry->jsonKey : group + QLatin1Char('/') + OvSyncCatalogue::channelName(id);
        w.id = id;
        w.who = QStringLiteral("background list");
        describeFields(entry->fields, w);
        out.append(w);
    }
    return out;
}

QString describe(const Writer &w)
{
    return QStringLiteral("%1 0x%2 by %3 [%4]")
        .arg(w.key).arg(w.id, 4, 16, QLatin1Char('0')).arg(w.who, w.layout);
}

} // namespace

class TestJsonNamespace : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void oneKeyOneLayout_data();
    void oneKeyOneLayout();

private:
    apptest::SuiteFixture m_suite;
};

void TestJsonNamespace::initTestCase()
{
    QVERIFY(m_suite.start());
}

void TestJsonNamespace::oneKeyOneLayout_data()
{
    apptest::addVehicleRows();
}

void TestJsonNamespace::oneKeyOneLayout()
{
    QFETCH(int, vehicle);
    QStringList clashes;
    int writers = 0;
    const tVer firmware = OvStratelInstance::instance()->firmwareVersion();
    for (int code : apptest::deviceCodesOf(vehicle)) {
        // The list follows the connected board's family (PWM outputs 11-15
        // on families 4 and 5, none of 1-10 on family 7).
        apptest::setDevice(code);
        QVector<Writer> all = backgroundWriters(vehicle, code);
        apptest::forEachPage(vehicle, [&](OvParamPage &page, const QString &container) {
            all += pageWriters(page, container);
        }, code);
        writers += all.size();

        QMap<QString, Writer> byKey;
        QMap<int, Writer> byId;
        QSet<QString> groups;
        for (const Writer &w : qAsConst(all)) {
            const int slash = w.key.indexOf(QLatin1Char('/'));
            if (slash > 0)
                groups.insert(w.key.left(slash));
            const auto k = byKey.constFind(w.key);
            if (k == byKey.cend())
                byKey.insert(w.key, w);
            else if (k->layout != w.layout)
                clashes << QStringLiteral("device %1: key written as %2 and as %3")
                               .arg(code).arg(describe(*k), describe(w));
            const auto i = byId.constFind(w.id);
            if (w.id < 0)
                continue;
            if (i == byId.cend())
                byId.insert(w.id, w);
            else if (i->coding != w.coding)
                clashes << QStringLiteral("device %1: block written as %2 and as %3")
                               .arg(code).arg(describe(*i), describe(w));
        }
        for (const QString &group : qAsConst(groups))
            if (byKey.contains(group))
                clashes << QStringLiteral("device %1: %2 is a block and a group of records")
                               .arg(code).arg(describe(byKey.value(group)));
    }
    OvStratelInstance::instance()->setFirmwareVersion(firmware);
    clashes.removeDuplicates();
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
    QVERIFY(writers > 0);
}

QTEST_MAIN(TestJsonNamespace)
#include "test_jsonnamespace.moc"
