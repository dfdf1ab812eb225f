// Start-up of the station: the English translation, the choice of the
// translation file and language, the settings copied into the process state,
// the waiting dialog and detection against the simulated controller, the
// main window's first open of the link after the operator's choice, and the
// built program itself run as an operator would start it.

#include "apptestsupport.h"
#include "communicationcfgdialog.h"
#include "gncparaconfigmainwindow.h"
#include "ovcustommessagebox.h"
#include "ovresources.h"
#include "ovselectfirmwaredialog.h"
#include "ovstartup.h"
#include "ovstartupwaitdialog.h"
#include "ovstratelinstance.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTimer>
#include <QtCore/QTranslator>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QPushButton>
#include <QtXml/QDomDocument>

namespace {

// The language the rules fall back to; main() below sets it before Qt reads
// the environment.
const char *const SystemLocale = "de_DE";

// Folder of the running test binary; the English .qm file and the station program are both looked
// for beside it, so the build must put them in the same output folder as this test.
QString binDir()
{
    return QCoreApplication::applicationDirPath();
}

QString englishQm()
{
    return binDir() + QStringLiteral("/stratel_en_US.qm");
}

QString programPath()
{
    // The program file name contains a space; it is passed to QProcess::start as the program, with
    // a separate argument list, so it is not split at the space.
    return binDir() + QStringLiteral("/Stratel UAV");
}

// Creates the named empty files, folders and symbolic links in `dir`.
bool makeEntries(const QString &dir, const QStringList &files, const QStringList &folders = {},
                 const QStringList &links = {})
{
    // Writes every file first, so a link made below can point at target.bin when the caller lists
    // it among the files; the first failure returns false and leaves the entries already made in
    // place.
    for (const QString &f : files) {
        if (!apptest::writeFile(dir + QLatin1Char('/') + f, QByteArray()))
            return false;
    }
    for (const QString &d : folders) {
        // Folders are made relative to dir with mkpath, so a nested name would also create its
        // parents.
        if (!QDir(dir).mkpath(d))
            return false;
    }
    for (const QString &l : links) {
        // Every link points at dir/target.bin, which the only row that passes links also lists as
        // a file, so the link resolves to a regular file.
        if (!QFile::link(dir + QStringLiteral("/target.bin"), dir + QLatin1Char('/') + l))
            return false;
    }
    return true;
}

// Builds a complete settings document from a protocol type and four feature switches; the loader
// tests check that these five values reach the process state. For example featureXml(3, false,
// true, true, false) yields protocol type="3" and enble values false, true, true, false in that
// order.
QString featureXml(int protocolType, bool advanced, bool tiltRotor, bool advDev, bool missile)
{
    // Each switch is written as the literal text true or false.
    auto on = [](bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); };
    // The multi-argument arg() fills %2 to %5 in one pass, so a switch text can never be taken for
    // a later placeholder.
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config default_ui=\"0\">"
               "<ctrl type=\"0\"><host>127.0.0.1</host><hostPort>14550</hostPort>"
               "<localPort>14551</localPort></ctrl><protocol type=\"%1\"/>"
               "<AdvancedFeature enble=\"%2\"/><TiltRotorFeature enble=\"%3\"/>"
               "<AdvDevFeature enble=\"%4\"/><MissileCtrlFeature enble=\"%5\"/></config>\n")
        .arg(protocolType)
        .arg(on(advanced), on(tiltRotor), on(advDev), on(missile));
}

// Holds the five process-state values the settings loader writes, so a test can force a known
// state with restore() and read the outcome with now(); restore() writes the stored values and is
// used to set a starting state, not to undo a test.
struct StateSnapshot
{
    bool advanced, tiltRotor, advDev, missile;
    // The firmware type, the same number as the protocol type attribute of the settings file.
    int type;
    static StateSnapshot now()
    {
        OvStratelInstance *s = OvStratelInstance::instance();
        // missileCtrlFeature is read and written as a field, the other switches through accessors;
        // the brace order must match the member order above.
        return {s->advancedFeature(), s->tiltRotorFeature(), s->advDevFeature(),
                s->missileCtrlFeature, s->firmwareType()};
    }
    void restore() const
    {
        OvStratelInstance *s = OvStratelInstance::instance();
        s->setAdvancedFeature(advanced);
        s->setTiltRotorFeature(tiltRotor);
        s->setAdvDevFeature(advDev);
        s->missileCtrlFeature = missile;
        s->setFirmwareType(type);
    }
};

// The built program, run in `dir` without a display.
struct StationProcess
{
    explicit StationProcess(const QString &dir)
    {
        // Starts from the test's own environment, so the LC_ALL set in main reaches the station
        // too and it sees the same system locale.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the station build its windows with no display attached.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
        // The station looks for its settings and language files in this working folder, which each
        // program test fills before starting it.
        process.setWorkingDirectory(dir);
    }
    ~StationProcess()
    {
        // A station still running when the object goes away, for instance after a failed check, is
        // killed so it cannot outlive the test or keep its ports; the wait reaps it for up to 5 s.
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    // --no-dialogs makes the station answer its message boxes itself; the tests read those boxes
    // from standard error as lines starting with [Error] or [Warning].
    void start() { process.start(programPath(), {QStringLiteral("--no-dialogs")}); }
    // readAllStandardError drains the buffer, so a second call returns only what arrived since the
    // first.
    QString errorText() { return QString::fromLocal8Bit(process.readAllStandardError()); }

    QProcess process;
};

} // namespace

