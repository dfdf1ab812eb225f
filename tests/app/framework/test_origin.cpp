// The record of where a held record's bits came from: what an upload may
// send of it after each thing that can happen to it, and what the import
// left the controller to keep.

#include "ovorigin.h"

#include <QtTest/QtTest>

namespace {

QByteArray mask(std::initializer_list<int> bytes)
{
    QByteArray m;
    for (int b : bytes)
        m.append(char(b));
    return m;
}

// The steps a row takes, one letter each:
//   r  read from the controller        i  an import carrying it begins
//   f  the file gives byte 0           F  the file gives every bit
//   c  the operator changes bits 0x0F of byte 1
//   n  the import notes NoValues       t  it notes NotTaken
//   l  the import leaves it out        m  a merge's read keeps what is sendable
//   a  an upload is accepted           x  an upload is refused
OvOrigin run(const QString &steps)
{
    OvOrigin o(2);
    for (QChar step : steps) {
        switch (step.toLatin1()) {
        case 'r': o.read(); break;
        case 'i': o.beginImport(true); break;
        case 'f': o.given(mask({0xFF, 0x00})); o.noteImport(OvFileResult::Taken); break;
        case 'F': o.given(); o.noteImport(OvFileResult::Taken); break;
        case 'c': o.changed(mask({0x00, 0x0F})); break;
        case 'n': o.noteImport(OvFileResult::NoValues); break;
        case 't': o.noteImport(OvFileResult::NotTaken); break;
        case 'l': o.noteImport(OvFileResult::LeftOut); break;
        case 'm': o.readOutside(o.sendable()); break;
        case 'a': o.accepted(); break;
        case 'x': o.refused(); break;
        default: qFatal("unknown step");
        }
    }
    return o;
}

} // namespace

class TestOrigin : public QObject
{
    Q_OBJECT

private slots:
    void whatMayBeSent_data();
    void whatMayBeSent();
    void sourceOfAField();
    void whyNothingIsSent();
};

void TestOrigin::whatMayBeSent_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QByteArray>("sendable");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("awaits"); // values the controller has not taken

    // Nothing held: nothing to send, and nothing the controller keeps for
    // an import.
    QTest::newRow("never held") << "" << mask({0, 0}) << false << false << false;
    QTest::newRow("read") << "r" << mask({0xFF, 0xFF}) << false << false << false;
    // Another aircraft's read, then an import that gave nothing: kept.
    QTest::newRow("read, import not read") << "ri" << mask({0, 0}) << true << true << false;
    QTest::newRow("read, import without values") << "rin" << mask({0, 0}) << true << true << false;
    QTest::newRow("read, import left out") << "ril" << mask({0, 0}) << true << true << false;
    QTest::newRow("read, import lacks it") << "rit" << mask({0, 0}) << true << true << false;
    // Never held and missing from the file: it must be read first.
    QTest::newRow("import lacks it, never read") << "it" << mask({0, 0}) << false << false << false;
    QTest::newRow("import without values, never read") << "in" << mask({0, 0}) << true << false << false;
    // The file gives part of the record: only that part is sent; the rest
    // is read from the controller first.
    QTest::newRow("read, file gives byte 0") << "rif" << mask({0xFF, 0}) << false << true << true;
    QTest::newRow("file gives all") << "riF" << mask({0xFF, 0xFF}) << false << false << true;
    // One field changed in a passed-over record: that field alone.
    QTest::newRow("read, without values, changed") << "rinc" << mask({0, 0x0F}) << false << true << true;
    QTest::newRow("... then merged") << "rincm" << mask({0xFF, 0xFF}) << false << false << true;
    QTest::newRow("file gives byte 0, merged") << "rifm" << mask({0xFF, 0xFF}) << false << false << true;
    // A second import makes the first file's values from before.
    QTest::newRow("file, then another import") << "riFi" << mask({0, 0}) << true << true << false;
    QTest::newRow("read after the import") << "rinr" << mask({0xFF, 0xFF}) << false << false << false;
    // A blind write accepted: the controller holds it.
    QTest::newRow("blind write accepted") << "a" << mask({0xFF, 0xFF}) << false << false << false;
    QTest::newRow("changed, accepted") << "ca" << mask({0xFF, 0xFF}) << false << false << false;
    // A refused upload takes the editors back to the kept copy: a change
    // of a passed-over record is no longer the operator's.
    QTest::newRow("passed over, changed, refused") << "rincx" << mask({0, 0}) << true << true << false;
    QTest::newRow("passed over, changed, merged, refused") << "rincmx" << mask({0xFF, 0xF0}) << false << true << false;
    QTest::newRow("read, changed, refused") << "rcx" << mask({0xFF, 0xFF}) << false << false << false;
    // Values the file gave or the operator set wait for an upload until one
    // is accepted; a read of the whole record takes them back.
    QTest::newRow("file gives all, accepted") << "riFa" << mask({0xFF, 0xFF}) << false << false << false;
    QTest::newRow("file gives all, refused") << "riFx" << mask({0xFF, 0xFF}) << false << false << true;
    QTest::newRow("file gives all, read") << "riFr" << mask({0xFF, 0xFF}) << false << false << false;
    QTest::newRow("read, changed") << "rc" << mask({0xFF, 0xFF}) << false << false << true;
    // A refused change leaves the record waiting as it stood before it: for
    // the file's values not taken yet, and for nothing once they were.
    QTest::newRow("file gives all, changed, refused") << "riFcx" << mask({0xFF, 0xFF}) << false << false << true;
    QTest::newRow("file gives all, accepted, changed") << "riFac" << mask({0xFF, 0xFF}) << false << false << true;
    QTest::newRow("file gives all, accepted, changed, refused")
        << "riFacx" << mask({0xFF, 0xFF}) << false << false << false;
    QTest::newRow("file gives byte 0, merged, accepted, changed, refused")
        << "rifmacx" << mask({0xFF, 0xFF}) << false << false << false;
}

