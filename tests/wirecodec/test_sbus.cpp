// SBUS receiver protocol and yoke telemetry record.
#include "ovyoketelemetrydata.h"
#include "sbusprotocol.h"
#include "wiretestsupport.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QRandomGenerator>
#include <QtTest/QtTest>

#include <array>
#include <cstring>

using namespace wiretest;

namespace {

using Channels = std::array<quint16, 16>;

// Checks the SBUS decoder and the yoke telemetry record by feeding hand-built 25-byte frames
// through receiveData and reading the results back through change2SBusData, sbusData,
// receiveBuffer and the records reported to a FrameRecorder. sbusFrame packs sixteen 11-bit
// channel values into a frame, allOf gives every channel one value, and frameNumberOf reads the
// two bytes the decoder appends after each reported frame. Decoding takes two steps: receiveData
// reports records, and change2SBusData must be called before sbusData shows them. Yoke scaling,
// heartbeat packets and the feature map that points into the OVYokeTelemetryData made by init or
// addFeature each have their own tests.
QByteArray sbusFrame(const Channels &ch, uchar flags = 0, uchar end = 0x00)
{
    // Byte 0 is 0x0F, and the sixteen 11-bit channels fill bytes 1 to 22 (176 bits), so the flags
    // and end bytes go to 23 and 24.
    QByteArray f(25, '\0');
    f[0] = 0x0F;
    for (int c = 0; c < 16; ++c) {
        // Only bits 0 to 10 are copied, so a value above 2047 loses its high bits. Bit k of
        // channel c lands at stream bit c*11+k, least significant first: channel 1 bit 0 is stream
        // bit 11, which is bit 3 of byte 2.
        for (int k = 0; k < 11; ++k) {
            if (ch[size_t(c)] & (1u << k)) {
                const int bit = c * 11 + k;
                f[1 + bit / 8] = char(uchar(f[1 + bit / 8]) | (1u << (bit % 8)));
            }
        }
    }
    f[23] = char(flags);
    f[24] = char(end);
    return f;
}

Channels allOf(quint16 v)
{
    Channels c;
    c.fill(v);
    return c;
}

// A reported record is the 25-byte frame followed by a little-endian 16-bit frame number at
// offsets 25 and 26.
quint16 frameNumberOf(const QByteArray &record)
{
    return quint16(uchar(record[25]) | (uchar(record[26]) << 8));
}

} // namespace

class TestSbus : public QObject
{
    Q_OBJECT

private slots:
    // The decoder position is process-wide: every test feeds whole frames,
    // so it starts each test at 0.

    void identity()
    {
        // A fresh object reports protocol type 0 although the class constant is 5. It refuses
        // cloning, feature 256, a null buffer and a zero length.
        SBusProtocol s;
        QCOMPARE(s.protocolType(), 0);
        QCOMPARE(s.header(), ushort(0xFFFF));
        QCOMPARE(SBusProtocol::PROTOCOLTYPE, 5);
        QCOMPARE(SBusProtocol::PROT_TYPE, QStringLiteral("SBusProtocol"));
        QVERIFY(!s.clone());
        QVERIFY(!s.addFeature(256));
        QVERIFY(!s.receiveData(nullptr, 5));
        const uchar b = 0x0F;
        QVERIFY(!s.receiveData(&b, 0));
    }

