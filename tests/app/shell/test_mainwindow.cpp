// The main window against the simulated flight controller on 127.0.0.1, in a
// temporary working directory holding "sysconfig.xml": construction per
// vehicle type, the start of the link and the looper, the link-quality
// indicator, the status bar across a language switch, link recording, save
// on controller and the exit handshake. A rendering of the window per
// vehicle type is written to <build>/artifacts/mainwindow-<type>.png.

#include "apptestsupport.h"

#include "advancedcfgpageform.h"
#include "basiccfgpageform.h"
#include "calimagpageform.h"
#include "communicationcfgdialog.h"
#include "fwparacfgpageform.h"
#include "gncparaconfigmainwindow.h"
#include "gncverinfopageform.h"
#include "mrparacfgpageform.h"
#include "msglooper.h"
#include "otherinfopageform.h"
#include "ovdisplaypace.h"
#include "ovlogger.h"
#include "ovother2paramcfgpageform.h"
#include "ovpagecontainer.h"
#include "ovparampage.h"
#include "ovresources.h"
#include "ovstartup.h"
#include "ovstratelinstance.h"
#include "ovtelemetrypage.h"
#include "progressbar.h"
#include "signalstrengthwidget.h"

#include "krudpctrlconfig.h"
#include "pages/sim_telemetry.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTranslator>
#include <QtGui/QImage>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtTest/QtTest>
#include <QtXml/QDomDocument>

#include <algorithm>
#include <memory>

namespace {

using namespace apptest;

const char *typeName(int vehicle)
{
    switch (vehicle) {
    case 1: return "mr";
    case 2: return "fw";
    default: return "qp";
    }
}

// The logger opens its file once per process, at its first line: every
// window of this run writes into the file opened by initTestCase().
QString g_logPath;

QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// Good and bad bars lit in the link-quality indicator, read from its
// rendering (green rgb(0, 216, 0), red rgb(216, 0, 0)).
struct Bars
{
    int good = 0;
    int bad = 0;
};
Bars litBars(QWidget *indicator)
{
    const QImage img = indicator->grab().toImage().convertToFormat(QImage::Format_RGB32);
    Bars bars;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            if (qRed(p) == 0 && qGreen(p) == 216 && qBlue(p) == 0)
                ++bars.good;
            else if (qRed(p) == 216 && qGreen(p) == 0 && qBlue(p) == 0)
                ++bars.bad;
        }
    return bars;
}

// Remembers every style sheet a widget is given.
class StyleLog : public QObject
{
public:
    explicit StyleLog(QWidget *w) : m_widget(w) { w->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::StyleChange)
            sheets.append(m_widget->styleSheet());
        return false;
    }
    bool saw(const QString &part) const
    {
        for (const QString &s : sheets)
            if (s.contains(part))
                return true;
        return false;
    }
    QStringList sheets;

private:
    QWidget *m_widget;
};

// A working directory with the settings, the simulator and the window.
struct Station
{
    // settings: the whole "sysconfig.xml" (default: a UDP link to the
    // simulator); extra: elements added to the default one.
    explicit Station(int vehicle, const QByteArray &settings = QByteArray(),
                     const QByteArray &formConfig = QByteArray(),
                     const QByteArray &extra = QByteArray())
        : stationPort(testports::claimUdpPort()), sim(vehicle, stationPort)
    {
        ovInitResources();
        QByteArray config = settings;
        if (config.isEmpty()) {
            config = sysconfigXml(vehicle, sim.port(), stationPort);
            config.replace("</config>", extra + "</config>");
        }
        writeFile(work.path() + "/sysconfig.xml", config);
        if (!formConfig.isEmpty())
            writeFile(work.path() + "/gncctrlparaformconfig.xml", formConfig);
        OvStratelInstance::instance()->setFirmwareType(vehicle);
        OvStratelInstance::instance()->setFirmwareVersion(tVer{});
        logStart = QFileInfo(g_logPath).size();
        window.reset(new GNCParaConfigMainWindow);
        window->show();
    }
    ~Station()
    {
        // Whatever a test left open: the window ends its looper itself.
        window.reset();
    }

    template <class T> T *w(const char *name) const
    {
        return window->findChild<T *>(QString::fromLatin1(name));
    }
    CommunicationCfgDialog *linkDialog() const
    {
        return window->findChild<CommunicationCfgDialog *>();
    }
    // What this station logged.
    QString operationLog() const { return QString::fromUtf8(readAll(g_logPath).mid(int(logStart))); }
    // The link is up and the looper service started.
    bool waitForService(int ms = 5000)
    {
        return waitFor([this] { return window->isLooperStarted(); }, ms);
    }

    TempWorkDir work;
    DialogRecorder boxes{QMessageBox::Yes};
    quint16 stationPort;
    SimPeer sim;
    qint64 logStart = 0;
    std::unique_ptr<GNCParaConfigMainWindow> window;
};

// Stands for the live telemetry page: the snapshot signal only.
class TelemetrySource : public QObject
{
    Q_OBJECT
signals:
    void readyDispatchTelemetry(DispatchedTelemetryData &data);
};

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void constructionPerVehicleType_data();
    void constructionPerVehicleType();
    void otherVehicleType();
    void liveTelemetryOverUdp_data();
    void liveTelemetryOverUdp();
    void pageContainers_data();
    void pageContainers();
    void badFramesCountAsBad();
    void missingLinkSettingsGetDefaults();
    void languageSwitchKeepsStatusBarValues();
    void languageMenuOffersFoundFiles_data();
    void languageMenuOffersFoundFiles();
    void statusBarThresholds_data();
    void statusBarThresholds();
    void statusBarOutputsOfTheVehicleType_data();
    void statusBarOutputsOfTheVehicleType();
    void linkRecording();
    void saveOnController();
    void saveReplyOnlyAfterTheLeadingSubframe();
    void exitQuestion();
    void closeButtonSavesLanguage_data();
    void closeButtonSavesLanguage();
    void autoRecordFromStartUp();
    void spaceBarIsSwallowed();

