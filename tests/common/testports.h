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
// - other test processes: each port is claimed by an exclusive lock on its
//   byte of one lock file shared by every test process of the machine
//   ("/tmp/gnc-test-ports.lock"), held until the process ends, however it
//   ends (the kernel drops the lock with the process);
// - anything else already on the port: while holding the lock the port is
//   bound once as the station binds it (every address, not shared) and
//   passed over when that fails.
//
// A process never gets a port twice and never gives one back. The ports the
// station and the simulator use by default (6160, 14550, 14551) are never
// handed out, so a station or simulator started by hand beside the suites
// keeps them. Simulator peers keep binding port 0: a socket that stays bound
// is safe.
//
// GNC_TEST_PORT_LOCK names another lock file; only the helper's own test
// uses it, to play several processes against each other on ports its own
// process holds in the shared file.

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <QtCore/QtGlobal>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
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

inline QString lockFilePath()
{
    const QByteArray own = qgetenv("GNC_TEST_PORT_LOCK");
    if (!own.isEmpty())
        return QString::fromLocal8Bit(own);
    // The machine's temporary folder, whatever TMPDIR says: every test
    // process of the machine must meet on one file.
    return QStringLiteral("/tmp/gnc-test-ports.lock");
}

namespace detail {

struct State
{
    QMutex mutex;
    int fd = -2; // -2: not opened yet; -1: cannot be opened
    QString error;
    QSet<quint16> mine;
    QVector<quint16> candidates;
    int cursor = -1;
};

inline State &state()
{
    static State s;
    return s;
}

// The lock file, opened once and kept open for the life of the process:
// closing it would drop every lock it holds.
inline int lockFile(State &s)
{
    if (s.fd != -2)
        return s.fd;
    const QByteArray path = QFile::encodeName(lockFilePath());
    s.fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (s.fd < 0) {
        s.error = QStringLiteral("cannot open the port lock file %1: %2")
                      .arg(QString::fromLocal8Bit(path), QString::fromLocal8Bit(std::strerror(errno)));
        s.fd = -1;
        return s.fd;
    }
    // Test processes of every user meet on the same file.
    ::fchmod(s.fd, 0666);
    return s.fd;
}

// Sets (F_WRLCK: exclusive) or drops (F_UNLCK) the lock on the port's byte
// of the lock file. The lock is owned by the open file (not the thread, not
// a copy in a child) and dropped when the process ends. False when another
// process holds it.
inline bool setLock(int fd, quint16 port, short type)
{
    struct flock lock;
    std::memset(&lock, 0, sizeof lock);
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = off_t(port);
    lock.l_len = 1;
    return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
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
    const int fd = lockFile(s);
    if (fd < 0 || !setLock(fd, port, F_WRLCK))
        return false;
    if (!bindsNow(port)) {
        setLock(fd, port, F_UNLCK);
        return false;
    }
    s.mine.insert(port);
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
// the process with a message when no port can be claimed (the lock file
// cannot be opened, or every candidate is taken).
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
            if (s.fd < 0)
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
