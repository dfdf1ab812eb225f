// Codec benchmark.
//
// Receive path: reassembly throughput (MB/s and frames/s) over one stream of
// telemetry frames of 100-180 bytes mixed with parameter replies and short
// acknowledgements, delivered either in random chunks of 1..260 bytes or one
// frame per datagram. Each delivery mode runs twice on the same bytes: through
// the library's receive path, and through the reference below, a copy of the
// earlier receive path with its byte-at-a-time table CRC. The run ends with a
// summary: both paths, their ratio, the CRC alone in GB/s and the heap
// allocations per frame counted while the receive path runs.
//
// Builders: calls per second.
//
// Run: build/bin/bench_wirecodec  (RelWithDebInfo or Release build)
#include "krprotocolbase.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

// ---------------------------------------------------------------------------
// Allocation counter: every malloc-family call and operator new in the
// process goes through these (glibc), so the count covers Qt and the library
// as well as the standard library.
namespace {
std::atomic<int64_t> g_allocations{0};
}

#if defined(__GLIBC__)
extern "C" {
void *__libc_malloc(size_t);
void *__libc_calloc(size_t, size_t);
void *__libc_realloc(void *, size_t);
void *malloc(size_t n)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(n);
}
void *calloc(size_t n, size_t m)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(n, m);
}
void *realloc(void *p, size_t n)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, n);
}
}
#define GNC_COUNTS_ALLOCATIONS 1
#else
#define GNC_COUNTS_ALLOCATIONS 0
#endif

namespace {

constexpr ushort kHeader = 0x0EAB;

// Flight-controller header without depending on the vehicle classes.
class BenchProtocol : public KrProtocolBase
{
public:
    BenchProtocol() { m_header = kHeader; }
    KrProtocolBase *clone() override { return nullptr; }
    QString getOutputString() const override { return QString(); }
};

// The earlier receive path, kept here only as the reference: every delivery
// is copied into the accumulator, every frame into the frame buffer, the
// leftover is moved down after each frame, the header is searched with the
// virtual check at every position, and the CRC runs one table look-up per
// byte, each waiting on the one before.
class ReferenceProtocol : public BenchProtocol
{
public:
    static ushort byteSerialCrc(const uchar *data, int len)
    {
        ushort crc = 0xFFFF;
        for (int i = 0; i < len; ++i)
            crc = ushort((crc >> 8) ^ table().t[(crc ^ data[i]) & 0xFFu]);
        return crc;
    }

    bool checkCRC(const uchar *frame, ushort len) const override
    {
        if (!frame || len < 5)
            return false;
        return byteSerialCrc(frame, len - 2) == ushort(frame[len - 2] | (frame[len - 1] << 8));
    }

    bool receiveData(const uchar *data, int len) override
    {
        if (len <= 0 || !data)
            return false;
        if (len > MAX_DELIVERY) {
            resetReceiveState();
            return false;
        }
        if (m_receiveCount < 0 || m_receiveCount + len > RECEIVE_BUFFER_SIZE)
            resetReceiveState();
        std::memcpy(m_receiveBuffer + m_receiveCount, data, size_t(len));
        m_receiveCount += len;
        if (m_receiveCount <= 2) {
            m_headerFound = false;
            m_expectedLength = 0;
            return true;
        }
        return parsePackage();
    }