private:
    QTemporaryDir m_logDir;
};

void TestMainWindow::initTestCase()
{
    QVERIFY(m_logDir.isValid());
    g_logPath = m_logDir.path() + "/log/Opr/test_Opr.log";
    OVLogger::instance()->setFileName(g_logPath);
    OVLogger::instance()->info(true, "main window tests");
    QVERIFY(QFileInfo::exists(g_logPath));
}

void TestMainWindow::constructionPerVehicleType_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<QString>("logTag");
    QTest::newRow("MR") << 1 << "Orvane_Mr_Opr-";
    QTest::newRow("FW") << 2 << "Orvane_Fw_Opr-";
    QTest::newRow("QP") << 3 << "Orvane_Qp_Opr-";
}

void TestMainWindow::constructionPerVehicleType()
{
    QFETCH(int, vehicle);
    QFETCH(QString, logTag);
    Station s(vehicle);
    QVERIFY(s.sim.started);
    GNCParaConfigMainWindow &w = *s.window;

    // The operation log of this window, opened with its start line.
    QVERIFY(OVLogger::instance()->fileName().startsWith(s.work.path() + "/log/Opr/" + logTag));
    QVERIFY(s.operationLog().contains("Orvane Stratel[V2.3.1.81] service start!"));

    // Content guide and page stack: one row per built container, in guide
    // order; the basic container is row 0 and shown.
    QVector<const GNCParaConfigMainWindow::ContainerRow *> expected;
    for (const auto &row : GNCParaConfigMainWindow::containers())
        if (row.factory && GNCParaConfigMainWindow::rowApplies(row, vehicle))
            expected.append(&row);
    std::sort(expected.begin(), expected.end(),
              [](auto *a, auto *b) { return a->guideOrder < b->guideOrder; });
    auto *guide = s.w<QListWidget>("listWidget_contentGuide");
    QVERIFY(guide);
    QCOMPARE(guide->count(), expected.size());
    QCOMPARE(w.pages()->count(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(w.pages()->widget(i), static_cast<QWidget *>(w.containerPage(expected.at(i)->id)));
        QCOMPARE(guide->item(i), w.containerItem(expected.at(i)->id));
        QVERIFY(!guide->item(i)->icon().availableSizes().isEmpty());
    }
    auto *basic = qobject_cast<BasicCfgPageForm *>(w.pages()->widget(0));
    QVERIFY(basic);
    QCOMPARE(w.containerPage(GNCParaConfigMainWindow::BasicContainer),
             static_cast<KrPrivateWidget *>(basic));
    QCOMPARE(w.batchContainer(0), static_cast<DownUpTaskItem *>(basic));
    QCOMPARE(guide->currentRow(), 0);
    QCOMPARE(w.pages()->currentIndex(), 0);
    QCOMPARE(basic->title, QStringLiteral("MsgPageBasic"));
    // Containers that do not exist for the type (or are not built) are null.
    if (vehicle == 1)
        QVERIFY(!w.containerPage(GNCParaConfigMainWindow::FWContainer));
    if (vehicle == 2)
        QVERIFY(!w.containerPage(GNCParaConfigMainWindow::MRContainer));

    // The link dialog opened the configured link; the looper service starts
    // 500 ms after the link is up.
    CommunicationCfgDialog *dialog = s.linkDialog();
    QVERIFY(dialog);
    QElapsedTimer sinceOpen;
    bool startedAtOpen = true;
    QObject::connect(dialog, &CommunicationCfgDialog::startReceiveData, &w, [&] {
        if (!sinceOpen.isValid()) {
            sinceOpen.start();
            startedAtOpen = w.isLooperStarted();
        }
    });
    QTRY_VERIFY_WITH_TIMEOUT(sinceOpen.isValid(), 5000);
    QVERIFY(!startedAtOpen);
    QVERIFY(s.waitForService());
    QVERIFY2(sinceOpen.elapsed() >= 480, qPrintable(QString::number(sinceOpen.elapsed())));
    QVERIFY(w.msgLooper()->isRunning());
    QVERIFY(w.msgLooper()->isLinkOpen());

    // Telemetry lights the link-quality indicator green, never red.
    auto *indicator = s.w<SignalStrengthWidget>("SswdownloaderWidget");
    QVERIFY(indicator);
    QTRY_VERIFY_WITH_TIMEOUT(litBars(indicator).good > 0, 5000);
    QCOMPARE(litBars(indicator).bad, 0);

    // Bars of the vehicle type only.
    QCOMPARE(s.w<QLabel>("label_rolllabel")->isVisible(), vehicle != 2);
    QCOMPARE(s.w<QLabel>("label_AILLabel")->isVisible(), vehicle != 1);

    // As main() hands the window over: the application title per type.
    QTranslator translator;
    QMap<QString, QString> files;
    w.setTranslator(&translator, &files);
    w.setLanguage(QStringLiteral("en_US"));
    const QString title = QStringLiteral("Orvane MsgSoftwareName ")
        + (vehicle == 1 ? "LabMR" : vehicle == 2 ? "LabFW" : "LabQP");
    QCOMPARE(w.windowTitle(), title);
    QCOMPARE(s.w<QLabel>("label_appName")->text(), title);

    // The window as the operator sees it, in English when the compiled
    // translation is at hand.
    QTranslator english;
    const QString qm = QCoreApplication::applicationDirPath() + "/stratel_en_US.qm";
    if (english.load(qm)) {
        QCoreApplication::installTranslator(&english);
        w.setLanguage(QStringLiteral("en_US"));
    }
    const QString artifacts = QCoreApplication::applicationDirPath() + "/../artifacts";
    QDir().mkpath(artifacts);
    const QImage shot = w.grab().toImage();
    QCoreApplication::removeTranslator(&english);
    QCOMPARE(shot.size(), QSize(1000, 700));
    QVERIFY(shot.save(artifacts + QStringLiteral("/mainwindow-%1.png").arg(typeName(vehicle))));
}

void TestMainWindow::pageContainers_data()
{
    addVehicleRows();
}

void TestMainWindow::pageContainers()
{
    // The page containers of the vehicle type, titled, in the guide and in
    // the batch order; a telemetry page's snapshots reach each of them; the
    // parameter files of their (still empty) tabs go out and come back.
    QFETCH(int, vehicle);
    Station s(vehicle);
    GNCParaConfigMainWindow &w = *s.window;
    using W = GNCParaConfigMainWindow;
    const bool mr = vehicle != 2, fw = vehicle != 1;
    auto *advanced = qobject_cast<AdvancedCfgPageForm *>(w.containerPage(W::AdvancedContainer));
    auto *mrTab = qobject_cast<MRParaCfgPageForm *>(w.containerPage(W::MRContainer));
    auto *fwTab = qobject_cast<FWParaCfgPageForm *>(w.containerPage(W::FWContainer));
    auto *extension =
        qobject_cast<OvOther2ParamCfgPageForm *>(w.containerPage(W::ExtensionContainer));
    QVERIFY(advanced && extension);
    QCOMPARE(mrTab != nullptr, mr);
    QCOMPARE(fwTab != nullptr, fw);
    QCOMPARE(advanced->title, QStringLiteral("MsgPageAdvanced"));
    QCOMPARE(extension->title, QStringLiteral("MsgPageOhterParam"));
    QCOMPARE(w.batchContainer(1), static_cast<DownUpTaskItem *>(advanced));
    QCOMPARE(w.batchContainer(4), static_cast<DownUpTaskItem *>(extension));
    QList<OvPageContainer *> tabs{advanced, extension};
    if (mrTab) {
        QCOMPARE(mrTab->title, QStringLiteral("MsgPageMR"));
        QCOMPARE(w.batchContainer(3), static_cast<DownUpTaskItem *>(mrTab));
        tabs << mrTab;
    }
    if (fwTab) {
        QCOMPARE(fwTab->title, QStringLiteral("MsgPageFW"));
        QCOMPARE(w.batchContainer(2), static_cast<DownUpTaskItem *>(fwTab));
        tabs << fwTab;
    }
    for (OvPageContainer *tab : qAsConst(tabs))
        QCOMPARE(tab->builtVehicleType(), vehicle);
    for (W::Container id : {W::AdvancedContainer, W::MRContainer, W::FWContainer,
                            W::ExtensionContainer})
        QCOMPARE(w.containerItem(id) != nullptr, w.containerPage(id) != nullptr);

    TelemetrySource telemetry;
    w.setTelemetrySource(&telemetry);
    w.setTelemetrySource(&telemetry); // connected once only
    QMap<OvPageContainer *, int> relayed;
    for (OvPageContainer *tab : qAsConst(tabs))
        connect(tab, &OvPageContainer::readyDispatchTelemetry, this,
                [&relayed, tab](DispatchedTelemetryData &d) { relayed[tab] += d.source; });
    DispatchedTelemetryData data;
    data.source = DispatchedTelemetryData::FWHighRate;
    emit telemetry.readyDispatchTelemetry(data);
    for (OvPageContainer *tab : qAsConst(tabs))
        QCOMPARE(relayed.value(tab), 8);

    // A new controller version reaches the tabs of parameter pages in one
    // order, whatever their order in the window.
    {
        QObject recorder;
        QList<int> refreshed;
        for (int id = 0; id < W::ContainerCount; ++id)
            if (auto *tab = qobject_cast<OvPageContainer *>(w.containerPage(W::Container(id))))
                connect(tab, &OvPageContainer::deviceInfoRefreshed, &recorder,
                        [&refreshed, id] { refreshed << id; });
        w.onUpdateGNCVerType();
        QList<int> order{W::BasicContainer, W::AdvancedContainer, W::ExtensionContainer};
        if (mr)
            order << W::MRContainer;
        if (fw)
            order << W::FWContainer;
        QCOMPARE(refreshed, order);
    }

    // The information tab has read the controller's version and build time
    // (the key of a parameter file, asked for once the link is up).
    auto *info = qobject_cast<OtherInfoPageForm *>(w.containerPage(W::InformationContainer));
    QVERIFY(info && s.waitForService());
    GNCVerInfoPageForm *version = info->versionPage();
    QVERIFY(version);
    QElapsedTimer asked;
    asked.start();
    while (version->buildTimeText().isEmpty() && asked.elapsed() < 10000) {
        info->onGetVersionType();
        version->requestBuildTime();
        QTest::qWait(200);
    }
    QTRY_VERIFY(!version->versionText().isEmpty());

    // Before a download the pages have nothing to give back (the main road
    // suite runs the whole round trip): the export says its file holds no
    // values for their blocks, so the import takes nothing, fails nothing and
    // names them, a line for each block of every tab with parameter pages
    // (each block the export named among them). The JSON file names the
    // background list's blocks too, those no page shows by their own title
    // with their id after it.
    int tabsWithPages = 1;
    for (OvPageContainer *tab : qAsConst(tabs))
        if (!tab->findChildren<OvParamPage *>().isEmpty())
            ++tabsWithPages;
    for (const char *name : {"set.xml", "set.json"}) {
        const QString path = s.work.path() + QLatin1Char('/') + QLatin1String(name);
        QString file = path;
        emit w.exportParaToFile(file);
        QStringList exported = s.boxes.boxes.last().text.split(QLatin1Char('\n'));
        QCOMPARE(exported.takeFirst(), QStringLiteral("MsgExportParameterDone ") + path);
        QCOMPARE(exported.takeFirst(), QStringLiteral("MsgExportNeverRead"));
        QVERIFY2(exported.size() > tabsWithPages, qPrintable(exported.join('\n')));
        const QStringList backgroundOnly =
            exported.filter(QRegularExpression(QStringLiteral("^MsgBkg\\w+ \\(0x[0-9A-F]{4}\\)$")));
        QCOMPARE(!backgroundOnly.isEmpty(), QByteArray(name).endsWith(".json"));
        file = path;
        // With the serial ports (an import passes over them unless asked).
        OvStratelInstance::instance()->importSerialParam = true;
        emit w.importParaFromFile(file, true);
        OvStratelInstance::instance()->importSerialParam = false;
        auto *errors = w.findChild<QMessageBox *>();
        QVERIFY(!errors || !errors->isVisible());
        const QString text = s.boxes.boxes.last().text;
        QVERIFY2(text.startsWith(QStringLiteral("MsgImportParameterDone %1\nMsgImportNoValuesInFile\n").arg(path)),
                 qPrintable(text));
        // An XML file holds no background block: those it names as not in
        // XML files.
        QCOMPARE(text.contains(QStringLiteral("\nMsgImportNotInXml\n")), QByteArray(name).endsWith(".xml"));
        QVERIFY2(text.count(QLatin1Char('\n')) > tabsWithPages, qPrintable(text));
        const QStringList imported = text.split(QLatin1Char('\n'));
        for (const QString &line : qAsConst(exported))
            QVERIFY2(imported.contains(line), qPrintable(line));
    }
    QDomDocument xml;
    QFile saved(s.work.path() + "/set.xml");
    QVERIFY(saved.open(QIODevice::ReadOnly) && xml.setContent(&saved));
    const QDomElement root = xml.documentElement();
    QVERIFY(!root.firstChildElement("Advanced").isNull());
    QCOMPARE(!root.firstChildElement("MRConfiguation").isNull(), mr);
    QCOMPARE(!root.firstChildElement("FWConfiguation").isNull(), fw);
}

void TestMainWindow::liveTelemetryOverUdp_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<QString>("airspeed");
    QTest::newRow("MR") << 1 << "LabCorrectedAirspeed: 0.00 m/s";
    QTest::newRow("FW") << 2 << "LabCorrectedAirspeed: 22.00 m/s";
    QTest::newRow("QP") << 3 << "LabCorrectedAirspeed: 22.00 m/s";
}