// Qt Test runs the private slots in declaration order, each row of a _data slot as its own run,
// with cleanup() after every one.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void englishTranslationReadsWell_data();
    void englishTranslationReadsWell();
    void compiledTranslationMatchesSource();
    void translationSourceCoversCode();

    void scanTranslationFiles_data();
    void scanTranslationFiles();
    void chooseTranslation_data();
    void chooseTranslation();
    void languageSetting_data();
    void languageSetting();

    void startupConfigCopiesSwitches_data();
    void startupConfigCopiesSwitches();
    void startupConfigFaults_data();
    void startupConfigFaults();
    void configFaultIsShownInABox();

    void waitDialogFollowsResult_data();
    void waitDialogFollowsResult();
    void detectedVehicleIsSettled();
    void failedDetectionWarnsWithWhatToDo_data();
    void failedDetectionWarnsWithWhatToDo();
    void unknownDeviceIsToldOnce();
    void operatorChoosesVehicleAfterFailure();

    void programWithoutSettingsExitsWith3_data();
    void programWithoutSettingsExitsWith3();
    void programWithoutControllerEndsWithoutOperator_data();
    void programWithoutControllerEndsWithoutOperator();
    void programDetectsSimulatedAircraft();

private:
    // Loaded once from the build output in initTestCase; tests install it when they need English
    // texts and cleanup() removes it again.
    QTranslator m_english;
};

void TestStartup::initTestCase()
{
    // Runs before any station dialog or window is made.
    ovInitResources();
    // Fails at once when main did not manage to set the system locale, since the language rows
    // below rely on de_DE having no translation file.
    QCOMPARE(QLocale::system().name(), QString::fromLatin1(SystemLocale));
    // The .qm file comes from the build; without it every English check would fail, so the reason
    // is given here once.
    QVERIFY2(QFileInfo::exists(englishQm()), qPrintable(englishQm() + " was not built"));
    QVERIFY(m_english.load(englishQm()));
}

