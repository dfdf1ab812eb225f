#ifndef MRPAGECHECK_H
#define MRPAGECHECK_H

// What the multirotor page suites share: blocks of plain floats, the page's
// cycle checked against the in-process controller (batch items, log lines,
// files), and telemetry snapshots with chosen bytes.

#include "apptestsupport.h"
#include "dispatchedtelemetrydata.h"
#include "krprivatewidget.h"
#include "ovparamblock.h"
#include "pagerig.h"

#include "krbytes.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QMap>
#include <QtWidgets/QDoubleSpinBox>
#include <QtXml/QDomDocument>

#include <algorithm>
#include <cstring>
#include <QtTest/QtTest>

namespace apptest {

// `count` floats first, first + step, ... in wire order.
inline QByteArray floatBlock(int count, float first, float step = 0.25f)
{
    QByteArray b(count * 4, '\0');
    for (int i = 0; i < count; ++i)
        KrBytes::putF32(reinterpret_cast<uchar *>(b.data()) + 4 * i, first + step * float(i));
    return b;
}

inline float floatAt(const QByteArray &b, int offset)
{
    return KrBytes::getF32(reinterpret_cast<const uchar *>(b.constData()) + offset);
}

// The block of a page with a given id on the connected controller.
template <class Page> int blockWithId(const Page &page, uint id)
{
    for (int b = 0; b < page.blocks().size(); ++b)
        if (page.blockId(b) == id)
            return b;
    return -1;
}

// A page's cycle: its batch items (block id and length, in order), the log
// lines of download all and of upload all, and its files, the XML in the
// container's element `xmlElement`, the JSON in root (or in the object
// `jsonObject` the container keeps for the page). Blocks whose files carry
// only their first bytes (the rest travels unshown) are listed in `filed`
// with that count.
struct MrCycle
{
    QVector<QPair<uint, int>> items;
    QStringList downloadLines;
    QStringList uploadLines;
    const char *xmlElement = nullptr;
    const char *jsonObject = nullptr;
    QMap<uint, int> filed;
};

// What a block of `length` bytes holds in a cycle: floats from `first` on,
// a trailing part byte 1 each (an algorithm or switch byte picks item 1),
// zeros past the `filed` bytes a file carries.
inline QByteArray cycleBytes(int length, float first, int filed)
{
    QByteArray b = floatBlock(length / 4, first) + QByteArray(length % 4, '\1');
    if (filed >= 0 && filed < length)
        b.replace(filed, length - filed, QByteArray(length - filed, '\0'));
    return b;
}

template <class Page> void checkCycle(PageRig<Page> &rig, const MrCycle &c)
{
    Page &page = rig.page;
    QCOMPARE(page.blockCount(true), c.items.size());
    QCOMPARE(page.blockCount(false), c.items.size());

    // Every block the controller has holds floats of its own there.
    QVector<QByteArray> held;
    for (int b = 0; b < page.blocks().size(); ++b) {
        const int length = page.blocks().at(b).lengthFor(page.vehicleType());
        held << cycleBytes(length, 1.5f + 10.0f * float(b), c.filed.value(rig.idOf(b), -1));
        if (page.isAvailable(b))
            QVERIFY(rig.link.sim.setBlock(rig.idOf(b), held.last()));
    }
    // Blocks outside the batch are read by their buttons.
    for (int b = 0; b < page.blocks().size(); ++b) {
        if (page.isAvailable(b) && std::none_of(c.items.begin(), c.items.end(),
                         [&](const QPair<uint, int> &i) { return i.first == rig.idOf(b); })) {
            page.downloadBlock(b);
            QCOMPARE(rig.link.pump(), 1);
        }
    }

    LogTap log;
    rig.link.sent.clear();
    rig.runBatch(true);
    QCOMPARE(log.lines(), c.downloadLines);
    QCOMPARE(rig.link.sent.size(), c.items.size());
    for (int i = 0; i < c.items.size(); ++i) {
        const int b = blockWithId(page, c.items.at(i).first);
        QVERIFY2(b >= 0, qPrintable(QString::number(c.items.at(i).first, 16)));
        QCOMPARE(page.blocks().at(b).lengthFor(page.vehicleType()), c.items.at(i).second);
        QCOMPARE(rig.link.sent.at(i),
                 downloadRequest(rig.link.protocol(), c.items.at(i).first, page.vehicleType()));
    }
    for (int b = 0; b < page.blocks().size(); ++b)
        if (page.isAvailable(b))
            QCOMPARE(page.unit(b).kept, held.at(b));
    QCOMPARE(rig.tasks.done.size(), c.items.size());
    QVERIFY(rig.tasks.failed.isEmpty());

    // Upload all writes the batch's blocks back over a changed controller.
    for (const auto &item : c.items)
        QVERIFY(rig.link.sim.setBlock(item.first, QByteArray(item.second, '\0')));
    LogTap upload;
    rig.runBatch(false);
    QCOMPARE(upload.lines(), c.uploadLines);
    for (const auto &item : c.items)
        QCOMPARE(rig.link.sim.block(item.first), held.at(blockWithId(page, item.first)));

    // Both files bring every block into a fresh page.
    QDomDocument doc;
    QDomElement section = doc.createElement(QStringLiteral("MRConfiguation"));
    doc.appendChild(section);
    QDomElement element = doc.createElement(QLatin1String(c.xmlElement));
    section.appendChild(element);
    QVERIFY(page.exportToXml(element, doc));
    QJsonObject root;
    if (c.jsonObject) {
        QJsonObject own;
        QVERIFY(page.exportToJson(own));
        root.insert(QLatin1String(c.jsonObject), own);
    } else {
        QVERIFY(page.exportToJson(root));
    }
    for (bool json : {false, true}) {
        PageRig<Page> fresh(page.vehicleType(), 0, 7);
        fresh.page.refreshDeviceInfo(); // the same controller
        fresh.page.clearSyncState();
        const bool read = json ? fresh.page.importFromJson(root) : fresh.page.importFromXml(element);
        QVERIFY2(read, qPrintable(fresh.page.errorText));
        for (int b = 0; b < page.blocks().size(); ++b) {
            if (!page.isAvailable(b))
                continue;
            QCOMPARE(fresh.page.unit(b).kept, held.at(b));
            QCOMPARE(fresh.page.unit(b).working, held.at(b));
            QCOMPARE(fresh.page.unit(b).verNo, 1);
            QVERIFY(painted(fresh.page.template findChild<QWidget *>(page.blocks().at(b).group),
                            KrPrivateWidget::syncedColor()));
        }
    }
}

// The tags of an element's child elements, in order.
inline QStringList childNames(const QDomElement &e)
{
    QStringList out;
    for (QDomElement f = e.firstChildElement(); !f.isNull(); f = f.nextSiblingElement())
        out << f.tagName();
    return out;
}

// The rows a station switch governs follow it, shown either way, while
// `open` stays open; the block's fields travel either way: a download fills
// the governed editors and an upload sends what was read.
template <class Page>
void checkSwitchedRows(PageRig<Page> &rig, bool on, const QStringList &rows, const char *open, int block)
{
    Page &page = rig.page;
    for (const QString &name : rows) {
        QWidget *w = page.template findChild<QWidget *>(name);
        QVERIFY2(w, qPrintable(name));
        QCOMPARE(w->isEnabled(), on);
        QVERIFY(!w->isHidden());
    }
    QVERIFY(rig.template w<QWidget>(open)->isEnabled());

    const int length = page.blocks().at(block).lengthFor(page.vehicleType());
    const QByteArray bytes = floatBlock(length / 4, 1, 1);
    QVERIFY(rig.link.sim.setBlock(rig.idOf(block), bytes));
    page.downloadBlock(block);
    QCOMPARE(rig.link.pump(), 1);
    int governed = 0;
    for (const OvParamField &f : page.blocks().at(block).fields) {
        if (!rows.contains(f.editor))
            continue;
        ++governed;
        QCOMPARE(rig.template w<QDoubleSpinBox>(qPrintable(f.editor))->value(), double(floatAt(bytes, f.offset)));
    }
    QVERIFY(governed > 0);
    QVERIFY(rig.link.sim.setBlock(rig.idOf(block), QByteArray(length, '\0')));
    page.uploadBlock(block);
    QCOMPARE(rig.link.pump(), 1);
    QCOMPARE(rig.simBlock(block), bytes);
}

// The coloured readout of a chart of three series.
inline QString readoutOf(const QString &s1, const QString &s2, const QString &s3)
{
    return QStringLiteral(R"([<FONT COLOR="#FF0000">%1</FONT>, <FONT COLOR="#00FF00">%2</FONT>, <FONT COLOR="#0055FF">%3</FONT>])")
        .arg(s1, s2, s3);
}

// A snapshot refreshed by the high-rate record of `vehicle` (1 MR, 3 QP),
// whose area holds `bytes` at their offsets.
inline DispatchedTelemetryData snapshot(int vehicle, const QVector<QPair<int, QByteArray>> &bytes,
                                        bool ownKind = true)
{
    DispatchedTelemetryData d;
    quint8 *area = vehicle == 1 ? d.mrArea : d.qpArea;
    for (const auto &b : bytes)
        std::memcpy(area + b.first, b.second.constData(), size_t(b.second.size()));
    if (ownKind)
        d.source = vehicle == 1 ? DispatchedTelemetryData::MRHighRate : DispatchedTelemetryData::QPHighRate;
    else
        d.source = vehicle == 1 ? DispatchedTelemetryData::QPHighRate : DispatchedTelemetryData::MRHighRate;
    return d;
}

inline QByteArray i16(int v)
{
    QByteArray b(2, '\0');
    KrBytes::putI16(reinterpret_cast<uchar *>(b.data()), qint16(v));
    return b;
}

inline QByteArray i32(qint32 v)
{
    QByteArray b(4, '\0');
    KrBytes::putI32(reinterpret_cast<uchar *>(b.data()), v);
    return b;
}

inline QByteArray u8(int v)
{
    return QByteArray(1, char(uchar(v)));
}

} // namespace apptest

#endif // MRPAGECHECK_H