void TestMainWindow::liveTelemetryOverUdp()
{
    // The one telemetry page, built before the containers and listed last:
    // the simulator's telemetry reaches the page, the status bar, the
    // control tab's snapshot relay and the calibration page's compass state.
    QFETCH(int, vehicle);
    Station s(vehicle);
    GNCParaConfigMainWindow &w = *s.window;
    using W = GNCParaConfigMainWindow;
    auto *page = qobject_cast<OvTelemetryPage *>(w.containerPage(W::TelemetryContainer));
    QVERIFY(page);
    QCOMPARE(page->layout().vehicleType, vehicle);
    QCOMPARE(w.findChildren<TelemetryWidget *>().size(), 1);
    QCOMPARE(w.pages()->widget(w.pages()->count() - 1), static_cast<QWidget *>(page));
    QVERIFY(!w.containerTask(W::TelemetryContainer));

    // The multirotor tab on a multirotor and a quad-plane.
    auto *controlTab = qobject_cast<OvPageContainer *>(w.containerPage(vehicle == 2 ? W::FWContainer
                                                                                   : W::MRContainer));
    QVERIFY(controlTab);
    QList<int> sources;
    connect(controlTab, &OvPageContainer::readyDispatchTelemetry, this,
            [&sources](DispatchedTelemetryData &d) { sources << d.source; });
    QVERIFY(s.waitForService());

    QTRY_COMPARE_WITH_TIMEOUT(s.w<QLabel>("label_navigationmode")->text(), QStringLiteral("LabNavMode: GPS"),
                              5000);
    QTRY_COMPARE_WITH_TIMEOUT(s.w<QLabel>("label_statelliteNum")->text(),
                              QStringLiteral("LabSatelliteNum: 16"), 5000);
    QFETCH(QString, airspeed);
    QCOMPARE(s.w<QLabel>("label_correctedAirspeed")->text(), airspeed);
    // The extended record's voltage and height over the ground level.
    QTRY_COMPARE_WITH_TIMEOUT(s.w<QLabel>("label_voltage")->text(), QStringLiteral("LabVoltage: 25.20 V"),
                              5000);
    QVERIFY(s.w<QLabel>("label_relativeAltitude")->text().startsWith("LabRelAlt: "));
    QVERIFY(!s.w<QLabel>("label_relativeAltitude")->text().startsWith("LabRelAlt: 0.00"));

    // Off screen the page only takes the records; on screen it shows moving
    // values, the blocks behind the record on each tab.
    auto text = [page](const char *name) { return page->findChild<QLineEdit *>(name)->text(); };
    QVERIFY(text("lineEdit_LinkCounterValue").isEmpty());
    w.pages()->setCurrentWidget(page);
    QTRY_VERIFY_WITH_TIMEOUT(!text("lineEdit_LinkCounterValue").isEmpty(), 3000);
    const QString counters = text("lineEdit_LinkCounterValue");
    QTRY_VERIFY_WITH_TIMEOUT(text("lineEdit_LinkCounterValue") != counters, 3000);
    QTRY_VERIFY_WITH_TIMEOUT(!text("lineEdit_SBSOCValue").isEmpty(), 5000);
    page->findChild<QTabWidget *>(QStringLiteral("tabWidget_Tel"))->setCurrentIndex(1);
    QTRY_VERIFY_WITH_TIMEOUT(!text("lineEdit_ExGPSAlt").isEmpty() && !text("lineEdit_GPSAddVoyage").isEmpty(),
                             5000);
    QVERIFY(sources.contains(vehicle == 1 ? 0 : vehicle == 2 ? 8 : 4));
    QVERIFY(sources.contains(vehicle == 1 ? 1 : vehicle == 2 ? 9 : 5));

    // An external compass coming online reaches the calibration page.
    auto *calibration = qobject_cast<CaliMagPageForm *>(w.containerPage(W::CalibrationContainer));
    QVERIFY(calibration);
    QTRY_COMPARE_WITH_TIMEOUT(calibration->compassState, 1, 3000);
    SimTelemetryPage::setExternalCompass(s.sim.controller, true);
    QTRY_COMPARE_WITH_TIMEOUT(calibration->compassState, 2, 3000);
}

