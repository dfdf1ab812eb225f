// The installation wizard's basic-flight-limits steps (fixed wing,
// multirotor, quad-plane) against the simulated controller: one walk over
// the step's blocks on one button pair, only the limit fields edited, every
// other byte carried, and the blocks read from a file the station's own
// pages wrote.

#include "apptestsupport.h"
#include "basicflightcaverfwform.h"
#include "basicflightcavermrform.h"
#include "basicflightcaverqpform.h"
#include "pagerig.h"
#include "basiccfgpageform.h"
#include "fwparacfgpageform.h"
#include "mrparacfgpageform.h"

#include "ovlogger.h"
#include "ovparamwalk.h"

#include <QtCore/QJsonDocument>
#include <QtWidgets/QDoubleSpinBox>
#include <QtTest/QtTest>

#include <memory>

namespace {

using namespace apptest;
using Kind = OvDialogService::Kind;

// Runs `f` on a rig of the step the wizard shows for the vehicle type.
template <class F> void withStep(int vehicle, F f, quint32 seed = 1)
{
    switch (vehicle) {
    case 1: {
        PageRig<BasicFlightCaverMRForm> rig(1, 0, seed);
        f(rig);
        break;
    }
    case 2: {
        PageRig<BasicFlightCaverFWForm> rig(2, 0, seed);
        f(rig);
        break;
    }
    default: {
        PageRig<BasicFlightCaverQPForm> rig(3, 0, seed);
        f(rig);
        break;
    }
    }
}

// The blocks of each step in transfer order.
QVector<uint> stepIds(int vehicle)
{
    switch (vehicle) {
    case 1: return {0x01, 0x14, 0x11, 0x13, 0x15};
    case 2: return {0x21, 0x33, 0x34, 0x32};
    default: return {0x81, 0x33, 0x34, 0x32, 0x14, 0x11, 0x13, 0x15};
    }
}

template <class Rig> QString text(Rig &rig, const char *id)
{
    return QCoreApplication::translate(rig.page.metaObject()->className(), id);
}

template <class Rig> bool downloaded(Rig &rig)
{
    rig.click("btn_Download");
    return rig.settle();
}

} // namespace

