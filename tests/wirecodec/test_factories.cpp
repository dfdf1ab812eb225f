// Protocol factories and the protocol class tree.
#include "krengineprotocol.h"
#include "krprotocolfactory.h"
#include "krprotocolorvanebase.h"
#include "krprotocolpluginfactory.h"
#include "ovfcsfeatures.h"
#include "ovfcsfwprotocol.h"
#include "ovfcsmrprotocol.h"
#include "ovfcsqpprotocol.h"
#include "ovfcstelemetrydata.h"
#include "ovyoketelemetrydata.h"
#include "sbusprotocol.h"
#include "wiretestsupport.h"

#include <QtTest/QtTest>

#include <memory>

using namespace wiretest;

// Qt Test fixture: each private slot runs as its own test case, and byTypeVehicles_data supplies
// the rows that byTypeVehicles runs once per row.
class TestFactories : public QObject
{
    Q_OBJECT

private slots:
    void singletons()
    {
        // Both factories are process-wide singletons, so every later test shares one instance of
        // each; repeated instance() calls must return the same non-null pointer.
        QVERIFY(KrProtocolFactory::instance());
        QCOMPARE(KrProtocolFactory::instance(), KrProtocolFactory::instance());
        QVERIFY(KrProtocolPluginFactory::instance());
        QCOMPARE(KrProtocolPluginFactory::instance(), KrProtocolPluginFactory::instance());
    }

    void byTypeUnknown()
    {
        auto *f = KrProtocolPluginFactory::instance();
        // Creation by type returns null for unregistered values; 0, 6 and -1 probe below, above
        // and negative.
        QVERIFY(!f->createInstance(PROTOCOL_TYPE(0)));
        QVERIFY(!f->createInstance(PROTOCOL_TYPE(6)));
        QVERIFY(!f->createInstance(PROTOCOL_TYPE(-1)));
    }

    void byTypeVehicles_data()
    {
        QTest::addColumn<int>("type");
        // Row values are the integer vehicle types; the test later checks that protocolType()
        // echoes the number it was created with.
        QTest::newRow("mr") << 1;
        QTest::newRow("fw") << 2;
        QTest::newRow("qp") << 3;
    }

    void byTypeVehicles()
    {
        QFETCH(int, type);
        // The caller owns the returned object, and unique_ptr deletes it at the end of each row.
        std::unique_ptr<KrProtocolBase> p(KrProtocolPluginFactory::instance()->createInstance(PROTOCOL_TYPE(type)));
        QVERIFY(p);
        QCOMPARE(p->protocolType(), type);
        // All three vehicle types share header 0x0EAB, and a freshly created object reports its
        // header data as changed.
        QCOMPARE(p->header(), ushort(0x0EAB));
        QVERIFY(p->isHeaderDataChanged());
        // init() ran: record created and feature map filled.
        QVERIFY(p->telemetry());
        // Each vehicle telemetry record must derive from OVFcsTelemetryDataBase whatever its
        // concrete type.
        QVERIFY(dynamic_cast<OVFcsTelemetryDataBase *>(p->telemetry()));
        QVERIFY(p->hasFeature(FEATURE_ATTITUDE));
        QVERIFY(p->getFeatureData(FEATURE_ATTITUDE) != 0);
        // Qp derives from Fw, so the Fw row must also reject a Qp cast, while the Qp row expects
        // both casts to succeed.
        switch (type) {
        case 1:
            QVERIFY(dynamic_cast<OVFcsMrProtocol *>(p.get()));
            QVERIFY(dynamic_cast<OVFcsMrTelemetryData *>(p->telemetry()));
            break;
        case 2:
            QVERIFY(dynamic_cast<OVFcsFwProtocol *>(p.get()));
            QVERIFY(!dynamic_cast<OVFcsQpProtocol *>(p.get()));
            QVERIFY(dynamic_cast<OVFcsFwTelemetryData *>(p->telemetry()));
            break;
        case 3:
            QVERIFY(dynamic_cast<OVFcsQpProtocol *>(p.get()));
            QVERIFY(dynamic_cast<OVFcsFwProtocol *>(p.get())); // a Qp is a Fw
            QVERIFY(dynamic_cast<OVFcsQpTelemetryData *>(p->telemetry()));
            break;
        }
    }

