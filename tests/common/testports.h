#ifndef TESTPORTS_H
#define TESTPORTS_H

// UDP ports that a test hands to the station (or to anything else that binds
// them later) and that no other process can take in between.
//
// A port bound to 0 and closed again is free only for a moment: any other
// process that binds port 0 (a simulator peer of a suite running beside, any
// program on the machine) may be given the same number by the kernel before
// the station binds it. claimUdpPort() closes both ways in:
//
// - the kernel: ports come from outside its ephemeral range (read from
//   /proc/sys/net/ipv4/ip_local_port_range), so no bind to port 0 is ever
//   given one of them;
// - other test processes, of any account: each port is claimed by binding a
//   Unix socket to a name of its own in Linux's abstract socket namespace
//   ("gnc-test-ports/<port>"), kept open until the process ends, however it
//   ends (the kernel drops the name with the process). A second bind of a
//   name fails while its holder lives, whoever the holder is;
// - anything else already on the port: while holding the name the port is
//   bound once as the station binds it (every address, not shared) and
//   passed over when that fails.
//
// Why names and not a lock file: an abstract name is no file, so it has no
// owner, no mode and nothing left behind, and its namespace is the network
// namespace, the very one UDP ports live in. A lock file in /tmp is owned by
// the account that made it; another account may be unable to open it for
// writing (its mode, or /tmp's protection of files that others own in a
// sticky folder, which refuses an O_CREAT open even of a file mode 0666),
// and a read-only open takes shared locks only, which exclude nobody of
// their kind. A lock file per account would work for each account, but not
// between them: the bind check sees only a port bound at that moment, while
// a suite holds ports it has not bound yet (the station's port until the
// station starts, a silent peer's port that nothing ever binds).
//
// A process never gets a port twice and never gives one back. The ports the
// station and the simulator use by default (6160, 14550, 14551) are never
// handed out, so a station or simulator started by hand beside the suites
// keeps them. Simulator peers keep binding port 0: a socket that stays bound
// is safe.
//
// GNC_TEST_PORT_LOCK names another set of names in place of
// "gnc-test-ports"; only the helper's own test uses it, to play several
// processes against each other on ports its own process holds in the set
// every suite shares.

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <QtCore/QtGlobal>

#include <cerrno>
#include <cstddef>
#include <cstring>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace testports {

// The kernel's ephemeral port range, [first, last]; the common default of
// other systems when /proc does not tell.
inline void ephemeralRange(int *first, int *last)
{
    *first = 49152;
    *last = 65535;
    QFile f(QStringLiteral("/proc/sys/net/ipv4/ip_local_port_range"));
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QList<QByteArray> parts = f.readAll().simplified().split(' ');
    bool okFirst = false;
    bool okLast = false;
    const int a = parts.value(0).toInt(&okFirst);
    const int b = parts.size() == 2 ? parts.at(1).toInt(&okLast) : 0;
    if (okFirst && okLast && a >= 1 && a <= b && b <= 65535) {
        *first = a;
        *last = b;
    }
}

// Every port claimUdpPort() may hand out, in rising order: 1024 up to 65535
// without the ephemeral range and the default ports.
inline QVector<quint16> candidatePorts()
{
    int first = 0;
    int last = 0;
    ephemeralRange(&first, &last);
    QVector<quint16> ports;
    for (int p = 1024; p <= 65535; ++p) {
        if ((p >= first && p <= last) || p == 6160 || p == 14550 || p == 14551)
            continue;
        ports.append(quint16(p));
    }
    return ports;
}

// The abstract socket name that claims `port`, without its leading zero byte.
inline QByteArray lockName(quint16 port)
{
    QByteArray set = qgetenv("GNC_TEST_PORT_LOCK");
    if (set.isEmpty())
        set = "gnc-test-ports";
    return set + '/' + QByteArray::number(port);
}