void TestMainWindow::otherVehicleType()
{
    // A type the station has no protocol for: the window still comes up,
    // with no multirotor or fixed-wing container and no actuator bars, and
    // its operation log carries the type in two hexadecimal digits.
    ovInitResources();
    TempWorkDir work;
    DialogRecorder boxes(QMessageBox::Yes);
    writeFile(work.path() + "/sysconfig.xml", sysconfigXml(10, 0, 0, 1));
    OvStratelInstance::instance()->setFirmwareType(10);
    GNCParaConfigMainWindow w;
    QVERIFY(OVLogger::instance()->fileName().startsWith(work.path() + "/log/Opr/Orvane_0a_Opr-"));
    QCOMPARE(w.vehicleType(), 10);
    QVERIFY(!w.containerPage(GNCParaConfigMainWindow::MRContainer));
    QVERIFY(!w.containerPage(GNCParaConfigMainWindow::FWContainer));
    // Only the RC receiver test, built for every type, has bars.
    for (const ProgressBar *bar : w.findChildren<ProgressBar *>()) {
        const QWidget *p = bar->parentWidget();
        while (p && !p->inherits("YokeTestForm"))
            p = p->parentWidget();
        QVERIFY2(p, qPrintable(bar->objectName()));
    }
    w.show();
    QTest::qWait(100);
}

