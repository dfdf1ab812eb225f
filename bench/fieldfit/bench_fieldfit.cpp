// Times the station's calibration path over synthetic samples:
//   coverage  MagCali_ConfigBuffer2(300, 30) + MagCali_EvaluateData2 (one tick)
//   thinning  MagCali_FilterData(1.1)
//   fit       MagCali_DoCali(5)
// for 300, 1500 and 6000 samples.  Each step is repeated for at least
// 0.3 s; the median time per call is printed.
#include "magcali.h"
#include "synthetic.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// Runs step at least five times and until 300 ms have passed, timing each call in microseconds.
// After sorting, the element at size/2 is returned, which is the upper of the two middle values
// when the count is even.
double medianMicros(const std::function<void()> &step)
{
    using clock = std::chrono::steady_clock;
    std::vector<double> times;
    const auto start = clock::now();
    while (times.size() < 5 || clock::now() - start < std::chrono::milliseconds(300)) {
        const auto t0 = clock::now();
        step();
        times.push_back(std::chrono::duration<double, std::micro>(clock::now() - t0).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main()
{
    const synthetic::Distortion distortion{{{1.2, 0.0, 0.0}, {0.1, 0.9, 0.0}, {-0.05, 0.1, 1.1}},
                                           {4000.0, -2500.0, 1200.0}};
    std::printf("%8s %14s %14s %14s\n", "samples", "coverage us", "thinning us", "fit us");
    for (int n : {300, 1500, 6000}) {
        std::vector<int32_t> s = synthetic::ellipsoidSamples(n, 500.0, distortion, 5.0, 11);
        const int count = int(s.size());
        MagCaliBuffer ctx;
        // Zeroed once per sample count before the first MagCali_ConfigBuffer2, and released by
        // MagCali_FreeAll at the end of the iteration.
        std::memset(&ctx, 0, sizeof ctx);

        int mask = 0;
        // Configuring is inside the timed step, so its cost counts toward coverage. mask keeps the
        // result of the last repetition.
        const double coverage = medianMicros([&] {
            MagCali_ConfigBuffer2(&ctx, 300, 30);
            mask = MagCali_EvaluateData2(&ctx, s.data(), count);
        });
        const double thinning = medianMicros([&] { MagCali_FilterData(&ctx, s.data(), count, 1.1f); });
        bool fitted = false;
        const double fit = medianMicros([&] { fitted = MagCali_DoCali(&ctx, 5) != nullptr; });
        // Only the low byte of mask is printed, as two hex digits. kept and the fit result
        // describe ctx after the last timed repetition.
        std::printf("%8d %14.1f %14.1f %14.1f   (mask 0x%02X, kept %d, fit %s)\n", n, coverage, thinning,
                    fit, mask & 0xFF, int(ctx.kept.rows), fitted ? "ok" : "failed");
        MagCali_FreeAll(&ctx);
    }
    return 0;
}