void TestStartup::cleanup()
{
    // Removing the translator after each test lets the next one start untranslated;
    // unknownDeviceIsToldOnce, for one, expects the bare ids MsgFirwareTypeError and MsgInfo.
    // Removing one that is not installed only returns false.
    QCoreApplication::removeTranslator(&m_english);
    // Deletes the objects the test's dialogs and windows queued with deleteLater before the next
    // test runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// ---- English translation ----------------------------------------------------

void TestStartup::englishTranslationReadsWell_data()
{
    // Each row names a translation context, a source id and the English text the compiled file
    // must give for that pair.
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("english");
    QTest::newRow("button on a page") << "AssignCameraForm" << "BtnDownload" << "Download";
    QTest::newRow("group from a form") << "AssignCameraForm" << "GpbCameraInfoPara" << "Camera trigger";
    QTest::newRow("label from a form") << "MRAssignControlForm" << "LabMax" << "Max";
    QTest::newRow("combo item") << "AssignCameraForm" << "LitDirtForward" << "Forward";
    QTest::newRow("page engine text in a page's context")
        << "OvTaskServosForm" << "MsgMustSyncDataFirst"
        << "Please download or import this parameter first.";
    QTest::newRow("box title") << "OvParamPage" << "MsgInfo" << "Information";
    QTest::newRow("message box button") << "OvCustomMessageBox" << "BtnOk" << "OK";
    QTest::newRow("start-up error title") << "OvStartup" << "MsgError" << "Error";
    QTest::newRow("start-up warning title") << "OvStartup" << "MsgWarning" << "Warning";
    QTest::newRow("display text table") << "ConstDefineSignleton" << "MsgFLMSLanded" << "Landed";
    QTest::newRow("selection dialog") << "OvSelectFirmwareDialog" << "btnLogin" << "Confirm";
    // Only the context that shows a text carries it.
    QTest::newRow("foreign context") << "OvCustomMessageBox" << "GpbCameraInfoPara"
                                     << "GpbCameraInfoPara";
}

void TestStartup::englishTranslationReadsWell()
{
    QFETCH(QString, context);
    QFETCH(QString, id);
    QFETCH(QString, english);
    // Installed in the application so QCoreApplication::translate consults it; a lookup that finds
    // nothing returns the id itself, which the foreign-context row relies on.
    QCoreApplication::installTranslator(&m_english);
    QCOMPARE(QCoreApplication::translate(context.toUtf8().constData(), id.toUtf8().constData()),
             english);
}

// Every text of the source is in the compiled file, and the box of the
// start-up path shows English buttons with it.
void TestStartup::compiledTranslationMatchesSource()
{
    // GNC_SOURCE_DIR comes from the build setup and names the source tree, so the .ts file is read
    // from the sources rather than from the build output.
    QFile ts(QStringLiteral(GNC_SOURCE_DIR "/translations/stratel_en_US.ts"));
    QVERIFY(ts.open(QIODevice::ReadOnly));
    QDomDocument doc;
    // setContent fails on malformed XML; the loops below then walk every context and every message
    // element of the .ts document.
    QVERIFY(doc.setContent(&ts));
    int checked = 0;
    QStringList wrong;
    for (QDomElement c = doc.documentElement().firstChildElement(QStringLiteral("context"));
         !c.isNull(); c = c.nextSiblingElement(QStringLiteral("context"))) {
        const QByteArray context = c.firstChildElement(QStringLiteral("name")).text().toUtf8();
        for (QDomElement m = c.firstChildElement(QStringLiteral("message")); !m.isNull();
             m = m.nextSiblingElement(QStringLiteral("message"))) {
            const QDomElement t = m.firstChildElement(QStringLiteral("translation"));
            // Messages lupdate marks as vanished stay in the .ts file but are no longer used, so
            // they are not checked.
            if (t.attribute(QStringLiteral("type")) == QLatin1String("vanished"))
                continue;
            const QByteArray id = m.firstChildElement(QStringLiteral("source")).text().toUtf8();
            // Every live message must have an English text; a failure names its context and id.
            QVERIFY2(!t.text().isEmpty(), (context + " / " + id).constData());
            // Looked up on the translator directly, so it need not be installed; mismatches are
            // collected so one run lists them all.
            if (m_english.translate(context, id) != t.text())
                wrong << QString::fromUtf8(context + " / " + id);
            ++checked;
        }
    }
    // Guards against a parse that finds almost nothing, which would let the comparison pass with
    // nothing compared.
    QVERIFY(checked > 100);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));

    // The second part checks the message box the start-up errors use, with the English file
    // installed.
    QCoreApplication::installTranslator(&m_english);
    OvCustomMessageBox box(nullptr, QStringLiteral("t"), QStringLiteral("x"),
                           QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(box.buttonBox()->button(QDialogButtonBox::Ok)->text(), QStringLiteral("OK"));
    QCOMPARE(box.buttonBox()->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
}

// No identifier the code or a form shows is left without an English text.
void TestStartup::translationSourceCoversCode()
{
    // The check script needs python3; without it the test is skipped rather than failed.
    if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
        QSKIP("python3 is not installed");
    QProcess check;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // C.UTF-8 replaces the de_DE locale main sets for this process, so the script runs in a
    // neutral locale that still handles UTF-8.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    check.setProcessEnvironment(env);
    // The script runs in --check mode; the test passes only on a normal exit with code 0 within 60
    // s, and otherwise shows the script's standard error as the reason.
    check.start(QStringLiteral(GNC_SOURCE_DIR "/translations/update-ts.sh"),
                {QStringLiteral("--check")});
    QVERIFY(check.waitForFinished(60000));
    QVERIFY2(check.exitStatus() == QProcess::NormalExit && check.exitCode() == 0,
             check.readAllStandardError().constData());
}

// ---- Translation files and language -----------------------------------------

void TestStartup::scanTranslationFiles_data()
{
    // Each row lays out a folder of entries; found and table give the expected return and the
    // language map, one code=file name pair per key in the map's sorted order.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QStringList>("table"); // "code=file name", in code order

    // The prefix and the suffix must match exactly, letter case included, and the prefix must
    // start the name, so none of these count.
    QTest::newRow("none")
        << QStringList{"readme.txt", "Stratel_en_US.qm", "stratel_en_US.QM", "xstratel_en_US.qm"}
        << QStringList() << QStringList() << false << QStringList();
    QTest::newRow("two languages")
        << QStringList{"stratel_zh_CN.qm", "stratel_en_US.qm", "other.qm"} << QStringList()
        << QStringList() << true
        << QStringList{"en_US=stratel_en_US.qm", "zh_CN=stratel_zh_CN.qm"};
    QTest::newRow("any separator") << QStringList{"stratel-zh_CN.qm"} << QStringList()
                                   << QStringList() << true
                                   << QStringList{"zh_CN=stratel-zh_CN.qm"};
    // Whatever character follows the prefix is passed over as a separator, so with none the code
    // loses its first letter and takes the dot: h_CN. for stratelzh_CN.qm.
    QTest::newRow("no separator") << QStringList{"stratelzh_CN.qm"} << QStringList()
                                  << QStringList() << true
                                  << QStringList{"h_CN.=stratelzh_CN.qm"};
    // A name with no code part still counts; its key is what follows the prefix and separator,
    // here qm.
    QTest::newRow("short name") << QStringList{"stratel_qm"} << QStringList() << QStringList()
                                << true << QStringList{"qm=stratel_qm"};
    // Both names give the code en_US; the map keeps one file per code, the underscore one here.
    QTest::newRow("later name wins")
        << QStringList{"stratel_en_US.qm", "stratel-en_US.qm"} << QStringList() << QStringList()
        << true << QStringList{"en_US=stratel_en_US.qm"};
    // Only regular files count: a folder and a symbolic link with matching names are passed over,
    // and target.bin does not match the prefix.
    QTest::newRow("folders and links are no files")
        << QStringList{"target.bin"} << QStringList{"stratel_fr_FR.qm"}
        << QStringList{"stratel_ja_JP.qm"} << false << QStringList();
}

void TestStartup::scanTranslationFiles()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, folders);
    QFETCH(QStringList, links);
    QFETCH(bool, found);
    QFETCH(QStringList, table);

    apptest::TempWorkDir work;
    QVERIFY(makeEntries(work.path(), files, folders, links));
    QMap<QString, QString> languageFiles;
    // The scan is given only the prefix and suffix, no folder; the rows rely on it looking in the
    // work folder set up above.
    QCOMPARE(::scanTranslationFiles(&languageFiles, QStringLiteral("stratel"),
                                    QStringLiteral("qm")),
             found);
    QStringList got;
    for (auto it = languageFiles.cbegin(); it != languageFiles.cend(); ++it) {
        // Each value is a path inside the work folder; canonical forms on both sides keep a
        // temporary path reached through a symbolic link from failing the comparison.
        QCOMPARE(QFileInfo(it.value()).canonicalPath(), QFileInfo(work.path()).canonicalFilePath());
        got << it.key() + QLatin1Char('=') + QFileInfo(it.value()).fileName();
    }
    // QMap iterates in key order, which is the order the table column is written in.
    QCOMPARE(got, table);
}

void TestStartup::chooseTranslation_data()
{
    // Every language file is a copy of the English .qm under the name stratel_<code>.qm, so which
    // one was loaded shows only in the file name.
    QTest::addColumn<QStringList>("languages"); // valid files stratel_<code>.qm
    QTest::addColumn<QString>("requested");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("loaded"); // code of the installed file, empty for none
    QTest::addColumn<QString>("language"); // the language text afterwards

    const QString system = QString::fromLatin1(SystemLocale);
    QTest::newRow("own file") << QStringList{"en_US", "zh_CN"} << "zh_CN" << true << "zh_CN"
                              << "zh_CN";
    // A language with no file of its own falls back to en_US when that file exists, and the passed
    // language is rewritten to the one loaded.
    QTest::newRow("fr_FR falls back to en_US")
        << QStringList{"en_US", "zh_CN"} << "fr_FR" << true << "en_US" << "en_US";
    QTest::newRow("zh_CN without its file falls back to en_US")
        << QStringList{"en_US"} << "zh_CN" << true << "en_US" << "en_US";
    // With no stored language the system locale de_DE is asked for; it has no file and en_US is
    // absent, so the first code in key order is taken: ja_JP sorts before zh_CN.
    QTest::newRow("system locale without file: first code")
        << QStringList{"zh_CN", "ja_JP"} << "" << true << "ja_JP" << "ja_JP";
    QTest::newRow("system locale with file")
        << QStringList{"en_US", system} << "" << true << system << system;
    // With no files nothing is installed and the result is false; the language text is left as
    // passed, empty here and fr_FR in the next row.
    QTest::newRow("no files, nothing stored") << QStringList() << "" << false << "" << "";
    QTest::newRow("no files, stored kept") << QStringList() << "fr_FR" << false << ""
                                           << "fr_FR";
}

