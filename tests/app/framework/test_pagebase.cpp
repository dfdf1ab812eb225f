// The contract every parameter page inherits: titles, firmware and device
// tests, sync colours, language switch, batch item defaults, editor limits
// and the XML element writers.

#include "downuptask.h"
#include "krprivatewidget.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpinBox>
#include <QtXml/QDomDocument>
#include <QtTest/QtTest>

namespace {

// The smallest concrete page: counts its retranslations.
class TestPage : public KrPrivateWidget, public DownUpTaskItem
{
public:
    // Builds the page with a null parent and a null looper; every base operation tested here is
    // reached through such a page.
    TestPage()
        : KrPrivateWidget(nullptr, nullptr)
    {
    }
    // The language tests read retranslations to tell whether a switch reached this hook:
    // languageWithTranslator expects 1 and then 2, languageWithoutTranslator expects 0.
    void retranslate() override { ++retranslations; }
    int retranslations = 0;
};

// Parses xml into doc and returns its root element. A parse failure stops the whole run with the
// parser's message, so a null element never reaches the code under test. The element belongs to
// doc, so the caller keeps doc alive while using it.
QDomElement element(QDomDocument &doc, const QString &xml)
{
    QString error;
    if (!doc.setContent(xml, &error))
        qFatal("bad test XML: %s", qPrintable(error));
    return doc.documentElement();
}

// syncState calls this for the Active, Inactive and Disabled groups, so a colour set in only one
// group fails the comparison.
QColor groupColor(const QWidget &w, QPalette::ColorGroup group)
{
    return w.palette().color(group, w.backgroundRole());
}

// Switches into a temporary working directory for the scope and back.
class WorkingDir
{
public:
    // The members are built in declaration order: dir first, which creates the temporary
    // directory, then previous from the current path. The body then switches into the new
    // directory.
    WorkingDir()
        : previous(QDir::currentPath())
    {
        QDir::setCurrent(dir.path());
    }
    // The destructor body runs before the members are destroyed, so the earlier directory is
    // current again before the temporary one is removed.
    ~WorkingDir() { QDir::setCurrent(previous); }
    QString path() const { return dir.path(); }
    // Creates or truncates name inside the temporary directory and succeeds only when every byte
    // was written. Empty content gives an empty file and still counts as success, which the "empty
    // file" row of limitsFileMissingOrMalformed relies on.
    bool write(const QString &name, const QByteArray &content) const
    {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
    }

private:
    QTemporaryDir dir;
    QString previous;
};

// White and Orange are what setSyncState is expected to paint for synced and unsynced groups.
// Orange is translucent (alpha 200), which is why syncState compares grabbed pixels with slack.
const QColor White(255, 255, 255, 255);
const QColor Orange(255, 140, 80, 200);
// Marker matches neither colour, so finding it after a call shows that the call left the palette
// alone.
const QColor Marker(10, 20, 30, 255);

} // namespace

// Each private slot is one test run by QTEST_MAIN; a slot with a _data twin runs once for each row
// the twin adds.
class TestPageBase : public QObject
{
    Q_OBJECT

private slots:
    void newPageState();
    void taskTitle();
    void firmwareAtLeast_data();
    void firmwareAtLeast();
    void avionicsModules_data();
    void avionicsModules();
    void syncState_data();
    void syncState();
    void syncStateIgnoresNullGroup();
    void languageWithoutTranslator();
    void languageWithTranslator();
    void batchItemDefaults();
    void intLimits_data();
    void intLimits();
    void doubleLimits_data();
    void doubleLimits();
    void missingEditorElementKeepsRecord();
    void limitsFileFromWorkingDir();
    void limitsFileMissingOrMalformed_data();
    void limitsFileMissingOrMalformed();
    void writeElementTextReplaces();
    void writeElementNumber_data();
    void writeElementNumber();
    void floatTextRoundTrips_data();
    void floatTextRoundTrips();
};