    void byTypeEngine()
    {
        std::unique_ptr<KrProtocolBase> p(KrProtocolPluginFactory::instance()->createInstance(PROTOCOL_TYPE_ENGINE));
        QVERIFY(dynamic_cast<KrEngineProtocol *>(p.get()));
        // Engine reports type 4 and its own header 0x5A44, unlike the vehicle header.
        QCOMPARE(p->protocolType(), 4);
        QCOMPARE(p->header(), ushort(0x5A44));
        QVERIFY(p->hasFeature(0)); // base init(): feature 0 only
        // Engine creation attaches no telemetry record.
        QVERIFY(!p->telemetry());
    }

    void byTypeSbus()
    {
        std::unique_ptr<KrProtocolBase> p(KrProtocolPluginFactory::instance()->createInstance(PROTOCOL_TYPE_SBUS));
        QVERIFY(dynamic_cast<SBusProtocol *>(p.get()));
        // SBus reports protocolType 0, yet PROTOCOL_TYPE(0) gave null in byTypeUnknown, so a value
        // it reports cannot be fed back to create it.
        QCOMPARE(p->protocolType(), 0);
        QVERIFY(dynamic_cast<OVYokeTelemetryData *>(p->telemetry()));
        QVERIFY(p->hasFeature(257));
        QVERIFY(p->hasFeature(260));
        // The SBus feature map holds keys such as 257 and 260 but not 0, unlike the engine's base
        // init().
        QVERIFY(!p->hasFeature(0));
    }

    void pluginByName()
    {
        auto *f = KrProtocolPluginFactory::instance();
        // Creation by name skips init(), so these objects have no telemetry and an empty feature
        // map, unlike type-based creation.
        std::unique_ptr<KrProtocolBase> o(f->createInstance(QStringLiteral("KrProtocolOrvaneBase")));
        QVERIFY(dynamic_cast<KrProtocolOrvaneBase *>(o.get()));
        QVERIFY(!o->hasFeature(0)); // init() not called

        std::unique_ptr<KrProtocolBase> mr(f->createInstance(QStringLiteral("KrPropellersProtocol")));
        QVERIFY(dynamic_cast<OVFcsMrProtocol *>(mr.get()));
        QVERIFY(!mr->telemetry());

        std::unique_ptr<KrProtocolBase> qp(f->createInstance(QStringLiteral("KrQPProtocol")));
        QVERIFY(dynamic_cast<OVFcsQpProtocol *>(qp.get()));
        QCOMPARE(qp->protocolType(), 3);
        QVERIFY(!qp->telemetry());
        QVERIFY(!qp->hasFeature(FEATURE_ATTITUDE));

        std::unique_ptr<KrProtocolBase> e(f->createInstance(QStringLiteral("KrEngineProtocol")));
        QVERIFY(dynamic_cast<KrEngineProtocol *>(e.get()));
        QVERIFY(!e->hasFeature(0));

        // Fw, SBus and the base class have PROT_TYPE strings but are not registered here; lookup
        // is exact and case-sensitive, and an empty name yields null.
        QVERIFY(!f->createInstance(QStringLiteral("KrFixedWingProtocol")));
        QVERIFY(!f->createInstance(QStringLiteral("SBusProtocol")));
        QVERIFY(!f->createInstance(QStringLiteral("KrProtocolBase")));
        QVERIFY(!f->createInstance(QStringLiteral("krqpprotocol"))); // case-sensitive
        QVERIFY(!f->createInstance(QString()));
    }

    void factoryByName()
    {
        // This registry differs from the plugin factory: Engine and Mr resolve, but Qp does not.
        auto *f = KrProtocolFactory::instance();
        std::unique_ptr<KrProtocolBase> e(f->createInstance(QStringLiteral("KrEngineProtocol")));
        QVERIFY(dynamic_cast<KrEngineProtocol *>(e.get()));
        std::unique_ptr<KrProtocolBase> mr(f->createInstance(QStringLiteral("KrPropellersProtocol")));
        QVERIFY(dynamic_cast<OVFcsMrProtocol *>(mr.get()));
        QVERIFY(!mr->telemetry()); // init() not called
        QVERIFY(!f->createInstance(QStringLiteral("KrProtocolBase")));
        QVERIFY(!f->createInstance(QStringLiteral("KrQPProtocol")));
        QVERIFY(!f->createInstance(QStringLiteral("krengineprotocol")));
    }

