// Frame codec of KrProtocolBase, KrProtocolOrvaneBase and KrEngineProtocol.
#include "krcrc16.h"
#include "krengineprotocol.h"
#include "krprotocolbase.h"
#include "krprotocolorvanebase.h"
#include "wiretestsupport.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QRandomGenerator>
#include <QtTest/QtTest>

#include <atomic>
#include <cstring>
#include <memory>
#include <thread>

using namespace wiretest;

namespace {

// Records every reported frame and checks, during the callback, that the
// accumulator describes the frame being delivered.
class Recorder : public FrameRecorder
{
public:
    // A null protocol, the default, turns the consistency check off, so the recorder then only
    // stores what it is given.
    explicit Recorder(KrProtocolBase *p = nullptr) : proto(p) {}
    // Called once per good frame. Besides recording, it compares the protocol's state with the
    // delivered bytes while the callback runs, because later deliveries may already have replaced
    // that state.
    void onReceiveSuccess(const uchar *frame, int len) override
    {
        FrameRecorder::onReceiveSuccess(frame, len);
        if (proto) {
            // The frame must be described the same way twice: packageSize(false) from the receive
            // buffer, and packageSize(true) as the frame buffer sees it. The receive buffer must
            // also begin with exactly the delivered bytes. Any mismatch marks the recorder
            // inconsistent.
            if (proto->packageSize(false) != len
                || std::memcmp(proto->receiveBuffer(), frame, size_t(len)) != 0
                || proto->packageSize(true) != len)
                inconsistent = true;
        }
    }
    // Not owned; it must outlive every delivery that reaches this recorder.
    KrProtocolBase *proto;
    // Once set it stays true, so a mismatch in any one delivery of a test is enough to fail it.
    bool inconsistent = false;
};

} // namespace

// Each private slot is one test case, run in declaration order. TestProtocol, makeFrame, sub,
// feed, bytes and u come from the wiretest support namespace. makeFrame writes the header low byte
// first, then a length byte L equal to the area size plus 2, the area, and the CRC low byte first.
// sub writes a subframe as a command byte, a length byte n and n payload bytes.
class TestFrameCodec : public QObject
{
    Q_OBJECT

private slots:
    // --- CRC -------------------------------------------------------------
    void crcCheckValue()
    {
        const QByteArray s("123456789");
        // "123456789" is the standard check input, and 0x4B37 is the published check value of
        // CRC-16/MODBUS.
        QCOMPARE(KrProtocolBase::CRCCITT(u(s), 9), ushort(0x4B37));
        // With zero length no byte is read, and the initial value 0xFFFF comes back unchanged.
        QCOMPARE(KrProtocolBase::CRCCITT(u(s), 0), ushort(0xFFFF));
    }

    // The CRC that builds and checks frames, and each of its paths (tables,
    // and folding where the processor has it), agree with the plain bitwise
    // CRC-16/MODBUS on random buffers of every length, at several alignments.
    void crcMatchesBitwise()
    {
        // Reference CRC: initial value 0xFFFF, reflected polynomial 0xA001, one bit per step and
        // no final XOR. It is slow but leaves nothing to doubt.
        auto bitwise = [](const uchar *d, int n) {
            ushort crc = 0xFFFF;
            for (int i = 0; i < n; ++i) {
                crc ^= d[i];
                for (int k = 0; k < 8; ++k)
                    crc = (crc & 1u) ? ushort((crc >> 1) ^ 0xA001u) : ushort(crc >> 1);
            }
            return crc;
        };
        // A fixed seed keeps every run identical, so a failure can be repeated.
        QRandomGenerator rng(26);
        // 308 bytes hold the longest length, 300, plus the largest start offset, 3, so d + n never
        // passes the end of the buffer.
        QByteArray buf(308, '\0');
        // Every length from 0 to 300 is tried, so each remainder the table and folding paths leave
        // for their tail loops is reached.
        for (int n = 0; n <= 300; ++n) {
            for (int round = 0; round < 4; ++round) {
                for (int i = 0; i < buf.size(); ++i)
                    buf[i] = char(rng.bounded(256));
                // Offsets 0 to 3 move the start off any word alignment the fast paths might
                // assume.
                const uchar *d = u(buf) + round; // unaligned starts as well
                const ushort expected = bitwise(d, n);
                // CRCCITT takes its length as a ushort, so lengths up to 300 pass through without
                // loss.
                QCOMPARE(KrProtocolBase::CRCCITT(d, ushort(n)), expected);
                QCOMPARE(KrCrc16::byTables(d, n), expected);
#ifdef KRCRC16_FOLD
                // The folding path is compared only from 16 bytes up, and only when canFold()
                // reports at run time that the processor supports it.
                if (n >= 16 && KrCrc16::canFold())
                    QCOMPARE(KrCrc16::folded(d, n), expected);
#endif
            }
        }
        // Known values: bytes 0..255, and 300 bytes of 0xFF.
        QByteArray ramp(256, '\0');
        for (int i = 0; i < 256; ++i)
            ramp[i] = char(i);
        QCOMPARE(KrProtocolBase::CRCCITT(u(ramp), 256), ushort(0xDE6C));
        QCOMPARE(KrProtocolBase::CRCCITT(u(QByteArray(300, '\xFF')), 300), ushort(0xDB30));
    }

    void checkCrc()
    {
        TestProtocol p;
        // An empty area gives the shortest frame: 2 header bytes, 1 length byte and 2 CRC bytes.
        const QByteArray f = makeFrame(0x0EAB, QByteArray());
        QCOMPARE(f.size(), 5);
        // checkCRC covers the whole frame, the two trailing CRC bytes included.
        QVERIFY(p.checkCRC(u(f), 5));
        // With 4 bytes the last CRC byte is missing, so the check must fail rather than read past
        // the given length.
        QVERIFY(!p.checkCRC(u(f), 4));
        QByteArray g = f;
        // Flipping the low bit of the first CRC byte must be detected.
        g[3] = char(g[3] ^ 1);
        QVERIFY(!p.checkCRC(u(g), 5));
    }

    // --- builders --------------------------------------------------------
    void packageDataVector()
    {
        TestProtocol p;
        uchar len = 0;
        // A null payload with length 0 builds subframe E2 00. The frame is AB 0E (header 0x0EAB,
        // low byte first), then L = 04 (2 area bytes + 2 CRC bytes), E2 00, and the CRC low byte
        // first. The in-out len comes back as 7.
        const uchar *r = p.packageData(0x0EAB, 0xE2, nullptr, len);
        QCOMPARE(int(len), 7);
        QCOMPARE(bytes(r, len), bytes({0xAB, 0x0E, 0x04, 0xE2, 0x00, 0x0A, 0x51}));
    }

