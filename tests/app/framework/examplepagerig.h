#ifndef EXAMPLEPAGERIG_H
#define EXAMPLEPAGERIG_H

// The example page wired as a container wires its pages, on a controller
// in-process: with its own tables, or with a table a test builds. The
// controller also serves the page's serial-port command pair: read [DF][1]
// [port] -> [DF][13][record], write [DE][13][record] -> [DE][1][status],
// ports COM2..COM4, the port number in byte 0 of its record.

#include "examplepageform.h"
#include "pagerig.h"

#include "ovfcsprotocolbase.h"

#include <QtCore/QJsonDocument>
#include <QtTest/QtTest>

namespace apptest {

constexpr int kExamplePortCommand = OVFcsProtocolBase::ID_COM_CONFIG_GET;

struct ExamplePageRig : PageRig<ExamplePageForm>
{
    explicit ExamplePageRig(int vehicle, quint32 seed = 1)
        : PageRig(vehicle, 0, seed, QStringLiteral("Example"))
    {
        servePorts();
    }
    ExamplePageRig(int vehicle, const QVector<OvParamBlock> &table, quint32 seed = 1)
        : PageRig(vehicle, 0, seed, QStringLiteral("Example"), table)
    {
        servePorts();
    }

    // A controller that serves the pair already serves the same shape.
    void servePorts()
    {
        if (link.sim.servesRequest(kExamplePortCommand))
            return;
        SimRecordCommand ports;
        ports.readId = kExamplePortCommand;
        ports.writeId = OVFcsProtocolBase::ID_COM_CONFIG_SET;
        ports.sizes = 13;
        ports.records = 3;
        ports.indexByte = 0;
        ports.indexBase = 2;
        link.sim.addCommand(ports);
    }
    // A serial port's record as the controller holds it (k = 0 for COM2).
    QByteArray port(int k) const { return link.sim.record(kExamplePortCommand, k); }

    // The controller holds `bytes` and the page downloads them.
    void download(int block, const QByteArray &bytes, int record = 0)
    {
        QVERIFY(link.sim.setBlock(idOf(block, record), bytes));
        page.selectRecord(block, record);
        page.downloadBlock(block);
        QCOMPARE(link.pump(), 1);
        QCOMPARE(page.unit(block, record).kept, bytes);
    }
    // The page's XML export under an element "Page", without white space.
    QString xmlText()
    {
        QDomDocument doc;
        QDomElement root = doc.createElement(QStringLiteral("Page"));
        doc.appendChild(root);
        page.exportToXml(root, doc);
        return doc.toString(-1);
    }
    QString jsonText()
    {
        QJsonObject root;
        page.exportToJson(root);
        return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Compact));
    }
};

} // namespace apptest

#endif // EXAMPLEPAGERIG_H