void TestPageBase::newPageState()
{
    TestPage page;
    QCOMPARE(page.firmwareVersion.deviceCode, uchar(0xFF));
    QCOMPARE(page.indent, QStringLiteral("    "));
    QVERIFY(page.translator == nullptr);
    QVERIFY(page.languageFiles == nullptr);
    QVERIFY(page.language.isEmpty());
    QVERIFY(!page.advancedFeature);
    QCOMPARE(page.hardwareType, 0);

    // The export and import defaults succeed without writing anything.
    QDomDocument doc;
    QDomElement parent = doc.createElement(QStringLiteral("Basic"));
    QJsonObject root;
    // The parent starts with no children; the childNodes check below shows that the default export
    // appended nothing.
    QVERIFY(page.exportToXml(parent, doc));
    QVERIFY(page.exportToJson(root));
    QVERIFY(parent.childNodes().isEmpty());
    QVERIFY(root.isEmpty());
    QVERIFY(page.importFromXml(parent));
    QVERIFY(page.importFromJsonReport(root, true));

    // The file interface reaches the page's own operations.
    IDomFileHandler &handler = page;
    // Going through the interface reference makes the call dispatch virtually, so this checks that
    // the page really provides IDomFileHandler's operation.
    QVERIFY(handler.importFromJson(root));
}

// taskTitle joins title and blockTitle with ": ". With both empty only the separator is left;
// "Basic: Camera" and "CYOC" give "Basic: Camera: CYOC".
void TestPageBase::taskTitle()
{
    TestPage page;
    QCOMPARE(page.taskTitle(), QStringLiteral(": "));
    page.setTitle(QStringLiteral("Basic: Camera"));
    page.blockTitle = QStringLiteral("CYOC");
    QCOMPARE(page.title, QStringLiteral("Basic: Camera"));
    QCOMPARE(page.taskTitle(), QStringLiteral("Basic: Camera: CYOC"));
}

// isFirmwareAtLeast is true when the stored 2.5.3 is at or above the requested version, compared
// major first, then minor, then patch. So 1.9.9 passes despite its higher minor and patch, and
// 2.6.0 fails despite its lower patch.
void TestPageBase::firmwareAtLeast_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("patch");
    QTest::addColumn<bool>("atLeast");
    // Stored version 2.5.3.
    QTest::newRow("equal") << 2 << 5 << 3 << true;
    QTest::newRow("patch above") << 2 << 5 << 4 << false;
    QTest::newRow("patch below") << 2 << 5 << 2 << true;
    QTest::newRow("minor above, patch below") << 2 << 6 << 0 << false;
    QTest::newRow("minor below, patch above") << 2 << 4 << 9 << true;
    QTest::newRow("major above") << 3 << 0 << 0 << false;
    QTest::newRow("major below, rest above") << 1 << 9 << 9 << true;
}

void TestPageBase::firmwareAtLeast()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, patch);
    QFETCH(bool, atLeast);

    // A fresh page's version is 0.0.0: at least 0.0.0, but not at least 0.0.1.
    TestPage fresh;
    QVERIFY(fresh.isFirmwareAtLeast(0, 0, 0));
    QVERIFY(!fresh.isFirmwareAtLeast(0, 0, 1));

    TestPage page;
    page.firmwareVersion.major = 2;
    page.firmwareVersion.minor = 5;
    page.firmwareVersion.patch = 3;
    QCOMPARE(page.isFirmwareAtLeast(quint8(major), quint8(minor), quint8(patch)), atLeast);
}

// The supported codes form three runs, 41–43, 47–49 and 80–82. The false rows sit just outside
// each run (40, 44, 46, 50, 79, 83) or at the extremes 0 and 255, so an off-by-one at any edge
// fails.
void TestPageBase::avionicsModules_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("supported");
    for (int code : {41, 42, 43, 47, 48, 49, 80, 81, 82})
        QTest::addRow("%d", code) << code << true;
    for (int code : {0, 40, 44, 46, 50, 79, 83, 255})
        QTest::addRow("%d", code) << code << false;
}

