// Every block of every page the station builds exists in the simulator for
// that vehicle, with the page's length, on every hardware family and on an
// old and a new firmware: a parameter block in the simulator's block table,
// an own command pair answered by the simulator with a record the page
// reads and a write it accepts. A new page joins by being built.

#include "stationpages.h"

#include "simframelink.h"

#include "krprotocolpluginfactory.h"

#include <QtCore/QSet>
#include <QtTest/QtTest>

namespace {

// The reply subframe of one request, as the simulator answers it.
QByteArray answer(SimController &sim, const QByteArray &request, int replyId)
{
    SimFrameLink framer;
    for (const QByteArray &frame : sim.handleFrame(framer.wrap(request)))
        for (const QByteArray &sub : SimFrameLink::subframes(frame).mid(1))
            if (uchar(sub.at(0)) == replyId)
                return sub;
    return QByteArray();
}

const uchar *u(const QByteArray &b)
{
    return reinterpret_cast<const uchar *>(b.constData());
}

} // namespace

class TestSimCoverage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyPageBlockIsSimulated_data();
    void everyPageBlockIsSimulated();

private:
    apptest::SuiteFixture m_suite;
};

void TestSimCoverage::initTestCase()
{
    QVERIFY(m_suite.start());
}

void TestSimCoverage::everyPageBlockIsSimulated_data()
{
    apptest::addVehicleRows();
}

void TestSimCoverage::everyPageBlockIsSimulated()
{
    QFETCH(int, vehicle);
    std::unique_ptr<OVFcsProtocolBase> probe(dynamic_cast<OVFcsProtocolBase *>(
        KrProtocolPluginFactory::instance()->createInstance(PROTOCOL_TYPE(vehicle))));
    QVERIFY(probe);
    QStringList missing;
    QSet<QString> pagesSeen;
    int checked = 0;
    for (int code : apptest::deviceCodesOf(vehicle)) {
        for (int major : {2, 99}) {
            SimController sim(vehicle, code, SimController::Version{quint8(major), 0, 0});
            apptest::forEachPage(vehicle, [&](OvParamPage &page, const QString &container) {
                const QString where = QStringLiteral("%1/%2 (device %3, firmware %4)")
                                          .arg(container, QLatin1String(page.metaObject()->className()))
                                          .arg(code).arg(major);
                pagesSeen.insert(QLatin1String(page.metaObject()->className()));
                for (int b = 0; b < page.blocks().size(); ++b) {
                    if (!page.isAvailable(b))
                        continue;
                    const OvParamBlock &block = page.blocks().at(b);
                    const int length = block.lengthFor(vehicle);
                    if (!block.command.isSet()) {
                        for (int r : page.recordsMoved(b)) {
                            ++checked;
                            const uint id = page.blockId(b, r);
                            if (sim.block(id).size() != length)
                                missing << QStringLiteral("%1: %2 block 0x%3 (%4 bytes, simulator %5)")
                                               .arg(where, block.key).arg(id, 4, 16, QLatin1Char('0'))
                                               .arg(length).arg(sim.block(id).size());
                        }
                        continue;
                    }
                    // An own command pair: read each record, write it back
                    // (read-only ones are only read).
                    const OvParamCommand &c = block.command;
                    for (int r : page.recordsMoved(b)) {
                        ++checked;
                        QByteArray record;
                        const QByteArray reply = answer(sim, c.read(probe.get(), r), c.readReplyId);
                        if (reply.isEmpty() || c.parseRead(u(reply), reply.size(), record) != r
                            || record.size() != length) {
                            missing << QStringLiteral("%1: %2 read of record %3 (reply %4)")
                                           .arg(where, block.key).arg(r + 1)
                                           .arg(QLatin1String(reply.toHex()));
                            continue;
                        }
                        if (c.readOnly())
                            continue;
                        const QByteArray ack = answer(sim, c.write(probe.get(), r, record), c.writeReplyId);
                        if (ack.isEmpty() || c.parseWrite(u(ack), ack.size()) != 0)
                            missing << QStringLiteral("%1: %2 write of record %3 (reply %4)")
                                           .arg(where, block.key).arg(r + 1)
                                           .arg(QLatin1String(ack.toHex()));
                    }
                }
            }, code, major, 0, 0);
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    QVERIFY(checked > 0);
    QVERIFY(!pagesSeen.isEmpty());
}

QTEST_MAIN(TestSimCoverage)
#include "test_simcoverage.moc"