    void wrapFrameVector()
    {
        TestProtocol p;
        const QByteArray msg = bytes({0xD0, 0x01, 0x00});
        uchar len = uchar(msg.size());
        // With a null first part, the 3-byte message is wrapped alone. len goes in as the message
        // size, 3, and comes back as the frame size, 3 + 3 + 2 = 8, with L = 05.
        const uchar *r = p.bundleData(nullptr, 0, u(msg), len);
        QCOMPARE(int(len), 8);
        QCOMPARE(bytes(r, len), bytes({0xAB, 0x0E, 0x05, 0xD0, 0x01, 0x00, 0x70, 0xA4}));
    }

    void wrapFrameTwoParts()
    {
        TestProtocol p;
        const QByteArray a = sub(0x10, bytes({2, 3}));
        const QByteArray b = sub(0xD0, bytes({0}));
        uchar len = uchar(b.size());
        // Both parts are copied into one area in the order given, so the frame equals one built
        // around a + b.
        const uchar *r = p.bundleData(u(a), uchar(a.size()), u(b), len);
        QCOMPARE(bytes(r, len), makeFrame(0x0EAB, a + b));
    }

    void subframeBuilders()
    {
        TestProtocol p;
        // 99 is set only to show that bundle0Data overwrites len; for it len is an output only.
        uchar len = 99;
        // bundle0Data builds a subframe with its command and a zero length byte.
        const uchar *r = p.bundle0Data(0xE1, len);
        QCOMPARE(int(len), 2);
        QCOMPARE(bytes(r, len), bytes({0xE1, 0x00}));
        // bundle1Data builds a subframe holding a single value byte, so its length byte is 1.
        r = p.bundle1Data(0xD0, 0x05, len);
        QCOMPARE(int(len), 3);
        QCOMPARE(bytes(r, len), bytes({0xD0, 0x01, 0x05}));
        const QByteArray d = bytes({1, 2, 3, 4});
        len = 4;
        // len goes in as the payload size, 4, and comes back as the subframe size, 4 + 2 = 6.
        r = p.bundleData(0xFD, u(d), len);
        QCOMPARE(int(len), 6);
        QCOMPARE(bytes(r, len), bytes({0xFD, 4, 1, 2, 3, 4}));
        len = 0;
        // A null payload is accepted when its length is zero; only the command and a 0 length byte
        // are written.
        r = p.bundleData(0xFD, nullptr, len);
        QCOMPARE(bytes(r, len), bytes({0xFD, 0}));
        const QByteArray a = bytes({0x21, 0x23});
        const QByteArray b = bytes({9, 8, 7});
        uchar nb = 3;
        // Two-part subframe: the first part has a fixed length of 2, and nb carries the second
        // part's length in and the total out. So n = 2 + 3 = 5 and nb = 7.
        r = p.bundleData(0xFC, u(a), 2, u(b), nb);
        QCOMPARE(int(nb), 7);
        QCOMPARE(bytes(r, nb), bytes({0xFC, 5, 0x21, 0x23, 9, 8, 7}));
    }

    // A payload that cannot fit builds nothing: null and length 0.
    void builderBounds()
    {
        TestProtocol p;
        QByteArray big(300, '\x5A');
        uchar len = 253;
        // A 253-byte payload gives a 255-byte subframe, the largest whose size still fits in the
        // uchar that len returns.
        const uchar *r = p.bundleData(0x01, u(big), len);
        QVERIFY(r);
        QCOMPARE(int(len), 255);
        len = 254;
        // 254 + 2 = 256 no longer fits a uchar, so the builder returns null and zeroes len instead
        // of wrapping it to 0.
        QVERIFY(!p.bundleData(0x01, u(big), len));
        QCOMPARE(int(len), 0);
        len = 255;
        QVERIFY(!p.bundleData(0x01, u(big), len));

        uchar nb = 200;
        // 53 + 200 + 2 = 255 is the largest accepted two-part subframe.
        QVERIFY(p.bundleData(0x01, u(big), 53, u(big), nb));
        QCOMPARE(int(nb), 255);
        nb = 201;
        // 53 + 201 + 2 = 256, one byte over, so the builder returns null and nb becomes 0.
        QVERIFY(!p.bundleData(0x01, u(big), 53, u(big), nb));
        QCOMPARE(int(nb), 0);

        // Whole-frame builders return the frame length through a uchar, so
        // the longest frame they build is 255 bytes.
        len = 248;
        // A whole frame is payload + 2 subframe bytes + 3 header and length bytes + 2 CRC bytes,
        // so 248 + 7 = 255. The CRC check confirms the frame is complete.
        r = p.packageData(0x0EAB, 0x01, u(big), len);
        QVERIFY(r);
        QCOMPARE(int(len), 255);
        QVERIFY(p.checkCRC(r, 255));
        len = 249;
        // 249 + 7 = 256, one over the uchar limit, so the builder returns null and zeroes len.
        QVERIFY(!p.packageData(0x0EAB, 0x01, u(big), len));
        QCOMPARE(int(len), 0);

        nb = 250;
        // Wrapping a ready message adds 5 bytes, header, length and CRC, so 250 + 5 = 255.
        r = p.bundleData(nullptr, 0, u(big), nb);
        QVERIFY(r);
        QCOMPARE(int(nb), 255);
        QVERIFY(p.checkCRC(r, 255));
        nb = 197;
        // Two parts: 53 + 197 + 5 = 255.
        QVERIFY(p.bundleData(u(big), 53, u(big), nb));
        QCOMPARE(int(nb), 255);
        nb = 251;
        // 251 + 5 = 256, so nothing is built and nb is zeroed.
        QVERIFY(!p.bundleData(nullptr, 0, u(big), nb));
        QCOMPARE(int(nb), 0);
        nb = 198;
        // 53 + 198 + 5 = 256, again one byte over.
        QVERIFY(!p.bundleData(u(big), 53, u(big), nb));

        // Missing payload pointer with a non-zero length.
        len = 3;
        // A null payload with a non-zero length is refused in the same way as an oversized one:
        // null, with len set to 0.
        QVERIFY(!p.bundleData(0x01, nullptr, len));
        QCOMPARE(int(len), 0);
    }

