#ifndef EXAMPLEPAGERIG_H
#define EXAMPLEPAGERIG_H

// The example page wired as a container wires its pages, on a controller
// in-process: with its own tables, or with a table a test builds.

#include "examplepageform.h"
#include "fakelink.h"
#include "pagetestsupport.h"

#include <QtCore/QJsonDocument>
#include <QtTest/QtTest>
#include <QtWidgets/QPushButton>

namespace apptest {

struct ExamplePageRig
{
    explicit ExamplePageRig(int vehicle, quint32 seed = 1)
        : link(vehicle, 0, seed), page(nullptr, &link.looper)
    {
        init();
    }
    ExamplePageRig(int vehicle, const QVector<OvParamBlock> &table, quint32 seed = 1)
        : link(vehicle, 0, seed), page(nullptr, &link.looper, table)
    {
        init();
    }

    template <class T> T *w(const char *name) { return page.findChild<T *>(QString::fromLatin1(name)); }
    void click(const char *button) { w<QPushButton>(button)->click(); }
    uint idOf(int block, int record = 0) const { return page.blockId(block, record); }
    QByteArray simBlock(int block, int record = 0) const { return link.sim.block(idOf(block, record)); }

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

    FakeLink link;
    ExamplePageForm page;
    TaskRecorder tasks;

private:
    void init()
    {
        page.setProtocol(link.protocol());
        page.setTitle(QStringLiteral("Example"));
        link.looper.registerHandler(&page);
        page.setTaskHandler(&tasks);
    }
};

} // namespace apptest

#endif // EXAMPLEPAGERIG_H
