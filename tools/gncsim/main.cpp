// gncsim: a small flight controller that speaks the station's wire protocol
// over UDP on the local host.

#include "simcontroller.h"
#include "simudpserver.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QCoreApplication>
#include <QtCore/QSocketNotifier>
#include <QtCore/QTextStream>
#include <QtNetwork/QHostInfo>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The socket pair for signals: the handler writes to [0], and the main thread's notifier reads
// [1]. The -1 values stay until socketpair succeeds, and the handler is installed only after that.
int g_signalFd[2] = {-1, -1};

// Writes one byte to wake the event loop. The result is ignored because a handler has no place to
// report a failure.
void onSignal(int)
{
    const char c = 1;
    // Only async-signal-safe work here; the event loop does the rest.
    ssize_t r = ::write(g_signalFd[0], &c, 1);
    (void)r;
}

// Function-local statics, built on first use and shared by every later log line.
QTextStream &err()
{
    static QTextStream s(stderr);
    return s;
}

QTextStream &out()
{
    static QTextStream s(stdout);
    return s;
}

// Prints the message and returns 2, which main passes on as the exit code for any bad option.
int fail(const QString &text)
{
    err() << "gncsim: " << text << Qt::endl;
    return 2;
}

// Base 0 lets a 0x prefix select hex, so "0x20" reads as 32. Values above max are refused, and
// *value is written only on success.
bool parseUInt(const QString &text, uint max, uint *value)
{
    bool ok = false;
    const uint v = text.toUInt(&ok, 0);
    if (!ok || v > max)
        return false;
    *value = v;
    return true;
}

// Accepts 0 and 1 inclusive. For example, 0.25 drops a quarter of replies.
bool parseRate(const QString &text, double *value)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || v < 0.0 || v > 1.0)
        return false;
    *value = v;
    return true;
}

bool parseFirmware(const QString &text, SimController::Version *v)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 3)
        return false;
    uint n[3];
    for (int i = 0; i < 3; ++i) {
        if (!parseUInt(parts.at(i), 255, &n[i]))
            return false;
    }
    v->major = quint8(n[0]);
    v->minor = quint8(n[1]);
    v->patch = quint8(n[2]);
    return true;
}

// A literal address is used as is. Otherwise the name is looked up, blocking, and the first IPv4
// result is taken. A null address means no IPv4 match and makes main fail.
QHostAddress resolve(const QString &host)
{
    QHostAddress a(host);
    if (!a.isNull())
        return a;
    const QHostInfo info = QHostInfo::fromName(host);
    for (const QHostAddress &candidate : info.addresses()) {
        if (candidate.protocol() == QAbstractSocket::IPv4Protocol)
            return candidate;
    }
    return QHostAddress();
}