class TestBasicFlightCaver : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_suite.start(kQuickTimeouts));
    }

    // Download: one request per block in the step's order, each answered
    // before the next; every block then holds the controller's bytes.
    void downloadWalksEveryBlock_data() { addVehicleRows(); }
    void downloadWalksEveryBlock()
    {
        QFETCH(int, vehicle);
        withStep(vehicle, [&](auto &rig) {
            QVERIFY(!rig.page.paramSynced());
            rig.link.sent.clear();
            QVERIFY(downloaded(rig));
            QList<QByteArray> expected;
            for (uint id : stepIds(vehicle))
                expected << downloadRequest(rig.link.protocol(), id, vehicle);
            QCOMPARE(rig.link.sent, expected);
            for (int b = 0; b < rig.page.blocks().size(); ++b)
                QCOMPARE(rig.page.unit(b).kept, rig.simBlock(b));
            QVERIFY(rig.page.paramSynced());
        });
    }

    // An edit of one limit changes only its bytes of its block; every other
    // byte of every block goes back as read. The quad-plane's stick block
    // travels as its 44 bytes.
    void editChangesOnlyItsBytes_data()
    {
        QTest::addColumn<int>("vehicle");
        QTest::addColumn<QString>("editor");
        QTest::addColumn<uint>("id");
        QTest::addColumn<int>("offset");
        QTest::newRow("FW pitch limit") << 2 << "spinBox_YokeParaPitchLimitValue" << 0x21u << 0;
        QTest::newRow("FW min throttle") << 2 << "spinBox_AutoFlyThrMinValue" << 0x32u << 12;
        QTest::newRow("MR yaw-rate limit") << 1 << "spinBox_AutoFlyYawAngleVellimitValue" << 0x11u << 32;
        QTest::newRow("MR descent speed") << 1 << "spinBox_AutoFlyDescendVelMaxValue" << 0x13u << 20;
        QTest::newRow("QP pitch limit") << 3 << "spinBox_YokeParaPitchLimitValue" << 0x81u << 0;
        QTest::newRow("QP transition speed") << 3 << "spinBox_YokeParaQPTranVelValue" << 0x81u << 40;
        QTest::newRow("QP level speed") << 3 << "spinBox_AutoFlyLevelVelMaxValue" << 0x15u << 8;
    }
    void editChangesOnlyItsBytes()
    {
        QFETCH(int, vehicle);
        QFETCH(QString, editor);
        QFETCH(uint, id);
        QFETCH(int, offset);
        withStep(vehicle, [&](auto &rig) {
            QVERIFY(downloaded(rig));
            QMap<uint, QByteArray> before;
            for (uint b : stepIds(vehicle))
                before[b] = rig.link.sim.block(b);
            rig.template w<QDoubleSpinBox>(editor.toLatin1().constData())->setValue(12.5);
            rig.link.sent.clear();
            rig.click("btn_Upload");
            QVERIFY(rig.settle());
            QCOMPARE(rig.link.sent.size(), stepIds(vehicle).size());
            for (uint b : stepIds(vehicle)) {
                QByteArray want = before.value(b);
                if (b == id) {
                    const float v = 12.5f;
                    want.replace(offset, 4, reinterpret_cast<const char *>(&v), 4);
                }
                QCOMPARE(rig.link.sim.block(b), want);
            }
            if (vehicle == 3) {
                uchar len = 0;
                const QByteArray data = rig.link.sim.block(0x81);
                const uchar *p = rig.link.protocol()->uploadCtrlPara(
                    0x81, 3, reinterpret_cast<const uchar *>(data.constData()), 44, len);
                QCOMPARE(rig.link.sent.first(), QByteArray(reinterpret_cast<const char *>(p), len));
            }
        });
    }

    // A silent controller: the request and three resends, then the step's
    // failure line and a critical box naming the direction.
    void silenceGivesUp_data()
    {
        QTest::addColumn<int>("vehicle");
        QTest::addColumn<bool>("download");
        QTest::addColumn<QString>("line");
        QTest::newRow("FW download") << 2 << true << "Failed to download Basic Caver FW parameter[0x21]";
        QTest::newRow("FW upload") << 2 << false << "Failed to upload Yoke Mode FW parameter 0x21";
        QTest::newRow("MR download") << 1 << true << "Failed to download Basic Caver parameterparameter[0x1]";
        QTest::newRow("QP upload") << 3 << false << "Failed to upload Yoke Mode control parameter 0x81";
    }
    void silenceGivesUp()
    {
        QFETCH(int, vehicle);
        QFETCH(bool, download);
        QFETCH(QString, line);
        withStep(vehicle, [&](auto &rig) {
            if (!download)
                QVERIFY(downloaded(rig));
            rig.link.sim.setSilent(true);
            rig.link.sent.clear();
            LogTap log;
            DialogRecorder boxes;
            rig.click(download ? "btn_Download" : "btn_Upload");
            QVERIFY(rig.settle());
            QCOMPARE(rig.link.sent.size(), 4);
            QCOMPARE(QSet<QByteArray>(rig.link.sent.begin(), rig.link.sent.end()).size(), 1);
            QCOMPARE(boxes.boxes.size(), 1);
            QCOMPARE(boxes.boxes.first().kind, Kind::Critical);
            QCOMPARE(boxes.boxes.first().title, text(rig, "MsgInfomation"));
            QCOMPARE(boxes.boxes.first().text,
                     text(rig, download ? "MsgDownloadFailedTimeOut" : "MsgUploadFailedTimeOut"));
            QVERIFY2(log.lines().contains(line), qPrintable(log.lines().join('\n')));
            QVERIFY(rig.template w<QWidget>("btn_Download")->isEnabled());
        });
    }

    // A controller that refuses a block: it is sent four times and the
    // refusal is said as one, not as a time-out; the block keeps what the
    // controller holds.
    void refusalIsReported()
    {
        withStep(2, [&](auto &rig) {
            QVERIFY(downloaded(rig));
            const QByteArray held = rig.link.sim.block(0x21);
            rig.template w<QDoubleSpinBox>("spinBox_YokeParaRollLimitValue")->setValue(33);
            rig.link.sim.setUploadStatus(3);
            rig.link.sent.clear();
            DialogRecorder boxes;
            rig.click("btn_Upload");
            QVERIFY(rig.settle());
            QCOMPARE(rig.link.sent.size(), 4);
            QCOMPARE(boxes.boxes.size(), 1);
            QVERIFY(boxes.boxes.first().text != text(rig, "MsgUploadFailedTimeOut"));
            QVERIFY(boxes.boxes.first().text.contains(text(rig, "MsgYokeMode")));
            QCOMPARE(rig.page.unit(0).working, held);
        });
    }

    // No upload before every block was read: nothing is sent.
    void uploadBeforeReadRefused_data() { addVehicleRows(); }
    void uploadBeforeReadRefused()
    {
        QFETCH(int, vehicle);
        withStep(vehicle, [&](auto &rig) {
            rig.link.sent.clear();
            DialogRecorder boxes;
            rig.click("btn_Upload");
            rig.link.pump();
            QVERIFY(rig.link.sent.isEmpty());
            QCOMPARE(boxes.boxes.size(), 1);
            QCOMPARE(boxes.boxes.first().kind, Kind::Information);
            QCOMPARE(boxes.boxes.first().title, text(rig, "MsgInfo"));
            QCOMPARE(boxes.boxes.first().text, text(rig, "MsgMustDownloadFirst"));
        });
    }

    // A whole-set file written by the station's own pages (the RC page, the
    // fixed-wing and multirotor control pages, in their containers): every
    // block of the step is read from it, in XML and in JSON, with and
    // without the stick block's version; a file lacking one block reads the
    // others, reports the missing one and leaves the upload refused.
    void stationFile_data()
    {
        QTest::addColumn<int>("vehicle");
        QTest::addColumn<bool>("json");
        QTest::addColumn<QString>("drop"); // "" whole, "VerNo" the stick block's version, else a block
        for (int v : {1, 2, 3})
            for (bool json : {false, true}) {
                const QByteArray name = QByteArray::number(v) + (json ? " json" : " xml");
                QTest::newRow(name + " whole") << v << json << "";
                QTest::newRow(name + " no stick version") << v << json << "VerNo";
            }
        QTest::newRow("1 xml no VVel") << 1 << false << "VVel";
        QTest::newRow("2 json no FWAirSpeed") << 2 << true << "FWAirSpeed";
        QTest::newRow("3 xml no MRAttitude") << 3 << false << "MRAttitude";
        QTest::newRow("3 json no FWHeight") << 3 << true << "FWHeight";
    }
    void stationFile()
    {
        QFETCH(int, vehicle);
        QFETCH(bool, json);
        QFETCH(QString, drop);

        // The station's file, from a controller seeded apart from the step's,
        // its floats numbers (a file keeps no NaN payload).
        FakeLink source(vehicle, 0, 77);
        for (uint id : stepIds(vehicle)) {
            QByteArray bytes = source.sim.block(id);
            for (int k = 0; k + 4 <= bytes.size(); k += 4) {
                const float v = float(id) + 0.25f * float(k);
                bytes.replace(k, 4, reinterpret_cast<const char *>(&v), 4);
            }
            QVERIFY(source.sim.setBlock(id, bytes));
        }
        QDomDocument doc;
        QDomElement root = doc.createElement(QStringLiteral("GNCParameters"));
        doc.appendChild(root);
        QJsonObject top;
        // The containers of the RC page and the control pages, each under
        // the section the station's files give it.
        QVector<QPair<QString, KrPrivateWidget *>> containers = {
            {QStringLiteral("Basic"), new BasicCfgPageForm(nullptr, &source.looper, nullptr)}};
        if (vehicle != 2)
            containers.append({QStringLiteral("MRConfiguation"), new MRParaCfgPageForm(nullptr, &source.looper)});
        if (vehicle != 1)
            containers.append({QStringLiteral("FWConfiguation"), new FWParaCfgPageForm(nullptr, &source.looper)});
        for (const auto &c : containers) {
            std::unique_ptr<KrPrivateWidget> container(c.second);
            container->setTitle(c.first);
            runBatchItems(*dynamic_cast<DownUpTaskItem *>(container.get()), source, true);
            QDomElement section = doc.createElement(c.first);
            root.appendChild(section);
            QVERIFY(container->exportToXml(section, doc));
            container->exportToJson(top);
        }
        top = QJsonDocument::fromJson(QJsonDocument(top).toJson()).object();
        QVERIFY(doc.setContent(doc.toString()));
        root = doc.documentElement();

        // Where the stick block and the block to drop lie in each form.
        const QMap<QString, QString> xmlPaths = {
            {QStringLiteral("VerNo"), QStringLiteral("Basic/YokeMode/Info")},
            {QStringLiteral("VVel"), QStringLiteral("MRConfiguation/MRHeight/VVel")},
            {QStringLiteral("FWAirSpeed"), QStringLiteral("FWConfiguation/FWAirSpeed/FWAirSpeed")},
            {QStringLiteral("MRAttitude"), QStringLiteral("MRConfiguation/MRAttitude")},
            {QStringLiteral("FWHeight"), QStringLiteral("FWConfiguation/FWHeight/Height")}};
        QString missingTitle;
        if (drop == QLatin1String("VerNo")) {
            QDomElement e = root;
            for (const QString &step : xmlPaths.value(drop).split('/'))
                e = e.firstChildElement(step);
            QVERIFY(e.hasAttribute(QStringLiteral("VerNo")));
            e.removeAttribute(QStringLiteral("VerNo"));
            QJsonObject yoke = top.value(QStringLiteral("YokeMode")).toObject();
            QVERIFY(yoke.contains(QStringLiteral("VerNo")));
            yoke.remove(QStringLiteral("VerNo"));
            top.insert(QStringLiteral("YokeMode"), yoke);
        } else if (!drop.isEmpty()) {
            QDomElement e = root;
            for (const QString &step : xmlPaths.value(drop).split('/'))
                e = e.firstChildElement(step);
            QVERIFY(!e.isNull());
            e.parentNode().removeChild(e);
            QVERIFY(top.contains(drop));
            top.remove(drop);
        }

        withStep(vehicle, [&](auto &rig) {
            int missing = -1;
            for (int b = 0; b < rig.page.blocks().size(); ++b)
                if (!drop.isEmpty() && drop != QLatin1String("VerNo")
                    && (rig.page.blocks().at(b).jsonKey == drop))
                    missing = b;
            QVERIFY(drop.isEmpty() || drop == QLatin1String("VerNo") || missing >= 0);
            rig.page.errorText.clear();
            const bool ok = json ? rig.page.importFromJsonReport(top, true)
                                 : rig.page.importFromXmlReport(root, true);
            QCOMPARE(ok, missing < 0);
            for (int b = 0; b < rig.page.blocks().size(); ++b) {
                if (b == missing) {
                    QVERIFY(!rig.page.unit(b).hasData);
                    continue;
                }
                QVERIFY2(rig.page.unit(b).hasData, qPrintable(rig.page.blocks().at(b).key));
                QCOMPARE(rig.page.unit(b).kept, source.sim.block(rig.idOf(b)));
            }
            QCOMPARE(rig.page.paramSynced(), missing < 0);
            if (missing < 0)
                return;
            QVERIFY2(rig.page.errorText.contains(
                         text(rig, rig.page.blocks().at(missing).titleKey.toLatin1().constData())),
                     qPrintable(rig.page.errorText));
            DialogRecorder boxes;
            rig.link.sent.clear();
            rig.click("btn_Upload");
            rig.link.pump();
            QVERIFY(rig.link.sent.isEmpty());
            QCOMPARE(boxes.boxes.size(), 1);
            QCOMPARE(boxes.boxes.first().text, text(rig, "MsgMustDownloadFirst"));
        }, 5);
    }

    // The wizard's page stack is 824 x 562: the steps fit it.
    void stepsFitTheWizard_data() { addVehicleRows(); }
    void stepsFitTheWizard()
    {
        QFETCH(int, vehicle);
        withStep(vehicle, [&](auto &rig) {
            QCOMPARE(rig.page.size(), QSize(824, 562));
            for (QWidget *child : rig.page.template findChildren<QWidget *>())
                if (child->parentWidget() == &rig.page)
                    QVERIFY2(QRect(0, 0, 824, 562).contains(child->geometry()),
                             qPrintable(child->objectName()));
        });
    }

private:
    SuiteFixture m_suite;
};

QTEST_MAIN(TestBasicFlightCaver)
#include "test_basicflightcaver.moc"