    // Wrapping a subframe that was just built (its bytes lie in the build
    // buffer) gives the right frame.
    void wrapJustBuiltSubframe()
    {
        TestProtocol p;
        uchar len = 0;
        const uchar *s = p.bundle1Data(0xD0, 0x00, len);
        // s points into the build buffer that this call writes to. The bytes must still come out
        // as if s had been copied first, giving the same frame as wrapFrameVector.
        const uchar *f = p.bundleData(nullptr, 0, s, len);
        QCOMPARE(bytes(f, len), bytes({0xAB, 0x0E, 0x05, 0xD0, 0x01, 0x00, 0x70, 0xA4}));
        // The same with a subframe built from bytes in the build buffer.
        const QByteArray d = bytes({1, 2, 3});
        len = 3;
        s = p.bundleData(0x33, u(d), len);
        len = 5;
        // Both the source and the target are the build buffer. The result 44 05 33 03 01 02 03
        // shows that the old subframe was kept whole under the new prefix.
        s = p.bundleData(0x44, s, len);
        QCOMPARE(bytes(s, len), bytes({0x44, 5, 0x33, 3, 1, 2, 3}));
        uchar nb = 2;
        // The parts overlap the output: 44 05 33 and then 03 01. So n = 3 + 2 = 5, and nb comes
        // back as 7.
        s = p.bundleData(0x55, s, 3, s + 3, nb); // both parts alias the buffer
        QCOMPARE(bytes(s, nb), bytes({0x55, 5, 0x44, 5, 0x33, 3, 1}));
    }

    // Builds never overwrite the last received frame.
    void buildKeepsReceivedFrame()
    {
        TestProtocol p;
        Recorder rec;
        p.setReceivePackage(&rec);
        const QByteArray f = makeFrame(0x0EAB, sub(0x09, QByteArray(20, '\x11')));
        // feed reports success as a bool; the frame is delivered once.
        QVERIFY(feed(p, f));
        QCOMPARE(rec.good.size(), 1);
        uchar len = 0;
        const uchar *b = p.bundle1Data(0xD0, 0, len);
        // Builds write to a separate buffer, so the received frame stays in frameBuffer.
        QVERIFY(b != p.frameBuffer());
        QCOMPARE(bytes(p.frameBuffer(), f.size()), f);
        // The frame buffer still describes the frame that was received, not the one just built.
        QCOMPARE(p.packageSize(true), f.size());
    }

    // Each thread builds into its own buffer.
    void buildBufferPerThread()
    {
        // All three threads share this one protocol object.
        TestProtocol p;
        std::atomic<int> errors{0};
        auto worker = [&](uchar id) {
            uchar payload[40];
            for (int i = 0; i < 20000; ++i) {
                // Each thread fills its payload with its own id, so any byte written by another
                // thread would show up as a different value.
                std::memset(payload, id, sizeof payload);
                uchar len = sizeof payload;
                const uchar *r = p.bundleData(id, payload, len);
                // The payload starts at offset 2, after the command and length bytes. It is
                // checked at once, before this thread builds again.
                for (int k = 0; k < 40; ++k)
                    if (r[2 + k] != id)
                        ++errors;
                // 40 payload bytes + 2 gives the expected subframe length of 42.
                if (r[0] != id || len != 42)
                    ++errors;
            }
        };
        // Three different ids. If they shared one output buffer, their results would mix within
        // 20000 rounds each.
        std::thread t1(worker, uchar(0x11)), t2(worker, uchar(0x22)), t3(worker, uchar(0x33));
        t1.join();
        t2.join();
        t3.join();
        QCOMPARE(errors.load(), 0);
    }

    // --- receive path ----------------------------------------------------
    void splitEverywhere()
    {
        // One frame with two subframes, 3 + 7 + 6 + 2 = 18 bytes, which is cut at every pair of
        // points.
        const QByteArray f = makeFrame(0x0EAB, sub(0x09, bytes({1, 2, 3, 4, 5})) + sub(0xFA, bytes({0xFC, 0x11, 0x23, 0})));
        for (int cut1 = 1; cut1 < f.size(); ++cut1) {
            // cut2 may equal cut1, so both two-part and three-part splits are covered.
            for (int cut2 = cut1; cut2 < f.size(); ++cut2) {
                // A new protocol and recorder for each split, so no state carries over from one
                // split to the next.
                TestProtocol p;
                Recorder rec(&p);
                p.setReceivePackage(&rec);
                feed(p, f.left(cut1));
                // When the cuts are equal, the middle delivery would be empty, so it is skipped.
                if (cut2 > cut1)
                    feed(p, f.mid(cut1, cut2 - cut1));
                feed(p, f.mid(cut2));
                QCOMPARE(rec.good.size(), 1);
                QCOMPARE(rec.good.first(), f);
                QVERIFY(rec.bad.isEmpty());
                QVERIFY(!rec.inconsistent);
            }
        }
    }

    void splitBetweenHeaderBytes()
    {
        TestProtocol p;
        Recorder rec;
        p.setReceivePackage(&rec);
        const QByteArray f = makeFrame(0x0EAB, sub(0x01, bytes({7})));
        // 33 and 44 match no header and are dropped. The trailing AB is kept, as the possible
        // first header byte, which is why exactly 1 byte is held.
        QVERIFY(feed(p, bytes({0x33, 0x44, 0xAB})));
        QCOMPARE(p.receiveCount(), 1);
        // The rest of the frame starts with 0E and completes the header begun by the kept AB.
        QVERIFY(feed(p, f.mid(1)));
        QCOMPARE(rec.good.size(), 1);
        QCOMPARE(rec.good.first(), f);
    }

    void twoFramesOneDelivery()
    {
        TestProtocol p;
        Recorder rec(&p);
        p.setReceivePackage(&rec);
        const QByteArray f1 = makeFrame(0x0EAB, sub(0x09, bytes({1})));
        const QByteArray f2 = makeFrame(0x0EAB, sub(0x0A, bytes({2, 3})));
        // Both frames come in one delivery, so one receiveData call must report two frames in
        // order.
        QVERIFY(feed(p, f1 + f2));
        QCOMPARE(rec.good.size(), 2);
        QCOMPARE(rec.good[0], f1);
        QCOMPARE(rec.good[1], f2);
        QVERIFY(!rec.inconsistent);
        // Nothing is left over once both frames are taken out.
        QCOMPARE(p.receiveCount(), 0);
    }