void TestOrigin::whatMayBeSent()
{
    QFETCH(QString, steps);
    QFETCH(QByteArray, sendable);
    QFETCH(bool, kept);
    QFETCH(bool, before);
    QFETCH(bool, awaits);
    const OvOrigin o = run(steps);
    QCOMPARE(o.sendable(), sendable);
    QCOMPARE(o.keptByController(), kept);
    QCOMPARE(o.heldBefore(QByteArray(), OvOrigin::Working), before);
    QCOMPARE(o.sendsAll(), sendable == mask({0xFF, 0xFF}));
    QCOMPARE(o.sendsNothing(), sendable == mask({0, 0}));
    QCOMPARE(o.awaitsUpload(), awaits);
}

void TestOrigin::sourceOfAField()
{
    const QByteArray byte0 = mask({0xFF, 0});
    const QByteArray low1 = mask({0, 0x0F});
    const QByteArray high1 = mask({0, 0xF0});
    OvOrigin o = run("rinc");
    QCOMPARE(o.source(byte0), OvOrigin::Before);
    QCOMPARE(o.source(low1), OvOrigin::Changed);
    QCOMPARE(o.source(high1), OvOrigin::Before);
    // A field one of whose bits is from before is from before.
    QCOMPARE(o.source(mask({0, 0xFF})), OvOrigin::Before);
    o = run("rif");
    QCOMPARE(o.source(byte0), OvOrigin::File);
    QCOMPARE(o.importResult(), OvFileResult::Taken);
    o.noteImport(OvFileResult::NoValues, QStringLiteral("teleCycle 0"));
    QCOMPARE(o.fileValue(), QStringLiteral("teleCycle 0"));
    o.noteImport(OvFileResult::NotTaken, QStringLiteral("ignored"));
    QCOMPARE(o.fileValue(), QString());
    QCOMPARE(run("").source(byte0), OvOrigin::Nothing);
    QCOMPARE(run("r").source(byte0), OvOrigin::Read);
    // A record of another length starts afresh.
    o.reset(3);
    QCOMPARE(o.length(), 3);
    QVERIFY(!o.holdsAny());
    QCOMPARE(o.importResult(), OvFileResult::None);
}

void TestOrigin::whyNothingIsSent()
{
    using Unsent = OvOrigin::Unsent;
    QCOMPARE(run("").unsent(), Unsent::NeverRead);
    QCOMPARE(run("it").unsent(), Unsent::NeverRead);
    QCOMPARE(run("r").unsent(), Unsent::No);
    QCOMPARE(run("rin").unsent(), Unsent::Kept);
    QCOMPARE(run("ri").unsent(), Unsent::Kept);
    QCOMPARE(run("ril").unsent(), Unsent::LeftOut);
    QVERIFY(run("ril").keptByController());
    QCOMPARE(run("rilc").unsent(), Unsent::No);
    // The kept copy alone: the operator's change is not in it.
    QVERIFY(run("rinc").keptCopy().sendsNothing());
    QCOMPARE(run("rinc").keptCopy().unsent(), Unsent::Kept);
    QCOMPARE(run("rif").bitsOf(OvOrigin::File), mask({0xFF, 0}));
    QCOMPARE(run("rif").bitsOf(OvOrigin::Before), mask({0, 0xFF}));
}

QTEST_APPLESS_MAIN(TestOrigin)
#include "test_origin.moc"