    void centreFrameAndYokeData()
    {
        SBusProtocol s;
        FrameRecorder rec;
        s.setReceivePackage(&rec);
        // 1024 in every channel scales to the yoke value 128 that is checked below.
        const QByteArray f = sbusFrame(allOf(1024));
        QVERIFY(s.receiveData(u(f), f.size()));
        QCOMPARE(rec.good.size(), 1);
        // The record is the 25 input bytes plus the two frame-number bytes that frameNumberOf
        // reads.
        QCOMPARE(rec.good.first().size(), 27);
        QCOMPARE(rec.good.first().left(25), f);
        QVERIFY(s.change2SBusData());
        const tSBusData *d = s.sbusData();
        const uchar *raw = s.receiveBuffer();
        // The receive buffer holds the channels as sixteen little-endian words at offsets 0 to 31.
        // The word at 35 is 1 here, and the frame number sits at 37.
        for (int c = 0; c < 16; ++c) {
            QCOMPARE(int(d->channel[c]), 1024);
            QCOMPARE(int(raw[2 * c] | (raw[2 * c + 1] << 8)), 1024);
        }
        QCOMPARE(int(raw[35] | (raw[36] << 8)), 1);
        QCOMPARE(quint16(raw[37] | (raw[38] << 8)), d->frameNumber);
        QCOMPARE(int(d->state), 0);
        QCOMPARE(int(s.getState()), 0);
        QCOMPARE(int(d->decodeMark), 1);
        QCOMPARE(quint16(d->frameNumber), frameNumberOf(rec.good.first()));

        uchar len = 0;
        const uchar *y1 = s.yokeData(0, len); // a literal 0 is the channel-data argument, not a null raw pointer
        // With channel data the reply is 20 bytes: two fixed bytes, a counter, the channel-data
        // argument and the 16 channels scaled by raw2Yoke.
        QCOMPARE(int(len), 20);
        QCOMPARE(y1[0], uchar(0x11));
        QCOMPARE(y1[1], uchar(0x12));
        const uchar counter = y1[2];
        QCOMPARE(y1[3], uchar(0));
        for (int c = 0; c < 16; ++c)
            QCOMPARE(int(y1[4 + c]), 128);
        // The counter goes up by one on each call, and byte 3 carries the argument, here 7.
        const uchar *y2 = s.yokeData(uchar(7), len);
        QCOMPARE(y2[2], uchar(counter + 1));
        QCOMPARE(y2[3], uchar(7));
    }

    void randomChannelsRoundTrip()
    {
        SBusProtocol s;
        // A fixed seed keeps the 200 frames the same on every run. Values stay below 2048 so they
        // fit in 11 bits, and one decoder takes all the frames in turn.
        QRandomGenerator rng(77);
        for (int i = 0; i < 200; ++i) {
            Channels ch;
            for (auto &v : ch)
                v = quint16(rng.bounded(2048));
            const QByteArray f = sbusFrame(ch);
            QVERIFY(s.receiveData(u(f), f.size()));
            s.change2SBusData();
            for (int c = 0; c < 16; ++c)
                QCOMPARE(quint16(s.sbusData()->channel[c]), ch[size_t(c)]);
        }
    }

    void scaling()
    {
        // Inside 470 to 1578 the mapping is linear around 1024 -> 128, with 554 raw steps for
        // every 100 output steps. For example, 1578 gives 128 + 554*100/554 = 228. Above 1578 the
        // result jumps to 238 and below 470 to 18, so each edge is tested one step on either side.
        QCOMPARE(int(SBusProtocol::raw2Yoke(1024)), 128);
        QCOMPARE(int(SBusProtocol::raw2Yoke(1578)), 228);
        QCOMPARE(int(SBusProtocol::raw2Yoke(470)), 28);
        QCOMPARE(int(SBusProtocol::raw2Yoke(1700)), 238);
        QCOMPARE(int(SBusProtocol::raw2Yoke(300)), 18);
        QCOMPARE(int(SBusProtocol::raw2Yoke(1579)), 238);
        QCOMPARE(int(SBusProtocol::raw2Yoke(469)), 18);
        // The float form gives -100 to 100 over the same range and -110 or 110 outside it.
        QCOMPARE(SBusProtocol::raw2FYoke(1700), 110.0f);
        QCOMPARE(SBusProtocol::raw2FYoke(300), -110.0f);
        QCOMPARE(SBusProtocol::raw2FYoke(1578), 100.0f);
        QCOMPARE(SBusProtocol::raw2FYoke(1024), 0.0f);
        QCOMPARE(SBusProtocol::raw2FYoke(470), -100.0f);
    }