void TestMainWindow::badFramesCountAsBad()
{
    Station s(1);
    s.sim.controller.setCorruptRate(1.0);
    QVERIFY(s.waitForService());
    auto *indicator = s.w<SignalStrengthWidget>("SswdownloaderWidget");
    // Every frame fails its check: the indicator shows bad bars only.
    QTRY_VERIFY_WITH_TIMEOUT(litBars(indicator).bad > 0, 5000);
    QCOMPARE(litBars(indicator).good, 0);

    // Good frames again: green comes back and red goes.
    s.sim.controller.setCorruptRate(0.0);
    QTRY_VERIFY_WITH_TIMEOUT(litBars(indicator).good > 0 && litBars(indicator).bad == 0, 5000);

    // Silence: all bars grey within about a second.
    s.sim.controller.setSilent(true);
    QTRY_VERIFY_WITH_TIMEOUT(litBars(indicator).good == 0 && litBars(indicator).bad == 0, 3000);
}

void TestMainWindow::missingLinkSettingsGetDefaults()
{
    // A settings file without a link section.
    const QByteArray settings = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                "<config default_ui=\"0\"><protocol type=\"1\"/></config>\n";
    Station s(1, settings);
    const KrConfigLib &cfg = s.window->settings();
    QCOMPARE(cfg.ctrlType, 0);
    auto *udp = dynamic_cast<KrUdpCtrlConfig *>(cfg.ctrlConfig);
    QVERIFY(udp);
    QCOMPARE(udp->hostPort, KrUdpCtrlConfig().hostPort);
    // No address to open: the dialog refuses with a box, nothing starts.
    QTRY_VERIFY_WITH_TIMEOUT(!s.boxes.boxes.isEmpty(), 3000);
    QTest::qWait(700);
    QVERIFY(!s.window->isLooperStarted());
    QVERIFY(!s.window->msgLooper()->isLinkOpen());
}

// A key item as the telemetry page hands it over, drawn as the display
// clock's next tick draws it.
static void showKeyItem(GNCParaConfigMainWindow &w, TelemetryKeyItem &item)
{
    w.onUpdateBottomItem(item);
    OvDisplayPace::drawWaiting();
}

void TestMainWindow::languageSwitchKeepsStatusBarValues()
{
    Station s(3);
    GNCParaConfigMainWindow &w = *s.window;
    QTranslator translator;
    QMap<QString, QString> files; // no translation files: the ids show
    w.setTranslator(&translator, &files);
    w.setLanguage(QStringLiteral("en_US"));

    TelemetryKeyItem item;
    item.navStatus = 1;
    item.satelliteCount = 12;
    item.airspeed = 2150;          // 21.50 m/s
    item.voltage = 2512;           // 25.12 V
    item.relativeAltitude = 1500;  // 1.50 m
    item.controllerMode = 3;
    qstrncpy(item.modeName, "Auto", sizeof item.modeName);
    item.mrOutputs[0] = 150;
    item.fwOutputs[0] = 0;
    item.mrOutputs[3] = 201;
    item.duration = 3723;
    showKeyItem(w, item);

    const char *labels[] = {"label_navigationmode", "label_statelliteNum",
                            "label_yokeControlMode", "label_voltage",
                            "label_relativeAltitude", "label_correctedAirspeed",
                            "label_ActuatorDurationValue"};
    QStringList before;
    for (const char *name : labels)
        before << s.w<QLabel>(name)->text();
    QCOMPARE(before.at(0), QStringLiteral("LabNavMode: GPS"));
    QCOMPARE(before.at(1), QStringLiteral("LabSatelliteNum: 12"));
    QCOMPARE(before.at(2), QStringLiteral("LabRCMode: Auto"));
    QCOMPARE(before.at(3), QStringLiteral("LabVoltage: 25.12 V"));
    QCOMPARE(before.at(4), QStringLiteral("LabRelAlt: 1.50 m"));
    QCOMPARE(before.at(5), QStringLiteral("LabCorrectedAirspeed: 21.50 m/s"));
    QCOMPARE(before.at(6), QStringLiteral("01:02:03"));

    auto *guide = s.w<QListWidget>("listWidget_contentGuide");
    const QImage::Format format = QImage::Format_ARGB32_Premultiplied;
    const QImage cn = QImage(QStringLiteral(":/images/contentguide/basicconfig-widget-icon-cn.png"))
                          .convertToFormat(format);
    const QImage en = QImage(QStringLiteral(":/images/contentguide/basicconfig-widget-icon-en.png"))
                          .convertToFormat(format);
    QVERIFY(!en.isNull() && cn != en);
    auto shownIcon = [&] {
        return guide->item(0)->icon().pixmap(en.size()).toImage().convertToFormat(format);
    };
    QCOMPARE(shownIcon(), en);

    for (const QString &code : {QStringLiteral("zh_CN"), QStringLiteral("en_US")}) {
        if (code == QLatin1String("zh_CN"))
            w.onActionChineseTriggered();
        else
            w.onActionEnglishTriggered();
        QCOMPARE(w.currentLanguage(), code);
        QStringList after;
        for (const char *name : labels)
            after << s.w<QLabel>(name)->text();
        QCOMPARE(after, before);
        QCOMPARE(shownIcon(), code == QLatin1String("zh_CN") ? cn : en);
        QCOMPARE(s.w<QPushButton>("btn_changeLaguage")->layoutDirection(),
                 code == QLatin1String("zh_CN") ? Qt::RightToLeft : Qt::LeftToRight);
    }
}