namespace detail {

struct State
{
    QMutex mutex;
    QString error; // why a claim could not even be tried
    QHash<quint16, int> mine; // port -> the socket holding its name
    QVector<quint16> candidates;
    int cursor = -1;
};

inline State &state()
{
    static State s;
    return s;
}

// Binds a new Unix socket to the port's name: its descriptor, kept open for
// the life of the process (closing it would give the name back); -1 when
// another process holds the name, or when no socket can be had (s.error
// then says why).
inline int takeName(State &s, quint16 port)
{
    s.error.clear();
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        s.error = QStringLiteral("cannot make a socket for the port lock: %1")
                      .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return -1;
    }
    sockaddr_un address;
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    const QByteArray name = lockName(port);
    if (name.size() >= int(sizeof address.sun_path)) {
        s.error = QStringLiteral("the port lock name \"%1\" is too long").arg(QString::fromLocal8Bit(name));
        ::close(fd);
        return -1;
    }
    // sun_path[0] stays 0: a name in the abstract namespace.
    std::memcpy(address.sun_path + 1, name.constData(), size_t(name.size()));
    const socklen_t size = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + size_t(name.size()));
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), size) == 0)
        return fd;
    if (errno != EADDRINUSE)
        s.error = QStringLiteral("cannot bind the port lock \"@%1\": %2")
                      .arg(QString::fromLocal8Bit(name), QString::fromLocal8Bit(std::strerror(errno)));
    ::close(fd);
    return -1;
}

// Binds a new UDP socket of `family` to `address` and closes it again: 1
// when it bound, 0 when not, -1 when the machine has no such family.
inline int bindOnce(int family, const void *address, socklen_t size)
{
    const int s = ::socket(family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return -1;
    if (family == AF_INET6) {
        int off = 0; // IPv4 too
        ::setsockopt(s, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off);
    }
    const bool bound = ::bind(s, static_cast<const sockaddr *>(address), size) == 0;
    ::close(s);
    return bound ? 1 : 0;
}

// Whether the port can be bound now as the station binds its link: UDP on
// every address (IPv6 and IPv4), not shared.
inline bool bindsNow(quint16 port)
{
    sockaddr_in6 any6;
    std::memset(&any6, 0, sizeof any6);
    any6.sin6_family = AF_INET6;
    any6.sin6_addr = in6addr_any;
    any6.sin6_port = htons(port);
    const int v6 = bindOnce(AF_INET6, &any6, sizeof any6);
    if (v6 >= 0)
        return v6 == 1;
    // No IPv6 on this machine.
    sockaddr_in any4;
    std::memset(&any4, 0, sizeof any4);
    any4.sin_family = AF_INET;
    any4.sin_addr.s_addr = htonl(INADDR_ANY);
    any4.sin_port = htons(port);
    return bindOnce(AF_INET, &any4, sizeof any4) == 1;
}

// Claims `port` for this process; the caller holds the state's mutex.
inline bool claim(State &s, quint16 port)
{
    if (s.mine.contains(port))
        return false;
    const int fd = takeName(s, port);
    if (fd < 0)
        return false;
    if (!bindsNow(port)) {
        ::close(fd);
        return false;
    }
    s.mine.insert(port, fd);
    return true;
}

} // namespace detail

// Claims exactly `port` for this process until it ends: true when no other
// test process holds it and nothing is bound to it. False also for a port
// this process claimed before.
inline bool claimUdpPort(quint16 port)
{
    detail::State &s = detail::state();
    QMutexLocker lock(&s.mutex);
    return detail::claim(s, port);
}

// A UDP port that belongs to this process until it ends (see above). Ends
// the process with a message when no port can be claimed (no lock can be
// taken at all, or every candidate is taken).
inline quint16 claimUdpPort()
{
    detail::State &s = detail::state();
    QMutexLocker lock(&s.mutex);
    if (s.candidates.isEmpty())
        s.candidates = candidatePorts();
    const int n = s.candidates.size();
    if (n > 0) {
        // Processes start their search at different places, so that they
        // seldom try the same ports, and each goes on where it stopped.
        if (s.cursor < 0)
            s.cursor = int((quint64(::getpid()) * 2654435761u) % quint64(n));
        for (int i = 0; i < n; ++i) {
            const quint16 port = s.candidates.at(s.cursor);
            s.cursor = (s.cursor + 1) % n;
            if (detail::claim(s, port))
                return port;
            if (!s.error.isEmpty())
                break;
        }
    }
    qFatal("testports: no UDP port could be claimed: %s",
           qPrintable(s.error.isEmpty() ? QStringLiteral("every port outside the kernel's "
                                                         "ephemeral range is taken")
                                        : s.error));
    return 0;
}

} // namespace testports

#endif // TESTPORTS_H