void TestPageBase::avionicsModules()
{
    QFETCH(int, code);
    QFETCH(bool, supported);
    // The function is static, so no page is needed; the int column is narrowed to quint8, which
    // keeps 255 intact.
    QCOMPARE(KrPrivateWidget::supportsAvionicsModules(quint8(code)), supported);
}

// Each row gives the flag before the call, the requested state and the colour expected afterwards.
// A request for synced repaints only when the flag changes, while a request for unsynced paints
// orange even when the flag was already false.
void TestPageBase::syncState_data()
{
    QTest::addColumn<bool>("markBefore");
    QTest::addColumn<bool>("synced");
    QTest::addColumn<QColor>("colour");
    // The group starts painted with a marker colour, so a skipped repaint
    // shows as the marker.
    QTest::newRow("synced again: untouched") << true << true << Marker;
    QTest::newRow("becomes synced: white") << false << true << White;
    QTest::newRow("loses sync: orange") << true << false << Orange;
    QTest::newRow("still unsynced: orange again") << false << false << Orange;
}

void TestPageBase::syncState()
{
    QFETCH(bool, markBefore);
    QFETCH(bool, synced);
    QFETCH(QColor, colour);

    QWidget group;
    QPalette palette = group.palette();
    palette.setColor(group.backgroundRole(), Marker);
    group.setPalette(palette);

    // In every row setSyncState leaves mark equal to synced, whether or not it repainted.
    bool mark = markBefore;
    KrPrivateWidget::setSyncState(&group, &mark, synced);
    QCOMPARE(mark, synced);
    for (auto cg : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        QCOMPARE(groupColor(group, cg), colour);
    if (colour != Marker) {
        // Without autoFillBackground the palette colour would not be drawn behind the widget, and
        // the grab below would show the style's default instead.
        QVERIFY(group.autoFillBackground());
        // The colour really reaches the screen.
        group.resize(20, 20);
        // grab renders the widget into a pixmap; the centre pixel of the 20x20 widget shows the
        // colour actually drawn, not just the one held in the palette.
        const QImage image = group.grab().toImage();
        const QColor shown = image.pixelColor(10, 10);
        // Translucent orange comes back through premultiplied pixels, so
        // the channels are compared with a little slack.
        QVERIFY2(qAbs(shown.red() - colour.red()) <= 2 && qAbs(shown.green() - colour.green()) <= 2
                     && qAbs(shown.blue() - colour.blue()) <= 2,
                 qPrintable(shown.name(QColor::HexArgb)));
    }
}

// With a null group setSyncState still updates the flag, and paintSyncState must return without
// touching any widget; a crash here ends the test run.
void TestPageBase::syncStateIgnoresNullGroup()
{
    bool mark = true;
    KrPrivateWidget::setSyncState(nullptr, &mark, false);
    QVERIFY(!mark);
    KrPrivateWidget::paintSyncState(nullptr, true);
}

// Without a translator both language actions do nothing. language stays en_US even though a zh_CN
// file is listed, and retranslate is never called.
void TestPageBase::languageWithoutTranslator()
{
    TestPage page;
    page.language = QStringLiteral("en_US");
    QMap<QString, QString> files{{QStringLiteral("zh_CN"), QStringLiteral("missing_zh.qm")}};
    page.languageFiles = &files;

    page.onActionChineseTriggered();
    QCOMPARE(page.language, QStringLiteral("en_US"));
    page.onActionEnglishTriggered();
    QCOMPARE(page.language, QStringLiteral("en_US"));
    QCOMPARE(page.retranslations, 0);
}

void TestPageBase::languageWithTranslator()
{
    TestPage page;
    QTranslator translator;
    page.translator = &translator;
    // A file that cannot be loaded still switches and retranslates; so does
    // a page without a file table.
    QMap<QString, QString> files{{QStringLiteral("zh_CN"), QStringLiteral("missing_zh.qm")}};
    page.languageFiles = &files;

    page.onActionChineseTriggered();
    QCOMPARE(page.language, QStringLiteral("zh_CN"));
    QCOMPARE(page.retranslations, 1);

    // With no file table the English switch still sets en_US and calls retranslate, bringing the
    // count to 2.
    page.languageFiles = nullptr;
    page.onActionEnglishTriggered();
    QCOMPARE(page.language, QStringLiteral("en_US"));
    QCOMPARE(page.retranslations, 2);
    // Removes the translator from the application in case a switch installed it, so it is not left
    // registered once the local object is destroyed.
    QCoreApplication::removeTranslator(&translator);
}

void TestPageBase::batchItemDefaults()
{
    TestPage page;
    QVERIFY(page.taskHandler == nullptr);
    QCOMPARE(page.batchMode, 0);
    QCOMPARE(page.taskIndex, 0);
    QCOMPARE(page.blockCount(true), 0);
    QCOMPARE(page.blockCount(false), 0);
    // With no handler and no blocks, execute refuses item 0.
    QVERIFY(!page.execute(true, 0));

    DownUpTask handler;
    // The page stores the handler through its IDownUpTaskHandler base; QCOMPARE needs both sides
    // to have the same type, hence the cast.
    page.setTaskHandler(&handler);
    QCOMPARE(page.taskHandler, static_cast<IDownUpTaskHandler *>(&handler));
    // Both batch runs start successfully on this handler, which has had no items added by the
    // test.
    QVERIFY(handler.startDownloadAll());
    QVERIFY(handler.startUploadAll());

    // For both modes tried, setBatchMode resets taskIndex to 0: 5 becomes 0 with mode 2, and 3
    // becomes 0 with mode 0.
    page.taskIndex = 5;
    page.setBatchMode(2);
    QCOMPARE(page.batchMode, 2);
    QCOMPARE(page.taskIndex, 0);
    page.taskIndex = 3;
    page.setBatchMode(0);
    QCOMPARE(page.batchMode, 0);
    QCOMPARE(page.taskIndex, 0);
}

// The defaults are min 0, max 100 and step 1. Each attribute is read on its own, so a missing or
// non-numeric one keeps its default while the others apply. "1.5", "-" and "lots" fail the integer
// parse, and the element's text content is never read.
void TestPageBase::intLimits_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("range");

    QTest::newRow("no attributes: defaults") << "<E/>" << 0 << 100 << 1 << "0~100";
    QTest::newRow("all given") << R"(<FocusTime MAX="500" MIN="10" SingleStep="10"/>)" << 10
                               << 500 << 10 << "10~500";
    QTest::newRow("missing MAX keeps the default")
        << R"(<E MIN="5" SingleStep="2"/>)" << 5 << 100 << 2 << "5~100";
    QTest::newRow("non-numeric values keep the defaults")
        << R"(<E MAX="lots" MIN="-" SingleStep="1.5"/>)" << 0 << 100 << 1 << "0~100";
    QTest::newRow("negative range") << R"(<E MAX="-5" MIN="-20"/>)" << -20 << -5 << 1 << "-20~-5";
    QTest::newRow("content is not read") << R"(<E MAX="7">250</E>)" << 0 << 7 << 1 << "0~7";
}