    void garbageThenFrame()
    {
        TestProtocol p;
        Recorder rec;
        p.setReceivePackage(&rec);
        const QByteArray f = makeFrame(0x0EAB, sub(0x09, bytes({1, 2})));
        // The garbage holds header bytes in the wrong order (0E AB) and AB followed by other
        // bytes. None of these makes a header, so no CRC is tried and no failure is reported.
        QVERIFY(feed(p, bytes({0x00, 0x0E, 0xAB, 0xAB, 0x12}) + f));
        QCOMPARE(rec.good.size(), 1);
        QCOMPARE(rec.good.first(), f);
        QVERIFY(rec.bad.isEmpty());
    }

    void shortestFrame()
    {
        TestProtocol p;
        Recorder rec;
        p.setReceivePackage(&rec);
        // An empty area gives a 5-byte frame, the smallest that can be received.
        const QByteArray f = makeFrame(0x0EAB, QByteArray());
        QVERIFY(feed(p, f));
        QCOMPARE(rec.good.size(), 1);
        QCOMPARE(rec.good.first().size(), 5);
    }

    // The true length is reported, 258 included (not modulo 256).
    void longestFrameTrueLength()
    {
        TestProtocol p;
        Recorder rec;
        p.setReceivePackage(&rec);
        // 251 payload bytes + 2 give an area of 253, so L = 255 and the frame is 3 + 253 + 2 = 258
        // bytes.
        const QByteArray f = makeFrame(0x0EAB, sub(0x09, QByteArray(251, '\x42')));
        QCOMPARE(f.size(), 258);
        QVERIFY(feed(p, f));
        QCOMPARE(rec.good.size(), 1);
        // The length reaches the callback as an int, so 258 stays 258 instead of wrapping to 2.
        QCOMPARE(rec.good.first().size(), 258);
        QCOMPARE(rec.good.first(), f);
    }

    void oversizedDelivery()
    {
        TestProtocol p;
        Recorder rec;
        p.setReceivePackage(&rec);
        const QByteArray f = makeFrame(0x0EAB, sub(0x09, QByteArray(30, '\x01')));
        // Ten bytes of a 37-byte frame are held while the rest is awaited.
        QVERIFY(feed(p, f.left(10)));
        QCOMPARE(p.receiveCount(), 10);
        // One delivery of 261 bytes is refused, and the part held before it is dropped as well: no
        // bytes and no header remain.
        QVERIFY(!feed(p, QByteArray(261, '\x00')));
        QCOMPARE(p.receiveCount(), 0);
        QVERIFY(!p.headerFound());
        // Zero and negative lengths are refused without effect.
        QVERIFY(!p.receiveData(u(f), 0));
        QVERIFY(!p.receiveData(u(f), -1));
        // 260 bytes are accepted.
        QByteArray d = QByteArray(260 - f.size(), '\x00') + f;
        QVERIFY(feed(p, d));
        QCOMPARE(rec.good.size(), 1);
        QCOMPARE(rec.good.first(), f);
    }

    void corruptedCrcThenGoodFrame()
    {
        TestProtocol p;
        Recorder rec;
        p.setReceivePackage(&rec);
        QByteArray badF = makeFrame(0x0EAB, sub(0x09, bytes({1, 2, 3})));
        // Flipping one bit in the high CRC byte leaves the header and length intact, so the frame
        // is taken whole and then rejected.
        badF[badF.size() - 1] = char(badF[badF.size() - 1] ^ 0x40);
        const QByteArray good = makeFrame(0x0EAB, sub(0x0A, bytes({4, 5})));
        // The failure reports the corrupted frame's own bytes, and the good frame right behind it
        // is still found.
        feed(p, badF + good);
        QCOMPARE(rec.bad.size(), 1);
        QCOMPARE(rec.bad.first(), badF);
        QCOMPARE(rec.good.size(), 1);
        QCOMPARE(rec.good.first(), good);
    }

    // A false header whose length byte lies: the frame hidden behind it is
    // found after the bad CRC drops the false header.
    void frameHiddenBehindFalseHeader()
    {
        TestProtocol p;
        Recorder rec;
        p.setReceivePackage(&rec);
        const QByteArray good = makeFrame(0x0EAB, sub(0x09, bytes({1, 2, 3})));
        // AB 0E 04 then the good frame: the false frame is 7 bytes long and
        // covers the start of the good one.
        feed(p, bytes({0xAB, 0x0E, 0x04}) + good);
        // The false header claims 7 bytes, 3 of its own and the first 4 of the good frame. After
        // its CRC fails, the good frame's header, 3 bytes in, must still be found. So scanning
        // continues inside the rejected bytes instead of after all seven.
        QCOMPARE(rec.bad.size(), 1);
        QCOMPARE(rec.good.size(), 1);
        QCOMPARE(rec.good.first(), good);
    }

    // Garbage holding header bytes, a false header whose length covers the
    // start of a good frame, and a frame with a broken CRC: wherever the
    // stream is cut into three deliveries, or fed a byte at a time, the same
    // frames and failures come out in order, and the receiver always finds
    // the frame at the head of the accumulator and in the frame buffer.
    void falseHeadersCutEverywhere()
    {
        // f1 carries the bytes AB 0E 04 inside its payload. They must not count as a header,
        // because f1 is taken as one whole frame.
        const QByteArray f1 = makeFrame(0x0EAB, sub(0x09, bytes({1, 0xAB, 0x0E, 4})));
        const QByteArray f2 = makeFrame(0x0EAB, sub(0x0A, bytes({5, 6, 7, 8, 9})));
        const QByteArray f3 = makeFrame(0x0EAB, sub(0xD0, bytes({0})));
        QByteArray broken = makeFrame(0x0EAB, sub(0xFC, bytes({0x21, 0x23, 1, 2})));
        // The low CRC byte is damaged, so the frame keeps a true length and fails only on its CRC.
        broken[broken.size() - 2] = char(broken[broken.size() - 2] ^ 0x5A);
        const QByteArray falseHeader = bytes({0xAB, 0x0E, 0x04}); // 7 bytes claimed
        // The leading 0E AB AB merges with f1's own AB; only the AB directly before 0E starts the
        // header. The single AB before broken and the 0E 0E AB before f3 are further near-headers.
        const QByteArray stream = bytes({0x0E, 0xAB, 0xAB}) + f1 + falseHeader + f2 + bytes({0xAB})
                + broken + bytes({0x0E, 0x0E, 0xAB}) + f3;
        const QList<QByteArray> good{f1, f2, f3};
        // The false header fails with 7 bytes: its 3 bytes and the first 4 of f2.
        const QList<QByteArray> bad{falseHeader + f2.left(4), broken};

        auto check = [&](const QList<QByteArray> &deliveries) {
            TestProtocol p;
            Recorder rec(&p);
            p.setReceivePackage(&rec);
            for (const QByteArray &d : deliveries)
                if (!d.isEmpty())
                    feed(p, d);
            // Good frames, failures, consistency and the leftover are all checked. At most one
            // byte, a possible header start, may remain held.
            return rec.good == good && rec.bad == bad && !rec.inconsistent && p.receiveCount() <= 1;
        };
        QVERIFY(check({stream}));
        QList<QByteArray> single;
        // One byte per delivery, so each frame is assembled over many calls.
        for (char c : stream)
            single << QByteArray(1, c);
        QVERIFY(check(single));
        // Every pair of cut points is tried. QFAIL names the pair so that a failing split can be
        // repeated by hand.
        for (int a = 1; a < stream.size(); ++a)
            for (int b = a; b < stream.size(); ++b)
                if (!check({stream.left(a), stream.mid(a, b - a), stream.mid(b)}))
                    QFAIL(qPrintable(QStringLiteral("cut at %1 and %2").arg(a).arg(b)));
    }

