#ifndef EXAMPLEPAGERIG_H
#define EXAMPLEPAGERIG_H

// The example page wired as a container wires its pages, on a controller
// in-process: with its own tables, or with a table a test builds.

#include "examplepageform.h"
#include "pagerig.h"

#include <QtCore/QJsonDocument>
#include <QtTest/QtTest>

namespace apptest {

struct ExamplePageRig : PageRig<ExamplePageForm>
{
    explicit ExamplePageRig(int vehicle, quint32 seed = 1)
        : PageRig(vehicle, 0, seed, QStringLiteral("Example"))
    {
    }
    ExamplePageRig(int vehicle, const QVector<OvParamBlock> &table, quint32 seed = 1)
        : PageRig(vehicle, 0, seed, QStringLiteral("Example"), table)
    {
    }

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