void TestStartup::chooseTranslation()
{
    QFETCH(QStringList, languages);
    QFETCH(QString, requested);
    QFETCH(bool, found);
    QFETCH(QString, loaded);
    QFETCH(QString, language);

    apptest::TempWorkDir work;
    for (const QString &code : languages)
        QVERIFY(QFile::copy(englishQm(), work.path() + "/stratel_" + code + ".qm"));

    QMap<QString, QString> languageFiles;
    QTranslator translator;
    QString lang = requested;
    // lang is an in-out argument: it carries the requested language in and the language actually
    // used out.
    QCOMPARE(installTranslation(&translator, &languageFiles, lang), found);
    QCOMPARE(lang, language);
    // filePath() is empty for a translator that loaded nothing, which matches the empty
    // expectation.
    QCOMPARE(QFileInfo(translator.filePath()).fileName(),
             loaded.isEmpty() ? QString() : "stratel_" + loaded + ".qm");
    // Installed in the application exactly when a file was loaded.
    QCOMPARE(QCoreApplication::translate("OvStartup", "MsgError"),
             loaded.isEmpty() ? QStringLiteral("MsgError") : QStringLiteral("Error"));
    // The translator is local, so it is removed before it goes out of scope; cleanup() removes
    // only m_english.
    QCoreApplication::removeTranslator(&translator);
}

void TestStartup::languageSetting_data()
{
    // Each row gives the content of sysconfig-language.xml, whether a folder takes its name
    // instead, and the text readLanguageSetting must return.
    QTest::addColumn<QByteArray>("content"); // null: no file
    QTest::addColumn<bool>("asFolder");
    QTest::addColumn<QString>("expected"); // "<system>" for the system locale

    auto ctrl = [](const char *attributes) {
        return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config>\n    <ctrl ")
               + attributes + "/>\n</config>\n";
    };
    QTest::newRow("no file") << QByteArray() << false << "";
    // A folder under the file's name makes the name exist without being readable as a file.
    QTest::newRow("unreadable") << QByteArray() << true << "";
    QTest::newRow("not XML") << QByteArray("<config><ctrl language=") << false << "";
    QTest::newRow("no ctrl") << QByteArray("<config><other/></config>") << false << "";
    QTest::newRow("chosen") << ctrl("language=\"zh_CN\" isset=\"1\"") << false << "zh_CN";
    // The language counts only when isset is exactly 1; otherwise the system locale, de_DE here,
    // is returned.
    QTest::newRow("not chosen") << ctrl("language=\"zh_CN\" isset=\"0\"") << false << "<system>";
    QTest::newRow("isset not exactly 1") << ctrl("language=\"zh_CN\" isset=\"true\"") << false
                                         << "<system>";
    // isset=1 without a language attribute gives an empty text, not the system locale.
    QTest::newRow("chosen without language") << ctrl("isset=\"1\"") << false << "";
    // The root may have any name, and of two ctrl elements the first, ja_JP, is used.
    QTest::newRow("any root, first ctrl")
        << QByteArray("<x><a/><ctrl language=\"ja_JP\" isset=\"1\"/>"
                      "<ctrl language=\"en_US\" isset=\"1\"/></x>")
        << false << "ja_JP";
}

void TestStartup::languageSetting()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, asFolder);
    QFETCH(QString, expected);

    apptest::TempWorkDir work;
    // readLanguageSetting takes no path; the rows rely on it reading this file name in the work
    // folder.
    const QString path = work.path() + "/sysconfig-language.xml";
    if (asFolder)
        QVERIFY(QDir(work.path()).mkdir("sysconfig-language.xml"));
    else if (!content.isNull())
        QVERIFY(apptest::writeFile(path, content));
    // The system locale is looked up at run time rather than written into the rows.
    if (expected == QLatin1String("<system>"))
        expected = QLocale::system().name();
    QCOMPARE(readLanguageSetting(), expected);
}

// ---- Settings ------------------------------------------------------------------

void TestStartup::startupConfigCopiesSwitches_data()
{
    // The rows pair 1 with MR, 2 with FW and 3 with QP, as the row names say, and vary the four
    // switches between them.
    QTest::addColumn<int>("protocolType");
    QTest::addColumn<bool>("advanced");
    QTest::addColumn<bool>("tiltRotor");
    QTest::addColumn<bool>("advDev");
    QTest::addColumn<bool>("missile");
    QTest::newRow("all on, FW") << 2 << true << true << true << true;
    QTest::newRow("all off, QP") << 3 << false << false << false << false;
    QTest::newRow("mixed, MR") << 1 << true << false << false << true;
    QTest::newRow("mixed, QP") << 3 << false << true << true << false;
}