    void longBadFrameKeepsFramesBehindIt()
    {
        // A long frame with a broken CRC followed by a full delivery of good
        // frames: every good frame behind it is still delivered.
        TestProtocol p;
        Recorder rec;
        p.setReceivePackage(&rec);
        // A raw area of 253 bytes, not split into subframes, gives L = 255 and a 258-byte frame.
        QByteArray badF = makeFrame(0x0EAB, QByteArray(253, '\x01'));
        QCOMPARE(badF.size(), 258);
        // Flipping a bit in the last CRC byte means the failure is found only after all 258 bytes
        // have arrived.
        badF[257] = char(badF[257] ^ 0x01);
        QVERIFY(feed(p, badF.left(250)));
        QByteArray rest = badF.mid(250);
        const QByteArray good = makeFrame(0x0EAB, sub(0x09, QByteArray(40, '\x02')));
        int goodCount = 0;
        // Good frames are added while the second delivery stays within 260 bytes. With 8 leftover
        // bytes and 47-byte frames this gives 8 + 5 × 47 = 243, so goodCount is 5.
        while (rest.size() + good.size() <= 260) {
            rest += good;
            ++goodCount;
        }
        // The bad frame completes early in this delivery, and every good frame after it must still
        // be taken from the same delivery.
        feed(p, rest);
        QCOMPARE(rec.bad.size(), 1);
        QCOMPARE(rec.good.size(), goodCount);
        QCOMPARE(p.receiveCount() <= 1, true);
    }

    void lyingLengthWaits()
    {
        TestProtocol p;
        Recorder rec;
        p.setReceivePackage(&rec);
        // L = F0 claims far more bytes than have come, so the receiver waits: no success and no
        // failure yet, the header kept and all 5 bytes held.
        QVERIFY(feed(p, bytes({0xAB, 0x0E, 0xF0, 0x01, 0x02})));
        QVERIFY(rec.good.isEmpty() && rec.bad.isEmpty());
        QVERIFY(p.headerFound());
        QCOMPARE(p.receiveCount(), 5);
    }

    void engineHeader()
    {
        KrEngineProtocol e;
        Recorder rec;
        e.setReceivePackage(&rec);
        // Header 0x5A44 goes out low byte first as 44 5A, and an empty area gives L = 02.
        const QByteArray f = makeFrame(0x5A44, QByteArray());
        QCOMPARE(f.left(3), bytes({0x44, 0x5A, 0x02}));
        QVERIFY(feed(e, f));
        QCOMPARE(rec.good.size(), 1);
        // A frame with the base header is neither delivered nor reported as failed by the engine
        // protocol.
        QVERIFY(feed(e, makeFrame(0x0EAB, QByteArray())));
        QCOMPARE(rec.good.size(), 1);
        QVERIFY(rec.bad.isEmpty());
        QCOMPARE(e.protocolType(), 4);
        QCOMPARE(e.header(), ushort(0x5A44));
        // isHeaderDataChanged is true here, unlike the base protocol in featureMap.
        QVERIFY(e.isHeaderDataChanged());
        QCOMPARE(KrEngineProtocol::PROTOCOLTYPE, 4);
        QCOMPARE(KrEngineProtocol::PROT_TYPE, QStringLiteral("KrEngineProtocol"));
        uchar len = 0;
        // Both parts null with length 0 build the empty frame with the engine's header, the same
        // bytes as makeFrame.
        const uchar *r = e.bundleData(nullptr, 0, nullptr, len);
        QCOMPARE(bytes(r, len), f);
    }

    void engineOutputString()
    {
        KrEngineProtocol e;
        QByteArray payload;
        // put appends each value's raw bytes in host byte order.
        auto put = [&payload](const void *v, int n) { payload.append(reinterpret_cast<const char *>(v), n); };
        const float v1 = 1.5f, v2 = 2.0f, v4 = 0.25f, v5 = 0.0f;
        const qint32 v3 = 7;
        const double v6 = 3.0, v7 = 4.5;
        // The payload is five 4-byte values and two 8-byte values, 36 bytes in all, then wrapped
        // in subframe 0x01.
        put(&v1, 4); put(&v2, 4); put(&v3, 4); put(&v4, 4); put(&v5, 4); put(&v6, 8); put(&v7, 8);
        const QByteArray f = makeFrame(0x5A44, sub(0x01, payload));
        // Deliver all but the last byte so the accumulator still holds it.
        feed(e, f.left(f.size() - 1));
        // Floats and doubles are shown with three decimals and the integer as is, separated by
        // commas and ending in a newline.
        QCOMPARE(e.getOutputString(), QStringLiteral("1.500, 2.000, 7, 0.250, 0.000, 3.000, 4.500\n"));
        // clone returns a new object the caller owns and must delete.
        KrProtocolBase *c = e.clone();
        QCOMPARE(c->protocolType(), 4);
        QCOMPARE(c->header(), ushort(0x5A44));
        // The clone gives the same text, so the held bytes come along with the copy.
        QCOMPARE(c->getOutputString(), e.getOutputString());
        delete c;
    }