void TestPageBase::intLimits()
{
    QFETCH(QString, xml);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, step);
    QFETCH(QString, range);

    // doc must outlive the element handed to the parse, so it lives here rather than inside the
    // helper.
    QDomDocument doc;
    tIntSpinCfg cfg;
    KrPrivateWidget::parseIntSpinCfg(cfg, element(doc, xml));
    QCOMPARE(cfg.min, min);
    QCOMPARE(cfg.max, max);
    QCOMPARE(cfg.singleStep, step);

    QSpinBox box;
    KrPrivateWidget::applyIntSpinCfg(&box, cfg);
    QCOMPARE(box.minimum(), min);
    QCOMPARE(box.maximum(), max);
    QCOMPARE(box.singleStep(), step);

    QLabel label;
    // showRange writes the limits as "min~max"; -20 and -5 give "-20~-5".
    KrPrivateWidget::showRange(&label, cfg.min, cfg.max);
    QCOMPARE(label.text(), range);
}

// The defaults are 0 to 99.99 with 2 decimals and step 0.01. Precision is kept in a byte, so "300"
// leaves 300 − 256 = 44. "1,5" and "" fail the number parse and keep their defaults.
void TestPageBase::doubleLimits_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("step");
    QTest::addColumn<QString>("range");

    QTest::newRow("no attributes: defaults") << "<E/>" << 0.0 << 99.99 << 2 << 0.01 << "0~99.99";
    QTest::newRow("all given")
        << R"(<E MAX="12.5" MIN="-3.25" Precision="3" SingleStep="0.5"/>)" << -3.25 << 12.5 << 3
        << 0.5 << "-3.25~12.5";
    QTest::newRow("missing MAX keeps the default")
        << R"(<E MIN="1.5" SingleStep="0.5"/>)" << 1.5 << 99.99 << 2 << 0.5
        << "1.5~99.99";
    QTest::newRow("Precision keeps its low byte")
        << R"(<E Precision="300"/>)" << 0.0 << 99.99 << 44 << 0.01 << "0~99.99";
    QTest::newRow("non-numeric values keep the defaults")
        << R"(<E MAX="x" MIN="1,5" Precision="two" SingleStep=""/>)" << 0.0 << 99.99 << 2
        << 0.01 << "0~99.99";
}