void TestMainWindow::languageMenuOffersFoundFiles_data()
{
    QTest::addColumn<QStringList>("files");    // codes with a file stratel_<code>.qm
    QTest::addColumn<QString>("saved");        // the choice in sysconfig-language.xml
    QTest::addColumn<QStringList>("offered");  // the language menu's entries
    QTest::addColumn<QString>("language");     // the language in use

    QTest::newRow("English only") << QStringList{"en_US"} << "en_US" << QStringList{"English"}
                                  << "en_US";
    QTest::newRow("a second file") << QStringList{"en_US", "zh_CN"} << "en_US"
                                   << QStringList{QStringLiteral("中文"), "English"} << "en_US";
    QTest::newRow("saved language without a file")
        << QStringList{"en_US"} << "zh_CN" << QStringList{"English"} << "en_US";
}

void TestMainWindow::languageMenuOffersFoundFiles()
{
    QFETCH(QStringList, files);
    QFETCH(QString, saved);
    QFETCH(QStringList, offered);
    QFETCH(QString, language);

    Station s(1);
    // The English translation stands in for every file (a test file for
    // Chinese: only its presence matters).
    const QString english = QCoreApplication::applicationDirPath() + "/stratel_en_US.qm";
    for (const QString &code : files)
        QVERIFY(QFile::copy(english, s.work.path() + "/stratel_" + code + ".qm"));
    QVERIFY(writeFile(s.work.path() + "/sysconfig-language.xml",
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config><ctrl language=\""
                          + saved.toLatin1() + "\" isset=\"1\"/></config>\n"));

    // As main() starts the station.
    QTranslator translator;
    QMap<QString, QString> languageFiles;
    QString chosen = readLanguageSetting();
    QCOMPARE(chosen, saved);
    QVERIFY(installTranslation(&translator, &languageFiles, chosen));
    GNCParaConfigMainWindow &w = *s.window;
    w.setTranslator(&translator, &languageFiles);
    w.setLanguage(chosen);

    QCOMPARE(w.currentLanguage(), language);
    QCOMPARE(w.windowTitle(), QStringLiteral("Orvane Stratel UAV MR"));
    QMenu *help = s.w<QPushButton>("btn_Help")->menu();
    QVERIFY(help);
    QMenu *languages = nullptr;
    for (QAction *a : help->actions())
        if (a->menu() && a->isVisible())
            languages = a->menu();
    QVERIFY(languages);
    QStringList shown;
    for (QAction *a : languages->actions())
        if (a->isVisible())
            shown << a->text();
    QCOMPARE(shown, offered);
    // The pictures follow the language in use.
    auto *guide = s.w<QListWidget>("listWidget_contentGuide");
    const QImage en = QImage(":/images/contentguide/basicconfig-widget-icon-en.png")
                          .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(guide->item(0)->icon().pixmap(en.size()).toImage().convertToFormat(en.format()), en);

    // Closing through the close button saves the language in use.
    {
        DialogRecorder no(QMessageBox::No);
        s.w<QPushButton>("btn_close")->click();
    }
    QCOMPARE(readLanguageSetting(), language);
    QCoreApplication::removeTranslator(&translator);
}

void TestMainWindow::statusBarThresholds_data()
{
    QTest::addColumn<int>("voltage"); // 0.01 V
    QTest::addColumn<QString>("colour");
    QTest::newRow("above upper") << 2201 << "rgb(119, 208, 66)";
    QTest::newRow("equal upper") << 2200 << "rgb(255, 255, 127)";
    QTest::newRow("between") << 2000 << "rgb(255, 255, 127)";
    QTest::newRow("equal lower") << 1800 << "rgb(219, 83, 37)";
    QTest::newRow("below lower") << 1000 << "rgb(219, 83, 37)";
}

void TestMainWindow::statusBarThresholds()
{
    QFETCH(int, voltage);
    QFETCH(QString, colour);
    const QByteArray limits = "<?xml version=\"1.0\"?><config><MainWindowForm>"
                              "<Voltage AlarmIThreshold=\"18\" AlarmIIThreshold=\"22\"/>"
                              "</MainWindowForm></config>";
    Station s(1, QByteArray(), limits);
    TelemetryKeyItem item;
    item.voltage = quint16(voltage);
    showKeyItem(*s.window, item);
    QVERIFY2(s.w<QLabel>("label_voltage")->styleSheet().contains(colour),
             qPrintable(s.w<QLabel>("label_voltage")->styleSheet()));
}

