#ifndef PAGEBATCHCHECK_H
#define PAGEBATCHCHECK_H

// What a parameter page moves for one vehicle type, checked end to end
// against the simulated controller: its batch items in order (block ids and
// lengths), download all and upload all with their exact log lines, the
// failed line of a reply of the wrong length, its file keys in file order,
// and both file forms read back into a fresh page; and a container's import
// report for a section from which one block was taken.
//
//     apptest::checkBatchAndFiles<GunTakeoffForm>(2, {{0x2C}, {29}, lines, failed, {"GunTakeoff"}});
//     apptest::checkImportReportWithout<AdvancedCfgPageForm>(2, "GunTakeOff", "GunTakeoff", false, report);

#include "pagerig.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QMap>
#include <QtTest/QtTest>
#include <QtXml/QDomDocument>

#include <functional>

namespace apptest {

// Per batch item its block id, its length and its four batch log lines
// (download, read, upload, written), then the first item's line for a reply
// of the wrong length; the file keys in file order (JSON keys when they
// differ, in any order). The controller is
// announced with the device code and firmware given (code 0: none, so
// nothing is gated by firmware).
struct BatchExpect
{
    QVector<uint> ids;
    QVector<int> lengths;
    QStringList lines;
    QString failedLine;
    QStringList keys;
    QStringList jsonKeys{};
    int deviceCode = 0;
    int major = 2, minor = 3, patch = 4;
    // Sets controller values a file form cannot carry unchanged (a switch
    // the file holds as 0 or 1), before anything moves.
    std::function<void(SimController &)> prepare{};
};

inline uint requestId(const QByteArray &request)
{
    return (uint(uchar(request.at(2)) & 0x0F) << 8) | uchar(request.at(3));
}

inline QStringList childNames(const QDomElement &e)
{
    QStringList names;
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        names << c.tagName();
    return names;
}

inline QString xmlOf(KrPrivateWidget &page)
{
    QDomDocument doc;
    QDomElement e = doc.createElement("Page");
    doc.appendChild(e);
    page.exportToXml(e, doc);
    return doc.toString();
}

inline QByteArray jsonOf(KrPrivateWidget &page)
{
    QJsonObject root;
    page.exportToJson(root);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

template <class Page>
void checkBatchAndFiles(int vehicle, const BatchExpect &e)
{
    PageRig<Page> rig(vehicle);
    if (e.deviceCode)
        rig.announce(e.deviceCode, e.major, e.minor, e.patch);
    if (e.prepare)
        e.prepare(rig.link.sim);
    const int n = e.ids.size();
    QCOMPARE(rig.page.blockCount(true), n);
    QCOMPARE(rig.page.blockCount(false), n);

    // Download all: one request per item, in batch order.
    LogTap log;
    rig.runBatch(true);
    QCOMPARE(rig.link.sent.size(), n);
    QCOMPARE(rig.tasks.done.size(), n);
    QVERIFY(rig.tasks.failed.isEmpty());
    for (int i = 0; i < n; ++i) {
        QCOMPARE(uchar(rig.link.sent.at(i).at(0)), uchar(0xFD));
        QCOMPARE(requestId(rig.link.sent.at(i)), e.ids.at(i));
        QCOMPARE(rig.link.sim.block(e.ids.at(i)).size(), e.lengths.at(i));
    }
    for (int b = 0; b < rig.page.blocks().size(); ++b) {
        if (!rig.page.isAvailable(b))
            continue;
        QVERIFY(rig.page.unit(b).hasData);
        QCOMPARE(rig.page.unit(b).kept, rig.simBlock(b));
    }

    // Upload all over a changed controller writes every block back.
    QMap<uint, QByteArray> read;
    for (uint id : e.ids) {
        read.insert(id, rig.link.sim.block(id));
        QByteArray other = read.value(id);
        for (char &c : other)
            c = char(c ^ 0x5A);
        rig.link.sim.setBlock(id, other);
    }
    rig.runBatch(false);
    QCOMPARE(rig.tasks.done.size(), 2 * n);
    for (uint id : e.ids)
        QCOMPARE(rig.link.sim.block(id), read.value(id));

    QStringList expected;
    for (int i = 0; i < n; ++i)
        expected << e.lines.at(4 * i) << e.lines.at(4 * i + 1);
    for (int i = 0; i < n; ++i)
        expected << e.lines.at(4 * i + 2) << e.lines.at(4 * i + 3);
    QCOMPARE(log.lines(), expected);

    // A reply of another length is refused with the block's own line.
    QVERIFY(rig.page.execute(true, 0));
    QCOMPARE(rig.link.drop(), 1);
    const QByteArray shortRecord = read.value(e.ids.first()).left(e.lengths.first() - 1);
    rig.receive(downloadReply(vehicle, e.ids.first(), shortRecord));
    QCOMPARE(log.lines().last(), e.failedLine);

    // The file sections: the keys in file order, and both forms read back
    // into a fresh page write the same file again.
    QDomDocument doc;
    QDomElement section = doc.createElement("Page");
    doc.appendChild(section);
    QVERIFY(rig.page.exportToXml(section, doc));
    QCOMPARE(childNames(section), e.keys);
    QJsonObject root;
    QVERIFY(rig.page.exportToJson(root));
    const QStringList written = root.keys();
    QStringList sorted = e.jsonKeys.isEmpty() ? e.keys : e.jsonKeys;
    sorted.sort();
    QCOMPARE(written, sorted);

    PageRig<Page> fromXml(vehicle, 0, 7);
    PageRig<Page> fromJson(vehicle, 0, 7);
    if (e.deviceCode) {
        fromXml.announce(e.deviceCode, e.major, e.minor, e.patch);
        fromJson.announce(e.deviceCode, e.major, e.minor, e.patch);
    }
    QVERIFY(fromXml.page.importFromXml(section));
    QCOMPARE(xmlOf(fromXml.page), xmlOf(rig.page));
    QVERIFY(fromJson.page.importFromJson(root));
    QCOMPARE(jsonOf(fromJson.page), jsonOf(rig.page));
}

// A container's whole-set import (through its report operations) of its
// section from which one block was taken: the block's element in the page's
// element (XML), or the block's member of the container's object (JSON).
// The import fails and the container's report is `report`.
template <class Container>
void checkImportReportWithout(int vehicle, const QString &pageElement, const QString &block, bool json,
                              const QString &report)
{
    FakeLink link(vehicle);
    Container tab(nullptr, &link.looper);
    tab.setTitle(QStringLiteral("Tab"));
    BatchDriver driver(&tab);
    tab.setTaskHandler(&driver);
    QVERIFY(driver.run(link, true));

    if (json) {
        QJsonObject root;
        QVERIFY(tab.exportToJson(root));
        QVERIFY(tab.importFromJsonReport(root, true));
        QVERIFY(root.contains(block));
        root.remove(block);
        QVERIFY(!tab.importFromJsonReport(root, true));
    } else {
        QDomDocument doc;
        QDomElement section = doc.createElement("Section");
        doc.appendChild(section);
        QVERIFY(tab.exportToXml(section, doc));
        QVERIFY(tab.importFromXmlReport(section, true));
        QDomElement page = section.firstChildElement(pageElement);
        QVERIFY(!page.firstChildElement(block).isNull());
        page.removeChild(page.firstChildElement(block));
        QVERIFY(!tab.importFromXmlReport(section, true));
    }
    QCOMPARE(tab.importReport(), report);
}

} // namespace apptest

#endif // PAGEBATCHCHECK_H
