// Display cost of live telemetry.
//
// Builds the station's main window on Qt's offscreen platform for the fixed
// wing, the multirotor and the quad-plane, every container with it, and feeds
// it the simulator's high-rate records (moving values) through the looper's
// receive path, as a link would deliver them, with the event loop running
// between frames (so the window paints what it would). Two screens: the live
// telemetry page, then a control page with charts (the fixed-wing attitude
// page, the multirotor angular-rate page). Each case runs the displays as
// they draw now and the earlier way (every change drawn at once, on screen
// or not: OvDisplayPace::setDrawEveryChange), runs interleaved, the median
// of each kept.
//
// Printed per case: CPU time per frame (process CPU time / frames, so the
// figure does not depend on what else the machine runs), heap allocations per
// frame and the ratio old/new; for the chart page also the allocations of the
// chart feed alone (every chart of the page fed the same snapshots).
//
// Run: build/bin/bench_telemetry [--frames N] [--rate HZ] [--repeat K]
// (--only, --vehicle and --screen narrow a run down for a profiler)
#include "allocationcounter.h"

#include "dispatchedtelemetrydata.h"
#include "gncparaconfigmainwindow.h"
#include "msglooper.h"
#include "ovdisplaypace.h"
#include "ovlivechart.h"
#include "ovpagecontainer.h"
#include "ovresources.h"
#include "ovstartup.h"
#include "ovstratelinstance.h"
#include "ovtelemetrypage.h"
#include "simcontroller.h"
#include "simframelink.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabWidget>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

namespace {

struct Options
{
    int frames = 400;
    double rate = 100.0; // frames a second; 0: as fast as the event loop takes them
    int repeat = 3;
    int only = -1;    // a path alone (0 old, 1 new), for a profiler
    int vehicle = 0;  // one vehicle type alone (1 MR, 2 FW, 3 QP); 0 all
    int screen = -1;  // one screen alone (0 telemetry page, 1 chart page)
};

double cpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

void quietMessages(QtMsgType, const QMessageLogContext &, const QString &) {}

// Runs the event loop for `ms` (at least once).
void spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(qMax(0, ms), &loop, &QEventLoop::quit);
    loop.exec();
}

// The simulator's high-rate frames: one per 100 ms tick, values moving.
std::vector<QByteArray> recordedFrames(int vehicle, int count)
{
    SimController sim(vehicle, SimController::defaultDeviceCode(vehicle), SimController::Version{2, 3, 4});
    SimFrameLink framer;
    std::vector<QByteArray> frames;
    for (int i = 0; i < count; ++i) {
        frames.push_back(framer.wrap(sim.telemetrySubframe()));
        sim.telemetryFrames(); // the next tick
    }
    return frames;
}

struct Figures
{
    double cpuMs = 0;    // per frame
    double allocs = 0;   // per frame
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// One pass: the frames through the looper's receive path, one per tick of a
// timer at the rate (as a link delivers them), the event loop running
// between them.
Figures feed(MsgLooper *looper, const std::vector<QByteArray> &frames, double rate)
{
    QEventLoop loop;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(rate > 0 ? int(1000.0 / rate + 0.5) : 0);
    size_t next = 0;
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (next == frames.size()) {
            loop.quit();
            return;
        }
        looper->dispatchPackage(frames[next++], true);
    });
    const double cpu0 = cpuSeconds();
    const int64_t alloc0 = benchalloc::now();
    tick.start();
    loop.exec();
    Figures f;
    f.cpuMs = (cpuSeconds() - cpu0) * 1000.0 / frames.size();
    f.allocs = double(benchalloc::now() - alloc0) / frames.size();
    return f;
}

// The charts of a page fed the same snapshot, the event loop not running:
// allocations per frame of the feed alone.
double chartFeedAllocations(const QList<OvLiveChart *> &charts, const DispatchedTelemetryData &data,
                            int vehicle, int frames)
{
    const int64_t alloc0 = benchalloc::now();
    for (int i = 0; i < frames; ++i)
        for (OvLiveChart *chart : charts)
            chart->feed(data, vehicle);
    return double(benchalloc::now() - alloc0) / frames;
}

// The page of a container with the most charts.
KrPrivateWidget *chartPage(OvPageContainer *container)
{
    KrPrivateWidget *best = nullptr;
    int most = 0;
    for (int i = 0; container && i < container->builtCount(); ++i) {
        KrPrivateWidget *page = container->builtPage(i);
        const int charts = page ? page->findChildren<OvLiveChart *>().size() : 0;
        if (charts > most) {
            most = charts;
            best = page;
        }
    }
    return best;
}

const char *vehicleName(int vehicle)
{
    return vehicle == 1 ? "MR" : vehicle == 2 ? "FW" : "QP";
}

void writeSettings(const QString &dir, int vehicle)
{
    // A serial link to no device: nothing opens, no link thread runs; the
    // frames come through the looper's receive path alone.
    QFile f(dir + QStringLiteral("/sysconfig.xml"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    f.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<config default_ui=\"0\"><ctrl type=\"1\"><com>/dev/gnc-bench-none</com>"
                           "<baud>115200</baud></ctrl><protocol type=\"%1\"/></config>\n")
                .arg(vehicle)
                .toUtf8());
}

