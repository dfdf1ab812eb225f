// Codec benchmark.
//
// Receive path: reassembly throughput (MB/s and frames/s) over one stream of
// telemetry frames of 100-180 bytes mixed with parameter replies and short
// acknowledgements, delivered either in random chunks of 1..260 bytes or one
// frame per datagram. In each delivery mode the same bytes go, pass for pass
// in turn, through the library's receive path and through the reference
// below, a copy of the earlier receive path with its byte-at-a-time table CRC.
// The run ends with a summary: both paths, their ratio, the CRC alone in GB/s
// and the heap allocations per frame counted while each receive path runs.
//
// Builders: calls per second.
//
// Run: build/bin/bench_wirecodec  (RelWithDebInfo or Release build)
#include "krcrc16.h"
#include "krprotocolbase.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

// ---------------------------------------------------------------------------
// Allocation counter (every allocation of the process).
#include "allocationcounter.h"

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

// About 1 MiB of frames, small enough to stay in a core's cache as a
// delivery just received does: 70 % telemetry alone (frames of 100-180 bytes),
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

// One path fed the whole stream once; its time, allocations and frames.
struct Pass
{
    double seconds = 0;
    int64_t allocations = 0;
    int64_t passes = 0;
    bool wrong = false;
};

template <class Protocol>
void feedOnce(Protocol &proto, CountingReceiver &rec, const std::vector<int> &cuts, Pass &pass)
{
    using clock = std::chrono::steady_clock;
    const Stream &s = stream();
    const int64_t good = rec.good;
    rec.sum = 0;
    const int64_t before = benchalloc::now();
    const auto t0 = clock::now();
    const uchar *p = s.data.data();
    for (int c : cuts) {
        proto.receiveData(p, c);
        p += c;
    }
    const auto t1 = clock::now();
    pass.allocations += benchalloc::now() - before;
    pass.seconds += std::chrono::duration<double>(t1 - t0).count();
    ++pass.passes;
    if (rec.good - good != s.frames || rec.bad != 0 || rec.sum != expectedSum())
        pass.wrong = true;
}

// Both paths on the same stream, pass for pass in turn, so that a busy
// machine slows both alike.
void reassembly(benchmark::State &state, Delivery delivery)
{
    const Stream &s = stream();
    const std::vector<int> &cuts = delivery == Chunks ? s.chunks : s.frameLengths;
    ReferenceProtocol ref;
    BenchProtocol lib;
    CountingReceiver refRec;
    CountingReceiver libRec;
    ref.setReceivePackage(&refRec);
    lib.setReceivePackage(&libRec);
    Pass refPass;
    Pass libPass;
    for (auto _ : state) {
        feedOnce(ref, refRec, cuts, refPass);
        feedOnce(lib, libRec, cuts, libPass);
    }
    if (refPass.wrong || libPass.wrong)
        state.SkipWithError("a receive path delivered other frames than the stream holds");
    const double bytes = double(s.data.size());
    const double frames = double(s.frames);
    auto put = [&state, bytes, frames](const char *name, const Pass &p) {
        const std::string n(name);
        state.counters[n + " MB/s"] = bytes * double(p.passes) / p.seconds / 1e6;
        state.counters[n + " Mframes/s"] = frames * double(p.passes) / p.seconds / 1e6;
        state.counters[n + " allocs/frame"] = double(p.allocations) / (frames * double(p.passes));
    };
    put("ref", refPass);
    put("lib", libPass);
    state.counters["ratio"] = refPass.seconds / libPass.seconds;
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

// The library's table path alone (what runs where the processor cannot fold).
ushort tableCrc(const uchar *d, int n)
{
    return KrCrc16::byTables(d, n);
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
    using Figures = std::map<std::string, double>;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &r : runs) {
            if (r.run_type != Run::RT_Iteration || r.error_occurred) {
                if (r.error_occurred)
                    failed.push_back(r.run_name.function_name);
                continue;
            }
            Figures f;
            for (const auto &c : r.counters)
                f[c.first] = double(c.second);
            // Repetitions: the median, by the figure that matters.
            samples[r.run_name.function_name].push_back(f);
        }
    }

    // The median repetition of `name`, ranked by `key`; empty when not run.
    Figures median(const std::string &name, const char *key) const
    {
        const auto it = samples.find(name);
        if (it == samples.end() || it->second.empty())
            return Figures();
        std::vector<Figures> v = it->second;
        std::sort(v.begin(), v.end(), [key](const Figures &a, const Figures &b) {
            return a.at(key) < b.at(key);
        });
        return v[v.size() / 2];
    }

    std::map<std::string, std::vector<Figures>> samples;
    std::vector<std::string> failed;
};