// "?" covers any type outside 1..3.
const char *vehicleName(int type)
{
    switch (type) {
    case 1: return "MR";
    case 2: return "FW";
    case 3: return "QP";
    default: return "?";
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("gncsim"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Flight-controller simulator: telemetry and parameter blocks over UDP."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption vehicleOpt(QStringLiteral("vehicle"),
        QStringLiteral("Vehicle type: MR, FW or QP (default MR)."), QStringLiteral("TYPE"),
        QStringLiteral("MR"));
    const QCommandLineOption deviceOpt(QStringLiteral("device-code"),
        QStringLiteral("Device code reported by the version reply (default: one of the vehicle's)."),
        QStringLiteral("N"));
    const QCommandLineOption firmwareOpt(QStringLiteral("firmware"),
        QStringLiteral("Firmware version major.minor.patch (default 2.20.0)."),
        QStringLiteral("a.b.c"), QStringLiteral("2.20.0"));
    const QCommandLineOption portOpt(QStringLiteral("port"),
        QStringLiteral("Local UDP port on 127.0.0.1 (default 14550)."), QStringLiteral("N"),
        QStringLiteral("14550"));
    const QCommandLineOption peerHostOpt(QStringLiteral("peer-host"),
        QStringLiteral("Station address (default 127.0.0.1)."), QStringLiteral("ADDR"),
        QStringLiteral("127.0.0.1"));
    const QCommandLineOption peerPortOpt(QStringLiteral("peer-port"),
        QStringLiteral("Station UDP port (default 14551)."), QStringLiteral("N"),
        QStringLiteral("14551"));
    const QCommandLineOption dropOpt(QStringLiteral("drop"),
        QStringLiteral("Share of replies to drop, 0..1."), QStringLiteral("RATE"),
        QStringLiteral("0"));
    const QCommandLineOption corruptOpt(QStringLiteral("corrupt"),
        QStringLiteral("Share of frames sent with a broken CRC, 0..1."), QStringLiteral("RATE"),
        QStringLiteral("0"));
    const QCommandLineOption silentOpt(QStringLiteral("silent"),
        QStringLiteral("Send nothing: no telemetry, no replies."));
    const QCommandLineOption uploadStatusOpt(QStringLiteral("upload-status"),
        QStringLiteral("Refuse every upload with this non-zero status."), QStringLiteral("N"),
        QStringLiteral("0"));
    const QCommandLineOption seedOpt(QStringLiteral("seed"),
        QStringLiteral("Seed of the initial block contents and the fault choices (default 1)."),
        QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption storeOpt(QStringLiteral("store"),
        QStringLiteral("What the controller holds: seeded (values the pages show) or edge (values "
                       "real controllers hold that a page cannot show). Default seeded."),
        QStringLiteral("KIND"), QStringLiteral("seeded"));
    const QCommandLineOption dumpOpt(QStringLiteral("dump"),
        QStringLiteral("Write the block store as JSON to FILE after every change and on exit."),
        QStringLiteral("FILE"));
    const QCommandLineOption quietOpt(QStringLiteral("quiet"),
        QStringLiteral("Do not log requests."));
    parser.addOptions({vehicleOpt, deviceOpt, firmwareOpt, portOpt, peerHostOpt, peerPortOpt,
                       dropOpt, corruptOpt, silentOpt, uploadStatusOpt, seedOpt, storeOpt, dumpOpt,
                       quietOpt});
    parser.process(app);

    // Matching is case-insensitive after toUpper, and the digits 1, 2 and 3 are accepted as well
    // as the names.
    const QString vehicleText = parser.value(vehicleOpt).toUpper();
    int vehicle = 0;
    if (vehicleText == QLatin1String("MR") || vehicleText == QLatin1String("1"))
        vehicle = 1;
    else if (vehicleText == QLatin1String("FW") || vehicleText == QLatin1String("2"))
        vehicle = 2;
    else if (vehicleText == QLatin1String("QP") || vehicleText == QLatin1String("3"))
        vehicle = 3;
    else
        return fail(QStringLiteral("unknown vehicle '%1' (MR, FW or QP)").arg(parser.value(vehicleOpt)));

    // The vehicle's default device code applies unless --device-code is given. Then it must parse
    // as 0..255.
    uint deviceCode = uint(SimController::defaultDeviceCode(vehicle));
    if (parser.isSet(deviceOpt) && !parseUInt(parser.value(deviceOpt), 255, &deviceCode))
        return fail(QStringLiteral("device code must be 0..255"));

    SimController::Version firmware;
    if (!parseFirmware(parser.value(firmwareOpt), &firmware))
        return fail(QStringLiteral("firmware must be a.b.c with parts 0..255"));

    uint port = 0, peerPort = 0, uploadStatus = 0, seed = 0;
    if (!parseUInt(parser.value(portOpt), 65535, &port))
        return fail(QStringLiteral("bad --port"));
    // Local port 0 is accepted, which leaves the choice of port to the bind; the banner prints
    // server.localPort(). The peer port must be non-zero because replies are sent there.
    if (!parseUInt(parser.value(peerPortOpt), 65535, &peerPort) || peerPort == 0)
        return fail(QStringLiteral("bad --peer-port"));
    if (!parseUInt(parser.value(uploadStatusOpt), 255, &uploadStatus))
        return fail(QStringLiteral("upload status must be 0..255"));
    if (!parseUInt(parser.value(seedOpt), 0xFFFFFFFFu, &seed))
        return fail(QStringLiteral("bad --seed"));
    double drop = 0.0, corrupt = 0.0;
    if (!parseRate(parser.value(dropOpt), &drop))
        return fail(QStringLiteral("drop rate must be 0..1"));
    if (!parseRate(parser.value(corruptOpt), &corrupt))
        return fail(QStringLiteral("corrupt rate must be 0..1"));
    const QString storeText = parser.value(storeOpt).toLower();
    if (storeText != QLatin1String("seeded") && storeText != QLatin1String("edge"))
        return fail(QStringLiteral("unknown store '%1' (seeded or edge)").arg(parser.value(storeOpt)));
    const QHostAddress peer = resolve(parser.value(peerHostOpt));
    if (peer.isNull())
        return fail(QStringLiteral("cannot resolve peer host '%1'").arg(parser.value(peerHostOpt)));

    // A device code from another vehicle, or one not listed (returned as 0), only prints a
    // warning. The simulator still runs with the code given.
    const int codeVehicle = SimController::vehicleForDeviceCode(int(deviceCode));
    if (codeVehicle != vehicle) {
        err() << "gncsim: warning: device code " << deviceCode << " is "
              << (codeVehicle ? vehicleName(codeVehicle) : "not a listed") << " device code" << Qt::endl;
    }

    // The controller is fully configured before the server starts, so the first datagram already
    // sees these settings.
    SimController controller(vehicle, int(deviceCode), firmware, quint32(seed));
    if (storeText == QLatin1String("edge"))
        controller.setStore(SimController::Store::Edge);
    controller.setDropRate(drop);
    controller.setCorruptRate(corrupt);
    controller.setSilent(parser.isSet(silentOpt));
    controller.setUploadStatus(int(uploadStatus));
    const QString dumpPath = parser.value(dumpOpt);
    if (!dumpPath.isEmpty()) {
        controller.setDumpPath(dumpPath);
        // Writing the dump once before binding makes an unwritable path fail at start-up rather
        // than on the first change.
        if (!controller.writeDump(dumpPath))
            return fail(QStringLiteral("cannot write dump file '%1'").arg(dumpPath));
    }
    const bool quiet = parser.isSet(quietOpt);
    if (!quiet) {
        // Request logging is wired only without --quiet.
        QObject::connect(&controller, &SimController::requestLogged, [](const QString &text) {
            out() << "gncsim: " << text << Qt::endl;
        });
    }

    SimUdpServer server(&controller);
    if (!server.start(QHostAddress::LocalHost, quint16(port), peer, quint16(peerPort)))
        return fail(QStringLiteral("cannot bind 127.0.0.1:%1: %2").arg(port).arg(server.errorString()));
    if (!quiet) {
        QObject::connect(&server, &SimUdpServer::datagramIgnored,
                         [](const QHostAddress &from, quint16 fromPort) {
                             out() << "gncsim: ignored datagram from " << from.toString() << ':'
                                   << fromPort << Qt::endl;
                         });
    }

    // SIGINT / SIGTERM end the event loop through a socket pair, so the dump
    // is written and the socket closed on the main thread.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalFd) == 0) {
        // Parented to app, so it is deleted with the application.
        auto *notifier = new QSocketNotifier(g_signalFd[1], QSocketNotifier::Read, &app);
        QObject::connect(notifier, &QSocketNotifier::activated, &app, [notifier] {
            // Disabled before the read, so a burst of signals quits only once.
            notifier->setEnabled(false);
            char c;
            ssize_t r = ::read(g_signalFd[1], &c, 1);
            (void)r;
            QCoreApplication::quit();
        });
        // SA_RESTART restarts system calls that a signal interrupts. If socketpair failed, no
        // handler is installed and SIGINT/SIGTERM keep their default action, which skips the final
        // dump.
        struct sigaction sa = {};
        sa.sa_handler = onSignal;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;
        ::sigaction(SIGINT, &sa, nullptr);
        ::sigaction(SIGTERM, &sa, nullptr);
    }

    // Prints the port actually bound, which differs from --port when 0 was given.
    out() << "gncsim: " << vehicleName(vehicle) << " on 127.0.0.1:" << server.localPort()
          << " -> " << peer.toString() << ':' << peerPort << " (device code " << deviceCode
          << ", firmware " << int(firmware.major) << '.' << int(firmware.minor) << '.'
          << int(firmware.patch) << ", " << storeText << " store"
          << ')' << Qt::endl;

    // After the loop ends, the server is stopped, the dump is written a last time, and exec()'s
    // code becomes the exit status.
    const int rc = app.exec();
    server.stop();
    if (!dumpPath.isEmpty())
        controller.writeDump(dumpPath);
    if (!quiet)
        out() << "gncsim: stopped" << Qt::endl;
    return rc;
}