Options parse(const QStringList &args)
{
    Options o;
    for (int i = 1; i < args.size(); ++i) {
        const QString a = args.at(i);
        const QString next = i + 1 < args.size() ? args.at(i + 1) : QString();
        if (a == QLatin1String("--frames")) {
            o.frames = qMax(10, next.toInt());
            ++i;
        } else if (a == QLatin1String("--rate")) {
            o.rate = qMax(0.0, next.toDouble());
            ++i;
        } else if (a == QLatin1String("--only")) {
            o.only = next == QLatin1String("old") ? 0 : 1;
            ++i;
        } else if (a == QLatin1String("--vehicle")) {
            o.vehicle = next == QLatin1String("MR") ? 1 : next == QLatin1String("FW") ? 2 : 3;
            ++i;
        } else if (a == QLatin1String("--screen")) {
            o.screen = next == QLatin1String("charts") ? 1 : 0;
            ++i;
        } else if (a == QLatin1String("--repeat")) {
            o.repeat = qMax(1, next.toInt());
            ++i;
        } else {
            std::printf("usage: bench_telemetry [--frames N (400)] [--rate HZ (100; 0: as fast as "
                        "the event loop takes them)] [--repeat K (3)] [--only old|new] [--vehicle MR|FW|QP] "
                        "[--screen telemetry|charts]\n");
            std::exit(a == QLatin1String("--help") ? 0 : 2);
        }
    }
    return o;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const Options options = parse(QCoreApplication::arguments());
    qInstallMessageHandler(quietMessages);
    ovInitResources();
    answerBoxesUnattended();
    QTemporaryDir work;
    const QString previousDir = QDir::currentPath();
    QDir::setCurrent(work.path());

    std::printf("Telemetry display cost: %d frames per run at %s, median of %d runs, offscreen\n",
                options.frames,
                options.rate > 0 ? qPrintable(QStringLiteral("%1 Hz").arg(options.rate))
                                 : "full speed",
                options.repeat);
#if !GNC_COUNTS_ALLOCATIONS
    std::printf("(allocations are counted only with glibc)\n");
#endif
    std::printf("\n%-3s %-15s %12s %12s %7s %12s %12s %16s\n", "", "on screen", "old ms/frame",
                "new ms/frame", "old/new", "old allocs", "new allocs", "chart feed allocs");

    for (int vehicle : {2, 1, 3}) {
        if (options.vehicle && vehicle != options.vehicle)
            continue;
        writeSettings(work.path(), vehicle);
        OvStratelInstance::instance()->setFirmwareType(vehicle);
        OvStratelInstance::instance()->setFirmwareVersion(tVer{});
        std::unique_ptr<GNCParaConfigMainWindow> window(new GNCParaConfigMainWindow);
        window->resize(1280, 800);
        window->show();
        spin(800); // the link attempt and its box

        using W = GNCParaConfigMainWindow;
        auto *telemetry = qobject_cast<OvTelemetryPage *>(window->containerPage(W::TelemetryContainer));
        auto *control = qobject_cast<OvPageContainer *>(
            window->containerPage(vehicle == 2 ? W::FWContainer : W::MRContainer));
        KrPrivateWidget *charts = chartPage(control);
        if (!telemetry || !charts) {
            std::printf("%s: the window lacks its telemetry or chart page\n", vehicleName(vehicle));
            return 1;
        }
        const std::vector<QByteArray> warmUp = recordedFrames(vehicle, 50);
        const std::vector<QByteArray> frames = recordedFrames(vehicle, options.frames);

        for (int screen = 0; screen < 2; ++screen) {
            if (options.screen >= 0 && screen != options.screen)
                continue;
            if (screen == 0) {
                window->pages()->setCurrentWidget(telemetry);
                if (auto *tabs = telemetry->findChild<QTabWidget *>(QStringLiteral("tabWidget_Tel")))
                    tabs->setCurrentIndex(0);
            } else {
                window->pages()->setCurrentWidget(control);
                control->pageStack()->setCurrentWidget(charts);
            }
            spin(200);
            std::vector<double> cpu[2], allocs[2];
            for (int run = 0; run < options.repeat; ++run) {
                for (int path = 0; path < 2; ++path) {
                    if (options.only >= 0 && path != options.only)
                        continue;
                    OvDisplayPace::setDrawEveryChange(path == 0);
                    feed(window->msgLooper(), warmUp, options.rate);
                    const Figures f = feed(window->msgLooper(), frames, options.rate);
                    cpu[path].push_back(f.cpuMs);
                    allocs[path].push_back(f.allocs);
                }
            }
            const double oldCpu = median(cpu[0]);
            const double newCpu = median(cpu[1]);
            QString feedAllocs = QStringLiteral("-");
            if (screen == 1) {
                const QList<OvLiveChart *> list = charts->findChildren<OvLiveChart *>();
                const DispatchedTelemetryData data = telemetry->snapshot();
                double a[2];
                for (int path = 0; path < 2; ++path) {
                    OvDisplayPace::setDrawEveryChange(path == 0);
                    chartFeedAllocations(list, data, vehicle, 20);
                    a[path] = chartFeedAllocations(list, data, vehicle, options.frames);
                }
                feedAllocs = QStringLiteral("%1 -> %2").arg(a[0], 0, 'f', 1).arg(a[1], 0, 'f', 1);
                spin(100);
            }
            OvDisplayPace::setDrawEveryChange(false);
            std::printf("%-3s %-15s %12.3f %12.3f %7.1f %12.1f %12.1f %16s\n", vehicleName(vehicle),
                        screen == 0 ? "telemetry page" : "chart page", oldCpu, newCpu,
                        newCpu > 0 ? oldCpu / newCpu : 0.0, median(allocs[0]), median(allocs[1]),
                        qPrintable(feedAllocs));
            std::fflush(stdout);
        }
        window.reset();
        spin(100);
    }
    QDir::setCurrent(previousDir);
    return 0;
}