    void yokeRecordScaling()
    {
        // The record's own scaling agrees except below 470, where it gives 17 instead of 18.
        QCOMPARE(int(OVYokeTelemetryData::raw2Yoke(1024)), 128);
        QCOMPARE(int(OVYokeTelemetryData::raw2Yoke(1578)), 228);
        QCOMPARE(int(OVYokeTelemetryData::raw2Yoke(1579)), 238);
        QCOMPARE(int(OVYokeTelemetryData::raw2Yoke(470)), 28);
        QCOMPARE(int(OVYokeTelemetryData::raw2Yoke(469)), 17);
        QCOMPARE(int(OVYokeTelemetryData::raw2Yoke(0)), 17);
        OVYokeTelemetryData y;
        for (int k = 0; k < 4; ++k)
            QCOMPARE(int(y.channel[k]), 0);
        // Four little-endian words: 0x0400 = 1024, 0x062A = 1578, 0x01D6 = 470 and 0x07FF = 2047.
        // They land in channels 0 to 3 as 128, 228, 28 and 238.
        const uchar in[8] = {0x00, 0x04, 0x2A, 0x06, 0xD6, 0x01, 0xFF, 0x07};
        QVERIFY(y.convertFromBuffer(in));
        QCOMPARE(int(y.channel[0]), 128);
        QCOMPARE(int(y.channel[1]), 228);
        QCOMPARE(int(y.channel[2]), 28);
        QCOMPARE(int(y.channel[3]), 238);
        // convertPdrFromBuffer also accepts this buffer and leaves channel 0 at 128.
        QVERIFY(y.convertPdrFromBuffer(in));
        QCOMPARE(int(y.channel[0]), 128);
    }