void TestStartup::startupConfigCopiesSwitches()
{
    QFETCH(int, protocolType);
    QFETCH(bool, advanced);
    QFETCH(bool, tiltRotor);
    QFETCH(bool, advDev);
    QFETCH(bool, missile);

    apptest::TempWorkDir work;
    QVERIFY(apptest::writeFile(work.path() + "/sysconfig.xml",
                               featureXml(protocolType, advanced, tiltRotor, advDev, missile)
                                   .toUtf8()));
    // Start from the opposite of every value.
    const StateSnapshot before{!advanced, !tiltRotor, !advDev, !missile, 0};
    // Type 0 is none of the row types, so all five values must change for the test to pass.
    before.restore();

    // The fault starts as Missing so the check below proves the loader writes None on success.
    OvConfigFault fault = OvConfigFault::Missing;
    QVERIFY(loadStartupConfig(&fault));
    QCOMPARE(int(fault), int(OvConfigFault::None));
    const StateSnapshot after = StateSnapshot::now();
    QCOMPARE(after.advanced, advanced);
    QCOMPARE(after.tiltRotor, tiltRotor);
    QCOMPARE(after.advDev, advDev);
    QCOMPARE(after.missile, missile);
    QCOMPARE(after.type, protocolType);
}

void TestStartup::startupConfigFaults_data()
{
    // An empty content means no file is written; asFolder puts a folder in its place.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("asFolder");
    QTest::addColumn<int>("fault");
    QTest::newRow("missing") << QByteArray() << false << int(OvConfigFault::Missing);
    QTest::newRow("unreadable") << QByteArray() << true << int(OvConfigFault::Unreadable);
    // A truncated document is readable but not well-formed XML, which the loader reports as
    // Invalid.
    QTest::newRow("malformed") << QByteArray("<config><protocol type=") << false
                               << int(OvConfigFault::Invalid);
}

void TestStartup::startupConfigFaults()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, asFolder);
    QFETCH(int, fault);

    apptest::TempWorkDir work;
    if (asFolder)
        QVERIFY(QDir(work.path()).mkdir("sysconfig.xml"));
    else if (!content.isEmpty())
        QVERIFY(apptest::writeFile(work.path() + "/sysconfig.xml", content));

    // A distinct state, type 2 with mixed switches, is set first; after the failed loads every
    // value must be unchanged, so a loader that copied part of an unusable file would fail here.
    const StateSnapshot before{true, false, true, false, 2};
    before.restore();
    // Starts as None so the check proves the loader wrote the fault.
    OvConfigFault got = OvConfigFault::None;
    QVERIFY(!loadStartupConfig(&got));
    QCOMPARE(int(got), fault);
    QVERIFY(!loadStartupConfig()); // the form without a fault report
    // Nothing was copied.
    const StateSnapshot after = StateSnapshot::now();
    QCOMPARE(after.advanced, true);
    QCOMPARE(after.tiltRotor, false);
    QCOMPARE(after.advDev, true);
    QCOMPARE(after.missile, false);
    QCOMPARE(after.type, 2);
}

void TestStartup::configFaultIsShownInABox()
{
    // A fresh work folder is in place when the path of the settings file is formed for the box
    // text.
    apptest::TempWorkDir work;
    QCoreApplication::installTranslator(&m_english);
    // Boxes raised while the recorder lives are read back from boxes.boxes with their kind, title
    // and text.
    apptest::DialogRecorder boxes;
    reportStartupConfigFault(OvConfigFault::Missing);
    // Missing gives one Critical box titled with the English Error; its text opens with the cause
    // and ends with the full settings path in native separators.
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(int(boxes.boxes.at(0).kind), int(OvDialogService::Kind::Critical));
    QCOMPARE(boxes.boxes.at(0).title, QStringLiteral("Error"));
    QVERIFY(boxes.boxes.at(0).text.startsWith(QStringLiteral("The settings file sysconfig.xml is missing")));
    QVERIFY(boxes.boxes.at(0).text.endsWith(QDir::toNativeSeparators(startupConfigPath())));

    // None is no fault and adds no box.
    reportStartupConfigFault(OvConfigFault::None);
    QCOMPARE(boxes.boxes.size(), 1);
}

// ---- Detection -----------------------------------------------------------------

void TestStartup::waitDialogFollowsResult_data()
{
    QTest::addColumn<int>("code"); // -1: the operator closes the dialog
    QTest::addColumn<int>("result");
    // Only code 0 accepts the dialog; every other code tried, 1 and 7, rejects it, as does closing
    // it.
    QTest::newRow("type known") << 0 << int(QDialog::Accepted);
    QTest::newRow("silent link") << 1 << int(QDialog::Rejected);
    QTest::newRow("other code") << 7 << int(QDialog::Rejected);
    QTest::newRow("closed by the operator") << -1 << int(QDialog::Rejected);
}

void TestStartup::waitDialogFollowsResult()
{
    QFETCH(int, code);
    QFETCH(int, result);
    OvStartupWaitDialog dialog;
    // The timer fires after exec() has entered its event loop; tying it to the dialog drops the
    // call should the dialog be gone first.
    QTimer::singleShot(50, &dialog, [&] {
        if (code < 0)
            dialog.close();
        else
            dialog.onDetectFinished(uchar(code));
    });
    QCOMPARE(dialog.exec(), result);
}

void TestStartup::detectedVehicleIsSettled()
{
    apptest::TempWorkDir work;
    // A free UDP port for the station's side; the simulated controller answers there from its own
    // port.
    const quint16 stationPort = testports::claimUdpPort();
    // The simulated controller reports vehicle type 2, the FW of the rows above.
    apptest::SimPeer sim(2, stationPort);
    QVERIFY(sim.started);
    // The settings name MR; the controller is a fixed wing.
    QVERIFY(apptest::writeFile(work.path() + "/sysconfig.xml",
                               apptest::sysconfigXml(1, sim.port(), stationPort)));
    // Loading the settings first puts their type 1 into the process state, which detection must
    // then replace.
    QVERIFY(loadStartupConfig());
    QCOMPARE(OvStratelInstance::instance()->firmwareType(), 1);

    apptest::DialogRecorder boxes;
    QTranslator translator;
    QMap<QString, QString> languageFiles;
    // Detection with the simulated controller gives type 2 and raises no box at all.
    QVERIFY(settleVehicleType(&translator, &languageFiles, QStringLiteral("en_US"), false));
    QCOMPARE(OvStratelInstance::instance()->firmwareType(), 2);
    QVERIFY(boxes.boxes.isEmpty());
}