    bool parsePackage() override
    {
        uchar *A = m_receiveBuffer;
        for (;;) {
            int c = m_receiveCount;
            if (!m_headerFound) {
                if (c <= 1)
                    return true;
                int at = -1;
                for (int i = 0; i <= c - 2; ++i) {
                    if (checkHeader(A + i)) {
                        at = i;
                        break;
                    }
                }
                if (at < 0) {
                    A[0] = A[c - 1];
                    m_receiveCount = 1;
                    return true;
                }
                if (at > 0) {
                    c -= at;
                    std::memmove(A, A + at, size_t(c));
                    m_receiveCount = c;
                    if (c == 2)
                        return true;
                }
                m_headerFound = true;
            }
            const int expected = packageSize(false);
            m_expectedLength = ushort(expected);
            if (c < expected)
                return true;
            std::memcpy(m_frameBuffer, A, size_t(expected));
            if (checkCRC(m_frameBuffer, ushort(expected))) {
                if (m_receiver)
                    m_receiver->onReceiveSuccess(m_frameBuffer, expected);
                c -= expected;
                std::memmove(A, A + expected, size_t(c));
            } else {
                if (m_receiver)
                    m_receiver->onReceiveFailure(m_frameBuffer, expected);
                c -= 2;
                std::memmove(A, A + 2, size_t(c));
            }
            m_receiveCount = c;
            m_headerFound = false;
            m_expectedLength = 0;
            if (c <= 1)
                return true;
        }
    }

private:
    struct Table
    {
        ushort t[256];
    };
    static const Table &table()
    {
        static const Table tab = [] {
            Table r{};
            for (int b = 0; b < 256; ++b) {
                ushort crc = ushort(b);
                for (int k = 0; k < 8; ++k)
                    crc = (crc & 1u) ? ushort((crc >> 1) ^ 0xA001u) : ushort(crc >> 1);
                r.t[b] = crc;
            }
            return r;
        }();
        return tab;
    }
};

// Counts the frames and folds every delivered byte into a checksum, so both
// paths are seen to deliver the same frames in the same order.
class CountingReceiver : public IReceivePackage
{
public:
    void onReceiveSuccess(const uchar *frame, int len) override
    {
        ++good;
        bytes += len;
        sum = sum * 31u + frame[3] + (uint64_t(frame[len - 1]) << 8) + uint64_t(len);
    }
    void onReceiveFailure(const uchar *, int) override { ++bad; }
    int64_t good = 0;
    int64_t bad = 0;
    int64_t bytes = 0;
    uint64_t sum = 0;
};

struct Stream
{
    std::vector<uchar> data;
    std::vector<int> frameLengths; // one frame per datagram
    std::vector<int> chunks;       // random cuts of 1..260 bytes
    int64_t frames = 0;
};

void appendSub(std::vector<uchar> &body, uchar id, int n, std::mt19937 &rng)
{
    body.push_back(id);
    body.push_back(uchar(n));
    for (int i = 0; i < n; ++i)
        body.push_back(uchar(rng()));
}

void appendFrame(Stream &st, const std::vector<uchar> &body)
{
    const size_t start = st.data.size();
    st.data.push_back(uchar(kHeader & 0xFF));
    st.data.push_back(uchar(kHeader >> 8));
    st.data.push_back(uchar(body.size() + 2));
    st.data.insert(st.data.end(), body.begin(), body.end());
    const ushort crc = KrProtocolBase::CRCCITT(st.data.data() + start, ushort(body.size() + 3));
    st.data.push_back(uchar(crc & 0xFF));
    st.data.push_back(uchar(crc >> 8));
    st.frameLengths.push_back(int(st.data.size() - start));
    ++st.frames;
}

// About 8 MiB of frames: 70 % telemetry alone (frames of 100-180 bytes),
// 20 % telemetry carrying a parameter reply (0xFC, 4-64 bytes), 10 % short
// replies alone (upload acknowledgement 0xFA or a one-byte status).
const Stream &stream()
{
    static const Stream s = [] {
        Stream st;
        std::mt19937 rng(20240601u);
        while (st.data.size() < (1u << 20)) {
            std::vector<uchar> body;
            const unsigned kind = rng() % 10;
            if (kind < 9) {
                appendSub(body, uchar(9 + rng() % 3), 93 + int(rng() % 81), rng);
                if (kind >= 7)
                    appendSub(body, 0xFC, 4 + int(rng() % 61), rng);
            } else if (rng() % 2) {
                appendSub(body, 0xFA, 4, rng);
            } else {
                appendSub(body, 0xD0, 1, rng);
            }
            appendFrame(st, body);
        }
        size_t pos = 0;
        while (pos < st.data.size()) {
            const int c = int(std::min<size_t>(1 + rng() % 260, st.data.size() - pos));
            st.chunks.push_back(c);
            pos += size_t(c);
        }
        return st;
    }();
    return s;
}

uint64_t expectedSum()
{
    static const uint64_t sum = [] {
        const Stream &s = stream();
        uint64_t r = 0;
        const uchar *p = s.data.data();
        for (int len : s.frameLengths) {
            r = r * 31u + p[3] + (uint64_t(p[len - 1]) << 8) + uint64_t(len);
            p += len;
        }
        return r;
    }();
    return sum;
}

enum Delivery { Chunks = 0, Datagrams = 1 };

template <class Protocol>
void reassembly(benchmark::State &state, Delivery delivery)
{
    const Stream &s = stream();
    const std::vector<int> &cuts = delivery == Chunks ? s.chunks : s.frameLengths;
    Protocol proto;
    CountingReceiver rec;
    proto.setReceivePackage(&rec);
    int64_t allocations = 0;
    for (auto _ : state) {
        rec.sum = 0;
        const int64_t before = g_allocations.load(std::memory_order_relaxed);
        const uchar *p = s.data.data();
        for (int c : cuts) {
            proto.receiveData(p, c);
            p += c;
        }
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
    }
    benchmark::DoNotOptimize(rec.sum);
    if (rec.good != s.frames * int64_t(state.iterations()) || rec.bad != 0 || rec.sum != expectedSum())
        state.SkipWithError("the receive path delivered other frames than the stream holds");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(s.data.size()));
    state.counters["frames/s"] = benchmark::Counter(double(rec.good), benchmark::Counter::kIsRate);
    state.counters["allocs/frame"] = double(allocations) / double(std::max<int64_t>(rec.good, 1));
}