    // --- walkers on the object's buffers ----------------------------------
    void objectWalkers()
    {
        TestProtocol p;
        Recorder rec(&p);
        p.setReceivePackage(&rec);
        // The subframes take 12, 6 and 6 bytes, so the area is 24 and the frame 29 bytes.
        const QByteArray s0 = sub(0x09, QByteArray(10, '\x01'));
        const QByteArray s1 = sub(0xFC, bytes({0x21, 0x23, 5, 6}));
        const QByteArray s2 = sub(0xFA, bytes({0xFC, 0x21, 0x23, 0}));
        const QByteArray f = makeFrame(0x0EAB, s0 + s1 + s2);
        feed(p, f);
        QCOMPARE(p.packageSize(true), f.size());
        // The body is the frame minus the 3 header and length bytes and the 2 CRC bytes: 29 − 5 =
        // 24.
        QCOMPARE(p.packageBodySize(true), f.size() - 5);
        QCOMPARE(int(p.frameNum(true)), 3);
        QCOMPARE(bytes(p.frameAt(0, true), s0.size()), s0);
        QCOMPARE(bytes(p.frameAt(1, true), s1.size()), s1);
        QCOMPARE(bytes(p.frameAt(2, true), s2.size()), s2);
        // An index past the last subframe gives null.
        QVERIFY(!p.frameAt(3, true));
        // isCommand compares the subframe's command byte with the one given.
        QVERIFY(p.isCommand(p.frameAt(1, true), 0xFC));
        QVERIFY(!p.isCommand(p.frameAt(1, true), 0xFD));

        const QByteArray one = makeFrame(0x0EAB, s0);
        // A later frame replaces the walked one, so the count drops to 1.
        feed(p, one);
        QCOMPARE(int(p.frameNum(true)), 1);
        QVERIFY(!p.frameAt(1, true));
    }

    // The accumulator describes the frame during the callback.
    void accumulatorDuringCallback()
    {
        // This receiver reads the walkers during the callback, passing false so they look at the
        // receive buffer, not the frame buffer.
        struct CheckRecv : IReceivePackage {
            KrProtocolBase *p = nullptr;
            int num = -1;
            QByteArray first, second, firstData;
            void onReceiveSuccess(const uchar *, int) override
            {
                num = p->frameNum(false);
                first = bytes(p->frameAt(0, false), 4);
                second = bytes(p->frameAt(1, false), 3);
                // firstFrameData points past the first subframe's command and length bytes, at 07
                // 08.
                firstData = bytes(p->firstFrameData(), 2);
            }
            void onReceiveFailure(const uchar *, int) override {}
        } rec;
        TestProtocol p;
        rec.p = &p;
        p.setReceivePackage(&rec);
        feed(p, makeFrame(0x0EAB, sub(0x09, bytes({7, 8})) + sub(0xD0, bytes({0}))));
        QCOMPARE(rec.num, 2);
        QCOMPARE(rec.first, bytes({0x09, 2, 7, 8}));
        QCOMPARE(rec.second, bytes({0xD0, 1, 0}));
        QCOMPARE(rec.firstData, bytes({7, 8}));
    }

    // --- static walkers ---------------------------------------------------
    void staticWalkers()
    {
        // Subframes of 5, 4 and 3 bytes start at offsets 3, 8 and 12; the area is 12 bytes and the
        // frame 17.
        QByteArray f = makeFrame(0x0EAB, sub(0x09, bytes({1, 2, 3})) + sub(0xFC, bytes({4, 5})) + sub(0xD0, bytes({0})));
        // The rest of the 260 bytes is zero, so the unbounded walkers read only defined bytes.
        f.resize(260); // the unbounded walkers expect a whole frame buffer
        const uchar *fp = u(f);
        QCOMPARE(int(KrProtocolBase::getFrameNum(fp)), 3);
        uchar len = 0;
        // For index 0, len reports the subframe's n, here 3. For later indexes it reports n + 2,
        // the whole subframe.
        QCOMPARE(KrProtocolBase::getFrameAt(fp, 0, len), fp + 3);
        QCOMPARE(int(len), 3); // n of the first subframe
        QCOMPARE(KrProtocolBase::getFrameAt(fp, 1, len), fp + 8);
        QCOMPARE(int(len), 4); // n + 2 of the second
        QCOMPARE(KrProtocolBase::getFrameAt(fp, 2, len), fp + 12);
        QCOMPARE(int(len), 3);
        QVERIFY(!KrProtocolBase::getFrameAt(fp, 3, len));
        // getFrameSize returns the n byte of the subframe it is given: 2 for FC 02 04 05.
        QCOMPARE(int(KrProtocolBase::getFrameSize(fp + 8)), 2);

        uchar clen = 0;
        // cmdFrame covers everything from the second subframe on: 4 + 3 = 7 bytes at offset 8.
        QCOMPARE(KrProtocolBase::cmdFrame(fp, clen), fp + 8);
        QCOMPARE(int(clen), 7);
        // allFrames covers the whole area: 12 bytes from offset 3.
        QCOMPARE(KrProtocolBase::allFrames(fp, clen), fp + 3);
        QCOMPARE(int(clen), 12);
        QByteArray single = makeFrame(0x0EAB, sub(0x09, bytes({1})));
        single.resize(260);
        // With only one subframe there is nothing after it, so cmdFrame gives null and length 0.
        QVERIFY(!KrProtocolBase::cmdFrame(u(single), clen));
        QCOMPARE(int(clen), 0);

        // Bounded versions agree on a well-formed frame.
        const int flen = 3 + 12 + 2;
        QCOMPARE(int(KrProtocolBase::getFrameNum(fp, flen)), 3);
        QCOMPARE(KrProtocolBase::getFrameAt(fp, flen, 0, len), fp + 3);
        QCOMPARE(int(len), 3);
        QCOMPARE(KrProtocolBase::getFrameAt(fp, flen, 2, len), fp + 12);
        QCOMPARE(int(len), 3);
        QVERIFY(!KrProtocolBase::getFrameAt(fp, flen, 3, len));
    }