// The box after a failed detection is a warning titled as one (the operator
// may still choose the vehicle type); it says what failed and, for a link
// that could not be opened, on its last line what mends that case. When the
// operator has chosen, the main window opens the link again: a second
// failure is told by the same warning, naming the same port or address in
// the same sentence, its last line ending with opening the link again.
void TestStartup::failedDetectionWarnsWithWhatToDo_data()
{
    QTest::addColumn<QString>("host");   // the controller's address; empty: a serial link
    QTest::addColumn<bool>("portHeld");  // another program holds the station's port
    QTest::addColumn<QString>("text");   // how the box begins; %PORT%: the station's port
    QTest::addColumn<QString>("hint");   // how its last line begins; empty: one line only
    // How the last line of the main window's box begins; empty: the link
    // opens, no second box.
    QTest::addColumn<QString>("retryHint");

    QTest::newRow("silent controller")
        << "127.0.0.1" << false << "No answer from the flight controller. Check the link" << ""
        << "";
    // The test's socket holds the station's port, so opening the link fails and the box names the
    // port; the two hints differ in where the link settings can be changed.
    QTest::newRow("local port in use")
        << "127.0.0.1" << true
        << "The link to the flight controller could not be opened: the station could not bind "
           "its local UDP port %PORT%: "
        << "Close the program that holds this port (another station?) or change the local port "
           "in the link settings (sysconfig.xml)"
        << "Close the program that holds this port (another station?) or change the local port "
           "in the link settings (sysconfig.xml, or for this run under Link settings)";
    QTest::newRow("IPv6 address")
        << "::1" << false
        << "The controller address \"::1\" in the link settings (sysconfig.xml) is not an IPv4 "
           "address.\n"
        << "Correct the address in the link settings"
        << "Correct the address in the link settings to an IPv4 address such as 192.168.1.10 "
           "(sysconfig.xml, or for this run under Link settings)";
    // With an empty host the settings describe a serial link whose device does not exist.
    QTest::newRow("serial port missing")
        << "" << false
        << "The link to the flight controller could not be opened: serial port "
           "/dev/gnc-test-missing: "
        << "Connect the serial device"
        << "Connect the serial device (and close any program that uses it), or choose another "
           "serial port in the link settings (sysconfig.xml, or for this run under Link settings)";
}

void TestStartup::failedDetectionWarnsWithWhatToDo()
{
    QFETCH(QString, host);
    QFETCH(bool, portHeld);
    QFETCH(QString, text);
    QFETCH(QString, hint);
    QFETCH(QString, retryHint);

    apptest::TempWorkDir work;
    const quint16 stationPort = testports::claimUdpPort();
    // holder binds only in the port-held rows; DontShareAddress keeps the station from binding the
    // same port.
    QUdpSocket holder;
    if (portHeld)
        QVERIFY(holder.bind(QHostAddress::Any, stationPort, QAbstractSocket::DontShareAddress));
    // A second claimed port stands for the controller, which no peer answers; the fourth argument
    // asks for a serial link when the row has no host.
    QByteArray settings = apptest::sysconfigXml(1, testports::claimUdpPort(), stationPort,
                                                host.isEmpty() ? 1 : 0);
    // The generated settings carry the loopback host; it is swapped for the row's address, empty
    // for the serial row.
    settings.replace("<host>127.0.0.1</host>", "<host>" + host.toUtf8() + "</host>");
    QVERIFY(apptest::writeFile(work.path() + "/sysconfig.xml", settings));
    QVERIFY(loadStartupConfig());

    // The operator picks the quad-plane when asked; the settings' type stands
    // until then.
    int typeWhenAsked = -1;
    QTimer operatorHand;
    // Polled every 100 ms: while no selection dialog is the active modal widget nothing happens;
    // once one is, the type at that moment is recorded, then QP is picked and confirmed.
    connect(&operatorHand, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<OvSelectFirmwareDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        typeWhenAsked = OvStratelInstance::instance()->firmwareType();
        dialog->findChild<QPushButton *>(QStringLiteral("btnQP"))->click();
        dialog->findChild<QPushButton *>(QStringLiteral("btnLogin"))->click();
    });
    operatorHand.start(100);

    QCoreApplication::installTranslator(&m_english);
    apptest::DialogRecorder boxes;
    QTranslator translator;
    QMap<QString, QString> languageFiles;
    // Detection fails, one warning is shown, and the operator's choice lets the call return true
    // with type 3.
    QVERIFY(settleVehicleType(&translator, &languageFiles, QString(), true));
    // The settings' MR type, 1, still stands when the operator is asked.
    QCOMPARE(typeWhenAsked, 1);
    QCOMPARE(OvStratelInstance::instance()->firmwareType(), 3);
    QCOMPARE(boxes.boxes.size(), 1);
    const apptest::DialogRecorder::Box box = boxes.boxes.at(0);
    QCOMPARE(int(box.kind), int(OvDialogService::Kind::Warning));
    QCOMPARE(box.title, QStringLiteral("Warning"));
    // %PORT% is filled with the station's port before the comparison.
    text.replace(QLatin1String("%PORT%"), QString::number(stationPort));
    QVERIFY2(box.text.startsWith(text), qPrintable(box.text));
    // The hint, when there is one, sits on a second line: exactly two lines, the last ending with
    // the choice by hand.
    const QStringList lines = box.text.split(QLatin1Char('\n'));
    if (hint.isEmpty()) {
        QCOMPARE(lines.size(), 1);
    } else {
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines.at(1).startsWith(hint), qPrintable(box.text));
        QVERIFY2(lines.at(1).endsWith(QLatin1String("or choose the vehicle type by hand.")),
                 qPrintable(box.text));
    }

    // The main window opens the link of the settings once more.
    GNCParaConfigMainWindow window(nullptr);
    auto *link = window.findChild<CommunicationCfgDialog *>();
    QVERIFY(link);
    // When the link opens, as for the silent controller whose port can be bound, no second box is
    // expected; the window's link dialog must report open within 5 s.
    if (retryHint.isEmpty()) {
        QTRY_VERIFY_WITH_TIMEOUT(link->isOpen(), 5000);
        QCOMPARE(boxes.boxes.size(), 1);
        return;
    }
    // Otherwise a second warning must arrive within 5 s while the link stays closed.
    QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes.size(), 2, 5000);
    QCOMPARE(link->linkState(), CommunicationCfgDialog::Closed);
    const apptest::DialogRecorder::Box second = boxes.boxes.at(1);
    QCOMPARE(int(second.kind), int(OvDialogService::Kind::Warning));
    QCOMPARE(second.title, QStringLiteral("Warning"));
    const QStringList secondLines = second.text.split(QLatin1Char('\n'));
    QCOMPARE(secondLines.size(), 2);
    // The same sentence: the same port, device or address and reason.
    QCOMPARE(secondLines.at(0), lines.at(0));
    QVERIFY2(secondLines.at(1).startsWith(retryHint), qPrintable(second.text));
    QVERIFY2(secondLines.at(1).endsWith(QLatin1String("then open the link again under Link settings.")),
             qPrintable(second.text));
    // The link dialog's status shows the same text as the box.
    QCOMPARE(link->statusText(), second.text);
}