void printSummary(const SummaryReporter &rep)
{
    const Stream &s = stream();
    std::printf("\nReceive path: both paths on the same stream in turn, median of the repetitions\n"
                "(%.1f MiB, %lld frames of %.0f bytes on average)\n",
                double(s.data.size()) / (1 << 20), static_cast<long long>(s.frames),
                double(s.data.size()) / double(s.frames));
    std::printf("%-16s %-26s %10s %12s %14s\n", "delivery", "path", "MB/s", "Mframes/s", "allocs/frame");
    for (const char *mode : {"chunks 1..260", "datagrams"}) {
        auto f = rep.median(std::string("reassembly/") + mode, "ratio");
        if (f.empty())
            continue;
        for (const auto &row : {std::make_pair("ref", "earlier, byte-serial CRC"),
                                std::make_pair("lib", "library")}) {
            const std::string k(row.first);
            std::printf("%-16s %-26s %10.0f %12.2f %14.3f\n", mode, row.second, f[k + " MB/s"],
                        f[k + " Mframes/s"], f[k + " allocs/frame"]);
        }
        std::printf("%-16s %-26s %10s %11.2fx\n", mode, "ratio (frames/s)", "", f["ratio"]);
    }
    std::printf("\nCRC-16 alone, GB/s (median; the library folds where the processor can%s)\n"
                "%-10s %12s %12s %12s %8s\n",
#ifdef KRCRC16_FOLD
                KrCrc16::canFold() ? ", as here" : ", not here",
#else
                ", not here",
#endif
                "bytes", "byte-serial", "tables", "library", "ratio");
    for (int n : {8, 105, 180, 256}) {
        auto gbps = [&rep, n](const char *path) {
            auto f = rep.median(std::string("crc/") + path + "/" + std::to_string(n), "bytes_per_second");
            return f.empty() ? 0.0 : f["bytes_per_second"] / 1e9;
        };
        const double o = gbps("byte-serial");
        const double t = gbps("tables");
        const double l = gbps("library");
        if (o > 0 && l > 0)
            std::printf("%-10d %12.2f %12.2f %12.2f %7.2fx\n", n, o, t, l, l / o);
    }
    for (const std::string &name : rep.failed)
        std::printf("FAILED: %s\n", name.c_str());
    if (!GNC_COUNTS_ALLOCATIONS)
        std::printf("\n(allocations are counted only with glibc)\n");
}

} // namespace

int main(int argc, char **argv)
{
    for (const auto &mode : {std::make_pair("chunks 1..260", Chunks), std::make_pair("datagrams", Datagrams)}) {
        const Delivery d = mode.second;
        benchmark::RegisterBenchmark((std::string("reassembly/") + mode.first).c_str(),
                                     [d](benchmark::State &s) { reassembly(s, d); })
                ->Unit(benchmark::kMillisecond);
    }
    for (int n : {8, 105, 180, 256}) {
        benchmark::RegisterBenchmark(("crc/byte-serial/" + std::to_string(n)).c_str(),
                                     crcOnly<&ReferenceProtocol::byteSerialCrc>)
                ->Arg(n);
        benchmark::RegisterBenchmark(("crc/library/" + std::to_string(n)).c_str(), crcOnly<&libraryCrc>)
                ->Arg(n);
        benchmark::RegisterBenchmark(("crc/tables/" + std::to_string(n)).c_str(), crcOnly<&tableCrc>)
                ->Arg(n);
    }
    // Unless told otherwise: five repetitions of every benchmark, run in a
    // random interleaved order, so that both receive paths meet the same
    // moments of a busy machine.
    std::vector<char *> args(argv, argv + argc);
    std::string reps = "--benchmark_repetitions=5";
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::string minTime = "--benchmark_min_time=0.2";
    auto given = [&args](const char *flag) {
        return std::any_of(args.begin() + 1, args.end(),
                           [flag](const char *a) { return std::strncmp(a, flag, std::strlen(flag)) == 0; });
    };
    if (!given("--benchmark_repetitions"))
        args.push_back(&reps[0]);
    if (!given("--benchmark_enable_random_interleaving"))
        args.push_back(&interleave[0]);
    if (!given("--benchmark_min_time"))
        args.push_back(&minTime[0]);
    argc = int(args.size());
    args.push_back(nullptr);
    argv = args.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printSummary(reporter);
    benchmark::Shutdown();
    return 0;
}