// The bars show the outputs of the vehicle type from the key item: the
// multirotor's on types 1 and 3, the fixed wing's on 2 and 3, sticks as the
// byte - 100 and throttles as the byte / 2; the replay mark shows its line.
void TestMainWindow::statusBarOutputsOfTheVehicleType_data()
{
    pageContainers_data(); // the three vehicle types
}

void TestMainWindow::statusBarOutputsOfTheVehicleType()
{
    QFETCH(int, vehicle);
    Station s(vehicle);
    GNCParaConfigMainWindow &w = *s.window;
    // Every bar away from the values below first.
    TelemetryKeyItem item;
    showKeyItem(w, item);

    const quint8 mr[4] = {150, 60, 130, 201};
    const quint8 fw[4] = {20, 180, 110, 41};
    std::copy(mr, mr + 4, item.mrOutputs);
    std::copy(fw, fw + 4, item.fwOutputs);
    item.replay = 1;
    showKeyItem(w, item);

    const struct
    {
        const char *layout;
        bool multirotor;
        int value;
    } bars[] = {
        {"HLayout_roll", true, 50},   {"HLayout_pitch", true, -40}, {"HLayout_yaw", true, 30},
        {"HLayout_thrMR", true, 100}, {"HLayout_all", false, -80},  {"HLayout_ele", false, 80},
        {"HLayout_rud", false, 10},   {"HLayout_thrFW", false, 20},
    };
    for (const auto &b : bars) {
        auto *layout = w.findChild<QLayout *>(QLatin1String(b.layout));
        QVERIFY2(layout, b.layout);
        const bool shown = b.multirotor ? vehicle != 2 : vehicle != 1;
        QCOMPARE(layout->count() > 0, shown);
        if (!shown)
            continue;
        auto *bar = qobject_cast<ProgressBar *>(layout->itemAt(0)->widget());
        QVERIFY2(bar, b.layout);
        QCOMPARE(bar->value(), double(b.value));
        QCOMPARE(bar->caption(), QString::number(b.value));
    }
    auto *replay = s.w<QLabel>("label_DRExPStateTip");
    QCOMPARE(replay->text(), QStringLiteral("LabReplayingGNCRecordData"));
    QVERIFY(!replay->isHidden());
    item.replay = 0;
    showKeyItem(w, item);
    QVERIFY(replay->isHidden());
    QVERIFY(replay->text().isEmpty());
}

void TestMainWindow::linkRecording()
{
    Station s(2);
    QVERIFY(s.waitForService());
    GNCParaConfigMainWindow &w = *s.window;
    auto *button = s.w<QPushButton>("btn_logrecord");
    const QString folder = s.work.path() + "/log/RM";

    // Declined start: nothing happens.
    {
        DialogRecorder no(QMessageBox::No);
        button->click();
        QCOMPARE(no.boxes.size(), 1);
        QCOMPARE(no.boxes.at(0).text, QStringLiteral("MsgWantToStartToLogRecordTask"));
    }
    QVERIFY(!w.isLogRecording());

    button->click(); // Yes
    QVERIFY(w.isLogRecording());
    QVERIFY(button->styleSheet().contains("btn-logrecord-worked.png"));
    // Telemetry is recorded.
    auto recorded = [&] {
        const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files);
        qint64 size = 0;
        for (const QFileInfo &f : files)
            size += f.size();
        return size;
    };
    QTRY_VERIFY_WITH_TIMEOUT(recorded() >= 3 * 512, 5000);

    // Declined stop keeps it running and logs nothing.
    {
        DialogRecorder no(QMessageBox::No);
        button->click();
        QCOMPARE(no.boxes.at(0).text, QStringLiteral("MsgNowLogRecordingWantToStopThisTask"));
    }
    QVERIFY(w.isLogRecording());
    QVERIFY(!s.operationLog().contains("Stop to record all telemetry data from your GNC"));

    button->click(); // Yes
    QVERIFY(!w.isLogRecording());
    QVERIFY(button->styleSheet().contains("btn-logrecord-normal.png"));
    QVERIFY(s.operationLog().contains("Start to record all telemetry data from your GNC"));
    QVERIFY(s.operationLog().contains("Stop to record all telemetry data from your GNC"));
    // The recorder finishes its file: whole records only, and no more.
    QTest::qWait(300);
    const qint64 size = recorded();
    QCOMPARE(size % 256, 0);
    QTest::qWait(400);
    QCOMPARE(recorded(), size);
}

void TestMainWindow::saveOnController()
{
    Station s(1);
    QVERIFY(s.waitForService());
    auto *button = s.w<QPushButton>("btn_GNCSaveCtrlPara");
    StyleLog styles(button);

    button->click();
    QTRY_COMPARE_WITH_TIMEOUT(s.sim.controller.saveCount(), 1, 3000);
    QTRY_VERIFY_WITH_TIMEOUT(styles.saw("btn-gnc-savectrlpara-Success.png"), 3000);
    QTRY_VERIFY(button->styleSheet().contains("btn-gnc-savectrlpara-normal.png"));
    QVERIFY(s.operationLog().contains("Save all control parameters on your GNC"));
    QVERIFY(s.operationLog().contains("Successful to save all control parameter on your GNC"));
    QVERIFY(!styles.saw("Failed.png"));

    // No answer within a second: the failure picture, no result line.
    s.sim.controller.setSilent(true);
    styles.sheets.clear();
    button->click();
    QTRY_VERIFY_WITH_TIMEOUT(styles.saw("btn-gnc-savectrlpara-Failed.png"), 3000);
    QCOMPARE(s.operationLog().count("to save all control parameter on your GNC"), 1);
}

