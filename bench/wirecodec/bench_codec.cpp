// Codec benchmark: reassembly throughput (MB/s) over a long stream of mixed
// telemetry and reply frames cut at random points, and builder calls per
// second.
#include "krprotocolbase.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace {

// Flight-controller header 0x0EAB without depending on the vehicle classes.
class BenchProtocol : public KrProtocolBase
{
public:
    BenchProtocol() { m_header = 0x0EAB; }
    KrProtocolBase *clone() override { return nullptr; }
    QString getOutputString() const override { return QString(); }
};

class CountingReceiver : public IReceivePackage
{
public:
    void onReceiveSuccess(const uchar *frame, int len) override
    {
        ++good;
        bytes += len;
        sink ^= frame[len - 1];
    }
    void onReceiveFailure(const uchar *, int) override { ++bad; }
    int64_t good = 0;
    int64_t bad = 0;
    int64_t bytes = 0;
    uchar sink = 0;
};

struct Stream
{
    std::vector<uchar> data;
    std::vector<int> cuts; // chunk lengths, each 1..260
    int64_t frames = 0;
};

void appendFrame(std::vector<uchar> &out, const std::vector<uchar> &body)
{
    const size_t start = out.size();
    out.push_back(0xAB);
    out.push_back(0x0E);
    out.push_back(uchar(body.size() + 2));
    out.insert(out.end(), body.begin(), body.end());
    const ushort crc = KrProtocolBase::CRCCITT(out.data() + start, ushort(body.size() + 3));
    out.push_back(uchar(crc & 0xFF));
    out.push_back(uchar(crc >> 8));
}

void appendSub(std::vector<uchar> &body, uchar id, int n, std::mt19937 &rng)
{
    body.push_back(id);
    body.push_back(uchar(n));
    for (int i = 0; i < n; ++i)
        body.push_back(uchar(rng()));
}

// About 8 MiB of frames: mostly high-frequency telemetry (id 9, 100-byte
// payload), extern telemetry (id 10, 122 bytes), telemetry followed by a
// parameter reply (0xFC) or an upload acknowledgement (0xFA), and short
// one-byte replies.
const Stream &stream()
{
    static const Stream s = [] {
        Stream st;
        std::mt19937 rng(20240601u);
        while (st.data.size() < (8u << 20)) {
            std::vector<uchar> body;
            switch (rng() % 6) {
            case 0:
            case 1:
                appendSub(body, 9, 100, rng);
                break;
            case 2:
                appendSub(body, 10, 122, rng);
                break;
            case 3:
                appendSub(body, 9, 100, rng);
                appendSub(body, 0xFC, 2 + int(rng() % 120), rng);
                break;
            case 4:
                appendSub(body, 9, 100, rng);
                appendSub(body, 0xFA, 4, rng);
                break;
            default:
                appendSub(body, 0xD0, 1, rng);
                break;
            }
            appendFrame(st.data, body);
            ++st.frames;
        }
        size_t pos = 0;
        while (pos < st.data.size()) {
            int c = int(1 + rng() % 260);
            if (rng() % 4 == 0)
                c = int(1 + rng() % 16); // many small reads as well
            c = int(std::min<size_t>(size_t(c), st.data.size() - pos));
            st.cuts.push_back(c);
            pos += size_t(c);
        }
        return st;
    }();
    return s;
}

void BM_Reassembly(benchmark::State &state)
{
    const Stream &s = stream();
    BenchProtocol proto;
    CountingReceiver rec;
    proto.setReceivePackage(&rec);
    for (auto _ : state) {
        const uchar *p = s.data.data();
        for (int c : s.cuts) {
            proto.receiveData(p, c);
            p += c;
        }
    }
    benchmark::DoNotOptimize(rec.sink);
    if (rec.good != s.frames * int64_t(state.iterations()) || rec.bad != 0)
        state.SkipWithError("reassembly delivered a wrong frame count");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(s.data.size()));
    state.counters["frames/s"] = benchmark::Counter(double(rec.good), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Reassembly)->Unit(benchmark::kMillisecond);

void BM_Crc(benchmark::State &state)
{
    std::vector<uchar> d(size_t(state.range(0)));
    std::mt19937 rng(1);
    for (auto &b : d)
        b = uchar(rng());
    for (auto _ : state)
        benchmark::DoNotOptimize(KrProtocolBase::CRCCITT(d.data(), ushort(d.size())));
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Crc)->Arg(8)->Arg(105)->Arg(256);

void BM_Bundle1Data(benchmark::State &state)
{
    BenchProtocol proto;
    uchar len = 0;
    uchar v = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(proto.bundle1Data(0xD0, v++, len));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(BM_Bundle1Data);

void BM_BundleData(benchmark::State &state)
{
    BenchProtocol proto;
    std::vector<uchar> payload(size_t(state.range(0)), 0x5A);
    for (auto _ : state) {
        uchar len = uchar(payload.size());
        benchmark::DoNotOptimize(proto.bundleData(0xFC, payload.data(), len));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(BM_BundleData)->Arg(4)->Arg(64)->Arg(200);

void BM_PackageData(benchmark::State &state)
{
    BenchProtocol proto;
    std::vector<uchar> payload(size_t(state.range(0)), 0x33);
    for (auto _ : state) {
        uchar len = uchar(payload.size());
        benchmark::DoNotOptimize(proto.packageData(0x0EAB, 0x09, payload.data(), len));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(BM_PackageData)->Arg(0)->Arg(100)->Arg(240);

// The looper's framing of one queued message (up to 149 bytes).
void BM_WrapFrame(benchmark::State &state)
{
    BenchProtocol proto;
    std::vector<uchar> msg(size_t(state.range(0)), 0x11);
    for (auto _ : state) {
        uchar len = uchar(msg.size());
        benchmark::DoNotOptimize(proto.bundleData(nullptr, 0, msg.data(), len));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(BM_WrapFrame)->Arg(3)->Arg(149);

} // namespace

BENCHMARK_MAIN();