void TestStartup::unknownDeviceIsToldOnce()
{
    apptest::TempWorkDir work;
    const quint16 stationPort = testports::claimUdpPort();
    apptest::SimPeer sim(1, stationPort, 99); // a device code no model lists
    QVERIFY(sim.started);
    QVERIFY(apptest::writeFile(work.path() + "/sysconfig.xml",
                               apptest::sysconfigXml(1, sim.port(), stationPort)));
    QVERIFY(loadStartupConfig());

    // Detection never confirms such a device: after several version replies
    // the operator stops waiting.
    QTimer operatorHand;
    // Rejects the wait dialog only once the simulated controller has received at least four
    // frames, so several replies have come back before the operator gives up.
    connect(&operatorHand, &QTimer::timeout, this, [&] {
        auto *wait = qobject_cast<OvStartupWaitDialog *>(QApplication::activeModalWidget());
        if (wait && sim.controller.framesReceived() >= 4)
            wait->reject();
    });
    operatorHand.start(100);

    apptest::DialogRecorder boxes;
    QTranslator translator;
    QMap<QString, QString> languageFiles;
    // With the wait dialog rejected and the last argument false, detection ends without a vehicle
    // type and the call returns false.
    QVERIFY(!settleVehicleType(&translator, &languageFiles, QString(), false));
    // No translator is installed here, so the box is found by its bare id; it must appear once, as
    // an Information box titled with the bare id MsgInfo, however many replies carried the unknown
    // code.
    int told = 0;
    for (const apptest::DialogRecorder::Box &box : boxes.boxes) {
        if (box.text == QLatin1String("MsgFirwareTypeError")) {
            ++told;
            QCOMPARE(int(box.kind), int(OvDialogService::Kind::Information));
            QCOMPARE(box.title, QStringLiteral("MsgInfo"));
        }
    }
    QCOMPARE(told, 1);
}

void TestStartup::operatorChoosesVehicleAfterFailure()
{
    apptest::TempWorkDir work;
    // Both ports are claimed but nothing listens on the controller's, so detection gets no answer.
    QVERIFY(apptest::writeFile(
        work.path() + "/sysconfig.xml",
        apptest::sysconfigXml(1, testports::claimUdpPort(), testports::claimUdpPort())));
    QVERIFY(loadStartupConfig());

    // The operator picks the quad-plane and confirms.
    bool sawDialog = false;
    QTimer operatorHand;
    // Picks QP and confirms whenever the selection dialog is the active modal widget.
    connect(&operatorHand, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<OvSelectFirmwareDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        sawDialog = true;
        dialog->findChild<QPushButton *>(QStringLiteral("btnQP"))->click();
        dialog->findChild<QPushButton *>(QStringLiteral("btnLogin"))->click();
    });
    operatorHand.start(100);

    apptest::DialogRecorder boxes;
    QTranslator translator;
    QMap<QString, QString> languageFiles;
    QVERIFY(settleVehicleType(&translator, &languageFiles, QString(), true));
    QVERIFY(sawDialog);
    // The one box is the failed-detection warning shown before the choice.
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(OvStratelInstance::instance()->firmwareType(), 3);
}

// ---- The program ------------------------------------------------------------------

void TestStartup::programWithoutSettingsExitsWith3_data()
{
    // reason is how the station's standard error describes the settings file; boxText is how the
    // English error box starts.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("asFolder");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("boxText");
    QTest::newRow("missing") << QByteArray() << false << "does not exist"
                             << "The settings file sysconfig.xml is missing";
    QTest::newRow("unreadable") << QByteArray() << true << "cannot be read"
                                << "The settings file sysconfig.xml cannot be read";
    QTest::newRow("malformed") << QByteArray("<config") << false << "is not a valid settings file"
                               << "The settings file sysconfig.xml is not valid";
}