void TestMainWindow::saveReplyOnlyAfterTheLeadingSubframe()
{
    Station s(1);
    auto *button = s.w<QPushButton>("btn_GNCSaveCtrlPara");
    StyleLog styles(button);
    MsgLooper *looper = s.window->msgLooper();

    // A 0xD0 subframe in the leading place is not a save reply.
    looper->dispatchPackage(wiretest::makeFcsFrame(wiretest::sub(0xD0, QByteArray(1, '\0'))), true);
    QTest::qWait(50);
    QVERIFY(!styles.saw("Success.png"));
    // After a leading subframe it is; a bad frame is not.
    const QByteArray area = wiretest::sub(0xF0, QByteArray(4, '\0'))
        + wiretest::sub(0xD0, QByteArray(1, '\x01'));
    looper->dispatchPackage(wiretest::makeFcsFrame(area), false);
    QTest::qWait(50);
    QVERIFY(!styles.saw("Failed.png"));
    looper->dispatchPackage(wiretest::makeFcsFrame(area), true);
    QTRY_VERIFY(styles.saw("btn-gnc-savectrlpara-Failed.png"));
    QVERIFY(s.operationLog().contains("Failed to save all control parameter on your GNC"));
}

void TestMainWindow::exitQuestion()
{
    Station s(1);
    QVERIFY(s.waitForService());
    GNCParaConfigMainWindow &w = *s.window;
    MsgLooper *looper = w.msgLooper();

    {
        DialogRecorder no(QMessageBox::No);
        QVERIFY(!w.close());
        QCOMPARE(no.boxes.size(), 1);
        QCOMPARE(no.boxes.at(0).text, QStringLiteral("MsgWantToExit"));
    }
    QTest::qWait(200);
    QVERIFY(w.isVisible());
    QVERIFY(looper->isRunning());
    QVERIFY(looper->isLinkOpen());

    // Yes: the link closes, the looper thread ends, then the window closes.
    QVERIFY(!w.close());
    QTRY_VERIFY_WITH_TIMEOUT(!looper->isRunning(), 3000);
    QVERIFY(!looper->isLinkOpen());
    QTRY_VERIFY_WITH_TIMEOUT(!w.isVisible(), 3000);
    QVERIFY(s.operationLog().contains("Orvane Stratel[V2.3.1.81] exit now!"));
    // Only the one question was asked.
    QCOMPARE(s.boxes.boxes.size(), 1);
}

void TestMainWindow::closeButtonSavesLanguage_data()
{
    QTest::addColumn<QByteArray>("before"); // empty: no file
    QTest::addColumn<bool>("written");
    // written: the window's choice is in the file; otherwise the file says
    // what it said before (not XML: byte for byte).
    QTest::newRow("no file") << QByteArray() << true;
    QTest::newRow("ctrl element")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config>"
                      "<ctrl language=\"zh_CN\" isset=\"0\"/></config>\n")
        << true;
    QTest::newRow("no ctrl element")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config><other a=\"1\"/></config>\n")
        << false;
    QTest::newRow("not XML") << QByteArray("not xml at all") << false;
}

void TestMainWindow::closeButtonSavesLanguage()
{
    QFETCH(QByteArray, before);
    QFETCH(bool, written);
    Station s(1);
    const QString path = s.work.path() + "/sysconfig-language.xml";
    if (!before.isEmpty())
        QVERIFY(writeFile(path, before));
    QTranslator translator;
    QMap<QString, QString> files;
    s.window->setTranslator(&translator, &files);
    s.window->setLanguage(QStringLiteral("zh_CN"));
    s.window->onActionEnglishTriggered();

    // The choice is written even when the exit question is answered No.
    {
        DialogRecorder no(QMessageBox::No);
        s.w<QPushButton>("btn_close")->click();
        QCOMPARE(no.boxes.size(), 1);
    }
    QVERIFY(s.window->isVisible());

    QDomDocument doc;
    if (!doc.setContent(readAll(path))) {
        QVERIFY(!written);
        QCOMPARE(readAll(path), before);
        return;
    }
    if (!written) {
        QDomDocument old;
        QVERIFY(old.setContent(before));
        QCOMPARE(doc.toString(), old.toString());
        return;
    }
    QCOMPARE(doc.documentElement().tagName(), QStringLiteral("config"));
    const QDomElement ctrl = doc.documentElement().firstChildElement("ctrl");
    QCOMPARE(ctrl.attribute("language"), QStringLiteral("en_US"));
    QCOMPARE(ctrl.attribute("isset"), QStringLiteral("1"));
}

void TestMainWindow::autoRecordFromStartUp()
{
    Station s(1, QByteArray(), QByteArray(),
              "<LogRecord autorecord=\"true\" fileNumMax=\"3\"/>");
    QVERIFY(s.window->isLogRecording());
    auto *button = s.w<QPushButton>("btn_logrecord");
    QVERIFY(button->styleSheet().contains("btn-logrecord-worked.png"));
    StyleLog styles(button);
    // The button blinks without a click: normal and lit in turn.
    QTRY_VERIFY_WITH_TIMEOUT(styles.saw("btn-logrecord-normal.png"), 3000);
    QTRY_VERIFY_WITH_TIMEOUT(styles.saw("btn-logrecord-worked.png"), 3000);
    QTRY_VERIFY_WITH_TIMEOUT(!QDir(s.work.path() + "/log/RM").entryList(QDir::Files).isEmpty(),
                             5000);
    QVERIFY(s.operationLog().contains("start to record the telemetry data from GNC automatically"));
    QVERIFY(s.boxes.boxes.isEmpty());
}

void TestMainWindow::spaceBarIsSwallowed()
{
    Station s(1);
    QLineEdit edit;
    edit.show();
    QTest::keyClicks(&edit, "a b");
    QCOMPARE(edit.text(), QStringLiteral("ab"));
}

QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