    void flags_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("ch17");
        QTest::addColumn<int>("ch18");
        // Flag bit 0x08 sets state 3 whether or not 0x04 is set, and 0x04 alone sets state 1. Bits
        // 0x01 and 0x02 show up as ch17 and ch18.
        QTest::newRow("none") << 0x00 << 0 << 0 << 0;
        QTest::newRow("failsafe+lost") << 0x0C << 3 << 0 << 0;
        QTest::newRow("failsafe") << 0x08 << 3 << 0 << 0;
        QTest::newRow("lost") << 0x04 << 1 << 0 << 0;
        QTest::newRow("digital") << 0x03 << 0 << 1 << 1;
        QTest::newRow("ch17") << 0x01 << 0 << 1 << 0;
    }

    void flags()
    {
        QFETCH(int, flags);
        QFETCH(int, state);
        QFETCH(int, ch17);
        QFETCH(int, ch18);
        SBusProtocol s;
        const QByteArray f = sbusFrame(allOf(1500), uchar(flags));
        QVERIFY(s.receiveData(u(f), f.size()));
        s.change2SBusData();
        QCOMPARE(int(s.getState()), state);
        QCOMPARE(int(s.sbusData()->ch17), ch17);
        QCOMPARE(int(s.sbusData()->ch18), ch18);
    }

    void endBytes_data()
    {
        QTest::addColumn<int>("end");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("00") << 0x00 << true;
        QTest::newRow("04") << 0x04 << true;
        QTest::newRow("14") << 0x14 << true;
        QTest::newRow("24") << 0x24 << true;
        QTest::newRow("34") << 0x34 << true;
        QTest::newRow("05") << 0x05 << false;
        QTest::newRow("0F") << 0x0F << false;
        QTest::newRow("40") << 0x40 << false;
    }

    void endBytes()
    {
        QFETCH(int, end);
        QFETCH(bool, accepted);
        SBusProtocol s;
        FrameRecorder rec;
        s.setReceivePackage(&rec);
        // A good frame first gives the rejected case an earlier record to compare against.
        const QByteArray first = sbusFrame(allOf(1000));
        QVERIFY(s.receiveData(u(first), first.size()));
        QCOMPARE(rec.good.size(), 1);
        const QByteArray f = sbusFrame(allOf(1200), 0, uchar(end));
        QVERIFY(s.receiveData(u(f), f.size()));
        if (accepted) {
            QCOMPARE(rec.good.size(), 2);
            QCOMPARE(rec.good[1].left(25), f);
            QVERIFY(rec.bad.isEmpty());
            // Accepted frames that follow each other get frame numbers that follow each other.
            QCOMPARE(frameNumberOf(rec.good[1]), quint16(frameNumberOf(rec.good[0]) + 1));
        } else {
            QCOMPARE(rec.good.size(), 1);
            QCOMPARE(rec.bad.size(), 1);
            // The failure carries the previous good record.
            QCOMPARE(rec.bad.first(), rec.good.first());
            // The channel data still holds the earlier frame's 1000, not the rejected 1200.
            s.change2SBusData();
            QCOMPARE(int(s.sbusData()->channel[0]), 1000);
            // The frame number still advanced for the rejected frame.
            const QByteArray next = sbusFrame(allOf(1100));
            s.receiveData(u(next), next.size());
            QCOMPARE(frameNumberOf(rec.good.last()), quint16(frameNumberOf(rec.good.first()) + 2));
        }
    }

    void splitFrame()
    {
        SBusProtocol s;
        FrameRecorder rec;
        s.setReceivePackage(&rec);
        const QByteArray f = sbusFrame(allOf(333));
        // Ten bytes are not a whole frame, so receiveData returns false and reports nothing. The
        // next call supplies the rest and the frame completes.
        QVERIFY(!s.receiveData(u(f), 10));
        QVERIFY(rec.good.isEmpty());
        QVERIFY(s.receiveData(u(f) + 10, f.size() - 10));
        QCOMPARE(rec.good.size(), 1);
        QCOMPARE(rec.good.first().left(25), f);
    }

    void noiseBeforeStart()
    {
        SBusProtocol s;
        FrameRecorder rec;
        s.setReceivePackage(&rec);
        // Three bytes that are not 0x0F are skipped before the frame is found.
        const QByteArray f = QByteArray("\x01\x02\x33", 3) + sbusFrame(allOf(444));
        QVERIFY(s.receiveData(u(f), f.size()));
        QCOMPARE(rec.good.size(), 1);
        QCOMPARE(rec.good.first().left(25), f.mid(3));
    }

    // Every frame of a delivery is decoded and reported.
    void everyFrameOfADelivery()
    {
        SBusProtocol s;
        FrameRecorder rec;
        s.setReceivePackage(&rec);
        const QByteArray f1 = sbusFrame(allOf(100));
        const QByteArray f2 = sbusFrame(allOf(200), 0, 0x05); // rejected
        const QByteArray f3 = sbusFrame(allOf(300));
        const QByteArray f4 = sbusFrame(allOf(400));
        // f2 has end byte 0x05, which endBytes shows is rejected, and f4 is cut after 12 bytes.
        const QByteArray all = f1 + f2 + f3 + f4.left(12);
        QVERIFY(s.receiveData(u(all), all.size()));
        QCOMPARE(rec.good.size(), 2);
        QCOMPARE(rec.good[0].left(25), f1);
        QCOMPARE(rec.good[1].left(25), f3);
        QCOMPARE(rec.bad.size(), 1);
        // As in endBytes, the rejected frame is reported with the last good record, which is f1's.
        QCOMPARE(rec.bad[0], rec.good[0]);
        s.change2SBusData();
        // After the whole delivery the decoded data is f3's, the last complete good frame.
        QCOMPARE(int(s.sbusData()->channel[5]), 300);
        // The partial fourth frame completes with the next delivery.
        QVERIFY(s.receiveData(u(f4) + 12, f4.size() - 12));
        QCOMPARE(rec.good.size(), 3);
        QCOMPARE(rec.good[2].left(25), f4);
    }

    void heartbeats()
    {
        SBusProtocol s;
        uchar len = 0;
        // A heartbeat is four bytes: two fixed bytes, a counter and the argument.
        const uchar *h = s.heartbeat(0x21, len);
        QCOMPARE(int(len), 4);
        QCOMPARE(h[0], uchar(0x10));
        QCOMPARE(h[1], uchar(0x02));
        QCOMPARE(h[3], uchar(0x21));
        const uchar c0 = h[2];
        // 299 more calls carry the byte counter past 255. uchar(c0 + i) wraps the same way.
        for (int i = 1; i < 300; ++i) {
            h = s.heartbeat(0, len);
            QCOMPARE(h[2], uchar(c0 + i));
        }
        // The counter is process-wide.
        SBusProtocol other;
        h = other.heartbeat(0, len);
        QCOMPARE(h[2], uchar(c0 + 300));
    }

    void yokeFromRaw()
    {
        SBusProtocol s;
        uchar raw[32];
        const quint16 values[16] = {1024, 1578, 470, 1700, 300, 1024, 1024, 1024,
                                    1024, 1024, 1024, 1024, 1024, 1024, 1024, 1301};
        // The raw argument is sixteen little-endian channel words, the same layout as
        // receiveBuffer.
        for (int c = 0; c < 16; ++c) {
            raw[2 * c] = uchar(values[c] & 0xFF);
            raw[2 * c + 1] = uchar(values[c] >> 8);
        }
        uchar len = 0;
        const uchar *y = s.yokeData(raw, len);
        // The raw-word form has a five-byte head instead of four, then channels scaled as in
        // scaling(). For example, 1301 gives 128 + 277*100/554 = 178.
        QCOMPARE(int(len), 21);
        QCOMPARE(y[0], uchar(0x11));
        QCOMPARE(y[1], uchar(19));
        QCOMPARE(y[2], uchar(0x00));
        QCOMPARE(y[3], uchar(0x11));
        QCOMPARE(y[4], uchar(0x00));
        const int expect[16] = {128, 228, 28, 238, 18, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 178};
        for (int c = 0; c < 16; ++c)
            QCOMPARE(int(y[5 + c]), expect[c]);
        // A null raw pointer gives a null reply and a length of 0. The cast selects the
        // raw-pointer overload.
        QVERIFY(!s.yokeData(static_cast<const uchar *>(nullptr), len));
        QCOMPARE(int(len), 0);
    }

    void featuresAndTelemetry()
    {
        SBusProtocol s;
        // Before init there is no telemetry record, and change2RealValue refuses a null buffer.
        QVERIFY(!s.telemetry());
        QVERIFY(!s.change2RealValue(nullptr));
        s.init();
        auto *y = dynamic_cast<OVYokeTelemetryData *>(s.telemetry());
        QVERIFY(y);
        QVERIFY(!s.hasFeature(0));
        // Feature ids 257 to 260 point at channel[0] to channel[3] of the record, given back as
        // integers by getFeatureData.
        for (uint id = 257; id <= 260; ++id) {
            QVERIFY(s.hasFeature(id));
            QCOMPARE(s.getFeatureData(id), reinterpret_cast<quintptr>(&y->channel[id - 257]));
        }
        QVERIFY(s.removeFeature(258));
        QVERIFY(!s.hasFeature(258));
        // Adding a removed id again maps it back to channel[1]. Id 261 is past the four channels
        // and is refused.
        QVERIFY(s.addFeature(258));
        QCOMPARE(s.getFeatureData(258), reinterpret_cast<quintptr>(&y->channel[1]));
        QVERIFY(!s.addFeature(261));
        const uchar in[8] = {0x00, 0x04, 0x2A, 0x06, 0xD6, 0x01, 0xFF, 0x07};
        // change2RealValue fills the record from the same words as yokeRecordScaling, so the
        // mapped channels read 228 and 238.
        QVERIFY(s.change2RealValue(in));
        QCOMPARE(*reinterpret_cast<const uchar *>(s.getFeatureData(258)), uchar(228));
        QCOMPARE(*reinterpret_cast<const uchar *>(s.getFeatureData(260)), uchar(238));
        s.init(); // a second init keeps the record
        QCOMPARE(s.telemetry(), static_cast<TelemetryBase *>(y));
    }

    // A channel feature can be mapped before init(): the record is created
    // on demand and init() keeps it.
    void addFeatureBeforeInit()
    {
        SBusProtocol s;
        QVERIFY(s.addFeature(259));
        auto *y = dynamic_cast<OVYokeTelemetryData *>(s.telemetry());
        QVERIFY(y);
        QCOMPARE(s.getFeatureData(259), reinterpret_cast<quintptr>(&y->channel[2]));
        s.init();
        QCOMPARE(s.telemetry(), static_cast<TelemetryBase *>(y));
        QCOMPARE(s.getFeatureData(257), reinterpret_cast<quintptr>(&y->channel[0]));
    }

    void outputString()
    {
        SBusProtocol s;
        Channels ch;
        for (int c = 0; c < 16; ++c)
            ch[size_t(c)] = quint16(100 + c);
        const QByteArray f = sbusFrame(ch, 0x0B);
        // The string holds only the first ten channels, 100 to 109, then four status values. With
        // flags 0x0B, ch17 and ch18 are 1 and the state is 3.
        s.receiveData(u(f), f.size());
        s.change2SBusData();
        QCOMPARE(s.getOutputString(),
                 QStringLiteral("Channel: 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 1, 1, 3, 1\n"));
        // The debug outputs are only run here, not checked. outputRawInfo is given a copy of the
        // decoded data.
        s.outputDebugInfo();
        tSBusData copy;
        std::memcpy(&copy, s.sbusData(), sizeof copy);
        s.outputRawInfo(&copy);
    }
};

// Runs the test slots without creating an application object.
QTEST_APPLESS_MAIN(TestSbus)
#include "test_sbus.moc"