void TestPageBase::doubleLimits()
{
    QFETCH(QString, xml);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(int, decimals);
    QFETCH(double, step);
    QFETCH(QString, range);

    QDomDocument doc;
    tDoubleSpinCfg cfg;
    KrPrivateWidget::parseDoubleSpinCfg(cfg, element(doc, xml));
    // The record holds floats, so the expected doubles are narrowed before comparing; a direct
    // comparison with the double 99.99 would fail.
    QCOMPARE(cfg.min, float(min));
    QCOMPARE(cfg.max, float(max));
    QCOMPARE(int(cfg.precision), decimals);
    QCOMPARE(cfg.singleStep, float(step));

    QDoubleSpinBox box;
    KrPrivateWidget::applyDoubleSpinCfg(&box, cfg);
    QCOMPARE(box.decimals(), decimals);
    // Qt rounds the limits to the decimals; the float record is compared at
    // its own precision.
    QCOMPARE(float(box.minimum()), float(min));
    QCOMPARE(float(box.maximum()), float(max));
    QCOMPARE(float(box.singleStep()), float(step));

    QLabel label;
    // The float limits print in their shortest form, "-3.25~12.5" and "0~99.99", not with the
    // digits of the widened double.
    KrPrivateWidget::showRange(&label, cfg.min, cfg.max);
    QCOMPARE(label.text(), range);
}

// loadIntSpinCfg returns false and leaves the record untouched when the named child is absent.
// Only a found element overwrites, here turning max 77 into 500.
void TestPageBase::missingEditorElementKeepsRecord()
{
    QDomDocument doc;
    const QDomElement section = element(doc, R"(<Camera><FocusTime MAX="500"/></Camera>)");

    tIntSpinCfg intCfg;
    intCfg.max = 77;
    QVERIFY(!KrPrivateWidget::loadIntSpinCfg(section, intCfg, QStringLiteral("RetainTime")));
    QCOMPARE(intCfg.max, 77);
    QVERIFY(KrPrivateWidget::loadIntSpinCfg(section, intCfg, QStringLiteral("FocusTime")));
    QCOMPARE(intCfg.max, 500);

    tDoubleSpinCfg doubleCfg;
    QVERIFY(!KrPrivateWidget::loadDoubleSpinCfg(section, doubleCfg, QStringLiteral("Other")));
    QCOMPARE(doubleCfg.max, 99.99f);
    // A null section is refused the same way.
    QVERIFY(!KrPrivateWidget::loadDoubleSpinCfg(QDomElement(), doubleCfg,
                                                QStringLiteral("FocusTime")));
}