    void n254EndsWalk()
    {
        QByteArray f(260, '\0');
        // L covers 20 area bytes: [09 01 00] [77 FE ...]
        f[0] = char(0xAB); f[1] = 0x0E; f[2] = 22;
        f[3] = 0x09; f[4] = 1; f[5] = 0;
        // The second subframe claims n = 254, far past the 20-byte area, so each walker stops
        // after the first subframe.
        f[6] = 0x77; f[7] = char(254);
        QCOMPARE(int(KrProtocolBase::getFrameNum(u(f))), 1);
        uchar len = 0;
        QVERIFY(!KrProtocolBase::getFrameAt(u(f), 1, len));
        // 25 = 3 + 20 + 2, the whole frame that L declares.
        QCOMPARE(int(KrProtocolBase::getFrameNum(u(f), 25)), 1);
        QVERIFY(!KrProtocolBase::getFrameAt(u(f), 25, 1, len));
    }

    // The unbounded walker counts a last subframe with at least three bytes in the
    // area; the bounded walker drops any subframe that does not fit.
    void boundedDropsOverlongLastSubframe()
    {
        // Filling with 0xEE makes the bytes past the frame non-zero, so an unbounded read beyond
        // it is visible in the count.
        QByteArray f(260, '\xEE');
        // 4 + 5 + 4 = 13 area bytes. The last subframe claims 40 bytes but holds 2.
        const QByteArray area = sub(0x09, bytes({1, 2})) + sub(0xFC, bytes({1, 2, 3})) + bytes({0xFA, 40, 1, 2});
        const QByteArray frame = makeFrame(0x0EAB, area);
        f.replace(0, frame.size(), frame);
        // The unbounded walker still counts the short last subframe, which has at least three
        // bytes in the area.
        QCOMPARE(int(KrProtocolBase::getFrameNum(u(f))), 3);
        QCOMPARE(int(KrProtocolBase::getFrameNum(u(f), frame.size())), 2);
        uchar len = 0;
        QVERIFY(KrProtocolBase::getFrameAt(u(f), frame.size(), 1, len));
        QVERIFY(!KrProtocolBase::getFrameAt(u(f), frame.size(), 2, len));
        // A caller holding fewer bytes than L declares: only what is held.
        QCOMPARE(int(KrProtocolBase::getFrameNum(u(f), 3 + 4 + 2)), 1);
        QCOMPARE(int(KrProtocolBase::getFrameNum(u(f), 3 + 4 + 2 - 1)), 0);
        // Two bytes cannot even hold the header, so nothing is counted or returned.
        QCOMPARE(int(KrProtocolBase::getFrameNum(u(f), 2)), 0);
        QVERIFY(!KrProtocolBase::getFrameAt(u(f), 2, 0, len));
        // A caller holding more bytes than L declares: bounded by L.
        QCOMPARE(int(KrProtocolBase::getFrameNum(u(frame), 256)), 2);
    }

    // Bounded walkers never read outside the caller's bytes: a fuzz over
    // exact-size heap copies (run under ASan/valgrind to catch a stray read).
    void boundedFuzz()
    {
        QRandomGenerator rng(1234);
        for (int iter = 0; iter < 20000; ++iter) {
            // Lengths from 1 to 39 bytes of random content.
            const int n = int(rng.bounded(1, 40));
            QByteArray d(n, '\0');
            for (int i = 0; i < n; ++i)
                d[i] = char(rng.bounded(256));
            // An exact-size heap copy, so a read one byte past n leaves the allocation, where a
            // memory checker reports it.
            std::unique_ptr<uchar[]> heap(new uchar[size_t(n)]);
            std::memcpy(heap.get(), d.constData(), size_t(n));
            const int count = KrProtocolBase::getFrameNum(heap.get(), n);
            // Indexes up to count + 1 are asked for, so the first two past the end must give null.
            for (int k = 0; k <= count + 1; ++k) {
                uchar len = 0;
                const uchar *s = KrProtocolBase::getFrameAt(heap.get(), n, uchar(k), len);
                if (k < count) {
                    QVERIFY(s);
                    // Index 0 reports n only, so 2 is added for the command and length bytes;
                    // later indexes already report the whole subframe.
                    const int whole = k == 0 ? len + 2 : len;
                    // Each subframe must end before the last two bytes, which the bounded walkers
                    // keep for the CRC.
                    QVERIFY(s + whole <= heap.get() + n - 2);
                } else {
                    QVERIFY(!s);
                }
            }
        }
    }

    // --- bookkeeping -------------------------------------------------------
    void featureMap()
    {
        TestProtocol p;
        // Before init, not even feature 0 is present.
        QVERIFY(!p.hasFeature(0));
        p.init();
        QVERIFY(p.hasFeature(0));
        QCOMPARE(p.getFeatureData(0), quintptr(0));
        // Adding feature 5 fails, and afterwards it is neither present nor has data.
        QVERIFY(!p.addFeature(5));
        QVERIFY(!p.hasFeature(5));
        QCOMPARE(p.getFeatureData(5), quintptr(0));
        QVERIFY(p.removeFeature(0));
        // Removing works once; a second removal reports that there was nothing to remove.
        QVERIFY(!p.removeFeature(0));
        QVERIFY(!p.change2RealValue(nullptr));
        QVERIFY(!p.isHeaderDataChanged());
        QCOMPARE(p.protocolType(), 0);
        QCOMPARE(KrProtocolBase::PROTOCOLTYPE, 0);
        QCOMPARE(KrProtocolBase::PROT_TYPE, QStringLiteral("KrProtocolBase"));
    }

    void extraData()
    {
        TestProtocol p;
        // The two clock reads bracket the call, so the stored time must fall between them.
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        p.addExtraData(true);
        const qint64 after = QDateTime::currentMSecsSinceEpoch();
        qint64 t = 0;
        // The receive buffer holds an 8-byte millisecond time at offset 250, followed by 'O' and
        // 'K' at 258 and 259.
        std::memcpy(&t, p.receiveBuffer() + 250, 8);
        QVERIFY(t >= before && t <= after);
        QCOMPARE(p.receiveBuffer()[258], uchar('O'));
        QCOMPARE(p.receiveBuffer()[259], uchar('K'));
        // Passing false clears the two marker bytes.
        p.addExtraData(false);
        QCOMPARE(p.receiveBuffer()[258], uchar(0));
        QCOMPARE(p.receiveBuffer()[259], uchar(0));
    }

