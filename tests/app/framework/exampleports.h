#ifndef EXAMPLEPORTS_H
#define EXAMPLEPORTS_H

// The controller side of the example page's serial-port command pair,
// answered through FakeLink::ownCommands: read [DF][1][port] -> [DF][13]
// [record], write [DE][13][record] -> [DE][1][status]. Ports COM2..COM4.

#include "fakelink.h"

#include "krbytes.h"
#include "ovfcsprotocolbase.h"

#include <QtCore/QMap>

namespace apptest {

struct ExamplePorts
{
    explicit ExamplePorts(FakeLink &link)
    {
        for (int port = 2; port <= 4; ++port) {
            QByteArray r(13, '\0');
            r[0] = char(port);
            r[1] = char(10 + port);
            r[2] = char(0x80);
            KrBytes::putU32(reinterpret_cast<uchar *>(r.data()) + 3, quint32(9600 * port));
            r[9] = char(0xA0 + port); // reserved bytes of the controller's own
            records.insert(port, r);
        }
        link.ownCommands = [this](const QByteArray &request) { return answer(request); };
    }

    QByteArray answer(const QByteArray &request)
    {
        if (request.size() < 3 || silent)
            return QByteArray();
        const uchar id = uchar(request.at(0));
        if (id == OVFcsProtocolBase::ID_COM_CONFIG_GET) {
            const int port = uchar(request.at(2));
            if (statusOnly || !records.contains(port))
                return QByteArray::fromHex("df0100");
            return QByteArray::fromHex("df0d") + records.value(port);
        }
        if (id == OVFcsProtocolBase::ID_COM_CONFIG_SET) {
            const QByteArray r = request.mid(2);
            if (status == 0 && r.size() == 13 && records.contains(uchar(r.at(0))))
                records.insert(uchar(r.at(0)), r);
            return QByteArray::fromHex("de01") + char(status);
        }
        return QByteArray();
    }

    QMap<int, QByteArray> records; // by port number
    int status = 0;                // answer to every write
    bool statusOnly = false;       // a status in place of every record
    bool silent = false;
};

} // namespace apptest

#endif // EXAMPLEPORTS_H
