#ifndef PAGERIG_H
#define PAGERIG_H

// One parameter page against the simulated controller in-process, wired the
// way its container wires it. A page suite is written on it:
//
//     apptest::PageRig<AssignCameraForm> rig(1, 23);   // MR, device code 23
//     rig.link.sim.setBlock(0x00F0, bytes);             // the controller's values
//     rig.click("btn_CameraInfoDownload");
//     rig.link.pump();                                  // request out, reply in
//     QCOMPARE(rig.w<QSpinBox>("spinBox_FocusTimeValue")->value(), 500);
//
// Suites derive from it for helpers of their page (and a title of their own).

#include "batchdriver.h"
#include "krprivatewidget.h"
#include "fakelink.h"
#include "ovstratelinstance.h"
#include "ovtwinklelabel.h"
#include "pagetestsupport.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QJsonObject>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtTest/QTest>
#include <QtXml/QDomDocument>
#include <QtWidgets/QAbstractButton>

#include <utility>

namespace apptest {

template <class Page>
class PageRig
{
public:
    // A device code other than 0 is the simulator's and, with firmware
    // 2.3.4, announced to the page as the connected controller's. Arguments
    // after the title go to the page's constructor after its looper.
    template <class... PageArgs>
    explicit PageRig(int vehicle, int deviceCode = 0, quint32 seed = 1,
                     const QString &title = QStringLiteral("Page"), PageArgs &&...pageArgs)
        : link(vehicle, deviceCode, seed),
          page(nullptr, &link.looper, std::forward<PageArgs>(pageArgs)...)
    {
        // As a container does: the advanced switch, the protocol, the title,
        // the looper registration and the batch handler.
        page.advancedFeature = OvStratelInstance::instance()->advancedFeature();
        page.setProtocol(link.protocol());
        page.setTitle(title);
        link.looper.registerHandler(&page);
        page.setTaskHandler(&tasks);
        if (deviceCode)
            announce(deviceCode);
    }

    // The connected controller as the process state knows it, then the
    // page's device-information refresh.
    void announce(int deviceCode, int major = 2, int minor = 3, int patch = 4)
    {
        setDevice(deviceCode, major, minor, patch);
        page.refreshDeviceInfo();
    }

    // A widget of the page's form by object name; a missing one ends the
    // test run with its name.
    template <class T> T *w(const char *name) const
    {
        T *widget = page.template findChild<T *>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }
    void click(const char *button) const { w<QAbstractButton>(button)->click(); }
    // The colour a lamp of the form shows.
    QColor lamp(const char *name) const { return w<OvTwinkleLabel>(name)->shownColor(); }
    // Clicks a button of a page whose actions count quick clicks at these
    // times (ms from the first), on a clock of the test's; the page's
    // clock is the system's again afterwards.
    void clickSeries(const char *button, const QList<int> &msFromFirst)
    {
        qint64 now = 0;
        page.setClock([&now] { return now; });
        for (int at : msFromFirst) {
            now = 5000000 + at;
            click(button);
        }
        page.setClock({});
    }

    // A package as the controller sends it: a leading subframe, then these.
    void receive(const QByteArray &subframes) { link.looper.dispatchPackage(packageOf(subframes), true); }

    // Every batch item of one direction, each answered before the next.
    void runBatch(bool download) { runBatchItems(page, link, download); }

    // Answers every request and lets the clock run until the page's walk is
    // over; false when it still runs after `ms`.
    bool settle(int ms = 5000)
    {
        QElapsedTimer t;
        t.start();
        do {
            link.pump();
            if (!page.walkRunning())
                return true;
            QTest::qWait(2);
        } while (t.elapsed() < ms);
        return false;
    }

    // A block's id on the connected controller, and its bytes there.
    uint idOf(int block, int record = 0) const { return page.blockId(block, record); }
    QByteArray simBlock(int block, int record = 0) const { return link.sim.block(idOf(block, record)); }

    FakeLink link;
    Page page;
    TaskRecorder tasks;
};

// A page's sections of the whole-set parameter file, in both forms: its XML
// element (named as its container names it) and its JSON object. Sections
// can be dropped before another page reads them.
struct PageFiles
{
    PageFiles(KrPrivateWidget &page, const QString &element)
    {
        xml = doc.createElement(element);
        doc.appendChild(xml);
        page.exportToXml(xml, doc);
        page.exportToJson(json);
    }
    // Drops a section from both forms.
    void remove(const QString &section)
    {
        xml.removeChild(xml.firstChildElement(section));
        json.remove(section);
    }
    // Drops entries (a set's records) from a section, in the form that has
    // a section of that name.
    void removeEntries(const QString &section, const QStringList &entries)
    {
        QDomElement e = xml.firstChildElement(section);
        for (const QString &entry : entries)
            e.removeChild(e.firstChildElement(entry));
        if (!json.contains(section))
            return;
        QJsonObject o = json.value(section).toObject();
        for (const QString &entry : entries)
            o.remove(entry);
        json.insert(section, o);
    }
    bool importInto(KrPrivateWidget &page, bool inJson) const
    {
        return inJson ? page.importFromJson(json) : page.importFromXml(xml);
    }

    QDomDocument doc;
    QDomElement xml;
    QJsonObject json;
};

// A data column "json" with a row for each file form.
inline void addFileFormRows()
{
    QTest::addColumn<bool>("json");
    QTest::newRow("XML") << false;
    QTest::newRow("JSON") << true;
}

} // namespace apptest

#endif // PAGERIG_H