// loadLimitsRoot reads LimitsFileName from the current working directory, which is why the file is
// written into a WorkingDir instead of being passed by path.
void TestPageBase::limitsFileFromWorkingDir()
{
    WorkingDir dir;
    QVERIFY(dir.write(KrPrivateWidget::LimitsFileName,
                      R"(<?xml version="1.0"?>
<GNCCtrlParaForm>
  <AssignCameraForm>
    <Camera>
      <FocusTime MAX="500" MIN="10" SingleStep="10"/>
      <Angle MAX="45.5" MIN="-45.5" Precision="1" SingleStep="0.5"/>
    </Camera>
  </AssignCameraForm>
</GNCCtrlParaForm>
)"));
    QCOMPARE(KrPrivateWidget::LimitsFileName, QStringLiteral("gncctrlparaformconfig.xml"));

    const QDomElement root = KrPrivateWidget::loadLimitsRoot();
    QVERIFY(!root.isNull());
    QCOMPARE(root.tagName(), QStringLiteral("GNCCtrlParaForm"));
    // Read once for every page that asks; a changed file is read again.
    QVERIFY(KrPrivateWidget::loadLimitsRoot() == root);
    {
        // The inner scope switches to a second directory with a different file, and the root reads
        // as Other. Once the scope restores the first directory, the root reads as GNCCtrlParaForm
        // again.
        WorkingDir other;
        QVERIFY(other.write(KrPrivateWidget::LimitsFileName, "<Other/>"));
        QCOMPARE(KrPrivateWidget::loadLimitsRoot().tagName(), QStringLiteral("Other"));
    }
    QCOMPARE(KrPrivateWidget::loadLimitsRoot().tagName(), QStringLiteral("GNCCtrlParaForm"));

    // limitsSection walks a slash-separated path of child tag names from the root, one level per
    // step.
    const QDomElement camera =
        KrPrivateWidget::limitsSection(root, QStringLiteral("AssignCameraForm/Camera"));
    QCOMPARE(camera.tagName(), QStringLiteral("Camera"));

    tIntSpinCfg focus;
    QVERIFY(KrPrivateWidget::loadIntSpinCfg(camera, focus, QStringLiteral("FocusTime")));
    QCOMPARE(focus.min, 10);
    QCOMPARE(focus.max, 500);
    QCOMPARE(focus.singleStep, 10);

    tDoubleSpinCfg angle;
    QVERIFY(KrPrivateWidget::loadDoubleSpinCfg(camera, angle, QStringLiteral("Angle")));
    QCOMPARE(angle.min, -45.5f);
    QCOMPARE(angle.max, 45.5f);
    QCOMPARE(int(angle.precision), 1);

    // A missing step anywhere on the path gives a null section, and the
    // records below it keep their defaults.
    const QDomElement missing =
        KrPrivateWidget::limitsSection(root, QStringLiteral("AssignCameraForm/Actuator"));
    QVERIFY(missing.isNull());
    QVERIFY(KrPrivateWidget::limitsSection(root, QStringLiteral("NoPage/Camera")).isNull());
    tIntSpinCfg untouched;
    QVERIFY(!KrPrivateWidget::loadIntSpinCfg(missing, untouched, QStringLiteral("FocusTime")));
    QCOMPARE(untouched.max, 100);
}

// Three ways of having no usable file: none at all, unbalanced tags, or an empty file. Each must
// give a null root and a null section, without a crash.
void TestPageBase::limitsFileMissingOrMalformed_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("writeFile");
    QTest::newRow("no file") << QByteArray() << false;
    QTest::newRow("not XML") << QByteArray("<Root><Page></Root>") << true;
    QTest::newRow("empty file") << QByteArray() << true;
}

void TestPageBase::limitsFileMissingOrMalformed()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, writeFile);
    WorkingDir dir;
    if (writeFile)
        QVERIFY(dir.write(KrPrivateWidget::LimitsFileName, content));
    const QDomElement root = KrPrivateWidget::loadLimitsRoot();
    QVERIFY(root.isNull());
    QVERIFY(KrPrivateWidget::limitsSection(root, QStringLiteral("Page/Group")).isNull());
}