template <ushort (*Crc)(const uchar *, int)>
void crcOnly(benchmark::State &state)
{
    std::vector<uchar> d(size_t(state.range(0)));
    std::mt19937 rng(1);
    for (auto &b : d)
        b = uchar(rng());
    for (auto _ : state)
        benchmark::DoNotOptimize(Crc(d.data(), int(d.size())));
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}

ushort libraryCrc(const uchar *d, int n)
{
    return KrProtocolBase::CRCCITT(d, ushort(n));
}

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
        benchmark::DoNotOptimize(proto.packageData(kHeader, 0x09, payload.data(), len));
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

// Console output as usual, and the figures of every run kept by name for
// the summary.
class SummaryReporter : public benchmark::ConsoleReporter
{
public:
    struct Figures
    {
        double bytesPerSecond = 0;
        double framesPerSecond = 0;
        double allocsPerFrame = 0;
        bool ok = false;
    };

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &r : runs) {
            if (r.run_type != Run::RT_Iteration)
                continue;
            Figures f;
            f.ok = !r.error_occurred;
            auto value = [&r](const char *name) {
                const auto it = r.counters.find(name);
                return it == r.counters.end() ? 0.0 : double(it->second);
            };
            f.bytesPerSecond = value("bytes_per_second");
            f.framesPerSecond = value("frames/s");
            f.allocsPerFrame = value("allocs/frame");
            figures[r.run_name.function_name] = f; // repetitions: the last one
        }
    }

    std::map<std::string, Figures> figures;
};

void printSummary(const SummaryReporter &rep)
{
    auto get = [&rep](const std::string &name) {
        const auto it = rep.figures.find(name);
        return it == rep.figures.end() ? SummaryReporter::Figures() : it->second;
    };
    std::printf("\nReceive path, same stream, same run (%.1f MiB, %lld frames of %.0f bytes on average)\n",
                double(stream().data.size()) / (1 << 20), static_cast<long long>(stream().frames),
                double(stream().data.size()) / double(stream().frames));
    std::printf("%-26s %12s %12s %12s %14s\n", "delivery", "path", "MB/s", "Mframes/s", "allocs/frame");
    for (const char *mode : {"chunks 1..260", "datagrams"}) {
        const std::string base = std::string("reassembly/") + mode + "/";
        const auto oldF = get(base + "reference");
        const auto newF = get(base + "library");
        if (!oldF.ok && !newF.ok)
            continue;
        for (const auto &row : {std::make_pair("reference", oldF), std::make_pair("library", newF)}) {
            std::printf("%-26s %12s %12.0f %12.2f %14.3f%s\n", mode, row.first, row.second.bytesPerSecond / 1e6,
                        row.second.framesPerSecond / 1e6, row.second.allocsPerFrame,
                        row.second.ok ? "" : "  (FAILED)");
        }
        if (oldF.framesPerSecond > 0)
            std::printf("%-26s %12s %12s %12.2fx\n", mode, "ratio", "",
                        newF.framesPerSecond / oldF.framesPerSecond);
    }
    std::printf("\nCRC-16 alone (GB/s)\n%-10s %12s %12s %8s\n", "bytes", "byte-serial", "library", "ratio");
    for (int n : {8, 105, 180, 256}) {
        const double o = get("crc/byte-serial/" + std::to_string(n)).bytesPerSecond / 1e9;
        const double l = get("crc/library/" + std::to_string(n)).bytesPerSecond / 1e9;
        if (o > 0 || l > 0)
            std::printf("%-10d %12.2f %12.2f %7.2fx\n", n, o, l, o > 0 ? l / o : 0.0);
    }
    if (!GNC_COUNTS_ALLOCATIONS)
        std::printf("\n(allocations are counted only with glibc)\n");
}

} // namespace

int main(int argc, char **argv)
{
    for (const auto &mode : {std::make_pair("chunks 1..260", Chunks), std::make_pair("datagrams", Datagrams)}) {
        const std::string base = std::string("reassembly/") + mode.first + "/";
        const Delivery d = mode.second;
        benchmark::RegisterBenchmark((base + "reference").c_str(),
                                     [d](benchmark::State &s) { reassembly<ReferenceProtocol>(s, d); })
                ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((base + "library").c_str(),
                                     [d](benchmark::State &s) { reassembly<BenchProtocol>(s, d); })
                ->Unit(benchmark::kMillisecond);
    }
    for (int n : {8, 105, 180, 256}) {
        benchmark::RegisterBenchmark(("crc/byte-serial/" + std::to_string(n)).c_str(),
                                     crcOnly<&ReferenceProtocol::byteSerialCrc>)
                ->Arg(n);
        benchmark::RegisterBenchmark(("crc/library/" + std::to_string(n)).c_str(), crcOnly<&libraryCrc>)
                ->Arg(n);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printSummary(reporter);
    benchmark::Shutdown();
    return 0;
}