    void orvaneCloneContinuesPartialFrame()
    {
        KrProtocolOrvaneBase src;
        QCOMPARE(src.header(), ushort(0xFFFF));
        QCOMPARE(src.getOutputString(), QStringLiteral("KrProtocolOrvaneBase"));
        QCOMPARE(KrProtocolOrvaneBase::PROT_TYPE, QStringLiteral("KrProtocolOrvaneBase"));
        const QByteArray f = makeFrame(0xFFFF, sub(0x09, bytes({1, 2, 3, 4})));
        // The first 6 bytes cover the header, L, the subframe's command and length, and the first
        // payload byte.
        QVERIFY(feed(src, f.left(6)));
        KrProtocolBase *c = src.clone();
        QVERIFY(c);
        QVERIFY(dynamic_cast<KrProtocolOrvaneBase *>(c));
        Recorder rec;
        c->setReceivePackage(&rec);
        // The clone continues the partial frame: the rest alone completes it, so the held bytes
        // and header state were copied.
        QVERIFY(c->receiveData(u(f) + 6, f.size() - 6));
        QCOMPARE(rec.good.size(), 1);
        QCOMPARE(rec.good.first(), f);
        delete c;
    }

    void assignKeepsIdentity()
    {
        TestProtocol a(0x0EAB);
        KrEngineProtocol e;
        Recorder rec;
        a.setReceivePackage(&rec);
        const QByteArray f = makeFrame(0x0EAB, sub(0x09, bytes({1, 2})));
        feed(a, f);
        // assign returns the target itself.
        QCOMPARE(e.assign(&a), static_cast<KrProtocolBase *>(&e));
        // The target keeps its own header and protocol type, and copies only the received frame.
        QCOMPARE(e.header(), ushort(0x5A44));
        QCOMPARE(e.protocolType(), 4);
        QCOMPARE(bytes(e.frameBuffer(), f.size()), f);
    }

    // --- randomized reassembly ----------------------------------------------
    // A seeded stream of valid frames, garbage and corrupted frames, cut at
    // random points, delivers exactly the valid frames in order, and one
    // failure per corrupted frame. To keep the expected set well defined:
    //  - garbage never contains the byte AB (so no header can start in it);
    //  - a corrupted frame has a true header and a true length byte, no AB
    //    after its header and a wrong CRC (so it hides nothing);
    //  - deliveries are at most 200 bytes and corrupted frames at most 60.
    void randomizedReassembly_data()
    {
        QTest::addColumn<quint32>("seed");
        // 24 seeds, each run as its own data row, so a failure names its seed.
        for (quint32 s = 1; s <= 24; ++s)
            QTest::newRow(qPrintable(QString::number(s))) << s;
    }

    void randomizedReassembly()
    {
        QFETCH(quint32, seed);
        QRandomGenerator rng(seed);
        // Draws random bytes until one is not AB, so garbage and corrupted areas can never start a
        // header.
        auto noAB = [&rng]() {
            uchar b;
            do { b = uchar(rng.bounded(256)); } while (b == 0xAB);
            return b;
        };

        QByteArray stream;
        QList<QByteArray> expectGood;
        QList<QByteArray> expectBad;
        // 600 events: about 60% valid frames, 20% garbage runs and 20% corrupted frames.
        for (int e = 0; e < 600; ++e) {
            const int kind = int(rng.bounded(10));
            if (kind < 6) {
                // Valid frame: random subframes, any byte values.
                QByteArray area;
                // The area target is 0 to 253 bytes, so L never exceeds 255.
                const int target = int(rng.bounded(0, 254));
                // A subframe is added only while its two command and length bytes still fit under
                // the target.
                while (area.size() + 2 <= target) {
                    // The payload fills at most the rest of the target and at most 253 bytes, so n
                    // fits a byte.
                    const int n = int(rng.bounded(0, qMin(253, target - area.size() - 2) + 1));
                    QByteArray pl(n, '\0');
                    for (int i = 0; i < n; ++i)
                        pl[i] = char(rng.bounded(256));
                    area += sub(uchar(rng.bounded(256)), pl);
                }
                const QByteArray f = makeFrame(0x0EAB, area);
                stream += f;
                expectGood << f;
            } else if (kind < 8) {
                // 1 to 79 garbage bytes.
                const int n = int(rng.bounded(1, 80));
                for (int i = 0; i < n; ++i)
                    stream.append(char(noAB()));
            } else {
                // At most 55 area bytes, so a corrupted frame is at most 3 + 55 + 2 = 60 bytes.
                const int areaLen = int(rng.bounded(0, 56));
                QByteArray area;
                for (int i = 0; i < areaLen; ++i)
                    area.append(char(noAB()));
                QByteArray f = makeFrame(0x0EAB, area);
                const int crcPos = f.size() - 2;
                const ushort good = ushort(uchar(f[crcPos]) | (uchar(f[crcPos + 1]) << 8));
                ushort badCrc;
                do {
                    badCrc = ushort(rng.bounded(65536));
                } while (badCrc == good || (badCrc & 0xFF) == 0xAB || (badCrc >> 8) == 0xAB);
                f[crcPos] = char(badCrc & 0xFF);
                f[crcPos + 1] = char(badCrc >> 8);
                if (uchar(f[2]) == 0xAB)
                    continue; // L = AB (area 169) cannot happen at <= 55 anyway
                stream += f;
                expectBad << f;
            }
        }

        TestProtocol p;
        Recorder rec(&p);
        p.setReceivePackage(&rec);
        int pos = 0;
        while (pos < stream.size()) {
            int chunk;
            // Case 0 gives 1 to 3 bytes, case 1 gives 1 to 29, and the two default cases give 1 to
            // 200. The same generator keeps drawing, so the cuts also follow the seed.
            switch (rng.bounded(4)) {
            case 0: chunk = int(rng.bounded(1, 4)); break;
            case 1: chunk = int(rng.bounded(1, 30)); break;
            default: chunk = int(rng.bounded(1, 201)); break;
            }
            // The last chunk is clamped to the bytes left, so the whole stream is fed exactly
            // once.
            chunk = qMin(chunk, stream.size() - pos);
            p.receiveData(u(stream) + pos, chunk);
            pos += chunk;
        }
        QCOMPARE(rec.good.size(), expectGood.size());
        for (int i = 0; i < expectGood.size(); ++i)
            QCOMPARE(rec.good[i], expectGood[i]);
        QCOMPARE(rec.bad.size(), expectBad.size());
        for (int i = 0; i < expectBad.size(); ++i)
            QCOMPARE(rec.bad[i], expectBad[i]);
        QVERIFY(!rec.inconsistent);
    }
};

// QTEST_APPLESS_MAIN runs the tests without creating an application object, which the codec does
// not need.
QTEST_APPLESS_MAIN(TestFrameCodec)
#include "test_framecodec.moc"
