#ifndef EXTENSIONPAGECHECK_H
#define EXTENSIONPAGECHECK_H

// What the extension page suites share: one block of a page moved by hand
// and as its batch item against the in-process controller, with the exact
// log lines and boxes of each step; telemetry snapshots of the fixed-wing
// and quad-plane records with chosen bytes, and a chart's last values.

#include "apptestsupport.h"
#include "dispatchedtelemetrydata.h"
#include "pagerig.h"
#include "pagetestsupport.h"

#include "krbytes.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstring>

namespace apptest {

// A block, its buttons and the words its log lines name it by: `request`
// in the request lines, `downloaded` in the download results, `uploaded`
// in the upload result; `refusal` is its box text after a refused upload.
struct BlockCheck
{
    int block = 0;
    QByteArray downloadButton;
    QByteArray uploadButton;
    QString request;
    QString downloaded;
    QString uploaded;
    QString refusal;
};

// Refused before a read (box, nothing sent), read as its batch item (the
// block's own request, the item reported under the block's title), a reply
// one byte short failed, written back, refused by the controller (the box
// of the block). Call from a test function.
template <class Page> void checkBlock(PageRig<Page> &rig, const BlockCheck &c)
{
    const uint id = rig.idOf(c.block);
    LogTap log;
    DialogRecorder boxes;
    rig.click(c.uploadButton.constData());
    QCOMPARE(rig.link.pump(), 0);
    rig.page.setBatchMode(DownUpTaskItem::DownloadAll);
    rig.page.execute(true, c.block);
    QCOMPARE(rig.link.pump(), 1);
    rig.page.setBatchMode(DownUpTaskItem::Manual);
    QCOMPARE(rig.link.sent.last(), downloadRequest(rig.link.protocol(), id, rig.page.vehicleType()));
    QCOMPARE(rig.tasks.done, QStringList({rig.page.title + ": " + rig.page.blocks().at(c.block).titleKey}));
    rig.link.sim.setReplyFault(0xFD, SimController::ReplyFault::wrongLength(-1));
    rig.click(c.downloadButton.constData());
    rig.link.pump();
    rig.link.sim.setReplyFault(0xFD, SimController::ReplyFault());
    rig.click(c.uploadButton.constData());
    QCOMPARE(rig.link.pump(), 1);
    rig.link.sim.setUploadStatus(2);
    rig.click(c.uploadButton.constData());
    rig.link.pump();
    rig.link.sim.setUploadStatus(0);

    QCOMPARE(log.lines(), QStringList({"Upload " + c.request + "[Forbidden][Manual]",
                                       "Download " + c.request + "[Batch]",
                                       "Successful to download " + c.downloaded + "[Batch]",
                                       "Download " + c.request + "[Manual]",
                                       "Failed to download " + c.downloaded + "[Manual]",
                                       "Upload " + c.request + "[Permit][Manual]",
                                       "Successful to upload " + c.uploaded + "[Manual]",
                                       "Upload " + c.request + "[Permit][Manual]",
                                       "Failed to upload " + c.uploaded + "[Manual]"}));
    QCOMPARE(boxes.boxes.size(), 2);
    QCOMPARE(boxes.boxes.at(0).text, QStringLiteral("MsgMustSyncDataFirst"));
    QVERIFY2(boxes.boxes.at(1).text.startsWith(c.refusal), qPrintable(boxes.boxes.at(1).text));
}

using TelemetryBytes = QVector<QPair<int, QByteArray>>;

// A snapshot refreshed by the high-rate record of `vehicle` (2 FW, 3 QP),
// or (not own) by the other airframe's, both areas holding `bytes` at
// their offsets.
inline DispatchedTelemetryData airframeSnapshot(int vehicle, const TelemetryBytes &bytes, bool own = true)
{
    DispatchedTelemetryData d;
    for (const auto &b : bytes) {
        std::memcpy(d.fwArea + b.first, b.second.constData(), size_t(b.second.size()));
        std::memcpy(d.qpArea + b.first, b.second.constData(), size_t(b.second.size()));
    }
    const bool fw = (vehicle == 2) == own;
    d.source = fw ? DispatchedTelemetryData::FWHighRate : DispatchedTelemetryData::QPHighRate;
    return d;
}

inline QByteArray i16Bytes(int v)
{
    QByteArray b(2, '\0');
    KrBytes::putI16(reinterpret_cast<uchar *>(b.data()), qint16(v));
    return b;
}

// A chart's last values, series by series. Call from a test function.
inline void compareSeries(const QVector<double> &got, const QVector<double> &want, const QString &chart)
{
    QCOMPARE(got.size(), want.size());
    for (int s = 0; s < got.size(); ++s)
        QVERIFY2(std::fabs(got.at(s) - want.at(s)) < 1e-9,
                 qPrintable(QStringLiteral("%1 series %2: %3").arg(chart).arg(s + 1).arg(got.at(s))));
}

} // namespace apptest

Q_DECLARE_METATYPE(apptest::BlockCheck)

#endif // EXTENSIONPAGECHECK_H