void TestStartup::programWithoutSettingsExitsWith3()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, asFolder);
    QFETCH(QString, reason);
    QFETCH(QString, boxText);

    // A plain temporary folder serves as the station's working folder; the test process itself
    // does not enter it.
    QTemporaryDir dir;
    // The English file is the only language file, so under the de_DE locale inherited from main
    // the station falls back to en_US by the rules tested above and its boxes come out in English.
    QVERIFY(QFile::copy(englishQm(), dir.path() + "/stratel_en_US.qm"));
    if (asFolder)
        QVERIFY(QDir(dir.path()).mkdir("sysconfig.xml"));
    else if (!content.isEmpty())
        QVERIFY(apptest::writeFile(dir.path() + "/sysconfig.xml", content));

    StationProcess station(dir.path());
    station.start();
    // Up to 30 s for the station to end by itself.
    QVERIFY2(station.process.waitForFinished(30000), "the station did not end");
    const QString err = station.errorText();
    QCOMPARE(station.process.exitStatus(), QProcess::NormalExit);
    // Exit code 3 is what the test expects for a settings file that cannot be used; standard error
    // is shown on failure.
    QVERIFY2(station.process.exitCode() == 3, qPrintable(err));
    // The expected text uses the canonical form of the folder, so a temporary path reached through
    // a symbolic link still matches what the station prints.
    const QString path = QFileInfo(dir.path()).canonicalFilePath() + "/sysconfig.xml";
    // For the missing row, standard error must contain the quoted path, a space and then does not
    // exist.
    QVERIFY2(err.contains(QStringLiteral("\"%1\" %2").arg(path, reason)), qPrintable(err));
    // The box, answered by --no-dialogs, in English.
    QVERIFY2(err.contains("[Error] " + boxText), qPrintable(err));
}

void TestStartup::programWithoutControllerEndsWithoutOperator_data()
{
    QTest::addColumn<bool>("portHeld"); // another program holds the station's port
    QTest::addColumn<QString>("box");   // %PORT%: the station's port
    QTest::newRow("silent controller")
        << false << "[Warning] No answer from the flight controller. Check the link";
    // The expected line joins the reason the system gives for the failed bind and the hint with a
    // single space.
    QTest::newRow("local port in use")
        << true << "[Warning] The link to the flight controller could not be opened: the station "
                   "could not bind its local UDP port %PORT%: The bound address is already in use "
                   "Close the program that holds this port";
}

void TestStartup::programWithoutControllerEndsWithoutOperator()
{
    QFETCH(bool, portHeld);
    QFETCH(QString, box);

    QTemporaryDir dir;
    QVERIFY(QFile::copy(englishQm(), dir.path() + "/stratel_en_US.qm"));
    // The controller side is another claimed port with no peer, so no answer comes.
    const quint16 stationPort = testports::claimUdpPort();
    QUdpSocket holder;
    if (portHeld)
        QVERIFY(holder.bind(QHostAddress::Any, stationPort, QAbstractSocket::DontShareAddress));
    QVERIFY(apptest::writeFile(dir.path() + "/sysconfig.xml",
                               apptest::sysconfigXml(1, testports::claimUdpPort(), stationPort)));

    StationProcess station(dir.path());
    station.start();
    QVERIFY2(station.process.waitForFinished(30000), "the station did not end");
    const QString err = station.errorText();
    QCOMPARE(station.process.exitStatus(), QProcess::NormalExit);
    // Without a controller and with --no-dialogs the station ends with code 0 and says that no
    // flight controller was detected.
    QVERIFY2(station.process.exitCode() == 0, qPrintable(err));
    // box is the fetched copy, so filling %PORT% in place affects only this run.
    QVERIFY2(err.contains(box.replace("%PORT%", QString::number(stationPort))), qPrintable(err));
    QVERIFY2(err.contains("no flight controller detected"), qPrintable(err));
}

void TestStartup::programDetectsSimulatedAircraft()
{
    QTemporaryDir dir;
    QVERIFY(QFile::copy(englishQm(), dir.path() + "/stratel_en_US.qm"));
    const quint16 stationPort = testports::claimUdpPort();
    // The simulated controller reports type 2 while the settings say 1.
    apptest::SimPeer sim(2, stationPort);
    QVERIFY(sim.started);
    // The settings name MR: the operation log's name tells what was detected.
    QVERIFY(apptest::writeFile(dir.path() + "/sysconfig.xml",
                               apptest::sysconfigXml(1, sim.port(), stationPort)));

    StationProcess station(dir.path());
    station.start();
    QVERIFY(station.process.waitForStarted(10000));
    // Lists the operation logs the station writes under log/Opr in its working folder.
    auto operationLogs = [&] {
        return QDir(dir.path() + "/log/Opr").entryList({QStringLiteral("*.log")}, QDir::Files);
    };
    // Waits up to 20 s for the first operation log or for the station to end; the next check tells
    // which happened and shows standard error if it ended.
    QTRY_VERIFY_WITH_TIMEOUT(!operationLogs().isEmpty()
                                 || station.process.state() == QProcess::NotRunning,
                             20000);
    QVERIFY2(station.process.state() == QProcess::Running, qPrintable(station.errorText()));
    // The station has sent at least one frame to the simulated controller.
    QVERIFY(sim.controller.framesReceived() > 0);
    const QStringList logs = operationLogs();
    // Exactly one log, whose name begins with the fixed-wing prefix, shows that the detected type
    // 2 replaced the settings' MR.
    QCOMPARE(logs.size(), 1);
    QVERIFY2(logs.at(0).startsWith(QStringLiteral("Orvane_Fw_Opr-")), qPrintable(logs.at(0)));
    // Still running with the main window after detection.
    QTest::qWait(1000);
    QCOMPARE(station.process.state(), QProcess::Running);
}

// The system locale the language rules fall back to comes from the
// environment, read once by Qt: set it before the application exists.
int main(int argc, char *argv[])
{
    // de_DE.UTF-8 becomes the system locale that initTestCase checks and the language tests fall
    // back to; the station processes inherit it.
    qputenv("LC_ALL", QByteArray(SystemLocale) + ".UTF-8");
    QApplication app(argc, argv);
    // A fixed 96 DPI keeps widget sizes the same on whatever machine runs the tests.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestStartup test;
    // Lets Qt Test find data files relative to this source file.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_startup.moc"