    void telemetryInstances()
    {
        auto *f = KrProtocolPluginFactory::instance();
        // Telemetry records can be built without a protocol object; the caller owns each one.
        std::unique_ptr<TelemetryBase> mr(f->createTelemetryInstance(PROTOCOL_TYPE_MR));
        QVERIFY(dynamic_cast<OVFcsMrTelemetryData *>(mr.get()));
        std::unique_ptr<TelemetryBase> fw(f->createTelemetryInstance(PROTOCOL_TYPE_FW));
        QVERIFY(dynamic_cast<OVFcsFwTelemetryData *>(fw.get()));
        std::unique_ptr<TelemetryBase> qp(f->createTelemetryInstance(PROTOCOL_TYPE_QP));
        QVERIFY(dynamic_cast<OVFcsQpTelemetryData *>(qp.get()));
        // Engine, SBus and unknown types have no telemetry class and yield null.
        QVERIFY(!f->createTelemetryInstance(PROTOCOL_TYPE_ENGINE));
        QVERIFY(!f->createTelemetryInstance(PROTOCOL_TYPE_SBUS));
        QVERIFY(!f->createTelemetryInstance(PROTOCOL_TYPE(0)));
    }

    void registryNames()
    {
        // PROT_TYPE strings are the keys used for lookup by name; the Mr, Fw and Qp keys differ
        // from their class names, so lookups must use these strings.
        QCOMPARE(KrProtocolBase::PROT_TYPE, QStringLiteral("KrProtocolBase"));
        QCOMPARE(KrProtocolOrvaneBase::PROT_TYPE, QStringLiteral("KrProtocolOrvaneBase"));
        QCOMPARE(KrEngineProtocol::PROT_TYPE, QStringLiteral("KrEngineProtocol"));
        QCOMPARE(SBusProtocol::PROT_TYPE, QStringLiteral("SBusProtocol"));
        QCOMPARE(OVFcsMrProtocol::PROT_TYPE, QStringLiteral("KrPropellersProtocol"));
        QCOMPARE(OVFcsFwProtocol::PROT_TYPE, QStringLiteral("KrFixedWingProtocol"));
        QCOMPARE(OVFcsQpProtocol::PROT_TYPE, QStringLiteral("KrQPProtocol"));
        QCOMPARE(KrEngineProtocol::PROTOCOLTYPE, int(PROTOCOL_TYPE_ENGINE));
        QCOMPARE(SBusProtocol::PROTOCOLTYPE, int(PROTOCOL_TYPE_SBUS));
    }

    // A vehicle object from the factory frames and reassembles AB 0E frames.
    void vehicleRoundTrip()
    {
        // setReceivePackage must come before receiveData so that reassembled frames reach the
        // recorder.
        FrameRecorder rec;
        std::unique_ptr<KrProtocolBase> p(KrProtocolPluginFactory::instance()->createInstance(PROTOCOL_TYPE_FW));
        p->setReceivePackage(&rec);
        const uchar msg[3] = {0xD0, 0x01, 0x00};
        uchar len = 3;
        // With no prefix (null, 0), len is an in/out value: 3 payload bytes go in, and it is
        // rewritten to the full frame length of 8.
        const uchar *f = p->bundleData(nullptr, 0, msg, len);
        QCOMPARE(int(len), 8);
        // The frame is the header bytes AB 0E, a 0x05 byte, the three payload bytes unchanged,
        // then two trailing bytes.
        QCOMPARE(bytes(f, len), bytes({0xAB, 0x0E, 0x05, 0xD0, 0x01, 0x00, 0x70, 0xA4}));
        // Feeding the frame straight back must be accepted and produce exactly one good frame.
        QVERIFY(p->receiveData(f, len));
        QCOMPARE(rec.good.size(), 1);
    }
};

// The test runs without a QApplication; the moc include is required because the Q_OBJECT class is
// defined in this .cpp.
QTEST_APPLESS_MAIN(TestFactories)
#include "test_factories.moc"