// writeElementText replaces an existing child of the same tag rather than adding a second one, and
// it replaces the text rather than appending to it. Mode therefore ends up with a single text node
// holding "second", and VerNo is not affected.
void TestPageBase::writeElementTextReplaces()
{
    QDomDocument doc;
    QDomElement parent = doc.createElement(QStringLiteral("CameraYOC"));
    doc.appendChild(parent);

    QVERIFY(IDomFileHandler::writeElementText(parent, doc, QStringLiteral("VerNo"),
                                              QStringLiteral("1")));
    QVERIFY(IDomFileHandler::writeElementText(parent, doc, QStringLiteral("Mode"),
                                              QStringLiteral("first")));
    QVERIFY(IDomFileHandler::writeElementText(parent, doc, QStringLiteral("Mode"),
                                              QStringLiteral("second")));

    QCOMPARE(parent.elementsByTagName(QStringLiteral("Mode")).count(), 1);
    const QDomElement mode = parent.firstChildElement(QStringLiteral("Mode"));
    QCOMPARE(mode.text(), QStringLiteral("second"));
    QCOMPARE(mode.childNodes().count(), 1);
    QCOMPARE(parent.firstChildElement(QStringLiteral("VerNo")).text(), QStringLiteral("1"));

    // And so it reads back after a trip through the file text.
    QDomDocument reread;
    QVERIFY(reread.setContent(doc.toString()));
    QCOMPARE(reread.documentElement().firstChildElement(QStringLiteral("Mode")).text(),
             QStringLiteral("second"));
}

// Integers are written without a decimal point or exponent, so 1234567 stays in full, and
// fractions use their shortest form. Rows with an empty text only have to parse back exactly.
void TestPageBase::writeElementNumber_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // An empty text means: only the read-back is checked.
    QTest::newRow("integer kept in full") << 1234567.0 << "1234567";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative integer") << -40.0 << "-40";
    QTest::newRow("one tenth") << 0.1 << "0.1";
    QTest::newRow("negative fraction") << -2.5 << "-2.5";
    QTest::newRow("many digits") << 123.456789012 << "";
    QTest::newRow("tiny") << 1e-7 << "";
    QTest::newRow("float widened") << double(99.99f) << "";
}

void TestPageBase::writeElementNumber()
{
    QFETCH(double, value);
    QFETCH(QString, text);

    QDomDocument doc;
    QDomElement parent = doc.createElement(QStringLiteral("Block"));
    doc.appendChild(parent);
    QVERIFY(IDomFileHandler::writeElementNumber(parent, doc, QStringLiteral("Value"), value));
    const QString written = parent.firstChildElement(QStringLiteral("Value")).text();
    if (!text.isEmpty())
        QCOMPARE(written, text);
    // The written text must parse back to exactly the same double, and numberText must give the
    // very string writeElementNumber wrote.
    bool ok = false;
    QCOMPARE(written.toDouble(&ok), value);
    QVERIFY(ok);
    QCOMPARE(IDomFileHandler::numberText(value), written);
}

// The shortest text of a float differs from that of the same value widened to double: 0.1f widened
// is 0.100000001490116..., yet floatText must give "0.1". The other rows cover tiny, huge,
// negative and integral values.
void TestPageBase::floatTextRoundTrips_data()
{
    QTest::addColumn<float>("value");
    QTest::newRow("one tenth") << 0.1f;
    QTest::newRow("default max") << 99.99f;
    QTest::newRow("default step") << 0.01f;
    QTest::newRow("negative") << -3.14159f;
    QTest::newRow("tiny") << 1e-7f;
    QTest::newRow("huge") << 3.0e38f;
    QTest::newRow("integer") << 250.0f;
}

void TestPageBase::floatTextRoundTrips()
{
    QFETCH(float, value);
    const QString text = IDomFileHandler::floatText(value);
    bool ok = false;
    QCOMPARE(text.toFloat(&ok), value);
    QVERIFY(ok);
    // Shortest form, not the widened double's digits.
    if (value == 0.1f)
        QCOMPARE(text, QStringLiteral("0.1"));
}

QTEST_MAIN(TestPageBase)
#include "test_pagebase.moc"
